// A device context that keeps a log of every call made on it, with its arguments, its result
// and the attributes in force, so that a test can assert exactly what was drawn. It keeps the
// full state (selection, clipping, mapping, saved levels) and measures text like every
// headless device context.
#pragma once

#include "platform/ui/CHeadlessDC.h"

#include <vector>

class CRecordingDC : public CHeadlessDC {
public:
    explicit CRecordingDC(const CDeviceCaps& caps = CDeviceCaps());

    const std::vector<CDCRecord>& GetRecords() const { return m_Records; }
    // The records of one kind of call, in order.
    std::vector<CDCRecord> GetRecords(DCCall call) const;
    // The records that draw (lines, shapes, fills, text, bit transfers), in order.
    std::vector<CDCRecord> GetDrawingRecords() const;
    void ClearRecords() { m_Records.clear(); }

protected:
    void OnRecord(CDCRecord& record) override;
    std::unique_ptr<CHeadlessDC> MakeCompatible() const override;

private:
    std::vector<CDCRecord> m_Records;
};

// True for the calls that put something on the surface.
bool IsDrawingCall(DCCall call);
