// The engine's dialogs as modal overlays: the load dialogs, the wind dialog and the table
// editors, each drawn from its form's declarations (its layout where it declares one, else its
// cells in order) when the engine shows it and removed when the engine closes it. What a button does is the engine's: OK hands the values on, "キャンセル"
// (and Esc) does not.
import { bindCell, commandButton, views } from './cells.js';
import { renderLayout } from './layout.js';

const svgNs = 'http://www.w3.org/2000/svg';

function svg(name, attributes) {
  const e = document.createElementNS(svgNs, name);
  for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
  return e;
}

// The load dialog's figure in its own pixels (330 × 135, y downward): the beam, its supports and
// the dimension line once activated, the orange bar of the uniform loads, a red arrow per slot.
function drawFigure(figure, drawn) {
  const parts = [svg('rect', { x: 0, y: 0, width: 330, height: 135, fill: 'white' })];
  if (drawn.frame) {
    parts.push(svg('rect', { x: 50, y: 55, width: 230, height: 15, fill: 'blue' }));
    for (const x of [50, 280])
      parts.push(svg('polygon', { points: `${x},70 ${x - 12},91 ${x + 12},91`, fill: 'red', stroke: 'black' }));
    parts.push(svg('line', { x1: 268, y1: 100, x2: 292, y2: 100, stroke: 'black' }));
    parts.push(svg('polyline', { points: '50,105 50,120 280,120 280,105', fill: 'none', stroke: 'black' }));
  }
  if (drawn.bar) parts.push(svg('rect', { x: 50, y: 45, width: 230, height: 10, fill: 'rgb(255, 148, 96)' }));
  for (const x of drawn.arrows)
    parts.push(svg('polyline', { points: `${x - 5},45 ${x},55 ${x + 5},45`, fill: 'none', stroke: 'red' }),
      svg('line', { x1: x, y1: 20, x2: x, y2: 55, stroke: 'red' }));
  figure.replaceChildren(...parts);
  figure.dataset.arrows = drawn.arrows.join(' ');
  figure.dataset.bar = String(drawn.bar);
}

// A table editor's grid: row 0, the table's header row, as the fixed head over the columns; every
// other row editable, a focused cell selecting its row (with Shift, the rows from the last one).
function gridTable(engine, form) {
  const table = document.createElement('table');
  table.className = 'grid';
  const head = document.createElement('thead');
  const body = document.createElement('tbody');
  table.append(head, body);
  let anchor = 1;
  // A press selects its row (Shift extends from the last one); a cell reached by the keyboard
  // selects its own. Focus that follows a press is the press's: a Shift-press may hand the focus
  // back to the cell that had it.
  let byKeyboard = false;
  table.addEventListener('keydown', () => { byKeyboard = true; }, true);
  const select = (row, extend) => {
    if (!extend) anchor = row;
    engine.selectRows(form, Math.min(anchor, row), Math.max(anchor, row));
    showSelection();
  };
  const showSelection = () => {
    const { top, bottom } = engine.grid(form);
    for (const tr of body.rows) tr.classList.toggle('selected', tr.rowIndex >= top && tr.rowIndex <= bottom);
  };
  const input = (r, c, text) => {
    const e = document.createElement('input');
    e.type = 'text';
    e.value = text;
    e.dataset.grid = `${form}.r${r}c${c}`;
    e.addEventListener('input', () => engine.setGridText(form, r, c, e.value));
    e.addEventListener('mousedown', (event) => { byKeyboard = false; select(r, event.shiftKey); });
    e.addEventListener('focus', () => { if (byKeyboard) select(r, false); });
    return e;
  };
  const showRows = () => {
    const { rows } = engine.grid(form);
    const header = document.createElement('tr');
    header.append(...rows[0].map((text) => {
      const th = document.createElement('th');
      th.textContent = text;
      return th;
    }));
    head.replaceChildren(header);
    body.replaceChildren(...rows.slice(1).map((row, i) => {
      const tr = document.createElement('tr');
      tr.append(...row.map((text, c) => {
        const td = document.createElement('td');
        td.append(input(i + 1, c, text));
        return td;
      }));
      return tr;
    }));
    const columns = rows[0].length;
    for (const [c, th] of [...header.cells].entries()) th.setAttribute('aria-label', rows[0][c] || `列 ${c + 1}`);
    table.setAttribute('aria-colcount', String(columns));
    showSelection();
  };
  // One cell changed, or (row −1) the rows as a whole.
  const changed = (row, column) => {
    if (row < 0) {
      showRows();
      return;
    }
    if (row === 0) {
      head.rows[0].cells[column].textContent = engine.grid(form).rows[0][column];
      return;
    }
    const e = table.querySelector(`[data-grid="${form}.r${row}c${column}"]`);
    const text = engine.grid(form).rows[row][column];
    if (e && e.value !== text) e.value = text;
  };
  showRows();
  return { table, changed };
}

