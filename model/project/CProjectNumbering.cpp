// Automatic numbers and renumbering. An object's number is not stored: it is its place among the
// objects of its kind and prefix in the order of its list, so the order of the lists is what the
// numbers are, and renumbering an object is moving it in its list.
//
// A question about an uncontained object walks its list once. A question about a contained one
// walks only the contents of its outermost container, found through the project's index of the
// physical connections, and orders them by their places in the list: the same members in the same
// order as the walk of the whole list would meet them. Passes that ask about every object open a
// CNumberingScope, which answers from one walk of each list.
#include "model/project/CProject.h"

#include "model/CAnnotation.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanWall.h"
#include "model/project/CProjectObjectIndex.h"
#include "model/project/CUndoItems.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// How the members of one kind are found and counted.
struct KindRule {
    int list = -1;              // ProjectList code of the list walked; -1 for objects without numbers
    bool byUnits = false;       // a member counts its quantity unless it has a shared tag; else 1
    bool byContainer = false;   // a contained object counts only the members in its outermost container
    bool skipsAttached = false; // components attached to a host are not members
};

// The kind of an object by its class. The floor-plan classes are recognised by the list that
// holds them until they exist, so a floor-plan object outside its list has no kind yet.
KindRule RuleOf(const CProjectDispObj* obj, CProjectObjectIndex& index)
{
    KindRule rule;
    if (obj->IsKindOf(RUNTIME_CLASS(CComponent))) {
        rule.list = ProjectList::Component;
        rule.byUnits = rule.byContainer = rule.skipsAttached = true;
    } else if (obj->IsKindOf(RUNTIME_CLASS(CConnector))) {
        rule.list = ProjectList::Connector;
        rule.byUnits = true;
    } else if (obj->IsKindOf(RUNTIME_CLASS(CAnnotation))) {
        rule.list = ProjectList::Annotation;
    } else {
        int list = -1;
        if (index.Find(obj, &list) < 0)
            return rule;
        if (list == ProjectList::FloorPlanWall || list == ProjectList::FloorPlanRoom) {
            rule.list = list;
        } else if (list == ProjectList::FloorPlanObj) {
            rule.list = list;
            rule.byUnits = rule.byContainer = true;
        }
    }
    return rule;
}

const CObArray& NumberedList(const CProject& project, int list)
{
    // Numbering rules name only display lists, which always exist.
    return *project.GetListArray(list);
}

// Every element of the numbered lists is a display object.
const CProjectDispObj* NumberedObjectAt(const CObArray& array, INT_PTR i)
{
    return static_cast<const CProjectDispObj*>(array.GetAt(i));
}

// What the member adds to the numbers after it. Quantities are typed or read from a file, so
// sums are kept wide.
long long Contribution(const KindRule& rule, const CProjectDispObj* member)
{
    if (!rule.byUnits || member->HasSharedTag())
        return 1;
    return member->GetQuantity();
}

// A sum that does not fit an int answers the nearest int.
int ToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Whether obj can be a member of any group of its kind (the tests that need no prefix).
bool IsCandidate(const KindRule& rule, const CProjectDispObj* obj)
{
    if (!obj || obj->m_bUseOwnTag)
        return false;
    return !(rule.skipsAttached && static_cast<const CComponent*>(obj)->m_pHost);
}

// The members of one kind with one prefix: in one outermost container, or (null) anywhere.
struct KindQuery {
    KindRule rule;
    CString prefix;
    const CProjectDispObj* container = nullptr;
};

KindQuery QueryOf(const CProject& project, const KindRule& rule, const CProjectDispObj* obj)
{
    KindQuery query;
    query.rule = rule;
    obj->GetTagPrefix(query.prefix);
    if (rule.byContainer)
        query.container = project.FindOutermostContainerObject(obj, true);
    return query;
}

