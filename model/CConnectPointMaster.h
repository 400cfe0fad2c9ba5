// The definition of one port inside a component symbol: which port of the component it
// defines and how that port is drawn. Held by the symbol, loaded with the equipment data file.
#pragma once

#include "model/CConnectPointDisplayData.h"
#include "model/CMyArray.h"

class CConnectPointMaster : public CObject {
    DECLARE_DYNAMIC(CConnectPointMaster)

public:
    CConnectPointMaster() = default;
    CConnectPointMaster(const CConnectPointMaster& other) = default;
    CConnectPointMaster& operator=(const CConnectPointMaster& other) = default;

    using CObject::Serialize;
    // Current version 1. Version 0 packed index, direction and stub size into one word and
    // stored the offset in hundredths; stub length and offset are read in symbol units.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    WORD m_ClassTag = ClassTag::ConnectPointMaster;
    int m_PortIndex = 0; // the component port defined; second-list indexes carry bit 31
    CConnectPointDisplayData m_DisplayData;
};

// The port masters of a symbol; the symbol deletes them.
class CConnectPointMasterArray : public CMyObArray<CConnectPointMaster> {};
