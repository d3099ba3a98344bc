// What the browser jobs share: the built site served by node's http, Debian's chromium driven by
// playwright-core, a fresh page with its boxes scripted, downloads, and the files as the desktop
// writes them.
//
// usage of a job script: node <script>.mjs <site dir> <golden dir>   (CHROMIUM=path chooses the browser)
import { chromium } from 'playwright-core';
import { existsSync, readFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import assert from 'node:assert/strict';
import { serveFolder } from '../../scripts/serve_web.mjs';

export const [site, golden] = process.argv.slice(2);
const browserPath = process.env.CHROMIUM ||
  ['/usr/lib/chromium/chromium', '/usr/bin/chromium'].find((p) => existsSync(p));

// The folder served as `make web-run` serves it.
export const server = await serveFolder(site, { port: 0 });
export const origin = `http://127.0.0.1:${server.address().port}`;
export const browser = await chromium.launch({ executablePath: browserPath, headless: true, args: ['--no-sandbox'] });

// Lines of a data file as the desktop writes them: code page 932, CR LF.
export const fileLines = (path) => new TextDecoder('shift_jis').decode(readFileSync(path)).split('\r\n');
export const cssOf = (colour) => `rgb(${colour & 0xff}, ${(colour >> 8) & 0xff}, ${(colour >> 16) & 0xff})`;
export const colourOf = (locator) => locator.evaluate((e) => getComputedStyle(e).color);
export const withoutTrailingEmpty = (lines) => {
  while (lines.at(-1) === '') lines.pop();
  return lines;
};

// Text as the desktop writes it: every line in code page 932 ended by CR LF.
export const cp932Lines = (lines) => execFileSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'],
  { input: lines.map((l) => `${l}\r\n`).join('') });

// A fresh page; boxes are answered as scripted by expectBox (a prompt with the text given, its
// proposed text checked), any other box is an error, and so is anything the page's policy
// refuses and any request beyond the page's own origin. Console errors are kept apart.
export async function openPage() {
  const page = await browser.newPage();
  const errors = [];
  const consoleErrors = [];
  const expected = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
  page.context().on('request', (r) => {
    if (!/^(blob|data):/.test(r.url()) && new URL(r.url()).origin !== origin) errors.push(`request to ${r.url()}`);
  });
  await page.exposeBinding('refusedByPolicy', (_, what) => errors.push(`refused by the policy: ${what}`));
  await page.addInitScript(() => document.addEventListener('securitypolicyviolation', (e) =>
    window.refusedByPolicy(`${e.violatedDirective} ${e.blockedURI}`)));
  page.on('dialog', async (dialog) => {
    const next = expected.shift();
    if (!next || next.text !== dialog.message()) {
      errors.push(`unexpected box: ${dialog.message()}`);
      await dialog.dismiss();
    } else if (dialog.type() === 'prompt') {
      if (dialog.defaultValue() !== next.proposed)
        errors.push(`prompt proposed ${dialog.defaultValue()}, not ${next.proposed}`);
      if (next.accept) await dialog.accept(next.accept);
      else await dialog.dismiss();
    } else if (next.accept) await dialog.accept();
    else await dialog.dismiss();
  });
  const expectBox = async (text, accept, act, proposed) => {
    expected.push({ text, accept, proposed });
    await act();
    // A box may come after the action returns: a picked file is read before it is opened.
    for (let wait = 0; expected.length && wait < 50; ++wait) await page.waitForTimeout(100);
    assert.equal(expected.length, 0, `no box "${text}"`);
  };
  await page.goto(`${origin}/`);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  const engine = (call, ...args) => page.evaluate(([c, a]) => window.ritora[c](...a), [call, args]);
  return { page, errors, consoleErrors, expectBox, engine };
}

// The download a command starts: its name and bytes. With a name to answer, the command asks
// for one first, proposing `proposed`.
export async function downloadOf(page, expectBox, command, answer, proposed) {
  const started = page.waitForEvent('download', { timeout: 5000 });
  const click = () => page.click(`[data-window="${command}"]`);
  if (answer) await expectBox('保存するファイルの名前', answer, click, proposed);
  else await click();
  const download = await started;
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}

// The words pdftotext reads off each page of a PDF: their boxes in mm from the sheet's top-left
// corner, their text.
const PT_PER_MM = 72 / 25.4;
const xmlText = (t) => t.replace(/&(amp|lt|gt|quot|apos);/g, (_, e) => ({ amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" })[e]);
export function pdfPages(pdf) {
  const html = execFileSync('pdftotext', ['-bbox', pdf, '-'], { encoding: 'utf8' });
  return html.split('<page ').slice(1).map((page) => [...page.matchAll(
    /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)]
    .map(([, x, y, right, bottom, text]) => ({
      x: x / PT_PER_MM, y: y / PT_PER_MM, right: right / PT_PER_MM, bottom: bottom / PT_PER_MM, text: xmlText(text),
    })));
}

// A composed page (lines of x, y in mm and text) read back from its printed page: every word
// belongs to the nearest line at its height that starts before it, every line reads as its
// text, blanks aside, and its first word starts at its x. Within 0.5 mm: the print hangs each
// text from its y as pdftotext's boxes do (measured within 0.12 mm in y and 0.01 mm in x on
// every kind of report), and two lines' heights come as close as 1 mm (the purlin's "L=" beside
// its strengths), so no word can pass for its neighbour's.
export function assertPrinted(words, lines, what) {
  const tolerance = 0.5;
  const read = lines.map(() => []);
  for (const word of words) {
    let owner = -1;
    lines.forEach((line, i) => {
      if (Math.abs(line.y - word.y) > tolerance || line.x > word.x + tolerance) return;
      const o = lines[owner];
      const nearer = owner < 0 || Math.abs(line.y - word.y) < Math.abs(o.y - word.y) ||
        (line.y === o.y && line.x > o.x);
      if (nearer) owner = i;
    });
    assert.ok(owner >= 0, `${what}: "${word.text}" printed at ${word.x.toFixed(1)}, ${word.y.toFixed(1)} mm, on no line`);
    read[owner].push(word);
  }
  lines.forEach((line, i) => {
    const got = read[i].sort((a, b) => a.x - b.x);
    assert.equal(got.map((w) => w.text).join(''), line.text.replace(/\s/g, ''),
      `${what}: the line at ${line.x}, ${line.y} mm`);
    if (got.length) {
      assert.ok(Math.abs(got[0].x - line.x) <= tolerance,
        `${what}: "${line.text}" printed from x ${got[0].x.toFixed(2)} mm, not ${line.x}`);
    }
  });
}

let failed = 0;
export const run = async (name, job) => {
  try {
    await job();
    console.log(`ok      ${name}`);
  } catch (e) {
    ++failed;
    console.log(`FAILED  ${name}\n${e.stack ?? e}`);
  }
};

// Ends a job script: the browser and the server closed, the exit status failing if a job did.
export async function finish() {
  await browser.close();
  server.close();
  process.exit(failed ? 1 : 0);
}
