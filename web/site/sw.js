// The offline copy of the site. assemble_site.py fills in the version (a hash
// of the site's files) and the file list; a new version installs its own
// cache, takes over at once and deletes the caches of earlier versions.
var CACHE = 'plumora-@VERSION@';
var FILES = @FILES@;

self.addEventListener('install', function(event) {
    event.waitUntil(caches.open(CACHE)
                        .then(function(cache) { return cache.addAll(FILES); })
                        .then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
    event.waitUntil(
        caches.keys()
            .then(function(names) {
                return Promise.all(
                    names
                        .filter(function(
                            name) { return name.indexOf('plumora-') === 0 && name !== CACHE; })
                        .map(function(name) { return caches.delete(name); }));
            })
            .then(function() { return self.clients.claim(); }));
});

// The site's own files come from the cache (they change only with the
// version); anything else goes to the network.
self.addEventListener('fetch', function(event) {
    if (event.request.method !== 'GET') return;
    event.respondWith(caches.open(CACHE).then(function(cache) {
        return cache.match(event.request, {ignoreSearch: true})
            .then(function(hit) { return hit || fetch(event.request); });
    }));
});
