// The fields that the Manual J door and window records share from the category on, exchanged
// and compared in one place so that both records keep the same order.
#pragma once

#include "model/ManualJRecordArchive.h"

namespace ManualJGlazingFields {

// Category, type, frame, NFRC rated (from version 1), U-value, SHGC, internal shade, coverage,
// insect screen, overhang width and height, sun screen, slat angle, SC, foreground.
template <class R> void Exchange(CArchive& ar, R& r, WORD version)
{
    using namespace ManualJRecordArchive;
    ManualJRecordArchive::Exchange(ar, r.m_Category);
    ManualJRecordArchive::Exchange(ar, r.m_Type);
    ManualJRecordArchive::Exchange(ar, r.m_Frame);
    if (version >= 1)
        ExchangeFlag(ar, r.m_bNFRCRated);
    ManualJRecordArchive::Exchange(ar, r.m_U);
    ManualJRecordArchive::Exchange(ar, r.m_SHGC);
    ManualJRecordArchive::Exchange(ar, r.m_InternalShade);
    ManualJRecordArchive::Exchange(ar, r.m_ShadeCoverage);
    ManualJRecordArchive::Exchange(ar, r.m_InsectScreen);
    ManualJRecordArchive::Exchange(ar, r.m_OverhangWidth);
    ManualJRecordArchive::Exchange(ar, r.m_OverhangHeight);
    ManualJRecordArchive::Exchange(ar, r.m_SunScreen);
    ManualJRecordArchive::Exchange(ar, r.m_SlatAngle);
    ManualJRecordArchive::Exchange(ar, r.m_SC);
    ManualJRecordArchive::Exchange(ar, r.m_Foreground);
}

template <class R> bool Differ(const R& a, const R& b)
{
    return a.m_Category != b.m_Category || a.m_Type != b.m_Type || a.m_Frame != b.m_Frame ||
           a.m_bNFRCRated != b.m_bNFRCRated || a.m_U != b.m_U || a.m_SHGC != b.m_SHGC ||
           a.m_InternalShade != b.m_InternalShade || a.m_ShadeCoverage != b.m_ShadeCoverage ||
           a.m_InsectScreen != b.m_InsectScreen || a.m_OverhangWidth != b.m_OverhangWidth ||
           a.m_OverhangHeight != b.m_OverhangHeight || a.m_SunScreen != b.m_SunScreen ||
           a.m_SlatAngle != b.m_SlatAngle || a.m_SC != b.m_SC || a.m_Foreground != b.m_Foreground;
}

} // namespace ManualJGlazingFields
