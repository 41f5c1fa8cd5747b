// The page's service worker: keeps the whole site, the core's module too, so
// that the page opens and checks poems with no network once visited.
'use strict';

// scripts/web.sh writes the version of the built files here; a new build
// fills a new cache and drops the old ones.
const kCache = 'ritmovid-@VERSION@';
const kFiles = ['./', 'index.html', 'app.js', 'style.css', 'ritmovid.js', 'ritmovid.wasm',
                'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'LEXICON-LICENSE.txt'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((name) => name.startsWith('ritmovid-') && name !== kCache)
                                                       .map((name) => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

// The site's files come from the cache; anything else, and a file the cache
// lacks, from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) {
    return;
  }
  event.respondWith(caches.open(kCache).then(async (cache) => {
    const kept = await cache.match(request, {ignoreSearch: true}) ||
        (request.mode === 'navigate' ? await cache.match('./') : undefined);
    return kept || fetch(request);
  }));
});
