// The expansion tanks of a loop. An option record of the system wizards: it says, before anything is drawn, what a
// generator is to build. Members marked "generation" are set just before generation and are
// never stored.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CDataExpansionTank {
public:
    static constexpr WORD m_ClassTag = ClassTag::DataExpansionTank;

    // The defaults; a preferred manufacturer is looked up from the default type.
    CDataExpansionTank();
    virtual ~CDataExpansionTank() = default;
    CDataExpansionTank(const CDataExpansionTank&) = default;
    CDataExpansionTank& operator=(const CDataExpansionTank&) = default;

    // The class version, then the stored members in order. Loading refuses any version but 0.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    DWORD m_Quantity = 1;         // number of tanks; 0 none
    BYTE m_Type = 2;              // expansion tank type code
    double m_VolumePortion = 1.0; // fraction (quantity 200) of the loop volume each tank takes
    double m_StaticHead = 20.0;   // ft of head (quantity 1702) above the tank
};
