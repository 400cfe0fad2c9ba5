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
    }
    return "?";
}
