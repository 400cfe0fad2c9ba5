// The readable source of the component symbols that the equipment data file ships, and its
// reader. One source file per component family lives in resources/symbols/; the builder reads
// them all and writes the .qvd with the program's own archive code.
//
// Source form: one statement per line, words separated by blanks; a word that starts with '#'
// begins a comment to the end of the line, unless it is a colour (#RRGGBB). Coordinates are symbol units from the insertion point (inches at scale 1 for
// schematic symbols, plan inches for floor-plan symbols), x to the right and y downward.
//
//   symbol <id>                          begins the symbol with master id 0-6435
//   style [width <w>] [pen <c>] [brush <c>]   defaults for the symbol's later primitives
//   line <x1> <y1> <x2> <y2> [attributes]
//   rect <left> <top> <right> <bottom> [attributes]
//   roundrect <left> <top> <right> <bottom> <corner width> <corner height> [attributes]
//   ellipse <left> <top> <right> <bottom> [attributes]
//   polygon <x> <y> <x> <y> <x> <y> ... [attributes]     at least 3 points, closed and filled
//   polyline <x> <y> <x> <y> ... [attributes]            at least 2 points, open
//   port <index> <direction> <x> <y> [stub <length>] [noarrow]
//   controls <left> <top> <right> <bottom> <direction> [stub <length>] [noarrow]
//   annotation <x> <y> <anchor> <item id> [<item id> ...]
//   end                                  ends the symbol
//
// Attributes: width <w> (line width, in the symbol's units like its coordinates), pen <c>, brush <c>,
// where a colour <c> is a palette code 1-255 or #RRGGBB for a colour of its own. A port index is the component's port number, or
// c<n> for control-wiring port n. Directions: none, left, right, top, bottom (the side the
// port lies on; a connector leaves toward it). Anchors: middle-center, top-left, top-center,
// top-right, middle-right, bottom-right, bottom-center, bottom-left, middle-left. The port
// point is where a connector attaches; its stub runs from there back toward the symbol.
//
// The reader refuses what the data file's reader would drop or could not read: a symbol id
// above 6435 or defined twice, a symbol with no primitive, port or annotation point, and any
// malformed line. Every refusal names the file and the line.
#pragma once

#include "model/CComponentMaster.h"
#include "platform/core/CString.h"

#include <string>
#include <vector>

class CQuorvexDataFile;

class CSymbolSource {
public:
    CSymbolSource();
    // Deletes the symbols that were not moved into a data file.
    ~CSymbolSource();
    CSymbolSource(const CSymbolSource&) = delete;
    CSymbolSource& operator=(const CSymbolSource&) = delete;

    // Reads one source text; name is the file named in messages. Symbols of earlier texts stay,
    // so an id is unique across all the texts read. False at the first error (GetError).
    bool ReadText(const CString& name, const std::string& text);
    // Reads a source file; a file that cannot be read is an error too.
    bool ReadFile(const CString& path);

    // "<file>:<line>: <what is wrong>" for the first error; empty while there is none.
    const CString& GetError() const { return m_Error; }
    // Number of symbols read so far.
    int GetSymbolCount() const;

    // Hands every symbol to the data file, in the slot of its id; the data file's slots are
    // sized to all 6,436 ids first. The source keeps nothing.
    void MoveInto(CQuorvexDataFile& file);

private:
    bool Fail(int line, const CString& text);

    CComponentMasterArray m_Slots;    // by master id; owned until MoveInto
    std::vector<CString> m_DefinedAt; // by master id: "<file>:<line>" of its symbol statement
    CString m_Name;                   // the text being read
    CString m_Error;
};
