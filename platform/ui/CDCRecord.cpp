#include "platform/ui/CDCRecord.h"

const char* GetDCCallName(DCCall call)
{
    switch (call) {
    case DCCall::SelectPen: return "SelectPen";
    case DCCall::SelectBrush: return "SelectBrush";
    case DCCall::SelectFont: return "SelectFont";
    case DCCall::SelectBitmap: return "SelectBitmap";
    case DCCall::SelectStockObject: return "SelectStockObject";
    case DCCall::SetTextColor: return "SetTextColor";
    case DCCall::SetBkColor: return "SetBkColor";
    case DCCall::SetBkMode: return "SetBkMode";
    case DCCall::SetTextAlign: return "SetTextAlign";
    case DCCall::SetArcDirection: return "SetArcDirection";
    case DCCall::SetMapMode: return "SetMapMode";
    case DCCall::SetWindowOrg: return "SetWindowOrg";
    case DCCall::SetViewportOrg: return "SetViewportOrg";
    case DCCall::SetWindowExt: return "SetWindowExt";
    case DCCall::SetViewportExt: return "SetViewportExt";
    case DCCall::IntersectClipRect: return "IntersectClipRect";
    case DCCall::SaveDC: return "SaveDC";
    case DCCall::RestoreDC: return "RestoreDC";
    case DCCall::MoveTo: return "MoveTo";
    case DCCall::LineTo: return "LineTo";
    case DCCall::Polyline: return "Polyline";
    case DCCall::Polygon: return "Polygon";
    case DCCall::Rectangle: return "Rectangle";
    case DCCall::RoundRect: return "RoundRect";
    case DCCall::Ellipse: return "Ellipse";
    case DCCall::Arc: return "Arc";
    case DCCall::FillRect: return "FillRect";
    case DCCall::FillSolidRect: return "FillSolidRect";
    case DCCall::TextOut: return "TextOut";
    case DCCall::ExtTextOut: return "ExtTextOut";
    case DCCall::DrawText: return "DrawText";
    case DCCall::BitBlt: return "BitBlt";
    case DCCall::StretchDIBits: return "StretchDIBits";
    }
    return "?";
}

CDCRecord CDCCallArgs::ToRecord(const CDCState& state) const
{
    CDCRecord record;
    record.m_Call = m_Call;
    record.m_Result = m_Result;
    record.m_Value = m_Value;
    record.m_Color = m_Color;
    if (m_pPoints != nullptr)
        record.m_Points.assign(m_pPoints, m_pPoints + m_PointCount);
    record.m_Rect = m_Rect;
    record.m_HasRect = m_HasRect;
    if (m_pText != nullptr)
        record.m_Text = *m_pText;
    if (m_pDx != nullptr)
        record.m_Dx.assign(m_pDx, m_pDx + m_DxCount);
    if (m_pLines != nullptr)
        record.m_Lines = *m_pLines;
    if (m_pPen != nullptr)
        record.m_Pen = *m_pPen;
    if (m_pBrush != nullptr)
        record.m_Brush = *m_pBrush;
    if (m_pFont != nullptr)
        record.m_Font = *m_pFont;
    record.m_State = state;
    record.m_pSource = m_pSource;
    return record;
}
