// A project's preferred manufacturer for one kind of equipment. After a project is read, the
// components that know the record's equipment key replace a generic model choice by the model
// that the preferred maker offers.
#pragma once

#include "model/ClassTags.h"
#include "model/CMyArray.h"
#include "platform/core/CObject.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CManufacturerPreferred : public CObject {
public:
    CManufacturerPreferred() = default;
    CManufacturerPreferred(int equipmentKey, WORD manufacturer)
        : m_EquipmentKey(equipmentKey), m_Manufacturer(manufacturer)
    {
    }
    CManufacturerPreferred(const CManufacturerPreferred& other)
        : CObject(), m_ClassTag(other.m_ClassTag), m_EquipmentKey(other.m_EquipmentKey),
          m_Manufacturer(other.m_Manufacturer)
    {
    }
    CManufacturerPreferred& operator=(const CManufacturerPreferred& other)
    {
        m_ClassTag = other.m_ClassTag;
        m_EquipmentKey = other.m_EquipmentKey;
        m_Manufacturer = other.m_Manufacturer;
        return *this;
    }

    // The key or the manufacturer differs.
    bool operator!=(const CManufacturerPreferred& other) const
    {
        return m_EquipmentKey != other.m_EquipmentKey || m_Manufacturer != other.m_Manufacturer;
    }

    using CObject::Serialize;
    // int32 equipment key, then the WORD manufacturer code. Only version 0 exists; any other
    // version stored for the class is an invalid file.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    WORD m_ClassTag = ClassTag::ManufacturerPreferred;
    int m_EquipmentKey = -1; // kind of equipment, as the equipment classes that read it define
    WORD m_Manufacturer = 0; // manufacturer code
};

// The project's preferred manufacturers. The array owns its records: it deletes them when it is
// destroyed, and a copy holds copies of them.
class CManufacturerPreferredArray : public CMyObArray<CManufacturerPreferred> {
public:
    CManufacturerPreferredArray() = default;
    CManufacturerPreferredArray(const CManufacturerPreferredArray& other);
    CManufacturerPreferredArray& operator=(const CManufacturerPreferredArray& other);
    ~CManufacturerPreferredArray() override;

    // Deletes every record and empties the array.
    void DeleteAll();
};
