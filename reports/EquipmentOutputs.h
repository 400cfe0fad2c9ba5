// What every equipment item gives the outputs besides its own pages and sections; families call
// these from their AddToReport and FillReportSection.
#pragma once

class CEquipment;
class CObject;
class CProjectDispObj;

// After the object's own entries: one bill-of-materials entry without equipment per further cost
// line, and one controls-schedule entry per control point listed on the schedules, each when the
// object's flags select the output.
void AddEquipmentBaseItems(CObject* output, CEquipment& equipment);
// On the bill-of-materials, electrical, controls and transfer-air pages an object only adds its
// notes to the row being written; true when section is such a page.
bool AddNotesToEntryPage(CObject* section, const CProjectDispObj& object);
