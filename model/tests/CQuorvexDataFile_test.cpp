#include "model/CQuorvexDataFile.h"

#include "model/CControlsConnectPointsMaster.h"
#include "model/CDispObjLine.h"
#include "model/CDispObjRect.h"
#include "model/project/ComponentFamilyTable.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#ifndef VT_DATA_FILE
#error "VT_DATA_FILE names the equipment data file that the build writes"
#endif

using namespace RecordArchive;

namespace {

const char* const InvalidFormatTail = "\n\nThe above file cannot be opened because the file format is invalid.\n\n"
                                      "This is usually the result of using outdated software. Please make sure you "
                                      "are using the lastest version of this software.";

void AppendQword(Bytes& bytes, ULONGLONG value)
{
    AppendDword(bytes, static_cast<DWORD>(value));
    AppendDword(bytes, static_cast<DWORD>(value >> 32));
}

// A symbol with one line whose end x tells it apart from others of the same id.
std::unique_ptr<CComponentMaster> MakeMaster(WORD id, double marker = 1.0)
{
    auto master = std::make_unique<CComponentMaster>(id);
    master->m_Bounds = CRectD(0, 0, marker, 0.5);
    master->m_DispObjArray.Add(new CDispObjLine(CPointD(0, 0), CPointD(marker, 0)));
    return master;
}

void AddPoint(CComponentMaster& master, WORD item)
{
    CMyArray<WORD, WORD> ids;
    ids.Add(item);
    master.m_AnnotationPointArray.Add(new CAnnotationPoint(CPointD(0.3, -0.3), 7, ids));
}

// One slot entry: a tag and, for tag 16, the symbol written after it.
struct Entry {
    WORD tag;
    const CComponentMaster* master;
};
Entry Empty() { return {0, nullptr}; }
Entry Symbol(const CComponentMaster& master) { return {ClassTag::ComponentMaster, &master}; }

// A data file of the given version, laid out by hand: header, the version's table step, the
// slot count and entries, and the table at the end for versions 1-3.
Bytes MakeDataFile(WORD version, const std::vector<Entry>& entries, WORD fileType = FileTypeData,
                   DWORD magic = ProjectFileMagic)
{
    CQuorvexFile table;
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        for (const Entry& entry : entries) {
            ar << entry.tag;
            if (entry.master)
                const_cast<CComponentMaster*>(entry.master)->Serialize(ar, &table);
        }
        ar.Close();
    }
    const Bytes body(mem.GetData(), mem.GetData() + mem.GetLength());
    Bytes tableBytes;
    AppendDword(tableBytes, static_cast<DWORD>(table.GetVersionTable().GetSize()));
    for (const CObjectVersion& e : table.GetVersionTable()) {
        AppendWord(tableBytes, e.m_Tag);
        AppendWord(tableBytes, e.m_Version);
    }

    Bytes file;
    AppendDword(file, magic);
    AppendWord(file, fileType);
    AppendWord(file, version);
    if (version == 0) {
        file.insert(file.end(), tableBytes.begin(), tableBytes.end());
    } else if (version == 1) {
        AppendDword(file, static_cast<DWORD>(8 + 4 + 4 + body.size()));
    } else {
        AppendQword(file, 8 + 8 + 4 + body.size());
    }
    AppendDword(file, static_cast<DWORD>(entries.size()));
    file.insert(file.end(), body.begin(), body.end());
    if (version >= 1)
        file.insert(file.end(), tableBytes.begin(), tableBytes.end());
    return file;
}

// Reads the bytes through Serialize; answers the bytes left unread.
ULONGLONG ReadFromMemory(CQuorvexDataFile& dataFile, const Bytes& bytes)
{
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load, 4096);
    dataFile.Serialize(ar);
    return ar.GetRemaining();
}

std::vector<int> FilledSlots(const CQuorvexDataFile& dataFile)
{
    std::vector<int> filled;
    for (INT_PTR i = 0; i < dataFile.m_ComponentMasterArray.GetSize(); ++i) {
        if (dataFile.m_ComponentMasterArray[i])
            filled.push_back(static_cast<int>(i));
    }
    return filled;
}

double Marker(const CComponentMaster* master)
{
    return static_cast<const CDispObjLine*>(master->m_DispObjArray[0])->m_End.x;
}

class CQuorvexDataFileOnDisk : public ::testing::Test {
protected:

