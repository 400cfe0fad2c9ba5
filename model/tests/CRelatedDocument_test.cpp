#include "model/CRelatedDocument.h"

#include "model/CComponent.h"
#include "model/CTransferAir.h"
#include "model/project/CProject.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace RecordArchive;
using namespace ProjectRecords;

namespace {

// A component whose type name the test gives.
class CNamedComponent : public CComponent {
public:
    CNamedComponent(CProject* project, const char* typeName) : CComponent(project), m_TypeName(typeName) {}
    void GetTypeName(CString& out) const override { out = m_TypeName; }
    CString m_TypeName;
};

std::vector<const CEquipment*> EquipmentOf(const CRelatedDocument& document)
{
    return std::vector<const CEquipment*>(document.m_EquipmentArray.begin(), document.m_EquipmentArray.end());
}

// A document of kind 1 (Literature) for a pump of maker "Acme" with the file "cat.pdf".
CRelatedDocument LiteratureDocument()
{
    CRelatedDocument document;
    document.SetKind(1);
    document.m_EquipmentType = "Pump";
    document.m_Manufacturer = "Acme";
    document.m_FileName = "cat.pdf";
    return document;
}

void WriteFile(const std::filesystem::path& path)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

} // namespace

TEST(CRelatedDocument, NewRecordsAreEmptyAndNeedDownloading)
{
    const CRelatedDocument document;
    EXPECT_EQ(document.m_ClassTag, 0x2C);
    EXPECT_EQ(document.m_EquipmentArray.GetSize(), 0);
    EXPECT_EQ(document.m_Kind, 255);
    EXPECT_TRUE(document.m_Title.IsEmpty());
    EXPECT_TRUE(document.m_FileName.IsEmpty());
    EXPECT_TRUE(document.m_EquipmentType.IsEmpty());
    EXPECT_TRUE(document.m_Manufacturer.IsEmpty());
    EXPECT_TRUE(document.m_bNeedsDownload);
    EXPECT_EQ(document.m_RemoteSize, 0u);
    EXPECT_FALSE(document.m_bRemoteDateKnown);
    EXPECT_EQ(document.m_RemoteDate, 0);
    EXPECT_FALSE(document.LocalFileExists());
}

TEST(CRelatedDocument, ARecordForEquipmentTakesTheTypeOfTheFirst)
{
    CProject project;
    CNamedComponent pump(&project, "Pump");
    CNamedComponent boiler(&project, "Boiler");
    CEquipmentArray equipment;
    equipment.Add(&pump);
    equipment.Add(&boiler);

    const CRelatedDocument document(equipment);
    EXPECT_EQ(EquipmentOf(document), (std::vector<const CEquipment*>{&pump, &boiler}));
    EXPECT_EQ(document.m_EquipmentType, "Pump");
    EXPECT_EQ(document.m_Kind, 255);
}

TEST(CRelatedDocument, EquipmentListKeepsEachEquipmentOnce)
{
    CProject project;
    CComponent a(&project);
    CComponent b(&project);
    CComponent c(&project);
    CRelatedDocument document;
    document.AddEquipment(&a);
    document.AddEquipment(&b);
    document.AddEquipment(&a);
    document.AddEquipment(nullptr);
    EXPECT_EQ(EquipmentOf(document), (std::vector<const CEquipment*>{&a, &b}));
    EXPECT_TRUE(document.IsRelatedTo(&b));
    EXPECT_FALSE(document.IsRelatedTo(&c));
    EXPECT_FALSE(document.IsRelatedTo(nullptr));

    CRelatedDocument other;
    other.AddEquipment(&c);
    other.AddEquipment(&a);
    document.AddEquipmentOf(other);
    EXPECT_EQ(EquipmentOf(document), (std::vector<const CEquipment*>{&a, &b, &c}));
    document.AddEquipmentOf(document);
    EXPECT_EQ(EquipmentOf(document), (std::vector<const CEquipment*>{&a, &b, &c}));

    // Removal takes out every entry, also ones a caller added directly.
    document.m_EquipmentArray.Add(&b);
    document.RemoveEquipment(&b);
    EXPECT_EQ(EquipmentOf(document), (std::vector<const CEquipment*>{&a, &c}));
    document.ClearEquipment();
    EXPECT_TRUE(EquipmentOf(document).empty());
}

