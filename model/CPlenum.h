// A plenum: an empty air section of an air handler or rooftop unit, a drawn box without ports
// that holds other air-side components (physical connections with the plenum as the container).
// A plenum left empty by a removal is removed with it.
//
// Its refitting, grip, requests and symbols belong to the air distribution components; this
// class holds its data and record.
#pragma once

#include "model/CComponent.h"
#include "model/CUnitCasingRecord.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CProject;
class CQuorvexFile;

// Bits of CPlenum::m_SizingFlags.
namespace PlenumFlag {
constexpr BYTE ShowSplitPlenum = 0x01; // "Show split plenum"
} // namespace PlenumFlag

class CPlenum : public CComponent {
    DECLARE_DYNAMIC(CPlenum)

public:
    // A new plenum of the project with the class defaults (configuration 0); not yet in the project.
    explicit CPlenum(CProject* project);
    // The same in the arrangement of its holding unit: 1 in an air handler, 7 in a rooftop unit.
    CPlenum(CProject* project, BYTE configuration);
    // The component part (as its copy makes it), then flags, length, weight, container tag and
    // casing record.
    CPlenum(const CPlenum& other);
    CPlenum& operator=(const CPlenum& other);
    ~CPlenum() override = default;

    // No ports, the class tag, length and weight 0, configuration 0, no flags.
    void ResetDefaults();

    using CComponent::Serialize;
    // The component part, then flags, length and weight. Loading refuses a version above the
    // current one; files of version 0 hold no flags.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    BYTE m_SizingFlags = 0;       // PlenumFlag bits
    double m_Length = 0.0;        // in (quantity 801)
    double m_Weight = 0.0;        // lb (quantity 600): operating weight
    CString m_ContainerTag;       // tag of the unit that holds the plenum; derived, not stored
    CUnitCasingRecord m_Casing{0, 0.0, 0, 0, 0.0, 0}; // casing size of the holding unit; derived, not stored
};