export function createDialogs(engine) {
  const open = new Map();

  const close = (name) => {
    const shown = open.get(name);
    if (!shown) return;
    open.delete(name);
    for (const id of [...views.keys()]) if (id.startsWith(`${name}.`)) views.delete(id);
    shown.element.close();
    shown.element.remove();
  };

  const show = (name) => {
    if (open.has(name)) return;
    const declared = engine.dialog(name);
    const element = document.createElement('dialog');
    element.className = `form-dialog ${declared.kind}`;
    element.dataset.form = name;
    element.setAttribute('aria-label', declared.title);
    const title = document.createElement('h2');
    title.textContent = declared.title;
    element.append(title);
    const shown = { element };

    if (declared.kind === 'grid') {
      if (declared.note) {
        const note = document.createElement('p');
        note.className = 'note';
        note.textContent = declared.note;
        element.append(note);
      }
      const grid = gridTable(engine, name);
      shown.gridChanged = grid.changed;
      element.append(grid.table);
    } else if (declared.layout) {
      element.append(renderLayout(engine, name, declared, new Map()));
    } else {
      if (declared.kind === 'load') {
        const figure = svg('svg', { viewBox: '0 0 330 135', width: 330, height: 135, class: 'figure' });
        figure.setAttribute('aria-label', '荷重図');
        shown.figure = figure;
        drawFigure(figure, engine.loadFigure(name));
        element.append(figure);
      }
      const cells = document.createElement('div');
      cells.className = 'cells';
      cells.append(...declared.cells.map((c) => {
        const box = bindCell(engine, name, { ...c, multiline: declared.kind === 'load' && c.name === 'scratch' });
        // A double click empties the scratch list.
        if (c.name === 'scratch')
          box.querySelector('textarea').addEventListener('dblclick', () => engine.run(name, 'clearScratch'));
        return box;
      }));
      element.append(cells);
    }

    // A declared layout places the commands itself; otherwise they stand in a bar below.
    if (!declared.layout) {
      const bar = document.createElement('div');
      bar.className = 'commands';
      for (const c of declared.commands)
        if (c.caption) bar.append(commandButton(name, c, new Map(), () => engine.run(name, c.name)));
      element.append(bar);
    }
    // Esc is "キャンセル"; the engine decides what it keeps and closes the dialog.
    element.addEventListener('cancel', (event) => {
      event.preventDefault();
      engine.run(name, 'cancel');
    });
    // Enter in a value box is the default button "OK"; the grid's cells and the scratch list
    // keep theirs.
    element.addEventListener('keydown', (event) => {
      const target = event.target;
      if (event.key !== 'Enter' || event.isComposing || !target.matches('input[type="text"], select') ||
        target.dataset.grid) return;
      event.preventDefault();
      element.querySelector(`[data-command="${name}.ok"]`)?.click();
    });
    open.set(name, shown);
    document.body.append(element);
    element.showModal();
  };

  // The engine's changes beside the cells: a grid's rows, a load dialog's figure.
  engine.observeDialogs(
    (form, row, column) => open.get(form)?.gridChanged?.(row, column),
    (form) => {
      const shown = open.get(form);
      if (shown?.figure) drawFigure(shown.figure, engine.loadFigure(form));
    });

  return { show, close };
}
