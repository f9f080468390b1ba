/*
 * Checks that decoding undoes encoding, and that malformed text is refused. Lengths 0 to 7 cover
 * each remainder by three, so each amount of padding occurs.
 */
#include "engine/base/Base64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace engine;

TEST(Base64, RoundTripsEveryLengthAndRejectsStrayCharacters) {
    for (size_t length = 0; length < 8; ++length) {
        std::vector<uint8_t> bytes;
        for (size_t i = 0; i < length; ++i)
            bytes.push_back(static_cast<uint8_t>(250 - i * 37));
        std::vector<uint8_t> back;
        std::string text = encodeBase64(bytes);
        // A line break and a space in the middle of the text must be skipped by the decoder.
        ASSERT_TRUE(decodeBase64(text.substr(0, text.size() / 2) + "\n " + text.substr(text.size() / 2), back));
        EXPECT_EQ(back, bytes) << length;
    }
    std::vector<uint8_t> out;
    // Refused in turn: data after the padding, a lone character that holds only six bits, and a
    // character outside the alphabet.
    EXPECT_FALSE(decodeBase64("QQ==QQ", out));
    EXPECT_FALSE(decodeBase64("Q", out));
    EXPECT_FALSE(decodeBase64("QU*=", out));
}
