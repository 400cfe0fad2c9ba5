// The ASHRAE CLTD inputs of one floor-plan wall: its wall type and the U-value and R-value of its
// construction, with the construction's mass code. The wall embeds the record by value; the
// record knows its wall but never stores or compares that link.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CFloorPlanWall;
class CQuorvexFile;

class CASHRAECLTDDataWall {
public:
    static constexpr WORD m_ClassTag = ClassTag::ASHRAECLTDDataWall;

    // The defaults of wall type 6 for the wall.
    explicit CASHRAECLTDDataWall(CFloorPlanWall* wall = nullptr);
    // Every field but the wall link: a copy keeps the wall given to its constructor.
    CASHRAECLTDDataWall(const CASHRAECLTDDataWall& other);
    CASHRAECLTDDataWall& operator=(const CASHRAECLTDDataWall& other);
    virtual ~CASHRAECLTDDataWall() = default;

    // Every field compared exactly; the wall link is not compared.
    bool operator==(const CASHRAECLTDDataWall& other) const;
    bool operator!=(const CASHRAECLTDDataWall& other) const { return !(*this == other); }

    // Stores the type; a default U-value above 0 replaces the U-value (and R = 1/U), and the
    // type's mass replaces the construction mass unless the type keeps it.
    void SetWallType(BYTE type);
    // Keeps the type consistent with the wall's position: an exterior wall below grade (level
    // below 0) gets type 9 unless its type may stand below grade; an exterior wall above grade
    // gets type 6 when its type is not exterior or is a below-grade type; an interior wall with
    // an exterior type gets type 201.
    void ResetWallTypeForPosition();

    // Makes the U-value and R-value agree: with inputU the R-value becomes 1/U, else the U-value
    // 1/R (the reciprocal of a value within 1e-5 of 0 is 0).
    void SyncUR(bool inputU);

    // The record version, then type, U-value, R-value and construction mass. Loading refuses any
    // version but the current one.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_WallType = 6;         // wall type code; 201 the interior partition
    double m_U = 0.066;          // Btu/h·ft²·°F (quantity 3900)
    double m_R = 1.0 / 0.066;    // h·ft²·°F/Btu (quantity 4200)
    BYTE m_ConstructionMass = 1; // mass code of the construction ("Construction type:")
    CFloorPlanWall* m_pWall;     // the owning wall; not owned; not stored
};
