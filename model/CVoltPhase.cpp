#include "model/CVoltPhase.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

void CVoltPhase::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::VoltPhase);
        ar << m_Volts << m_Phases;
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version > ArchiveVersion::VoltPhase)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::VoltPhase, "CVoltPhase");
    ar >> m_Volts >> m_Phases;
}

namespace {
// The not-applicable text of pages and lists; schedules write an unset supply in capitals.
const char* const kNotApplicable = "n/a";
const char* const kNotApplicableSchedule = "N/A";
} // namespace

CString CVoltPhase::GetText(bool scheduleForm, bool withFrequency, bool fiftyHertz) const
{
    if (IsEmpty())
        return scheduleForm ? kNotApplicableSchedule : kNotApplicable;
    const int volts = m_Volts;
    const int phases = m_Phases;
    const int hertz = fiftyHertz ? 50 : 60;
    CString text;
    if (scheduleForm) {
        if (withFrequency)
            text.Format("%d/%d/%d", volts, phases, hertz);
        else
            text.Format("%d/%d", volts, phases);
    } else {
        if (withFrequency)
            text.Format("%dv/%dph/%dHz", volts, phases, hertz);
        else
            text.Format("%dv/%dph", volts, phases);
    }
    return text;
}
