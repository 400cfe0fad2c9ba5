// The definition of one port inside a component symbol: which port of the component it
// defines and how that port is drawn. Held by the symbol, loaded with the equipment data file.
#pragma once

#include "model/CConnectPointDisplayData.h"
#include "model/CMyArray.h"

#include <new>

class CSymbolStore;

class CConnectPointMaster : public CObject {
    DECLARE_DYNAMIC(CConnectPointMaster)

public:
    CConnectPointMaster() = default;
    // A copy is a port master of its own, wherever the original lives.
    CConnectPointMaster(const CConnectPointMaster& other);
    CConnectPointMaster& operator=(const CConnectPointMaster& other);
    ~CConnectPointMaster() override = default;

    // Deleting a port master runs its destructor and frees its memory, unless it was made in a
    // symbol store (CSymbolStore), which keeps the memory until it goes itself.
    static void operator delete(CConnectPointMaster* object, std::destroying_delete_t);

    using CObject::Serialize;
    // Current version 1. Version 0 packed index, direction and stub size into one word and
    // stored the offset in hundredths; stub length and offset are read in symbol units.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    WORD m_ClassTag = ClassTag::ConnectPointMaster;

private:
    friend class CSymbolStore;
    // Made in a symbol store: delete leaves the memory to the store. Declared here, in the
    // padding after the tag, so that it costs no memory.
    bool m_bInStore = false;

public:
    int m_PortIndex = 0; // the component port defined; second-list indexes carry bit 31
    CConnectPointDisplayData m_DisplayData;
};

// The port masters of a symbol; the symbol deletes them.
class CConnectPointMasterArray : public CMyObArray<CConnectPointMaster> {};
