// The tee classes are not built yet. Until they are, tests make their tees from this class, which
// answers IsTee as CTee will. When the tee classes come, this stand-in goes.
#pragma once

#include "model/CComponent.h"
#include "model/CComponentMaster.h"

// A symbol-less junction with three ports of one connection type, all without a flow role.
class CTeeStandIn : public CComponent {
    IMPLEMENT_DYNAMIC_INLINE(CTeeStandIn, CComponent)

public:
    explicit CTeeStandIn(CProject* project, BYTE type = ConnectionType::Hydronic) : CComponent(project)
    {
        m_ConnectPointArray.SetSize(3);
        for (CConnectPoint& port : m_ConnectPointArray)
            port.SetKind(0, type, PortFlowRole::Unknown);
    }
    int GetConnectPointCount() const override { return 3; }
    WORD GetMasterId(const CComponent*) const override { return MasterId::NoSymbol; }
    CComponent* Clone() const override { return new CTeeStandIn(*this); }
    bool IsTee() const override { return true; }
};
