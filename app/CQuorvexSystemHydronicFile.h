// The hydronic-system file kind (file type 3, version 0): the wizard data file (.qvwsh), which
// holds one hydronic-system description.
// Layout after the 8-byte header: ULONGLONG table pointer (offset 8); description; table.
#pragma once

#include "common/CQuorvexFile.h"

class CSystemHydronic;

class CQuorvexSystemHydronicFile : public CQuorvexFile {
public:
    static constexpr WORD CurrentVersion = 0;

    explicit CQuorvexSystemHydronicFile(CSystemHydronic* system) : m_pSystem(system) {}
    ~CQuorvexSystemHydronicFile() override = default;

    // Whole-file write or read; the direction is the archive's. A read replaces the
    // description's loops, choices and records only when the whole file was read: a damaged
    // file leaves the description as it was.
    virtual void Serialize(CArchive& ar);
    CSystemHydronic* GetSystem() const { return m_pSystem; }

protected:
    // The description's own record: CSystemHydronic::Serialize.
    virtual void SerializeDescription(CArchive& ar);

    CSystemHydronic* m_pSystem; // may be null; not owned
};
