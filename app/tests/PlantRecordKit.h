// Field-by-field comparison and distinct filling of the plant option records, for the round
// trips of the wizard data tests.
#pragma once

#include "app/CSystemHydronic.h"

#include <gtest/gtest.h>

namespace PlantRecordKit {

inline void ExpectFluidEqual(const CFluid& a, const CFluid& b)
{
    EXPECT_EQ(a.GetType(), b.GetType());
    EXPECT_EQ(a.GetConcentration(), b.GetConcentration());
}

// Every stored member of the record.
inline void ExpectStoredEqual(const CDataAirSeparator& a, const CDataAirSeparator& b)
{
    EXPECT_EQ(a.m_Type, b.m_Type) << "CDataAirSeparator::m_Type";
}

// A distinct value in every stored member, counting up from seed; returns the next seed.
inline int FillStored(CDataAirSeparator& r, int seed)
{
    r.m_Type = static_cast<BYTE>(100 + ++seed % 100);
    return seed;
}

// Every stored member of the record.
inline void ExpectStoredEqual(const CDataBoilerHydronic& a, const CDataBoilerHydronic& b)
{
    EXPECT_EQ(a.m_Quantity, b.m_Quantity) << "CDataBoilerHydronic::m_Quantity";
    EXPECT_EQ(a.m_Type, b.m_Type) << "CDataBoilerHydronic::m_Type";
    EXPECT_EQ(a.m_Manufacturer, b.m_Manufacturer) << "CDataBoilerHydronic::m_Manufacturer";
    EXPECT_EQ(a.m_LoadPortion, b.m_LoadPortion) << "CDataBoilerHydronic::m_LoadPortion";
    ExpectFluidEqual(a.m_Fluid, b.m_Fluid);
    EXPECT_EQ(a.m_HeatingEnteringGiven, b.m_HeatingEnteringGiven) << "CDataBoilerHydronic::m_HeatingEnteringGiven";
    EXPECT_EQ(a.m_HeatingEnteringTemperature, b.m_HeatingEnteringTemperature)
        << "CDataBoilerHydronic::m_HeatingEnteringTemperature";
    EXPECT_EQ(a.m_HeatingLeavingTemperature, b.m_HeatingLeavingTemperature)
        << "CDataBoilerHydronic::m_HeatingLeavingTemperature";
    EXPECT_EQ(a.m_IncludeCondensateNeutralizer, b.m_IncludeCondensateNeutralizer)
        << "CDataBoilerHydronic::m_IncludeCondensateNeutralizer";
    EXPECT_EQ(a.m_NeutralizerType, b.m_NeutralizerType) << "CDataBoilerHydronic::m_NeutralizerType";
    EXPECT_EQ(a.m_NeutralizerManufacturer, b.m_NeutralizerManufacturer)
        << "CDataBoilerHydronic::m_NeutralizerManufacturer";
}

// A distinct value in every stored member, counting up from seed; returns the next seed.
inline int FillStored(CDataBoilerHydronic& r, int seed)
{
    r.m_Quantity = static_cast<DWORD>(3000 + ++seed);
    r.m_Type = static_cast<BYTE>(100 + ++seed % 100);
    r.m_Manufacturer = static_cast<WORD>(2000 + ++seed);
    r.m_LoadPortion = 1000.0 + 0.5 * ++seed;
    ++seed;
    r.m_Fluid = CFluid(static_cast<BYTE>(1 + seed % 5), 0.01 * seed);
    r.m_HeatingEnteringGiven = !r.m_HeatingEnteringGiven;
    r.m_HeatingEnteringTemperature = 1000.0 + 0.5 * ++seed;
    r.m_HeatingLeavingTemperature = 1000.0 + 0.5 * ++seed;
    r.m_IncludeCondensateNeutralizer = !r.m_IncludeCondensateNeutralizer;
    r.m_NeutralizerType = static_cast<BYTE>(100 + ++seed % 100);
    r.m_NeutralizerManufacturer = static_cast<WORD>(2000 + ++seed);
    return seed;
}

// Every stored member of the record.
inline void ExpectStoredEqual(const CDataChillerAC& a, const CDataChillerAC& b)
{
    EXPECT_EQ(a.m_Quantity, b.m_Quantity) << "CDataChillerAC::m_Quantity";
    EXPECT_EQ(a.m_Type, b.m_Type) << "CDataChillerAC::m_Type";
    EXPECT_EQ(a.m_Manufacturer, b.m_Manufacturer) << "CDataChillerAC::m_Manufacturer";
    EXPECT_EQ(a.m_LoadPortion, b.m_LoadPortion) << "CDataChillerAC::m_LoadPortion";
    ExpectFluidEqual(a.m_Fluid, b.m_Fluid);
    EXPECT_EQ(a.m_CoolingEnteringGiven, b.m_CoolingEnteringGiven) << "CDataChillerAC::m_CoolingEnteringGiven";
    EXPECT_EQ(a.m_CoolingEnteringTemperature, b.m_CoolingEnteringTemperature)
        << "CDataChillerAC::m_CoolingEnteringTemperature";
    EXPECT_EQ(a.m_CoolingLeavingTemperature, b.m_CoolingLeavingTemperature)
        << "CDataChillerAC::m_CoolingLeavingTemperature";
}

// A distinct value in every stored member, counting up from seed; returns the next seed.
inline int FillStored(CDataChillerAC& r, int seed)
{
    r.m_Quantity = static_cast<DWORD>(3000 + ++seed);
    r.m_Type = static_cast<BYTE>(100 + ++seed % 100);
    r.m_Manufacturer = static_cast<WORD>(2000 + ++seed);
    r.m_LoadPortion = 1000.0 + 0.5 * ++seed;
    ++seed;
    r.m_Fluid = CFluid(static_cast<BYTE>(1 + seed % 5), 0.01 * seed);
    r.m_CoolingEnteringGiven = !r.m_CoolingEnteringGiven;
    r.m_CoolingEnteringTemperature = 1000.0 + 0.5 * ++seed;
    r.m_CoolingLeavingTemperature = 1000.0 + 0.5 * ++seed;
    return seed;
}

// Every stored member of the record.
inline void ExpectStoredEqual(const CDataChillerWC& a, const CDataChillerWC& b)
{
    EXPECT_EQ(a.m_Quantity, b.m_Quantity) << "CDataChillerWC::m_Quantity";
    EXPECT_EQ(a.m_Type, b.m_Type) << "CDataChillerWC::m_Type";
    EXPECT_EQ(a.m_Manufacturer, b.m_Manufacturer) << "CDataChillerWC::m_Manufacturer";
    EXPECT_EQ(a.m_LoadPortion, b.m_LoadPortion) << "CDataChillerWC::m_LoadPortion";
    ExpectFluidEqual(a.m_Fluid, b.m_Fluid);
    EXPECT_EQ(a.m_CoolingEnteringGiven, b.m_CoolingEnteringGiven) << "CDataChillerWC::m_CoolingEnteringGiven";
    EXPECT_EQ(a.m_CoolingEnteringTemperature, b.m_CoolingEnteringTemperature)
        << "CDataChillerWC::m_CoolingEnteringTemperature";
    EXPECT_EQ(a.m_CoolingLeavingTemperature, b.m_CoolingLeavingTemperature)
        << "CDataChillerWC::m_CoolingLeavingTemperature";
    EXPECT_EQ(a.m_CondenserTemperatureChange, b.m_CondenserTemperatureChange)
        << "CDataChillerWC::m_CondenserTemperatureChange";
}

// A distinct value in every stored member, counting up from seed; returns the next seed.
inline int FillStored(CDataChillerWC& r, int seed)
{
    r.m_Quantity = static_cast<DWORD>(3000 + ++seed);
    r.m_Type = static_cast<BYTE>(100 + ++seed % 100);
    r.m_Manufacturer = static_cast<WORD>(2000 + ++seed);
    r.m_LoadPortion = 1000.0 + 0.5 * ++seed;
    ++seed;
    r.m_Fluid = CFluid(static_cast<BYTE>(1 + seed % 5), 0.01 * seed);
    r.m_CoolingEnteringGiven = !r.m_CoolingEnteringGiven;
    r.m_CoolingEnteringTemperature = 1000.0 + 0.5 * ++seed;
    r.m_CoolingLeavingTemperature = 1000.0 + 0.5 * ++seed;
    r.m_CondenserTemperatureChange = 1000.0 + 0.5 * ++seed;
    return seed;
}

// Every stored member of the record.
inline void ExpectStoredEqual(const CDataCoolingTower& a, const CDataCoolingTower& b)
{
    EXPECT_EQ(a.m_Quantity, b.m_Quantity) << "CDataCoolingTower::m_Quantity";
    EXPECT_EQ(a.m_Type, b.m_Type) << "CDataCoolingTower::m_Type";
    EXPECT_EQ(a.m_HeatingSeasonMode, b.m_HeatingSeasonMode) << "CDataCoolingTower::m_HeatingSeasonMode";
    EXPECT_EQ(a.m_LoadPortion, b.m_LoadPortion) << "CDataCoolingTower::m_LoadPortion";
    ExpectFluidEqual(a.m_Fluid, b.m_Fluid);
    EXPECT_EQ(a.m_HeatingEnteringGiven, b.m_HeatingEnteringGiven) << "CDataCoolingTower::m_HeatingEnteringGiven";
    EXPECT_EQ(a.m_HeatingEnteringTemperature, b.m_HeatingEnteringTemperature)
        << "CDataCoolingTower::m_HeatingEnteringTemperature";
    EXPECT_EQ(a.m_HeatingLeavingTemperature, b.m_HeatingLeavingTemperature)
        << "CDataCoolingTower::m_HeatingLeavingTemperature";
    EXPECT_EQ(a.m_CoolingEnteringGiven, b.m_CoolingEnteringGiven) << "CDataCoolingTower::m_CoolingEnteringGiven";
    EXPECT_EQ(a.m_CoolingEnteringTemperature, b.m_CoolingEnteringTemperature)
        << "CDataCoolingTower::m_CoolingEnteringTemperature";
    EXPECT_EQ(a.m_CoolingLeavingTemperature, b.m_CoolingLeavingTemperature)
        << "CDataCoolingTower::m_CoolingLeavingTemperature";
}

// A distinct value in every stored member, counting up from seed; returns the next seed.
inline int FillStored(CDataCoolingTower& r, int seed)
{
    r.m_Quantity = static_cast<DWORD>(3000 + ++seed);
    r.m_Type = static_cast<BYTE>(100 + ++seed % 100);
    r.m_HeatingSeasonMode = static_cast<BYTE>(100 + ++seed % 100);
    r.m_LoadPortion = 1000.0 + 0.5 * ++seed;
    ++seed;
    r.m_Fluid = CFluid(static_cast<BYTE>(1 + seed % 5), 0.01 * seed);
    r.m_HeatingEnteringGiven = !r.m_HeatingEnteringGiven;
    r.m_HeatingEnteringTemperature = 1000.0 + 0.5 * ++seed;
    r.m_HeatingLeavingTemperature = 1000.0 + 0.5 * ++seed;
    r.m_CoolingEnteringGiven = !r.m_CoolingEnteringGiven;
    r.m_CoolingEnteringTemperature = 1000.0 + 0.5 * ++seed;
    r.m_CoolingLeavingTemperature = 1000.0 + 0.5 * ++seed;
    return seed;
}

// Every stored member of the record.
inline void ExpectStoredEqual(const CDataExpansionTank& a, const CDataExpansionTank& b)
{
    EXPECT_EQ(a.m_Quantity, b.m_Quantity) << "CDataExpansionTank::m_Quantity";
    EXPECT_EQ(a.m_Type, b.m_Type) << "CDataExpansionTank::m_Type";
    EXPECT_EQ(a.m_VolumePortion, b.m_VolumePortion) << "CDataExpansionTank::m_VolumePortion";
    EXPECT_EQ(a.m_StaticHead, b.m_StaticHead) << "CDataExpansionTank::m_StaticHead";
}

// A distinct value in every stored member, counting up from seed; returns the next seed.
inline int FillStored(CDataExpansionTank& r, int seed)
{
    r.m_Quantity = static_cast<DWORD>(3000 + ++seed);
    r.m_Type = static_cast<BYTE>(100 + ++seed % 100);
    r.m_VolumePortion = 1000.0 + 0.5 * ++seed;
    r.m_StaticHead = 1000.0 + 0.5 * ++seed;
    return seed;
}

// Every stored member of the record.
inline void ExpectStoredEqual(const CDataGlycolFeedSystem& a, const CDataGlycolFeedSystem& b)
{
    EXPECT_EQ(a.m_Quantity, b.m_Quantity) << "CDataGlycolFeedSystem::m_Quantity";
    EXPECT_EQ(a.m_Type, b.m_Type) << "CDataGlycolFeedSystem::m_Type";
    EXPECT_EQ(a.m_Manufacturer, b.m_Manufacturer) << "CDataGlycolFeedSystem::m_Manufacturer";
    EXPECT_EQ(a.m_VolumePortion, b.m_VolumePortion) << "CDataGlycolFeedSystem::m_VolumePortion";
    EXPECT_EQ(a.m_StaticHeight, b.m_StaticHeight) << "CDataGlycolFeedSystem::m_StaticHeight";
}

// A distinct value in every stored member, counting up from seed; returns the next seed.
inline int FillStored(CDataGlycolFeedSystem& r, int seed)
{
    r.m_Quantity = static_cast<DWORD>(3000 + ++seed);
    r.m_Type = static_cast<BYTE>(100 + ++seed % 100);
    r.m_Manufacturer = static_cast<WORD>(2000 + ++seed);
    r.m_VolumePortion = 1000.0 + 0.5 * ++seed;
    r.m_StaticHeight = 1000.0 + 0.5 * ++seed;
    return seed;
}

// Every stored member of the record.
inline void ExpectStoredEqual(const CDataHeatPumpAF& a, const CDataHeatPumpAF& b)
{
    EXPECT_EQ(a.m_Quantity, b.m_Quantity) << "CDataHeatPumpAF::m_Quantity";
    EXPECT_EQ(a.m_Type, b.m_Type) << "CDataHeatPumpAF::m_Type";
    EXPECT_EQ(a.m_Manufacturer, b.m_Manufacturer) << "CDataHeatPumpAF::m_Manufacturer";
    EXPECT_EQ(a.m_HeatingLoadPortion, b.m_HeatingLoadPortion) << "CDataHeatPumpAF::m_HeatingLoadPortion";
    EXPECT_EQ(a.m_CoolingLoadPortion, b.m_CoolingLoadPortion) << "CDataHeatPumpAF::m_CoolingLoadPortion";
    ExpectFluidEqual(a.m_Fluid, b.m_Fluid);
    EXPECT_EQ(a.m_HeatingEnteringGiven, b.m_HeatingEnteringGiven) << "CDataHeatPumpAF::m_HeatingEnteringGiven";
    EXPECT_EQ(a.m_HeatingEnteringTemperature, b.m_HeatingEnteringTemperature)
        << "CDataHeatPumpAF::m_HeatingEnteringTemperature";
    EXPECT_EQ(a.m_HeatingLeavingTemperature, b.m_HeatingLeavingTemperature)
        << "CDataHeatPumpAF::m_HeatingLeavingTemperature";
    EXPECT_EQ(a.m_CoolingEnteringGiven, b.m_CoolingEnteringGiven) << "CDataHeatPumpAF::m_CoolingEnteringGiven";
    EXPECT_EQ(a.m_CoolingEnteringTemperature, b.m_CoolingEnteringTemperature)
        << "CDataHeatPumpAF::m_CoolingEnteringTemperature";
    EXPECT_EQ(a.m_CoolingLeavingTemperature, b.m_CoolingLeavingTemperature)
        << "CDataHeatPumpAF::m_CoolingLeavingTemperature";
}

// A distinct value in every stored member, counting up from seed; returns the next seed.
inline int FillStored(CDataHeatPumpAF& r, int seed)
{
    r.m_Quantity = static_cast<DWORD>(3000 + ++seed);
    r.m_Type = static_cast<BYTE>(100 + ++seed % 100);
    r.m_Manufacturer = static_cast<WORD>(2000 + ++seed);
    r.m_HeatingLoadPortion = 1000.0 + 0.5 * ++seed;
    r.m_CoolingLoadPortion = 1000.0 + 0.5 * ++seed;
    ++seed;
    r.m_Fluid = CFluid(static_cast<BYTE>(1 + seed % 5), 0.01 * seed);
    r.m_HeatingEnteringGiven = !r.m_HeatingEnteringGiven;
    r.m_HeatingEnteringTemperature = 1000.0 + 0.5 * ++seed;
    r.m_HeatingLeavingTemperature = 1000.0 + 0.5 * ++seed;
    r.m_CoolingEnteringGiven = !r.m_CoolingEnteringGiven;
    r.m_CoolingEnteringTemperature = 1000.0 + 0.5 * ++seed;
    r.m_CoolingLeavingTemperature = 1000.0 + 0.5 * ++seed;
    return seed;
}

// Every stored member of the record.
inline void ExpectStoredEqual(const CDataHeatSourceSink& a, const CDataHeatSourceSink& b)
{
    EXPECT_EQ(a.m_Quantity, b.m_Quantity) << "CDataHeatSourceSink::m_Quantity";
    EXPECT_EQ(a.m_Type, b.m_Type) << "CDataHeatSourceSink::m_Type";
    EXPECT_EQ(a.m_HeatingLoadPortion, b.m_HeatingLoadPortion) << "CDataHeatSourceSink::m_HeatingLoadPortion";
    EXPECT_EQ(a.m_CoolingLoadPortion, b.m_CoolingLoadPortion) << "CDataHeatSourceSink::m_CoolingLoadPortion";
    ExpectFluidEqual(a.m_Fluid, b.m_Fluid);
    EXPECT_EQ(a.m_HeatingEnteringGiven, b.m_HeatingEnteringGiven) << "CDataHeatSourceSink::m_HeatingEnteringGiven";
    EXPECT_EQ(a.m_HeatingEnteringTemperature, b.m_HeatingEnteringTemperature)
        << "CDataHeatSourceSink::m_HeatingEnteringTemperature";
    EXPECT_EQ(a.m_HeatingLeavingTemperature, b.m_HeatingLeavingTemperature)
        << "CDataHeatSourceSink::m_HeatingLeavingTemperature";
    EXPECT_EQ(a.m_CoolingEnteringGiven, b.m_CoolingEnteringGiven) << "CDataHeatSourceSink::m_CoolingEnteringGiven";
    EXPECT_EQ(a.m_CoolingEnteringTemperature, b.m_CoolingEnteringTemperature)
        << "CDataHeatSourceSink::m_CoolingEnteringTemperature";
    EXPECT_EQ(a.m_CoolingLeavingTemperature, b.m_CoolingLeavingTemperature)
        << "CDataHeatSourceSink::m_CoolingLeavingTemperature";
}

// A distinct value in every stored member, counting up from seed; returns the next seed.
inline int FillStored(CDataHeatSourceSink& r, int seed)
{
    r.m_Quantity = static_cast<DWORD>(3000 + ++seed);
    r.m_Type = static_cast<BYTE>(100 + ++seed % 100);
    r.m_HeatingLoadPortion = 1000.0 + 0.5 * ++seed;
    r.m_CoolingLoadPortion = 1000.0 + 0.5 * ++seed;
    ++seed;
    r.m_Fluid = CFluid(static_cast<BYTE>(1 + seed % 5), 0.01 * seed);
    r.m_HeatingEnteringGiven = !r.m_HeatingEnteringGiven;
    r.m_HeatingEnteringTemperature = 1000.0 + 0.5 * ++seed;
    r.m_HeatingLeavingTemperature = 1000.0 + 0.5 * ++seed;
    r.m_CoolingEnteringGiven = !r.m_CoolingEnteringGiven;
    r.m_CoolingEnteringTemperature = 1000.0 + 0.5 * ++seed;
    r.m_CoolingLeavingTemperature = 1000.0 + 0.5 * ++seed;
    return seed;
}

// Every stored member of the record.
inline void ExpectStoredEqual(const CDataPump& a, const CDataPump& b)
{
    EXPECT_EQ(a.m_Count, b.m_Count) << "CDataPump::m_Count";
    EXPECT_EQ(a.m_Kind, b.m_Kind) << "CDataPump::m_Kind";
    EXPECT_EQ(a.m_Type, b.m_Type) << "CDataPump::m_Type";
    EXPECT_EQ(a.m_FlowPortion, b.m_FlowPortion) << "CDataPump::m_FlowPortion";
    EXPECT_EQ(a.m_SuctionDiffuserSuction, b.m_SuctionDiffuserSuction) << "CDataPump::m_SuctionDiffuserSuction";
    EXPECT_EQ(a.m_SuctionDiffuserDischarge, b.m_SuctionDiffuserDischarge) << "CDataPump::m_SuctionDiffuserDischarge";
    EXPECT_EQ(a.m_InletIsolationValve, b.m_InletIsolationValve) << "CDataPump::m_InletIsolationValve";
    EXPECT_EQ(a.m_OutletMultiplePurposeValve, b.m_OutletMultiplePurposeValve)
        << "CDataPump::m_OutletMultiplePurposeValve";
    EXPECT_EQ(a.m_SideStreamFilter, b.m_SideStreamFilter) << "CDataPump::m_SideStreamFilter";
    EXPECT_EQ(a.m_BypassChemicalFeed, b.m_BypassChemicalFeed) << "CDataPump::m_BypassChemicalFeed";
}

// A distinct value in every stored member, counting up from seed; returns the next seed.
inline int FillStored(CDataPump& r, int seed)
{
    r.m_Count = static_cast<DWORD>(3000 + ++seed);
    r.m_Kind = static_cast<BYTE>(100 + ++seed % 100);
    r.m_Type = static_cast<BYTE>(100 + ++seed % 100);
    r.m_FlowPortion = 1000.0 + 0.5 * ++seed;
    r.m_SuctionDiffuserSuction = !r.m_SuctionDiffuserSuction;
    r.m_SuctionDiffuserDischarge = !r.m_SuctionDiffuserDischarge;
    r.m_InletIsolationValve = !r.m_InletIsolationValve;
    r.m_OutletMultiplePurposeValve = !r.m_OutletMultiplePurposeValve;
    r.m_SideStreamFilter = !r.m_SideStreamFilter;
    r.m_BypassChemicalFeed = !r.m_BypassChemicalFeed;
    return seed;
}

} // namespace PlantRecordKit
