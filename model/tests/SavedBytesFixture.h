// A record's saved bytes against a fixture file kept with the tests: the bytes of a record with
// every field set to a value of its own, as the record wrote them when the fixture was made.
// With VT_WRITE_FIXTURES set in the environment the test writes the fixture instead (to make
// one for a new record; a changed fixture shows in the change under review).
#pragma once

#include "platform/core/Types.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace SavedBytesFixture {

// Sixteen bytes a line in hexadecimal, so that a difference shows where it lies.
inline std::string ToHex(const std::vector<BYTE>& bytes)
{
    std::string text;
    char cell[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(cell, sizeof cell, "%02x", bytes[i]);
        text += cell;
        text += (i % 16 == 15 || i + 1 == bytes.size()) ? '\n' : ' ';
    }
    return text;
}

// relativePath: from the source tree's root.
inline void ExpectSameAsFixture(const std::vector<BYTE>& bytes, const std::string& relativePath)
{
    const std::string path = std::string(VT_SOURCE_DIR) + "/" + relativePath;
    const std::string hex = ToHex(bytes);
    if (std::getenv("VT_WRITE_FIXTURES")) {
        std::ofstream out(path, std::ios::binary);
        out << hex;
        ASSERT_TRUE(out) << "could not write " << path;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing fixture " << path;
    std::ostringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(hex, expected.str()) << relativePath;
}

} // namespace SavedBytesFixture
