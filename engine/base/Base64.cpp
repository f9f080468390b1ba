/*
 * Turns base64 text into bytes and back by shifting bits through a 32-bit accumulator, with four
 * 6-bit symbols standing for three bytes.
 */
#include "engine/base/Base64.h"

namespace engine {

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts kAlphabet by character ranges, so the two must agree on every position: 'b' is 27 here
// and at index 27 there. -1 marks a character outside the alphabet.
int symbolValue(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

bool decodeBase64(const std::string& text, std::vector<uint8_t>& out) {
    out.clear();
    out.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    bool padding = false;
    for (char c : text) {
        if (isSpace(c)) {
            continue;
        }
        if (c == '=') {
            padding = true;
            continue;
        }
        int value = symbolValue(c);
        // After the first '=' only whitespace and more '=' may follow, so "QQ==QQ" fails. On
        // failure out keeps the bytes decoded so far.
        if (value < 0 || padding) {
            return false;
        }
        bits = (bits << 6) | static_cast<uint32_t>(value);
        if (++count == 4) {
            out.push_back(static_cast<uint8_t>(bits >> 16));
            out.push_back(static_cast<uint8_t>(bits >> 8));
            out.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // A single leftover symbol carries 6 bits, too few for a byte.
    if (count == 1) {
        return false;
    }
    // The spare low bits are dropped: "QQ" gives 16 * 64 + 16 = 1040, and 1040 >> 4 is 65, the
    // byte 'A'.
    if (count == 2) {
        out.push_back(static_cast<uint8_t>(bits >> 4));
    } else if (count == 3) {
        out.push_back(static_cast<uint8_t>(bits >> 10));
        out.push_back(static_cast<uint8_t>(bits >> 2));
    }
    return true;
}

std::string encodeBase64(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t bits = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6)
            out.push_back(kAlphabet[(bits >> shift) & 63]);
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing low bytes count as zero, and '=' fills the group up to four characters.
        uint32_t bits = uint32_t(bytes[i]) << 16;
        if (rest == 2)
            bits |= uint32_t(bytes[i + 1]) << 8;
        out.push_back(kAlphabet[(bits >> 18) & 63]);
        out.push_back(kAlphabet[(bits >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(bits >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

}  // namespace engine
