// Pipe stock lengths with offcut reuse, and the joint passes of the three pipe services.
#include "model/project/CProject.h"

#include "model/CConnector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A rest of a segment at or below one inch (ft) is not cut from any stock.
constexpr double NegligibleRest = 1.0 / 12.0;
// Beyond this many whole stock lengths in one segment they are counted by division rather than
// one by one (a damaged length must not stall the count).
constexpr double MaxStepwiseSticks = 1.0e6;

struct StockSegment {
    double m_Length;     // ft
    CConnector* m_pPipe; // the pipe the segment belongs to
};

} // namespace

double CProject::CountStockLengths(const CConnectorArray& pipes, bool countJoints, double stock, double minimum,
                                   double allowance)
{
    // A stock length that is not a positive number cannot hold any length: nothing is counted,
    // and the joints are left as they were (a damaged table must not loop for ever).
    if (!(stock > 0.0) || !std::isfinite(stock))
        return 0.0;

    std::vector<StockSegment> segments;
    CMyArray<double, double> lengths;
    for (INT_PTR i = 0; i < pipes.GetSize(); ++i) {
        CConnector* pipe = pipes[i];
        if (!pipe)
            continue;
        if (countJoints)
            pipe->SetJointCount(0);
        lengths.RemoveAll();
        pipe->GetSegmentLengths(lengths);
        for (const double length : lengths)
            segments.push_back({length, pipe});
    }
    // Ascending, equal lengths in the order they came.
    std::stable_sort(segments.begin(), segments.end(),
                     [](const StockSegment& a, const StockSegment& b) { return a.m_Length < b.m_Length; });

    double count = 0.0;
    double used = 0.0;           // ft
    std::vector<double> offcuts; // ft, in the order they were cut
    for (const StockSegment& segment : segments) {
        double h = segment.m_Length;
        if (!std::isfinite(h))
            continue;
        // Whole stock lengths, each joined to the next.
        double whole = 0.0;
        if (h / stock > MaxStepwiseSticks) {
            whole = std::ceil((h - stock) / stock);
            h -= whole * stock;
        } else {
            while (stock < h) {
                h -= stock;
                whole += 1.0;
            }
        }
        count += whole;
        used += whole * stock;
        if (countJoints && whole > 0.0) {
            // A count beyond any drawing (a damaged length) is held at a billion joints rather
            // than overflowing.
            const double joints = std::min(static_cast<double>(segment.m_pPipe->GetJointCount()) + whole, 1.0e9);
            segment.m_pPipe->SetJointCount(static_cast<int>(joints));
        }
        if (!(h > NegligibleRest))
            continue;

        // The first offcut long enough.
        auto fits = std::find_if(offcuts.begin(), offcuts.end(), [h](double offcut) { return offcut >= h; });
        if (fits != offcuts.end()) {
            *fits -= h;
        } else {
            // Two offcuts joined: the first one of the joinable length, with the first one after
            // it that makes up the rest.
            auto first =
                std::find_if(offcuts.begin(), offcuts.end(), [minimum](double offcut) { return offcut >= minimum; });
            auto second = offcuts.end();
            if (first != offcuts.end()) {
                const double l = *first;
                second = std::find_if(first + 1, offcuts.end(), [l, h](double offcut) { return l + offcut >= h; });
            }
            if (second != offcuts.end()) {
                *second = *first + *second - h;
                offcuts.erase(first);
                if (countJoints)
                    segment.m_pPipe->SetJointCount(segment.m_pPipe->GetJointCount() + 1);
            } else {
                count += 1.0;
                offcuts.push_back(stock - h);
            }
        }
        used += h;
    }

    // The allowance for waste, as far as the offcuts do not cover it, in whole stock lengths.
    double offcutTotal = 0.0;
    for (const double offcut : offcuts)
        offcutTotal += offcut;
    double extra = used * allowance - offcutTotal;
    if (extra > 0.0 && std::isfinite(extra))
        count += std::ceil(extra / stock);
    return count;
}

