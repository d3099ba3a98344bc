// The folder that ships (out/web), served as `make web-run` serves it.
// - The server: each file with its type, the page's policy as a header, no folder listing,
//   nothing outside the folder (a link leading out included); as a command it prints its address.
// - The policy in the page: eval, an inline script, a worker from a blob and a fetch of another
//   origin refused, by the header and the page alike; the page's own files allowed.
// - The page: loaded with nothing refused by its policy, no console error and no request
//   beyond its origin; its service worker keeps every file of the page (the folder's, whatever
//   modules it holds); with the browser offline a reload reaches the ready page, Ctrl+O opens a
//   member file through the picker, it calculates, and Ctrl+S downloads the saved file the desktop
//   writes, as "上書き保存" does. Only Ctrl+O and Ctrl+S are taken from the browser.
// - A new build of the folder: the page takes its files into a new cache and drops the old one.
// usage: node offline.mjs <out/web> <golden dir>   (CHROMIUM=path chooses the browser)
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import assert from 'node:assert/strict';
import { site, golden, browser, origin, openPage, downloadOf, run, finish } from './harness.mjs';
import { serveFolder } from '../../scripts/serve_web.mjs';

const serveScript = fileURLToPath(new URL('../../scripts/serve_web.mjs', import.meta.url));

// The command line's files lie in the folder too, but are no part of the page.
const commandLine = new Set(['ritora.mjs', 'ritora_web.cjs', 'ritora_web.wasm']);
const pageFiles = readdirSync(site, { recursive: true, withFileTypes: true }).filter((d) => d.isFile())
  .map((d) => relative(site, join(d.parentPath ?? d.path, d.name)))
  .filter((f) => !commandLine.has(f) && f !== 'sw.js').sort();

// A raw request, its path sent as written (no client's normalising).
const get = (base, path, method = 'GET') => new Promise((done, failed) => {
  const { hostname, port } = new URL(base);
  request({ hostname, port, path, method }, (response) => {
    const chunks = [];
    response.on('data', (c) => chunks.push(c));
    response.on('end', () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
  }).on('error', failed).end();
});

async function server() {
  const policy = readFileSync(join(site, 'index.html'), 'utf8').match(/http-equiv="Content-Security-Policy" content="([^"]*)"/)[1];
  for (const [path, type] of [['/', 'text/html'], ['/index.html', 'text/html'], ['/app.js', 'text/javascript'],
    ['/sw.js', 'text/javascript'], ['/style.css', 'text/css'], ['/ritora_browser.wasm', 'application/wasm']]) {
    const answer = await get(origin, path);
    assert.equal(answer.status, 200, path);
    assert.equal(answer.headers['content-type'].split(';')[0], type, path);
    assert.equal(answer.headers['content-security-policy'], `${policy}; frame-ancestors 'none'`, path);
  }
  const wasm = await get(origin, '/ritora_browser.wasm');
  assert.ok(wasm.body.equals(readFileSync(join(site, 'ritora_browser.wasm'))));

  // A small folder beside the fixture's secret: a subfolder without index.html and a link out.
  const root = mkdtempSync(join(tmpdir(), 'ritora-serve-'));
  try {
    writeFileSync(join(root, 'secret.txt'), 'outside');
    const folder = join(root, 'site');
    mkdirSync(join(folder, 'sub'), { recursive: true });
    writeFileSync(join(folder, 'index.html'), `<meta http-equiv="Content-Security-Policy" content="default-src 'self'">`);
    writeFileSync(join(folder, 'sub', 'a.txt'), 'inside');
    symlinkSync(join(root, 'secret.txt'), join(folder, 'link.txt'));
    const other = await serveFolder(folder, { port: 0 });
    const base = `http://127.0.0.1:${other.address().port}`;
    try {
      for (const [path, status, method] of [
        ['/sub/a.txt', 200], ['/sub/', 404], ['/sub', 301], ['/link.txt', 404], ['/../secret.txt', 404],
        ['/%2e%2e/secret.txt', 404], ['/sub/..%2f..%2fsecret.txt', 404], ['/%00', 400], ['/%zz', 400],
        ['/missing.js', 404], ['/', 405, 'POST'],
      ]) {
        const answer = await get(base, path, method);
        assert.equal(answer.status, status, `${method ?? 'GET'} ${path}`);
        assert.ok(!answer.body.includes('outside'), path);
      }
      assert.equal((await get(base, '/sub')).headers.location, '/sub/');
      assert.equal((await get(base, '/sub/a.txt')).body.toString(), 'inside');
    } finally {
      other.close();
    }
  } finally {
    rmSync(root, { recursive: true, force: true });
  }
}

