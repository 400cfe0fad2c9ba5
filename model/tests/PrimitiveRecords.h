// Test helpers for symbol primitives and ports: little-endian pieces of records written by
// hand, the version tables of files that hold them, and a drawing context at 100 pixels per
// inch (a drawing unit of 0.01 is one pixel).
#pragma once

#include "model/CMyDC.h"
#include "model/tests/RecordArchive.h"
#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace PrimitiveRecords {

using RecordArchive::Append;
using RecordArchive::AppendDouble;
using RecordArchive::AppendDword;
using RecordArchive::AppendInt;
using RecordArchive::AppendWord;
using RecordArchive::Bytes;

inline void AppendPoint(Bytes& bytes, double x, double y)
{
    AppendDouble(bytes, x);
    AppendDouble(bytes, y);
}

// The primitive base of version 2 with both colours given by codes.
inline void AppendBaseWithCodes(Bytes& bytes, BYTE penCode, double width, BYTE brushCode)
{
    Append(bytes, {penCode});
    AppendDouble(bytes, width);
    Append(bytes, {brushCode});
}

// A file whose table lists every primitive level at its current version.
inline void FillCurrentPrimitiveTable(CQuorvexFile& file)
{
    RecordArchive::FillTable(file, {{0x140, 2}, {0x141, 1}, {0x142, 1}, {0x143, 1}, {0x144, 0}, {0x145, 1},
                                    {0x146, 0}, {0x147, 0}});
}

// A recording target at 100 pixels per inch and the drawing context over it.
struct Canvas {
    CRecordingDC target{CDeviceCaps::Screen(800, 600, 100)};
    CMyDC dc{&target, 1.0};
};

// Coordinates equal within 1e-9 (hand-worked decimals are not exact in binary).
inline ::testing::AssertionResult SamePoint(const CPointD& actual, const CPointD& expected)
{
    if (std::fabs(actual.x - expected.x) < 1e-9 && std::fabs(actual.y - expected.y) < 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                         << expected.y << ")";
}
inline ::testing::AssertionResult SameRect(const CRectD& actual, const CRectD& expected)
{
    if (std::fabs(actual.left - expected.left) < 1e-9 && std::fabs(actual.top - expected.top) < 1e-9 &&
        std::fabs(actual.right - expected.right) < 1e-9 && std::fabs(actual.bottom - expected.bottom) < 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.left << ", " << actual.top << ", " << actual.right << ", "
                                         << actual.bottom << ") is not (" << expected.left << ", " << expected.top
                                         << ", " << expected.right << ", " << expected.bottom << ")";
}

} // namespace PrimitiveRecords
