#include "reports/CoordinationKinds.h"

namespace {

struct KindRow {
    unsigned m_Bit;
    char m_Letter;
    const char* m_Name;
};

constexpr KindRow Kinds[] = {
    {1, 'E', "Equipment Schedule"},
    {2, 'D', "Detailed Report"},
    {4, 'P', "Equipment Schedule, Packaged"},
    {8, 'B', "Bill of Materials"},
    {16, 'L', "Electrical Schedule"},
    {32, 'C', "Controls Schedule"},
    {64, 'T', "Transfer Air Schedule"},
    {128, 'R', "Related Documents Report"},
};

const KindRow* FindKind(unsigned bit)
{
    for (const KindRow& row : Kinds) {
        if (row.m_Bit == bit)
            return &row;
    }
    return nullptr;
}

constexpr const char* TypeNames[] = {
    "Schematic",
    "Equipment Schedule",
    "Detailed Report",
    "Bill of Materials",
    "Electrical Schedule",
    "ASHRAE CLTD Load Summary",
    "Controls Schedule",
    "Transfer Air Schedule",
    "Related Documents Report",
    "BuyPellimar Quote File",
    "ASHRAE CLTD Load Summary, Detailed",
    "Manual J Report",
};

constexpr const char* FormatNames[] = {
    "AutoCAD (.dxf)",
    "Quattro Pro (.wb1)",
    "Excel (.xls)",
    "Rich Text Format (.rtf)",
    "AutoCAD (.dxf) & Quattro Pro (.wb1)",
    "AutoCAD (.dxf) & Excel (.xls)",
    "Proprietary",
};

} // namespace

char GetCoordinationKindLetter(unsigned bit)
{
    const KindRow* row = FindKind(bit);
    return row ? row->m_Letter : '?';
}

void GetCoordinationKindName(CString& out, unsigned bit)
{
    const KindRow* row = FindKind(bit);
    out = row ? row->m_Name : "";
}

int GetCoordinationKindIndex(int flags)
{
    for (int i = 0; i < 8; ++i) {
        if (flags & (1 << i))
            return i;
    }
    return 0;
}

bool IsCoordinationKindEnabled(unsigned bit)
{
    return bit != 16 && bit != 32 && bit != 64;
}

void GetCoordinationTypeName(CString& out, BYTE type)
{
    out = type < std::size(TypeNames) ? TypeNames[type] : "";
}

void GetCoordinationFormatName(CString& out, BYTE format)
{
    out = format < std::size(FormatNames) ? FormatNames[format] : "";
}
