// The project's inputs of the ASHRAE CLTD load method: the kind of building, its infiltration
// class, the safety factors added to the loads and whether surfaces take U-values or R-values
// as their input. The project embeds the record by value.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CASHRAECLTDDataProject {
public:
    static constexpr WORD m_ClassTag = ClassTag::ASHRAECLTDDataProject;

    CASHRAECLTDDataProject() = default;
    CASHRAECLTDDataProject(const CASHRAECLTDDataProject&) = default;
    CASHRAECLTDDataProject& operator=(const CASHRAECLTDDataProject&) = default;
    virtual ~CASHRAECLTDDataProject() = default;

    // Every field compared exactly.
    bool operator==(const CASHRAECLTDDataProject& other) const;
    bool operator!=(const CASHRAECLTDDataProject& other) const { return !(*this == other); }

    // The five fields in order. Loading refuses any version but the current one (also a file
    // whose table lacks the class).
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_bSingleFamilyDetached = 1;   // the building is a single-family detached house
    BYTE m_InfiltrationClass = 1;       // infiltration class code; 1 "Medium"
    double m_HeatingSafetyFactor = 0.1; // fraction added to the heating loads (quantity 200)
    double m_CoolingSafetyFactor = 0.1; // fraction added to the cooling loads (quantity 200)
    BYTE m_bInputUValues = 0;           // "Input U-values instead of R-values"
};
