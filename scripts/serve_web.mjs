#!/usr/bin/env node
// Serves the browser page's folder on this machine alone (`make web-run`): its files with their
// types (.wasm as application/wasm), the page's Content Security Policy as a header too, no
// listing of a folder, nothing outside it.
//
// usage: node scripts/serve_web.mjs [FOLDER] [--port N]   (FOLDER defaults to out/web, N to 8000)
import { createServer } from 'node:http';
import { createReadStream, readFileSync, realpathSync, statSync } from 'node:fs';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.cjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};

// The policy the page declares in its meta element, so that header and page cannot drift; a
// header may also forbid framing, which a meta element cannot.
function policyOf(folder) {
  const html = readFileSync(join(folder, 'index.html'), 'utf8');
  const meta = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)"/);
  if (!meta) throw new Error(`${folder}/index.html declares no Content Security Policy`);
  return `${meta[1]}; frame-ancestors 'none'`;
}

// The file a request names inside the folder (a folder's own index.html), or a status: 400
// for a name that cannot be a file's, 404 for one outside the folder or not there.
function fileOf(root, pathname) {
  let path;
  try {
    path = decodeURIComponent(pathname);
  } catch {
    return { status: 400 };
  }
  if (path.includes('\0') || !path.startsWith('/')) return { status: 400 };
  let file = resolve(root, `.${path}`);
  if (file !== root && !file.startsWith(root + sep)) return { status: 404 };
  try {
    // A link inside may lead outside: the real path decides.
    file = realpathSync(file);
    if (file !== root && !file.startsWith(root + sep)) return { status: 404 };
    let stat = statSync(file);
    if (stat.isDirectory()) {
      if (!pathname.endsWith('/')) return { status: 301, location: `${pathname}/` };
      file = join(file, 'index.html');
      stat = statSync(file);
    }
    return stat.isFile() ? { file, stat } : { status: 404 };
  } catch {
    return { status: 404 };
  }
}

export function serveFolder(folder, { port = 8000, host = '127.0.0.1' } = {}) {
  const root = realpathSync(folder);
  const policy = policyOf(root);
  const server = createServer((request, response) => {
    const headers = { 'Content-Security-Policy': policy, 'X-Content-Type-Options': 'nosniff' };
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { ...headers, Allow: 'GET, HEAD' }).end();
      return;
    }
    const found = fileOf(root, new URL(request.url, 'http://localhost').pathname);
    if (!found.file) {
      response.writeHead(found.status, found.location ? { ...headers, Location: found.location } : headers).end();
      return;
    }
    // Every file revalidated: a rebuilt folder is served at once, an unchanged file as 304.
    const tag = `"${found.stat.size}-${found.stat.mtimeMs}"`;
    Object.assign(headers, { 'Cache-Control': 'no-cache', ETag: tag });
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Type'] = types[extname(found.file)] ?? 'application/octet-stream';
    headers['Content-Length'] = found.stat.size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') response.end();
    else createReadStream(found.file).pipe(response);
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, host, () => done(server));
  });
}

if (process.argv[1] && import.meta.url === pathToFileURL(resolve(process.argv[1])).href) {
  const args = process.argv.slice(2);
  const portAt = args.indexOf('--port');
  const port = portAt >= 0 ? Number(args.splice(portAt, 2)[1]) : 8000;
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: node scripts/serve_web.mjs [FOLDER] [--port N]');
    process.exit(2);
  }
  const folder = args[0] ?? join(fileURLToPath(new URL('..', import.meta.url)), 'out', 'web');
  try {
    const server = await serveFolder(folder, { port });
    console.log(`Ritora: http://127.0.0.1:${server.address().port}/   (${folder}; Ctrl+C stops)`);
  } catch (e) {
    console.error(`serve_web: ${e.message}`);
    process.exit(2);
  }
}
