#include "reports/CReportSection.h"

#include "common/Utilities.h"
#include "model/CDoubleSeasonsStringInfo.h"
#include "model/CEquipment.h"
#include "reports/CReport.h"
#include "reports/ProjectOutputs.h"
#include "reports/ReportTexts.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CReportSection, CCoordinationSection)

CReportSection::~CReportSection()
{
    for (CReportDataSet* set : m_DataSets)
        delete set;
}

bool CReportSection::IncludesEquipment(const CProjectDispObj* object) const
{
    const DWORD bit = GetOutputBit();
    return object && bit != 0 && (object->m_Coordination & bit) != 0;
}

bool CReportSection::IncludesNote(const CNote& note) const
{
    const DWORD bit = GetOutputBit();
    return bit != 0 && (note.m_Flags & bit) != 0;
}

void CReportSection::Fill(CReport* report)
{
    if (m_Equipment.empty()) {
        FillProjectReportSection(m_pProject, report, this);
    } else {
        for (CEquipment* object : m_Equipment)
            object->FillReportSection(report, this);
    }
    for (CReportDataSet* set : m_DataSets) {
        if (set)
            set->Complete();
    }
}

void CReportSection::AddEquipment(CEquipment* object)
{
    if (!object)
        return;
    object->UpdateIfModified();
    CString tag;
    object->GetTag(tag);
    const auto at = FindTagPlace(m_Equipment, object, tag, true);
    if (at == m_Equipment.end() || *at != object)
        m_Equipment.insert(at, object);
}

CReportDataSet* CReportSection::AddDataSet(const CString& title)
{
    auto* set = new CReportDataSet(m_pProject, title, m_Indent, DataSetStyle::Plain);
    m_DataSets.push_back(set);
    return set;
}

CReportDataSet* CReportSection::AddColumnHeadings(const CString& title, const CString& heading0,
                                                  const CString& heading1)
{
    auto* set = new CReportDataSet(m_pProject, title, 0, DataSetStyle::ColumnHeadings);
    m_DataSets.push_back(set);
    if (!heading0.IsEmpty())
        set->AddText(0, heading0);
    if (!heading1.IsEmpty())
        set->AddText(1, heading1);
    return set;
}

CReportDataSet* CReportSection::AddSeasonHeadings(const CString& title)
{
    return AddColumnHeadings(title, "Heating Season", "Cooling Season");
}

CReportDataSet* CReportSection::AddTypeHeading(const CEquipment* object)
{
    CString name;
    if (object)
        object->GetTypeName(name);
    return AddSeasonHeadings(name);
}

void CReportSection::AddBlankLine()
{
    m_DataSets.push_back(new CReportDataSet(m_pProject, CString(), 0, DataSetStyle::Plain));
}

void CReportSection::AddEquipmentBreak()
{
    m_DataSets.push_back(nullptr);
}

void CReportSection::AddNotes(const CNoteArray& notes)
{
    std::vector<const CNote*> accepted;
    for (INT_PTR i = 0; i < notes.GetSize(); ++i) {
        if (notes[i] && IncludesNote(*notes[i]))
            accepted.push_back(notes[i]);
    }
    if (!accepted.empty()) {
        AddBlankLine();
        AddDataSet("Notes");
        int number = 1;
        for (const CNote* note : accepted) {
            CString title;
            title.Format("%d. %s", number++, note->m_Text.GetString());
            AddDataSet(title);
        }
    }
    AddEquipmentBreak();
}

void CReportSection::AddHeadLossRows(const CDoubleSeasonsStringInfoArray& rows, int code)
{
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const CDoubleSeasonsStringInfo* row = rows[i];
        if (!row)
            continue;
        CString title;
        if (row->m_pObject)
            row->m_pObject->GetTag(title);
        if (!row->m_Text.IsEmpty())
            title += " (" + row->m_Text + ")";
        CReportDataSet* set = AddDataSet(title);
        for (int s = 0; s < 2; ++s) {
            if (!row->HasNoValue(s))
                set->AddQuantity(s, code, row->GetValue(s), false);
        }
    }
}

CString CReportSection::GetTitle() const
{
    for (const CReportDataSet* set : m_DataSets) {
        if (set)
            return set->GetTitle();
    }
    return CString();
}
