#include "model/tests/ComponentStandIns.h"

#include "model/CComponent.h"
#include "model/CControlPoint.h"
#include "model/tests/TeeStandIn.h"

// Texts that show which fields they came from: "io<type>" with "r" for device-relative points,
// and "desc<code>".
CString GetControlPointTypeText(const CControlPoint& point)
{
    CString text;
    text.Format("io%d%s", static_cast<int>(point.m_IOType), point.m_DeviceRelative ? "r" : "");
    return text;
}

CString GetControlPointDescriptionText(const CControlPoint& point)
{
    CString text;
    text.Format("desc%d", point.m_DescriptionType);
    return text;
}

bool IsTeeComponent(const CComponent* component)
{
    return component && component->IsKindOf(CTeeStandIn::RuntimeClassInfo());
}
