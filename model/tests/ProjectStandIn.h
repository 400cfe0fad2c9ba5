// The project model is not built yet. Until it is, the model tests link these definitions of
// the few CProject operations that display objects call, answering from per-project scripts.
// When the project model defines them, this stand-in goes.
#pragma once

#include "common/CQuorvexFile.h"
#include "model/CProject.h"

#include <map>
#include <set>
#include <vector>

namespace ProjectStandIn {

struct Answers {
    std::map<const CProjectDispObj*, CProjectDispObj*> outermostContainer; // absent: not contained
    std::map<const CProjectDispObj*, int> kindTotal;                        // absent: 1
    std::map<const CProjectDispObj*, int> autoNumber;                       // absent: 1
    std::map<const CProjectDispObj*, CString> roomTags;                     // absent: ""
    std::vector<CProjectDispObj*> objects; // the global object index: position in this list

    // For the component base.
    std::set<const CProjectDispObj*> components; // the component list
    double schematicScale = 1.0;                 // ratio
    double floorPlanScale = 1.0;                 // ratio

    // For the component drawing.
    bool greyScheme = false;                                 // MapColor answers the colour's grey (r+g+b)/3
    std::set<std::pair<const CComponent*, int>> connectedPorts; // ports with at least one connector
    std::map<std::pair<const CComponent*, int>, COLORREF> singleConnectorColour; // ports with exactly one
    std::vector<std::pair<COLORREF, int>> mapColorCalls;     // colour and flags asked for

    // What the objects asked for.
    int modifiedCalls = 0;
    std::vector<CProjectDispObj*> viewportInvalidations;
    std::vector<const CProjectDispObj*> roomQueries;
};

// The script of a project; created empty on first use and kept until Forget.
Answers& For(const CProject& project);
void Forget(const CProject& project);

// A file being read or written for the project, as the project file is.
class CProjectFile : public CQuorvexFile {
public:
    explicit CProjectFile(CProject* project) : m_pProject(project) {}
    CProject* GetProject() const override { return m_pProject; }
    CProject* m_pProject;
};

} // namespace ProjectStandIn
