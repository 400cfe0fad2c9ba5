// The control-wiring area of a component symbol: the rectangle in which the component's
// control-wiring ports are laid out and the display data they share.
#pragma once

#include "model/CConnectPointDisplayData.h"

class CControlsConnectPointsMaster : public CObject {
    DECLARE_DYNAMIC(CControlsConnectPointsMaster)

public:
    // Stub length 0.1.
    CControlsConnectPointsMaster();
    CControlsConnectPointsMaster(const CControlsConnectPointsMaster& other) = default;
    CControlsConnectPointsMaster& operator=(const CControlsConnectPointsMaster& other) = default;

    using CObject::Serialize;
    // Current version 0: area, display data.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    WORD m_ClassTag = ClassTag::ControlsConnectPointsMaster;
    CRectD m_Area{0.0, 0.0, 0.0, 0.0}; // symbol units
    CConnectPointDisplayData m_DisplayData;
};
