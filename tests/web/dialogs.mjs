// The dialogs in headless chromium: each shown over the page by its page's button, typed into,
// calculated and closed by its own commands, handing its values to the page on OK alone.
// - The load dialogs of ⑤, ⑥ and ⑦: unit loads changed, areas and widths turned into loads by
//   "荷重計算", the figure's arrows and bar, OK filling the page's slots, Esc handing nothing on;
//   the area calculator's scratch list kept across a reload.
// - The wind dialog from the column page and the eaves page: only the opening page's band shown,
//   "計  算", OK writing w or w1 and w2 into that page.
// - The table editors: the header row over the grid, rows inserted below the selected ones, a
//   weight that is no number refused with its row and column, an edit kept across a reload
//   and seen by a page choosing from the table; the deflection limits checked, kept and judged by.
// Hand values from the closed formulas (bc -l).
// usage: node dialogs.mjs <site dir> <golden dir>   (CHROMIUM=path chooses the browser)
import assert from 'node:assert/strict';
import { openPage, colourOf, cssOf, run, finish } from './harness.mjs';

const dialogOf = (page, form) => page.locator(`dialog[data-form="${form}"]`);
const cellOf = (page, form, name) => page.locator(`[data-cell="${form}.${name}"]`);
const gridCell = (page, form, row, column) => page.locator(`[data-grid="${form}.r${row}c${column}"]`);

async function fill(page, form, cells) {
  for (const [name, value] of Object.entries(cells)) await cellOf(page, form, name).fill(value);
}

// Inputs by their value, display cells by their text.
async function expectCells(page, form, cells, what) {
  for (const [name, value] of Object.entries(cells)) {
    const e = cellOf(page, form, name);
    const shown = await e.evaluate((x) => (x.tagName === 'OUTPUT' ? x.textContent : x.value));
    assert.equal(shown, value, `${what}: ${form}.${name}`);
  }
}

async function openDialog(page, form, command, dialog) {
  await page.click(`[data-command="${form}.${command}"]`);
  await page.waitForSelector(`dialog[data-form="${dialog}"][open]`);
}

async function expectClosed(page, dialog) {
  await page.waitForSelector(`dialog[data-form="${dialog}"]`, { state: 'detached', timeout: 5000 });
}

// The unit loads are typed and taken by "変更" (the page's pitch gives the cosine); the loads
// come from the areas and widths by "荷重計算".
const roofLines = (roof, beamCeiling, snowShort, snowLong) => ({
  longRoof: roof, longBeamCeiling: beamCeiling,
  snowShortRoof: roof, snowShortBeamCeiling: beamCeiling, snowShortSnow: snowShort,
  snowLongRoof: roof, snowLongBeamCeiling: beamCeiling, snowLongSnow: snowLong,
});

