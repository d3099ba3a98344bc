// The whole house in the browser: member files of several kinds taken by "一括レポート", composed
// by the engine into the summary "検定結果一覧" and each file's report, against the desktop
// program's own `ritora report --dump` of the same files: every sheet's lines (text, mm, size,
// underline, colour), the print as one PDF of as many A4 pages, each read back by pdftotext
// -bbox at its positions, "n / N" on each. The page's own inputs stay as they were.
// usage: node house.mjs <site dir> <golden dir> <desktop ritora> <data dir>
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join, resolve } from 'node:path';
import { execFileSync, spawnSync } from 'node:child_process';
import assert from 'node:assert/strict';
import { golden, openPage, pdfPages, assertPrinted, run, finish } from './harness.mjs';

const [desktop, data] = process.argv.slice(4).map((p) => p && resolve(p));

// Every kind the pages keep, the eaves tip, a file whose calculation stops, and the column
// whose sill species comes from a table of its own.
const house = ['basic_data/heavy_snow.khn', 'joists/worked_example.nda', 'joists/empty_width.nda',
  'rafters/eaves_tip_direct.tru', 'purlins/worked_example.moy', 'small_beams/notch_shear.kbr',
  'roof_beams/third_points.khr', 'eaves_girders/point_and_strips.nkt', 'floor_beams/ordered_floor.yhr',
  'columns/worked_example.hsr', 'eaves/worked_example.nok'].map((f) => join(golden, f));
const columnTables = join(golden, 'columns', 'worked_example.data');

const clock = (text) => text.replace(/^(ritora\w*   ).*$/, '$1<date time>');
const unescape = (field) => field.replace(/\\(x1b|[tnr\\])/g, (_, c) =>
  ({ t: '\t', n: '\n', r: '\r', '\\': '\\', x1b: '\x1b' })[c]);

// The desktop's document of the files, run in a start folder of the shipped tables with the
// column's laid over them: its status and its pages, each a name and its lines (the figure's
// slot aside, which the sheets do not draw).
function desktopSet(files) {
  const start = mkdtempSync(join(tmpdir(), 'ritora-house-'));
  try {
    cpSync(data, join(start, 'data'), { recursive: true });
    cpSync(columnTables, join(start, 'data'), { recursive: true });
    for (const f of files) cpSync(f, join(start, basename(f)));
    const dump = spawnSync(desktop, ['report', '--dump', ...files.map((f) => basename(f))],
      { cwd: start, encoding: 'utf8' });
    const pages = [];
    for (const line of dump.stdout.split('\n')) {
      const f = line.split('\t');
      if (f[0] === 'page') pages.push({ number: Number(f[1]), count: Number(f[2]), name: f[3], lines: [] });
      else if (line !== '' && f[0] !== 'figure' && f[4] !== '') {
        pages.at(-1).lines.push({ y: Number(f[0]), x: Number(f[1]), size: Number(f[2]), underline: f[3] === 'U',
          text: clock(unescape(f[4])), colour: f[5] ?? 'default' });
      }
    }
    return { status: dump.status, said: dump.stderr.split('\n').filter(Boolean), pages };
  } finally {
    rmSync(start, { recursive: true, force: true });
  }
}

// The preview's sheets as drawn: each line's attributes, in mm and points, and its colour; a
// figure's texts from its slot's corner (its units are mm). In the order of their places.
const byPlace = (a, b) => a.y - b.y || a.x - b.x;
const drawnSheets = (page) => page.locator('#sheet > svg').evaluateAll((svgs) => svgs.map((svg) => ({
  name: svg.dataset.report,
  lines: [...svg.querySelectorAll('text')].map((t) => {
    const slot = t.closest('svg.slot');
    const [dx, dy] = slot ? [Number(slot.getAttribute('x')), Number(slot.getAttribute('y'))] : [0, 0];
    return {
      y: Number(t.getAttribute('y')) + dy, x: Number(t.getAttribute('x')) + dx,
      size: Math.round(Number(t.getAttribute('font-size')) * 72 / 25.4 * 1000) / 1000,
      underline: t.getAttribute('text-decoration') === 'underline', text: t.textContent,
      colour: { 'rgb(255, 0, 0)': 'red', 'rgb(0, 0, 255)': 'blue' }[t.getAttribute('fill')] ?? 'default',
    };
  }),
})));

async function importTables(page, dir) {
  await Promise.all([
    page.waitForEvent('load'),
    page.setInputFiles('#dataFiles', [join(dir, 'dodai.txt')]),
  ]);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
}

