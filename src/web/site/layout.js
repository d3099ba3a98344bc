// A page drawn from its layout declaration: groups as frames with their titles, lines as rows
// of cells and the texts between them, tables whose columns line up, blocks side by side, the
// side panel. Every cell goes through bindCell; the elements stand in the declaration's Tab order.
import { bindCell, commandButton, cssColour, views } from './cells.js';

// A cell's width: its characters and the box's frame, as the window sizes them.
const charsWidth = (chars) => `calc(${chars}ch + 8px)`;
const kValueChars = 9;

function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

// The items of a table in Tab order: by lines, an item that takes several after the last one.
export function tableSequence(lines) {
  const placed = [];
  lines.forEach((line, index) => {
    let next = 0;
    for (const item of line) {
      const column = item.column >= 0 ? item.column : next;
      next = column + Math.max(item.columns, 1);
      placed.push({ item, line: index, column, last: index + Math.max(item.lines, 1) - 1 });
    }
  });
  return placed.map((p, order) => ({ ...p, order }))
    .sort((a, b) => a.last - b.last || a.column - b.column || a.order - b.order);
}

class PageBuilder {
  constructor(engine, form, declared, keys) {
    this.engine = engine;
    this.form = form;
    this.keys = keys;
    const verdicts = new Set(declared.verdicts);
    this.cells = new Map(declared.cells.map((c) => [c.name, { ...c, verdict: verdicts.has(c.name) }]));
    this.commands = new Map(declared.commands.map((c) => [c.name, c]));
    // Elements that follow a cell's visibility or enabled state, wired once the cells are bound.
    this.followers = [];
  }

  block(b) {
    let e;
    switch (b.kind) {
      case 'column':
      case 'beside':
        e = element('div', b.kind);
        e.append(...b.blocks.map((inner) => this.block(inner)));
        break;
      case 'group': {
        e = element('fieldset', 'group');
        e.append(element('legend', '', b.name), ...b.blocks.map((inner) => this.block(inner)));
        break;
      }
      case 'line':
      case 'row':
        e = element('div', 'line');
        e.append(...this.items(b.items));
        break;
      case 'table':
        e = this.table(b);
        break;
      case 'side': {
        e = element('div', 'side');
        e.append(this.caption({ name: 'location', text: '' }), this.cell({ name: 'location', chars: 0 }));
        e.append(...b.commands.map((name) => this.command({ name, chars: 0 })));
        break;
      }
      default:
        throw new Error(`unknown block ${b.kind}`);
    }
    if (b.name && b.kind !== 'group') e.dataset.block = b.name;
    if (b.stretch) e.classList.add('stretch');
    if (b.shownWith) {
      e.dataset.shownWith = b.shownWith;
      this.followers.push({ cell: b.shownWith, apply: (s) => { e.hidden = !s.visible; } });
    }
    if (b.enabledWith) {
      e.dataset.enabledWith = b.enabledWith;
      this.followers.push({
        cell: b.enabledWith,
        apply: (s) => { for (const t of e.querySelectorAll('.text')) t.classList.toggle('off', !s.enabled); },
      });
    }
    return e;
  }

  table(b) {
    const e = element('div', 'table');
    let columns = 0;
    for (const { item, line, column } of tableSequence(b.lines)) {
      if (item.kind === 'row') {
        // The row's pieces in their columns, several in one column together.
        const byColumn = new Map();
        for (const piece of item.items) {
          if (!byColumn.has(piece.column)) byColumn.set(piece.column, []);
          byColumn.get(piece.column).push(piece);
        }
        for (const [c, pieces] of byColumn) {
          const place = pieces.length === 1 ? this.item(pieces[0]) : element('span', 'pieces');
          if (pieces.length > 1) place.append(...this.items(pieces));
          place.style.gridRow = `${line + 1}`;
          place.style.gridColumn = `${c + 1}`;
          e.append(place);
          columns = Math.max(columns, c + 1);
        }
        continue;
      }
      const place = this.item(item);
      if (!place) continue;
      place.style.gridRow = `${line + 1} / span ${Math.max(item.lines, 1)}`;
      place.style.gridColumn = `${column + 1} / span ${Math.max(item.columns, 1)}`;
      if (item.kind === 'text' && item.align === 'centre') place.classList.add('centre');
      if (item.rise !== 'middle') place.classList.add(`rise-${item.rise}`);
      e.append(place);
      columns = Math.max(columns, column + 1);
    }
    // The width left over goes to a column after the last.
    e.style.gridTemplateColumns = `repeat(${columns}, auto) 1fr`;
    return e;
  }