bool IsMember(const CProject& project, const KindQuery& query, const CProjectDispObj* obj)
{
    if (!IsCandidate(query.rule, obj))
        return false;
    CString prefix;
    obj->GetTagPrefix(prefix);
    if (prefix != query.prefix)
        return false;
    return !query.container || project.FindOutermostContainerObject(obj, true) == query.container;
}

// Calls visit(member, position) for the members in list order until it answers false.
template <class Visit>
void ForEachMember(const CProject& project, CProjectObjectIndex& index, const KindQuery& query, Visit visit)
{
    const CObArray& array = NumberedList(project, query.rule.list);
    if (!query.container) {
        for (INT_PTR i = 0; i < array.GetSize(); ++i) {
            const CProjectDispObj* obj = NumberedObjectAt(array, i);
            if (IsMember(project, query, obj) && !visit(obj, static_cast<int>(i)))
                return;
        }
        return;
    }
    // A member lies somewhere inside the container: its contents, level after level, are the
    // only candidates. Each object is looked at once, also in a ring of a damaged file.
    std::vector<std::pair<int, const CProjectDispObj*>> members;
    std::unordered_set<const CObject*> seen{query.container};
    std::vector<const CProjectDispObj*> holders{query.container};
    while (!holders.empty()) {
        const CProjectDispObj* holder = holders.back();
        holders.pop_back();
        CProjectDispObjArray contents;
        project.GetContainedObjects(contents, holder);
        for (const CProjectDispObj* obj : contents) {
            if (!obj || !seen.insert(obj).second)
                continue;
            holders.push_back(obj);
            int list = -1;
            const int position = index.Find(obj, &list);
            if (position >= 0 && list == query.rule.list && IsMember(project, query, obj))
                members.emplace_back(position, obj);
        }
    }
    std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [position, obj] : members) {
        if (!visit(obj, position))
            return;
    }
}

} // namespace

// ---- The answers of a numbering scope: one walk per list, each member's two numbers (among all
// members of its prefix, and among those in its outermost container) and the totals.

struct CProject::CNumberingScope::CNumbers {
    struct Entry {
        bool member = false;
        CString prefix;
        const CProjectDispObj* container = nullptr; // outermost, for kinds numbered by container
        long long number = 0;                       // among every member of the prefix
        long long numberInContainer = 0;            // among the members in the container
    };
    struct ListNumbers {
        bool built = false;
        INT_PTR length = 0; // of the list when it was walked
        std::unordered_map<const CObject*, Entry> entries;
        std::map<std::string, long long> totals;
        std::map<std::pair<std::string, const CObject*>, long long> containerTotals;
    };

    ListNumbers& Get(const CProject& project, const KindRule& rule)
    {
        ListNumbers& numbers = lists[rule.list];
        const CObArray& array = NumberedList(project, rule.list);
        if (numbers.built && numbers.length == array.GetSize())
            return numbers;
        numbers = ListNumbers();
        numbers.built = true;
        numbers.length = array.GetSize();
        for (INT_PTR i = 0; i < array.GetSize(); ++i) {
            const CProjectDispObj* obj = NumberedObjectAt(array, i);
            if (!obj)
                continue;
            Entry entry;
            entry.member = IsCandidate(rule, obj);
            if (entry.member) {
                obj->GetTagPrefix(entry.prefix);
                if (rule.byContainer)
                    entry.container = project.FindOutermostContainerObject(obj, true);
                const long long add = Contribution(rule, obj);
                long long& total = numbers.totals[entry.prefix.str()];
                entry.number = 1 + total;
                total += add;
                if (entry.container) {
                    long long& inContainer = numbers.containerTotals[{entry.prefix.str(), entry.container}];
                    entry.numberInContainer = 1 + inContainer;
                    inContainer += add;
                }
            }
            numbers.entries.emplace(obj, std::move(entry));
        }
        return numbers;
    }

    ListNumbers lists[ProjectList::DisplayCount];
};

CProject::CNumberingScope::CNumberingScope(CProject& project) : m_Project(project)
{
    if (!project.m_pNumberingScope) {
        m_pNumbers = new CNumbers;
        project.m_pNumberingScope = this;
    }
}