const loadDialogs = [
  {
    name: '⑤小屋梁: an area of "0" keeps its arrow, a slot without a distance its loads not',
    page: 'roofBeams', dialog: 'kobaka', title: '小屋梁荷重計算',
    pageInputs: { pitch: '30', span: '360' },
    inputs: { ...roofLines('600', '150', '1200', '360'),
      slot1Distance: '120', slot1Area: '3.645', slot2Distance: '240', slot2Area: '0', slot3Area: '2' },
    // 600/cos30°+150 = 842.82…, rounded up; 842.9 × 3.645 = 3072.3705.
    units: { longPitch: '30', longUnit: '842.9', snowShortUnit: '2042.9', snowLongUnit: '1202.9', span: '360 ㎝' },
    loads: { slot1Long: '3072.37', slot1SnowShort: '7446.37', slot1SnowLong: '4384.57',
      slot2Long: '', slot2SnowShort: '', slot3Long: '', slot3SnowLong: '' },
    // 120 × 230 / 360 + 50 = 126.7, 240 × 230 / 360 + 50 = 203.3.
    arrows: '127 203', bar: 'false',
    onPage: { slot1Distance: '120', slot1Long: '3072.37', slot1SnowShort: '7446.37', slot1SnowLong: '4384.57',
      slot2Distance: '240', slot2Long: '', slot3Distance: '', slot3Long: '' },
  },
  {
    name: '⑥軒桁: the wall line and the roof and wall widths as uniform loads',
    page: 'eavesGirders', dialog: 'nokika', title: '軒桁荷重計算',
    pageInputs: { pitch: '20', span: '455' },
    inputs: { ...roofLines('500', '200', '600', '180'), wallOuter: '300', wallFrame: '150', wallInner: '120',
      slot1Distance: '100', slot1Area: '2.5', roofWidth: '0.91', wallWidth: '2.73' },
    // 500/cos20°+200 = 732.08…; walls 300+150+120.
    units: { longUnit: '732.1', snowShortUnit: '1332.1', snowLongUnit: '912.1', wallUnit: '570' },
    // 732.1 × 2.5; 732.1 × 0.91/100 = 6.66211; 570 × 2.73/100 = 15.561, copied into both snow rows.
    loads: { slot1Long: '1830.25', slot1SnowShort: '3330.25', slot1SnowLong: '2280.25',
      roofLong: '6.66', roofSnowShort: '12.12', roofSnowLong: '8.3',
      wallLong: '15.56', wallSnowShort: '15.56', wallSnowLong: '15.56' },
    arrows: '101', bar: 'true', hiddenCopies: ['wallSnowShort', 'wallSnowLong'],
    onPage: { slot1Distance: '100', slot1Long: '1830.25', slot1SnowLong: '2280.25', roofLong: '6.66',
      roofSnowShort: '12.12', roofSnowLong: '8.3', wallLong: '15.56', wallSnowLong: '15.56' },
  },
  {
    name: '⑦床梁・胴差: a roof slot, a floor slot and the wall and floor widths without the roof\'s',
    page: 'floorBeams', dialog: 'yukaka', title: '床梁・胴差荷重計算',
    pageInputs: { pitch: '0', span: '364' },
    inputs: { ...roofLines('400', '100', '600', '0'), wallOuter: '300', wallFrame: '100', wallInner: '200',
      floorBendDead: '600', floorBendLive: '1800', floorDeflDead: '600', floorDeflLive: '1300',
      slot1Distance: '90', slot1Area: '1.5', slot4Distance: '200', slot4Area: '4.5',
      wallWidth: '2.5', floorWidth: '1.82' },
    units: { longUnit: '500', snowShortUnit: '1100', snowLongUnit: '500', wallUnit: '600',
      floorBendUnit: '2400', floorDeflUnit: '1900' },
    // 2400 × 4.5, 1900 × 4.5; 2400 × 1.82/100 = 43.68, 1900 × 1.82/100 = 34.58; 600 × 2.5/100.
    loads: { slot1Long: '750', slot1SnowShort: '1650', slot1SnowLong: '750', slot4Bend: '10800', slot4Defl: '8550',
      roofLong: '', wallLong: '15', floorBendLong: '43.68', floorBendSnowLong: '43.68', floorDeflLong: '34.58' },
    // 90 × 230 / 364 + 50 = 106.9, 200 × 230 / 364 + 50 = 176.4; one width draws the bar here.
    arrows: '107 176', bar: 'true',
    hiddenCopies: ['wallSnowShort', 'floorBendSnowShort', 'floorBendSnowLong', 'floorDeflSnowLong'],
    onPage: { slot1Distance: '90', slot1Long: '750', slot4Distance: '200', slot4Bend: '10800', slot4Defl: '8550',
      roofLong: '', wallLong: '15', wallSnowShort: '15', floorBendLong: '43.68', floorDeflLong: '34.58',
      floorDeflSnowLong: '34.58' },
  },
];

async function loadDialog(c) {
  const { page, errors } = await openPage();
  await page.click(`#tabs [data-page="${c.page}"]`);
  await fill(page, c.page, c.pageInputs);
  await openDialog(page, c.page, 'loads', c.dialog);
  const dialog = dialogOf(page, c.dialog);
  assert.equal(await dialog.getAttribute('aria-label'), c.title);
  // Over the page: the page's Alt+C, whose calculation of empty slots would stop with a box,
  // does not reach it.
  await page.keyboard.press('Alt+c');

  await fill(page, c.dialog, c.inputs);
  await dialog.locator(`[data-command="${c.dialog}.change"]`).click();
  await expectCells(page, c.dialog, c.units, c.name);
  await dialog.locator(`[data-command="${c.dialog}.loads"]`).click();
  await expectCells(page, c.dialog, c.loads, c.name);
  // The snow rows' copies of one-value loads are not shown.
  for (const name of c.hiddenCopies ?? [])
    assert.equal(await cellOf(page, c.dialog, name).isVisible(), false, `${c.name}: ${name} shown`);
  const figure = dialog.locator('svg.figure');
  assert.equal(await figure.getAttribute('data-arrows'), c.arrows, `${c.name}: arrows`);
  assert.equal(await figure.getAttribute('data-bar'), c.bar, `${c.name}: bar`);
  assert.equal(await figure.locator('line[stroke="red"]').count(), c.arrows.split(' ').length);

  await dialog.locator(`[data-command="${c.dialog}.ok"]`).click();
  await expectClosed(page, c.dialog);
  await expectCells(page, c.page, c.onPage, `${c.name}, on the page`);

  // Shown again as it was left; Esc is "キャンセル": nothing reaches the page.
  await openDialog(page, c.page, 'loads', c.dialog);
  assert.equal(await cellOf(page, c.dialog, 'slot1Distance').inputValue(), c.inputs.slot1Distance);
  await fill(page, c.dialog, { slot1Distance: '10' });
  await page.keyboard.press('Escape');
  await expectClosed(page, c.dialog);
  await expectCells(page, c.page, { slot1Distance: c.onPage.slot1Distance }, `${c.name}, after Esc`);
  assert.deepEqual(errors, []);
  await page.close();
}

