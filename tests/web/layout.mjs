// The pages drawn from their layout declarations, in headless chromium: every declared line
// holds its cells, captions, texts and commands in order and stands on one row left to right,
// a table's lines share rows and its columns line up, the groups carry their titles in order,
// the Tab key visits the cells and commands in the declaration's Tab order, and the panels
// shown with a cell and the lines greyed with one follow their cells.
// usage: node layout.mjs <site dir>
import assert from 'node:assert/strict';
import { openPage, run, finish } from './harness.mjs';

// The pages that declare their layout, as the engine tells.
const laidOut = await (async () => {
  const { page, engine } = await openPage();
  const names = [];
  for (const p of await engine('pages')) if (p.built && (await engine('form', p.name)).layout) names.push(p.name);
  await page.close();
  return names;
})();

// What a declared item shows: a cell or command by name, a caption or text by its words.
function token(item, captions) {
  switch (item.kind) {
    case 'cell': return `cell:${item.name}`;
    case 'command': return `command:${item.name}`;
    case 'caption': return `text:${captions.get(item.name)}${item.text}`;
    case 'text': return `text:${item.text}${item.superscript}`;
    case 'limits': return `cell:${item.name}`;
    default: return null;
  }
}

const tokens = (items, captions) => items.flatMap((i) => (i.kind === 'row' || i.kind === 'pieces'
  ? tokens(i.items, captions) : [token(i, captions)])).filter(Boolean);

// A table's lines, each item's pieces left to right by the columns they stand in.
function tableLines(block, captions) {
  return block.lines.map((line) => {
    let next = 0;
    const placed = [];
    for (const item of line) {
      const column = item.column >= 0 ? item.column : next;
      next = column + Math.max(item.columns, 1);
      if (item.kind === 'row') for (const piece of item.items) placed.push({ column: piece.column, item: piece });
      else placed.push({ column, item });
    }
    return placed.map((p, order) => ({ ...p, order })).sort((a, b) => a.column - b.column || a.order - b.order)
      .flatMap((p) => tokens([p.item], captions));
  });
}

// The declaration's lines (a line or a row's line), tables and groups, in order.
function walk(block, captions, found) {
  if (block.kind === 'line' || block.kind === 'row') found.lines.push(tokens(block.items, captions));
  if (block.kind === 'table') found.tables.push(tableLines(block, captions));
  if (block.kind === 'group') found.groups.push(block.name);
  for (const inner of block.blocks) walk(inner, captions, found);
}

const drawnLines = (page) => page.locator('#page .layout .line').evaluateAll((lines) => lines.map((line) => {
  const pieces = [...line.querySelectorAll('[data-cell], .text, button[data-command]')]
    .filter((e) => e.closest('.line') === line && !(e.matches('.text') && e.closest('.cell')));
  return pieces.map((e) => {
    const box = e.getBoundingClientRect();
    const name = e.dataset.cell ? `cell:${e.dataset.cell.split('.')[1]}`
      : e.dataset.command ? `command:${e.dataset.command.split('.')[1]}` : `text:${e.textContent}`;
    return { name, left: box.left, middle: box.top + box.height / 2, shown: box.width > 0 };
  });
}));

// Each table's lines as drawn: by grid rows, the pieces left to right by grid columns, named
// as token() names the declared ones.
const drawnTables = (page) => page.locator('#page .layout .table').evaluateAll((ts) => ts.map((t) => {
  const nameOf = (e) => (e.dataset.cell ? `cell:${e.dataset.cell.split('.')[1]}`
    : e.dataset.command ? `command:${e.dataset.command.split('.')[1]}` : `text:${e.textContent}`);
  const rows = [];
  [...t.children].forEach((e, order) => {
    const row = Number(e.style.gridRow.split(' ')[0]) - 1;
    const column = Number(e.style.gridColumn.split(' ')[0]);
    const pieces = e.matches('[data-cell], .text, button[data-command]') ? [e]
      : [...e.querySelectorAll('[data-cell], .text, button[data-command]')]
        .filter((p) => !(p.matches('.text') && p.closest('.cell')));
    (rows[row] ??= []).push({ column, order, names: pieces.map(nameOf) });
  });
  return [...rows].map((r) => (r ?? []).sort((a, b) => a.column - b.column || a.order - b.order).flatMap((p) => p.names));
}));

await run('the laid-out pages', async () => {
  assert.deepEqual(laidOut.slice(0, 5), ['basic', 'joists', 'rafters', 'purlins', 'smallBeams']);
});

