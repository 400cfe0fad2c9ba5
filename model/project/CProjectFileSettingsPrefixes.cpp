// The project's settings after the notes (block 12) and after the pipe tables (block 14) of
// the project file: drawing guides, arrows and wire marks, floor-plan and load options, the
// hydronic callout texts, then the tag prefixes and per-type settings ordered by component
// class. Files of versions 1 to 22 also hold per-type option bytes and texts of their time,
// which are read and dropped where they stood. A version-0 file holds nothing of either block.
#include "model/project/CProject.h"

#include "model/project/CProjectSettingsExchange.h"

void CProject::SerializeSettingsAfterNotes(CArchive& ar, CQuorvexFile* file, WORD version)
{
    CProjectSettingsExchange x(ar, file, version);
    if (x.Loading() && version == 0)
        return;
    CProjectComponentSettings& cs = m_ComponentSettings;
    using namespace TagPrefix;
    const auto prefix = [&](int which) { x.Prefix(cs, which); };
    const auto prefixes = [&](int first, int last) {
        for (int which = first; which <= last; ++which)
            x.Prefix(cs, which);
    };
    const auto callouts = [&](int first, int last) {
        for (int which = first; which <= last; ++which)
            x.Callout(cs, which);
    };

    // Connector display, guides, floor plan and load seasons.
    if (x.From(15))
        x.Value(m_DripTrapWarmUpTime);
    if (x.From(8)) {
        x.Value(m_ArrowMinLength);
        x.Value(m_ArrowSpacing);
    }
    if (x.From(44)) {
        x.Flag(m_bShowWireCount);
        x.Value(m_WireMarkMinLength);
        x.Value(m_WireMarkSpacing);
    }
    if (x.From(14)) {
        x.Value(m_GuideVerticalStart);
        x.Value(m_GuideHorizontalStart);
        x.Value(m_GuideHorizontalSpacing);
        x.Value(m_FloorsAbove);
        x.Value(m_FloorsBelow);
        x.Value(m_NorthOrientation);
        x.Flag(m_bLoadHeating);
        x.Flag(m_bLoadCooling);
    }
    // Versions 14 to 49 kept the CLTD method's project inputs here; from 50 the record in the
    // header holds them.
    CASHRAECLTDDataProject& cltd = m_ASHRAECLTDDataProject;
    if (x.Within(16, 49))
        x.Flag(cltd.m_bInputUValues);
    if (x.Within(14, 49)) {
        x.Flag(cltd.m_bSingleFamilyDetached);
        x.Value(cltd.m_InfiltrationClass);
        x.Value(cltd.m_HeatingSafetyFactor);
        x.Value(cltd.m_CoolingSafetyFactor);
    }
    if (x.From(46))
        x.Value(m_WaterHeaterSystemType);
    if (x.From(47))
        x.Value(m_SewerSlope);
    if (x.From(36)) {
        x.Flag(m_bControlsWiringAsReference);
        x.Flag(m_bEquipmentIdInControlsReference);
    }
    if (x.From(42))
        x.Flag(m_ControlPointTypesDeviceRelative);

    // Hydronic callouts: the texts stand in the order the project holds them, those of the
    // heat-recovery and simultaneous heat pumps (with the spare texts) from version 49.
    if (x.From(46)) {
        x.Flag(m_bCalloutsShowAutomatic);
        x.Value(m_CalloutMinLength);
        x.Value(m_CalloutSpacing);
        x.Text(m_GlycolPrefix);
        callouts(CalloutText::BoilerSupply, CalloutText::HeatPumpAFCoolingReturn);
    }
    if (x.From(49))
        callouts(CalloutText::HeatPumpAFHR1, CalloutText::HeatPumpAFSimultaneous6);
    if (x.From(46))
        callouts(CalloutText::HeatPumpFFTransferHeatingSupply, CalloutText::HeatPumpFFTransferCoolingReturn);
    if (x.From(49))
        callouts(CalloutText::HeatPumpFFHR1, CalloutText::HeatPumpFFSimultaneous6);
    if (x.From(46))
        callouts(CalloutText::HeatSourceSinkHeatingSupply, CalloutText::LunderBlockTransferReturn);

    // Active chilled beam.
    if (x.From(35)) {
        x.Object(cs.m_ActiveChilledBeamPrimaryAir[0]);
        x.Object(cs.m_ActiveChilledBeamRoomAir[0]);
        x.Object(cs.m_ActiveChilledBeamPrimaryAir[1]);
        x.Object(cs.m_ActiveChilledBeamRoomAir[1]);
        x.Flag(cs.m_bActiveChilledBeamUseActualHeadLoss);
        prefix(ActiveChilledBeam);
    }
    if (x.Within(14, 22)) {
        x.SkipDoubles(3);
        x.SkipBytes(1);
        x.SkipDoubles(2);
    }
    if (x.Within(15, 22)) {
        x.SkipInts(1);
        x.SkipDoubles(1);
        x.SkipInts(1);
        x.SkipBytes(2);
    }

    // Air handler to boiler feed.
    prefix(AirHandler);
    if (x.Within(1, 22))
        x.SkipBytes(1);
    prefix(AirSeparator);
    if (x.From(23))
        prefix(AirVent);
    if (x.Within(10, 22))
        x.SkipBytes(1);
    if (x.From(10))
        prefix(Areaway);
    if (x.From(9))
        prefix(AutomaticPumpTrap);
    if (x.From(15))
        prefix(BlowdownSeparator);
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.Within(1, 22))
        x.SkipBytes(1);
    prefix(Boiler1);
    if (x.From(9))
        prefix(Boiler2);
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.From(9))
        prefix(BoilerFeed);

    // Chemical feed, chillers, coils.
    if (x.Within(7, 22))
        x.SkipBytes(1);
    if (x.From(7))
        prefix(ChemicalFeedSystem);
    if (x.Within(1, 22))
        x.SkipBytes(1);
    prefix(ChillerAC);
    if (x.From(46))
        prefix(ChillerACHR);
    if (x.Within(1, 22))
        x.SkipBytes(1);
    prefix(ChillerWC);
    if (x.From(46))
        prefix(ChillerWCHR);
    if (x.Within(10, 22))
        x.SkipBytes(26);
    if (x.Within(9, 22))
        x.SkipBytes(4);
    if (x.Within(1, 22))
        x.SkipBytes(12);
    prefixes(Coil1, Coil6);
    if (x.From(9))
        prefixes(Coil7, Coil9);
    if (x.From(10))
        prefixes(Coil10, Coil24);

    // Condensate return to cooling tower sump.
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.From(9))
        prefix(CondensateReturn);
    if (x.From(36))
        prefix(Controller);
    if (x.From(45))
        prefix(ControlAccessory); // versions 36 to 44 hold it after the miscellaneous sensor's
    if (x.From(36))
        prefix(ControlPanel);
    if (x.Within(1, 22))
        x.SkipBytes(1);
    prefix(CoolingTower);
    if (x.Within(1, 22))
        x.SkipBytes(1);
    prefix(CoolingTowerSump);

    // Dampers. Versions 7 to 9 hold the fire-smoke damper's prefix before the fire damper's.
    if (x.Within(10, 22))
        x.SkipBytes(4);
    if (x.Within(1, 22))
        x.SkipBytes(2);
    prefixes(Damper1, Damper6);
    if (x.From(43))
        prefix(Damper7);
    prefix(Damper8);
    if (x.Within(7, 22))
        x.SkipBytes(1);
    if (x.Within(7, 9))
        prefix(DamperFireSmoke);
    if (x.From(7))
        prefix(DamperFire);
    if (x.Within(10, 22))
        x.SkipBytes(1);
    if (x.From(10))
        prefix(DamperFireSmoke);
    if (x.Within(10, 22))
        x.SkipBytes(1);
    if (x.From(7))
        prefix(DamperSmoke);

    // Deaerator to expansion tank, with the duct's cost line.
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.From(9))
        prefix(Deaerator);
    if (x.From(32))
        prefix(Diffuser);
    if (x.From(47))
        prefix(DomesticWaterSource);
    if (x.From(13))
        prefix(DryCooler);
    if (x.From(12)) {
        x.Object(cs.m_DuctCost);
        x.Value(cs.m_DuctCostWasteAllowance);
    }
    prefix(Duct);
    if (x.Within(1, 9) || x.Within(12, 22))
        x.SkipBytes(1);
    if (x.Within(12, 22))
        x.SkipBytes(2);
    if (x.From(12))
        prefix(EnergyRecoveryAA);
    if (x.Within(12, 22))
        x.SkipBytes(3);
    if (x.From(12))
        prefix(EvaporativeCooler);
    if (x.Within(10, 22))
        x.SkipBytes(1);
    prefix(ExpansionTank);

    // Fans and fan coils. Versions 9 to 18 hold the fan coil's prefix further down, between
    // the texts of its time.
    if (x.Within(10, 22))
        x.SkipBytes(2);
    if (x.Within(1, 22))
        x.SkipBytes(4);
    prefixes(Fan1, Fan6);
    if (x.From(43))
        prefix(Fan7);
    prefix(Fan8);
    if (x.Within(19, 22))
        x.SkipBytes(2 + 1 + 2 + 1); // two bytes, a bool, two bytes, a bool
    if (x.Within(17, 22))
        x.SkipBytes(12);
    if (x.From(20)) {
        x.Value(cs.m_FanCoilFanSpeed);
        x.Value(cs.m_FanCoilAllowedLoadDeficiency);
        x.Value(cs.m_FanCoilAllowedAirflowDeficiency);
        x.Object(cs.m_FanCoilEnteringAir[0]);
        x.Object(cs.m_FanCoilEnteringAir[1]);
        x.Flag(cs.m_bFanCoilIgnoreDesignHeadLoss);
    }
    if (x.Storing() || version <= 8 || version >= 19)
        prefix(FanCoil);
    if (x.Within(17, 22))
        x.SkipBytes(2);
    if (x.Within(19, 22))
        x.SkipBytes(1);
    if (x.Within(17, 22))
        x.SkipBytes(2);
    if (x.Within(19, 22))
        x.SkipBytes(1);
    if (x.Within(17, 18))
        x.SkipBytes(8);
    if (x.Within(9, 18)) {
        prefix(FanCoil);
        x.SkipTexts(2);
        x.SkipBytes(8);
    }
    if (x.Within(2, 18))
        x.SkipBytes(4);
    if (x.Within(1, 22))
        x.SkipBytes(4);
    prefix(FanCoilGroup);
    if (x.Within(9, 18))
        x.SkipTexts(2);
    if (x.Within(9, 22))
        x.SkipBytes(2);
    if (x.Within(1, 22))
        x.SkipBytes(2);
    if (x.Within(1, 8) || x.Within(10, 22))
        x.SkipBytes(2);

    // Filter, finned radiators, flash vessel to grille.
    prefix(Filter);
    if (x.From(48)) {
        x.Value(cs.m_FinnedRadiatorAllowedLoadDeficiency);
        x.Object(cs.m_FinnedRadiatorEnteringAir[0]);
        x.Object(cs.m_FinnedRadiatorEnteringAir[1]);
        x.Flag(cs.m_bFinnedRadiatorIgnoreDesignHeadLoss);
    }
    if (x.Within(17, 22))
        x.SkipBytes(6);
    prefix(FinnedRadiator);
    if (x.Within(9, 18))
        x.SkipTexts(1);
    if (x.Within(9, 22))
        x.SkipBytes(2);
    if (x.Within(1, 22))
        x.SkipBytes(2);
    prefix(FinnedRadiatorGroup);
    if (x.Within(9, 18))
        x.SkipTexts(1);
    if (x.From(9))
        prefix(FlashVessel);
    if (x.From(39))
        prefixes(FloorPlanDetail1, FloorPlanDetail2);
    if (x.From(42))
        prefix(Flowmeter1);
    if (x.Within(38, 38))
        x.SkipTexts(1);
    if (x.From(33))
        prefix(Flowmeter2);
    if (x.From(34))
        prefix(FlowSwitch);
    if (x.From(46))
        prefix(FluidFilter);
    if (x.From(39))
        prefix(GlycolFeedSystem);
    if (x.From(36))
        prefix(ControlsCommunicationInterface);
    if (x.From(32))
        prefix(Grille);

    // Header to heat source-sink.
    if (x.From(53))
        prefix(HeaderHydronic);
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.Within(1, 22))
        x.SkipBytes(1);
    prefix(HeatExchanger1);
    if (x.From(9))
        prefixes(HeatExchanger2, HeatExchanger4);
    if (x.From(27))
        prefix(HeatPumpAF);
    if (x.From(49)) {
        prefix(HeatPumpAFHR);
        prefix(HeatPumpAFSimultaneous);
    }
    if (x.From(24)) {
        x.Value(cs.m_HeatPumpFAFanSpeed);
        x.Value(cs.m_HeatPumpFAAllowedLoadDeficiency);
        x.Value(cs.m_HeatPumpFAAllowedAirflowDeficiency);
        x.Object(cs.m_HeatPumpFAEnteringAir[0]);
        x.Object(cs.m_HeatPumpFAEnteringAir[1]);
        x.Flag(cs.m_bHeatPumpFAIgnoreDesignHeadLoss);
    }
    if (x.Within(17, 22))
        x.SkipBytes(10);
    if (x.From(3))
        prefix(HeatPumpFA);
    if (x.Within(3, 22))
        x.SkipBytes(8);
    if (x.From(3))
        prefix(HeatPumpFAGroup);
    if (x.Within(17, 22))
        x.SkipBytes(3);
    if (x.From(3))
        prefix(HeatPumpFF);
    if (x.From(49)) {
        prefix(HeatPumpFFHR);
        prefix(HeatPumpFFSimultaneous);
    }
    if (x.Within(3, 22))
        x.SkipBytes(2);
    if (x.Within(3, 48))
        x.SkipTexts(1);
    if (x.Within(3, 22))
        x.SkipBytes(1);
    if (x.From(3))
        prefix(HeatSourceSink);

    // Hood to imposed loads. Versions 1 to 3 hold the third imposed-load prefix before the second.
    if (x.Within(3, 22))
        x.SkipBytes(1);
    if (x.Within(10, 22))
        x.SkipBytes(1);
    if (x.Within(1, 2) || x.Within(10, 22))
        x.SkipBytes(1);
    prefix(Hood);
    if (x.From(21))
        prefix(HydraulicSeparator);
    if (x.From(47))
        prefix(ImposedFixtures);
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.Within(4, 22))
        x.SkipBytes(3);
    if (x.From(4))
        prefix(ImposedLoad1);
    if (x.Within(1, 3))
        prefix(ImposedLoad3);
    prefix(ImposedLoad2);
    if (x.From(4))
        prefixes(ImposedLoad3, ImposedLoad4);
    if (x.From(9))
        prefixes(ImposedLoad5, ImposedLoad6);

    // Indicators and joints.
    if (x.Within(7, 22))
        x.SkipBytes(1);
    if (x.From(7))
        prefix(IndicatorAir);
    if (x.Within(7, 22))
        x.SkipBytes(1);
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.From(7))
        prefix(IndicatorFluid1);
    if (x.From(9))
        prefix(IndicatorFluid2);
    if (x.Within(7, 22))
        x.SkipBytes(1);
    if (x.From(7))
        prefix(JointDuct);
    if (x.Within(7, 22))
        x.SkipBytes(1);
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.From(7))
        prefix(JointPipe1);
    if (x.From(9))
        prefix(JointPipe2);
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.Within(7, 22))
        x.SkipBytes(1);
    if (x.From(7))
        prefix(JointPipeExpansion1);
    if (x.From(9))
        prefix(JointPipeExpansion2);

    // Mixing blocks to passive chilled beam.
    if (x.From(28))
        prefix(SemmetMixingBlock1);
    if (x.From(37))
        prefixes(SemmetMixingBlock2, SemmetMixingBlock3);
    if (x.Within(10, 22))
        x.SkipBytes(2);
    if (x.Within(1, 22))
        x.SkipBytes(1);
    prefix(Louver);
    if (x.From(32))
        prefix(LowWaterCutoff);
    if (x.From(47))
        prefix(ManifoldDomestic);
    if (x.From(53))
        prefix(ManifoldHydronic);
    if (x.Within(17, 22))
        x.SkipBytes(6);
    prefix(PanelRadiator);
    if (x.Within(9, 18))
        x.SkipTexts(1);
    if (x.Within(9, 22))
        x.SkipBytes(2);
    if (x.Within(1, 22))
        x.SkipBytes(2);
    prefix(PanelRadiatorGroup);
    if (x.Within(9, 18))
        x.SkipTexts(1);
    if (x.From(48)) {
        x.Object(cs.m_PassiveChilledBeamRoomAir[0]);
        x.Object(cs.m_PassiveChilledBeamRoomAir[1]);
        x.Flag(cs.m_bPassiveChilledBeamUseActualHeadLoss);
        prefix(PassiveChilledBeam);
    }
}

