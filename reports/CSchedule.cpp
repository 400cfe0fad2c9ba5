#include "reports/CSchedule.h"

#include "common/Utilities.h"
#include "model/CEquipment.h"
#include "reports/CSchedulePage.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSchedule, CCoordinationType)

CSchedule::~CSchedule()
{
    if (!m_bPagesNotOwned) {
        for (CSchedulePage* page : m_Pages)
            delete page;
    }
}

void CSchedule::AppendPage(CSchedulePage* page)
{
    page->m_pProject = m_pProject;
    m_Pages.push_back(page);
}

CSchedulePage* CSchedule::AddToPage(const CRuntimeClass* pageClass, CEquipment* equipment, bool append)
{
    CSchedulePage* found = nullptr;
    for (CSchedulePage* page : m_Pages) {
        if (page->IsKindOf(pageClass)) {
            found = page;
            break;
        }
    }
    if (!found) {
        CObject* created = pageClass ? pageClass->CreateObject() : nullptr;
        found = DYNAMIC_DOWNCAST(CSchedulePage, created);
        if (!found) {
            delete created;
            return nullptr;
        }
        AppendPage(found);
    }
    if (equipment)
        found->AddEquipment(equipment, append);
    return found;
}

void CSchedule::AddPage(CSchedulePage* page, CEquipment* equipment)
{
    if (!page)
        return;
    page->m_pProject = m_pProject;
    if (equipment)
        page->AddEquipment(equipment, false);
    AppendPage(page);
}

void CSchedule::FillPages()
{
    for (std::size_t i = m_Pages.size(); i-- > 0;) {
        CSchedulePage* page = m_Pages[i];
        page->Fill(this);
        if (page->NeedsLayout()) {
            if (!m_bPagesNotOwned)
                delete page;
            m_Pages.erase(m_Pages.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

namespace {

// The fixed pages, then the others inserted after every page that does not order after them.
template <class Less>
void SortPages(const std::vector<CSchedulePage*>& pages, int fixed, std::vector<CSchedulePage*>& out, Less less)
{
    out.clear();
    const std::size_t leading = std::min<std::size_t>(pages.size(), static_cast<std::size_t>(std::max(fixed, 0)));
    out.insert(out.end(), pages.begin(), pages.begin() + static_cast<std::ptrdiff_t>(leading));
    for (std::size_t i = leading; i < pages.size(); ++i) {
        const auto at = std::upper_bound(out.begin() + static_cast<std::ptrdiff_t>(leading), out.end(), pages[i], less);
        out.insert(at, pages[i]);
    }
}

} // namespace

void CSchedule::GetSortedPagesByName(std::vector<CSchedulePage*>& out, int nameIndex) const
{
    SortPages(m_Pages, m_FixedPageCount, out, [nameIndex](const CSchedulePage* a, const CSchedulePage* b) {
        return CompareStringsNatural(a->GetName(nameIndex), b->GetName(nameIndex)) < 0;
    });
}

void CSchedule::GetSortedPagesByWidth(std::vector<CSchedulePage*>& out) const
{
    SortPages(m_Pages, m_FixedPageCount, out, [](const CSchedulePage* a, const CSchedulePage* b) {
        const double wa = a->GetTotalWidth();
        const double wb = b->GetTotalWidth();
        if (wa != wb)
            return wa < wb;
        return CompareStringsNatural(a->GetName(0), b->GetName(0)) < 0;
    });
}
