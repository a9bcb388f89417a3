// The page's side of the game, run inside the generated plumora.js before the
// game starts (emcc --pre-js): the saved data on IndexedDB, read in before
// main() and written back after every change, and the hooks for tests.
(function() {
var DATA = '/data';
var syncing = false;
var again = false;
var scheduled = false;
var waiting = [];

function save() {
    if (syncing) {
        again = true;
        return;
    }
    syncing = true;
    FS.syncfs(false, function(err) {
        if (err) console.warn('plumora: saving to IndexedDB failed: ' + err);
        syncing = false;
        if (again) {
            again = false;
            save();
            return;
        }
        if (!scheduled) waiting.splice(0).forEach(function(done) { done(); });
    });
}

// A commit is a few writes in one frame: they go to IndexedDB together as
// soon as the frame has returned to the browser.
function changed(path) {
    if (typeof path !== 'string' || path.indexOf(DATA + '/') !== 0 || scheduled) return;
    scheduled = true;
    setTimeout(function() {
        scheduled = false;
        save();
    }, 0);
}

function pathOf(stream) { return stream && stream.path; }

function watch() {
    var write = FS.write;
    FS.write = function(stream) {
        var n = write.apply(FS, arguments);
        changed(pathOf(stream));
        return n;
    };
    [['rename', 1], ['unlink', 0], ['rmdir', 0], ['mkdir', 0], ['truncate', 0]].forEach(function(
        op) {
        var original = FS[op[0]];
        FS[op[0]] = function() {
            var result = original.apply(FS, arguments);
            changed(arguments[op[1]]);
            return result;
        };
    });
    var ftruncate = FS.ftruncate;
    FS.ftruncate = function(fd) {
        var result = ftruncate.apply(FS, arguments);
        var stream = FS.getStream(fd);
        changed(pathOf(stream));
        return result;
    };
}

Module.preRun = [].concat(Module.preRun || [], function() {
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency('plumora-data');
    FS.syncfs(true, function(err) {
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
    window.plumoraDump = function() {
        return runtimeInitialized ? UTF8ToString(Module['_plumora_dump']()) : 'null';
    };
    // Resolves once every change so far is in IndexedDB.
    // The game's work in its last frames (ms each, oldest first), for the benchmarks.
    window.plumoraFrameTimes = function() {
        if (!runtimeInitialized) return [];
        var run = Module['_plumora_frames_run']();
        var kept = Module['_plumora_frame_ms_kept']();
        var at = Module['_plumora_frame_ms']() / 8;
        var times = [];
        for (var i = Math.max(0, run - kept); i < run; i++) times.push(HEAPF64[at + (i % kept)]);
        return times;
    };
    // The page's memory: the JS heap where the browser says, and the game's wasm memory.
    window.plumoraMemory = function() {
        return {
            jsHeap: performance.memory ? performance.memory.usedJSHeapSize : null,
            wasm: runtimeInitialized ? HEAP8.length : null
        };
    };
    window.plumoraSaved = function() {
        return new Promise(function(done) {
            if (!syncing && !scheduled)
                done();
            else
                waiting.push(done);
        });
    };
    window.addEventListener('pagehide', save);
    document.addEventListener('visibilitychange', function() {
        if (document.visibilityState === 'hidden') save();
    });
    // Ask that the browser keep the saves under storage pressure.
    if (navigator.storage && navigator.storage.persist) {
        navigator.storage.persisted()
            .then(function(kept) { return kept || navigator.storage.persist(); })
            .catch(function() {});
    }
}
})();