TEST(CRelatedDocument, OnlyTheTwelveKindsAreKept)
{
    const struct {
        int set;
        BYTE stored;
    } cases[] = {{0, 0}, {1, 1}, {7, 7}, {12, 12}, {13, 0}, {200, 0}, {255, 0}};
    for (const auto& c : cases) {
        CRelatedDocument document;
        document.SetKind(static_cast<BYTE>(c.set));
        EXPECT_EQ(document.m_Kind, c.stored) << c.set;
    }
}

TEST(CRelatedDocument, KindNamesWithAndWithoutTheirExplanations)
{
    const struct {
        int kind;
        const char* name;
        const char* explained;
    } cases[] = {
        {0, "Unknown", "Unknown"},
        {1, "Literature", "Literature (Product Catalog, Marketing Brochure, etc.)"},
        {2, "Submittal", "Submittal"},
        {5, "CAD, Revit", "CAD, Revit"},
        {7, "Manual", "Manual (Instruction, Installation, O & M, Warranty, Certification, etc.)"},
        {10, "Guide", "Guide (Wiring, Piping, etc.)"},
        {12, "Picture", "Picture (Product, CAD/Revit Preview, etc.)"},
        {13, "", ""},
        {255, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetRelatedDocumentKindName(static_cast<BYTE>(c.kind), false), c.name) << c.kind;
        EXPECT_EQ(GetRelatedDocumentKindName(static_cast<BYTE>(c.kind), true), c.explained) << c.kind;
    }
}

TEST(CRelatedDocument, LocalPathsLieBelowKindTypeAndMaker)
{
    CRelatedDocument document = LiteratureDocument();
    document.SetServer("https:\\\\docs.example.com");
    document.m_RemotePath = "/files/cat.pdf";
    EXPECT_EQ(document.m_Server, "https://docs.example.com");
    EXPECT_EQ(document.GetUrl(), "https://docs.example.com/files/cat.pdf");

    document.ApplyLocalRoot("C:/Jobs/Plant - Related Documents/");
    EXPECT_EQ(document.m_LocalRoot, "C:\\Jobs\\Plant - Related Documents\\");
    EXPECT_EQ(document.GetKindFolder(), "C:\\Jobs\\Plant - Related Documents\\Literature\\");
    EXPECT_EQ(document.m_RelativeFolder, "Pump\\Acme\\");
    EXPECT_EQ(document.m_LocalFolder, "C:\\Jobs\\Plant - Related Documents\\Literature\\Pump\\Acme\\");
    EXPECT_EQ(document.GetLocalPath(), "C:\\Jobs\\Plant - Related Documents\\Literature\\Pump\\Acme\\cat.pdf");
    EXPECT_EQ(document.GetRelativePath(), "Pump\\Acme\\cat.pdf");

    // Without any one of root, kind name, type and maker there is no local folder at all.
    const struct {
        const char* missing;
        void (*change)(CRelatedDocument&);
    } cases[] = {
        {"root", [](CRelatedDocument& d) { d.SetLocalRoot(""); }},
        {"kind", [](CRelatedDocument& d) { d.m_Kind = 255; }},
        {"type", [](CRelatedDocument& d) { d.m_EquipmentType.Empty(); }},
        {"maker", [](CRelatedDocument& d) { d.m_Manufacturer.Empty(); }},
    };
    for (const auto& c : cases) {
        CRelatedDocument copy = document;
        c.change(copy);
        copy.BuildLocalPaths();
        EXPECT_TRUE(copy.GetKindFolder().IsEmpty()) << c.missing;
        EXPECT_TRUE(copy.m_RelativeFolder.IsEmpty()) << c.missing;
        EXPECT_TRUE(copy.m_LocalFolder.IsEmpty()) << c.missing;
        EXPECT_EQ(copy.GetLocalPath(), "cat.pdf") << c.missing;
    }
}

