// The project's ASHRAE 62.1 inputs: the zone air distribution configuration that spaces take
// in each season unless they override it. The project embeds the record by value.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CASHRAE62DataProject {
public:
    static constexpr WORD m_ClassTag = ClassTag::ASHRAE62DataProject;

    CASHRAE62DataProject() = default;
    CASHRAE62DataProject(const CASHRAE62DataProject&) = default;
    CASHRAE62DataProject& operator=(const CASHRAE62DataProject&) = default;
    virtual ~CASHRAE62DataProject() = default;

    // True when a configuration code differs.
    bool Differs(const CASHRAE62DataProject& other) const;

    // The two codes, season 0 first. Loading refuses any version but the current one (also a
    // file whose table lacks the class).
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    // Zone air distribution configuration code by season (0 heating, 1 cooling), 0..10.
    BYTE m_DistributionConfiguration[2] = {2, 0};
};
