// An air separator of a loop. An option record of the system wizards: it says, before anything is drawn, what a
// generator is to build. Members marked "generation" are set just before generation and are
// never stored.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CDataAirSeparator {
public:
    static constexpr WORD m_ClassTag = ClassTag::DataAirSeparator;

    // The defaults; a preferred manufacturer is looked up from the default type.
    CDataAirSeparator();
    virtual ~CDataAirSeparator() = default;
    CDataAirSeparator(const CDataAirSeparator&) = default;
    CDataAirSeparator& operator=(const CDataAirSeparator&) = default;

    // The class version, then the stored members in order. Loading refuses any version but 0.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_Type = 4; // air separator type code
};
