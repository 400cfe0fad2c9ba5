#include "platform/ui/CRecordingDC.h"

#include <utility>

CRecordingDC::CRecordingDC(const CDeviceCaps& caps) : CHeadlessDC(caps) {}

bool IsDrawingCall(DCCall call)
{
    switch (call) {
    case DCCall::LineTo:
    case DCCall::Polyline:
    case DCCall::Polygon:
    case DCCall::Rectangle:
    case DCCall::RoundRect:
    case DCCall::Ellipse:
    case DCCall::Arc:
    case DCCall::FillRect:
    case DCCall::FillSolidRect:
    case DCCall::TextOut:
    case DCCall::ExtTextOut:
    case DCCall::DrawText:
    case DCCall::BitBlt:
        return true;
    default:
        return false;
    }
}

std::vector<CDCRecord> CRecordingDC::GetRecords(DCCall call) const
{
    std::vector<CDCRecord> result;
    for (const CDCRecord& record : m_Records) {
        if (record.m_Call == call)
            result.push_back(record);
    }
    return result;
}

std::vector<CDCRecord> CRecordingDC::GetDrawingRecords() const
{
    std::vector<CDCRecord> result;
    for (const CDCRecord& record : m_Records) {
        if (IsDrawingCall(record.m_Call))
            result.push_back(record);
    }
    return result;
}

void CRecordingDC::OnRecord(CDCRecord& record)
{
    // A bit transfer from another recording device context keeps what that one recorded,
    // so the log shows what arrived here.
    if (record.m_Call == DCCall::BitBlt) {
        if (const auto* source = dynamic_cast<const CRecordingDC*>(record.m_pSource))
            record.m_SourceRecords = source->m_Records;
    }
    record.m_pSource = nullptr;
    // The caller reads only the scalar result after the call, so the record's texts and point
    // lists can move into the log instead of being copied.
    m_Records.push_back(std::move(record));
}

std::unique_ptr<CHeadlessDC> CRecordingDC::MakeCompatible() const
{
    return std::make_unique<CRecordingDC>(GetCaps());
}