double CProject::CountDomesticStockLengths(const CConnectorArray& pipes, bool countJoints)
{
    BYTE material = 0;
    double size = 0.0;
    if (pipes.GetSize() == 0 || !pipes[0] || !pipes[0]->GetStockLengthKey(material, size))
        return 0.0;
    return CountStockLengths(pipes, countJoints, GetPipeDomesticUnitLength(material, size),
                             GetPipeDomesticMinimumLength(material, size), m_PipeDomesticLengthAllowance);
}

double CProject::CountDWVStockLengths(const CConnectorArray& pipes, bool countJoints)
{
    BYTE material = 0;
    double size = 0.0;
    if (pipes.GetSize() == 0 || !pipes[0] || !pipes[0]->GetStockLengthKey(material, size))
        return 0.0;
    return CountStockLengths(pipes, countJoints, GetPipeDWVUnitLength(material, size),
                             GetPipeDWVMinimumLength(material, size), m_PipeDWVLengthAllowance);
}

double CProject::CountHydronicStockLengths(const CConnectorArray& pipes, bool countJoints)
{
    BYTE material = 0;
    double size = 0.0;
    if (pipes.GetSize() == 0 || !pipes[0] || !pipes[0]->GetStockLengthKey(material, size))
        return 0.0;
    return CountStockLengths(pipes, countJoints, GetPipeHydronicUnitLength(material, size),
                             GetPipeHydronicMinimumLength(material, size), m_PipeHydronicLengthAllowance);
}

bool CProject::UpdatePipeJoints(DWORD bit, WORD classTag, double (CProject::*count)(const CConnectorArray&, bool))
{
    m_CircuitFlags &= ~bit;

    // The connectors of the table, in its order: record pairs 2k, 2k + 1 until the first record
    // without a connector.
    CConnectorArray pipes;
    const INT_PTR records = m_ConnectInfoArray.GetSize();
    for (INT_PTR r = 0; r + 1 < records; r += 2) {
        CConnector* pipe = m_ConnectInfoArray[r].m_pConnector;
        if (!pipe)
            break;
        const bool wanted = pipe->m_ClassTag == classTag && pipe->IsFloorPlanConnector() &&
                            pipe->IsFlagSet(CoordinationKind::BillOfMaterials) &&
                            (pipe->m_Coordination & CoordinationKind::BillOfMaterials) != 0;
        if (wanted)
            pipes.Add(pipe);
        if (CheckCalculationCancel())
            return true;
    }

    // Groups of one material and size, in the order their first pipe came.
    std::vector<bool> taken(static_cast<std::size_t>(pipes.GetSize()), false);
    for (INT_PTR i = 0; i < pipes.GetSize(); ++i) {
        if (taken[static_cast<std::size_t>(i)])
            continue;
        BYTE material = 0;
        double size = 0.0;
        pipes[i]->GetStockLengthKey(material, size);
        CConnectorArray group;
        for (INT_PTR j = i; j < pipes.GetSize(); ++j) {
            BYTE otherMaterial = 0;
            double otherSize = 0.0;
            if (taken[static_cast<std::size_t>(j)] || !pipes[j]->GetStockLengthKey(otherMaterial, otherSize) ||
                otherMaterial != material || otherSize != size)
                continue;
            taken[static_cast<std::size_t>(j)] = true;
            group.Add(pipes[j]);
        }
        (this->*count)(group, true);
        if (CheckCalculationCancel())
            return true;
    }
    return false;
}

bool CProject::UpdateDomesticPipeJoints()
{
    return UpdatePipeJoints(CircuitFlag::DomesticPipeQuantity, ClassTag::PipeDomestic,
                            &CProject::CountDomesticStockLengths);
}

bool CProject::UpdateDWVPipeJoints()
{
    return UpdatePipeJoints(CircuitFlag::DWVPipeQuantity, ClassTag::PipeDWV, &CProject::CountDWVStockLengths);
}

bool CProject::UpdateHydronicPipeJoints()
{
    return UpdatePipeJoints(CircuitFlag::HydronicPipeQuantity, ClassTag::PipeHydronic,
                            &CProject::CountHydronicStockLengths);
}
