// The figures in the browser: each member page's "説明図" in the figure box as an SVG with its
// symbols, inside the picture's box, copied as an image by a double-click; the member picture of the joist, rafter and purlin reports
// drawn in the sheet's figure slot, its dimension texts printed inside the slot's box
// (pdftotext -bbox) and its supports printed (pdftoppm); the readme box and the guide beside
// the page.
// usage: node figures.mjs <site dir> <golden dir>   (CHROMIUM=path chooses the browser)
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { execFileSync } from 'node:child_process';
import assert from 'node:assert/strict';
import { golden, openPage, run, finish } from './harness.mjs';

const source = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

// Each member page's figure: the picture's size in pixels and symbols it shows.
const explained = [
  ['joists', 360, ['①根太', 'L', '＠', 'w']],
  ['rafters', 360, ['②垂木', 'L（水平長さ）', 'θ']],
  ['purlins', 360, ['③もや・棟木', 'L', '＠', 'θ']],
  ['smallBeams', 360, ['④床の小梁', 'L', '＠']],
  ['columns', 360, ['⑧柱', 'N', '座屈長さ']],
  ['eaves', 720, ['①軒の出の吹上げ', 'ω1', 'ω2', 'Rb', 'Rc', 'L1', 'L2', '束間隔']],
];

async function explanatoryFigures() {
  const { page, errors } = await openPage();
  for (const [form, width, symbols] of explained) {
    await page.click(`#tabs [data-page="${form}"]`);
    await page.click(`[data-command="${form}.figure"]`);
    await page.waitForSelector('#figure:not([hidden]) svg');
    // One figure at a time: the box holds the page's picture only.
    assert.equal(await page.locator('#figurePicture svg').count(), 1, form);
    const drawn = await page.locator('#figurePicture svg').evaluate((svg) => {
      const group = svg.querySelector('g[data-figure]');
      const box = group.getBBox();
      const view = svg.viewBox.baseVal;
      return {
        id: group.dataset.figure, width: svg.getBoundingClientRect().width,
        texts: [...svg.querySelectorAll('text')].map((t) => t.textContent),
        inside: box.x >= 0 && box.y >= 0 && box.x + box.width <= view.width && box.y + box.height <= view.height,
        supports: [...svg.querySelectorAll('polygon')].filter((p) => p.getAttribute('fill') === 'rgb(0, 0, 255)').length,
      };
    });
    assert.equal(drawn.id, form);
    assert.equal(drawn.width, width, `${form}: picture width`);
    for (const symbol of symbols) assert.ok(drawn.texts.includes(symbol), `${form}: no "${symbol}" in ${drawn.texts}`);
    assert.ok(drawn.inside, `${form}: the drawing leaves its box`);
    if (form !== 'columns') assert.ok(drawn.supports >= 2, `${form}: supports`);
  }
  // A double-click copies the picture shown (the eaves' four panels) as an image of its size.
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.dblclick('#figurePicture svg');
  const copied = await page.evaluate(async () => {
    for (let wait = 0; wait < 50; ++wait) {
      const items = await navigator.clipboard.read().catch(() => []);
      const item = items.find((i) => i.types.includes('image/png'));
      if (item) {
        const image = await createImageBitmap(await item.getType('image/png'));
        const g = new OffscreenCanvas(image.width, image.height).getContext('2d');
        g.drawImage(image, 0, 0);
        const d = g.getImageData(0, 0, image.width, image.height).data;
        let ink = 0, blue = 0;
        for (let p = 0; p < d.length; p += 4) {
          if (d[p] < 250 || d[p + 1] < 250 || d[p + 2] < 250) ++ink;
          if (d[p] < 60 && d[p + 1] < 60 && d[p + 2] > 200) ++blue;
        }
        return { width: image.width, height: image.height, ink, blue };
      }
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return null;
  });
  assert.ok(copied, 'nothing copied');
  assert.deepEqual([copied.width, copied.height], [720, 400]);
  assert.ok(copied.ink > (720 * 400) / 50 && copied.blue > 50, `copied a blank: ${JSON.stringify(copied)}`);

  await page.click('#figureClose');
  assert.equal(await page.locator('#figure').isHidden(), true);
  assert.deepEqual(errors, []);
  await page.close();
}

// Words pdftotext -bbox finds on the page, positions in mm.
function pdfWords(pdf) {
  const html = execFileSync('pdftotext', ['-bbox', pdf, '-'], { encoding: 'utf8' });
  const mm = (pt) => (Number(pt) * 25.4) / 72;
  return [...html.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)]
    .map(([, x0, y0, x1, y1, text]) => ({ x0: mm(x0), y0: mm(y0), x1: mm(x1), y1: mm(y1), text }));
}

// The count of blue pixels (the supports) of the page rendered at 100 dpi within the box (mm).
function bluePixels(pdf, folder, box) {
  const dpi = 100;
  const px = (v) => Math.round((v * dpi) / 25.4);
  const out = join(folder, 'slot');
  execFileSync('pdftoppm', ['-r', String(dpi), '-x', String(px(box.x)), '-y', String(px(box.y)), '-W', String(px(box.width)),
    '-H', String(px(box.height)), '-singlefile', pdf, out]);
  const ppm = readFileSync(`${out}.ppm`);
  // Binary PPM: "P6 w h 255" and the pixels.
  const header = ppm.toString('latin1', 0, 40).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  let blue = 0;
  for (let i = header[0].length; i + 2 < ppm.length; i += 3) if (ppm[i] < 80 && ppm[i + 1] < 80 && ppm[i + 2] > 180) ++blue;
  return blue;
}

