// An electrical supply: nominal voltage and number of phases. Owners hold it by value and write
// it inline in their own records; it has no identity of its own in a file.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CVoltPhase final {
public:
    // The tag registers the class in the file's version table; it is never written in front
    // of the value, so the object does not carry it.
    static constexpr WORD m_ClassTag = ClassTag::VoltPhase;

    constexpr CVoltPhase() = default;
    // Stored as 16-bit volts and 8-bit phases: what is shown is always what a file holds.
    constexpr CVoltPhase(int volts, int phases) : m_Volts(static_cast<WORD>(volts)), m_Phases(static_cast<BYTE>(phases))
    {
    }
    constexpr CVoltPhase(const CVoltPhase&) = default;
    constexpr CVoltPhase& operator=(const CVoltPhase&) = default;

    void Set(int volts, int phases)
    {
        m_Volts = static_cast<WORD>(volts);
        m_Phases = static_cast<BYTE>(phases);
    }
    void Clear() { Set(0, 0); }
    // No supply is given when either field is 0.
    constexpr bool IsEmpty() const { return m_Volts == 0 || m_Phases == 0; }
    // Equality is the negation of this; there is no separate equality operation.
    constexpr bool operator!=(const CVoltPhase& other) const
    {
        return m_Volts != other.m_Volts || m_Phases != other.m_Phases;
    }

    // Stored form: WORD volts, BYTE phases (3 bytes).
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    // Schedule form "460/3" ("N/A" when unset), display form "460v/3ph" ("n/a" when unset);
    // with the frequency, 50 Hz when fiftyHertz is set, else 60 Hz, is appended.
    CString GetText(bool scheduleForm, bool withFrequency, bool fiftyHertz) const;

    WORD m_Volts = 0;  // V
    BYTE m_Phases = 0; // number of phases
};
