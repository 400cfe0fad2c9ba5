#include "model/CManualJDataWindow.h"

#include "model/ArchiveVersions.h"
#include "model/ManualJGlazingFields.h"
#include "model/ManualJRecordArchive.h"

CManualJDataWindow::CManualJDataWindow()
{
    SetDefaultShades();
}

bool CManualJDataWindow::Differs(const CManualJDataWindow& other) const
{
    return m_bDaylight != other.m_bDaylight || m_Assembly != other.m_Assembly ||
           ManualJGlazingFields::Differ(*this, other);
}

void CManualJDataWindow::SetDefaultShades()
{
    m_InternalShade = m_bDaylight ? 0 : 2;
    m_ShadeCoverage = m_bDaylight ? 255 : 1;
}

void CManualJDataWindow::SetOverhang(bool hasOverhang)
{
    if (!hasOverhang) {
        m_OverhangWidth = 0.0;
        m_OverhangHeight = 0.0;
        return;
    }
    if (m_OverhangWidth <= 0.0)
        m_OverhangWidth = 24.0;
    if (m_OverhangHeight <= 0.0)
        m_OverhangHeight = 12.0;
}

void CManualJDataWindow::Serialize(CArchive& ar, CQuorvexFile* file)
{
    using namespace ManualJRecordArchive;
    const WORD version = Version(ar, file, m_ClassTag, ArchiveVersion::ManualJDataWindow, "CManualJDataWindow");
    ExchangeFlag(ar, m_bDaylight);
    ManualJRecordArchive::Exchange(ar, m_Assembly);
    ManualJGlazingFields::Exchange(ar, *this, version);
}