    CString Write(const char* name, const Bytes& bytes) const
    {
        const std::filesystem::path path = m_Folder / name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return CString(path.string().c_str());
    }

    TempFolder m_Folder;
};

TEST(CQuorvexDataFile, SymbolsArePlacedByTheirOwnIds)
{
    // Ten entries: ids 5 and 6435 in entries 2 and 7, the rest empty.
    const auto five = MakeMaster(5);
    const auto last = MakeMaster(6435);
    const std::vector<Entry> entries = {Empty(), Empty(),  Symbol(*five), Empty(), Empty(),
                                        Empty(), Empty(),  Symbol(*last), Empty(), Empty()};
    CQuorvexDataFile dataFile("symbols.qvd");
    EXPECT_EQ(ReadFromMemory(dataFile, MakeDataFile(3, entries)), 0u);

    EXPECT_EQ(dataFile.m_ComponentMasterArray.GetSize(), 6436);
    EXPECT_EQ(FilledSlots(dataFile), (std::vector<int>{5, 6435}));
    ASSERT_NE(dataFile.GetMaster(5), nullptr);
    EXPECT_EQ(dataFile.GetMaster(5)->m_MasterId, 5);
    EXPECT_EQ(dataFile.GetMaster(6435)->m_MasterId, 6435);
    EXPECT_EQ(dataFile.GetMaster(6436), nullptr);
    EXPECT_EQ(dataFile.GetMaster(0xFFFF), nullptr);
}

TEST(CQuorvexDataFile, SymbolsThatCannotBePlacedAreDropped)
{
    const auto outOfRange = MakeMaster(6436);
    const auto noId = MakeMaster(MasterId::None);
    const auto firstSeven = MakeMaster(7, 1.0);
    const auto secondSeven = MakeMaster(7, 2.0);
    // Only a control-wiring area: empty, so its slot stays null.
    auto onlyArea = std::make_unique<CComponentMaster>(8);
    onlyArea->m_pControlsConnectPointsMaster = new CControlsConnectPointsMaster;
    // Only an annotation point: not empty.
    auto onlyPoint = std::make_unique<CComponentMaster>(9);
    AddPoint(*onlyPoint, 2);

    const std::vector<Entry> entries = {Symbol(*outOfRange), Symbol(*noId),     Symbol(*firstSeven),
                                        Symbol(*secondSeven), Symbol(*onlyArea), Symbol(*onlyPoint)};
    CQuorvexDataFile dataFile("symbols.qvd");
    EXPECT_EQ(ReadFromMemory(dataFile, MakeDataFile(3, entries)), 0u);

    EXPECT_EQ(FilledSlots(dataFile), (std::vector<int>{7, 9}));
    EXPECT_EQ(Marker(dataFile.GetMaster(7)), 1.0); // the first symbol with id 7 wins
}

TEST(CQuorvexDataFile, EveryVersionReadsItsTableAndStopsAtTheEnd)
{
    const auto master = MakeMaster(12);
    for (WORD version = 0; version <= 3; ++version) {
        SCOPED_TRACE(version);
        CQuorvexDataFile dataFile("symbols.qvd");
        EXPECT_EQ(ReadFromMemory(dataFile, MakeDataFile(version, {Empty(), Symbol(*master)})), 0u);
        EXPECT_EQ(FilledSlots(dataFile), (std::vector<int>{12}));
        EXPECT_EQ(dataFile.GetObjectVersion(ClassTag::ComponentMaster), 3);
        EXPECT_EQ(dataFile.GetTableOffset(), 0u); // reset after the read
    }
}