CProject::CNumberingScope::~CNumberingScope()
{
    if (m_Project.m_pNumberingScope == this)
        m_Project.m_pNumberingScope = nullptr;
    delete m_pNumbers;
}

void CProject::ForgetNumbers()
{
    if (m_pNumberingScope) {
        delete m_pNumberingScope->m_pNumbers;
        m_pNumberingScope->m_pNumbers = new CNumberingScope::CNumbers;
    }
}

// ---- Questions

CProjectDispObj* CProject::FindOutermostContainerObject(const CProjectDispObj* obj, bool skipDetailAccessory) const
{
    if (!obj)
        return nullptr;
    // Containment has no rings; one in a damaged file ends the walk after one step per physical
    // connection.
    CProjectDispObj* outermost = nullptr;
    const CProjectDispObj* current = obj;
    for (INT_PTR steps = 0; steps < m_PhysicalConnectionArray.GetSize(); ++steps) {
        CProjectDispObj* container = FindContainer(current, skipDetailAccessory);
        if (!container)
            break;
        outermost = container;
        current = container;
    }
    return outermost;
}

int CProject::GetAutoNumber(const CProjectDispObj* obj) const
{
    if (!obj)
        return 0;
    if (obj->m_bUseOwnTag)
        return 1;
    const KindRule rule = RuleOf(obj, *m_pIndex);
    int list = -1;
    if (rule.list < 0 || m_pIndex->Find(obj, &list) < 0 || list != rule.list || !IsCandidate(rule, obj))
        return 0;

    if (m_pNumberingScope) {
        const auto& numbers = m_pNumberingScope->m_pNumbers->Get(*this, rule);
        const auto it = numbers.entries.find(obj);
        if (it == numbers.entries.end() || !it->second.member)
            return 0;
        return ToInt(it->second.container ? it->second.numberInContainer : it->second.number);
    }

    long long count = 1;
    long long number = 0;
    ForEachMember(*this, *m_pIndex, QueryOf(*this, rule, obj), [&](const CProjectDispObj* member, int) {
        if (member == obj) {
            number = count;
            return false;
        }
        count += Contribution(rule, member);
        return true;
    });
    return ToInt(number);
}

int CProject::GetKindTotal(const CProjectDispObj* obj) const
{
    if (!obj)
        return 0;
    if (obj->m_bUseOwnTag)
        return 1;
    const KindRule rule = RuleOf(obj, *m_pIndex);
    if (rule.list < 0)
        return 0;

    if (m_pNumberingScope) {
        const auto& numbers = m_pNumberingScope->m_pNumbers->Get(*this, rule);
        CString prefix;
        const CProjectDispObj* container = nullptr;
        const auto it = numbers.entries.find(obj);
        if (it != numbers.entries.end() && it->second.member) {
            prefix = it->second.prefix;
            container = it->second.container;
        } else {
            const KindQuery query = QueryOf(*this, rule, obj);
            prefix = query.prefix;
            container = query.container;
        }
        if (container) {
            const auto total = numbers.containerTotals.find({prefix.str(), container});
            return total == numbers.containerTotals.end() ? 0 : ToInt(total->second);
        }
        const auto total = numbers.totals.find(prefix.str());
        return total == numbers.totals.end() ? 0 : ToInt(total->second);
    }

    long long total = 0;
    ForEachMember(*this, *m_pIndex, QueryOf(*this, rule, obj), [&](const CProjectDispObj* member, int) {
        total += Contribution(rule, member);
        return true;
    });
    return ToInt(total);
}

// ---- Renumbering

