// Where the host plugs into the engine's services: file lookup, settings store and host bridge.
#pragma once

#include <optional>
#include <string>

namespace host {

class HostActivity;

// The asset pack to read (empty: the built one) and the writable data folder.
void configureFiles(const std::string& assetsDir, const std::string& dataDir);
// Registers the activity's offered methods with the bridge and routes its callbacks to the game.
void connectHostActivity(HostActivity& activity);
void disconnectHostActivity(const HostActivity& activity);
// Changes whether one method is offered, on the activity and the bridge.
void setMethodOffered(HostActivity& activity, const std::string& name, bool offered);

// A value put in the settings store before start-up: true/false, whole numbers, decimals, else text.
void storeSetting(const std::string& key, const std::string& value);
// The stored value as the trace prints it, or nothing for a key the store does not hold.
std::optional<std::string> readSetting(const std::string& key);

}  // namespace host