// "計　算" of the area calculator, "追加" into the scratch list, which OK writes to the data
// folder: the next visit's dialog shows it.
async function scratchList() {
  const { page, errors } = await openPage();
  await page.click('#tabs [data-page="roofBeams"]');
  await openDialog(page, 'roofBeams', 'loads', 'kobaka');
  await fill(page, 'kobaka', { calcA: '3.6', calcB: '2.5' });
  await page.click('[data-command="kobaka.areaCalc"]');
  assert.equal(await cellOf(page, 'kobaka', 'calcC').inputValue(), '9');
  await page.click('[data-command="kobaka.areaAdd"]');
  const scratch = cellOf(page, 'kobaka', 'scratch');
  assert.equal(await scratch.evaluate((e) => e.tagName), 'TEXTAREA');
  const lines = (await scratch.inputValue()).split('\n');
  assert.equal(lines.at(-1), '3.6×2.5=9');
  // Enter in a value box is OK.
  await cellOf(page, 'kobaka', 'calcA').press('Enter');
  await expectClosed(page, 'kobaka');

  await page.reload();
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  await page.click('#tabs [data-page="roofBeams"]');
  await openDialog(page, 'roofBeams', 'loads', 'kobaka');
  assert.deepEqual((await cellOf(page, 'kobaka', 'scratch').inputValue()).split('\n').slice(0, lines.length), lines);
  // A double click empties the list.
  await cellOf(page, 'kobaka', 'scratch').dblclick();
  assert.equal(await cellOf(page, 'kobaka', 'scratch').inputValue(), '');
  assert.deepEqual(errors, []);
  await page.close();
}

// Category Ⅲ, heights 8 and 6 m: H = 7, Er = 1.7 × (7/450)^0.2 = 0.74, E = 0.74² × 2.5 = 1.369,
// q = 0.6 × 1.37 × 30² = 739.8.
const windBasics = { buildingHeight: '8', eavesHeight: '6', vo: '30' };
const windCases = [
  {
    name: '柱: w of the column band', page: 'columns', command: 'wind', pitch: '30',
    shown: 'z1', hidden: 'z2', inputs: { ...windBasics, z1: '5' },
    // kz1 = (5/7)^0.4 = 0.874…; Cf = 0.8 × 0.87 + 0.2 = 0.896; w = 739.8 × 0.9 = 665.82.
    results: { meanHeight: '7', er: '0.74', e: '1.37', q: '739.8', kz1: '0.87', cf: '0.9', w: '665.8' },
    onPage: { windPressure: '665.8' },
  },
  {
    name: '軒、けらば: w1 and w2 of the eaves band', page: 'eaves', command: 'wind', pitch: '5',
    shown: 'z2', hidden: 'z1', inputs: { ...windBasics, z2: '7' },
    // kz2 = (7/7)^0.4 = 1; up to 10° Cf2 = 1 and the pitch term 0: Cf1 = 0.8 + 1.0; w1 = 739.8 × 1.8.
    results: { q: '739.8', kz2: '1', cf1: '1.8', w1: '1331.6', cf2: '1', w2: '739.8' },
    onPage: { w1Pressure: '1331.6', w2Pressure: '739.8' },
  },
];

