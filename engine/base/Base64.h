// Base64 decoding and encoding for property-list data, embedded particle pictures and map layers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decodes standard base64 (RFC 4648 alphabet, '=' padding optional); whitespace is ignored.
// Returns false on any other character or a dangling single symbol.
bool decodeBase64(const std::string& text, std::vector<uint8_t>& out);

std::string encodeBase64(const std::vector<uint8_t>& bytes);

}  // namespace engine
