// A section of a report: a list of data sets, one per line, where a null entry ends one
// object's block (an empty line). Objects add themselves while the report is built and write
// their data sets when the report fills its sections; the project writes the data sets of a
// section that lists no object.
#pragma once

#include "model/CNote.h"
#include "model/ObjectArrays.h"
#include "reports/CCoordinationSection.h"
#include "reports/CReportDataSet.h"

#include <vector>

class CDoubleSeasonsStringInfoArray;
class CEquipment;
class CProject;
class CProjectDispObj;
class CReport;

// The load records of the CLTD engine that the load summaries print. Loads are in storage units
// of quantity 1300, areas of quantity 900.
struct HeatingLoadRecord {
    double m_Wall = 0, m_Window = 0, m_Door = 0, m_Roof = 0, m_Partition = 0, m_Floor = 0, m_FloorSlab = 0,
           m_BasementWall = 0, m_BasementFloor = 0, m_Infiltration = 0, m_Miscellaneous = 0, m_Safety = 0,
           m_Total = 0;
    double m_Area = 0; // the detailed form only
};
struct CoolingLoadRecord {
    // Sensible parts.
    double m_Window = 0, m_Door = 0, m_Wall = 0, m_Partition = 0, m_Floor = 0, m_Roof = 0, m_Infiltration = 0,
           m_People = 0, m_Appliances = 0, m_Lights = 0, m_Miscellaneous = 0, m_Safety = 0, m_TotalSensible = 0;
    double m_LatentInfiltration = 0, m_LatentMiscellaneous = 0, m_LatentSafety = 0, m_TotalLatent = 0;
    double m_Total = 0;
    double m_Area = 0; // the detailed form only
};
// The loads of one room or of a sum of rooms.
struct LoadDetail {
    HeatingLoadRecord m_Heating;
    CoolingLoadRecord m_Cooling;
    void Add(const LoadDetail& other);
};

class CReportSection : public CCoordinationSection {
    DECLARE_DYNAMIC(CReportSection)

public:
    CReportSection() = default;
    ~CReportSection() override;

    virtual DWORD GetOutputBit() const { return 0; }
    bool IncludesEquipment(const CProjectDispObj* object) const;
    bool IncludesNote(const CNote& note) const;
    // Lets the listed objects (or the project, when none is listed) write their data sets,
    // then completes every data set.
    virtual void Fill(CReport* report);

    // Brought up to date first; listed once, in tag order.
    void AddEquipment(CEquipment* object);
    const std::vector<CEquipment*>& GetEquipment() const { return m_Equipment; }

    bool IsEmpty() const { return m_DataSets.empty(); }
    CReportDataSet* AddDataSet(const CString& title);
    CReportDataSet* AddColumnHeadings(const CString& title, const CString& heading0, const CString& heading1);
    CReportDataSet* AddSeasonHeadings(const CString& title);
    CReportDataSet* AddTypeHeading(const CEquipment* object);
    void AddBlankLine();
    void AddEquipmentBreak();
    // A blank line, "Notes" and the numbered notes this section accepts (when there is one),
    // then an equipment break.
    void AddNotes(const CNoteArray& notes);
    // One data set per row: the object's tag (and " (detail)"), the season values.
    void AddHeadLossRows(const CDoubleSeasonsStringInfoArray& rows, int code);
    // The title of the first data set; empty without one.
    CString GetTitle() const;

    // ---- Load tables (at the current indent level, which they leave as found).
    void AddLoadRow(const CString& title, double value, double total);
    void AddTotalArea(double area);
    void AddUnitLoad(double load, double area);
    void AddHeatingLoadSummary(const HeatingLoadRecord& record);
    void AddCoolingLoadSummary(const CoolingLoadRecord& record);
    void AddHeatingLoadDetail(const HeatingLoadRecord& record, bool detail);
    void AddCoolingLoadDetail(const CoolingLoadRecord& record, bool detail);

    // Null entries are equipment breaks.
    const std::vector<CReportDataSet*>& GetDataSets() const { return m_DataSets; }

    CProject* m_pProject = nullptr; // not owned
    int m_Indent = 0;               // taken by new data sets

private:
    CReportDataSet* AddLine(const CString& title, double value, int code);
    void AddHeadingWithColumns(const char* title, const char* share);
    void AddHeatingRows(const HeatingLoadRecord& record);
    void AddSensibleRows(const CoolingLoadRecord& record);
    void AddLatentRows(const CoolingLoadRecord& record);

    std::vector<CReportDataSet*> m_DataSets; // owned; null: an equipment break
    std::vector<CEquipment*> m_Equipment;    // not owned, in tag order
};
