// Saving through a new file beside the target: the target changes only when the new file is
// complete, a failed or abandoned save leaves it (and nothing else) as it was.
#include "platform/ui/CMirrorFile.h"

#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int EntryCount(const fs::path& folder)
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        (void)entry;
        ++count;
    }
    return count;
}

class MirrorFileTest : public ::testing::Test {
protected:
    void SetUp() override { std::ofstream(m_Target, std::ios::binary) << "old"; }
    TempFolder m_Temp;
    fs::path m_Target = m_Temp / "plant.vantrel";
};

TEST_F(MirrorFileTest, CloseReplacesTheTarget)
{
    CMirrorFile file;
    ASSERT_TRUE(file.Open(m_Target.c_str(), CFile::modeCreate | CFile::modeReadWrite));
    file.Write("new contents", 12);
    EXPECT_EQ(Contents(m_Target), "old"); // untouched while writing
    file.Close();
    EXPECT_EQ(Contents(m_Target), "new contents");
    EXPECT_EQ(EntryCount(m_Temp.Path()), 1);
}

TEST_F(MirrorFileTest, AbortLeavesTheTargetAndRemovesTheNewFile)
{
    {
        CMirrorFile file;
        ASSERT_TRUE(file.Open(m_Target.c_str(), CFile::modeCreate | CFile::modeReadWrite));
        file.Write("half", 4);
        file.Abort();
    }
    {
        CMirrorFile dropped; // destroyed without Close: the same
        ASSERT_TRUE(dropped.Open(m_Target.c_str(), CFile::modeCreate | CFile::modeReadWrite));
        dropped.Write("half", 4);
    }
    EXPECT_EQ(Contents(m_Target), "old");
    EXPECT_EQ(EntryCount(m_Temp.Path()), 1);
}

TEST_F(MirrorFileTest, AReplaceThatFailsThrowsAndKeepsWhatWasThere)
{
    // A folder where the file should go cannot be replaced by a file.
    const fs::path folder = m_Temp / "taken.vantrel";
    fs::create_directory(folder);
    std::ofstream(folder / "inside") << "kept";
    CMirrorFile file;
    ASSERT_TRUE(file.Open(folder.c_str(), CFile::modeCreate | CFile::modeReadWrite));
    file.Write("x", 1);
    EXPECT_THROW(file.Close(), CFileException);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(Contents(folder / "inside"), "kept");
    EXPECT_EQ(EntryCount(m_Temp.Path()), 2); // the target and the folder; no new file left
}

} // namespace
