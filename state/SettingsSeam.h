// The game state's access to the engine's settings store (missing keys read as 0 / false).
#pragma once

#include <string>

namespace tula {
namespace settings {

int getInt(const std::string& key);
bool getBool(const std::string& key);
void setInt(const std::string& key, int value);
void setBool(const std::string& key, bool value);
void flush();

}  // namespace settings
}  // namespace tula
