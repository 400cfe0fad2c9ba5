#include "pages/tests/PageTestKit.h"

#include "platform/core/tests/TempFolder.h"
#include "platform/ui/CButton.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace PageTestKit;

namespace {

constexpr int IDC_DOCS_LIST = 5309;
constexpr int IDC_DOCS_OPEN = 7410;

std::vector<CString> g_Opened;
bool RecordOpen(const CString& path)
{
    g_Opened.push_back(path);
    return true;
}

// Pumps of a project saved as Plant.vdp in a folder of the test's own, with documents whose
// local copies exist when asked.
class RelatedDocumentsPageTest : public ::testing::Test {
protected:
    RelatedDocumentsPageTest() : m_Objects({"P-10", "P-2", "P-3"})
    {
        m_Objects.project.m_Path = (m_Temp.Path().string() + "/Plant.vdp").c_str();
        g_Opened.clear();
        CPPCoordinationRelatedDocuments::s_pfnOpenFile = &RecordOpen;
    }
    ~RelatedDocumentsPageTest() override { CPPCoordinationRelatedDocuments::s_pfnOpenFile = nullptr; }

    CRelatedDocument* AddDocument(BYTE kind, const char* fileName, const char* title,
                                  std::initializer_list<CComponent*> equipment, bool copyExists)
    {
        auto* document = new CRelatedDocument;
        document->SetKind(kind);
        document->m_EquipmentType = "Pump";
        document->m_Manufacturer = "Acme";
        document->m_FileName = fileName;
        document->m_Title = title;
        for (CComponent* component : equipment)
            document->AddEquipment(component);
        m_Objects.project.m_RelatedDocumentArray.Add(document);
        if (copyExists) {
            const std::filesystem::path folder =
                m_Temp / "Plant - Related Documents" / GetRelatedDocumentKindName(kind, false).str() / "Pump" / "Acme";
            std::filesystem::create_directories(folder);
            std::ofstream(folder / fileName) << "x";
        }
        return document;
    }

    std::unique_ptr<CPSSharedPages> Open(const CObArray& selection)
    {
        auto sheet = std::make_unique<CPSSharedPages>(selection);
        sheet->Create();
        sheet->SetActivePage(sheet->m_Documents.get());
        return sheet;
    }
    static CListCtrl& List(CPSSharedPages& sheet)
    {
        return *static_cast<CListCtrl*>(sheet.m_Documents->GetDlgItem(IDC_DOCS_LIST));
    }
    static std::vector<CString> Row(CListCtrl& list, int item)
    {
        std::vector<CString> out;
        for (int column = 0; column < list.GetColumnCount(); ++column)
            out.push_back(list.GetItemText(item, column));
        return out;
    }

    CMessageBoxRecorder m_Messages;
    TempFolder m_Temp;
    Components m_Objects;
};

} // namespace

TEST_F(RelatedDocumentsPageTest, ListsOnlyDocumentsOnDiskForTheEditedEquipment)
{
    CComponent* p10 = m_Objects.items[0];
    CComponent* p2 = m_Objects.items[1];
    CComponent* p3 = m_Objects.items[2];
    AddDocument(2, "sub.pdf", "Submittal", {p10, p2}, true);
    AddDocument(1, "lit.pdf", "Catalogue", {p3}, true);
    AddDocument(1, "gone.pdf", "Missing", {p10}, false); // held, but not in the folder
    auto sheet = Open(m_Objects.selection);
    CListCtrl& list = List(*sheet);
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetColumnCount(), 4);
    // Sorted by kind name: "Literature" before "Submittal"; the tags in natural order.
    EXPECT_EQ(Row(list, 0), (std::vector<CString>{"Literature", "lit.pdf", "Catalogue", "P-3"}));
    EXPECT_EQ(Row(list, 1), (std::vector<CString>{"Submittal", "sub.pdf", "Submittal", "P-2, P-10"}));
    EXPECT_TRUE(sheet->m_Documents->GetMissingIds().empty());
}

TEST_F(RelatedDocumentsPageTest, OpenFollowsTheSelection)
{
    AddDocument(1, "lit.pdf", "Catalogue", {m_Objects.items[0]}, true);
    CObArray one;
    one.Add(m_Objects.items[0]);
    auto sheet = Open(one);
    CListCtrl& list = List(*sheet);
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetColumnCount(), 3);
    CWnd* open = sheet->m_Documents->GetDlgItem(IDC_DOCS_OPEN);
    EXPECT_FALSE(open->IsWindowEnabled());
    list.DoubleClickItem(-1); // empty space opens nothing
    EXPECT_TRUE(g_Opened.empty());
    list.ClickItem(0);
    EXPECT_TRUE(open->IsWindowEnabled());
    static_cast<CButton*>(open)->Click();
    ASSERT_EQ(g_Opened.size(), 1u);
    EXPECT_NE(g_Opened[0].Find("lit.pdf"), -1);
}

TEST_F(RelatedDocumentsPageTest, AnUntitledProjectListsNothing)
{
    AddDocument(1, "lit.pdf", "Catalogue", {m_Objects.items[0]}, true);
    m_Objects.project.m_Path.Empty();
    auto sheet = Open(m_Objects.selection);
    EXPECT_EQ(List(*sheet).GetItemCount(), 0);
}
