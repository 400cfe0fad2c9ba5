// A controls viewport: a pair of frames that repeats a region of the schematic elsewhere in the
// drawing. The source (CControlsViewportSource) is drawn around the region, the destination
// (CControlsViewportDestination) shows mirror objects of what lies in it. Removing one frame of a
// pair removes the other.
//
// The frames' drawing, grips, hit tests and the mirror synchronisation belong to the controls
// components; this base carries the record part shared by both frames.
#pragma once

#include "model/CProjectDispObj.h"

class CArchive;
class CProject;
class CQuorvexFile;

class CControlsViewport : public CProjectDispObj {
    DECLARE_DYNAMIC(CControlsViewport)

public:
    using CProjectDispObj::Serialize;
    // The display-object part, then the base's own tag (no fields). Loading refuses any version
    // but the current one.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

protected:
    explicit CControlsViewport(CProject* project);
    CControlsViewport(const CControlsViewport& other) = default;
    CControlsViewport& operator=(const CControlsViewport& other) = default;
};
