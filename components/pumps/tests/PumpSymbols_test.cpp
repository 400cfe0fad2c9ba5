#include "components/pumps/CPump.h"
#include "components/pumps/tests/PumpsTestKit.h"

#include "model/CComponentMaster.h"
#include "model/CConnectPointMaster.h"
#include "model/CQuorvexDataFile.h"
#include "model/project/ComponentFamilyTable.h"
#include "tools/qvdbuild/CSymbolSource.h"

#include <memory>
#include <set>

namespace {

class PumpSymbolsTest : public PumpTest {
protected:
    void SetUp() override
    {
        PumpTest::SetUp();
        CSymbolSource source;
        ASSERT_TRUE(source.ReadFile(CString(VT_SOURCE_DIR "/resources/symbols/pumps.txt"))) << source.GetError();
        m_DataFile = std::make_unique<CQuorvexDataFile>("pumps.qvd");
        source.MoveInto(*m_DataFile);
    }

    // The port indexes of the symbol, with -1 when it exists; empty when the file lacks it.
    std::set<int> PortsOf(WORD id) const
    {
        std::set<int> ports;
        if (const CComponentMaster* master = m_DataFile->GetMaster(id)) {
            for (INT_PTR i = 0; i < master->m_ConnectPointMasterArray.GetSize(); ++i)
                ports.insert(master->m_ConnectPointMasterArray[i]->m_PortIndex);
            ports.insert(-1);
        }
        return ports;
    }

    std::unique_ptr<CQuorvexDataFile> m_DataFile;
};

} // namespace

TEST_F(PumpSymbolsTest, MastersByTypeDiffusersAndFlanges)
{
    struct Case {
        const char* name;
        BYTE type;
        WORD diffusers; // option bits 0x0010 and 0x0020
        BYTE flanges;
        bool floorPlan;
        WORD plain, other;
    };
    const Case cases[] = {
        {"end-suction, suction side", 1, 0x0010, 1, false, 493, 4435},
        // Types 0-2: the discharge-side bit does not count.
        {"end-suction, discharge bit only", 2, 0x0020, 1, false, 6, 4438},
        {"vertical close-coupled, both", 3, 0x0030, 1, false, 497, 4439},
        {"vertical close-coupled, suction", 3, 0x0010, 1, false, 495, 4440},
        {"vertical close-coupled, discharge", 3, 0x0020, 1, false, 498, 4441},
        {"vertical close-coupled, none", 3, 0x0000, 1, false, 7, 4442},
        {"sump", 4, 0x0030, 1, false, 8, 4443},
        {"split case, discharge", 7, 0x0020, 1, false, 528, 4454},
        {"close-coupled inline, none", 9, 0x0000, 1, false, 11, 4462},
        {"vertical split case", 10, 0x0010, 1, false, 222, 4463},
        {"maker's line 3", 14, 0x0000, 1, false, 6247, 6248},
        {"circulator, no flanges", 8, 0x0000, 0, false, 5, 4456},
        {"circulator, shut-off flanges", 8, 0x0000, 1, false, 1593, 4457},
        {"circulator, standard flanges", 8, 0x0000, 2, false, 1594, 4458},
        {"circulator on the plan", 8, 0x0000, 0, true, 2419, 1088},
        {"circulator on the plan, standard", 8, 0x0000, 2, true, 2421, 1592},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPump p(&m_Project, 0, c.type);
        p.m_PumpOptions = static_cast<WORD>((p.m_PumpOptions & ~0x0030) | c.diffusers);
        p.m_Flanges = c.flanges;
        p.m_bFloorPlan = c.floorPlan;
        CPump otherView(p);
        otherView.m_bTopView = true;
        EXPECT_EQ(p.GetMasterId(&p), c.plain);
        EXPECT_EQ(p.GetMasterId(&otherView), c.other);
        EXPECT_EQ(PortsOf(c.plain), (std::set<int>{-1, 0, 1}));
        EXPECT_EQ(PortsOf(c.other), (std::set<int>{-1, 0, 1}));
    }
    // Off the schematic, other types and unknown codes take the base rule.
    CPump plan(&m_Project, 0, 6);
    plan.m_bFloorPlan = true;
    CComponent& base = plan;
    EXPECT_EQ(plan.GetMasterId(&plan), base.CComponent::GetMasterId(&plan));
}

