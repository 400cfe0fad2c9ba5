// One titled line of a report section with up to two value columns (heating and cooling
// season, or a value and a share) and, in dual units, the same values in the secondary unit
// system (columns 2 and 3). A column holds any number of entries, printed joined by ", ";
// a flagged entry is emphasised.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <vector>

class CProject;
class CPsychrometricData;
class CVoltPhase;

// Styles of a data set.
namespace DataSetStyle {
constexpr int Plain = 0;
constexpr int ColumnHeadings = 1;
constexpr int Tag = 2;        // an object's tag line
constexpr int SubHeading = 3; // the project's sub-heading lines
} // namespace DataSetStyle

class CReportDataSet {
public:
    CReportDataSet(CProject* project, const CString& title, int indent, int style)
        : m_pProject(project), m_Title(title), m_Indent(indent), m_Style(style)
    {
    }

    // "(Blank)" for an empty text.
    void AddText(int column, const CString& text, bool flag = false);
    // With a non-empty secondary text in column + 2 in dual units.
    void AddTextDual(int column, const CString& text, const CString& secondary, bool flag = false);
    void AddUnsigned(int column, unsigned long value, bool flag = false);
    void AddUnsignedPair(const unsigned long value[2], bool flag = false);
    // With its unit; in dual units the secondary text goes to column + 2.
    void AddQuantity(int column, int code, double value, bool flag = false);
    void AddQuantityPair(int code, const double value[2], bool flag = false);
    void AddDryBulb(int column, const CPsychrometricData& air, bool flag = false);
    void AddWetBulb(int column, const CPsychrometricData& air, bool flag = false);
    void AddRelativeHumidity(int column, const CPsychrometricData& air, bool flag = false);
    void AddEnthalpy(int column, const CPsychrometricData& air, bool flag = false);
    void AddDryBulbPair(const CPsychrometricData air[2], bool flag = false);
    void AddWetBulbPair(const CPsychrometricData air[2], bool flag = false);
    void AddRelativeHumidityPair(const CPsychrometricData air[2], bool flag = false);
    void AddEnthalpyPair(const CPsychrometricData air[2], bool flag = false);
    void AddYesNo(int column, bool value, bool flag = false);
    void AddEquipmentStatus(BYTE status);
    void AddVoltPhase(const CVoltPhase& supply, bool flag = false);
    void AddPowerBy(BYTE code);
    void AddStarterBy(BYTE code);
    void AddDisconnectBy(BYTE code);
    void AddVsdBy(BYTE code);

    // The column's entries (column + 2 when secondary is 1) joined by ", ", flagged ones with a
    // leading "*".
    CString GetColumnText(int secondary, int column) const;
    bool IsColumnEmpty(int secondary, int column) const;
    // Drops a secondary column whose text equals its primary text.
    void Complete();

    const CString& GetTitle() const { return m_Title; }
    int GetIndent() const { return m_Indent; }
    int GetStyle() const { return m_Style; }
    void SetStyle(int style) { m_Style = style; }
    const std::vector<CString>& GetColumn(int index) const { return m_Columns[Check(index, 4)]; }
    const std::vector<bool>& GetFlags(int column) const { return m_Flags[Check(column, 2)]; }

private:
    static int Check(int index, int count);
    bool ShowsBothUnits() const;

    CProject* m_pProject; // not owned
    CString m_Title;
    int m_Indent;
    int m_Style;
    std::vector<CString> m_Columns[4]; // 0, 1 primary; 2, 3 their secondary texts
    std::vector<bool> m_Flags[2];      // per entry of columns 0 and 1
};
