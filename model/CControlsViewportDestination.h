// The destination frame of a controls viewport: it shows a mirror component for each component in
// its source's region and a mirror connector for each connector there. The mirrors are ordinary
// members of the project's lists; removing the destination removes them first.
//
// Whoever links a listed destination to another source without recording its modify undo item
// tells the project (CProject::NoteRelationsChanged): the project indexes destinations by their
// sources.
#pragma once

#include "model/CControlsViewport.h"
#include "model/GeometryD.h"
#include "model/ObjectArrays.h"

class CArchive;
class CControlsViewportSource;
class CProject;
class CQuorvexFile;

class CControlsViewportDestination : public CControlsViewport {
    DECLARE_DYNAMIC(CControlsViewportDestination)

public:
    // A new destination of the project: at (0, 0), no source, no mirrors, size 0.01 x 0.01; not
    // yet in the project.
    explicit CControlsViewportDestination(CProject* project);
    // A destination placed at the point for the source, with the size of the source's region.
    // The caller links the source to it.
    CControlsViewportDestination(CProject* project, const CPointD& at, CControlsViewportSource* source);
    // The display-object part, the position, the source and the size; no mirrors.
    CControlsViewportDestination(const CControlsViewportDestination& other);
    CControlsViewportDestination& operator=(const CControlsViewportDestination& other) = delete;
    ~CControlsViewportDestination() override = default;

    using CControlsViewport::Serialize;
    // The base part, then the position, the source and the mirror components and connectors as
    // global object indexes of the project (-1 for no source). Loading links an index to a source
    // only when it names one, and then links that source back; a mirror index is taken only when
    // it names an object of the list's kind.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    CPointD m_Position{0.0, 0.0};                // drawing units: top-left corner of the frame
    CControlsViewportSource* m_Source = nullptr; // the linked source; not owned
    CComponentArray m_MirrorComponents;          // the mirror components it placed; the project owns them
    CConnectorArray m_MirrorConnectors;          // the mirror connectors it placed; the project owns them
    CSizeD m_Size{0.01, 0.01};                   // drawing units: the frame's size, that of the source's region; not stored
};
