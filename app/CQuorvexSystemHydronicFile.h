// The hydronic-system file kind (file type 3, version 0): a saved hydronic-system description.
// Layout after the 8-byte header: ULONGLONG table pointer (offset 8); description; table.
#pragma once

#include "common/CQuorvexFile.h"

class CSystemHydronic;

class CQuorvexSystemHydronicFile : public CQuorvexFile {
public:
    static constexpr WORD CurrentVersion = 0;

    explicit CQuorvexSystemHydronicFile(CSystemHydronic* system) : m_pSystem(system) {}
    ~CQuorvexSystemHydronicFile() override = default;

    virtual void Serialize(CArchive& ar);
    CSystemHydronic* GetSystem() const { return m_pSystem; }

protected:
    // The description's own record. The wizard data model supplies it.
    virtual void SerializeDescription(CArchive& ar) = 0;

    CSystemHydronic* m_pSystem; // may be null; not owned
};