void CProject::SerializeSettingsAfterPipeTables(CArchive& ar, CQuorvexFile* file, WORD version)
{
    CProjectSettingsExchange x(ar, file, version);
    if (x.Loading() && version == 0)
        return;
    CProjectComponentSettings& cs = m_ComponentSettings;
    using namespace TagPrefix;
    const auto prefix = [&](int which) { x.Prefix(cs, which); };
    const auto prefixes = [&](int first, int last) {
        for (int which = first; which <= last; ++which)
            x.Prefix(cs, which);
    };

    // Steam pipe to space.
    if (x.From(9))
        prefix(PipeSteam);
    prefix(Plenum);
    if (x.Within(1, 22))
        x.SkipBytes(1);
    prefix(Pump1);
    if (x.From(5))
        prefixes(Pump2, Pump4);
    if (x.From(9))
        prefix(PumpCondensateElectrical);
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.From(9))
        prefix(PumpCondensateMechanical);
    if (x.From(38))
        prefix(CondensateNeutralizer);
    if (x.From(9))
        prefix(CondensateReceiver);
    if (x.From(17))
        prefix(RadiantMixingBlock);
    if (x.From(32))
        prefix(Register);
    if (x.From(10))
        prefix(RooftopUnit);
    if (x.From(47))
        prefix(SanitarySewer);
    if (x.Within(7, 22))
        x.SkipWords(1);
    if (x.From(7))
        prefix(SensorAir);
    if (x.Within(7, 22))
        x.SkipWords(1);
    if (x.Within(9, 22))
        x.SkipWords(1);
    if (x.From(7))
        prefix(SensorFluid1);
    if (x.From(9))
        prefix(SensorFluid2);
    if (x.From(45))
        prefix(SensorMiscellaneous);
    if (x.Within(36, 44))
        prefix(ControlAccessory); // from 45 it follows the controller's
    if (x.From(27))
        prefix(SolarCollector);
    if (x.Within(20, 22))
        x.SkipBytes(3);
    if (x.From(20))
        prefix(SoundTrap);
    if (x.Within(1, 22))
        x.SkipBytes(1);
    prefix(Space);

    // Stack to surge tank.
    if (x.Within(7, 8) || x.Within(10, 22))
        x.SkipBytes(1);
    if (x.From(10))
        prefix(Stack);
    if (x.From(11))
        prefix(SteamFilter);
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.From(9))
        prefix(SteamSeparator);
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.From(9))
        prefix(SteamTrap);
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.From(12))
        prefix(StorageTankHolding);
    if (x.Within(12, 22))
        x.SkipBytes(1);
    if (x.From(20))
        prefix(StorageTankMixing);
    if (x.Within(20, 22))
        x.SkipBytes(1);
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.From(7))
        prefix(Strainer1);
    if (x.From(9)) {
        prefix(Strainer2);
        prefix(SurgeTank);
    }

    // Tank heater, terminal units, test port, Quillet.
    if (x.From(30))
        prefix(TankHeaterIndirect);
    if (x.Within(30, 45))
        x.SkipTexts(1);
    if (x.Within(17, 22))
        x.SkipBytes(6);
    prefix(TerminalUnitSingleDuct);
    if (x.Within(9, 18))
        x.SkipTexts(1);
    if (x.Within(9, 22))
        x.SkipBytes(2);
    if (x.Within(1, 22))
        x.SkipBytes(2);
    prefix(TerminalUnitSingleDuctGroup);
    if (x.From(27)) {
        prefix(TerminalUnitDualDuct);
        prefix(TerminalUnitDualDuctGroup);
        prefix(TerminalUnitFanPowered);
        prefix(TerminalUnitFanPoweredGroup);
    }
    if (x.Within(9, 18))
        x.SkipTexts(1);
    if (x.Within(9, 22))
        x.SkipWords(1);
    if (x.Within(7, 22))
        x.SkipWords(1);
    if (x.From(7))
        prefix(TestPortFluid1);
    if (x.From(9))
        prefix(TestPortFluid2);
    if (x.From(7))
        prefix(Quillet);

    // Unit heaters.
    if (x.From(48)) {
        x.Value(cs.m_UnitHeaterAllowedLoadDeficiency);
        x.Value(cs.m_UnitHeaterAllowedAirflowDeficiency);
        x.Object(cs.m_UnitHeaterEnteringAir[0]);
        x.Object(cs.m_UnitHeaterEnteringAir[1]);
        x.Flag(cs.m_bUnitHeaterIgnoreDesignHeadLoss);
    }
    if (x.Within(17, 22))
        x.SkipBytes(6);
    prefix(UnitHeater);
    if (x.Within(9, 18))
        x.SkipTexts(1);
    if (x.Within(9, 22))
        x.SkipBytes(2);
    if (x.Within(1, 22))
        x.SkipBytes(2);
    prefix(UnitHeaterGroup);
    if (x.Within(9, 18))
        x.SkipTexts(1);

    // Valves.
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.Within(7, 22))
        x.SkipBytes(1);
    if (x.From(7))
        prefix(Valve1);
    if (x.From(9))
        prefix(Valve2);
    if (x.From(47))
        prefix(Valve3);
    if (x.Within(7, 22))
        x.SkipBytes(1);
    if (x.From(7))
        prefix(ValveBackflowPreventer);
    if (x.Within(7, 22))
        x.SkipBytes(1);
    if (x.From(7))
        prefix(ValveBalancing);
    if (x.Within(7, 22))
        x.SkipBytes(1);
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.From(7))
        prefix(ValveCheck1);
    if (x.From(9))
        prefix(ValveCheck2);
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.Within(7, 22))
        x.SkipBytes(1);
    if (x.From(7))
        prefix(ValveControl2Way1);
    if (x.From(9))
        prefix(ValveControl2Way2);
    if (x.Within(7, 22))
        x.SkipBytes(1);
    if (x.From(7))
        prefix(ValveControl3Way);
    if (x.From(24))
        prefix(ValveControlAirflow);
    if (x.From(56))
        prefix(ValveControlPressureIndependent);
    if (x.From(34))
        prefix(ValveDifferentialBypass);
    if (x.From(23)) {
        prefix(ValveMixing2Way);
        prefix(ValveMixing3Way);
    }
    if (x.From(55))
        prefix(ValveMixing4Way);
    if (x.Within(7, 22))
        x.SkipBytes(1);
    if (x.From(7))
        prefix(ValveMultiplePurpose);
    if (x.Within(7, 22))
        x.SkipBytes(1);
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.From(7))
        prefix(ValvePressureReducing1);
    if (x.From(9))
        prefix(ValvePressureReducing2);
    if (x.From(47))
        prefix(ValvePressureReducing3);
    if (x.Within(9, 22))
        x.SkipBytes(1);
    if (x.Within(7, 22))
        x.SkipBytes(1);
    if (x.From(7))
        prefix(ValveRelief1);
    if (x.From(9))
        prefix(ValveRelief2);
    if (x.From(53))
        prefix(ValvePellimarVarnick);
    if (x.From(23)) {
        prefix(ValveZone2Way);
        prefix(ValveZone3Way);
    }

    // Variable speed drive to water heaters.
    if (x.From(42))
        prefix(VariableSpeedDrive);
    if (x.From(47))
        prefix(VentThroughRoof);
    if (x.From(46)) {
        prefix(WaterHeater);
        prefix(WaterHeaterIndirect);
    }
    if (x.From(47)) {
        prefix(WaterMeter);
        prefix(WaterSoftener);
        prefix(WaterHeaterBoiler);
    }

    // Control wiring: analog, digital, network (from 36) and power (from 45), each its cost
    // line, waste allowance and prefix.
    static const int wiringPrefixes[4] = {WiringControlAnalog, WiringControlDigital, WiringControlNetwork,
                                          WiringControlPower};
    for (int kind = 0; kind < 4; ++kind) {
        if (!x.From(kind < 3 ? 36 : 45))
            continue;
        x.Object(cs.m_WiringCost[kind]);
        x.Value(cs.m_WiringCostWasteAllowance[kind]);
        prefix(wiringPrefixes[kind]);
    }

    // Lunder block and the floor-plan elements.
    if (x.From(17))
        prefix(LunderBlock);
    if (x.From(50)) {
        prefix(FloorPlanDoor);
        prefix(FloorPlanRoom);
        prefix(FloorPlanSkylight);
        prefix(FloorPlanWall);
        prefix(FloorPlanWindow);
    }
}