async function windDialog(c) {
  const { page, errors } = await openPage();
  await page.click(`#tabs [data-page="${c.page}"]`);
  await fill(page, c.page, { pitch: c.pitch });
  await openDialog(page, c.page, c.command, 'kaze');
  assert.equal(await dialogOf(page, 'kaze').getAttribute('aria-label'), '風圧力計算');
  // The opening page's pitch and band, laid out as declared: the band's lines with their texts.
  assert.equal(await cellOf(page, 'kaze', 'pitch').inputValue(), c.pitch);
  const band = (cell) => dialogOf(page, 'kaze').locator(`[data-block="${cell === 'z1' ? 'columnBand' : 'eavesBand'}"]`);
  assert.equal(await band(c.shown).isVisible(), true);
  assert.equal(await band(c.hidden).isVisible(), false);
  assert.deepEqual(await band(c.shown).locator('.line').first().locator('.text').allTextContents(),
    ['当該部分の地盤面からの高さ', 'm', 'kz=']);
  assert.deepEqual(await band(c.shown).locator('.line').first().locator('[data-cell]')
    .evaluateAll((cells) => cells.map((e) => e.dataset.cell)), [`kaze.${c.shown}`, `kaze.kz${c.shown.slice(1)}`]);

  await fill(page, 'kaze', c.inputs);
  await cellOf(page, 'kaze', 'roughness').selectOption({ label: 'Ⅲ(Ⅰ　Ⅱ　Ⅳ以外の区域)' });
  await page.click('[data-command="kaze.calc"]');
  await expectCells(page, 'kaze', c.results, c.name);
  await page.click('[data-command="kaze.ok"]');
  await expectClosed(page, 'kaze');
  await expectCells(page, c.page, c.onPage, `${c.name}, on the page`);

  // "クリア" then "キャンセル": the page keeps what OK gave it.
  await openDialog(page, c.page, c.command, 'kaze');
  await page.click('[data-command="kaze.clear"]');
  assert.equal(await cellOf(page, 'kaze', 'q').textContent(), '');
  await page.click('[data-command="kaze.cancel"]');
  await expectClosed(page, 'kaze');
  await expectCells(page, c.page, c.onPage, `${c.name}, after cancel`);
  assert.deepEqual(errors, []);
  await page.close();
}

const gridRow = (page, form, row, columns) =>
  Promise.all(Array.from({ length: columns }, (_, c) => gridCell(page, form, row, c).inputValue()));

// The species editor: its words above the grid, the header row fixed over the columns, rows
// inserted below the first selected one, a number field refused, an edit kept for the next visit
// and chosen on a page (Fb × 100).
async function speciesEditor() {
  const { page, errors, expectBox } = await openPage();
  await page.click('#tabs [data-page="basic"]');
  await openDialog(page, 'basic', 'speciesEditor', 'jyusyu');
  const dialog = dialogOf(page, 'jyusyu');
  assert.equal(await dialog.getAttribute('aria-label'), '樹種編集');
  assert.equal(await dialog.locator('.note').textContent(), 'N/m㎡');
  assert.deepEqual(await dialog.locator('thead th').allTextContents(), ['樹種・区分・等級', 'Fc', 'Ft', 'Fb', 'Fs', 'E']);
  assert.equal(await dialog.locator('thead input').count(), 0);
  const first = await gridRow(page, 'jyusyu', 1, 6);
  assert.deepEqual(first, ['すぎ　無等級材', '17.7', '13.5', '22.2', '1.8', '7000']);
  const second = await gridRow(page, 'jyusyu', 2, 6);
  const third = await gridRow(page, 'jyusyu', 3, 6);

  // Rows 2 and 3 selected by a click and a Shift-click: two empty rows as rows 3 and 4.
  await gridCell(page, 'jyusyu', 2, 0).click();
  await gridCell(page, 'jyusyu', 3, 1).click({ modifiers: ['Shift'] });
  await page.click('[data-command="jyusyu.insert"]');
  assert.deepEqual(await gridRow(page, 'jyusyu', 2, 6), second);
  assert.deepEqual(await gridRow(page, 'jyusyu', 3, 6), ['', '', '', '', '', '']);
  assert.deepEqual(await gridRow(page, 'jyusyu', 4, 6), ['', '', '', '', '', '']);
  assert.deepEqual(await gridRow(page, 'jyusyu', 5, 6), third);
  await page.click('[data-command="jyusyu.delete"]');
  assert.deepEqual(await gridRow(page, 'jyusyu', 3, 6), third);

  // A strength that is no number: said with its row and column, and the dialog stays.
  await gridCell(page, 'jyusyu', 1, 3).fill('22,5');
  await expectBox('1行目（すぎ　無等級材）の「Fb」が数値ではありません：22,5', true,
    () => page.click('[data-command="jyusyu.ok"]'));
  assert.equal(await dialog.isVisible(), true);
  await gridCell(page, 'jyusyu', 1, 3).fill('25.5');
  await page.click('[data-command="jyusyu.ok"]');
  await expectClosed(page, 'jyusyu');
  assert.equal(await page.evaluate(() => localStorage.getItem('ritora.data/jyusyu.txt') !== null), true);

  await page.reload();
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  await page.click('#tabs [data-page="joists"]');
  await cellOf(page, 'joists', 'species').selectOption({ label: 'すぎ　無等級材' });
  assert.equal(await cellOf(page, 'joists', 'fb').inputValue(), '2550');
  await page.click('#tabs [data-page="basic"]');
  await openDialog(page, 'basic', 'speciesEditor', 'jyusyu');
  assert.equal(await gridCell(page, 'jyusyu', 1, 3).inputValue(), '25.5');
  // キャンセル gives back the table as it stands.
  await gridCell(page, 'jyusyu', 1, 3).fill('30');
  await page.keyboard.press('Escape');
  await expectClosed(page, 'jyusyu');
  await openDialog(page, 'basic', 'speciesEditor', 'jyusyu');
  assert.equal(await gridCell(page, 'jyusyu', 1, 3).inputValue(), '25.5');
  assert.deepEqual(errors, []);
  await page.close();
}

