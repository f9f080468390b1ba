// Keeps a folder of the browser's file system in the page's IndexedDB, so the settings store and
// the pictures outlast a reload. Loading and saving run in the background; the host waits for the
// load before the game starts.
#pragma once

#include <string>

namespace engine {

class BrowserStorage {
public:
    // Mounts the folder and starts loading what was kept there. Where the browser keeps nothing
    // (private windows, blocked storage), the folder stays an ordinary one and the game plays on.
    static void mount(const std::string& folder);
    // True once the load has finished (or failed; the reason is said on the console).
    static bool isLoaded();
    // Starts saving the folder; a save asked for while one runs follows it.
    static void save();
    // True while nothing waits to be saved.
    static bool isSaved();
};

}  // namespace engine
