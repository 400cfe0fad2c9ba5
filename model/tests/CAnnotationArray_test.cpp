#include "model/CAnnotationArray.h"

#include "model/CAnnotationComponent.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/project/CProject.h"
#include "model/tests/AnnotationRecords.h"
#include "model/tests/RecordArchive.h"

#include <gtest/gtest.h>

using namespace RecordArchive;
using namespace AnnotationRecords;

namespace {

// The project's own list as its record holds it: the project passes itself as the owner.
const ArrayOwner ProjectList{57, 57, "CProject", "m_AnnotationArray"};

Bytes StoreList(const CAnnotationArray& list, CQuorvexFile& file)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        StoreObjectArray(ar, &file, list);
        ar.Close();
    }
    return Bytes(mem.GetData(), mem.GetData() + mem.GetLength());
}

void LoadList(CAnnotationArray& list, const Bytes& bytes, CQuorvexFile& file)
{
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    LoadAnnotationArray(ar, &file, list, ProjectList);
}

// One annotation of each class in a list of the test's own (not the project's), and the objects
// they annotate in the project: 0 a component, 1 a connector, 2 a room. The project owns those.
class AnnotationListFixture : public ::testing::Test {
public:
    AnnotationListFixture()
    {
        m_Project.InsertComponent(m_Pump, nullptr);
        m_Project.InsertConnector(m_Pipe);
        m_Project.InsertFloorPlanRoom(m_Room, nullptr);
        m_List.Add(new CAnnotationProject(&m_Project, CPointD(1.0, 1.0), 0, nullptr, Ids({0, 1})));
        m_List.Add(new CAnnotationText(&m_Project, CPointD(2.0, 2.0), 1, nullptr, "Mechanical room"));
        m_List.Add(new CAnnotationComponent(&m_Project, CPointD(3.0, 3.0), 2, m_Pump, Ids({2, 10})));
        auto* onPipe = new CAnnotationConnector(&m_Project, CPointD(0.0, -0.25), 6, nullptr, m_Pipe, Ids({634}));
        onPipe->m_FractionX = 0.5;
        m_List.Add(onPipe);
        m_List.Add(new CAnnotationFloorPlanObj(&m_Project, CPointD(0.5, 0.5), 1, nullptr, m_Room, Ids({2, 14})));
    }
    ~AnnotationListFixture() override { DeleteArrayElements(m_List); }

    CProject m_Project;
    COwnerComponent* m_Pump = new COwnerComponent(&m_Project, 0x1010, "Pump");
    COwnerConnector* m_Pipe = new COwnerConnector(&m_Project, 0x212, "Pipe");
    CFloorPlanRoom* m_Room = new CFloorPlanRoom(&m_Project);
    CAnnotationArray m_List;
};

} // namespace

TEST(CAnnotationArray, TagsNameTheClasses)
{
    CProject project;
    const struct {
        WORD tag;
        const CRuntimeClass* cls;
    } cases[] = {
        {0x222, RUNTIME_CLASS(CAnnotationProject)},
        {0x223, RUNTIME_CLASS(CAnnotationText)},
        {0x224, RUNTIME_CLASS(CAnnotationComponent)},
        {0x225, RUNTIME_CLASS(CAnnotationConnector)},
        {0x226, RUNTIME_CLASS(CAnnotationFloorPlanObj)},
        {0x220, nullptr},
        {0x221, nullptr},
        {0x227, nullptr},
        {0x200, nullptr},
        {0x1000, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        std::unique_ptr<CAnnotation> annotation(CreateAnnotationForTag(c.tag, &project));
        if (!c.cls) {
            EXPECT_EQ(annotation, nullptr);
            continue;
        }
        ASSERT_NE(annotation, nullptr);
        EXPECT_EQ(annotation->GetRuntimeClass(), c.cls);
        EXPECT_EQ(annotation->m_ClassTag, c.tag);
        EXPECT_EQ(annotation->m_pProject, &project);
    }
}

TEST_F(AnnotationListFixture, EveryClassRoundTripsInTheList)
{
    CProjectFile out(&m_Project);
    const Bytes bytes = StoreList(m_List, out);
    // DWORD count 5, then the first element's tag.
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{0x05, 0x00, 0x00, 0x00, 0x22, 0x02}));

    CAnnotationArray loaded;
    loaded.Add(new CAnnotationText(nullptr)); // held before: deleted by the load
    CProjectFile in(&m_Project);
    for (const CObjectVersion& entry : out.GetVersionTable())
        in.AddObjectVersion(entry.m_Tag, entry.m_Version);
    LoadList(loaded, bytes, in);
    ASSERT_EQ(loaded.GetSize(), 5);
    for (INT_PTR i = 0; i < loaded.GetSize(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded[i]->GetRuntimeClass(), m_List[i]->GetRuntimeClass());
        EXPECT_EQ(loaded[i]->m_pProject, &m_Project);
        EXPECT_FALSE(loaded[i]->Differs(*m_List[i]));
    }
    EXPECT_EQ(static_cast<CAnnotationText*>(loaded[1])->m_Text, "Mechanical room");
    EXPECT_EQ(static_cast<CAnnotationComponent*>(loaded[2])->m_pOwner, m_Pump);
    EXPECT_EQ(static_cast<CAnnotationConnector*>(loaded[3])->m_pOwner, m_Pipe);
    EXPECT_EQ(static_cast<CAnnotationFloorPlanObj*>(loaded[4])->m_pOwner, m_Room);
    DeleteArrayElements(loaded);
}

TEST_F(AnnotationListFixture, ATagOfNoAnnotationAbandonsTheLoad)
{
    CProjectFile out(&m_Project);
    Bytes bytes = StoreList(m_List, out);
    // The first element's tag becomes 0x221, which no annotation class carries.
    bytes[4] = 0x21;

    CProjectFile in(&m_Project);
    for (const CObjectVersion& entry : out.GetVersionTable())
        in.AddObjectVersion(entry.m_Tag, entry.m_Version);
    CAnnotationArray loaded;
    EXPECT_TRUE(RefusedAsUnreadable([&] { LoadList(loaded, bytes, in); },
                                    "CProject: m_AnnotationArray: Unsupported Object Type (stored version 57, "
                                    "current version 57)"));
    DeleteArrayElements(loaded);
}

TEST_F(AnnotationListFixture, DamagedListsThrowTheArchiveException)
{
    CProjectFile out(&m_Project);
    const Bytes bytes = StoreList(m_List, out);
    CProjectFile in(&m_Project);
    for (const CObjectVersion& entry : out.GetVersionTable())
        in.AddObjectVersion(entry.m_Tag, entry.m_Version);

    // Cut anywhere: the archive exception, and whatever was made stays in the list for its
    // owner to delete.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        CAnnotationArray loaded;
        EXPECT_THROW(LoadList(loaded, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)), in),
                     CArchiveException);
        DeleteArrayElements(loaded);
    }

    // A count of 0x40000000 is refused before anything is made or deleted.
    CAnnotationArray loaded;
    loaded.Add(new CAnnotationText(nullptr));
    Bytes hostile = {0x00, 0x00, 0x00, 0x40, 0x23, 0x02};
    EXPECT_THROW(LoadList(loaded, hostile, in), CArchiveException);
    EXPECT_EQ(loaded.GetSize(), 1);
    DeleteArrayElements(loaded);
}
