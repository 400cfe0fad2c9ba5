#include "model/project/ProjectClassFactory.h"

#include "model/CAnnotationComponent.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/CProjectShapeCircle.h"
#include "model/CProjectShapeEllipse.h"
#include "model/CProjectShapeGroup.h"
#include "model/CProjectShapeLineArrow.h"
#include "model/CProjectShapePolygon.h"
#include "model/CProjectShapePolylineArrow.h"
#include "model/CProjectShapeRoundSquare.h"
#include "model/CProjectShapeSquare.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlsViewportDestination.h"
#include "model/CControlsViewportSource.h"
#include "model/CFloorPlanDetail.h"
#include "model/CFloorPlanDoor.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanSkylight.h"
#include "model/CFloorPlanWall.h"
#include "model/CFloorPlanWindow.h"
#include "model/CLinkedFile.h"
#include "model/CPlenum.h"
#include "model/CSpace.h"
#include "model/CTransferAir.h"
#include "model/CVariableSpeedDrive.h"
#include "model/ClassTags.h"

#include <array>

namespace ProjectClassFactory {

namespace {

// The tags each list accepts, from first to last, less the tags the range leaves out.
struct ListTags {
    const char* m_Name; // the member, as the refusal texts name it
    WORD m_First;
    WORD m_Last;
    std::array<WORD, 5> m_Gaps; // 0: no gap
};

// One row per list, in file order (List).
//
// Components, 0x1000-0x109A: tag - 0x1000 is the component's place in the type list, 0x1000 the
//   component base. The gaps have no class: 0x1039, 0x103D, 0x105A, 0x1073, and 0x1043 (the
//   electric condensate pump, which lives only inside its host's data). Classes that only older
//   files hold, made so that they can be read and then replaced (see RegisterUpgrade):
//   0x1020 imposed heating load and 0x1021 imposed cooling load (-> imposed load 0x1027),
//   0x1024 fluid-to-fluid heat pump group (-> 0x1023), 0x1035 combined fire-smoke damper
//   (-> fire 0x104D, smoke 0x104E or fire-smoke 0x104F damper by its type), 0x1069 old
//   indirect tank heater (-> 0x106A). Chemical feed systems of class version below 3 may turn
//   into glycol feed systems (0x1004 -> 0x107A), relief valves of kind 0 and sub-kind 3 or 4
//   into air vents (0x102D -> 0x1060), control accessories of kinds 2, 3, 4, 5, 7 and 9 into
//   miscellaneous sensors (0x1076 -> 0x107F). The radiant mixing block (0x1057) and the Semmet
//   mixing block (0x1068) are made with configuration 1 and 2, as their prototypes are.
// Connectors, 0x210-0x219: the base; hydronic pipe, duct, steam pipe; analog, digital, network
//   and power control wiring; domestic water pipe, drain-waste-vent pipe.
// Transfer air, 0x202, the record of older files.
// Floor plan: walls 0x2004; rooms 0x2001; windows 0x2002, doors 0x2003 and skylights 0x2005.
// Annotations 0x222-0x226: project, text, component, connector, floor-plan object.
// Shapes 0x301-0x30D: group, line, rectangle, rounded rectangle, ellipse, (0x306 none),
//   polygon, polyline, square, rounded square, circle, arrow line, arrow polyline.
// Controls viewports: the source 0x401 and the destination 0x402.
// Linked files: the plain link 0x3000 and the load links of the load imports 0x3002, 0x3004,
//   0x3006, 0x3008, 0x300A (odd tags are their data records, never listed here).
constexpr ListTags Lists[] = {
    {"m_ComponentArray", 0x1000, 0x109A, {0x1039, 0x103D, 0x1043, 0x105A, 0x1073}},
    {"m_ConnectorArray", 0x210, 0x219, {}},
    {"m_TransferAirArray", 0x202, 0x202, {}},
    {"m_FloorPlanWallArray", 0x2004, 0x2004, {}},
    {"m_FloorPlanRoomArray", 0x2001, 0x2001, {}},
    {"m_FloorPlanObjArray", 0x2002, 0x2005, {0x2004}},
    {"m_AnnotationArray", 0x222, 0x226, {}},
    {"m_ProjectShapeArray", 0x301, 0x30D, {0x306}},
    {"m_ControlsViewportArray", 0x401, 0x402, {}},
    {"m_LinkedFileArray", 0x3000, 0x300A, {0x3001, 0x3003, 0x3005, 0x3007, 0x3009}},
};
static_assert(std::size(Lists) == static_cast<std::size_t>(List::Count));

// Every tag the lists accept lies in one of these blocks; the makers are kept by tag within them.
struct TagBlock {
    WORD m_First;
    WORD m_Last;
};
constexpr TagBlock Blocks[] = {{0x200, 0x2FF}, {0x300, 0x40F}, {0x1000, 0x10FF}, {0x2000, 0x200F}, {0x3000, 0x300F}};

constexpr std::size_t BlockSlots()
{
    std::size_t n = 0;
    for (const TagBlock& b : Blocks)
        n += static_cast<std::size_t>(b.m_Last - b.m_First + 1);
    return n;
}

struct Entry {
    CreateFunction m_Create = nullptr;
    UpgradeFunction m_Upgrade = nullptr;
};

std::array<Entry, BlockSlots()>& Entries()
{
    static std::array<Entry, BlockSlots()> entries{};
    return entries;
}

// The entry of the tag; null for a tag outside the blocks.
Entry* Find(WORD tag)
{
    std::size_t offset = 0;
    for (const TagBlock& b : Blocks) {
        if (tag >= b.m_First && tag <= b.m_Last)
            return &Entries()[offset + (tag - b.m_First)];
        offset += static_cast<std::size_t>(b.m_Last - b.m_First + 1);
    }
    return nullptr;
}

template <class T> CObject* Make(CProject* project)
{
    return new T(project);
}

CObject* MakeLinkedFile(CProject*)
{
    return new CLinkedFile;
}

} // namespace

bool Accepts(List list, WORD tag)
{
    const auto index = static_cast<std::size_t>(list);
    if (index >= std::size(Lists))
        return false;
    const ListTags& row = Lists[index];
    if (tag < row.m_First || tag > row.m_Last)
        return false;
    for (WORD gap : row.m_Gaps)
        if (gap != 0 && gap == tag)
            return false;
    return true;
}

const char* GetListName(List list)
{
    const auto index = static_cast<std::size_t>(list);
    return index < std::size(Lists) ? Lists[index].m_Name : "";
}

CObject* Create(List list, WORD tag, CProject* project)
{
    if (!Accepts(list, tag))
        return nullptr;
    const Entry* entry = Find(tag);
    return entry && entry->m_Create ? entry->m_Create(project) : nullptr;
}

UpgradeFunction GetUpgrade(WORD tag)
{
    const Entry* entry = Find(tag);
    return entry ? entry->m_Upgrade : nullptr;
}

CreateFunction GetMaker(WORD tag)
{
    const Entry* entry = Find(tag);
    return entry ? entry->m_Create : nullptr;
}

void RegisterClass(WORD tag, CreateFunction create)
{
    if (Entry* entry = Find(tag))
        entry->m_Create = create;
}

void RegisterUpgrade(WORD tag, UpgradeFunction upgrade)
{
    if (Entry* entry = Find(tag))
        entry->m_Upgrade = upgrade;
}

void RegisterModel()
{
    RegisterClass(ClassTag::Component, Make<CComponent>);
    RegisterClass(ClassTag::Plenum, Make<CPlenum>);
    RegisterClass(ClassTag::Space, Make<CSpace>);
    RegisterClass(ClassTag::FloorPlanDetail, Make<CFloorPlanDetail>);
    RegisterClass(ClassTag::VariableSpeedDrive, Make<CVariableSpeedDrive>);
    RegisterClass(ClassTag::Connector, Make<CConnector>);
    RegisterClass(ClassTag::TransferAir, Make<CTransferAir>);
    RegisterClass(ClassTag::FloorPlanWall, Make<CFloorPlanWall>);
    RegisterClass(ClassTag::FloorPlanRoom, Make<CFloorPlanRoom>);
    RegisterClass(ClassTag::FloorPlanWindow, Make<CFloorPlanWindow>);
    RegisterClass(ClassTag::FloorPlanDoor, Make<CFloorPlanDoor>);
    RegisterClass(ClassTag::FloorPlanSkylight, Make<CFloorPlanSkylight>);
    RegisterClass(ClassTag::AnnotationProject, Make<CAnnotationProject>);
    RegisterClass(ClassTag::AnnotationText, Make<CAnnotationText>);
    RegisterClass(ClassTag::AnnotationComponent, Make<CAnnotationComponent>);
    RegisterClass(ClassTag::AnnotationConnector, Make<CAnnotationConnector>);
    RegisterClass(ClassTag::AnnotationFloorPlanObj, Make<CAnnotationFloorPlanObj>);
    RegisterClass(ClassTag::ProjectShapeGroup, Make<CProjectShapeGroup>);
    RegisterClass(ClassTag::ProjectShapeLine, Make<CProjectShapeLine>);
    RegisterClass(ClassTag::ProjectShapeRect, Make<CProjectShapeRect>);
    RegisterClass(ClassTag::ProjectShapeRoundRect, Make<CProjectShapeRoundRect>);
    RegisterClass(ClassTag::ProjectShapeEllipse, Make<CProjectShapeEllipse>);
    RegisterClass(ClassTag::ProjectShapePolygon, Make<CProjectShapePolygon>);
    RegisterClass(ClassTag::ProjectShapePolyline, Make<CProjectShapePolyline>);
    RegisterClass(ClassTag::ProjectShapeSquare, Make<CProjectShapeSquare>);
    RegisterClass(ClassTag::ProjectShapeRoundSquare, Make<CProjectShapeRoundSquare>);
    RegisterClass(ClassTag::ProjectShapeCircle, Make<CProjectShapeCircle>);
    RegisterClass(ClassTag::ProjectShapeLineArrow, Make<CProjectShapeLineArrow>);
    RegisterClass(ClassTag::ProjectShapePolylineArrow, Make<CProjectShapePolylineArrow>);
    RegisterClass(ClassTag::ControlsViewportSource, Make<CControlsViewportSource>);
    RegisterClass(ClassTag::ControlsViewportDestination, Make<CControlsViewportDestination>);
    RegisterClass(ClassTag::LinkedFile, MakeLinkedFile);
}

} // namespace ProjectClassFactory
