// The browser page in headless chromium, served from the built site folder.
// - Every golden case the page can take by typing (a case's own tables first taken in by
//   "データ読込み"): its inputs typed into the page as the data file's declaration names their
//   cells (a point-loaded beam's loads into its load dialog, handed to the page by OK),
//   calculated by Alt+C, every result the saved file
//   holds and the verdict colours against it, the sheet of Alt+W against the golden sheet (or,
//   for a calculation that stops, its message against the golden answer line), and the report
//   of Alt+R: every line's text, position (mm), size and underline against the golden dump,
//   and the sheet printed through the print style as one A4 page holding the report alone,
//   every line read back by pdftotext -bbox at its position.
// - The joist page's "新規": its question answered No and Yes, and verdicts greyed after an edit.
// - Every golden input opened by the file picker from another page: it opens on its own page,
//   calculated and saved by "名前を付けて保存" the download is the golden saved file byte for
//   byte; the sheet written into the text pane and saved is the desktop's text file of it.
// - The text pane: a CP932 file opened by its picker, asked about over changed text, and saved
//   back unchanged; a member file dropped on the page.
// - The fixed basic data kept across a reload, exported as the data folder's files and
//   imported into a browser that has none.
// usage: node pages.mjs <site dir> <golden dir>   (CHROMIUM=path chooses the browser)
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, extname, join } from 'node:path';
import { execFileSync } from 'node:child_process';
import assert from 'node:assert/strict';
import {
  site, golden, browser, openPage, downloadOf, fileLines, cssOf, colourOf, withoutTrailingEmpty, cp932Lines, run, finish,
  pdfPages, assertPrinted,
} from './harness.mjs';

// A case's own tables (its .data folder beside it), taken in through "データ読込み" as a designer
// brings the desktop's data folder: the page starts again with them.
const tablesOf = (folder, file) => join(golden, folder, file.replace(/\.\w+$/, '.data'));
async function importTables(page, dir) {
  if (!existsSync(dir)) return;
  await Promise.all([
    page.waitForEvent('load'),
    page.setInputFiles('#dataFiles', readdirSync(dir).map((name) => join(dir, name))),
  ]);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
}

// The page whose data file has the extension, and the lines of its declaration.
async function formFor(engine, extension) {
  for (const p of await engine('pages')) {
    const kind = p.built ? await engine('fileKind', p.name) : null;
    if (kind && kind.extension === extension) return { name: p.name, lines: kind.lines };
  }
  throw new Error(`no page keeps .${extension}`);
}

const paneLines = async (page) => withoutTrailingEmpty((await page.locator('#pane').inputValue()).split('\n')
  .map((l, i) => (i === 0 ? l.replace(/^(ritora\w*   ).*$/, '$1<date time>') : l)));

// The report dump's lines (y, x, size, underline, text; escaped fields), without the figure,
// the date of the footer masked.
const footer = (text) => text.replace(/^(ritora\w*   ).*$/, '$1<date time>');
const unescape = (field) => field.replace(/\\(x1b|[tnr\\])/g, (_, c) =>
  ({ t: '\t', n: '\n', r: '\r', '\\': '\\', x1b: '\x1b' })[c]);
const dumpLines = (path) => withoutTrailingEmpty(readFileSync(path, 'utf8').split('\n'))
  .filter((l) => !l.startsWith('figure\t'))
  .map((l) => l.split('\t'))
  .filter((f) => f[4] !== '')
  .map(([y, x, size, u, text]) => ({ y: Number(y), x: Number(x), size: Number(size), underline: u === 'U', text: unescape(text) }));

// The sheet's texts as drawn, in the order of their places: attributes in mm and the top-left
// of the drawn glyphs' box; a figure's texts from its slot's corner (its units are mm).
const sheetLines = (page) => page.locator('#sheet svg text').evaluateAll((texts) => texts.map((t) => {
  const box = t.getBBox();
  const slot = t.closest('svg.slot');
  const [dx, dy] = slot ? [Number(slot.getAttribute('x')), Number(slot.getAttribute('y'))] : [0, 0];
  return {
    y: Number(t.getAttribute('y')) + dy, x: Number(t.getAttribute('x')) + dx,
    size: Number(t.getAttribute('font-size')) * 72 / 25.4,
    underline: t.getAttribute('text-decoration') === 'underline', text: t.textContent,
    top: box.y + dy, left: box.x + dx, right: box.x + dx + box.width,
  };
}).sort((a, b) => a.y - b.y || a.x - b.x));

