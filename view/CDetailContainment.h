// Tracks a set of objects being moved against the frames of the floor-plan details (the detail
// areas, accessories of kind 13 of each CFloorPlanDetail): objects that come into one frame
// become held by it and take its scale; objects that leave every frame are released and return
// to scale 1. Built before a move, applied after it.
#pragma once

#include "model/GeometryD.h"
#include "model/ObjectArrays.h"

#include <vector>

class CComponent;
class CProject;
class CProjectDispObj;

class CDetailContainment {
public:
    // Tracks the objects; floor-plan details and their frames are left out, so that no detail
    // comes to be held by its own frame. Row 0 is counted now.
    CDetailContainment(CProject* project, const CProjectDispObjArray& objects);
    // Tracks one component; a floor-plan detail or the frame of one is not tracked.
    CDetailContainment(CProject* project, CComponent* component);

    // After every move of the tracked objects: counts row 1 and, when the objects entered one
    // frame or left every frame, changes their holder and scale (with undo). Nothing when no
    // object is tracked. Row 1 becomes the new row 0, so the tracker can follow further moves.
    void Apply();

    // The frame (index into m_Frames) that holds every tracked object while no other frame
    // holds any; -1 otherwise.
    int GetSingleFrame(int row) const;
    // Some frame of the row counts an object.
    bool HasFrame(int row) const;
    // The frame's scale (the detail's scale) and its detail's view (true: top view).
    double GetFrameScale(int frame) const;

    CProject* m_pProject;              // not owned
    CProjectDispObjArray m_Objects;    // tracked; not owned
    CComponentArray m_Frames;          // the frames of the project's floor-plan details; not owned
    std::vector<int> m_Counts[2];      // per frame: row 0 before the move, row 1 after it

private:
    void FindFrames();
    void CountRow0();
    void CountRow1();
    // Drawing units: the centre of the tracked objects (components by their position, others by
    // their bounds).
    CPointD GetCentre() const;
    // The object's present container when that is one of the frames; -1 otherwise.
    int FindHoldingFrame(const CProjectDispObj* obj, int& connectionIndex) const;
    void LeaveFrames();
    void EnterFrame(int frame);
    // The object records its state, is scaled about the centre to the new scale, and keeps it.
    void Rescale(CProjectDispObj* obj, const CPointD& centre, double scale);
};
