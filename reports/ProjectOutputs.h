// The project's own part of the coordination outputs: the page and sections that belong to the
// project rather than to one equipment item, its lines on the bill of materials, electrical,
// controls and transfer-air schedules, and the two CLTD load summaries.
#pragma once

class CCoordinationType;
class CLoadDetailSource;
class CObject;
class CProject;
class CReportSection;

// What the project adds to an output before its components: its page or section, its cost lines,
// electrical records and control points, its spaces with transfer air.
void AddProjectItemsToOutput(CProject* project, CCoordinationType* output);
// The project's content of a page or section that lists no equipment; nothing for other
// classes or without a project.
void FillProjectReportSection(CProject* project, CObject* output, CObject* section);

// The loads of the project's CLTD engine of the last calculation; null while the project has no
// engine (no CLTD calculation has run), so the load summaries stay empty.
const CLoadDetailSource* GetProjectLoadSource(CProject& project);
// The two load summaries from a source of loads; nothing on a Manual J project.
void WriteLoadSummary(CReportSection& section, CProject& project, const CLoadDetailSource& source);
void WriteDetailedLoadSummary(CReportSection& section, CProject& project, const CLoadDetailSource& source);