async function wholeHouse() {
  assert.ok(desktop && existsSync(desktop), `the desktop program ${desktop} is built first (the dev preset)`);
  const expected = desktopSet(house);
  // The summary, then a page for each of the ten files that calculate: empty_width stops.
  assert.equal(expected.status, 2);
  assert.equal(expected.pages.length, 1 + 10);

  const { page, errors } = await openPage();
  await importTables(page, columnTables);
  // Inputs on the page's own joist page, which the set must leave alone.
  const width = page.locator('[data-cell="joists.width"]');
  await width.fill('7.5');
  await page.locator('[data-cell="joists.span"]').fill('182');
  await page.setInputFiles('#setFiles', house);
  await page.waitForSelector('#report:not([hidden]) #sheet svg');
  const sheets = await drawnSheets(page);

  const count = expected.pages.length;
  assert.deepEqual(sheets.map((s) => s.name), expected.pages.map((p) => p.name));
  sheets.forEach((sheet, i) => {
    assert.deepEqual(sheet.lines.map((l) => ({ ...l, text: clock(l.text) })).sort(byPlace),
      [...expected.pages[i].lines].sort(byPlace),
      `sheet ${i + 1} (${sheet.name})`);
    assert.ok(sheet.lines.some((l) => l.text === `${i + 1} / ${count}` && l.x === 95 && l.y === 265),
      `sheet ${i + 1} numbered ${i + 1} / ${count}`);
  });

  // Printed as one document: an A4 page for each sheet, each line at its place.
  const folder = mkdtempSync(join(tmpdir(), 'ritora-house-pdf-'));
  try {
    const pdf = join(folder, 'house.pdf');
    await page.emulateMedia({ media: 'print' });
    writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    await page.emulateMedia({ media: 'screen' });
    const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
    assert.match(info, new RegExp(`^Pages:\\s+${count}$`, 'm'));
    const [, w, h] = info.match(/^Page size:\s+([\d.]+) x ([\d.]+) pts/m);
    assert.ok(Math.abs(w - 595.28) < 1 && Math.abs(h - 841.89) < 1, `page size ${w} x ${h}`);
    const printed = pdfPages(pdf);
    assert.equal(printed.length, count);
    printed.forEach((words, i) => assertPrinted(words, sheets[i].lines, `printed page ${i + 1}`));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }

  // The bridge's answer beside its pages: the status and the lines the desktop gives.
  const answer = await page.evaluate((named) => {
    const set = window.ritora.composeSet(named.map(([name, bytes]) => [name, new Uint8Array(bytes)]));
    return { status: set.status, said: set.said, pages: set.pages.length };
  }, house.map((f) => [basename(f), [...readFileSync(f)]]));
  assert.deepEqual(answer, { status: expected.status, said: expected.said, pages: count });

  await page.click('#reportClose');
  assert.equal(await page.getAttribute('#tabs [data-page="joists"]', 'aria-selected'), 'true');
  assert.equal(await width.inputValue(), '7.5');
  assert.deepEqual(errors, []);
  await page.close();
}

// Files dropped on the command make a set too; dropped anywhere else they open on their pages.
// Two files of one name from two folders are both there, told apart by their place.
async function droppedOnTheCommand() {
  const { page, errors } = await openPage();
  const named = [['worked_example.nda', 'joists/worked_example.nda'], ['notch_shear.kbr', 'small_beams/notch_shear.kbr'],
    ['worked_example.nda', 'joists/direct_loads.nda']].map(([name, f]) => [name, [...readFileSync(join(golden, f))]]);
  const drop = await page.evaluateHandle((files) => {
    const transfer = new DataTransfer();
    for (const [name, bytes] of files) transfer.items.add(new File([new Uint8Array(bytes)], name));
    return transfer;
  }, named);
  await page.dispatchEvent('#houseSet', 'drop', { dataTransfer: drop });
  await page.waitForSelector('#report:not([hidden]) #sheet svg');
  const sheets = await drawnSheets(page);
  assert.deepEqual(sheets.map((s) => s.name), ['summary', 'report2', 'report5', 'report2']);
  assert.deepEqual(sheets[0].lines.filter((l) => l.x === 23 && l.y > 30).map((l) => l.text),
    ['worked_example.nda', 'notch_shear.kbr', '3/worked_example.nda']);
  assert.deepEqual(sheets[0].lines.filter((l) => l.x === 98 && l.y > 30).map((l) => l.text), ['2階床', '2階 Y2-Y3', '1階床']);
  assert.equal(await page.getAttribute('#tabs [data-page="joists"]', 'aria-selected'), 'true');
  assert.deepEqual(errors, []);
  await page.close();
}

try {
  await run('a whole house: the desktop\'s document, printed as one', wholeHouse);
  await run('files dropped on 一括レポート', droppedOnTheCommand);
} finally {
  await finish();
}
