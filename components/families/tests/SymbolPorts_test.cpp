// Every symbol of the equipment data file the build writes, checked against the ports of the
// component class whose symbol it is (found through the family table): the symbol defines
// exactly the class's ports, each on the side our symbol conventions give it
// (resources/symbols/README.md), with the connection type and flow role of the class's port.
#include "components/families/Families.h"
#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/CConnectPointMaster.h"
#include "model/CQuorvexDataFile.h"
#include "model/ConnectionTypes.h"
#include "model/project/CProject.h"
#include "model/project/ComponentFamilyTable.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <vector>

#ifndef VT_DATA_FILE
#error "VT_DATA_FILE names the equipment data file that the build writes"
#endif

namespace {

constexpr BYTE L = PortDirection::Left;
constexpr BYTE R = PortDirection::Right;
constexpr BYTE T = PortDirection::Top;
constexpr BYTE B = PortDirection::Bottom;
constexpr BYTE NoType = 0xFF; // the class has no port of its own there (generic symbols)

struct PortRule {
    int index;
    BYTE connectionType;
    BYTE flowRole;
    std::set<BYTE> sides; // where the symbol may put it
};

// By family class: the ports every symbol of the class defines.
const std::map<std::string, std::vector<PortRule>>& Rules()
{
    using namespace ConnectionType;
    using namespace PortFlowRole;
    static const std::map<std::string, std::vector<PortRule>> rules = {
        // The generic symbols' two ports serve the classes that fall back to them.
        {"CComponent", {{0, NoType, 0, {L}}, {1, NoType, 0, {R}}}},
        // Suction on the left; discharge straight through (inline) or up (end suction, split
        // case, sump).
        {"CPump", {{0, Hydronic, Inlet, {L}}, {1, Hydronic, Outlet, {R, T}}}},
        {"CCondensateNeutralizer", {{0, Hydronic, Inlet, {L}}, {1, Hydronic, Outlet, {R}}}},
        {"CFlowSwitch", {{0, Hydronic, PortFlowRole::None, {B}}}},
        {"CFluidFilter", {{0, Hydronic, Inlet, {L}}, {1, Hydronic, Outlet, {R}}, {2, Hydronic, PortFlowRole::None, {B}}}},
        // Supply, return and exhaust at the ceiling; transfer in on the left, out on the right.
        {"CSpace",
         {{0, Air, Inlet, {T}}, {1, Air, Outlet, {T}}, {2, Air, Outlet, {T}}, {3, Air, Inlet, {L}}, {4, Air, Outlet, {R}}}},
        // A section of its unit: no ports.
        {"CPlenum", {}},
    };
    return rules;
}

// True when the port point lies beyond the drawing on its side (a connector leaves it outward).
bool LiesOutside(const CConnectPointMaster& port, const CRectD& bounds)
{
    const CPointD& p = port.m_DisplayData.m_Offset;
    switch (port.m_DisplayData.m_Direction) {
    case PortDirection::Left:
        return p.x <= bounds.left;
    case PortDirection::Right:
        return p.x >= bounds.right;
    case PortDirection::Top:
        return p.y <= bounds.top;
    case PortDirection::Bottom:
        return p.y >= bounds.bottom;
    default:
        return false;
    }
}

TEST(SymbolPorts, EverySymbolDefinesItsClassesPortsOnTheirSides)
{
    RegisterAllFamilies();
    CMessageBoxRecorder messages;
    CQuorvexDataFile dataFile(VT_DATA_FILE);
    ASSERT_TRUE(dataFile.Load());
    CProject project;
    int checked = 0;
    for (WORD id = 0; id <= MasterId::LastDataFileId; ++id) {
        const CComponentMaster* master = dataFile.GetMaster(id);
        if (!master)
            continue;
        SCOPED_TRACE(testing::Message() << "symbol " << id);
        const ComponentFamily* family = FindComponentFamily(id);
        ASSERT_NE(family, nullptr);
        const auto rule = Rules().find(family->m_ClassName);
        ASSERT_NE(rule, Rules().end()) << family->m_ClassName << " has symbols but no port rules here";

        CComponent* prototype = GetComponentPrototype(&project, id);
        ASSERT_NE(prototype, nullptr) << family->m_ClassName;
        std::set<int> defined;
        for (const CConnectPointMaster* port : master->m_ConnectPointMasterArray) {
            if (port->m_PortIndex & PortIndex::SecondList)
                continue; // control wiring, laid out in the symbol's wiring area
            EXPECT_TRUE(defined.insert(port->m_PortIndex).second) << "port " << port->m_PortIndex << " twice";
            EXPECT_TRUE(LiesOutside(*port, master->m_Bounds)) << "port " << port->m_PortIndex;
        }
        std::set<int> expected;
        for (const PortRule& r : rule->second) {
            expected.insert(r.index);
            const CConnectPointMaster* port = nullptr;
            for (const CConnectPointMaster* p : master->m_ConnectPointMasterArray)
                if (p->m_PortIndex == r.index)
                    port = p;
            ASSERT_NE(port, nullptr) << "port " << r.index;
            EXPECT_TRUE(r.sides.count(port->m_DisplayData.m_Direction)) << "port " << r.index;
            if (r.connectionType == NoType)
                continue;
            ASSERT_LT(r.index, prototype->m_ConnectPointArray.GetSize());
            EXPECT_EQ(prototype->m_ConnectPointArray[r.index].m_ConnectionType, r.connectionType) << "port " << r.index;
            EXPECT_EQ(prototype->m_ConnectPointArray[r.index].m_FlowRole, r.flowRole) << "port " << r.index;
        }
        EXPECT_EQ(defined, expected);
        if (family->m_Make != FamilyMake::Plain) {
            EXPECT_EQ(prototype->m_ConnectPointArray.GetSize(), static_cast<INT_PTR>(expected.size()));
        }
        ++checked;
    }
    // The generic pair, 76 pumps, 36 + 4 + 6 specialties, 4 spaces and 4 plenums.
    EXPECT_EQ(checked, 2 + 76 + 46 + 8);
    ReleaseComponentPrototypes();
}

} // namespace