async function checkReport(page, file, dump) {
  await page.evaluate(() => { window.focusedBeforeReport = document.activeElement; });
  await page.keyboard.press('Alt+r');
  await page.waitForSelector('#report:not([hidden]) #sheet svg');
  const drawn = await sheetLines(page);
  const expected = dumpLines(dump).sort((a, b) => a.y - b.y || a.x - b.x);
  assert.deepEqual(drawn.map(({ y, x, size, underline, text }) => ({ y, x, size: Math.round(size * 1000) / 1000, underline, text: footer(text) })),
    expected, `${file}: report lines`);
  for (const line of drawn) {
    // The text hangs from its y, starts at its x, and ends inside the right margin.
    assert.ok(Math.abs(line.top - line.y) < 1 && Math.abs(line.left - line.x) < 0.5 && line.right <= 200.01,
      `${file}: "${line.text}" drawn at ${line.left},${line.top}..${line.right}, not at ${line.x},${line.y}`);
  }

  // Printed (and saved as PDF) through the print style: one A4 page, the report alone.
  const folder = mkdtempSync(join(tmpdir(), 'ritora-report-'));
  try {
    const pdf = join(folder, 'report.pdf');
    await page.emulateMedia({ media: 'print' });
    writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    await page.emulateMedia({ media: 'screen' });
    const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
    assert.match(info, /^Pages:\s+1$/m, `${file}: pages`);
    const [, w, h] = info.match(/^Page size:\s+([\d.]+) x ([\d.]+) pts/m);
    assert.ok(Math.abs(w - 595.28) < 1 && Math.abs(h - 841.89) < 1, `${file}: page size ${w} x ${h}`);
    // Every line of the golden dump at its place, and nothing else, read back from the PDF (the
    // lines as drawn: the dump's, the footer's clock the page's own).
    assertPrinted(pdfPages(pdf)[0], drawn, `${file}: printed`);
    const printed = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
    for (const control of ['印刷・PDF保存', '閉じる', 'レポートＡ４'])
      assert.ok(!printed.includes(control), `${file}: "${control}" printed with the report`);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  // The preview covers the page: the keyboard never reaches under it, and Esc closes it.
  for (let i = 0; i < 3; ++i) {
    await page.keyboard.press('Tab');
    assert.ok(await page.evaluate(() => !document.activeElement.closest('header, main')), `${file}: focus went under the preview`);
  }
  await page.keyboard.press('Escape');
  assert.equal(await page.locator('#report').isHidden(), true);
  assert.ok(await page.evaluate(() => document.activeElement === window.focusedBeforeReport), `${file}: focus not given back`);
  await page.keyboard.press('Alt+r');
  await page.click('#reportClose');
  assert.equal(await page.locator('#report').isHidden(), true);
}

// "荷重入力", the file's lines typed into the dialog's inputs (a list line item by item): the
// page's slots and uniform loads, which OK hands back to the page under the same names, and
// the dialog's own lines for the rest; then "変更" for the unit loads of the typed ones, and OK.
// The golden results are the desktop's after opening the file, where showing the page set the
// long-term snow working value from the basic data; OK set it from the dialog, so the page is
// shown again by its tab.
async function typeThroughDialog(page, engine, form, dialog, inputs, lines) {
  const values = new Map();
  for (const [i, line] of form.lines.entries()) {
    const items = line.kind === 'list' ? lines[i].split(',') : [lines[i]];
    line.cells.forEach((cell, k) => {
      const own = cell.startsWith(`${dialog}.`);
      const name = own ? cell.slice(dialog.length + 1) : cell;
      // A page's line wins over the dialog's copy of the same cell.
      if (inputs.has(name) && (!own || !values.has(name))) values.set(name, items[k] ?? '');
    });
  }
  await page.click(`[data-command="${form.name}.loads"]`);
  await page.waitForSelector(`dialog[data-form="${dialog}"][open]`);
  for (const [name, value] of values) {
    const e = page.locator(`[data-cell="${dialog}.${name}"]`);
    // The snow rows' copies of the wall and floor loads are hidden (荷重計算 fills them): the
    // file's copy goes into the cell itself.
    if (await e.isVisible()) await e.fill(value);
    else await engine('setText', dialog, name, value);
  }
  await page.click(`[data-command="${dialog}.change"]`);
  await page.click(`[data-command="${dialog}.ok"]`);
  await page.waitForSelector(`dialog[data-form="${dialog}"]`, { state: 'detached', timeout: 5000 });
  await page.click(`#tabs [data-page="${form.name}"]`);
}

async function goldenCase(folder, file) {
  const { page, errors, expectBox, engine } = await openPage();
  await importTables(page, tablesOf(folder, file));
  const form = await formFor(engine, extname(file).slice(1));
  await page.click(`#tabs [data-page="${form.name}"]`);
  const kinds = Object.fromEntries((await engine('form', form.name)).cells.map((c) => [c.name, c.kind]));
  const element = (cell) => page.locator(`[data-cell="${kinds[cell] ? `${form.name}.${cell}` : cell}"]`);
  const input = fileLines(join(golden, folder, file));
  const saved = fileLines(join(golden, folder, file.replace(/\.(\w+)$/, '.out.$1')));
  const [answer, ...sheet] = readFileSync(join(golden, folder, file.replace(/\.\w+$/, '.sheet.txt')), 'utf8').split('\n');

  // A point-loaded beam's slots and uniform loads come through its load dialog: the page's
  // cells the dialog's OK fills are typed into the dialog.
  const declared = await engine('form', form.name);
  const dialog = declared.dialog && (await engine('dialog', declared.dialog)).kind === 'load'
    ? await engine('dialog', declared.dialog) : null;
  const dialogInputs = new Set(dialog ? dialog.cells.filter((c) => c.kind === 'input').map((c) => c.name) : []);

  // Twice: a line may enable a cell whose own line came before it.
  for (let pass = 0; pass < 2; ++pass) {
    for (const [i, line] of form.lines.entries()) {
      const [cell] = line.cells;
      const kind = kinds[cell] ?? (cell === 'window.jobName' ? 'input' : null);
      if (line.cells.length !== 1 || !kind || (kind === 'input' && dialogInputs.has(cell))) continue;
      const e = element(cell);
      if (!(await e.isVisible()) || (kind !== 'radio' && (await e.isDisabled()))) continue;
      const value = input[i];
      if (line.kind === 'text' && kind === 'input') await e.fill(value);
      else if (line.kind === 'text' && kind === 'choice' && value !== '') await e.selectOption({ label: value });
      else if (line.kind === 'index' && kind === 'radio' && Number(value) >= 0) await e.locator('input').nth(Number(value)).check();
      else if (line.kind === 'flag' && kind === 'check') await e.setChecked(value === 'True');
    }
  }

  if (dialog) await typeThroughDialog(page, engine, form, declared.dialog, dialogInputs, input);

  const stop = answer.split('\t')[2];
  const stopped = stop.startsWith('未記入');
  if (stopped) {
    await expectBox(stop.replace('　', '\n'), true, () => page.keyboard.press('Alt+c'));
    // A calculation that stops has no report: the same message, no sheet.
    await expectBox(stop.replace('　', '\n'), true, () => page.keyboard.press('Alt+r'));
    assert.equal(await page.locator('#report').isHidden(), true, `${file}: report of a stopped calculation`);
  } else {
    await page.keyboard.press('Alt+c');
    for (const [i, line] of form.lines.entries()) {
      const [cell] = line.cells;
      // A stored cell the page does not show (its layout's notShown) is read from the engine.
      if (line.kind === 'text' && kinds[cell] === 'display') {
        const shown = await element(cell).count() > 0;
        const text = shown ? await element(cell).textContent() : (await engine('cell', form.name, cell)).text;
        assert.equal(text, saved[i], `${file}: ${cell}`);
      }
      if (line.kind === 'colour' && Number(saved[i]) >= 0)
        assert.equal(await colourOf(element(cell)), cssOf(Number(saved[i])), `${file}: colour of ${cell}`);
    }
    await page.keyboard.press('Alt+w');
    assert.deepEqual(await paneLines(page), withoutTrailingEmpty(sheet), `${file}: sheet`);
    const dump = join(golden, folder, file.replace(/\.\w+$/, '.report.txt'));
    if (existsSync(dump)) await checkReport(page, file, dump);
  }
  assert.deepEqual(errors, []);
  await page.close();
}

async function joistNew() {
  const { page, errors, expectBox } = await openPage();
  await page.click('#tabs [data-page="joists"]');
  const cell = (name) => page.locator(`[data-cell="joists.${name}"]`);
  for (const [name, value] of [['width', '4.5'], ['height', '4.5'], ['span', '91'], ['spacing', '45.5'],
    ['fb', '2220'], ['e', '700000'], ['bendG', '600'], ['bendP', '1800'], ['deflG', '600'], ['deflP', '1800']])
    await cell(name).fill(value);
  await page.click('[data-command="joists.calc"]');
  assert.equal(await colourOf(cell('deflVerdict')), cssOf(255));

  // An input changed since: the verdicts shown are greyed until the next calculation.
  await cell('span').fill('100');
  assert.notEqual(await colourOf(cell('deflVerdict')), cssOf(255));

  // "新規" asks before it throws the typed inputs away: No keeps them, Yes gives the start back.
  const question = 'このページの入力を破棄します。よろしいですか。';
  await expectBox(question, false, () => page.click('[data-command="joists.new"]'));
  assert.equal(await cell('width').inputValue(), '4.5');
  await expectBox(question, true, () => page.click('[data-command="joists.new"]'));
  assert.equal(await cell('width').inputValue(), '');
  assert.equal(await cell('deflVerdict').textContent(), '判定');
  assert.equal(await colourOf(cell('deflVerdict')), cssOf(16711680));
  assert.deepEqual(errors, []);
  await page.close();
}

async function fileCase(folder, file) {
  const { page, errors, expectBox, engine } = await openPage();
  await importTables(page, tablesOf(folder, file));
  const form = await formFor(engine, extname(file).slice(1));
  const other = form.name === 'joists' ? 'rafters' : 'joists';
  await page.click(`#tabs [data-page="${other}"]`);
  await page.setInputFiles('#memberFile', join(golden, folder, file));
  await page.waitForSelector(`#page[data-form="${form.name}"]`, { timeout: 5000 });
  assert.equal(await page.getAttribute(`#tabs [data-page="${form.name}"]`, 'aria-selected'), 'true');

  const [answer, ...sheet] = readFileSync(join(golden, folder, file.replace(/\.\w+$/, '.sheet.txt')), 'utf8').split('\n');
  const stop = answer.split('\t')[2];
  const stopped = stop.startsWith('未記入');
  if (stopped) await expectBox(stop.replace('　', '\n'), true, () => page.keyboard.press('Alt+c'));
  else await page.keyboard.press('Alt+c');

  const saved = await downloadOf(page, expectBox, 'saveFileAs', file, file);
  assert.equal(saved.name, file);
  assert.ok(saved.bytes.equals(readFileSync(join(golden, folder, file.replace(/\.(\w+)$/, '.out.$1')))),
    `${file}: saved bytes`);

  if (!stopped) {
    await page.keyboard.press('Alt+w');
    const text = await downloadOf(page, expectBox, 'saveTextAs', 'sheet.txt', 'ritora.txt');
    assert.equal(text.name, 'sheet.txt');
    // The header line's clock is the one moment the two writes differ in.
    const header = text.bytes.subarray(0, text.bytes.indexOf('\r\n')).toString('latin1');
    assert.match(header, /^ritora\w*   \S.*$/);
    // The golden sheet is the command line's output, every line ended by LF.
    const lines = sheet.slice(0, -1);
    lines[0] = header;
    assert.ok(text.bytes.equals(cp932Lines(lines)), `${file}: text file of the sheet`);
  }
  assert.deepEqual(errors, []);
  await page.close();
}

async function textPane() {
  const { page, errors, expectBox } = await openPage();
  const pane = page.locator('#pane');
  // Characters code page 932 has beyond Shift_JIS, an empty line, a final empty line.
  const lines = ['①　髙橋邸　～', '', '梁 120×240', ''];
  const memo = { name: 'memo.txt', mimeType: 'text/plain', buffer: cp932Lines(lines) };
  await pane.fill('書きかけ');
  await expectBox('現在の内容を破棄します。よろしいですか。', false,
    () => page.setInputFiles('#textFile', memo));
  assert.equal(await pane.inputValue(), '書きかけ');
  await expectBox('現在の内容を破棄します。よろしいですか。', true,
    () => page.setInputFiles('#textFile', memo));
  assert.equal(await pane.inputValue(), lines.join('\n'));
  // Saved under the name it was opened by, without asking: the same bytes.
  const saved = await downloadOf(page, expectBox, 'saveText');
  assert.equal(saved.name, 'memo.txt');
  assert.ok(saved.bytes.equals(memo.buffer), 'text file saved back');
  assert.deepEqual(errors, []);
  await page.close();
}

async function dropFile() {
  const { page, errors, engine } = await openPage();
  const path = join(golden, 'rafters', readdirSync(join(golden, 'rafters')).find((f) => /^[^.]+\.[a-z]+$/.test(f)));
  const form = await formFor(engine, extname(path).slice(1));
  const drop = await page.evaluateHandle(([name, bytes]) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(bytes)], name));
    return transfer;
  }, [basename(path), [...readFileSync(path)]]);
  await page.dispatchEvent('#page', 'drop', { dataTransfer: drop });
  await page.waitForSelector(`#page[data-form="${form.name}"]`, { timeout: 5000 });
  const input = fileLines(path);
  const [i, cell] = form.lines.map((l, n) => [n, l.cells[0]]).find(([n, c]) => n > 0 && input[n] !== '' &&
    form.lines[n].kind === 'text' && !c.includes('.'));
  assert.equal(await page.locator(`[data-cell="${form.name}.${cell}"]`).inputValue(), input[i]);
  assert.deepEqual(errors, []);
  await page.close();
}