  items(list) {
    return list.flatMap((i) => (i.kind === 'row' ? this.items(i.items) : [this.item(i)])).filter(Boolean);
  }

  item(i) {
    switch (i.kind) {
      case 'cell': return this.cell(i);
      case 'caption': return this.caption(i);
      case 'text': {
        const e = element('span', 'text', i.text);
        if (i.superscript) e.append(element('sup', '', i.superscript));
        if (i.bold) e.classList.add('bold');
        if (i.wraps) e.classList.add('wraps');
        if (i.align === 'end') e.classList.add('end');
        if (i.hint) e.title = i.hint;
        return e;
      }
      case 'command': return this.command(i);
      case 'bracket': return element('span', 'bracket', i.text);
      case 'gap': {
        const e = element('span', 'gap');
        e.style.width = `${i.chars}ch`;
        return e;
      }
      case 'limits': return this.limits(i);
      case 'pieces': {
        const e = element('span', 'pieces');
        if (i.name) e.dataset.block = i.name;
        e.append(...this.items(i.items));
        return e;
      }
      default:
        throw new Error(`unknown item ${i.kind}`);
    }
  }

  // The program's deflection-limit grid: its cells are the window's, shown and never typed into.
  limits(i) {
    const table = element('table', 'limits');
    table.dataset.cell = 'window.limitGrid';
    for (let r = 0; r < i.rows; ++r) {
      const row = table.insertRow();
      for (let c = 0; c < 4; ++c) {
        const name = `grid.r${r}c${c}`;
        const td = row.insertCell();
        if (r === 0 || c === 0) td.className = 'head';
        const update = () => { td.textContent = this.engine.cell('window', name).text; };
        views.set(`window.${name}`, update);
        update();
      }
    }
    return table;
  }

  caption(i) {
    const declared = this.cells.get(i.name);
    return element('span', 'text caption', `${declared.caption}${i.text}`);
  }

  cell(i) {
    const declared = this.cells.get(i.name);
    if (!declared) throw new Error(`no cell ${i.name} on ${this.form}`);
    const box = bindCell(this.engine, this.form, declared, { bare: true });
    const control = box.querySelector('[data-cell]');
    if (declared.kind === 'input' || declared.kind === 'display') {
      control.style.width = charsWidth(i.chars || kValueChars);
    } else if (declared.kind === 'choice') {
      // Without a width a list is a value and its drop-down button.
      control.style.width = i.chars ? charsWidth(i.chars) : `calc(${charsWidth(kValueChars)} + 20px)`;
    }
    if (i.align === 'centre') control.classList.add('centre');
    if (i.tint) control.classList.add(`tint-${i.tint}`);
    if (i.hint) control.title = i.hint;
    return box;
  }

  command(i) {
    const declared = this.commands.get(i.name);
    if (!declared) throw new Error(`no command ${i.name} on ${this.form}`);
    const button = commandButton(this.form, declared, this.keys, () => this.engine.run(this.form, declared.name));
    if (i.chars) button.style.minWidth = charsWidth(i.chars);
    if (i.hint) button.title = i.hint;
    if (i.face) {
      this.followers.push({ cell: i.face, apply: (s) => { button.style.backgroundColor = cssColour(s.background); } });
    }
    return button;
  }

  // After every cell is bound: the followers join the cell's view.
  follow() {
    for (const { cell, apply } of this.followers) {
      const id = `${this.form}.${cell}`;
      const bound = views.get(id);
      const update = () => apply(this.engine.cell(this.form, cell));
      views.set(id, () => { if (bound) bound(); update(); });
      update();
    }
  }
}

// The page's element, its cells bound and their views registered.
export function renderLayout(engine, form, declared, keys) {
  const builder = new PageBuilder(engine, form, declared, keys);
  const page = builder.block(declared.layout);
  page.classList.add('layout');
  builder.follow();
  return page;
}
