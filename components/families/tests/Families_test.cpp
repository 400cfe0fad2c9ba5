// The list of families and their descriptors: every class a descriptor names is made through
// the project file's tag table and the type catalogue once the families are registered, its
// tags and ids are its own, and the file version it gives is the one its record writes. And the
// named requests: each is answered by the resolver or by the families' objects, or marked as
// not answered yet.
#include "components/families/Families.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CUpdateInfo.h"
#include "model/project/CProject.h"
#include "model/project/FamilyDescriptor.h"
#include "model/project/RequestKinds.h"
#include "model/project/RequestNames.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "view/InsertCommandTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class FamiliesTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterAllFamilies(); }
    CProject m_Project;
};

// The object the tag table makes for the class, from whichever list holds its tag.
std::unique_ptr<CObject> MakeThroughTagTable(WORD tag, CProject* project)
{
    for (auto list : {ProjectClassFactory::List::Component, ProjectClassFactory::List::Connector}) {
        if (CObject* made = ProjectClassFactory::Create(list, tag, project))
            return std::unique_ptr<CObject>(made);
    }
    return nullptr;
}

WORD TagOf(const CObject* object)
{
    if (const auto* component = dynamic_cast<const CComponent*>(object))
        return component->m_ClassTag;
    if (const auto* connector = dynamic_cast<const CConnector*>(object))
        return connector->m_ClassTag;
    return 0;
}

} // namespace

TEST_F(FamiliesTest, EveryListedFamilyHasItsClasses)
{
    std::set<std::string> names;
    for (const FamilyDescriptor* family : GetFamilies()) {
        SCOPED_TRACE(family->m_Name);
        EXPECT_TRUE(names.insert(family->m_Name).second) << "listed twice";
        EXPECT_FALSE(family->m_Classes.empty());
    }
    EXPECT_FALSE(names.empty());
}

TEST_F(FamiliesTest, EachClassIsMadeByItsTagAndItsType)
{
    std::set<WORD> tags;
    std::set<WORD> types;
    for (const FamilyDescriptor* family : GetFamilies()) {
        for (const FamilyClass& c : family->m_Classes) {
            SCOPED_TRACE(c.m_ClassTag);
            EXPECT_TRUE(tags.insert(c.m_ClassTag).second) << "a tag of two classes";
            const std::unique_ptr<CObject> made = MakeThroughTagTable(c.m_ClassTag, &m_Project);
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(TagOf(made.get()), c.m_ClassTag);
            if (c.m_TypeId == ComponentType::None) {
                EXPECT_EQ(c.m_CreateComponent, nullptr);
                continue;
            }
            EXPECT_TRUE(types.insert(c.m_TypeId).second) << "a type id of two classes";
            EXPECT_EQ(GetComponentTypeClassTag(c.m_TypeId), c.m_ClassTag);
            // The catalogue builds the type's class once its family has entered it.
            EXPECT_NE(CreateComponentForTypeId(c.m_TypeId, &m_Project), nullptr);
        }
    }
}

TEST_F(FamiliesTest, EachClassWritesTheVersionItsDescriptorGives)
{
    for (const FamilyDescriptor* family : GetFamilies()) {
        for (const FamilyClass& c : family->m_Classes) {
            SCOPED_TRACE(c.m_ClassTag);
            const std::unique_ptr<CObject> made = MakeThroughTagTable(c.m_ClassTag, &m_Project);
            ASSERT_NE(made, nullptr);
            ProjectRecords::CProjectRecordFile out(&m_Project);
            if (auto* component = dynamic_cast<CComponent*>(made.get()))
                RecordArchive::Store(*component, out);
            else if (auto* connector = dynamic_cast<CConnector*>(made.get()))
                RecordArchive::Store(*connector, out);
            bool listed = false;
            for (const CObjectVersion& entry : out.GetVersionTable()) {
                if (entry.m_Tag == c.m_ClassTag) {
                    listed = true;
                    EXPECT_EQ(entry.m_Version, c.m_FileVersion);
                }
            }
            // A class without an entry of its own writes only its base record.
            if (!listed) {
                EXPECT_EQ(c.m_FileVersion, 0);
            }
        }
    }
}

