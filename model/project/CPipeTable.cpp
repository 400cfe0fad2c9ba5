#include "model/project/CPipeTable.h"

#include "model/CCostData.h"
#include "platform/core/Exceptions.h"

#include <cmath>

namespace {

// Cost sizes match a requested size within this many inches.
constexpr double CostSizeTolerance = 0.001;

void DeleteLines(CCostDataArray& lines)
{
    for (CCostData* line : lines)
        delete line;
    lines.RemoveAll();
}

void CopyLines(CCostDataArray& to, const CCostDataArray& from)
{
    DeleteLines(to);
    for (const CCostData* line : from)
        to.Add(line->Clone());
}

// Appends empty lines until the list holds count.
void PadLines(CCostDataArray& lines, INT_PTR count)
{
    while (lines.GetSize() < count)
        lines.Add(new CCostData);
}

bool LinesDiffer(const CCostDataArray& a, const CCostDataArray& b)
{
    if (a.GetSize() != b.GetSize())
        return true;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        if (*a.GetAt(i) != *b.GetAt(i))
            return true;
    return false;
}

template <class TArray> bool ValuesDiffer(const TArray& a, const TArray& b)
{
    if (a.GetSize() != b.GetSize())
        return true;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        if (a[i] != b[i])
            return true;
    return false;
}

// Index of the first cost size within the tolerance of size; -1 when none.
INT_PTR FindCostSize(const CMyArray<double, double>& sizes, double size)
{
    for (INT_PTR i = 0; i < sizes.GetSize(); ++i)
        if (std::fabs(sizes[i] - size) < CostSizeTolerance)
            return i;
    return -1;
}

} // namespace

CPipeTable::CPipeTable(int materials, int connectionTypes)
    : m_ConnectionTypes(connectionTypes), m_Materials(static_cast<std::size_t>(materials))
{
    for (Material& m : m_Materials)
        m.m_Fittings.resize(static_cast<std::size_t>(FittingKinds * FittingListsPerKind()));
}

CPipeTable::CPipeTable(const CPipeTable& other) : m_ConnectionTypes(other.m_ConnectionTypes)
{
    CopyMaterials(other);
}

CPipeTable& CPipeTable::operator=(const CPipeTable& other)
{
    if (&other != this) {
        DeleteLines();
        m_ConnectionTypes = other.m_ConnectionTypes;
        CopyMaterials(other);
    }
    return *this;
}

CPipeTable::~CPipeTable()
{
    DeleteLines();
}

void CPipeTable::CopyMaterials(const CPipeTable& other)
{
    m_Materials.clear();
    m_Materials.resize(other.m_Materials.size());
    for (std::size_t i = 0; i < m_Materials.size(); ++i) {
        Material& to = m_Materials[i];
        const Material& from = other.m_Materials[i];
        to.m_FittingConnectionType = from.m_FittingConnectionType;
        to.m_DiameterData.Copy(from.m_DiameterData);
        to.m_ExcludedSizes.Copy(from.m_ExcludedSizes);
        to.m_CostSizes.Copy(from.m_CostSizes);
        CopyLines(to.m_CostData, from.m_CostData);
        to.m_Fittings.resize(from.m_Fittings.size());
        for (std::size_t f = 0; f < to.m_Fittings.size(); ++f)
            CopyLines(to.m_Fittings[f], from.m_Fittings[f]);
    }
}

void CPipeTable::DeleteLines()
{
    for (int m = 0; m < GetMaterialCount(); ++m)
        ClearCosts(m);
}

int CPipeTable::FittingIndex(int kind, int connectionType) const
{
    if (kind < 0 || kind >= FittingKinds)
        AfxThrowInvalidArgException();
    if (m_ConnectionTypes == 0)
        return kind;
    if (connectionType < 0 || connectionType >= m_ConnectionTypes)
        AfxThrowInvalidArgException();
    return kind * m_ConnectionTypes + connectionType;
}

CCostDataArray& CPipeTable::FittingCostData(int material, int kind, int connectionType)
{
    return m_Materials.at(material).m_Fittings[FittingIndex(kind, connectionType)];
}

const CCostDataArray& CPipeTable::FittingCostData(int material, int kind, int connectionType) const
{
    return m_Materials.at(material).m_Fittings[FittingIndex(kind, connectionType)];
}

void CPipeTable::ClearCosts(int material)
{
    Material& m = m_Materials.at(material);
    m.m_CostSizes.RemoveAll();
    ::DeleteLines(m.m_CostData);
    for (CCostDataArray& lines : m.m_Fittings)
        ::DeleteLines(lines);
}

void CPipeTable::ClearMaterial(int material)
{
    ClearCosts(material);
    Material& m = m_Materials.at(material);
    m.m_FittingConnectionType = 0;
    m.m_DiameterData.RemoveAll();
    m.m_ExcludedSizes.RemoveAll();
}

double CPipeTable::GetUnitLength(int material, double size, double (*fallback)(BYTE, double)) const
{
    if (IsMaterial(material))
        for (const CPipeDiameterData& row : m_Materials[material].m_DiameterData)
            if (row.m_NominalSize == size)
                return row.m_UnitLength;
    return fallback(static_cast<BYTE>(material), size);
}

