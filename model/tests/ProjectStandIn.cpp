#include "model/tests/ProjectStandIn.h"

namespace ProjectStandIn {

namespace {
std::map<const CProject*, Answers>& Scripts()
{
    static std::map<const CProject*, Answers> scripts;
    return scripts;
}
} // namespace

Answers& For(const CProject& project)
{
    return Scripts()[&project];
}

void Forget(const CProject& project)
{
    Scripts().erase(&project);
}

} // namespace ProjectStandIn

using ProjectStandIn::For;

void CProject::SetModified()
{
    ++For(*this).modifiedCalls;
}

CProjectDispObj* CProject::FindOutermostContainerObject(const CProjectDispObj* obj, bool) const
{
    const auto& map = For(*this).outermostContainer;
    const auto it = map.find(obj);
    return it == map.end() ? nullptr : it->second;
}

int CProject::GetKindTotal(const CProjectDispObj* obj) const
{
    const auto& map = For(*this).kindTotal;
    const auto it = map.find(obj);
    return it == map.end() ? 1 : it->second;
}

int CProject::GetAutoNumber(const CProjectDispObj* obj) const
{
    const auto& map = For(*this).autoNumber;
    const auto it = map.find(obj);
    return it == map.end() ? 1 : it->second;
}

void CProject::InvalidateControlsViewports(CProjectDispObj* changed)
{
    For(*this).viewportInvalidations.push_back(changed);
}

CString CProject::GetRoomTagsText(const CProjectDispObj* obj) const
{
    ProjectStandIn::Answers& answers = For(*this);
    answers.roomQueries.push_back(obj);
    const auto it = answers.roomTags.find(obj);
    return it == answers.roomTags.end() ? CString() : it->second;
}

int CProject::GetObjectIndex(const CProjectDispObj* obj) const
{
    const auto& objects = For(*this).objects;
    for (std::size_t i = 0; obj && i < objects.size(); ++i) {
        if (objects[i] == obj)
            return static_cast<int>(i);
    }
    return -1;
}

CProjectDispObj* CProject::GetObjectByIndex(int index) const
{
    const auto& objects = For(*this).objects;
    return index >= 0 && static_cast<std::size_t>(index) < objects.size() ? objects[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

bool CProject::ContainsComponent(const CProjectDispObj* obj) const
{
    return For(*this).components.count(obj) != 0;
}

double CProject::ApplyDrawingScale(double value, bool floorPlan) const
{
    const ProjectStandIn::Answers& answers = For(*this);
    return value * (floorPlan ? answers.floorPlanScale : answers.schematicScale);
}

COLORREF CProject::MapColor(COLORREF colour, int flags) const
{
    ProjectStandIn::Answers& answers = For(*this);
    answers.mapColorCalls.emplace_back(colour, flags);
    if (!answers.greyScheme)
        return colour;
    const COLORREF grey = ((colour & 0xFF) + ((colour >> 8) & 0xFF) + ((colour >> 16) & 0xFF)) / 3;
    return grey | (grey << 8) | (grey << 16);
}

bool CProject::HasConnectorAtPort(const CComponent* component, int port) const
{
    return For(*this).connectedPorts.count({component, port}) != 0;
}

bool CProject::GetSingleConnectorColourAtPort(const CComponent* component, int port, COLORREF& colour) const
{
    const auto& map = For(*this).singleConnectorColour;
    const auto it = map.find({component, port});
    if (it == map.end())
        return false;
    colour = it->second;
    return true;
}
