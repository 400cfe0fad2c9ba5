// The custom zoom of the view (View, Zoom, "Custom..."): the caller gives the zoom and the
// view's limits and reads the typed zoom after OK.
#pragma once

#include "sheets/CDlgCommon.h"

class CDlgViewZoom : public CDlgCommon {
    DECLARE_DYNAMIC(CDlgViewZoom)
public:
    static const CDialogTemplate Template;
    static constexpr int IDC_ZOOM = 5539;

    CDlgViewZoom();
    void DoDataExchange(CDataExchange* pDX) override;

    double m_Zoom = 0.0;     // factor (quantity 200: shown as a percentage)
    double m_MinZoom = 0.1;  // factor: the smallest zoom accepted
    double m_MaxZoom = 10.0; // factor: the largest zoom accepted
};
