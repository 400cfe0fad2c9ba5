// One control point of an equipment: a signal between the equipment and the building's control
// system (a reading, a command, a status, an alarm). The equipment's CControlPointArray owns
// its points and deletes them as CControlPoint (the destructor is not virtual; the class is
// final).
//
// This is the record as it is stored and copied; the vocabularies of description, I/O type and
// device codes and the standard-point tables come with the controls components.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

namespace ControlPointCode {
constexpr int None = -1;  // no description or device chosen
constexpr int Other = -2; // the user's own text
constexpr BYTE NoIOType = 255;
} // namespace ControlPointCode

// One entry of a class's standard control-point table (8 bytes): the three setting bytes of a
// new point (listed on the schedules, common, integral) and its description type. A table ends
// with the entry whose description type is ControlPointTableEnd.
struct ControlPointTableEntry {
    BYTE m_IncludeOnSchedule;
    BYTE m_Common;
    BYTE m_Integral;
    int m_DescriptionType;
};
static_assert(sizeof(ControlPointTableEntry) == 8);
constexpr int ControlPointTableEnd = -1;

class CControlPoint final {
public:
    CControlPoint() = default;
    // Copies every field, the device-relative display switch included.
    CControlPoint(const CControlPoint&) = default;
    CControlPoint& operator=(const CControlPoint&) = default;

    void CopyFrom(const CControlPoint& other) { *this = other; }
    CControlPoint* Clone() const { return new CControlPoint(*this); }

    // True when a stored field differs (texts compared case-sensitively); the device-relative
    // display switch is not compared.
    bool Differs(const CControlPoint& other) const;

    // Version 0 records have no integral flag and may hold retired description and device
    // codes, which are turned into their successors.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    WORD m_ClassTag = ClassTag::ControlPoint;
    bool m_IncludeOnSchedule = true;            // listed on the controls schedules
    bool m_Common = false;                      // shared with other equipment
    bool m_Integral = false;                    // part of the equipment's own controls
    int m_DescriptionType = ControlPointCode::None; // description code 0-244, Other or None
    CString m_Description;                      // the user's description, for Other
    BYTE m_IOType = ControlPointCode::NoIOType; // 0 AI, 1 AO, 2 DI, 3 DO as seen from the controller
    int m_DeviceType = ControlPointCode::None;  // device code 0-49, Other or None
    CString m_Device;                           // the user's device text, for Other
    CString m_Note;
    bool m_DeviceRelative = false; // not stored: show the I/O type as seen from the device
};

// The texts a control port is named with: the control point's I/O type name ("AI", "AO", "DI",
// "DO", as the device sees it when the point shows device-relative types) and its description
// (the user's text for "Other", else the description code's name).
CString GetControlPointTypeText(const CControlPoint& point);
CString GetControlPointDescriptionText(const CControlPoint& point);

// Appends each description type of the table that the list does not hold yet, in table order.
template <class TArray>
void AddControlPointTypesFromTable(TArray& descriptionTypes, const ControlPointTableEntry* table)
{
    for (; table && table->m_DescriptionType != ControlPointTableEnd; ++table) {
        bool listed = false;
        for (INT_PTR i = 0; i < descriptionTypes.GetSize() && !listed; ++i)
            listed = descriptionTypes[i] == table->m_DescriptionType;
        if (!listed)
            descriptionTypes.Add(table->m_DescriptionType);
    }
}
