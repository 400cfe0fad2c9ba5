#include "model/project/CProject.h"

#include "model/CComponent.h"
#include "model/CRelatedDocument.h"
#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// A project saved as Plant.vdp in a folder of the test's own.
class CSavedProject : public CProject {
public:
    CString GetDocumentPathName() const override { return m_Path; }
    CString m_Path;
};

class RelatedDocumentsForObjectsTest : public ::testing::Test {
protected:
    RelatedDocumentsForObjectsTest()
    {
        m_Project.m_Path = (m_Temp.Path().string() + "/Plant.vdp").c_str();
        for (CComponent*& component : m_Components) {
            component = new CComponent(&m_Project);
            m_Project.InsertComponent(component, nullptr);
        }
    }

    // A literature document of maker "Acme" for a pump, related to the equipment, whose local
    // copy exists when asked.
    CRelatedDocument* AddDocument(const char* fileName, std::initializer_list<CComponent*> equipment, bool copyExists)
    {
        auto* document = new CRelatedDocument;
        document->SetKind(1);
        document->m_EquipmentType = "Pump";
        document->m_Manufacturer = "Acme";
        document->m_FileName = fileName;
        for (CComponent* component : equipment)
            document->AddEquipment(component);
        m_Project.m_RelatedDocumentArray.Add(document);
        if (copyExists) {
            const std::filesystem::path folder = m_Temp / "Plant - Related Documents" / "Literature" / "Pump" / "Acme";
            std::filesystem::create_directories(folder);
            std::ofstream(folder / fileName) << "x";
        }
        return document;
    }

    std::vector<CRelatedDocument*> Found(std::initializer_list<CComponent*> objects)
    {
        CProjectDispObjArray list;
        for (CComponent* component : objects)
            list.Add(component);
        CMyObArray<CRelatedDocument> out;
        out.Add(m_Stale); // emptied first
        m_Project.GetRelatedDocumentsForObjects(out, list);
        return std::vector<CRelatedDocument*>(out.begin(), out.end());
    }

    TempFolder m_Temp;
    CSavedProject m_Project;
    CComponent* m_Components[3] = {};
    CRelatedDocument* m_Stale = nullptr;
};

} // namespace

TEST_F(RelatedDocumentsForObjectsTest, DocumentsOfTheObjectsWhoseCopyIsInTheProjectsFolder)
{
    CComponent* a = m_Components[0];
    CComponent* b = m_Components[1];
    CComponent* c = m_Components[2];
    CRelatedDocument* ofA = AddDocument("a.pdf", {a}, true);
    AddDocument("b.pdf", {b}, true);                          // not of the objects asked about
    AddDocument("missing.pdf", {a, b}, false);                // no local copy
    CRelatedDocument* ofBAndC = AddDocument("bc.pdf", {b, c}, true);
    CRelatedDocument* noMaker = AddDocument("a.pdf", {a}, true);
    noMaker->m_Manufacturer.Empty();                          // no local folder at all
    m_Stale = AddDocument("stale.pdf", {}, true);

    EXPECT_EQ(Found({a, c}), (std::vector<CRelatedDocument*>{ofA, ofBAndC}));
    EXPECT_EQ(Found({c}), (std::vector<CRelatedDocument*>{ofBAndC}));
    EXPECT_TRUE(Found({}).empty());

    // Every document, asked about or not, now works below the project's folder.
    const CString root = (m_Temp.Path().string() + "/Plant - Related Documents/").c_str();
    CString stored = root;
    stored.Replace('/', '\\');
    for (CRelatedDocument* document : m_Project.m_RelatedDocumentArray)
        EXPECT_EQ(document->m_LocalRoot, stored);
    EXPECT_EQ(ofA->GetLocalPath(), stored + "Literature\\Pump\\Acme\\a.pdf");
}

TEST_F(RelatedDocumentsForObjectsTest, AProjectWithoutAPathHasNoLocalCopies)
{
    CComponent* a = m_Components[0];
    AddDocument("a.pdf", {a}, true);
    m_Project.m_Path.Empty();
    EXPECT_TRUE(Found({a}).empty());
}
