// The connection table, the networks and the flow-path walks. The table is built by the
// connection-network work; until then the project has no records, so every look-up answers
// "none" and every walk finds nothing.
#include "model/project/CProject.h"

#include "model/CComponent.h"
#include "model/CConnectInfo.h"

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
