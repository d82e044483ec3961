// The game's service worker (sw.js next to the page; tools/web/page_offline.py fills in the
// build's version and files). At install it fetches every file the game loads before the
// title into a cache named after the build, and the page then asks for the sounds in the
// one format its browser plays. Every request of the page's own files is answered from that
// cache when it has the file, so the game starts without the network; a new build installs
// beside the old one, takes over at once, and the old build's cache goes.
var VERSION = '@VERSION@';
var CORE = @CORE@;
var SOUNDS = @SOUNDS@;
var CACHE = 'escape-game-' + VERSION;

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    return cache.addAll(CORE.map(function(file) { return new Request(file, {cache: 'reload'}); }));
  }).then(function() { return self.skipWaiting(); }));
});

// Settles when the old builds' caches are gone: at once for a worker woken up after its
// activation, else when its activation is over (a page may ask for the sounds before that).
var activationOver = null;
var activated = new Promise(function(resolve) { activationOver = resolve; });
if (!self.serviceWorker || self.serviceWorker.state === 'activated') activationOver();

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) {
      return name.indexOf('escape-game-') === 0 && name !== CACHE;
    }).map(function(name) { return caches.delete(name); }));
  }).then(function() {
    activationOver();
    return self.clients.claim();
  }));
});

// {sounds: '.ogg'}: the sounds in that format go into the cache too; the page hears
// {offline: VERSION} once everything it needs to start again is there.
self.addEventListener('message', function(event) {
  var extension = event.data && event.data.sounds;
  if (typeof extension !== 'string') return;
  var wanted = SOUNDS.filter(function(file) { return file.slice(-extension.length) === extension; });
  var client = event.source;
  event.waitUntil(activated.then(function() { return caches.has(CACHE); }).then(function(kept) {
    // A worker a newer build replaced has no cache any more, and makes none.
    if (!kept) return;
    return caches.open(CACHE).then(function(cache) {
      return Promise.all(wanted.map(function(file) {
        return cache.match(file).then(function(hit) { return hit || cache.add(new Request(file, {cache: 'reload'})); });
      }));
    }).then(function() {
      if (client) client.postMessage({offline: VERSION});
    });
  }).catch(function(error) {
    if (client) client.postMessage({offlineFailed: String(error)});
  }));
});

self.addEventListener('fetch', function(event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address may carry a query (?seed=...): the page is the same file. (Looked
  // up by the cache's name, which makes no cache where a newer build deleted this one.)
  event.respondWith(caches.match(request, {cacheName: CACHE, ignoreSearch: request.mode === 'navigate'}).then(function(hit) {
    if (!hit) return fetch(request);
    var range = request.headers.get('range');
    return range ? part(hit, range) : hit;
  }));
});

// Music is streamed by ranges of bytes: the part asked for of a file kept whole.
function part(response, range) {
  return response.arrayBuffer().then(function(body) {
    var size = body.byteLength;
    var asked = /^bytes=(\d*)-(\d*)$/.exec(range.trim());
    var start = asked && asked[1] ? Number(asked[1]) : 0;
    var end = asked && asked[2] ? Math.min(Number(asked[2]), size - 1) : size - 1;
    if (asked && !asked[1] && asked[2]) {  // bytes=-N: the last N
      start = Math.max(0, size - Number(asked[2]));
      end = size - 1;
    }
    if (!asked || start > end || start >= size) {
      return new Response(null, {status: 416, headers: {'Content-Range': 'bytes */' + size}});
    }
    return new Response(body.slice(start, end + 1), {
      status: 206,
      headers: {
        'Content-Type': response.headers.get('Content-Type') || 'application/octet-stream',
        'Content-Range': 'bytes ' + start + '-' + end + '/' + size,
        'Content-Length': String(end - start + 1),
        'Accept-Ranges': 'bytes',
      },
    });
  });
}
