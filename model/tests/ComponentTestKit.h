// Helpers shared by the tests of components and connectors: control-port indexes, port masters
// and simple symbols, and an annotation text that keeps the lines it is given.
#pragma once

#include "model/CAnnotationText.h"
#include "model/CComponentMaster.h"
#include "model/CConnectPointMaster.h"
#include "model/ConnectionTypes.h"
#include "model/CDispObjLine.h"
#include "model/GeometryD.h"
#include "platform/core/CString.h"

#include <climits>
#include <vector>

// Indexes of the second (control-wiring) port list: PortIndex::SecondList | i.
constexpr int Control0 = INT_MIN;     // 0x80000000: control port 0
constexpr int Control1 = INT_MIN + 1; // 0x80000001: control port 1
constexpr int Control2 = INT_MIN + 2; // 0x80000002: control port 2
constexpr int Control3 = INT_MIN + 3; // 0x80000003: control port 3

// The master id the tests give their box symbols.
constexpr WORD BoxId = 100;

// A port master at (x, y) of the symbol, facing the direction, with a stub of the length.
inline CConnectPointMaster* NewPortMaster(int index, double x, double y, BYTE direction, double stub)
{
    auto* master = new CConnectPointMaster;
    master->m_PortIndex = index;
    master->m_DisplayData.m_Offset = CPointD(x, y);
    master->m_DisplayData.m_Direction = direction;
    master->m_DisplayData.m_StubLength = stub;
    return master;
}

// A symbol with one line, told apart from others by where the line ends.
inline CComponentMaster* NewLineMaster(WORD id, double length)
{
    auto* master = new CComponentMaster(id);
    master->m_Bounds = CRectD(0.0, 0.0, length, 0.0);
    master->m_DispObjArray.Add(new CDispObjLine(CPointD(0.0, 0.0), CPointD(length, 0.0)));
    return master;
}

// A text annotation that an owner formats its items into; Lines gives the texts of the blocks
// appended, in order.
class CRecordingText : public CAnnotationText {
public:
    explicit CRecordingText(CProject* project = nullptr) : CAnnotationText(project) {}
    std::vector<CString> Lines() const
    {
        std::vector<CString> lines;
        for (const CTextData* block : m_TextDataArray)
            lines.push_back(block->m_Text);
        return lines;
    }
    void Clear() { DeleteTextData(); }
};