// ---- Named requests

namespace {

// The status a component or a connector answers a request with at one of its ports (1: it
// passes the request on, the answer of an object that does not answer it).
BYTE AnswerOf(CObject* object, int kind, int port)
{
    const int code = CUpdateInfo::MakeCode(kind, 0);
    if (auto* component = dynamic_cast<CComponent*>(object))
        return component->AnswerPathRequest(nullptr, code, port);
    if (auto* connector = dynamic_cast<CConnector*>(object))
        return connector->AnswerPathRequest(nullptr, code, nullptr, port);
    return 1;
}

// Every object the families build: each class's new object, and one from each of its insert
// commands (so that every variant a command makes is asked too).
std::vector<std::unique_ptr<CObject>> EveryFamilyObject(CProject* project)
{
    std::vector<std::unique_ptr<CObject>> objects;
    for (const FamilyDescriptor* family : GetFamilies()) {
        for (const FamilyClass& c : family->m_Classes) {
            objects.push_back(MakeThroughTagTable(c.m_ClassTag, project));
            if (!c.m_ClassName || !c.m_BuildInsert)
                continue;
            for (const InsertFamily& range : InsertCommandTable::Families()) {
                if (std::string(range.m_ClassName) != c.m_ClassName)
                    continue;
                for (UINT id = range.m_First; id <= range.m_Last; ++id) {
                    InsertVariant codes;
                    if (InsertCommandTable::Decode(id, codes)) {
                        if (CComponent* built = c.m_BuildInsert(project, codes))
                            objects.emplace_back(built);
                    }
                }
            }
        }
    }
    return objects;
}

} // namespace

TEST_F(FamiliesTest, EveryNamedRequestIsAnsweredOrMarkedNotYet)
{
    const std::vector<std::unique_ptr<CObject>> objects = EveryFamilyObject(&m_Project);
    ASSERT_GT(objects.size(), 3u);
    int previous = -1;
    for (const RequestName& name : GetRequestNames()) {
        SCOPED_TRACE(name.m_Name);
        EXPECT_GT(name.m_Kind, previous);
        previous = name.m_Kind;
        EXPECT_EQ(FindRequestName(name.m_Kind), &name);
        EXPECT_NE(std::string(name.m_Meaning), "");
        bool answeredByObjects = false;
        for (const auto& object : objects) {
            for (int port = 0; port < 3 && !answeredByObjects; ++port)
                answeredByObjects = AnswerOf(object.get(), name.m_Kind, port) != 1;
        }
        switch (name.m_AnsweredBy) {
        case RequestAnsweredBy::Resolver:
            EXPECT_NE(FindRequestKind(name.m_Kind), nullptr) << "the resolver has no entry";
            break;
        case RequestAnsweredBy::Objects:
            EXPECT_EQ(FindRequestKind(name.m_Kind), nullptr) << "the resolver answers it";
            EXPECT_TRUE(answeredByObjects) << "no object of the families answers it";
            break;
        case RequestAnsweredBy::NotYet:
            EXPECT_EQ(FindRequestKind(name.m_Kind), nullptr);
            EXPECT_FALSE(answeredByObjects) << "answered, but marked as not answered yet";
            break;
        }
    }
    // A kind without a name has no entry.
    EXPECT_EQ(FindRequestName(0x7FFF), nullptr);
}

TEST(RequestNames, EveryKindTheResolverAnswersOrAsksHasAName)
{
    int count = 0;
    const RequestKind* kinds = GetRequestKinds(count);
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        const RequestKind& entry = kinds[i];
        SCOPED_TRACE(entry.kind);
        const RequestName* name = FindRequestName(entry.kind);
        ASSERT_NE(name, nullptr) << "the resolver answers a kind without a name";
        EXPECT_EQ(name->m_AnsweredBy, RequestAnsweredBy::Resolver);
        // The kinds the resolver asks the objects met are named too.
        for (const int asked : {static_cast<int>(entry.askedKind), static_cast<int>(entry.secondKind)}) {
            if (asked != 0) {
                EXPECT_NE(FindRequestName(asked), nullptr) << "asks kind " << asked;
            }
        }
    }
}
