// The engine's figures as SVG: the explanatory figure ("説明図") in its own box over the page,
// and the member picture a report draws into its figure slot.
import { cssColour } from './cells.js';

const SVG = 'http://www.w3.org/2000/svg';
// A figure unit is four pixels of the window's picture (360 × 200 for the small dialog).
const PIXELS_PER_UNIT = 4;
let figures = 0;

function element(name, attributes) {
  const e = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, value);
  return e;
}

const pointList = (points) => points.map(([x, y]) => `${x},${y}`).join(' ');

// An arc from its start through its span, counter-clockwise on the screen as the angles grow.
function arcPath([[cx, cy]], r, start, span) {
  const at = (degrees) => {
    const a = (degrees * Math.PI) / 180;
    return `${cx + r * Math.cos(a)},${cy - r * Math.sin(a)}`;
  };
  return `M${at(start)} A${r},${r} 0 ${Math.abs(span) > 180 ? 1 : 0} ${span > 0 ? 0 : 1} ${at(start + span)}`;
}

function shapeOf(item) {
  const [a, b] = item.points;
  switch (item.shape) {
    case 'line': return element('line', { x1: a[0], y1: a[1], x2: b[0], y2: b[1] });
    case 'polyline': return element('polyline', { points: pointList(item.points) });
    case 'polygon': return element('polygon', { points: pointList(item.points) });
    case 'rect': return element('rect', { x: a[0], y: a[1], width: b[0] - a[0], height: b[1] - a[1] });
    case 'arc': return element('path', { d: arcPath(item.points, item.radius, item.startDegrees, item.spanDegrees) });
    default: return null;
  }
}

function textOf(item) {
  const [[x, y]] = item.points;
  const text = element('text', {
    x, y, 'font-size': item.size, 'text-anchor': item.anchor,
    'dominant-baseline': item.top ? 'text-before-edge' : 'central',
    class: item.reportFont ? 'report' : 'label',
  });
  if (item.fitWidth > 0) text.dataset.fit = item.fitWidth;
  if (item.stroke > 0) text.setAttribute('fill', cssColour(item.stroke));
  text.textContent = item.text;
  return text;
}

// The figure's items in drawing order in a group of its own units; shapes cut to their
// polygon, and to the box where the figure says so.
export function figureGroup(figure) {
  const id = `figure${++figures}`;
  const group = element('g', { 'data-figure': figure.id });
  const defs = element('defs', {});
  group.append(defs);
  const box = `${id}-box`;
  if (figure.clipped) {
    const clip = element('clipPath', { id: box });
    clip.append(element('rect', { x: 0, y: 0, width: figure.width, height: figure.height }));
    defs.append(clip);
  }
  figure.clips.forEach((points, n) => {
    const clip = element('clipPath', { id: `${id}-clip${n}` });
    clip.append(element('polygon', { points: pointList(points) }));
    defs.append(clip);
  });
  for (const item of figure.items) {
    if (item.shape === 'text') {
      group.append(textOf(item));
      continue;
    }
    const shape = shapeOf(item);
    if (!shape) continue;
    // The window's pen: square ends, bevelled corners.
    shape.setAttribute('stroke', item.strokeWidth > 0 ? cssColour(item.stroke) : 'none');
    shape.setAttribute('stroke-width', item.strokeWidth);
    shape.setAttribute('stroke-linecap', 'square');
    shape.setAttribute('stroke-linejoin', 'bevel');
    shape.setAttribute('fill', item.fill === null ? 'none' : cssColour(item.fill));
    if (item.clip >= 0) shape.setAttribute('clip-path', `url(#${id}-clip${item.clip})`);
    if (figure.clipped) {
      const cut = element('g', { 'clip-path': `url(#${box})` });
      cut.append(shape);
      group.append(cut);
    } else {
      group.append(shape);
    }
  }
  return group;
}

// A text longer than its width is condensed to it, never cut; lengths are known only once
// the figure is laid out.
export function fitFigureTexts(root) {
  for (const text of root.querySelectorAll('text[data-fit]')) {
    const width = Number(text.dataset.fit);
    if (text.getComputedTextLength() > width) {
      text.setAttribute('textLength', width);
      text.setAttribute('lengthAdjust', 'spacingAndGlyphs');
    }
  }
}

