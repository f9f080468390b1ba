// Strict number parsing for command lines and scripts: the whole text must be the number.
#pragma once

#include <optional>
#include <string>

namespace host {

std::optional<long long> parseInteger(const std::string& text);
// A finite decimal number ("0.5", "-3", "1e2").
std::optional<double> parseReal(const std::string& text);

}  // namespace host
