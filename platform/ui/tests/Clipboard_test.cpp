#include "platform/ui/Clipboard.h"

#include <gtest/gtest.h>

TEST(Clipboard, RegisteredFormatsAreStablePerName)
{
    const UINT project = RegisterClipboardFormat("Clipboard test: Project");
    EXPECT_GE(project, 0xC000u);
    EXPECT_LE(project, 0xFFFFu);
    // The same name, in any letter case, is the same format; another name is another one.
    EXPECT_EQ(RegisterClipboardFormat("Clipboard test: Project"), project);
    EXPECT_EQ(RegisterClipboardFormat("CLIPBOARD TEST: PROJECT"), project);
    const UINT other = RegisterClipboardFormat("Clipboard test: Other");
    EXPECT_NE(other, project);
    EXPECT_GE(other, 0xC000u);
    // No name, no format.
    EXPECT_EQ(RegisterClipboardFormat(""), 0u);
    EXPECT_EQ(RegisterClipboardFormat(nullptr), 0u);
}

TEST(Clipboard, RegisteredNamesAreFoundAgainByTheirIds)
{
    const UINT format = RegisterClipboardFormat("Clipboard test: Named");
    // The spelling of the first registration is the name, whatever a later one wrote.
    RegisterClipboardFormat("CLIPBOARD TEST: NAMED");
    EXPECT_STREQ(GetClipboardFormatName(format).GetString(), "Clipboard test: Named");
    // Standard formats and ids nobody registered have no name.
    EXPECT_TRUE(GetClipboardFormatName(CF_TEXT).IsEmpty());
    EXPECT_TRUE(GetClipboardFormatName(0xFFFF).IsEmpty());
}

TEST(Clipboard, MemoryClipboardGivesBackWhatWasPutOnlyWhileOpen)
{
    const UINT format = RegisterClipboardFormat("Clipboard test: Data");
    CMemoryClipboard clipboard;
    std::vector<BYTE> read{9, 9};
    // Closed: nothing is read and the buffer is emptied, so stale bytes are never taken for data.
    EXPECT_FALSE(clipboard.GetData(format, read));
    EXPECT_TRUE(read.empty());
    ASSERT_TRUE(clipboard.Open(nullptr));
    EXPECT_FALSE(clipboard.GetData(format, read));
    ASSERT_TRUE(clipboard.Empty());
    ASSERT_TRUE(clipboard.SetData(format, {1, 2, 3}));
    ASSERT_TRUE(clipboard.SetData(CF_TEXT, {'a', 0}));
    ASSERT_TRUE(clipboard.GetData(format, read));
    EXPECT_EQ(read, (std::vector<BYTE>{1, 2, 3}));
    ASSERT_TRUE(clipboard.GetData(CF_TEXT, read));
    EXPECT_EQ(read, (std::vector<BYTE>{'a', 0}));
    clipboard.Close();
    EXPECT_FALSE(clipboard.GetData(format, read));
}
