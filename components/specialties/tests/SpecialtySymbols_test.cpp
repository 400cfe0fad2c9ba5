#include "components/specialties/CCondensateNeutralizer.h"
#include "components/specialties/CFlowSwitch.h"
#include "components/specialties/CFluidFilter.h"
#include "components/specialties/RegisterSpecialties.h"
#include "components/specialties/tests/SpecialtyTestKit.h"

#include "model/CComponentMaster.h"
#include "model/CConnectPointMaster.h"
#include "model/CQuorvexDataFile.h"
#include "model/project/ComponentFamilyTable.h"
#include "model/project/ComponentTypeCatalogue.h"
#include "model/project/ProjectClassFactory.h"
#include "tools/qvdbuild/CSymbolSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

class SpecialtySymbolsTest : public SpecialtyTest {
protected:
    void SetUp() override
    {
        SpecialtyTest::SetUp();
        CSymbolSource source;
        ASSERT_TRUE(source.ReadFile(CString(VT_SOURCE_DIR "/resources/symbols/generic.txt"))) << source.GetError();
        m_DataFile = std::make_unique<CQuorvexDataFile>("generic.qvd");
        source.MoveInto(*m_DataFile);
    }

    // The port indexes of the symbol; empty when the data file has no such symbol.
    std::set<int> PortsOf(WORD id) const
    {
        std::set<int> ports;
        if (const CComponentMaster* master = m_DataFile->GetMaster(id)) {
            for (INT_PTR i = 0; i < master->m_ConnectPointMasterArray.GetSize(); ++i)
                ports.insert(master->m_ConnectPointMasterArray[i]->m_PortIndex);
            ports.insert(-1); // the symbol exists
        }
        return ports;
    }

    std::unique_ptr<CQuorvexDataFile> m_DataFile;
};

} // namespace

TEST_F(SpecialtySymbolsTest, EverySymbolTheClassesAskForShipsWithTheirPorts)
{
    CFlowSwitch fs(&m_Project);
    CFlowSwitch otherView(&m_Project);
    otherView.m_bTopView = true;
    for (BYTE type = 0; type <= 1; ++type) {
        fs.m_Type = type;
        EXPECT_EQ(PortsOf(fs.GetMasterId(&fs)), (std::set<int>{-1, 0})) << int(type);
        EXPECT_EQ(PortsOf(fs.GetMasterId(&otherView)), (std::set<int>{-1, 0})) << int(type);
    }
    CCondensateNeutralizer n(&m_Project);
    for (BYTE type = 0; type <= 8; ++type) {
        n.m_Type = type;
        for (const bool plan : {false, true}) {
            n.m_bFloorPlan = plan;
            n.m_bTopView = false;
            EXPECT_EQ(PortsOf(n.GetMasterId(&n)), (std::set<int>{-1, 0, 1})) << int(type) << plan;
            n.m_bTopView = true;
            EXPECT_EQ(PortsOf(n.GetMasterId(&n)), (std::set<int>{-1, 0, 1})) << int(type) << plan;
        }
    }
    CFluidFilter f(&m_Project);
    CFluidFilter filterOtherView(&m_Project);
    filterOtherView.m_bTopView = true;
    for (BYTE type = 0; type <= 2; ++type) {
        f.m_Type = type;
        EXPECT_EQ(PortsOf(f.GetMasterId(&f)), (std::set<int>{-1, 0, 1, 2})) << int(type);
        EXPECT_EQ(PortsOf(f.GetMasterId(&filterOtherView)), (std::set<int>{-1, 0, 1, 2})) << int(type);
    }
}

TEST_F(SpecialtySymbolsTest, TheClassesAreRegisteredForFilesAndTheTypeCatalogue)
{
    struct Case {
        WORD tag;
        WORD typeId;
        const char* typeName;
    };
    const Case cases[] = {
        {0x1079, ComponentType::CondensateNeutralizer, "Condensate Neutralizer"},
        {0x1071, ComponentType::FlowSwitch, "Flow Switch"},
        {0x1087, ComponentType::FluidFilter, "Fluid Filter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeName);
        std::unique_ptr<CObject> made(
            ProjectClassFactory::Create(ProjectClassFactory::List::Component, c.tag, &m_Project));
        auto* component = dynamic_cast<CComponent*>(made.get());
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->m_ClassTag, c.tag);
        CString name;
        component->GetTypeName(name);
        EXPECT_EQ(name, c.typeName);
        EXPECT_NE(CreateComponentForTypeId(c.typeId, &m_Project), nullptr);
        // A class without overrides of its own keeps the shared defaults: green grips, no value
        // request answered, and no model while either text is empty.
        EXPECT_EQ(component->GetHandleColour(0), 0x00FF00u);
        EXPECT_EQ(component->HandleValueRequest(nullptr), 0);
        component->m_Manufacturer = "Maker";
        EXPECT_FALSE(component->HasModel());
        component->m_Model = "M-1";
        EXPECT_TRUE(component->HasModel());
    }
}

namespace {

// Releases the cached prototypes, so that no test sees another's.
class SpecialtyPrototypeTest : public SpecialtyTest {
protected:
    void TearDown() override { ReleaseComponentPrototypes(); }
};

// A specialty of the row's type, shown in the row's view, chooses the row's id.
template <class T>
WORD ChosenId(CProject& project, const ComponentFamily& family, int r)
{
    T component(&project);
    component.m_Type = family.GetByte(r, 4);
    component.m_bFloorPlan = family.GetByte(r, 2) != 0;
    T shown(component);
    shown.m_bTopView = family.GetByte(r, 3) != 0;
    return component.GetMasterId(&shown);
}

} // namespace

TEST_F(SpecialtyPrototypeTest, RowsInvertTheSymbolChoiceAndPrototypesFollowTheTable)
{
    struct Case {
        int family;
        const char* className;
        int rows;
        DWORD quantity; // the neutralizer's prototypes count two units
    };
    const Case cases[] = {
        {17, "CCondensateNeutralizer", 36, 2},
        {42, "CFlowSwitch", 4, 1},
        {44, "CFluidFilter", 6, 1},
    };
    for (const Case& c : cases) {
        const ComponentFamily& family = ComponentFamilyTable[c.family];
        ASSERT_STREQ(family.m_ClassName, c.className);
        ASSERT_EQ(family.m_RowCount, c.rows);
        for (int r = 0; r < family.m_RowCount; ++r) {
            const WORD id = family.GetId(r);
            SCOPED_TRACE(testing::Message() << c.className << " " << id);
            WORD chosen = 0;
            if (c.family == 17)
                chosen = ChosenId<CCondensateNeutralizer>(m_Project, family, r);
            else if (c.family == 42)
                chosen = ChosenId<CFlowSwitch>(m_Project, family, r);
            else
                chosen = ChosenId<CFluidFilter>(m_Project, family, r);
            EXPECT_EQ(chosen, id);
            CComponent* prototype = GetComponentPrototype(&m_Project, id);
            ASSERT_NE(prototype, nullptr);
            EXPECT_STREQ(prototype->GetRuntimeClass()->m_lpszClassName, c.className);
            EXPECT_EQ(prototype->m_Quantity, c.quantity);
            EXPECT_EQ(prototype->m_bFloorPlan, family.GetByte(r, 2) != 0);
        }
    }
}