TEST(CRelatedDocument, LocalFileExistsOnlyForAFileInItsFolder)
{
    TempFolder temp;
    const std::string root = temp.Path().string() + "/Plant - Related Documents/";
    CRelatedDocument document = LiteratureDocument();
    document.ApplyLocalRoot(root.c_str());
    EXPECT_FALSE(document.LocalFileExists());

    const std::filesystem::path file = temp / "Plant - Related Documents" / "Literature" / "Pump" / "Acme" / "cat.pdf";
    WriteFile(file);
    EXPECT_TRUE(document.LocalFileExists());

    // A folder of the document's name is no file.
    CRelatedDocument folder = document;
    folder.m_FileName = "sub";
    std::filesystem::create_directories(file.parent_path() / "sub");
    EXPECT_FALSE(folder.LocalFileExists());

    // Without a maker there is no local folder, and a bare file name names no local copy even
    // when a file of that name lies in the folder the program runs in.
    CRelatedDocument noMaker = document;
    noMaker.m_Manufacturer.Empty();
    noMaker.BuildLocalPaths();
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::current_path(file.parent_path());
    const bool bare = noMaker.LocalFileExists();
    std::filesystem::current_path(working);
    EXPECT_FALSE(bare);
}

TEST(CRelatedDocument, LocalPathsOf260CharactersOrMoreAreNotLookedFor)
{
    TempFolder temp;
    const std::string root = temp.Path().string() + "/R/";
    // Local path = root + "Literature/" + "Pump/" + maker + "/" + "cat.pdf": the maker's length
    // sets the whole length; 259 and 260 characters are the two sides of the limit.
    const int fixed = static_cast<int>(root.size() + std::string("Literature/Pump//cat.pdf").size());
    for (const int length : {259, 260}) {
        CRelatedDocument document = LiteratureDocument();
        document.m_Manufacturer = CString(std::string(static_cast<std::size_t>(length - fixed), 'm'));
        document.ApplyLocalRoot(root.c_str());
        ASSERT_EQ(document.GetLocalPath().GetLength(), length);
        WriteFile(temp / "R" / "Literature" / "Pump" / document.m_Manufacturer.str() / "cat.pdf");
        EXPECT_EQ(document.LocalFileExists(), length < 260) << length;
    }
}

TEST(CRelatedDocument, CopiesTakeEveryField)
{
    CProject project;
    CComponent pump(&project);
    CRelatedDocument original = LiteratureDocument();
    original.AddEquipment(&pump);
    original.m_Title = "Catalogue";
    original.m_bNeedsDownload = false;
    original.SetServer("http://a.example");
    original.m_RemotePath = "/c.pdf";
    original.ApplyLocalRoot("D:\\Root\\");
    original.m_RemoteSize = 1025;
    original.m_bRemoteDateKnown = true;
    original.m_RemoteDate = 1700000000;

    const CRelatedDocument copy(original);
    EXPECT_EQ(EquipmentOf(copy), (std::vector<const CEquipment*>{&pump}));
    EXPECT_EQ(copy.m_Kind, 1);
    EXPECT_EQ(copy.m_Title, "Catalogue");
    EXPECT_EQ(copy.m_FileName, "cat.pdf");
    EXPECT_EQ(copy.m_EquipmentType, "Pump");
    EXPECT_EQ(copy.m_Manufacturer, "Acme");
    EXPECT_FALSE(copy.m_bNeedsDownload);
    EXPECT_EQ(copy.m_Server, "http://a.example");
    EXPECT_EQ(copy.m_RemotePath, "/c.pdf");
    EXPECT_EQ(copy.m_LocalRoot, "D:\\Root\\");
    EXPECT_EQ(copy.GetKindFolder(), "D:\\Root\\Literature\\");
    EXPECT_EQ(copy.m_RelativeFolder, "Pump\\Acme\\");
    EXPECT_EQ(copy.m_LocalFolder, "D:\\Root\\Literature\\Pump\\Acme\\");
    EXPECT_EQ(copy.m_RemoteSize, 1025u);
    EXPECT_TRUE(copy.m_bRemoteDateKnown);
    EXPECT_EQ(copy.m_RemoteDate, 1700000000);
}