for (const form of laidOut) {
  await run(`${form}: lines, groups and tables as declared`, async () => {
    const { page, errors, engine } = await openPage();
    await page.click(`#tabs button[data-page="${form}"]`);
    const declared = await engine('form', form);
    assert.ok(declared.layout, `${form} declares no layout`);
    const captions = new Map(declared.cells.map((c) => [c.name, c.caption]));
    const found = { lines: [], tables: [], groups: [] };
    walk(declared.layout, captions, found);
    const { lines, groups } = found;

    const drawn = await drawnLines(page);
    assert.deepEqual(drawn.map((l) => l.map((p) => p.name)), lines, 'the lines and their pieces in order');
    assert.deepEqual(await drawnTables(page), found.tables, 'the tables\' lines and their pieces in order');
    for (const line of drawn) {
      const shown = line.filter((p) => p.shown);
      for (let k = 1; k < shown.length; ++k) {
        assert.ok(shown[k].left > shown[k - 1].left, `${shown[k].name} stands right of ${shown[k - 1].name}`);
        assert.ok(Math.abs(shown[k].middle - shown[0].middle) <= 3, `${shown[k].name} on the row of ${shown[0].name}`);
      }
    }
    assert.deepEqual(await page.locator('#page .layout fieldset.group > legend').allTextContents(), groups,
      'the groups\' titles in order');

    // Each table: the cells of a line on one row, the cells of a column at one left edge.
    const tables = await page.locator('#page .layout .table').evaluateAll((ts) => ts.map((t) =>
      [...t.children].map((e) => {
        const box = e.getBoundingClientRect();
        return { row: e.style.gridRow.split(' ')[0], column: e.style.gridColumn.split(' ')[0],
          single: !e.style.gridRow.includes('span') || e.style.gridRow.endsWith('span 1'),
          centred: e.classList.contains('centre'), top: box.top, left: box.left, height: box.height };
      })));
    assert.ok(tables.length > 0, 'no table drawn');
    for (const cells of tables) {
      const rows = new Map();
      const columns = new Map();
      for (const c of cells.filter((c) => c.single && c.height > 0 && !c.centred)) {
        const middle = c.top + c.height / 2;
        if (rows.has(c.row)) assert.ok(Math.abs(rows.get(c.row) - middle) <= 3, `table row ${c.row} not level`);
        else rows.set(c.row, middle);
        if (columns.has(c.column)) assert.ok(Math.abs(columns.get(c.column) - c.left) <= 1, `table column ${c.column} not aligned`);
        else columns.set(c.column, c.left);
      }
    }
    assert.deepEqual(errors, []);
    await page.close();
  });

  await run(`${form}: the Tab order is the declaration's`, async () => {
    const { page, errors, engine } = await openPage();
    await page.click(`#tabs button[data-page="${form}"]`);
    const declared = await engine('form', form);
    // Only what takes focus as the page stands: a disabled or hidden cell is passed over.
    const expected = [];
    for (const name of declared.tabOrder) {
      if (!declared.cells.some((c) => c.name === name)) { expected.push(name); continue; }
      const state = await engine('cell', form, name);
      if (state.enabled && state.visible) expected.push(name);
    }
    await page.focus(`#tabs button[data-page="${form}"]`);
    // From the last tab of the strip into the page.
    await page.locator('#tabs button').last().focus();
    const visited = [];
    for (let k = 0; k < expected.length + 5; ++k) {
      await page.keyboard.press('Tab');
      const at = await page.evaluate(() => {
        const e = document.activeElement;
        if (!e || !e.closest('#page')) return null;
        const named = e.closest('[data-cell], [data-command]');
        return named ? (named.dataset.cell ?? named.dataset.command).split('.')[1] : e.tagName;
      });
      if (at === null) break;
      visited.push(at);
    }
    assert.deepEqual(visited, expected);
    assert.deepEqual(errors, []);
    await page.close();
  });
}

// A panel shown with a cell and a line greyed with one follow their cells as the user ticks
// the boxes that switch them: the rafter's eaves tip, the small beam's end shear.
await run('panels and lines follow their cells', async () => {
  const { page, errors, engine } = await openPage();
  const follows = async (form) => {
    for (const { kind, cell, hidden, off } of await page.evaluate(() => [...document.querySelectorAll(
      '#page [data-shown-with], #page [data-enabled-with]')].map((e) => ({
      kind: e.dataset.shownWith ? 'shown' : 'enabled',
      cell: e.dataset.shownWith ?? e.dataset.enabledWith,
      hidden: e.hidden,
      off: [...e.querySelectorAll('.text')].map((t) => t.classList.contains('off')),
    })))) {
      const state = await engine('cell', form, cell);
      if (kind === 'shown') assert.equal(hidden, !state.visible, `${form}: shown with ${cell}`);
      else assert.ok(off.length > 0 && off.every((o) => o === !state.enabled), `${form}: greyed with ${cell}`);
    }
  };
  for (const [form, box] of [['rafters', 'eavesTip'], ['smallBeams', 'endShear']]) {
    await page.click(`#tabs button[data-page="${form}"]`);
    await follows(form);
    const before = await page.evaluate(() => [...document.querySelectorAll('#page [data-shown-with], #page [data-enabled-with]')]
      .map((e) => `${e.hidden}${e.querySelector('.text.off') !== null}`).join());
    await page.locator(`[data-cell="${form}.${box}"]`).check();
    await follows(form);
    const after = await page.evaluate(() => [...document.querySelectorAll('#page [data-shown-with], #page [data-enabled-with]')]
      .map((e) => `${e.hidden}${e.querySelector('.text.off') !== null}`).join());
    assert.notEqual(after, before, `${form}: ticking ${box} changed nothing`);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

await finish();
