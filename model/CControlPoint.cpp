#include "model/CControlPoint.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/ObjectArrays.h"
#include "platform/core/CArchive.h"

namespace {

// Description codes retired after version 0, with the code that took over each meaning.
int ReplaceRetiredDescription(int code)
{
    switch (code) {
    case 15:
        return 16;
    case 24:
        return 25;
    case 104:
        return 105;
    case 106:
        return 107;
    case 111:
        return 110;
    default:
        return code;
    }
}

// Device codes retired after version 0.
int ReplaceRetiredDevice(int code)
{
    switch (code) {
    case 13:
        return 19;
    case 14:
        return 30;
    case 29:
        return 25;
    case 31:
        return 32;
    default:
        return code;
    }
}

} // namespace

bool CControlPoint::Differs(const CControlPoint& other) const
{
    return m_IncludeOnSchedule != other.m_IncludeOnSchedule || m_Common != other.m_Common ||
           m_Integral != other.m_Integral || m_DescriptionType != other.m_DescriptionType ||
           m_Description != other.m_Description || m_IOType != other.m_IOType || m_DeviceType != other.m_DeviceType ||
           m_Device != other.m_Device || m_Note != other.m_Note;
}

void CControlPoint::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ControlPoint, ArchiveVersion::ControlPoint);
        ar << m_IncludeOnSchedule << m_Common << m_Integral;
        ar << m_DescriptionType << m_Description;
        ar << m_IOType;
        ar << m_DeviceType << m_Device << m_Note;
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::ControlPoint);
    if (version > ArchiveVersion::ControlPoint)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ControlPoint, "CControlPoint");
    ar >> m_IncludeOnSchedule >> m_Common;
    if (version >= 1)
        ar >> m_Integral;
    ar >> m_DescriptionType;
    if (version == 0)
        m_DescriptionType = ReplaceRetiredDescription(m_DescriptionType);
    ar >> m_Description;
    ar >> m_IOType;
    ar >> m_DeviceType;
    if (version == 0)
        m_DeviceType = ReplaceRetiredDevice(m_DeviceType);
    ar >> m_Device >> m_Note;
}

// As the controller sees it an input is read and an output written; the device on the other end
// of the wire sees the opposite, so device-relative texts swap inputs and outputs.
CString GetControlPointTypeText(const CControlPoint& point)
{
    static const char* const Names[] = {"AI", "AO", "DI", "DO"};
    static const char* const DeviceNames[] = {"AO", "AI", "DO", "DI"};
    if (point.m_IOType > 3)
        return CString();
    return CString(point.m_DeviceRelative ? DeviceNames[point.m_IOType] : Names[point.m_IOType]);
}

// The names of the description codes come with the controls vocabularies; until then only the
// user's own text is known.
CString GetControlPointDescriptionText(const CControlPoint& point)
{
    if (point.m_DescriptionType == ControlPointCode::Other)
        return point.m_Description;
    return CString();
}

void CControlPointArray::AddFromTable(const ControlPointTableEntry* table)
{
    for (; table && table->m_DescriptionType != ControlPointTableEnd; ++table) {
        auto* point = new CControlPoint;
        point->m_IncludeOnSchedule = table->m_IncludeOnSchedule != 0;
        point->m_Common = table->m_Common != 0;
        point->m_Integral = table->m_Integral != 0;
        point->m_DescriptionType = table->m_DescriptionType;
        Add(point);
    }
}

void CControlPointArray::MarkFromTable(const ControlPointTableEntry* table)
{
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        CControlPoint* point = GetAt(i);
        for (const ControlPointTableEntry* entry = table; entry && entry->m_DescriptionType != ControlPointTableEnd;
             ++entry) {
            if (entry->m_Integral && entry->m_DescriptionType == point->m_DescriptionType)
                point->m_Integral = true;
        }
    }
}
