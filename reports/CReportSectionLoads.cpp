// The heating and cooling load tables of the load summaries.
#include "reports/CReportSection.h"

void LoadDetail::Add(const LoadDetail& other)
{
    HeatingLoadRecord& h = m_Heating;
    const HeatingLoadRecord& oh = other.m_Heating;
    for (auto member : {&HeatingLoadRecord::m_Wall, &HeatingLoadRecord::m_Window, &HeatingLoadRecord::m_Door,
                        &HeatingLoadRecord::m_Roof, &HeatingLoadRecord::m_Partition, &HeatingLoadRecord::m_Floor,
                        &HeatingLoadRecord::m_FloorSlab, &HeatingLoadRecord::m_BasementWall,
                        &HeatingLoadRecord::m_BasementFloor, &HeatingLoadRecord::m_Infiltration,
                        &HeatingLoadRecord::m_Miscellaneous, &HeatingLoadRecord::m_Safety,
                        &HeatingLoadRecord::m_Total, &HeatingLoadRecord::m_Area})
        h.*member += oh.*member;
    CoolingLoadRecord& c = m_Cooling;
    const CoolingLoadRecord& oc = other.m_Cooling;
    for (auto member :
         {&CoolingLoadRecord::m_Window, &CoolingLoadRecord::m_Door, &CoolingLoadRecord::m_Wall,
          &CoolingLoadRecord::m_Partition, &CoolingLoadRecord::m_Floor, &CoolingLoadRecord::m_Roof,
          &CoolingLoadRecord::m_Infiltration, &CoolingLoadRecord::m_People, &CoolingLoadRecord::m_Appliances,
          &CoolingLoadRecord::m_Lights, &CoolingLoadRecord::m_Miscellaneous, &CoolingLoadRecord::m_Safety,
          &CoolingLoadRecord::m_TotalSensible, &CoolingLoadRecord::m_LatentInfiltration,
          &CoolingLoadRecord::m_LatentMiscellaneous, &CoolingLoadRecord::m_LatentSafety,
          &CoolingLoadRecord::m_TotalLatent, &CoolingLoadRecord::m_Total, &CoolingLoadRecord::m_Area})
        c.*member += oc.*member;
}

void CReportSection::AddLoadRow(const CString& title, double value, double total)
{
    CReportDataSet* set = AddDataSet(title);
    if (value == 0.0)
        return;
    set->AddQuantity(0, 1300, value);
    set->AddQuantity(1, 200, total != 0.0 ? value / total : 0.0);
}

CReportDataSet* CReportSection::AddLine(const CString& title, double value, int code)
{
    CReportDataSet* set = AddDataSet(title);
    set->AddQuantity(0, code, value);
    return set;
}

void CReportSection::AddTotalArea(double area)
{
    CReportDataSet* set = AddDataSet("Total area");
    if (area != 0.0)
        set->AddQuantity(0, 900, area);
}

void CReportSection::AddUnitLoad(double load, double area)
{
    CReportDataSet* set = AddDataSet("Unit load");
    if (area != 0.0)
        set->AddQuantity(0, 1500, load / area);
}

void CReportSection::AddHeadingWithColumns(const char* title, const char* share)
{
    CReportDataSet* set = AddDataSet(title);
    set->AddText(0, "Load");
    set->AddText(1, share);
}

void CReportSection::AddHeatingRows(const HeatingLoadRecord& r)
{
    const double t = r.m_Total;
    AddLoadRow("Wall", r.m_Wall, t);
    AddLoadRow("Window", r.m_Window, t);
    AddLoadRow("Door", r.m_Door, t);
    AddLoadRow("Roof", r.m_Roof, t);
    AddLoadRow("Partition", r.m_Partition, t);
    AddLoadRow("Floor", r.m_Floor, t);
    AddLoadRow("Floor slab", r.m_FloorSlab, t);
    AddLoadRow("Basement wall", r.m_BasementWall, t);
    AddLoadRow("Basement floor", r.m_BasementFloor, t);
    AddLoadRow("Infiltration", r.m_Infiltration, t);
    AddLoadRow("Miscellaneous", r.m_Miscellaneous, t);
    AddLoadRow("Safety", r.m_Safety, t);
}