void CProject::Renumber(CProjectDispObj* obj, int number)
{
    if (!obj || obj->m_bUseOwnTag)
        return;
    const KindRule rule = RuleOf(obj, *m_pIndex);
    if (rule.list != ProjectList::Component && rule.list != ProjectList::Connector &&
        rule.list != ProjectList::FloorPlanWall && rule.list != ProjectList::FloorPlanObj)
        return;

    int oldIndex = -1;
    int newIndex = -1;
    long long count = 1;
    ForEachMember(*this, *m_pIndex, QueryOf(*this, rule, obj), [&](const CProjectDispObj* member, int position) {
        if (member == obj)
            oldIndex = position;
        if (newIndex < 0 && count == number)
            newIndex = position;
        if (oldIndex >= 0 && newIndex >= 0)
            return false;
        count += Contribution(rule, member);
        return true;
    });
    if (oldIndex < 0 || newIndex < 0 || oldIndex == newIndex)
        return;

    // Removing first puts the object just after the member that held the number when it moves
    // towards the end, and just before it when it moves towards the start: either way the object
    // then has that number.
    ForgetNumbers();
    if (rule.list == ProjectList::Component) {
        auto* component = static_cast<CComponent*>(obj);
        if (m_UndoSuspend == 0)
            AddUndoItem(new CUndoComponentRenumber(component, oldIndex));
        RemoveComponentAt(oldIndex);
        InsertComponentAt(component, newIndex);
        OrderComponentsAfterHosts();
    } else if (rule.list == ProjectList::Connector) {
        auto* connector = static_cast<CConnector*>(obj);
        if (m_UndoSuspend == 0)
            AddUndoItem(new CUndoConnectorRenumber(connector, oldIndex));
        RemoveConnectorAt(oldIndex);
        InsertConnectorAt(connector, newIndex);
    } else if (rule.list == ProjectList::FloorPlanWall) {
        auto* wall = static_cast<CFloorPlanWall*>(obj);
        if (m_UndoSuspend == 0)
            AddUndoItem(new CUndoFloorPlanWallRenumber(wall, oldIndex));
        RemoveFloorPlanWallAt(oldIndex);
        InsertFloorPlanWallAt(wall, newIndex);
    } else {
        auto* floorPlanObj = static_cast<CFloorPlanObj*>(obj);
        if (m_UndoSuspend == 0)
            AddUndoItem(new CUndoFloorPlanObjRenumber(floorPlanObj, oldIndex));
        RemoveFloorPlanObjAt(oldIndex);
        InsertFloorPlanObjAt(floorPlanObj, newIndex);
    }
    // Tags shown in annotations may have changed.
    CNumberingScope scope(*this);
    RefreshAnnotations();
}

void CProject::OrderComponentsAfterHosts()
{
    ForgetNumbers();
    // Without rings each pass settles at least one more level of hosts and containers. A ring of a
    // damaged file would move its members for ever: the passes stop after one per component.
    const INT_PTR passes = m_ComponentArray.GetSize() + 1;
    for (INT_PTR pass = 0; pass < passes; ++pass) {
        bool moved = false;
        for (int j = static_cast<int>(m_ComponentArray.GetSize()) - 1; j >= 0; --j) {
            CComponent* component = m_ComponentArray[j];
            if (!component)
                continue;
            int target = -1;
            int list = -1;
            if (component->m_pHost) {
                const int at = m_pIndex->Find(component->m_pHost, &list);
                if (at > j && list == ProjectList::Component)
                    target = at;
            }
            if (target < 0) {
                for (CObject* obj : m_pIndex->Referrers(ProjectRelation::Contained, component)) {
                    const auto* connection = static_cast<const CPhysicalConnection*>(obj);
                    if (connection->m_pContained != component)
                        continue;
                    const int at = m_pIndex->Find(connection->m_pContainer, &list);
                    if (at > j && list == ProjectList::Component) {
                        target = at;
                        break;
                    }
                }
            }
            if (target < 0)
                continue;
            // Inserted at the host's old index, which is just after the host once the component
            // has left its place before it.
            if (m_UndoSuspend == 0)
                AddUndoItem(new CUndoComponentRenumber(component, j));
            RemoveComponentAt(j);
            InsertComponentAt(component, target);
            moved = true;
        }
        if (!moved)
            break;
    }
}
