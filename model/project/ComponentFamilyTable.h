// The component family table: every master id of the equipment data file (0-6435) belongs to
// exactly one family, the component class whose symbol it is, and one row of that family says
// which variant of the class the symbol shows. Given an id, the table finds its family and makes
// a prototype: a component of the class built and configured for the id's variant. Prototypes
// tell what the one-byte annotation codes of old equipment data files stand for, which depends
// on the class (ExpandAnnotationCode); they are never inserted into a project, drawn or saved.
//
// The rows are data (ComponentFamilyRows.cpp, written by ComponentFamilyRows.py). A family whose
// class is not built yet keeps its rows; its prototype is null with a reason until its class's
// factory is entered in the component type catalogue and its steps below exist.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <utility>

class CComponent;
class CProject;

// How a family's class is constructed.
enum class FamilyMake : BYTE {
    Plain,     // a plain CComponent
    Plenum,    // the object model's CPlenum
    Space,     // the object model's CSpace
    Catalogue, // the factory the class's family enters in the component type catalogue
};

// What is done to a new prototype after its floor-plan byte is set.
enum class FamilyStep : BYTE {
    None,
    ConfigurationB4,       // configuration = row byte 4
    Vsd2,                  // the first motor's drive type = 2 (a separately drawn drive; RegisterPrototypeDriveType)
    Qty2,                  // equipment quantity = 2
    SpaceAirflows,         // supply airflow entered, 500 both seasons; pressurization entered, +100/-100
    // Steps of classes not built yet; each class's issue gives its own.
    ChilledBeamDesign,     // season-1 design values 10000 and 1000, then Recalculate
    MainPortsMediumB4Vsd2, // medium of the two main ports = b4, then Vsd2
    ChemicalFeedType,      // type = b4, preferred maker the first whose type list holds it
    SizeValues,            // both size values = 0.5
    SizeValuesSet,         // both size values = 0.5 with their set flags
    PortMediumB4,          // medium of its port = b4
    PortsMediumB4,         // medium of its two ports = b4 (0xFF -> 0)
    SideMediaB4B5,         // media of its two sides = b4, b5
    ValveMediumB4,         // medium = b4, with what follows from it
    CircuitMediaB4B5,      // media of its two circuits = b4, b5
};

struct ComponentFamily {
    const char* m_ClassName;   // the class whose symbols the family's ids are
    WORD m_TypeId;             // its component type catalogue id; ComponentType::None for Plain and Plenum
    FamilyMake m_Make;
    const char* m_Arguments;   // the constructor's further arguments from the row, null for the project alone
    FamilyStep m_Step;
    BYTE m_RowSize;            // 4 to 14 bytes
    WORD m_RowCount;
    const BYTE* m_Rows;        // m_RowCount packed rows of m_RowSize bytes
    const char* m_RowText;     // the text every row names ("Generic"), or null

    WORD GetId(int row) const { return static_cast<WORD>(m_Rows[row * m_RowSize] | m_Rows[row * m_RowSize + 1] << 8); }
    // Row byte k (0-based; 2 the floor-plan byte, 3 the top-view byte, 4... the variant).
    BYTE GetByte(int row, int k) const { return m_Rows[row * m_RowSize + k]; }

    // The index of the row with the id, scanning from the first; -1 when none.
    int FindId(WORD id) const;
    // A new component of the family's class for the id's row (the first row when no row has
    // the id), not inserted: constructed, its floor-plan byte set from the row, then the
    // family's step. Null when the class cannot be made yet; reason then says why.
    CComponent* CreatePrototype(CProject* project, WORD id, CString* reason = nullptr) const;
};

constexpr int ComponentFamilyCount = 132;
constexpr int ComponentPrototypeSlots = 6436; // master ids 0-6435

// In the fixed family order.
extern const ComponentFamily ComponentFamilyTable[ComponentFamilyCount];

// The drive-type byte of the first motor of a component of a catalogue type (the byte that
// CComponent::HasVSD and the drive selection read), for the prototypes that show a separately
// drawn drive. A family enters it for its classes that have a drive, with their factories.
using PrototypeDriveType = BYTE* (*)(CComponent& component);
void RegisterPrototypeDriveType(WORD typeId, PrototypeDriveType access);

// The coil family's last two constructor codes (c1, c2), from its row byte 7: 2, 3, 5 or 7 give
// (1, 0), 8 gives (0, 2), any other value (1, 2). For the coil's constructor once it is built.
std::pair<BYTE, BYTE> GetCoilConstructorCodes(BYTE b7);

// The family that claims the id (the first in table order); null when none does.
const ComponentFamily* FindComponentFamily(WORD id);

// The prototype for the id, made on first request and kept in a process-wide cache, then bound
// to the project; null when no family claims the id or its class cannot be made yet. The caller
// does not own it. The id must lie in 0-6435. Used on the user-interface thread only.
CComponent* GetComponentPrototype(CProject* project, WORD id);
// Deletes every cached prototype; the cache keeps its 6,436 slots. Called at exit.
void ReleaseComponentPrototypes();
