// The report preview: the engine's composed lines and its figure on A4 sheets.
import { cssColour } from './cells.js';
import { figureGroup, fitFigureTexts } from './figures.js';

// The report sheet: A4 in millimetres, as the desktop paints it.
const SVG = 'http://www.w3.org/2000/svg';
const SHEET = { width: 210, height: 297, rightMargin: 10 };
const MM_PER_PT = 25.4 / 72;

// A composed report as an SVG sheet: each line at its mm position, the top of its text at y.
function reportSheet(report) {
  const svg = document.createElementNS(SVG, 'svg');
  svg.setAttribute('viewBox', `0 0 ${SHEET.width} ${SHEET.height}`);
  svg.setAttribute('width', `${SHEET.width}mm`);
  svg.setAttribute('height', `${SHEET.height}mm`);
  svg.dataset.report = report.name;
  const drawing = report.figure?.drawing;
  for (const line of report.texts) {
    // The figure's dimension texts are drawn with its picture.
    if (line.text === '' || (line.inFigure && drawing)) continue;
    const text = document.createElementNS(SVG, 'text');
    text.setAttribute('x', line.x);
    text.setAttribute('y', line.y);
    text.setAttribute('font-size', line.size * MM_PER_PT);
    text.setAttribute('dominant-baseline', 'text-before-edge');
    if (line.underline) text.setAttribute('text-decoration', 'underline');
    if (line.colour > 0) text.setAttribute('fill', cssColour(line.colour));
    text.textContent = line.text;
    svg.append(text);
  }
  if (drawing) {
    // The member picture in its slot, at the slot's mm position and size.
    const { x, y, width, height } = report.figure;
    const slot = document.createElementNS(SVG, 'svg');
    for (const [key, value] of Object.entries({ x, y, width, height, viewBox: `0 0 ${drawing.width} ${drawing.height}` }))
      slot.setAttribute(key, value);
    slot.setAttribute('overflow', 'visible');
    slot.classList.add('slot');
    slot.append(figureGroup(drawing));
    svg.append(slot);
  }
  return svg;
}

// A line that would pass the right margin is condensed to end at it, never cut. Lengths are
// known only once the sheet is laid out.
function fitToMargin(svg) {
  for (const text of svg.querySelectorAll(':scope > text')) {
    const available = SHEET.width - SHEET.rightMargin - Number(text.getAttribute('x'));
    if (text.getComputedTextLength() > available) {
      text.setAttribute('textLength', available);
      text.setAttribute('lengthAdjust', 'spacingAndGlyphs');
    }
  }
}

// Composed pages in the preview, one A4 sheet each, printed as one document.
export function showSheets(reports) {
  const sheets = reports.map(reportSheet);
  document.getElementById('sheet').replaceChildren(...sheets);
  document.getElementById('report').hidden = false;
  sheets.forEach(fitToMargin);
  sheets.forEach(fitFigureTexts);
  // The preview covers the page: the page behind takes no focus or clicks until it closes.
  if (!returnFocus) returnFocus = document.activeElement;
  for (const e of document.body.children) if (e.id !== 'report') e.inert = true;
  document.getElementById('reportPrint').focus();
}

let returnFocus = null;
export function closeReport() {
  for (const e of document.body.children) e.inert = false;
  document.getElementById('report').hidden = true;
  returnFocus?.focus();
  returnFocus = null;
}

export const showReport = (report) => showSheets([report]);