void CReportSection::AddSensibleRows(const CoolingLoadRecord& r)
{
    const double t = r.m_TotalSensible;
    AddLoadRow("Wall", r.m_Wall, t);
    AddLoadRow("Window", r.m_Window, t);
    AddLoadRow("Door", r.m_Door, t);
    AddLoadRow("Roof", r.m_Roof, t);
    AddLoadRow("Partition", r.m_Partition, t);
    AddLoadRow("Floor", r.m_Floor, t);
    AddLoadRow("Lights", r.m_Lights, t);
    AddLoadRow("People", r.m_People, t);
    AddLoadRow("Appliances", r.m_Appliances, t);
    AddLoadRow("Infiltration", r.m_Infiltration, t);
    AddLoadRow("Miscellaneous", r.m_Miscellaneous, t);
    AddLoadRow("Safety", r.m_Safety, t);
}

void CReportSection::AddLatentRows(const CoolingLoadRecord& r)
{
    const double t = r.m_TotalLatent;
    AddLoadRow("Infiltration", r.m_LatentInfiltration, t);
    AddLoadRow("Miscellaneous", r.m_LatentMiscellaneous, t);
    AddLoadRow("Safety", r.m_LatentSafety, t);
}

void CReportSection::AddHeatingLoadSummary(const HeatingLoadRecord& record)
{
    const int level = m_Indent;
    AddBlankLine();
    AddHeadingWithColumns("Heating load summary", "% of total load");
    m_Indent = level + 1;
    AddHeatingRows(record);
    m_Indent = level;
    AddLine("Total load", record.m_Total, 1300);
}

void CReportSection::AddCoolingLoadSummary(const CoolingLoadRecord& record)
{
    const int level = m_Indent;
    AddBlankLine();
    AddHeadingWithColumns("Cooling load summary", "% of total load");
    m_Indent = level + 1;
    AddDataSet("Sensible cooling load summary");
    m_Indent = level + 2;
    AddSensibleRows(record);
    m_Indent = level + 1;
    AddLine("Total sensible load", record.m_TotalSensible, 1300);
    AddDataSet("Latent cooling load summary");
    m_Indent = level + 2;
    AddLatentRows(record);
    m_Indent = level + 1;
    AddLine("Total latent load", record.m_TotalLatent, 1300);
    m_Indent = level;
    AddLine("Total load", record.m_Total, 1300);
}

void CReportSection::AddHeatingLoadDetail(const HeatingLoadRecord& record, bool detail)
{
    const int level = m_Indent;
    AddDataSet("Heating");
    m_Indent = level + 1;
    AddTotalArea(record.m_Area);
    AddUnitLoad(record.m_Total, record.m_Area);
    AddLine("Total load", record.m_Total, 1300);
    if (detail) {
        AddBlankLine();
        AddHeadingWithColumns("Load detail", "% of total load");
        m_Indent = level + 2;
        AddHeatingRows(record);
    }
    m_Indent = level;
}

void CReportSection::AddCoolingLoadDetail(const CoolingLoadRecord& record, bool detail)
{
    const int level = m_Indent;
    AddDataSet("Cooling");
    m_Indent = level + 1;
    AddTotalArea(record.m_Area);
    AddUnitLoad(record.m_Total, record.m_Area);
    AddLine("Total load", record.m_Total, 1300);
    AddLine("Total sensible load", record.m_TotalSensible, 1300);
    AddLine("Total latent load", record.m_TotalLatent, 1300);
    if (detail) {
        AddBlankLine();
        AddHeadingWithColumns("Sensible load detail", "% of total sensible load");
        m_Indent = level + 2;
        AddSensibleRows(record);
        m_Indent = level + 1;
        AddBlankLine();
        AddHeadingWithColumns("Latent load detail", "% of total latent load");
        m_Indent = level + 2;
        AddLatentRows(record);
    }
    m_Indent = level;
}