TEST_F(PumpSymbolsTest, EveryMasterOfEveryChoiceShips)
{
    for (BYTE type = 0; type <= 14; ++type) {
        for (WORD bits : {0x0000, 0x0010, 0x0020, 0x0030}) {
            for (BYTE flanges = 0; flanges <= 2; ++flanges) {
                CPump p(&m_Project, 0, type);
                p.m_PumpOptions = static_cast<WORD>((p.m_PumpOptions & ~0x0030) | bits);
                p.m_Flanges = flanges;
                CPump otherView(p);
                otherView.m_bTopView = true;
                for (const CPump* drawn : {&p, &otherView})
                    EXPECT_EQ(PortsOf(p.GetMasterId(drawn)), (std::set<int>{-1, 0, 1}))
                        << int(type) << " " << bits << " " << int(flanges);
            }
        }
    }
}

namespace {

// Releases the cached prototypes, so that no test sees another's.
class PumpPrototypeTest : public PumpTest {
protected:
    void TearDown() override { ReleaseComponentPrototypes(); }
};

} // namespace

// Every row of the pump family names the variant whose symbol it is: a pump given the row's
// type, diffusers and flanges, shown in the row's view, chooses that id; its prototype is a pump
// with a separately drawn drive on the row's floor-plan side.
TEST_F(PumpPrototypeTest, EveryRowIsTheInverseOfTheSymbolChoice)
{
    const ComponentFamily& pumps = ComponentFamilyTable[76];
    ASSERT_STREQ(pumps.m_ClassName, "CPump");
    std::set<WORD> ids;
    for (int r = 0; r < pumps.m_RowCount; ++r) {
        const WORD id = pumps.GetId(r);
        SCOPED_TRACE(id);
        ids.insert(id);
        CPump pump(&m_Project, 0, pumps.GetByte(r, 4));
        const WORD diffusers = static_cast<WORD>((pumps.GetByte(r, 5) ? 0x0010 : 0) | (pumps.GetByte(r, 6) ? 0x0020 : 0));
        pump.m_PumpOptions = static_cast<WORD>((pump.m_PumpOptions & ~0x0030) | diffusers);
        pump.m_Flanges = pumps.GetByte(r, 7);
        pump.m_bFloorPlan = pumps.GetByte(r, 2) != 0;
        CPump shown(pump);
        shown.m_bTopView = pumps.GetByte(r, 3) != 0;
        EXPECT_EQ(pump.GetMasterId(&shown), id);

        auto* prototype = dynamic_cast<CPump*>(GetComponentPrototype(&m_Project, id));
        ASSERT_NE(prototype, nullptr);
        EXPECT_EQ(prototype->m_DriveBy, 2);
        EXPECT_EQ(prototype->m_bFloorPlan, pumps.GetByte(r, 2) != 0);
        EXPECT_EQ(GetComponentPrototype(&m_Project, id), prototype);
    }
    EXPECT_EQ(ids.size(), 76u);
}

// An old data file's one-byte annotation codes become the pump's items: a blank stands for flow,
// head and portion (10, 11, 19), any other code for the tag (2); each code in its order.
TEST_F(PumpPrototypeTest, OldAnnotationCodesExpandThroughThePumpPrototype)
{
    CComponentMaster master(490);
    CMyArray<WORD, WORD> codes;
    codes.Add(' ');
    codes.Add('T');
    master.m_AnnotationPointArray.Add(new CAnnotationPoint(CPointD(0.3, -0.3), 7, codes));
    master.UpgradeAnnotationPoints(&m_Project);
    ASSERT_EQ(master.m_AnnotationPointArray.GetSize(), 1);
    const CMyArray<WORD, WORD>& items = master.m_AnnotationPointArray[0]->m_ItemIds;
    ASSERT_EQ(items.GetSize(), 4);
    EXPECT_EQ(items[0], 10);
    EXPECT_EQ(items[1], 11);
    EXPECT_EQ(items[2], 19);
    EXPECT_EQ(items[3], 2);
}