TEST(CRelatedDocument, RecordRoundTripsWithEquipmentAsObjectIndexes)
{
    CProject project;
    auto* first = new CComponent(&project);
    auto* second = new CComponent(&project);
    auto* third = new CComponent(&project);
    for (CComponent* component : {first, second, third})
        project.InsertComponent(component, nullptr);

    CRelatedDocument original;
    original.AddEquipment(third);
    original.AddEquipment(first);
    original.SetKind(4);
    original.m_Title = "Model";
    original.m_FileName = "m.dwg";
    original.m_EquipmentType = "Pump";
    original.m_Manufacturer = "Acme";
    original.SetServer("http://not.saved");
    original.m_RemoteSize = 77;

    CProjectRecordFile out(&project);
    const Bytes bytes = Store(original, out);
    EXPECT_EQ(out.GetObjectVersion(0x2C), 0);
    Bytes expected;
    AppendDword(expected, 2);
    AppendDword(expected, 2); // the third component
    AppendDword(expected, 0); // the first
    Append(expected, {4});
    for (const char* text : {"Model", "m.dwg", "Pump", "Acme"})
        AppendShortString(expected, text);
    EXPECT_EQ(bytes, expected);

    CRelatedDocument loaded;
    loaded.AddEquipment(second); // replaced by the file's list
    CProjectRecordFile in(&project);
    FillTable(in, {{0x2C, 0}});
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(EquipmentOf(loaded), (std::vector<const CEquipment*>{third, first}));
    EXPECT_EQ(loaded.m_Kind, 4);
    EXPECT_EQ(loaded.m_Title, "Model");
    EXPECT_EQ(loaded.m_FileName, "m.dwg");
    EXPECT_EQ(loaded.m_EquipmentType, "Pump");
    EXPECT_EQ(loaded.m_Manufacturer, "Acme");
    // What the server said is not saved.
    EXPECT_TRUE(loaded.m_Server.IsEmpty());
    EXPECT_EQ(loaded.m_RemoteSize, 0u);
}

TEST(CRelatedDocument, IndexesThatNameNoEquipmentLeaveNoEntry)
{
    CProject project;
    auto* pump = new CComponent(&project);
    project.InsertComponent(pump, nullptr);
    auto* transfer = new CTransferAir(&project);
    project.InsertTransferAirAt(transfer, 0); // object 1: listed after the components

    Bytes bytes;
    AppendDword(bytes, 4);
    AppendDword(bytes, 99);          // past every list
    AppendDword(bytes, 1);           // the transfer-air record: no equipment
    AppendDword(bytes, 0xFFFFFFFFu); // -1
    AppendDword(bytes, 0);           // the pump
    Append(bytes, {2});
    for (const char* text : {"T", "f", "", ""})
        AppendShortString(bytes, text);

    CProjectRecordFile in(&project);
    FillTable(in, {{0x2C, 0}});
    CRelatedDocument loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(EquipmentOf(loaded), (std::vector<const CEquipment*>{pump}));
    EXPECT_EQ(loaded.m_Kind, 2);
}

TEST(CRelatedDocument, OtherVersionsAndOversizedCountsAreRefused)
{
    Bytes bytes;
    AppendDword(bytes, 0);
    Append(bytes, {1});
    for (int i = 0; i < 4; ++i)
        AppendShortString(bytes, "");

    struct Case {
        const char* name;
        bool listed;
        WORD version;
    };
    for (const Case& c : {Case{"absent", false, 0}, Case{"version 1", true, 1}}) {
        SCOPED_TRACE(c.name);
        CMessageBoxRecorder boxes;
        CQuorvexFile in;
        if (c.listed)
            FillTable(in, {{0x2C, c.version}});
        CRelatedDocument loaded;
        try {
            Load(loaded, bytes, in);
            ADD_FAILURE() << "loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic.Find("CRelatedDocument"), 0);
        }
        EXPECT_EQ(boxes.Entries().size(), 1u);
    }

    // A count that the rest of the record cannot hold.
    Bytes hostile;
    AppendDword(hostile, 0x40000000);
    CQuorvexFile in;
    FillTable(in, {{0x2C, 0}});
    CRelatedDocument loaded;
    EXPECT_THROW(Load(loaded, hostile, in), CArchiveException);
}