async function reportFigure(folder, file) {
  const { page, errors } = await openPage();
  await page.setInputFiles('#memberFile', join(golden, folder, file));
  await page.waitForSelector(`#page[data-form="${folder}"]`, { timeout: 5000 });
  await page.keyboard.press('Alt+r');
  await page.waitForSelector('#report:not([hidden]) #sheet svg.slot');
  const slot = await page.locator('#sheet svg.slot').evaluate((s) => ({
    x: Number(s.getAttribute('x')), y: Number(s.getAttribute('y')),
    width: Number(s.getAttribute('width')), height: Number(s.getAttribute('height')),
    texts: [...s.querySelectorAll('text')].map((t) => t.textContent),
    shapes: s.querySelectorAll('line, polygon, rect, path').length,
  }));
  // The slot where the golden dump places the figure, and its texts the dump's lines near it.
  const dump = readFileSync(join(golden, folder, file.replace(/\.\w+$/, '.report.txt')), 'utf8').split('\n');
  const [, , y, x, width, height] = dump.find((l) => l.startsWith('figure\t')).split('\t').map(Number);
  assert.deepEqual([slot.x, slot.y, slot.width, slot.height], [x, y, width, height], `${file}: slot`);
  const lines = dump.map((l) => l.split('\t')).filter((f) => f.length >= 5 && Number(f[1]) >= x);
  assert.ok(slot.texts.length >= 4, `${file}: dimension texts ${slot.texts}`);
  for (const text of slot.texts) assert.ok(lines.some((f) => f[4] === text), `${file}: "${text}" is no line of the dump`);
  // Drawn once: the sheet holds no second copy of a dimension text outside the slot.
  const outside = await page.locator('#sheet > svg > text').allTextContents();
  for (const text of slot.texts) assert.ok(!outside.includes(text), `${file}: "${text}" drawn twice`);
  assert.ok(slot.shapes > 10, `${file}: picture shapes`);

  const folderTmp = mkdtempSync(join(tmpdir(), 'ritora-figure-'));
  try {
    const pdf = join(folderTmp, 'report.pdf');
    await page.emulateMedia({ media: 'print' });
    writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    const words = pdfWords(pdf);
    for (const text of slot.texts) {
      const word = words.find((w) => w.text === text);
      assert.ok(word, `${file}: "${text}" not printed`);
      // The text starts and hangs from its top inside the slot; it may run past its edges.
      assert.ok(word.x0 >= x && word.x0 <= x + width && word.y0 >= y && word.y0 <= y + height,
        `${file}: "${text}" printed at ${word.x0.toFixed(1)},${word.y0.toFixed(1)} outside the slot`);
    }
    assert.ok(bluePixels(pdf, folderTmp, { x, y, width, height }) > 20, `${file}: no supports printed in the slot`);
    assert.equal(bluePixels(pdf, folderTmp, { x: 20, y: 100, width: 72, height: 72 }), 0, `${file}: blue outside the slot`);
  } finally {
    rmSync(folderTmp, { recursive: true, force: true });
  }
  assert.deepEqual(errors, []);
  await page.close();
}

async function readmeAndHelp() {
  const { page, errors } = await openPage();
  await page.click('#readmeButton');
  await page.waitForSelector('#readme:not([hidden])');
  const shown = await page.locator('#readmeText').inputValue();
  assert.equal(shown, readFileSync(join(source, 'src/gui/figures/readme.txt'), 'utf8'));
  assert.equal(await page.locator('#readmeText').getAttribute('readonly'), '');
  await page.click('#readmeClose');
  assert.equal(await page.locator('#readme').isHidden(), true);
  // The guide lies beside the page and opens in a window of its own.
  assert.equal(await page.getAttribute('#help', 'target'), '_blank');
  const guide = await page.evaluate(async () => (await fetch(document.getElementById('help').href)).text());
  assert.equal(guide, readFileSync(join(source, 'help/help.htm'), 'utf8'));
  assert.deepEqual(errors, []);
  await page.close();
}

// The boxes over the page: each moves by its frame (the figure by its picture too) off the page's
// buttons, and Esc closes it.
async function boxesMove() {
  const { page, errors } = await openPage();
  await page.click('#tabs [data-page="eaves"]');
  for (const [open, box, grip] of [['[data-command="eaves.figure"]', '#figure', '#figurePicture svg'],
    ['#readmeButton', '#readme', '#readme']]) {
    await page.click(open);
    await page.waitForSelector(`${box}:not([hidden])`);
    const before = await page.locator(box).boundingBox();
    const from = grip === box ? { x: before.x + 4, y: before.y + 4 } : { x: before.x + 100, y: before.y + 100 };
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(from.x - 150, from.y - 40, { steps: 4 });
    await page.mouse.up();
    const after = await page.locator(box).boundingBox();
    assert.deepEqual([Math.round(after.x - before.x), Math.round(after.y - before.y), after.width], [-150, -40, before.width], box);
    await page.locator(`${box} button`).focus();
    await page.keyboard.press('Escape');
    assert.equal(await page.locator(box).isHidden(), true, `${box} after Esc`);
  }
  assert.deepEqual(errors, []);
  await page.close();
}

await run('説明図 of every member page', explanatoryFigures);
await run('the boxes move and close by Esc', boxesMove);
for (const [folder, file] of [['joists', 'worked_example.nda'], ['rafters', 'worked_example.tru'], ['purlins', 'worked_example.moy']])
  await run(`report figure ${folder}/${file}`, () => reportFigure(folder, file));
await run('readme and help', readmeAndHelp);
await finish();
