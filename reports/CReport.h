// A report: a coordination output made of sections, one per reported type. Objects add
// themselves to their section while the report is built; FillSections lets them write their
// data sets; writers print the sections in title order.
#pragma once

#include "reports/CCoordinationType.h"

#include <vector>

class CEquipment;
class CReportSection;
struct CRuntimeClass;

class CReport : public CCoordinationType {
    DECLARE_DYNAMIC(CReport)

public:
    explicit CReport(CProject* project) : CCoordinationType(project) {}
    ~CReport() override;

    // The first section of the class or a derived class, else a new one; then the equipment.
    CReportSection* AddToSection(const CRuntimeClass* sectionClass, CEquipment* equipment);
    // Takes the section.
    void AddSection(CReportSection* section, CEquipment* equipment);
    void FillSections();
    // The fixed leading sections, then the others by title, case ignored (equal titles keep
    // their order).
    void GetSortedSections(std::vector<CReportSection*>& out) const;

    const std::vector<CReportSection*>& GetSections() const { return m_Sections; }
    int m_FixedSectionCount = 0;

private:
    std::vector<CReportSection*> m_Sections; // owned, in creation order
};
