#include "reports/CReport.h"

#include "common/Utilities.h"
#include "model/CEquipment.h"
#include "reports/CReportSection.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CReport, CCoordinationType)

CReport::~CReport()
{
    for (CReportSection* section : m_Sections)
        delete section;
}

CReportSection* CReport::AddToSection(const CRuntimeClass* sectionClass, CEquipment* equipment)
{
    CReportSection* found = nullptr;
    for (CReportSection* section : m_Sections) {
        if (section->IsKindOf(sectionClass)) {
            found = section;
            break;
        }
    }
    if (!found) {
        CObject* created = sectionClass ? sectionClass->CreateObject() : nullptr;
        found = DYNAMIC_DOWNCAST(CReportSection, created);
        if (!found) {
            delete created;
            return nullptr;
        }
        found->m_pProject = m_pProject;
        m_Sections.push_back(found);
    }
    if (equipment)
        found->AddEquipment(equipment);
    return found;
}

void CReport::AddSection(CReportSection* section, CEquipment* equipment)
{
    if (!section)
        return;
    section->m_pProject = m_pProject;
    m_Sections.push_back(section);
    if (equipment)
        section->AddEquipment(equipment);
}

void CReport::FillSections()
{
    for (CReportSection* section : m_Sections)
        section->Fill(this);
}

void CReport::GetSortedSections(std::vector<CReportSection*>& out) const
{
    out.clear();
    const std::size_t fixed =
        std::min<std::size_t>(m_Sections.size(), static_cast<std::size_t>(std::max(m_FixedSectionCount, 0)));
    out.insert(out.end(), m_Sections.begin(), m_Sections.begin() + static_cast<std::ptrdiff_t>(fixed));
    std::vector<std::pair<CString, CReportSection*>> titled;
    for (std::size_t i = fixed; i < m_Sections.size(); ++i)
        titled.emplace_back(m_Sections[i]->GetTitle(), m_Sections[i]);
    std::stable_sort(titled.begin(), titled.end(), [](const auto& a, const auto& b) {
        return CompareStringsNoCase(a.first, b.first) < 0;
    });
    for (const auto& entry : titled)
        out.push_back(entry.second);
}
