// The writer base (buffer, little-endian writes and patches, the read-only attribute) and the
// plain-text report writer.
#include "reports/CFileFormat.h"
#include "reports/CFileFormatASCII.h"
#include "reports/tests/ReportsTestKit.h"

#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace ReportsTestKit;
namespace fs = std::filesystem;

namespace {

bool IsReadOnly(const fs::path& path)
{
    return (fs::status(path).permissions() & fs::perms::owner_write) == fs::perms::none;
}

fs::path Golden(const char* name)
{
    return fs::path(VT_SOURCE_DIR) / "reports/tests/data" / name;
}

} // namespace

// Capacity grows by the write's length and 1000 bytes when the free space is too small:
// 0 + 1 + 1000 = 1001; then 1001 + 2000 + 1000 = 4001.
TEST(FileFormat, BufferGrowthAndLittleEndianWrites)
{
    CFileFormat format("unused", true);
    format.WriteByte(0xAB);
    EXPECT_EQ(1001, format.GetCapacity());
    const std::string block(2000, 'x');
    format.Write(block.data(), 2000);
    EXPECT_EQ(4001, format.GetCapacity());
    EXPECT_EQ(2001, format.GetUsed());

    CFileFormat words("unused", true);
    words.WriteWord(0x1234);
    words.WriteDword(0x89ABCDEF);
    words.WriteDouble(1.0); // 0x3FF0000000000000
    words.WriteBytes(7, 2);
    words.WriteByteString("ab");
    words.WriteWordString("c");
    words.WriteStringZ("d");
    words.WriteString(nullptr);
    const std::vector<BYTE> expected = {0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F,
                                        7,    7,    2,    'a',  'b',  1,    0, 'c', 'd', 0};
    ASSERT_EQ(static_cast<int>(expected.size()), words.GetUsed());
    EXPECT_EQ(expected, std::vector<BYTE>(words.GetBuffer(), words.GetBuffer() + words.GetUsed()));
    // Patches change written bytes only.
    words.PatchWord(0xBEEF, 0);
    words.PatchWord(0x1111, words.GetUsed() - 1); // one byte past the end: nothing
    words.PatchWord(0x1111, 1000);
    EXPECT_EQ(0xEF, words.GetBuffer()[0]);
    EXPECT_EQ(0xBE, words.GetBuffer()[1]);
    EXPECT_EQ(0, words.GetBuffer()[words.GetUsed() - 1]);
}

TEST(FileFormat, ReadOnlyOutputsAreReplacedAndMarkedAgain)
{
    TempFolder temp;
    const fs::path path = temp / "Plant - Detailed Report.txt";
    {
        std::ofstream old(path);
        old << "old";
    }
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    for (bool keepWritable : {false, true}) {
        SCOPED_TRACE(keepWritable);
        CFileFormat format(path.c_str(), keepWritable);
        ASSERT_TRUE(format.Open());
        EXPECT_FALSE(IsReadOnly(path));
        format.WriteString("new");
        EXPECT_TRUE(format.Close());
        EXPECT_EQ("new", ReadBytes(path));
        EXPECT_EQ(!keepWritable, IsReadOnly(path));
    }
    // Removal clears the attribute first; a missing file is no failure.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
    CFileFormat format(path.c_str(), false);
    format.Delete();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(format.SetWritable(true));
    format.Delete();
}

TEST_F(ReportTest, PlainTextReportMatchesItsGolden)
{
    TempFolder temp;
    CReport report(&m_Project);
    BuildSampleReport(report, m_Project);
    const fs::path path = temp / "report.txt";
    CFileFormatASCII writer(path.c_str(), true);
    ASSERT_TRUE(writer.WriteReport(&report));
    const std::string text = ReadBytes(path);
    if (std::getenv("VT_UPDATE_GOLDENS")) {
        std::ofstream(Golden("plain-text/report.txt"), std::ios::binary) << text;
    }
    EXPECT_EQ(ReadBytes(Golden("plain-text/report.txt")), text);
    // The value only in the cooling column keeps its place after two tabs.
    EXPECT_NE(std::string::npos, text.find("    Cooling only\t\t5 ft\r\n"));
    // A section ending with a break ends with an empty line.
    EXPECT_NE(std::string::npos, text.find("Lines\tA, B, C\r\n\r\n"));
}

// A section of three data sets and one equipment break prints four lines, the last empty.
TEST_F(ReportTest, PlainTextLinesOfASection)
{
    TempFolder temp;
    SetUnits(m_Project, Units::EnglishDual);
    CReport report(&m_Project);
    auto* section = new CReportSection;
    report.AddSection(section, nullptr);
    section->AddDataSet("Temperature")->AddQuantity(0, 400, 212.0);
    section->AddDataSet("Flagged")->AddText(0, "x", true);
    section->m_Indent = 1;
    section->AddDataSet("Both")->AddQuantityPair(100, std::array<double, 2>{1.0, 2.0}.data());
    section->AddEquipmentBreak();
    report.FillSections();
    const fs::path path = temp / "lines.txt";
    CFileFormatASCII writer(path.c_str(), false);
    ASSERT_TRUE(writer.WriteReport(&report));
    // 212 °F is 100 °C; the counts read the same in both systems and print once.
    EXPECT_EQ("Temperature\t212°F (100°C)\r\nFlagged\t*x\r\n  Both\t1\t2\r\n\r\n", ReadBytes(path));
    EXPECT_TRUE(IsReadOnly(path));
}

TEST_F(ReportTest, AWriterThatCannotCreateItsFileSaysSoAndFails)
{
    TempFolder temp;
    CMessageBoxRecorder messages;
    CReport report(&m_Project);
    BuildSampleReport(report, m_Project);
    const fs::path path = temp / "missing folder" / "report.txt";
    CFileFormatASCII writer(path.c_str(), true);
    EXPECT_FALSE(writer.WriteReport(&report));
    ASSERT_EQ(1u, messages.Entries().size());
    EXPECT_EQ("Unable to create " + path.string(), messages.Entries()[0].text.str());
    EXPECT_FALSE(fs::exists(path));
}

// A write that fails (a full device) is a failure of the writer, not an exception past it.
TEST_F(ReportTest, AFailingWriteIsReportedAsFailure)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this machine";
    CReport report(&m_Project);
    BuildSampleReport(report, m_Project);
    CFileFormatASCII writer("/dev/full", true);
    EXPECT_FALSE(writer.WriteReport(&report));
    EXPECT_TRUE(writer.HasFailed());
}