double CPipeTable::GetMinimumLength(int material, double size, double (*fallback)(BYTE, double)) const
{
    if (IsMaterial(material))
        for (const CPipeDiameterData& row : m_Materials[material].m_DiameterData)
            if (row.m_NominalSize == size)
                return row.m_MinimumLength;
    return fallback(static_cast<BYTE>(material), size);
}

void CPipeTable::GetCostData(int material, int connectionType, double size, CCostData& pipe,
                             CCostData fittings[FittingKinds]) const
{
    const INT_PTR i = IsMaterial(material) ? FindCostSize(m_Materials[material].m_CostSizes, size) : -1;
    const Material* m = i >= 0 ? &m_Materials[material] : nullptr;
    if (m && i < m->m_CostData.GetSize())
        pipe = *m->m_CostData.GetAt(i);
    else
        pipe.Reset();
    for (int k = 0; k < FittingKinds; ++k)
        GetFittingCostData(material, k, connectionType, size, fittings[k]);
}

void CPipeTable::GetFittingCostData(int material, int kind, int connectionType, double size, CCostData& line) const
{
    const bool typeKnown = m_ConnectionTypes == 0 || (connectionType >= 0 && connectionType < m_ConnectionTypes);
    if (IsMaterial(material) && kind >= 0 && kind < FittingKinds && typeKnown) {
        const Material& m = m_Materials[material];
        const INT_PTR i = FindCostSize(m.m_CostSizes, size);
        const CCostDataArray& lines = m.m_Fittings[FittingIndex(kind, connectionType)];
        if (i >= 0 && i < lines.GetSize()) {
            line = *lines.GetAt(i);
            return;
        }
    }
    line.Reset();
}

void CPipeTable::SetCostData(int material, int connectionType, double size, CCostData& pipe,
                             CCostData fittings[FittingKinds])
{
    pipe.Recalculate();
    for (int k = 0; k < FittingKinds; ++k)
        fittings[k].Recalculate();
    if (!IsMaterial(material))
        return;
    const bool pipeEmpty = pipe.IsZero();
    Material& m = m_Materials[material];
    const INT_PTR count = m.m_CostSizes.GetSize();

    INT_PTR at = count;
    for (INT_PTR i = 0; i < count; ++i) {
        if (std::fabs(m.m_CostSizes[i] - size) < CostSizeTolerance) {
            if (pipeEmpty) {
                // The size goes, and with it its line in every list of the material.
                m.m_CostSizes.RemoveAt(i);
                if (i < m.m_CostData.GetSize()) {
                    delete m.m_CostData.GetAt(i);
                    m.m_CostData.RemoveAt(i);
                }
                for (CCostDataArray& lines : m.m_Fittings)
                    if (i < lines.GetSize()) {
                        delete lines.GetAt(i);
                        lines.RemoveAt(i);
                    }
                return;
            }
            PadLines(m.m_CostData, count);
            *m.m_CostData.GetAt(i) = pipe;
            for (int k = 0; k < FittingKinds; ++k) {
                CCostDataArray& lines = m.m_Fittings[FittingIndex(k, connectionType)];
                PadLines(lines, count);
                *lines.GetAt(i) = fittings[k];
            }
            return;
        }
        if (size < m.m_CostSizes[i]) {
            at = i;
            break;
        }
    }
    if (pipeEmpty)
        return;

    // A new size at `at`: its lines go in at the same place in every list that reaches it, so
    // the lines behind keep their sizes; the lists of this connection type are filled first.
    m.m_CostSizes.InsertAt(at, size);
    PadLines(m.m_CostData, at);
    m.m_CostData.InsertAt(at, pipe.Clone());
    const int types = FittingListsPerKind();
    for (int k = 0; k < FittingKinds; ++k) {
        for (int t = 0; t < types; ++t) {
            CCostDataArray& lines = m.m_Fittings[k * types + t];
            if (FittingIndex(k, connectionType) == k * types + t) {
                PadLines(lines, lines.IsEmpty() ? count : at);
                lines.InsertAt(at, fittings[k].Clone());
            } else if (lines.GetSize() > at) {
                lines.InsertAt(at, new CCostData);
            }
        }
    }
}

bool CPipeTable::Differs(const CPipeTable& other) const
{
    if (m_ConnectionTypes != other.m_ConnectionTypes || m_Materials.size() != other.m_Materials.size())
        return true;
    for (std::size_t i = 0; i < m_Materials.size(); ++i) {
        const Material& a = m_Materials[i];
        const Material& b = other.m_Materials[i];
        if (a.m_FittingConnectionType != b.m_FittingConnectionType ||
            ValuesDiffer(a.m_DiameterData, b.m_DiameterData) || ValuesDiffer(a.m_ExcludedSizes, b.m_ExcludedSizes) ||
            ValuesDiffer(a.m_CostSizes, b.m_CostSizes) || LinesDiffer(a.m_CostData, b.m_CostData))
            return true;
        for (std::size_t f = 0; f < a.m_Fittings.size(); ++f)
            if (LinesDiffer(a.m_Fittings[f], b.m_Fittings[f]))
                return true;
    }
    return false;
}