TEST(CQuorvexDataFile, SymbolsOfEveryMasterVersionRead)
{
    // A version-0 master and its primitives, by hand: id 30, size (250, 100) hundredths, one
    // line of the version-0 base (pen colour, width byte 2, brush colour) from (0, 50) to
    // (250, 50) hundredths.
    Bytes body;
    AppendWord(body, ClassTag::ComponentMaster);
    AppendWord(body, 30);
    AppendDword(body, 250);
    AppendDword(body, 100);
    AppendDword(body, 1);
    AppendWord(body, ClassTag::DispObjLine);
    AppendDword(body, 0x0000FF);
    Append(body, {2});
    AppendDword(body, 0xFFFFFF);
    for (DWORD v : {0u, 50u, 250u, 50u})
        AppendDword(body, v);
    AppendDword(body, 0); // ports
    AppendDword(body, 0); // annotation points

    Bytes file;
    AppendDword(file, ProjectFileMagic);
    AppendWord(file, FileTypeData);
    AppendWord(file, 0);
    // inline table: master 0, base 0, line 0
    AppendDword(file, 3);
    for (WORD tag : {ClassTag::ComponentMaster, ClassTag::DispObj, ClassTag::DispObjLine}) {
        AppendWord(file, tag);
        AppendWord(file, 0);
    }
    AppendDword(file, 1);
    file.insert(file.end(), body.begin(), body.end());

    CQuorvexDataFile dataFile("symbols.qvd");
    EXPECT_EQ(ReadFromMemory(dataFile, file), 0u);
    const CComponentMaster* master = dataFile.GetMaster(30);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->m_Bounds.right, 2.5);
    EXPECT_EQ(master->m_Bounds.bottom, 1.0);
    const auto* line = static_cast<const CDispObjLine*>(master->m_DispObjArray[0]);
    EXPECT_EQ(line->m_Start.y, 0.5);
    EXPECT_EQ(line->m_End.x, 2.5);
    EXPECT_DOUBLE_EQ(line->m_LineWidth, 0.02);
}

TEST(CQuorvexDataFile, FilesBeforeVersion3UpgradeTheirAnnotationPoints)
{
    // Ids 15 and 2953 are boiler symbols: the boiler's class is not built, so it has no
    // prototype and the upgrade of an old file removes their annotation points; a symbol that
    // had nothing else is then empty and dropped. Id 0 is the plain component's: its
    // prototype expands every one-byte code to the tag item (2), once per code.
    auto drawn = MakeMaster(15);
    AddPoint(*drawn, 2);
    auto onlyPoint = std::make_unique<CComponentMaster>(2953);
    AddPoint(*onlyPoint, 2);
    auto generic = MakeMaster(0);
    CMyArray<WORD, WORD> codes;
    codes.Add('T');
    codes.Add(0x0141); // only the low byte is a code
    generic->m_AnnotationPointArray.Add(new CAnnotationPoint(CPointD(0.3, -0.3), 7, codes));
    const std::vector<Entry> entries = {Symbol(*generic), Symbol(*drawn), Symbol(*onlyPoint)};

    CQuorvexDataFile old("symbols.qvd");
    EXPECT_EQ(ReadFromMemory(old, MakeDataFile(2, entries)), 0u);
    EXPECT_EQ(FilledSlots(old), (std::vector<int>{0, 15}));
    EXPECT_TRUE(old.GetMaster(15)->m_AnnotationPointArray.IsEmpty());
    ASSERT_EQ(old.GetMaster(0)->m_AnnotationPointArray.GetSize(), 1);
    const CAnnotationPoint* upgraded = old.GetMaster(0)->m_AnnotationPointArray[0];
    ASSERT_EQ(upgraded->m_ItemIds.GetSize(), 2);
    EXPECT_EQ(upgraded->m_ItemIds[0], 2);
    EXPECT_EQ(upgraded->m_ItemIds[1], 2);
    ReleaseComponentPrototypes();

    CQuorvexDataFile current("symbols.qvd");
    EXPECT_EQ(ReadFromMemory(current, MakeDataFile(3, entries)), 0u);
    EXPECT_EQ(FilledSlots(current), (std::vector<int>{0, 15, 2953}));
    EXPECT_EQ(current.GetMaster(15)->m_AnnotationPointArray.GetSize(), 1);
    EXPECT_EQ(current.GetMaster(2953)->m_AnnotationPointArray.GetSize(), 1);
    // A current file's codes are item ids already.
    EXPECT_EQ(current.GetMaster(0)->m_AnnotationPointArray[0]->m_ItemIds[0], 'T');
}

