#include "model/CDispObj.h"

#include "model/CDispObjEllipse.h"
#include "model/CDispObjLine.h"
#include "model/CDispObjPolygon.h"
#include "model/CDispObjPolyline.h"
#include "model/CDispObjRect.h"
#include "model/CDispObjRoundRect.h"
#include "model/tests/PrimitiveRecords.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace RecordArchive;
using namespace PrimitiveRecords;

TEST(CDispObj, PaletteColours)
{
    const std::pair<int, COLORREF> palette[] = {
        {1, 0x000000}, {2, 0x808000}, {23, 0x099F2B}, {56, 0x327FCD}, {57, 0x800080}, {58, 0x0080FF},
        {59, 0x008000}, {60, 0x13458B},
        // Everything else is light grey, 0 included.
        {0, 0xC0C0C0}, {3, 0xC0C0C0}, {24, 0xC0C0C0}, {61, 0xC0C0C0}, {255, 0xC0C0C0},
    };
    for (const auto& [code, colour] : palette) {
        SCOPED_TRACE(code);
        EXPECT_EQ(GetPaletteColour(static_cast<BYTE>(code)), colour);
    }
}

TEST(CDispObj, DefaultsOfEveryClass)
{
    struct Case {
        std::unique_ptr<CDispObj> object;
        WORD tag;
        BYTE brushCode; // lines have nothing to fill
    };
    Case cases[] = {
        {std::make_unique<CDispObjLine>(), 0x141, 1},    {std::make_unique<CDispObjRect>(), 0x142, 0},
        {std::make_unique<CDispObjRoundRect>(), 0x143, 0}, {std::make_unique<CDispObjEllipse>(), 0x144, 0},
        {std::make_unique<CDispObjPoly>(), 0x145, 0},    {std::make_unique<CDispObjPolygon>(), 0x146, 0},
        {std::make_unique<CDispObjPolyline>(), 0x147, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(c.object->m_ClassTag, c.tag);
        EXPECT_EQ(c.object->m_PenColourCode, 1);
        EXPECT_EQ(c.object->m_PenColour, 0x000000u);
        EXPECT_DOUBLE_EQ(c.object->m_LineWidth, 0.01);
        EXPECT_EQ(c.object->m_BrushColourCode, c.brushCode);
        EXPECT_EQ(c.object->m_BrushColour, 0xFFFFFFu);
    }
    // The geometry constructors keep the colour defaults too.
    EXPECT_EQ(CDispObjLine(CPointD(0, 0), CPointD(1, 1)).m_BrushColourCode, 1);
    EXPECT_EQ(CDispObjRect(CRectD(0, 0, 1, 1)).m_BrushColourCode, 0);
}

TEST(CDispObj, ColoursAreStoredOnlyForCodeZero)
{
    CDispObjRect rect(CRectD(1.0, 2.0, 3.0, 4.0));
    rect.m_PenColourCode = 0;
    rect.m_PenColour = 0x00123456;
    rect.m_LineWidth = 0.035;
    rect.m_BrushColourCode = 0;
    rect.m_BrushColour = 0x00ABCDEF;
    CQuorvexFile out;
    Bytes expected = {0x00, 0x56, 0x34, 0x12, 0x00};
    AppendDouble(expected, 0.035);
    Append(expected, {0x00, 0xEF, 0xCD, 0xAB, 0x00});
    AppendPoint(expected, 1.0, 2.0);
    AppendPoint(expected, 3.0, 4.0);
    EXPECT_EQ(Store(rect, out), expected);
    EXPECT_EQ(out.GetObjectVersion(0x140), 2);
    EXPECT_EQ(out.GetObjectVersion(0x142), 1);

    // Codes other than 0 stand alone.
    rect.m_PenColourCode = 24;
    rect.m_BrushColourCode = 3;
    expected = {24};
    AppendDouble(expected, 0.035);
    Append(expected, {3});
    AppendPoint(expected, 1.0, 2.0);
    AppendPoint(expected, 3.0, 4.0);
    CQuorvexFile out2;
    EXPECT_EQ(Store(rect, out2), expected);
}

TEST(CDispObj, OwnBlackIsStoredAsCodeOne)
{
    CDispObjRect rect(CRectD(0.0, 0.0, 1.0, 1.0));
    rect.m_PenColourCode = 0;
    rect.m_PenColour = 0x000000;
    rect.m_BrushColourCode = 0;
    rect.m_BrushColour = 0x000000;
    CQuorvexFile out;
    const Bytes bytes = Store(rect, out);
    Bytes expected = {0x01};
    AppendDouble(expected, 0.01);
    Append(expected, {0x01});
    AppendPoint(expected, 0.0, 0.0);
    AppendPoint(expected, 1.0, 1.0);
    EXPECT_EQ(bytes, expected);
    // The object keeps the code it was stored with.
    EXPECT_EQ(rect.m_PenColourCode, 1);
    EXPECT_EQ(rect.m_BrushColourCode, 1);
}

TEST(CDispObj, OlderBaseVersionsRead)
{
    struct Case {
        const char* name;
        WORD version;
        Bytes base;
        BYTE penCode;
        COLORREF pen;
        double width; // drawing units
        BYTE brushCode;
        COLORREF brush;
    };
    Bytes v0 = {0x33, 0x22, 0x11, 0x00, 5, 0x66, 0x55, 0x44, 0x00}; // pen, width 5/100, brush
    Bytes v1 = {0x00, 0x33, 0x22, 0x11, 0x00, 5, 7};                   // code 0 + pen, width, code 7
    Bytes v1b = {9, 250, 0x00, 0x66, 0x55, 0x44, 0x00};                // code 9, width 2.5, code 0 + brush
    Bytes v2 = {0x00, 0x33, 0x22, 0x11, 0x00};
    AppendDouble(v2, 0.125);
    Append(v2, {0x00, 0x66, 0x55, 0x44, 0x00});
    const Case cases[] = {
        // Version 0 had no codes: the colour is read, but the pen keeps code 1.
        {"v0", 0, v0, 1, 0x112233, 0.05, 0, 0x445566},
        {"v1", 1, v1, 0, 0x112233, 0.05, 7, 0xFFFFFF},
        {"v1 codes", 1, v1b, 9, 0x000000, 2.5, 0, 0x445566},
        {"v2", 2, v2, 0, 0x112233, 0.125, 0, 0x445566},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = c.base;
        AppendPoint(bytes, 1.0, 2.0);
        AppendPoint(bytes, 3.0, 4.0);
        CQuorvexFile in;
        FillTable(in, {{0x140, c.version}, {0x142, 1}});
        CDispObjRect rect;
        EXPECT_EQ(Load(rect, bytes, in), 0u);
        EXPECT_EQ(rect.m_PenColourCode, c.penCode);
        EXPECT_EQ(rect.m_PenColour, c.pen);
        EXPECT_DOUBLE_EQ(rect.m_LineWidth, c.width);
        EXPECT_EQ(rect.m_BrushColourCode, c.brushCode);
        EXPECT_EQ(rect.m_BrushColour, c.brush);
        EXPECT_DOUBLE_EQ(rect.m_Rect.bottom, 4.0);
    }
}

TEST(CDispObj, EveryLevelRefusesVersionsItDoesNotKnow)
{
    struct Case {
        std::function<CDispObj*()> make;
        WORD tag;       // the level whose version is wrong
        WORD current;   // its current version
        const char* name;
    };
    const CPointDArray none;
    const Case cases[] = {
        {[] { return new CDispObjLine(CPointD(1, 2), CPointD(3, 4)); }, 0x140, 2, "CDispObj"},
        {[] { return new CDispObjLine(CPointD(1, 2), CPointD(3, 4)); }, 0x141, 1, "CDispObjLine"},
        {[] { return new CDispObjRect(CRectD(1, 2, 3, 4)); }, 0x142, 1, "CDispObjRect"},
        {[] { return new CDispObjRoundRect(CRectD(1, 2, 3, 4), CPointD(0.1, 0.2)); }, 0x142, 1, "CDispObjRect"},
        {[] { return new CDispObjRoundRect(CRectD(1, 2, 3, 4), CPointD(0.1, 0.2)); }, 0x143, 1, "CDispObjRoundRect"},
        {[] { return new CDispObjEllipse(CRectD(1, 2, 3, 4)); }, 0x144, 0, "CDispObjEllipse"},
        {[&none] { return new CDispObjPoly(CPointD(0, 0), none); }, 0x145, 1, "CDispObjPoly"},
        {[&none] { return new CDispObjPolygon(CPointD(0, 0), none); }, 0x146, 0, "CDispObjPolygon"},
        {[&none] { return new CDispObjPolyline(CPointD(0, 0), none); }, 0x145, 1, "CDispObjPoly"},
        {[&none] { return new CDispObjPolyline(CPointD(0, 0), none); }, 0x147, 0, "CDispObjPolyline"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CDispObj> original(c.make());
        CQuorvexFile out;
        const Bytes bytes = Store(*original, out);
        for (const WORD stored : {static_cast<WORD>(c.current + 1), static_cast<WORD>(0xFFFF)}) {
            SCOPED_TRACE(CString(c.name) + " " + CString(std::to_string(stored).c_str()));
            CQuorvexFile in;
            FillCurrentPrimitiveTable(in);
            // The table keeps the first entry of a tag, so the wrong one is entered first.
            CQuorvexFile wrong;
            if (stored != 0xFFFF)
                wrong.AddObjectVersion(c.tag, stored);
            for (const CObjectVersion& entry : in.GetVersionTable())
                if (entry.m_Tag != c.tag)
                    wrong.AddObjectVersion(entry.m_Tag, entry.m_Version);
            std::unique_ptr<CDispObj> loaded(original->Clone());
            CString expected;
            expected.Format("%s (stored version %d, current version %d)", c.name, stored, c.current);
            EXPECT_TRUE(RefusedAsUnreadable(*loaded, bytes, wrong, expected));
        }
    }
}

TEST(CDispObj, ScaleMultipliesTheWidthByTheSmallerFactor)
{
    // 0.01 x min(2, 3) = 0.02; 0.01 x min(3, 0.5) = 0.005
    CDispObjRect rect(CRectD(0, 0, 1, 1));
    rect.Scale(2.0, 3.0);
    EXPECT_DOUBLE_EQ(rect.m_LineWidth, 0.02);
    CDispObjEllipse ellipse(CRectD(0, 0, 1, 1));
    ellipse.Scale(3.0, 0.5);
    EXPECT_DOUBLE_EQ(ellipse.m_LineWidth, 0.005);
}

TEST(CDispObj, TruncatedRecordsThrowTheArchiveException)
{
    CDispObjRoundRect original(CRectD(1, 2, 3, 4), CPointD(0.1, 0.2));
    original.m_PenColourCode = 0;
    original.m_PenColour = 0x0000FF;
    CQuorvexFile out;
    const Bytes full = Store(original, out);
    for (std::size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        CQuorvexFile in;
        FillCurrentPrimitiveTable(in);
        CDispObjRoundRect loaded;
        EXPECT_THROW(Load(loaded, Bytes(full.begin(), full.begin() + static_cast<long>(length)), in),
                     CArchiveException);
    }
}
