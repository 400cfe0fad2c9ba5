// A group of shapes moved, resized, turned, mirrored and edited as one. The group owns its
// members, which are not in the project's shape list; a member may itself be a group. The
// group's own shape properties keep their defaults and play no part in drawing: the project
// draws the members (CollectShapes), each in its own layer.
#pragma once

#include "model/CProjectShape.h"

class CProjectShapeGroup : public CProjectShape {
    DECLARE_DYNAMIC(CProjectShapeGroup)

public:
    // Groups nested deeper than this in a file are refused: each level is read by the level
    // above it, so a hostile file could otherwise exhaust the stack.
    static constexpr int MaxLoadDepth = 256;

    // No members.
    explicit CProjectShapeGroup(CProject* project);
    // A clone of each shape, in the order given.
    CProjectShapeGroup(CProject* project, const CProjectShapeArray& shapes);
    // The shape part and clones of the other group's members.
    CProjectShapeGroup(const CProjectShapeGroup& other);
    CProjectShapeGroup& operator=(const CProjectShapeGroup&) = delete;
    ~CProjectShapeGroup() override;

    void DeleteMembers();
    // Takes the members out of the group (ungrouping); the caller owns them afterwards.
    void TakeMembers(CProjectShapeArray& out);

    using CProjectShape::Serialize;
    // The shape part, the member count (4 bytes), then each member's class tag (2 bytes) and
    // record. Loading refuses a tag that is no member shape, a count beyond the bytes left and
    // groups nested deeper than MaxLoadDepth.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    void SetProject(CProject* project) override;
    // The union of the members' bounds: a member's bounds replace the running rectangle while
    // it has no width or height, and extend it afterwards; empty without members.
    void GetBounds(CRectD& out) const override;
    // The same union of the members' display bounds.
    void GetDisplayBounds(CRectD& out, bool withoutAnnotations) const override;
    int GetHandleCount() const override { return 8; }
    // The rectangle's eight grips on the bounds.
    void GetHandlePosition(CPointD& out, int grip) const override;
    StandardCursor GetHandleCursor(int grip) const override;
    // Resizes the members: the side (or sides) of the grip moves to the point while it stays
    // on its side of the opposite one, and every member stretches from the opposite point.
    int MoveHandle(int grip, const CPointD& to) override;
    void MoveBy(const CPointD& delta) override;
    // Any member is hit.
    bool IntersectsRect(const CRectD& r) const override;
    // The members draw themselves.
    void Draw(CMyDC& dc) override;

    CProjectShape* Clone() const override;
    // From a group: the shape part, and the members replaced by clones of the other's.
    void CopyFrom(const CProjectShape& other) override;
    // The members, a member group expanded into its own.
    void CollectShapes(CProjectShapeArray& out) override;
    // Any member is on top.
    bool IsOnTop() const override;
    // Records the group's undo, then turns every member (the members record none of their own).
    void Orient(BYTE operation, const CRectD& frame) override;
    void Scale(double sx, double sy) override;
    void Stretch(const CRectD& frame, const CPointD& anchor, const CSizeD& delta) override;

    CProjectShapeArray m_Array; // owned members

private:
    void CloneMembersOf(const CProjectShapeGroup& other);
};

// A new shape of a member class tag (0x301-0x305, 0x307-0x30D) for the project; null for any
// other tag.
CProjectShape* CreateProjectShape(WORD tag, CProject* project);
