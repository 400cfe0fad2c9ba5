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
