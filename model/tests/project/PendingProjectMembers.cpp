// The members of CProject (and the few free functions beside it) that the object model and the
// project's own operations call but later work defines. The project's tests and benchmarks link
// these definitions until that work lands; each does the least a neutral project would do, and
// names the work that defines it. A member leaves this file when its real definition exists.
#include "model/CProject.h"

#include "model/CComponent.h"
#include "model/CConnector.h"

// ---- Shared tables, printer (the pipe and fixture tables; the printer and pages)

void CProject::BuildStaticTables() {}

void CProject::FreeStaticTables() {}

bool CProject::SetUpPrinter(bool)
{
    return false;
}

// ---- The document (the application shell)

void SetDocumentModifiedFlag(CQuorvexDoc*) {}

CString CProject::GetDocumentPathName() const
{
    return CString();
}

// ---- The calculation driver and its passes

void CProject::Calculate(bool) {}

void CProject::UpdateSiteProperties() {}

void CProject::RefreshAnnotations() {}

// ---- Connection table, networks and flow paths (the connection network)

void CProject::RebuildNetwork() {}

int CProject::FindConnectInfo(const CComponent*, int) const
{
    return -1;
}

void CProject::FindConnectInfos(CMyArray<int, int>&, const CComponent*, int) const {}

CConnectInfo* CProject::GetConnectInfo(int)
{
    return nullptr;
}

CComponent* CProject::GetConnectInfoComponent(int) const
{
    return nullptr;
}

CProjectDispObj* CProject::GetConnectInfoObject(int) const
{
    return nullptr;
}

int CProject::GetConnectInfoPort(int) const
{
    return -1;
}

int CProject::ExtendPath(int, CMyArray<int, int>&, int, bool, int, int)
{
    return -2;
}

void CProject::FindComponentsThrough(int, CComponentArray& components, CMyArray<int, int>& ports, CComponent*,
                                     int) const
{
    components.RemoveAll();
    ports.RemoveAll();
}

// ---- Connector rerouting, crossings and reconnection

void CProject::RerouteConnectors(CComponent*, bool) {}

void CProject::FindCrossings(const CPointD&, const CPointD&, CMyArray<double, double>& out) const
{
    out.RemoveAll();
}

void CProject::ReconnectAllComponents() {}

// ---- Drawing shapes: no shape is listed until the shape classes exist.

bool IsProjectShapeInFront(const CProjectShape*)
{
    return false;
}

// ---- Small project operations: drawing scales and floor bands

double CProject::ApplyDrawingScale(double value, bool) const
{
    return value;
}

int CProject::GetFloorIndex(const CPointD&) const
{
    return 0;
}

double CProject::GetFloorBandStart(const CPointD&) const
{
    return 0.0;
}

double CProject::GetFloorBandEnd(const CPointD&) const
{
    return 0.0;
}

// ---- Floor-plan rooms, controls viewports

CString CProject::GetRoomTagsText(const CProjectDispObj*) const
{
    return CString();
}

void CProject::InvalidateControlsViewports(CProjectDispObj*) {}

// ---- Colour schemes (the project drawing)

COLORREF CProject::MapColor(COLORREF colour, int) const
{
    return colour;
}

// ---- The schematic view

bool CProject::IsConnectingInActiveView(const CProjectDispObj*) const
{
    return false;
}