// The page keeping the basic data and one of its kept cells with the value a golden input gives it.
async function fixedBasicData(engine) {
  const folder = join(golden, 'basic_data');
  const file = readdirSync(folder).find((f) => /^[^.]+\.[a-z]+$/.test(f));
  const form = await formFor(engine, extname(file).slice(1));
  const input = fileLines(join(folder, file));
  const [i, cell] = form.lines.map((l, n) => [n, l.cells[0]]).find(([n, c]) => n > 0 && /^[0-9.]+$/.test(input[n]) &&
    form.lines[n].kind === 'text' && !c.includes('.'));
  return { path: join(folder, file), form: form.name, cell, value: input[i] };
}

async function keptData() {
  const data = join(golden, '..', '..', 'data');
  const first = await openPage();
  const basic = await fixedBasicData(first.engine);
  const cell = (page) => page.locator(`[data-cell="${basic.form}.${basic.cell}"]`);
  const showBasic = async (page) => page.click(`#tabs [data-page="${basic.form}"]`);
  await first.page.setInputFiles('#memberFile', basic.path);
  await first.page.waitForSelector(`#page[data-form="${basic.form}"]`, { timeout: 5000 });
  await first.page.click(`[data-command="${basic.form}.fix"]`);

  // Another visit starts with the data fixed.
  await first.page.reload();
  await first.page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  await showBasic(first.page);
  assert.equal(await cell(first.page).inputValue(), basic.value);

  // Exported: every file of the data folder, the shipped ones unchanged, the fixed one changed.
  const downloads = new Map();
  first.page.on('download', async (d) => downloads.set(d.suggestedFilename(), readFileSync(await d.path())));
  const shipped = readdirSync(data, { withFileTypes: true }).filter((f) => f.isFile()).map((f) => f.name);
  await first.page.click('[data-window="exportData"]');
  for (let wait = 0; downloads.size < shipped.length && wait < 100; ++wait) await first.page.waitForTimeout(100);
  assert.deepEqual([...downloads.keys()].sort(), shipped.sort());
  for (const name of shipped.filter((n) => n !== 'kihon.txt'))
    assert.ok(downloads.get(name).equals(readFileSync(join(data, name))), `${name} exported as shipped`);
  const kihon = downloads.get('kihon.txt');
  assert.equal(new TextDecoder('shift_jis').decode(kihon).split('\r\n')[0], 'fix');
  assert.deepEqual(first.errors, []);
  await first.page.close();

  // Another browser: nothing kept until the exported file is imported; a file the data folder
  // does not hold is refused.
  const second = await openPage();
  await showBasic(second.page);
  assert.equal(await cell(second.page).inputValue(), '');
  await second.expectBox('memo.txt はデータフォルダのファイルではありません。', true,
    () => second.page.setInputFiles('#dataFiles', { name: 'memo.txt', mimeType: 'text/plain', buffer: kihon }));
  await Promise.all([
    second.page.waitForEvent('load'),
    second.page.setInputFiles('#dataFiles', { name: 'kihon.txt', mimeType: 'text/plain', buffer: kihon }),
  ]);
  await second.page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  await showBasic(second.page);
  assert.equal(await cell(second.page).inputValue(), basic.value);
  assert.deepEqual(second.errors, []);
  await second.page.close();
}

try {
  for (const folder of readdirSync(golden, { withFileTypes: true }).filter((d) => d.isDirectory()).map((d) => d.name)) {
    const files = readdirSync(join(golden, folder), { withFileTypes: true })
      .filter((f) => f.isFile() && /^[^.]+\.[a-z]+$/.test(f.name)).map((f) => f.name);
    for (const file of files) {
      await run(`${folder}/${file} by file`, () => fileCase(folder, file));
      await run(`${folder}/${file}`, () => goldenCase(folder, file));
    }
  }
  await run('joists: 新規 and greyed verdicts', joistNew);
  await run('text pane: open, ask, save', textPane);
  await run('a member file dropped on the page', dropFile);
  await run('data folder kept, exported and imported', keptData);
} finally {
  await finish();
}
