// The joist page in headless chromium: the worked example's inputs typed into the page served
// from the built site, calculated by its shortcut, its results and colours against the saved
// data file, its sheet against the golden sheet, and "新規" with its question both ways.
//
// usage: node joist_page.mjs <site dir> <golden dir>   (CHROMIUM=path chooses the browser)
import { chromium } from 'playwright-core';
import { createServer } from 'node:http';
import { existsSync, readFileSync } from 'node:fs';
import { extname, join, normalize } from 'node:path';
import assert from 'node:assert/strict';

const [site, golden] = process.argv.slice(2);
const browserPath = process.env.CHROMIUM ||
  ['/usr/lib/chromium/chromium', '/usr/bin/chromium'].find((p) => existsSync(p));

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

// Lines of a data file as the desktop writes them: code page 932, CR LF.
const fileLines = (name) => new TextDecoder('shift_jis').decode(readFileSync(join(golden, name))).split('\r\n');
const input = fileLines('worked_example.nda');
const saved = fileLines('worked_example.out.nda');
// [cell, line of the data file (from 1)]
const typed = [['fb', 2], ['e', 3], ['width', 4], ['height', 5], ['span', 6], ['spacing', 7],
  ['bendG', 11], ['bendP', 12], ['deflG', 15], ['deflP', 16], ['location', 33]];
const results = [['z', 8], ['i', 9], ['bendS', 13], ['bendW', 14], ['deflS', 17], ['deflW', 18],
  ['fbCopy', 19], ['syValue', 20], ['lfb', 21], ['bendM', 22], ['bendZ', 23], ['bendSigma', 24],
  ['bendSign', 25], ['bendAllow', 26], ['bendVerdict', 27], ['deflDelta', 28], ['deflN', 29],
  ['deflSign', 30], ['deflLimit', 31], ['deflVerdict', 32]];
const verdictColours = [['bendVerdict', 34], ['deflVerdict', 35]];

const cssOf = (colour) => `rgb(${colour & 0xff}, ${(colour >> 8) & 0xff}, ${(colour >> 16) & 0xff})`;

const browser = await chromium.launch({ executablePath: browserPath, headless: true, args: ['--no-sandbox'] });
let failed = false;
try {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  // Each box the page shows must be the one the script expects next, answered as scripted.
  const expected = [];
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
  const cell = (name) => page.locator(`[data-cell="joists.${name}"]`);

  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });

  // Nothing typed: the calculation stops and says which cell.
  await expectBox('未記入のものがあります\n巾：空欄', true, () => page.keyboard.press('Alt+c'));

  await cell('species').selectOption({ label: input[0] });
  for (const [name, line] of typed) await cell(name).fill(input[line - 1]);
  await cell('sy').locator('input').nth(Number(input[9])).check();
  await page.keyboard.press('Alt+c');

  for (const [name, line] of results) assert.equal(await cell(name).textContent(), saved[line - 1], name);
  for (const [name, line] of verdictColours)
    assert.equal(await cell(name).evaluate((e) => getComputedStyle(e).color), cssOf(Number(saved[line - 1])), name);

  await page.keyboard.press('Alt+w');
  const sheet = readFileSync(join(golden, 'worked_example.sheet.txt'), 'utf8').split('\n').slice(1);
  while (sheet.at(-1) === '') sheet.pop();
  const pane = (await page.locator('#pane').inputValue()).split('\n')
    .map((l, i) => (i === 0 ? l.replace(/^(ritora\w*   ).*$/, '$1<date time>') : l));
  assert.deepEqual(pane, sheet);

  // An input changed since: the verdicts shown are greyed until the next calculation.
  await cell('span').fill('100');
  assert.notEqual(await cell('bendVerdict').evaluate((e) => getComputedStyle(e).color), cssOf(Number(saved[33])));

  // "新規" asks before it throws the typed inputs away: No keeps them, Yes gives the start back.
  const question = 'このページの入力を破棄します。よろしいですか。';
  await expectBox(question, false, () => page.click('[data-command="joists.new"]'));
  assert.equal(await cell('width').inputValue(), input[3]);
  await expectBox(question, true, () => page.click('[data-command="joists.new"]'));
  assert.equal(await cell('width').inputValue(), '');
  assert.equal(await cell('bendVerdict').textContent(), '判定');
  assert.equal(await cell('bendVerdict').evaluate((e) => getComputedStyle(e).color), 'rgb(0, 0, 255)');

  assert.deepEqual(errors, []);
  console.log('joist page: ok');
} catch (e) {
  failed = true;
  console.error(e);
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
