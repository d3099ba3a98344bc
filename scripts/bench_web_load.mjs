// Cold load of the browser page to its first page ready for input, against a floor page that
// does only what no page of this program can avoid: fetch, compile and instantiate the same
// WebAssembly module (stub imports, nothing of the program started) and show a form with as
// many form controls of each kind as the first page shows. Each load is a fresh browser
// context, its cache empty; the two alternate and the figures are medians.
//
// usage: node scripts/bench_web_load.mjs <site copy> [runs]
//        (the floor page's files are written into the site folder given: pass a copy)
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { site, server, browser } from '../tests/web/harness.mjs';

const runs = Number(process.argv[3] ?? 9);
const goal = 1.5;
const module = 'ritora_browser.wasm';
const controls = ['input', 'select', 'textarea', 'button', 'output'];

// Milliseconds from the navigation's start to body[data-ready="true"], taken inside the page
// when the attribute is set, so no round trip to the browser is counted.
async function load(path) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.addInitScript(() => {
    new MutationObserver((_, observer) => {
      if (document.body?.dataset.ready === 'true') {
        window.readyAt = performance.now();
        observer.disconnect();
      }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
  });
  await page.goto(`http://127.0.0.1:${server.address().port}/${path}`);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 60000 });
  const ms = await page.evaluate(() => window.readyAt);
  const counts = await page.evaluate((tags) => tags.map((t) => document.querySelectorAll(t).length), controls);
  await context.close();
  return { ms, counts };
}

// The floor: the module instantiated with every import a stub, then the form.
function writeFloor(counts) {
  writeFileSync(join(site, 'floor.html'), `<!doctype html>
<html lang="ja"><head><meta charset="utf-8"><title>floor</title>
<script type="module" src="floor.js"></script></head><body><form id="form"></form></body></html>
`);
  writeFileSync(join(site, 'floor.js'), `const counts = ${JSON.stringify(Object.fromEntries(controls.map((t, i) => [t, counts[i]])))};
const module = await WebAssembly.compileStreaming(fetch('${module}'));
const imports = {};
for (const i of WebAssembly.Module.imports(module))
  (imports[i.module] ??= {})[i.name] = i.kind === 'function' ? () => 0
    : i.kind === 'memory' ? new WebAssembly.Memory({ initial: 256 })
    : i.kind === 'table' ? new WebAssembly.Table({ initial: 0, element: 'anyfunc' }) : 0;
await WebAssembly.instantiate(module, imports);
const form = document.getElementById('form');
for (const [tag, count] of Object.entries(counts))
  for (let n = 0; n < count; ++n) {
    const label = document.createElement('label');
    label.textContent = tag + n;
    label.append(document.createElement(tag));
    form.append(label);
  }
document.body.dataset.ready = 'true';
`);
}

const first = await load('');
writeFloor(first.counts);
const check = await load('floor.html');
if (check.counts.join() !== first.counts.join())
  throw new Error(`the floor page shows ${check.counts} controls, the page ${first.counts}`);

const pageMs = [];
const floorMs = [];
for (let r = 0; r < runs; ++r) {
  pageMs.push((await load('')).ms);
  floorMs.push((await load('floor.html')).ms);
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const p = median(pageMs);
const f = median(floorMs);
const ratio = p / f;
console.log(`web load: ${runs} cold loads each, ${controls.map((t, i) => `${first.counts[i]} ${t}`).join(', ')}; ` +
  `page ${p.toFixed(0)} ms, floor ${f.toFixed(0)} ms (medians)`);
console.log(`web load ratio: ${ratio.toFixed(2)} (goal <= ${goal}: ${ratio <= goal ? 'met' : 'missed'})`);
await browser.close();
server.close();