TEST(CQuorvexDataFile, SlotCountTheStreamCannotHoldFailsBeforeSizing)
{
    Bytes file;
    AppendDword(file, ProjectFileMagic);
    AppendWord(file, FileTypeData);
    AppendWord(file, 0);
    AppendDword(file, 0);          // empty inline table
    AppendDword(file, 0xFFFFFFFF); // slot count
    AppendWord(file, 0);
    CQuorvexDataFile dataFile("symbols.qvd");
    try {
        ReadFromMemory(dataFile, file);
        FAIL() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    EXPECT_EQ(dataFile.m_ComponentMasterArray.GetSize(), 0);
}

TEST(CQuorvexDataFile, StoresVersion3WithEverySlotInOrder)
{
    CQuorvexDataFile dataFile("symbols.qvd");
    dataFile.m_ComponentMasterArray.SetSize(CQuorvexDataFile::SlotCount);
    dataFile.m_ComponentMasterArray.SetAt(0, MakeMaster(0, 3.0).release());
    dataFile.m_ComponentMasterArray.SetAt(6435, MakeMaster(6435, 4.0).release());
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        dataFile.Serialize(ar);
        ar.Close();
    }
    const Bytes bytes(mem.GetData(), mem.GetData() + mem.GetLength());
    // Header, 64-bit pointer, slot count 6436, slot 0 holds a symbol (tag 16).
    Bytes head;
    AppendDword(head, ProjectFileMagic);
    AppendWord(head, FileTypeData);
    AppendWord(head, 3);
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
    ULONGLONG pointer = 0;
    for (int i = 7; i >= 0; --i)
        pointer = (pointer << 8) | bytes[8 + i];
    EXPECT_EQ(bytes[16] | (bytes[17] << 8) | (bytes[18] << 16) | (bytes[19] << 24), 6436);
    EXPECT_EQ(bytes[20] | (bytes[21] << 8), ClassTag::ComponentMaster);
    // The table stands at the end: its count, then 4 bytes per entry.
    ASSERT_LT(pointer, bytes.size());
    const DWORD entries = bytes[pointer] | (bytes[pointer + 1] << 8) | (bytes[pointer + 2] << 16) | (bytes[pointer + 3] << 24);
    EXPECT_EQ(pointer + 4 + 4 * entries, bytes.size());

    CQuorvexDataFile back("symbols.qvd");
    EXPECT_EQ(ReadFromMemory(back, bytes), 0u);
    EXPECT_EQ(FilledSlots(back), (std::vector<int>{0, 6435}));
    EXPECT_EQ(Marker(back.GetMaster(0)), 3.0);
    EXPECT_EQ(Marker(back.GetMaster(6435)), 4.0);
}