// `make web-run`'s command: it prints the address it serves.
async function command() {
  const child = spawn(process.execPath, [serveScript, site, '--port', '0']);
  try {
    const line = await new Promise((done, failed) => {
      child.stdout.once('data', (d) => done(String(d)));
      child.once('exit', (code) => failed(new Error(`exited ${code}`)));
    });
    const address = line.match(/http:\/\/127\.0\.0\.1:\d+\//)?.[0];
    assert.ok(address, line);
    const answer = await get(address, '/');
    assert.equal(answer.status, 200);
    assert.ok(answer.body.equals(readFileSync(join(site, 'index.html'))));
  } finally {
    child.kill();
  }
}

// What the policy refuses in the page itself: eval, an inline script, a worker from a blob, a
// fetch of another origin; the page's own files it allows.
async function policy() {
  const { page, errors } = await openPage();
  // Each attempt from a timer: code evaluated by the test itself is let through by the browser.
  const tried = await page.evaluate(() => new Promise((done) => setTimeout(async () => {
    const outcome = async (attempt) => {
      try {
        return await attempt();
      } catch (e) {
        return e.name;
      }
    };
    done({
      eval: await outcome(() => eval('"allowed"')),
      inline: await outcome(() => {
        const script = document.createElement('script');
        script.textContent = 'window.inlineRan = true;';
        document.body.append(script);
        return window.inlineRan ? 'allowed' : 'refused';
      }),
      worker: await outcome(() => new Promise((answer) => {
        const worker = new Worker(URL.createObjectURL(new Blob(['postMessage(1)'], { type: 'text/javascript' })));
        worker.onmessage = () => answer('allowed');
        worker.onerror = () => answer('refused');
      })),
      elsewhere: await outcome(() => fetch('https://example.invalid/').then(() => 'allowed')),
      own: await outcome(() => fetch('style.css').then((r) => (r.ok ? 'allowed' : r.status))),
    });
  }, 0)));
  assert.deepEqual(tried, { eval: 'EvalError', inline: 'refused', worker: 'refused', elsewhere: 'TypeError', own: 'allowed' });
  const refused = errors.filter((e) => e.startsWith('refused by the policy: ')).map((e) => e.split(' ')[4]).sort();
  // Each twice: by the header's policy and by the page's own.
  assert.deepEqual(refused, ['connect-src', 'script-src-elem', 'script-src', 'worker-src'].flatMap((d) => [d, d]).sort());
  await page.close();
}

// The cache the page's worker filled: its name and the paths it holds.
const kept = (page) => page.evaluate(async () => {
  const names = await caches.keys();
  const paths = await Promise.all(names.map(async (n) =>
    (await (await caches.open(n)).keys()).map((r) => new URL(r.url).pathname.slice(1)).sort()));
  return names.map((name, i) => ({ name, paths: paths[i] }));
});

async function offline() {
  const { page, errors, consoleErrors, expectBox } = await openPage();
  await page.evaluate(() => navigator.serviceWorker.ready);
  const [cache] = await kept(page);
  assert.deepEqual(cache.paths, pageFiles);
  assert.match(cache.name, new RegExp(`${readFileSync(join(site, 'sw.js'), 'utf8').match(/version = '(\w+)'/)[1]}$`));

  await page.context().setOffline(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  assert.equal(await page.evaluate(() => navigator.onLine), false);

  // Which keys the page takes from the browser: recorded after every handler of the page.
  await page.evaluate(() => {
    window.taken = [];
    window.addEventListener('keydown', (e) => {
      if (e.ctrlKey && !['Control', 'Shift'].includes(e.key)) window.taken.push([e.key, e.shiftKey, e.defaultPrevented]);
    });
  });
  const chooser = page.waitForEvent('filechooser', { timeout: 5000 });
  await page.keyboard.press('Control+o');
  await (await chooser).setFiles(join(golden, 'rafters', 'worked_example.tru'));
  await page.waitForSelector('#page[data-form="rafters"]', { timeout: 5000 });
  await page.keyboard.press('Alt+c');

  const started = page.waitForEvent('download', { timeout: 5000 });
  await page.keyboard.press('Control+s');
  const download = await started;
  const bytes = readFileSync(await download.path());
  assert.equal(download.suggestedFilename(), 'worked_example.tru');
  assert.ok(bytes.equals(readFileSync(join(golden, 'rafters', 'worked_example.out.tru'))), 'Ctrl+S: the saved file');
  const button = await downloadOf(page, expectBox, 'saveFile');
  assert.ok(bytes.equals(button.bytes), 'Ctrl+S: as 上書き保存');

  await page.focus('#pane');
  for (const key of ['Control+a', 'Control+c', 'Control+Shift+s']) await page.keyboard.press(key);
  assert.deepEqual(await page.evaluate(() => window.taken),
    [['o', false, true], ['s', false, true], ['a', false, false], ['c', false, false], ['s', true, false]]);

  assert.deepEqual(errors, []);
  assert.deepEqual(consoleErrors, []);
  await page.close();
}

// The folder rebuilt with a changed style sheet: its worker is a new sw.js of a new version.
async function newBuild() {
  const folder = mkdtempSync(join(tmpdir(), 'ritora-build-'));
  const served = await serveFolder((cpSync(site, folder, { recursive: true }), folder), { port: 0 });
  const page = await browser.newPage();
  try {
    await page.goto(`http://127.0.0.1:${served.address().port}/`);
    await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
    await page.evaluate(() => navigator.serviceWorker.ready);
    const [first] = await kept(page);

    const rule = '\n.rebuilt { color: red; }\n';
    writeFileSync(join(folder, 'style.css'), readFileSync(join(folder, 'style.css'), 'utf8') + rule);
    const worker = readFileSync(join(folder, 'sw.js'), 'utf8');
    writeFileSync(join(folder, 'sw.js'), worker.replace(/version = '\w+'/, "version = 'rebuilt'"));
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
    // The new worker installs and takes over after the reload: its cache alone is left.
    let caches = await kept(page);
    for (let wait = 0; wait < 100 && !(caches.length === 1 && caches[0].name.endsWith(' rebuilt')); ++wait) {
      await page.waitForTimeout(100);
      caches = await kept(page);
    }
    const [second] = caches;
    assert.equal(caches.length, 1);
    assert.notEqual(second.name, first.name);
    assert.deepEqual(second.paths, first.paths);
    const style = await page.evaluate(async () => (await (await caches.match('style.css')).text()));
    assert.ok(style.endsWith(rule), 'the new build\'s style sheet kept');
  } finally {
    await page.close();
    served.close();
    rmSync(folder, { recursive: true, force: true });
  }
}

try {
  await run('the server: types, policy, no listing, nothing outside', server);
  await run('make web-run: the address printed, the page served', command);
  await run('the policy: no eval, no inline script, nothing from elsewhere', policy);
  await run('offline: reload, Ctrl+O, calculate, Ctrl+S', offline);
  await run('a new build replaces the cache', newBuild);
} finally {
  await finish();
}