// "変　更": the limits checked for the "1/nnn" form, written and kept, and the joists judged by
// them after a reload (5 × 10.92 × 91⁴ / (384 × 0.5 × 700000 × 34.2) = 0.81 ㎝, δ/L = 1/112: NG against 1/300,
// OK against 1/100).
async function limitEditor() {
  const { page, errors, expectBox } = await openPage();
  await page.click('#tabs [data-page="basic"]');
  await openDialog(page, 'basic', 'limitEditor', 'tawa');
  const dialog = dialogOf(page, 'tawa');
  assert.equal(await dialog.getAttribute('aria-label'), 'たわみ制限編集');
  assert.deepEqual(await dialog.locator('thead th').allTextContents(), [' 部 位', '長期50%E', '雪短期100%E', '雪長期100%E']);
  assert.deepEqual(await gridRow(page, 'tawa', 1, 4), ['①根太', '1/300', '-', '-']);
  await gridCell(page, 'tawa', 1, 1).fill('1/10');
  await expectBox('1行目（①根太）の「長期50%E」が 1/300 の形（1/ と3桁の数）でも - でもありません：1/10', true,
    () => page.click('[data-command="tawa.ok"]'));
  await gridCell(page, 'tawa', 1, 1).fill('1/100');
  await page.click('[data-command="tawa.ok"]');
  await expectClosed(page, 'tawa');

  await page.reload();
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  await page.click('#tabs [data-page="joists"]');
  await fill(page, 'joists', { width: '4.5', height: '4.5', span: '91', spacing: '45.5', fb: '2220', e: '700000',
    bendG: '600', bendP: '1800', deflG: '600', deflP: '1800' });
  await page.click('[data-command="joists.calc"]');
  await expectCells(page, 'joists', { deflLimit: '1/100', deflVerdict: 'OK' }, 'joists after the limit changed');
  assert.equal(await colourOf(cellOf(page, 'joists', 'deflVerdict')), cssOf(16711680));

  // "元に戻す" then OK: the shipped limits again.
  await page.click('#tabs [data-page="basic"]');
  await openDialog(page, 'basic', 'limitEditor', 'tawa');
  assert.equal(await gridCell(page, 'tawa', 1, 1).inputValue(), '1/100');
  await page.click('[data-command="tawa.restore"]');
  await page.click('[data-command="tawa.ok"]');
  await expectClosed(page, 'tawa');
  await page.click('#tabs [data-page="joists"]');
  await page.click('[data-command="joists.calc"]');
  await expectCells(page, 'joists', { deflLimit: '1/300', deflVerdict: 'NG' }, 'joists after the limits restored');
  assert.deepEqual(errors, []);
  await page.close();
}

try {
  for (const c of loadDialogs) await run(`load dialog ${c.name}`, () => loadDialog(c));
  await run('load dialog: the scratch list kept across a reload', scratchList);
  for (const c of windCases) await run(`wind dialog ${c.name}`, () => windDialog(c));
  await run('table editor: grid, rows, the number check, kept across a reload', speciesEditor);
  await run('deflection-limit editor: checked, kept, judged by', limitEditor);
} finally {
  await finish();
}
