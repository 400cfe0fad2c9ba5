// The Manual J inputs of one floor-plan wall: whether it overrides the project's wall data, its
// kind (0 exterior above grade, 1 exterior below grade, 2 partition) and its construction codes.
// The wall embeds the record by value; the record knows its wall but never copies, compares or
// stores that link.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CFloorPlanWall;
class CQuorvexFile;

class CManualJDataWall {
public:
    static constexpr WORD m_ClassTag = ClassTag::ManualJDataWall;

    // An above-grade wall with the project's above-grade codes (the class defaults without a
    // project). The wall derives the kind from its position once it knows it (UpdateKind).
    explicit CManualJDataWall(CFloorPlanWall* wall = nullptr);
    // Every field but the wall link: a copy keeps the wall given to its constructor.
    CManualJDataWall(const CManualJDataWall& other);
    CManualJDataWall& operator=(const CManualJDataWall& other);
    virtual ~CManualJDataWall() = default;

    // The override flag, the kind, the category or the type differ (not the U-values).
    bool Differs(const CManualJDataWall& other) const;

    // The kind from the wall's position: 2 interior, else 1 below grade (a level below 0) or 0.
    // A new kind clears the override flag; when the codes no longer suit the kind they become
    // the project's codes of the kind.
    void UpdateKind();
    // Unless overriding, category and type become the project's codes of the kind.
    void Update();
    // The category brought into the list of the kind, the type into the list of the category;
    // true when the code changed.
    bool MatchCategoryToKind();
    bool MatchTypeToCategory();

    // The override flag, kind, category and type. Loading refuses a version above the current.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_bOverride = 0;       // "Override project wall data"
    BYTE m_Kind = 0;            // 0 above grade, 1 basement (below grade), 2 partition
    BYTE m_Category;            // wall construction code ("Category:")
    BYTE m_Type;                // wall insulation code ("Type:")
    double m_UAboveGrade = 0.0; // Btu/h·ft²·°F (quantity 3900): derived, not stored
    double m_UBelowGrade = 0.0; // Btu/h·ft²·°F (quantity 3900): derived, 0 unless basement; not stored
    CFloorPlanWall* m_pWall;    // the owning wall; not owned; not stored
};
