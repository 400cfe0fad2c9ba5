// A group of identical pumps working in parallel. An option record of the system wizards: it says, before anything is
// drawn, what a generator is to build. Members marked "generation" are set just before generation and are never stored.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CDataPump {
public:
    static constexpr WORD m_ClassTag = ClassTag::DataPump;

    // The defaults; a preferred manufacturer is looked up from the default type.
    CDataPump();
    virtual ~CDataPump() = default;
    CDataPump(const CDataPump&) = default;
    CDataPump& operator=(const CDataPump&) = default;

    // The class version, then the stored members in order. Loading refuses any version but 0.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    DWORD m_Count = 1;                        // number of pumps
    BYTE m_Kind = 0;                          // pump kind, passed with the type to the pump's constructor
    BYTE m_Type = 6;                          // pump type code; 6 vertical inline
    double m_FlowPortion = 1.0;               // fraction (quantity 200) of the flow each pump carries
    bool m_SuctionDiffuserSuction = false;    // suction diffuser on the suction side
    bool m_SuctionDiffuserDischarge = false;  // suction diffuser on the discharge side
    bool m_InletIsolationValve = true;        // butterfly valve on the inlet
    bool m_OutletMultiplePurposeValve = true; // multiple-purpose valve on the outlet
    bool m_SideStreamFilter = false;          // a side stream fluid filter
    bool m_BypassChemicalFeed = false;        // a bypass chemical feeder
};
