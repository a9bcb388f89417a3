// The page's side of the game, run inside the generated plumora.js before the
// game starts (emcc --pre-js): the saved data on IndexedDB, read in before
// main() and written through after every change, and the hooks for tests.
//
// The store's folder is /data, an IDBFS mount. Each file the game writes,
// creates or removes there is noted, and at the end of that same task (a
// microtask, so before the browser could close the tab) the noted files go to
// IndexedDB in one transaction: a commit the game made in a frame is on its
// way to disk as the frame ends. A full sync runs when the page is hidden,
// and wherever the direct write cannot be made.
(function () {
  var DATA = '/data';
  var written = new Set();   // paths to put, as they are now
  var removed = new Set();   // paths to delete
  var queued = false;        // a write-through waits for this task's end
  var inFlight = 0;          // transactions not yet complete
  var syncing = false;
  var again = false;
  var waiting = [];

  function settled() {
    if (queued || inFlight > 0 || syncing) return;
    waiting.splice(0).forEach(function (done) { done(); });
  }

  // The whole folder against IndexedDB (IDBFS's own comparison).
  function save() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn('plumora: saving to IndexedDB failed: ' + err);
      syncing = false;
      if (again) { again = false; save(); return; }
      settled();
    });
  }

  function writeThrough() {
    queued = false;
    var puts = Array.from(written);
    var deletes = Array.from(removed);
    written.clear();
    removed.clear();
    var db = IDBFS.dbs[DATA];
    var transaction = null;
    try {
      if (db) transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    } catch (e) {
      transaction = null;
    }
    if (!transaction) { save(); return; }
    inFlight++;
    var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    puts.forEach(function (path) {
      IDBFS.loadLocalEntry(path, function (err, entry) {
        if (err) store.delete(path); else store.put(entry, path);
      });
    });
    deletes.forEach(function (path) { store.delete(path); });
    transaction.oncomplete = function () { inFlight--; settled(); };
    transaction.onabort = function () {
      inFlight--;
      console.warn('plumora: writing to IndexedDB failed: ' + transaction.error);
      save();
    };
  }

  function inData(path) {
    return typeof path === 'string' && path.indexOf(DATA + '/') === 0;
  }

  function note(path, gone) {
    if (!inData(path)) return;
    (gone ? removed : written).add(path);
    (gone ? written : removed).delete(path);
    if (!queued) { queued = true; queueMicrotask(writeThrough); }
  }

  function wrap(name, after) {
    var original = FS[name];
    FS[name] = function () {
      var args = arguments;
      var before = after.before ? after.before.apply(null, args) : undefined;
      var result = original.apply(FS, args);
      after.apply(null, [].concat(Array.from(args), [before]));
      return result;
    };
  }

  function watch() {
    wrap('write', function (stream) { note(stream && stream.path, false); });
    wrap('mkdir', function (path) { note(path, false); });
    wrap('unlink', function (path) { note(path, true); });
    wrap('rmdir', function (path) { note(path, true); });
    wrap('truncate', function (path) { if (typeof path === 'string') note(path, false); });
    wrap('ftruncate', function (fd) { var s = FS.getStream(fd); note(s && s.path, false); });
    // A file renamed (the store set aside) moves its entry; a folder moves
    // everything under it, which the full sync takes care of.
    var rename = function (from, to, wasFolder) {
      if (!inData(from) && !inData(to)) return;
      if (wasFolder) { save(); return; }
      note(from, true);
      note(to, false);
    };
    rename.before = function (from) {
      try { return FS.isDir(FS.stat(from).mode); } catch (e) { return false; }
    };
    wrap('rename', rename);
  }

  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency('plumora-data');
    FS.syncfs(true, function (err) {
      // No IndexedDB (a private window, say): the game plays, and forgets.
      if (err) console.warn('plumora: saved data not read from IndexedDB: ' + err);
      // The benchmarks seed saved data here (index.html's plumoraSetup).
      if (Module['plumoraSeed']) Module['plumoraSeed'](FS, DATA);
      watch();
      removeRunDependency('plumora-data');
    });
  });

  if (typeof window !== 'undefined') {
    // The game's state, as the headless "dump" command prints it (a JSON string).
    window.plumoraDump = function () {
      return runtimeInitialized ? UTF8ToString(Module['_plumora_dump']()) : 'null';
    };
    // The game's work in its last drawn frames (ms each, oldest first), for the benchmarks.
    window.plumoraFrameTimes = function () {
      if (!runtimeInitialized) return [];
      var run = Module['_plumora_frames_run']();
      var kept = Module['_plumora_frame_ms_kept']();
      var at = Module['_plumora_frame_ms']() / 8;
      var times = [];
      for (var i = Math.max(0, run - kept); i < run; i++) times.push(HEAPF64[at + (i % kept)]);
      return times;
    };
    // The page's memory: the JS heap where the browser says, and the game's wasm memory.
    window.plumoraMemory = function () {
      return {
        jsHeap: performance.memory ? performance.memory.usedJSHeapSize : null,
        wasm: runtimeInitialized ? HEAP8.length : null,
      };
    };
    // Resolves once every change so far is in IndexedDB.
    window.plumoraSaved = function () {
      return new Promise(function (done) { waiting.push(done); settled(); });
    };
    window.addEventListener('pagehide', save);
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') save();
    });
    // Ask that the browser keep the saves under storage pressure.
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persisted().then(function (kept) {
        return kept || navigator.storage.persist();
      }).catch(function () {});
    }
  }
})();
