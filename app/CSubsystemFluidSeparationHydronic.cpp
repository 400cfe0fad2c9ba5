#include "app/CSubsystemFluidSeparationHydronic.h"

CSubsystemFluidSeparationHydronic::CSubsystemFluidSeparationHydronic()
{
    m_HeatExchanger.m_Quantity = 2;
    m_SourcePumps.m_Count = 2;
    m_TransferPumps.m_Count = 2;
    m_IncludeGlycolFeed = m_HeatExchanger.m_Fluid.IsKnownGlycol();
}
