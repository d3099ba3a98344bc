// The page's files kept in one cache per version, so that after the first visit the page opens
// and calculates without the network. A new build is a new sw.js: it fills its own cache, takes
// over at once and drops the caches of earlier builds of this folder.
const scope = self.registration.scope;
const cacheName = `ritora ${scope} ${version}`;

self.addEventListener('install', (event) => {
  // no-cache: each file revalidated with the server, never an older build's copy from the
  // browser's HTTP cache under this version's name.
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((name) => new Request(name, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith(`ritora ${scope} `) && n !== cacheName)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(scope)) return;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  if (url.pathname.endsWith('/')) url.pathname += 'index.html';
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(url.href))
    .then((kept) => kept ?? fetch(request)));
});
