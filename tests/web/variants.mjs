// Random variants of the golden inputs, each opened in the page, calculated and saved there, the
// download against the saved file of the desktop program's `calc --out` of the same input byte
// for byte: the saved data file holds every result and colour, so a digit the two engines round
// apart shows. Every number of an input line (a value of its own on a line, or a decimal in a
// list) is scaled by a random factor and written with as many decimals as before; choices,
// colours and texts stay.
// usage: node variants.mjs <site dir> <golden dir> <desktop ritora> <data dir> [count per case] [seed]
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { execFileSync } from 'node:child_process';
import assert from 'node:assert/strict';
import { golden, browser, origin, run, finish } from './harness.mjs';

const [, , , , desktopArg, dataArg, countArg = '3', seedArg = '20270101'] = process.argv;
const [desktop, data] = [resolve(desktopArg), resolve(dataArg)];
const count = Number(countArg);

// A small seeded generator (mulberry32), so that a failing run can be repeated.
let seed = Number(seedArg) >>> 0;
const random = () => {
  seed = (seed + 0x6d2b79f5) >>> 0;
  let t = seed;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
};

const scaled = (number) => {
  const decimals = (number.split('.')[1] ?? '').length;
  return (Number(number) * (0.6 + 0.8 * random())).toFixed(decimals);
};
// Small integers are list choices and flags; large negative ones colours.
const isAmount = (t) => /^\d+\.\d+$/.test(t) || (/^\d+$/.test(t) && Number(t) >= 10 && Number(t) < 1e7);
function variantOf(bytes) {
  const lines = bytes.toString('latin1').split('\r\n');
  return Buffer.from(lines.map((line) => {
    if (isAmount(line)) return random() < 0.7 ? scaled(line) : line;
    if (line.includes(',')) return line.split(',').map((t) => (/^\d+\.\d+$/.test(t) ? scaled(t) : t)).join(',');
    return line;
  }).join('\r\n'), 'latin1');
}

const kinds = new Set(execFileSync(desktop, ['kinds'], { encoding: 'utf8' }).split('\n').map((l) => l.split('\t')[0]));
const cases = readdirSync(golden).flatMap((folder) => {
  if (!existsSync(join(golden, folder)) || folder.includes('.')) return [];
  return readdirSync(join(golden, folder)).filter((f) => /^[^.]+\.\w+$/.test(f) && kinds.has(f.split('.')[1]))
    .map((file) => ({ folder, file }));
});

let compared = 0;
async function variants({ folder, file }) {
  const tables = join(golden, folder, file.replace(/\.\w+$/, '.data'));
  // The desktop's start folder: the shipped tables with the case's own laid over them.
  const start = mkdtempSync(join(tmpdir(), 'ritora-variants-'));
  try {
    cpSync(data, join(start, 'data'), { recursive: true });
    if (existsSync(tables)) cpSync(tables, join(start, 'data'), { recursive: true });
    const names = [];
    for (let i = 0; i < count; ++i) {
      const name = `v${i}_${file}`;
      writeFileSync(join(start, name), variantOf(readFileSync(join(golden, folder, file))));
      names.push(name);
    }
    try {
      execFileSync(desktop, ['calc', '--out', 'out', ...names], { cwd: start, stdio: 'pipe' });
    } catch (e) {
      // 1: a red verdict, 2: a calculation that stops; either still saves its file.
      if (e.status !== 1 && e.status !== 2) throw e;
    }

    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    // Stop messages and the question over changed inputs are answered as a designer would.
    page.on('dialog', (d) => (d.type() === 'prompt' ? d.accept(d.defaultValue()) : d.accept()));
    await page.goto(`${origin}/`);
    await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
    if (existsSync(tables)) {
      await Promise.all([page.waitForEvent('load'), page.setInputFiles('#dataFiles',
        readdirSync(tables).map((t) => join(tables, t)))]);
      await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
    }
    const results = new Set();
    for (const name of names) {
      const bytes = [...readFileSync(join(start, name))];
      // Opened through the bridge as the picker does, drawn, calculated by Alt+C, saved.
      const form = await page.evaluate(([n, b]) => {
        window.ritora.openFile(n, new Uint8Array(b));
        return window.ritora.pages()[window.ritora.currentPage()].name;
      }, [name, bytes]);
      await page.click(`#tabs [data-page="${form}"]`);
      await page.waitForSelector(`#page[data-form="${form}"]`);
      await page.keyboard.press('Alt+c');
      const started = page.waitForEvent('download', { timeout: 5000 });
      await page.click('[data-window="saveFile"]');
      const download = await started;
      assert.equal(download.suggestedFilename(), name);
      const saved = readFileSync(await download.path());
      const expected = readFileSync(join(start, 'out', name));
      if (!saved.equals(expected)) {
        const keep = join(tmpdir(), `ritora-variant-${name}`);
        writeFileSync(`${keep}.in`, Buffer.from(bytes));
        writeFileSync(`${keep}.page`, saved);
        writeFileSync(`${keep}.desktop`, expected);
        assert.fail(`${name}: the page's saved file differs from the desktop's (kept as ${keep}.*)`);
      }
      results.add(saved.toString('latin1'));
      ++compared;
    }
    // Variants that all come to one file would compare nothing but the golden case.
    if (count > 1) assert.ok(results.size > 1, `${file}: every variant saved the same file`);
    assert.deepEqual(errors, []);
    await page.close();
  } finally {
    rmSync(start, { recursive: true, force: true });
  }
}

for (const c of cases) await run(`${c.folder}/${c.file}: ${count} variants`, () => variants(c));
console.log(`${compared} variants compared`);
await finish();
