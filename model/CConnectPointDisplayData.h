// How a port is drawn in a symbol: the side it lies on, the length of its stub, the port point
// relative to the component position, and whether its flow arrow shows. Embedded in the port,
// the port master and the control-wiring area.
#pragma once

#include "model/ClassTags.h"
#include "model/GeometryD.h"
#include "platform/core/CObject.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

namespace PortDisplayFlag {
constexpr BYTE ShowArrow = 0x01; // draw the port's flow arrow
} // namespace PortDisplayFlag

class CConnectPointDisplayData : public CObject {
    DECLARE_DYNAMIC(CConnectPointDisplayData)

public:
    CConnectPointDisplayData() = default;
    CConnectPointDisplayData(const CConnectPointDisplayData& other) = default;
    CConnectPointDisplayData& operator=(const CConnectPointDisplayData& other) = default;

    // Multiplies the offset's x by sx and y by sy; the stub length stays.
    void ScaleOffset(double sx, double sy);
    // Orientation operation 1-7 inside box: the offset is transformed and the direction turned
    // with it. Other operation codes change nothing; directions outside 1-4 stay.
    void Reorient(int operation, const CRectD& box);

    using CObject::Serialize;
    // Current version 1; version 0 stored the stub length and offset in hundredths.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    WORD m_ClassTag = ClassTag::ConnectPointDisplayData;
    BYTE m_Flags = PortDisplayFlag::ShowArrow; // PortDisplayFlag bits
    BYTE m_Direction = 0;                      // PortDirection code
    double m_StubLength = 0.2;                 // symbol units, before the component's size factors
    CPointD m_Offset{0.0, 0.0};                // drawing units: the port point from the component position
};
