// Bitmap resources drawn as character rows, loaded into bitmaps and cut into image lists.
#include "platform/ui/CImageList.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CResources.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF Mask = 0xC0C0C0;
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);
const std::vector<std::pair<char, COLORREF>> kPalette = {{'.', Mask}, {'r', Red}, {'b', Blue}};

} // namespace

TEST(CImageList, MalformedBitmapResourcesAreNotRegistered)
{
    struct Case {
        const char* name;
        std::vector<const char*> rows;
    } cases[] = {
        {"no rows", {}},
        {"empty row", {""}},
        {"rows of unequal length", {"rb.", "rb"}},
        {"a character without a colour", {"rx", "rb"}},
    };
    UINT id = 9900;
    for (const Case& c : cases) {
        EXPECT_FALSE(CResources::RegisterBitmap(id, c.rows, kPalette)) << c.name;
        EXPECT_EQ(CResources::FindBitmap(id), nullptr) << c.name;
        CBitmap bitmap;
        EXPECT_FALSE(bitmap.LoadBitmap(id)) << c.name;
        ++id;
    }
}

TEST(CImageList, WideBitmapsAddOneImagePerWidthAndTheMaskTurnsTransparent)
{
    // Two 2 x 2 images side by side: [r .][b b] over [. r][b .].
    ASSERT_TRUE(CResources::RegisterBitmap(9910, {"r.bb", ".rb."}, kPalette));
    ASSERT_TRUE(CResources::RegisterBitmap(9911, {"bb", "bb", "bb"}, kPalette)); // 3 rows high
    CBitmap wide;
    ASSERT_TRUE(wide.LoadBitmap(9910));
    EXPECT_EQ(wide.GetSize(), CSize(4, 2));
    EXPECT_FALSE(wide.LoadBitmap(9910)); // a bitmap loads once

    CImageList list;
    EXPECT_EQ(list.Add(&wide, Mask), -1); // not created yet
    ASSERT_TRUE(list.Create(2, 2, ILC_COLOR24 | ILC_MASK, 0, 1));
    EXPECT_FALSE(list.Create(2, 2, ILC_COLOR24, 0, 1));
    EXPECT_EQ(list.Add(&wide, Mask), 0);
    EXPECT_EQ(list.GetImageCount(), 2);
    EXPECT_EQ(list.GetImagePixels(0), (std::vector<COLORREF>{Red, CLR_NONE, CLR_NONE, Red}));
    EXPECT_EQ(list.GetImagePixels(1), (std::vector<COLORREF>{Blue, Blue, Blue, CLR_NONE}));
    // The next bitmap's images follow (here the same pixels, with blue as the mask); one of
    // another height adds nothing.
    EXPECT_EQ(list.Add(&wide, Blue), 2);
    EXPECT_EQ(list.GetImagePixels(2), (std::vector<COLORREF>{Red, Mask, Mask, Red}));
    EXPECT_EQ(list.GetImagePixels(3), (std::vector<COLORREF>{CLR_NONE, CLR_NONE, CLR_NONE, Mask}));
    CBitmap tall;
    ASSERT_TRUE(tall.LoadBitmap(9911));
    EXPECT_EQ(list.Add(&tall, Mask), -1);
    EXPECT_EQ(list.Add(nullptr, Mask), -1);
    EXPECT_EQ(list.GetImageCount(), 4);
    EXPECT_TRUE(list.GetImagePixels(4).empty());
    EXPECT_TRUE(list.GetImagePixels(-1).empty());
}
