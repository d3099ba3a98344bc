// The browser page in headless chromium, served from the built site folder.
// - Every golden case the page can take by typing: its inputs typed into the page as the data
//   file's declaration names their cells, calculated by Alt+C, every result the saved file
//   holds and the verdict colours against it, the sheet of Alt+W against the golden sheet (or,
//   for a calculation that stops, its message against the golden answer line), and the report
//   of Alt+R: every line's text, position (mm), size and underline against the golden dump,
//   and the sheet printed through the print style as one A4 page holding the report alone.
// - The joist page's "新規": its question answered No and Yes, and verdicts greyed after an edit.
//
// usage: node pages.mjs <site dir> <golden dir>   (CHROMIUM=path chooses the browser)
import { chromium } from 'playwright-core';
import { createServer } from 'node:http';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { execFileSync } from 'node:child_process';
import assert from 'node:assert/strict';

const [site, golden] = process.argv.slice(2);
const browserPath = process.env.CHROMIUM ||
  ['/usr/lib/chromium/chromium', '/usr/bin/chromium'].find((p) => existsSync(p));

// Cases the page cannot take by typing yet: the point-loaded beams' loads come through their
// load dialog, which the page does not show; a case with a data folder of its own needs tables
// other than the built-in ones.
const throughDialog = new Set(['roof_beams', 'eaves_girders', 'floor_beams']);

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };
const server = createServer((request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
  const file = join(site, path === '/' ? 'index.html' : path);
  if (!file.startsWith(site) || !existsSync(file)) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
  response.end(readFileSync(file));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const browser = await chromium.launch({ executablePath: browserPath, headless: true, args: ['--no-sandbox'] });

// Lines of a data file as the desktop writes them: code page 932, CR LF.
const fileLines = (path) => new TextDecoder('shift_jis').decode(readFileSync(path)).split('\r\n');
const cssOf = (colour) => `rgb(${colour & 0xff}, ${(colour >> 8) & 0xff}, ${(colour >> 16) & 0xff})`;
const colourOf = (locator) => locator.evaluate((e) => getComputedStyle(e).color);
const withoutTrailingEmpty = (lines) => {
  while (lines.at(-1) === '') lines.pop();
  return lines;
};

// A fresh page; boxes are answered as scripted by expectBox, any other box is an error.
async function openPage() {
  const page = await browser.newPage();
  const errors = [];
  const expected = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('dialog', async (dialog) => {
    const next = expected.shift();
    if (!next || next.text !== dialog.message()) {
      errors.push(`unexpected box: ${dialog.message()}`);
      await dialog.dismiss();
    } else if (next.accept) await dialog.accept();
    else await dialog.dismiss();
  });
  const expectBox = async (text, accept, act) => {
    expected.push({ text, accept });
    await act();
    assert.equal(expected.length, 0, `no box "${text}"`);
  };
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  const engine = (call, ...args) => page.evaluate(([c, a]) => window.ritora[c](...a), [call, args]);
  return { page, errors, expectBox, engine };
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

// The sheet's texts as drawn: attributes in mm and the top-left of the drawn glyphs' box.
const sheetLines = (page) => page.locator('#sheet svg text').evaluateAll((texts) => texts.map((t) => {
  const box = t.getBBox();
  return {
    y: Number(t.getAttribute('y')), x: Number(t.getAttribute('x')),
    size: Number(t.getAttribute('font-size')) * 72 / 25.4,
    underline: t.getAttribute('text-decoration') === 'underline', text: t.textContent,
    top: box.y, left: box.x, right: box.x + box.width,
  };
}));

async function checkReport(page, file, dump) {
  await page.keyboard.press('Alt+r');
  await page.waitForSelector('#report:not([hidden]) #sheet svg');
  const drawn = await sheetLines(page);
  const expected = dumpLines(dump);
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
    const printed = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
    assert.ok(printed.includes(expected[0].text), `${file}: printed report lacks "${expected[0].text}"`);
    for (const control of ['印刷・PDF保存', '閉じる', 'レポートＡ４'])
      assert.ok(!printed.includes(control), `${file}: "${control}" printed with the report`);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  await page.click('#reportClose');
  assert.equal(await page.locator('#report').isHidden(), true);
}

async function goldenCase(folder, file) {
  const { page, errors, expectBox, engine } = await openPage();
  const extension = extname(file).slice(1);
  let form;
  for (const p of await engine('pages')) {
    const kind = p.built ? await engine('fileKind', p.name) : null;
    if (kind && kind.extension === extension) form = { name: p.name, lines: kind.lines };
  }
  await page.click(`#tabs [data-page="${form.name}"]`);
  const kinds = Object.fromEntries((await engine('form', form.name)).cells.map((c) => [c.name, c.kind]));
  const element = (cell) => page.locator(`[data-cell="${kinds[cell] ? `${form.name}.${cell}` : cell}"]`);
  const input = fileLines(join(golden, folder, file));
  const saved = fileLines(join(golden, folder, file.replace(/\.(\w+)$/, '.out.$1')));
  const [answer, ...sheet] = readFileSync(join(golden, folder, file.replace(/\.\w+$/, '.sheet.txt')), 'utf8').split('\n');

  // Twice: a line may enable a cell whose own line came before it.
  for (let pass = 0; pass < 2; ++pass) {
    for (const [i, line] of form.lines.entries()) {
      const [cell] = line.cells;
      const kind = kinds[cell] ?? (cell === 'window.jobName' ? 'input' : null);
      if (line.cells.length !== 1 || !kind) continue;
      const e = element(cell);
      if (!(await e.isVisible()) || (kind !== 'radio' && (await e.isDisabled()))) continue;
      const value = input[i];
      if (line.kind === 'text' && kind === 'input') await e.fill(value);
      else if (line.kind === 'text' && kind === 'choice' && value !== '') await e.selectOption({ label: value });
      else if (line.kind === 'index' && kind === 'radio' && Number(value) >= 0) await e.locator('input').nth(Number(value)).check();
      else if (line.kind === 'flag' && kind === 'check') await e.setChecked(value === 'True');
    }
  }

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
      if (line.kind === 'text' && kinds[cell] === 'display')
        assert.equal(await element(cell).textContent(), saved[i], `${file}: ${cell}`);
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

let failed = 0;
const run = async (name, job) => {
  try {
    await job();
    console.log(`ok      ${name}`);
  } catch (e) {
    ++failed;
    console.log(`FAILED  ${name}\n${e.stack ?? e}`);
  }
};
try {
  for (const folder of readdirSync(golden, { withFileTypes: true }).filter((d) => d.isDirectory()).map((d) => d.name)) {
    const files = readdirSync(join(golden, folder), { withFileTypes: true })
      .filter((f) => f.isFile() && /^[^.]+\.[a-z]+$/.test(f.name)).map((f) => f.name);
    for (const file of files) {
      if (throughDialog.has(folder) || existsSync(join(golden, folder, file.replace(/\.\w+$/, '.data')))) {
        console.log(`not yet ${folder}/${file}`);
        continue;
      }
      await run(`${folder}/${file}`, () => goldenCase(folder, file));
    }
  }
  await run('joists: 新規 and greyed verdicts', joistNew);
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
