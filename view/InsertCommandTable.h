// The insert commands of every component family, as data: each family's command range, its
// class and catalogue type id, and the identifiers inside the range that name a variant, with
// the codes that each one hands to the family's constructor and the toolbar button under which
// the choice is remembered. Identifiers of a range that no segment covers are gaps: the family
// rejects them. Built once on first use and never changed afterwards.
#pragma once

#include "model/project/InsertVariant.h"
#include "platform/core/Types.h"

#include <array>
#include <vector>

class CComponent;
class CProject;

// A run of identifiers [m_First, m_Last] of one family. The outputs are m_Fixed with one
// output inserted at m_Vary (when m_Vary >= 0): m_Start + position, or m_List[position].
struct InsertSegment {
    UINT m_First;
    UINT m_Last;
    UINT m_Button;       // toolbar button the choice is remembered under; 0 none
    int m_Vary;          // index of the output the position selects; -1 none
    int m_Start;         // first code of a linear run
    const short* m_List; // codes by position, or null for a linear run
    int m_FixedCount;
    std::array<double, InsertVariant::MaxCodes> m_Fixed;
};

struct InsertFamily {
    UINT m_First; // the command range
    UINT m_Last;
    const char* m_ClassName;
    WORD m_TypeId;       // ComponentType id of the class; ComponentType::None for floor-plan objects
    WORD m_ClassTag;     // class tag of the family's components; 0 for floor-plan objects
    int m_Outputs;       // how many codes every identifier of the family yields
    unsigned m_Compared; // bit i: output i takes part in marking the variant being placed
    bool m_bRecorded;    // the command records itself for repeat and the drop-down choice
};

namespace InsertCommandTable {

// Every family, in identifier order (133 component ranges and the three floor-plan objects).
const std::vector<InsertFamily>& Families();
// Every segment, in identifier order.
const std::vector<InsertSegment>& Segments();

// The family whose range holds the identifier, or null.
const InsertFamily* FindFamily(UINT id);
// The segment that defines the identifier, or null for a gap or an identifier of no family.
const InsertSegment* FindSegment(UINT id);
// The codes of a defined identifier; false (nothing written) for a gap or no family.
bool Decode(UINT id, InsertVariant& out);

// Reads the variant codes of a component of a family's class in the decoder's order, so that
// the variant being placed can be marked in the menus. A family registers its reader with its
// classes; a family without one marks nothing (unless it has no outputs). A reader that answers
// true with no codes says that the component names no one variant: every item of its family
// is marked.
using VariantReader = InsertVariantReader;
void RegisterVariantReader(WORD typeId, VariantReader reader);
VariantReader FindVariantReader(WORD typeId);
// The same under the class name of a family's row, for the families outside the type
// catalogue (plenums); found before a reader registered under the family's type id.
void RegisterVariantReader(const char* className, VariantReader reader);
VariantReader FindVariantReader(const InsertFamily& family);

// Builds a new component of a family's class on the project from the codes of one of the
// family's commands (in the decoder's order) and applies the family's set-up, not yet inserted
// into the project; null when the codes name nothing the class can build. A family registers
// its builder with its classes, under the class name of its row; a family without one cannot
// be inserted.
using InsertFactory = InsertVariantBuilder;
void RegisterInsertFactory(const char* className, InsertFactory factory);
InsertFactory FindInsertFactory(const char* className);

} // namespace InsertCommandTable
