#include "state/SettingsSeam.h"

// Until the engine's settings store lands, nothing persists.
namespace tula {
namespace settings {

int getInt(const std::string&) { return 0; }
bool getBool(const std::string&) { return false; }
void setInt(const std::string&, int) {}
void setBool(const std::string&, bool) {}
void flush() {}

}  // namespace settings
}  // namespace tula
