/*
 * Puts a folder on Emscripten's IDBFS, which works in memory and exchanges files with IndexedDB
 * only on FS.syncfs. Mounting comes first, as it creates the Module.tulaStorage state the other
 * calls read. Syncs end in callbacks, so their progress is seen by polling isLoaded and isSaved.
 */
#include "engine/platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace engine {

namespace {

EM_JS(void, mountKeptFolder, (const char* folder), {
    var path = UTF8ToString(folder);
    var state = Module.tulaStorage = {loaded : false, saving : false, again : false, saves : 0, error : ""};
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        state.error = String(e);
        err("tulagala: progress will not be kept in this browser (" + state.error + ")");
        // Counts as loaded even though the mount failed, so a host waiting for the load can go on.
        state.loaded = true;
        return;
    }
    FS.syncfs(
        true, function(error) {
            if (error) {
                state.error = String(error);
                err("tulagala: the kept progress could not be read (" + state.error + "); starting afresh");
            }
            // What the visit found kept, for the page's tests.
            var kept = path + "/settings.json";
            state.settingsAtLoad = FS.analyzePath(kept).exists ? FS.readFile(kept, {encoding : "utf8"}) : null;
            state.loaded = true;
        });
});

EM_JS(int, keptFolderLoaded, (), { return Module.tulaStorage && Module.tulaStorage.loaded ? 1 : 0; });

// An error from the mount or the load turns saving off for the visit, so a folder that was not
// read cannot replace what is kept.
EM_JS(void, saveKeptFolder, (), {
    var state = Module.tulaStorage;
    if (!state || state.error)
        return;
    if (state.saving) {
        // Requests made during a save fold into one more run.
        state.again = true;
        return;
    }
    state.saving = true;
    FS.syncfs(
        false, function done(error) {
            if (error)
                err("tulagala: progress could not be kept (" + String(error) + ")");
            state.saves++;
            if (state.again) {
                // Lowered before the next run starts, so a request during that run is noticed too.
                state.again = false;
                FS.syncfs(false, done);
                return;
            }
            state.saving = false;
        });
});

EM_JS(int, keptFolderSaved, (), {
    var state = Module.tulaStorage;
    return !state || !(state.saving || state.again) ? 1 : 0;
});

}  // namespace

void BrowserStorage::mount(const std::string& folder) { mountKeptFolder(folder.c_str()); }

bool BrowserStorage::isLoaded() { return keptFolderLoaded(); }

void BrowserStorage::save() { saveKeptFolder(); }

bool BrowserStorage::isSaved() { return keptFolderSaved(); }

}  // namespace engine