TEST_F(CQuorvexDataFileOnDisk, FilesThatCannotBeReadGiveTheirMessage)
{
    const auto master = MakeMaster(5);
    const Bytes good = MakeDataFile(3, {Symbol(*master)});
    Bytes badSlotTag = MakeDataFile(3, {Empty()});
    badSlotTag[20] = 0x11; // the one slot entry's tag
    Bytes truncated(good.begin(), good.begin() + 40);

    struct Case {
        const char* name;
        Bytes bytes;
        const char* message; // "%s" stands for the path
    };
    const std::vector<Case> cases = {
        {"wrong magic", MakeDataFile(3, {}, FileTypeData, 0x005A5555), "Invalid Quorvex data file"},
        {"wrong type", MakeDataFile(3, {}, FileTypeProject), "Invalid Quorvex data file type"},
        {"version 4", MakeDataFile(4, {}), "%s"},
        {"slot tag", badSlotTag, "%s"},
        {"cut short", truncated, "%s: An attempt was made to access an object beyond the end of the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CString path = Write("data.qvd", c.bytes);
        CString expected = c.message;
        expected.Replace("%s", path);
        if (CString(c.message) == "%s")
            expected += InvalidFormatTail;

        CMessageBoxRecorder messages;
        CQuorvexDataFile dataFile(path);
        EXPECT_FALSE(dataFile.Load());
        EXPECT_EQ(messages.Texts(), std::vector<CString>{expected});
        EXPECT_EQ(dataFile.m_ComponentMasterArray.GetSize(), 0);
        EXPECT_EQ(dataFile.GetMaster(5), nullptr);
    }
}

// Read from memory the archive has no file name, so the message carries none; the diagnostic names
// what was refused.
TEST(CQuorvexDataFile, RefusalsNameTheFailingPartForDiagnosis)
{
    Bytes badSlotTag = MakeDataFile(3, {Empty()});
    badSlotTag[20] = 0x11; // neither 0 (empty) nor 16 (a symbol)
    CQuorvexDataFile dataFile("data.qvd");
    EXPECT_TRUE(RefusedAsUnreadable([&] { ReadFromMemory(dataFile, badSlotTag); },
                                    "CQuorvexDataFile: m_ComponentMasterArray: Unsupported Object Type (stored "
                                    "version 3, current version 3)"));
    EXPECT_TRUE(RefusedAsUnreadable([&] { ReadFromMemory(dataFile, MakeDataFile(4, {})); },
                                    "CQuorvexDataFile (stored version 4, current version 3)"));
}

TEST_F(CQuorvexDataFileOnDisk, MissingFileIsReported)
{
    const CString path((m_Folder / "absent.qvd").string().c_str());
    CMessageBoxRecorder messages;
    CQuorvexDataFile dataFile(path);
    EXPECT_FALSE(dataFile.Load());
    EXPECT_EQ(messages.Texts(), std::vector<CString>{CString("Unable to open ") + path});
    EXPECT_EQ(dataFile.GetMaster(0), nullptr);
}

TEST_F(CQuorvexDataFileOnDisk, LoadingAgainReplacesTheSymbols)
{
    const auto a = MakeMaster(5);
    const auto b = MakeMaster(6);
    CQuorvexDataFile dataFile(Write("first.qvd", MakeDataFile(3, {Symbol(*a)})));
    ASSERT_TRUE(dataFile.Load());
    dataFile.m_FilePath = Write("second.qvd", MakeDataFile(1, {Symbol(*b)}));
    ASSERT_TRUE(dataFile.Load());
    EXPECT_EQ(FilledSlots(dataFile), (std::vector<int>{6}));
}

TEST(CQuorvexDataFile, TheBuiltDataFileLoads)
{
    CMessageBoxRecorder messages;
    CQuorvexDataFile dataFile(VT_DATA_FILE);
    ASSERT_TRUE(dataFile.Load());
    EXPECT_TRUE(messages.Texts().empty());
    // The generic symbols are there; the families' symbols follow in the slots of their ids.
    const std::vector<int> filled = FilledSlots(dataFile);
    ASSERT_GE(filled.size(), 2u);
    EXPECT_EQ(filled[0], 0);
    EXPECT_NE(std::find(filled.begin(), filled.end(), 1184), filled.end());

    // The generic schematic symbol: a 0.5 in box about the insertion point with both diagonals.
    const CComponentMaster* generic = dataFile.GetMaster(MasterId::GenericSchematic);
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->m_Bounds.left, -0.25);
    EXPECT_EQ(generic->m_Bounds.top, -0.25);
    EXPECT_EQ(generic->m_Bounds.right, 0.25);
    EXPECT_EQ(generic->m_Bounds.bottom, 0.25);
    ASSERT_EQ(generic->m_DispObjArray.GetSize(), 3);
    EXPECT_TRUE(generic->m_DispObjArray[0]->IsKindOf(RUNTIME_CLASS(CDispObjRect)));
    // Ports 0 and 1 left and right, their points 0.2 in out from the box.
    ASSERT_EQ(generic->m_ConnectPointMasterArray.GetSize(), 2);
    const CConnectPointMaster* left = generic->m_ConnectPointMasterArray[0];
    EXPECT_EQ(left->m_PortIndex, 0);
    EXPECT_EQ(left->m_DisplayData.m_Direction, 1);
    EXPECT_EQ(left->m_DisplayData.m_Offset.x, -0.45);
    EXPECT_EQ(left->m_DisplayData.m_StubLength, 0.2);
    EXPECT_EQ(generic->m_ConnectPointMasterArray[1]->m_DisplayData.m_Direction, 2);
    ASSERT_NE(generic->m_pControlsConnectPointsMaster, nullptr);
    EXPECT_EQ(generic->m_pControlsConnectPointsMaster->m_DisplayData.m_Direction, 3);
    ASSERT_EQ(generic->m_AnnotationPointArray.GetSize(), 1);
    EXPECT_EQ(generic->m_AnnotationPointArray[0]->m_ItemIds.GetSize(), 1);
    EXPECT_EQ(generic->m_AnnotationPointArray[0]->m_ItemIds[0], 2);

    const CComponentMaster* plan = dataFile.GetMaster(MasterId::GenericFloorPlan);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->m_Bounds.left, -12.0);
    EXPECT_EQ(plan->m_Bounds.bottom, 12.0);
    EXPECT_EQ(plan->m_DispObjArray[0]->m_LineWidth, 1.0);
}

} // namespace