// The figure drawn on a canvas of its picture's pixels (scale pixels to a unit), for the
// clipboard: the same items, pens and clips as the SVG.
function figureCanvas(figure, scale) {
  const canvas = document.createElement('canvas');
  canvas.width = Math.round(figure.width * scale);
  canvas.height = Math.round(figure.height * scale);
  const g = canvas.getContext('2d');
  g.fillStyle = 'white';
  g.fillRect(0, 0, canvas.width, canvas.height);
  g.scale(scale, scale);
  const polygon = (points, close) => {
    g.beginPath();
    points.forEach(([x, y], i) => (i ? g.lineTo(x, y) : g.moveTo(x, y)));
    if (close) g.closePath();
  };
  const family = getComputedStyle(document.documentElement).getPropertyValue('--figure-font') || 'sans-serif';
  for (const item of figure.items) {
    g.save();
    if (item.shape === 'text') {
      const [[x, y]] = item.points;
      g.font = `${item.size}px ${family}`;
      g.textAlign = { start: 'left', middle: 'center', end: 'right' }[item.anchor];
      g.textBaseline = item.top ? 'top' : 'middle';
      g.fillStyle = 'black';
      g.fillText(item.text, x, y);
      g.restore();
      continue;
    }
    if (figure.clipped) {
      g.beginPath();
      g.rect(0, 0, figure.width, figure.height);
      g.clip();
    }
    if (item.clip >= 0) {
      polygon(figure.clips[item.clip], true);
      g.clip();
    }
    const [a, b] = item.points;
    if (item.shape === 'line') polygon([a, b], false);
    else if (item.shape === 'polyline') polygon(item.points, false);
    else if (item.shape === 'polygon') polygon(item.points, true);
    else if (item.shape === 'rect') polygon([a, [b[0], a[1]], b, [a[0], b[1]]], true);
    else if (item.shape === 'arc') {
      g.beginPath();
      const rad = (d) => (-d * Math.PI) / 180;
      g.arc(a[0], a[1], item.radius, rad(item.startDegrees), rad(item.startDegrees + item.spanDegrees), item.spanDegrees > 0);
    }
    if (item.fill !== null) {
      g.fillStyle = cssColour(item.fill);
      g.fill();
    }
    if (item.strokeWidth > 0) {
      g.strokeStyle = cssColour(item.stroke);
      g.lineWidth = item.strokeWidth;
      g.lineCap = 'square';
      g.lineJoin = 'bevel';
      g.stroke();
    }
    g.restore();
  }
  return canvas;
}

// A double-click puts the picture on the clipboard as an image, at the screen's density.
function copyOnDoubleClick(svg, figure) {
  svg.addEventListener('dblclick', () => {
    const canvas = figureCanvas(figure, PIXELS_PER_UNIT * (window.devicePixelRatio || 1));
    const png = new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    navigator.clipboard?.write([new ClipboardItem({ 'image/png': png })]).catch(() => {});
  });
}

// The explanatory figure at the window's picture size on a white ground, in the one figure
// box: showing another replaces it.
export function showFigure(page, figure, large) {
  const svg = element('svg', {
    viewBox: `0 0 ${figure.width} ${figure.height}`,
    width: figure.width * PIXELS_PER_UNIT,
    height: figure.height * PIXELS_PER_UNIT,
    role: 'img',
    'aria-label': `説明図 ${page}`,
  });
  svg.dataset.page = page;
  svg.append(element('rect', { x: 0, y: 0, width: figure.width, height: figure.height, fill: 'white' }));
  svg.append(figureGroup(figure));
  copyOnDoubleClick(svg, figure);
  const box = document.getElementById('figure');
  box.classList.toggle('large', large);
  document.getElementById('figurePicture').replaceChildren(svg);
  box.hidden = false;
  document.getElementById('figureClose').focus();
}

// The readme, the text shipped beside the page, in a box of its own; read once.
let readme;
export async function showReadme() {
  const box = document.getElementById('readme');
  const text = document.getElementById('readmeText');
  if (readme === undefined) {
    const response = await fetch('readme.txt');
    readme = response.ok ? await response.text() : '';
    text.value = readme;
  }
  box.hidden = false;
  text.focus();
}

// A box over the page moves where its frame is dragged, so that it never keeps the page's cells
// and buttons covered; Esc closes it.
function movable(box) {
  box.addEventListener('pointerdown', (event) => {
    if (event.target.closest('button, textarea') || event.button !== 0) return;
    const rect = box.getBoundingClientRect();
    const [dx, dy] = [event.clientX - rect.left, event.clientY - rect.top];
    // Followed on the window, not captured: a capture would take the picture's double-click.
    const move = (e) => {
      Object.assign(box.style, { left: `${e.clientX - dx}px`, top: `${e.clientY - dy}px`,
        right: 'auto', bottom: 'auto', transform: 'none' });
    };
    window.addEventListener('pointermove', move);
    window.addEventListener('pointerup', () => window.removeEventListener('pointermove', move), { once: true });
  });
  box.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') box.hidden = true;
  });
}

export function setUpFigureBoxes() {
  document.getElementById('figureClose').addEventListener('click', () => {
    document.getElementById('figure').hidden = true;
  });
  document.getElementById('readmeClose').addEventListener('click', () => {
    document.getElementById('readme').hidden = true;
  });
  movable(document.getElementById('figure'));
  movable(document.getElementById('readme'));
  document.getElementById('readmeButton').addEventListener('click', showReadme);
}
