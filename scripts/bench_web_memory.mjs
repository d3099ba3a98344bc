// Peak memory of the browser page over a whole-house set of 50 member files ("一括レポート":
// picked, composed by the engine, shown as A4 sheets) and, shown beside it on a fresh page, the
// same files opened, calculated and reported one after another. The figure held against the goal is the
// renderer's memory footprint as chromium's task manager counts it: its private resident memory
// (RssAnon + VmSwap of /proc/<pid>/status), sampled every 20 ms; its peak RSS (VmHWM, shared
// library pages included), the JS heap in use and the WebAssembly memory at the end are shown
// beside it.
//
// usage: node scripts/bench_web_memory.mjs <site dir> <golden dir>
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { golden, server, browser } from '../tests/web/harness.mjs';

const count = 50;
const goalMiB = 128;
const MiB = 1024 * 1024;

// Member files of every kind in turn, the sixth line (a length on the member pages) varied so
// that the files are not all alike; the basic data is no member of a set.
const inputs = readdirSync(golden, { withFileTypes: true })
  .filter((d) => d.isDirectory() && d.name !== 'basic_data')
  .flatMap((d) => readdirSync(join(golden, d.name), { withFileTypes: true })
    .filter((f) => f.isFile() && /^[^.]+\.[a-z]+$/.test(f.name))
    .map((f) => join(golden, d.name, f.name)))
  .sort();
const files = Array.from({ length: count }, (_, i) => {
  const path = inputs[i % inputs.length];
  const lines = readFileSync(path, 'latin1').split('\r\n');
  if (/^[0-9.]+$/.test(lines[5])) lines[5] = String(60 + (i % 300));
  return { name: `f${String(i).padStart(2, '0')}.${path.split('.').pop()}`, mimeType: 'application/octet-stream',
    buffer: Buffer.from(lines.join('\r\n'), 'latin1') };
});

// A renderer's private resident memory, peak RSS and processor time so far (clock ticks).
const statusOf = (pid) => {
  try {
    const status = readFileSync(`/proc/${pid}/status`, 'utf8');
    const kib = (key) => Number(status.match(new RegExp(`^${key}:\\s+(\\d+) kB`, 'm'))?.[1] ?? 0) * 1024;
    const times = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
    return { footprint: kib('RssAnon') + kib('VmSwap'), hwm: kib('VmHWM'), cpu: Number(times[11]) + Number(times[12]) };
  } catch {
    return null; // a renderer that ended
  }
};

// The renderers' peaks while the job runs. The page's renderer is the one that worked: the
// others (spares, the browser's own pages) stay idle.
async function measured(job) {
  const cdp = await browser.newBrowserCDPSession();
  const context = await browser.newContext();
  const page = await context.newPage();
  // The engine's memory is reported beside the JS heap: every module the page instantiates
  // has its exported memories kept in window.wasmMemories, read once the job is done.
  await page.addInitScript(() => {
    const keep = (result) => {
      for (const value of Object.values((result.instance ?? result).exports))
        if (value instanceof WebAssembly.Memory) (window.wasmMemories ??= []).push(value);
      return result;
    };
    for (const call of ['instantiate', 'instantiateStreaming']) {
      const instantiate = WebAssembly[call];
      WebAssembly[call] = (...args) => instantiate(...args).then(keep);
    }
  });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 60000 });
  const seen = new Map();
  let renderers = [];
  const refresh = async () => {
    renderers = (await cdp.send('SystemInfo.getProcessInfo')).processInfo
      .filter((p) => p.type === 'renderer').map((p) => p.id);
  };
  const sample = () => {
    for (const pid of renderers) {
      const s = statusOf(pid);
      if (!s) continue;
      const before = seen.get(pid);
      seen.set(pid, before ? { ...s, footprint: Math.max(before.footprint, s.footprint), ready: before.ready, cpu0: before.cpu0 }
        : { ...s, ready: s.footprint, cpu0: s.cpu });
    }
  };
  await refresh();
  sample();
  const sampler = setInterval(sample, 20);
  const refresher = setInterval(refresh, 1000);
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  // A file whose calculation stops says so in a box.
  page.on('dialog', (d) => d.dismiss());
  const done = await job(page);
  sample();
  clearInterval(sampler);
  clearInterval(refresher);
  if (errors.length) throw new Error(errors.join('\n'));

  const session = await context.newCDPSession(page);
  await session.send('HeapProfiler.collectGarbage');
  await session.send('Performance.enable');
  const { metrics } = await session.send('Performance.getMetrics');
  const heap = metrics.find((m) => m.name === 'JSHeapUsedSize').value;
  const wasm = await page.evaluate(() => (window.wasmMemories ?? []).reduce((sum, m) => sum + m.buffer.byteLength, 0));
  await context.close();
  await cdp.detach();
  const worked = [...seen.values()].reduce((top, p) => (!top || p.cpu - p.cpu0 > top.cpu - top.cpu0 ? p : top), null);
  return { done, ...worked, heap, wasm };
}

const report = (what, m) => {
  const mib = (bytes) => (bytes / MiB).toFixed(1);
  console.log(`web memory, ${what}: renderer's peak footprint ${mib(m.footprint)} MiB ` +
    `(${mib(m.ready)} MiB when the page was ready; peak RSS ${mib(m.hwm)} MiB); ` +
    `at the end JS heap ${mib(m.heap)} MiB, WebAssembly memory ${mib(m.wasm)} MiB`);
};

const set = await measured(async (page) => {
  await page.setInputFiles('#setFiles', files);
  await page.waitForSelector('#report:not([hidden]) #sheet svg', { timeout: 120000 });
  return page.locator('#sheet svg').count();
});
report(`house set of ${count} files, ${set.done} sheets`, set);

const oneByOne = await measured(async (page) => {
  for (const file of files) {
    // The page is drawn anew once the file is open: its old elements marked, the new awaited.
    await page.evaluate(() => { document.getElementById('page').firstElementChild.dataset.old = ''; });
    await page.setInputFiles('#memberFile', file);
    await page.waitForSelector('#page > :first-child:not([data-old])');
    const form = await page.locator('#page').getAttribute('data-form');
    await page.click(`[data-command="${form}.calc"]`);
    await page.click('[data-command="window.report"]');
    if (await page.locator('#report').isVisible()) await page.click('#reportClose');
  }
  return files.length;
});
report(`${count} files opened, calculated and reported one by one`, oneByOne);

const peak = set.footprint / MiB;
console.log(`web memory peak after the house set: ${peak.toFixed(1)} MiB (goal <= ${goalMiB} MiB: ${peak <= goalMiB ? 'met' : 'missed'})`);
await browser.close();
server.close();
