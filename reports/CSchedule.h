// A schedule: a coordination output made of pages. Objects add themselves to the page of their
// class while the output is built; FillPages lets every page's objects write their rows and
// drops pages nobody laid out; writers take the pages in one of the sorted orders.
#pragma once

#include "reports/CCoordinationType.h"

#include <vector>

class CEquipment;
class CSchedulePage;
struct CRuntimeClass;

class CSchedule : public CCoordinationType {
    DECLARE_DYNAMIC(CSchedule)

public:
    explicit CSchedule(CProject* project) : CCoordinationType(project) {}
    ~CSchedule() override;

    // The first page of the class or of a class derived from it, else a new one of the class;
    // then the equipment (when given) is added to it. Returns the page.
    CSchedulePage* AddToPage(const CRuntimeClass* pageClass, CEquipment* equipment, bool append = false);
    // A page built by its owner: the equipment is added, the page appended.
    void AddPage(CSchedulePage* page, CEquipment* equipment);
    // Fills the pages from the last to the first; a page still without layout is removed.
    void FillPages();

    // The fixed leading pages in their order, then the others by name (0 singular, 1 plural,
    // 2 abbreviation) in natural order, or by total width then singular name.
    void GetSortedPagesByName(std::vector<CSchedulePage*>& out, int nameIndex) const;
    void GetSortedPagesByWidth(std::vector<CSchedulePage*>& out) const;

    const std::vector<CSchedulePage*>& GetPages() const { return m_Pages; }
    int m_FixedPageCount = 0;
    bool m_bPagesNotOwned = false;

protected:
    void AppendPage(CSchedulePage* page);

    std::vector<CSchedulePage*> m_Pages; // in creation order; owned unless m_bPagesNotOwned
};
