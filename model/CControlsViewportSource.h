// The source frame of a controls viewport: the region of the schematic that its destination
// repeats.
#pragma once

#include "model/CControlsViewport.h"
#include "model/GeometryD.h"

class CArchive;
class CControlsViewportDestination;
class CProject;
class CQuorvexFile;

class CControlsViewportSource : public CControlsViewport {
    DECLARE_DYNAMIC(CControlsViewportSource)

public:
    // A new source of the project: an empty region, no destination, to be synchronised; not yet
    // in the project.
    explicit CControlsViewportSource(CProject* project);
    // A source whose region starts at the point the user pressed: (x, y, x + 0.001, y + 0.001).
    CControlsViewportSource(CProject* project, const CPointD& at);
    // The display-object part and the region; no destination, to be synchronised.
    CControlsViewportSource(const CControlsViewportSource& other);
    CControlsViewportSource& operator=(const CControlsViewportSource& other) = delete;
    ~CControlsViewportSource() override = default;

    using CControlsViewport::Serialize;
    // The base part, then the region as four doubles (left, top, right, bottom). A loaded source
    // is to be synchronised; its destination links itself when it is read.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    CRectD m_Rect{0.0, 0.0, 0.0, 0.0};                     // drawing units: the region; normalised at every synchronisation
    CControlsViewportDestination* m_Destination = nullptr; // the linked destination; not owned; not stored
    bool m_NeedsSync = true;                               // the mirrors are to be brought up to date; not stored
};
