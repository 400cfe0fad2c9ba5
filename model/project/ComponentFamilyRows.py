#!/usr/bin/env python3
"""Writes model/project/ComponentFamilyRows.cpp: the rows of the component family table, one
packed record per master id of the equipment data file (0-6435), each in exactly one family.

A row is the master id (WORD, little-endian), the floor-plan byte, the top-view byte (in the
plenum family the configuration instead) and the family's variant bytes.

Where the rows come from:
- Families whose class is built take the inverse of the class's own symbol choice
  (GetMasterId): one row per id it can answer, holding the first variant (in the order the
  choice lists them) that leads to the id. Those rows are written out below (FIXED).
- A few rows of families not built yet are known already (the generic configuration-12
  symbols, boiler, coil, fan-coil and air-sensor rows, and families whose symbol ids are
  settled); they stand in FIXED as well.
- Every other id is handed out in ascending order to the families in table order, each
  family taking ids until it holds its row count; their rows alternate between the other view
  (top-view byte 0) and the top view (1), with floor-plan byte and variant bytes 0. When a
  family's class is built, its issue writes its true rows into FIXED and runs this script
  again; the ids still handed out move accordingly.

Run from the repository root:
  python3 model/project/ComponentFamilyRows.py > model/project/ComponentFamilyRows.cpp
"""

# (class, rows, row bytes, how it is made, arguments, step after construction). How it is made:
# Plain - a plain component; Plenum/Space - the object model's own classes; Catalogue - the
# factory that the class's family enters in the component type catalogue. Arguments: the
# constructor's arguments after the project ("" when the project alone).
FAMILIES = [
    ("CComponent", 2, 4, "Plain", "", "None"),
    ("CComponent", 2, 12, "Plain", "", "ConfigurationB4"),
    ("CActiveChilledBeam", 144, 12, "Catalogue", "", "ChilledBeamDesign"),
    ("CAirHandler", 1, 4, "Catalogue", "", "None"),
    ("CAirSeparator", 22, 8, "Catalogue", "", "None"),
    ("CAirVent", 28, 8, "Catalogue", "b4", "None"),
    ("CAreaway", 8, 6, "Catalogue", "", "None"),
    ("CAutomaticPumpTrap", 4, 8, "Catalogue", "", "None"),
    ("CBlowdownSeparator", 2, 4, "Catalogue", "", "None"),
    ("CBoiler", 874, 8, "Catalogue", "", "MainPortsMediumB4Vsd2"),
    ("CBoilerFeed", 58, 8, "Catalogue", "", "Vsd2"),
    ("CChemicalFeedSystem", 24, 8, "Catalogue", "", "ChemicalFeedType"),
    ("CChillerAC", 60, 8, "Catalogue", "", "Vsd2"),
    ("CChillerACHR", 28, 8, "Catalogue", "", "Vsd2"),
    ("CChillerWC", 66, 8, "Catalogue", "", "Vsd2"),
    ("CChillerWCHR", 48, 8, "Catalogue", "", "Vsd2"),
    ("CCoil", 248, 12, "Catalogue", "b4, b7, c1, c2", "None"),
    ("CCondensateNeutralizer", 36, 8, "Catalogue", "", "Qty2"),
    ("CCondensateReceiver", 4, 6, "Catalogue", "", "None"),
    ("CCondensateReturn", 28, 8, "Catalogue", "", "Vsd2"),
    ("CControlAccessory", 72, 8, "Catalogue", "b4", "Qty2"),
    ("CControlsCommunicationInterface", 14, 8, "Catalogue", "b4", "Qty2"),
    ("CCoolingTower", 32, 6, "Catalogue", "", "Vsd2"),
    ("CCoolingTowerSump", 12, 6, "Catalogue", "", "None"),
    ("CDamper", 50, 8, "Catalogue", "", "SizeValues"),
    ("CDamperFire", 6, 6, "Catalogue", "", "None"),
    ("CDamperFireSmoke", 10, 6, "Catalogue", "", "None"),
    ("CDamperSmoke", 10, 6, "Catalogue", "", "None"),
    ("CDeaerator", 64, 8, "Catalogue", "", "Vsd2"),
    ("CDiffuser", 2, 4, "Catalogue", "", "SizeValuesSet"),
    ("CDomesticWaterSource", 6, 6, "Catalogue", "", "None"),
    ("CDryCooler", 4, 4, "Catalogue", "", "Vsd2"),
    ("CEnergyRecoveryAA", 132, 8, "Catalogue", "b4, b5, 8, 9", "Vsd2"),
    ("CEvaporativeCooler", 12, 6, "Catalogue", "b4, b5, 0, 2", "Vsd2"),
    ("CExpansionTank", 36, 6, "Catalogue", "", "PortMediumB4"),
    ("CFan", 316, 10, "Catalogue", "", "Vsd2"),
    ("CFanCoil", 496, 14, "Catalogue", "b4, b6 (0xFF -> 0), 0, 1, 2, 0, 0", "Vsd2"),
    ("CFanCoilGroup", 128, 12, "Catalogue", "2, b6 (0xFF -> 0), 0, 1, 2, 0", "None"),
    ("CFilter", 168, 8, "Catalogue", "", "None"),
    ("CFinnedRadiator", 86, 10, "Catalogue", "4, b6 (0xFF -> 0), 1, 0, 0", "None"),
    ("CFinnedRadiatorGroup", 28, 10, "Catalogue", "b6 (0xFF -> 0), 1, 0", "None"),
    ("CFlashVessel", 6, 8, "Catalogue", "", "None"),
    ("CFlowSwitch", 4, 8, "Catalogue", "", "None"),
    ("CFlowmeter", 64, 8, "Catalogue", "", "None"),
    ("CFluidFilter", 6, 8, "Catalogue", "", "None"),
    ("CGlycolFeedSystem", 60, 8, "Catalogue", "", "None"),
    ("CGrille", 2, 4, "Catalogue", "", "SizeValuesSet"),
    ("CHeaderHydronic", 40, 6, "Catalogue", "b4", "None"),
    ("CHeatExchanger", 50, 8, "Catalogue", "", "SideMediaB4B5"),
    ("CHeatPumpAF", 42, 8, "Catalogue", "", "Vsd2"),
    ("CHeatPumpAFHR", 22, 8, "Catalogue", "", "Vsd2"),
    ("CHeatPumpAFSimultaneous", 34, 8, "Catalogue", "", "Vsd2"),
    ("CHeatPumpFA", 208, 12, "Catalogue", "2, 1, 2, 1", "Vsd2"),
    ("CHeatPumpFAGroup", 52, 10, "Catalogue", "2, 1, 2", "None"),
    ("CHeatPumpFF", 50, 8, "Catalogue", "", "Vsd2"),
    ("CHeatPumpFFHR", 40, 8, "Catalogue", "", "Vsd2"),
    ("CHeatPumpFFSimultaneous", 32, 8, "Catalogue", "", "Vsd2"),
    ("CHeatSourceSink", 32, 6, "Catalogue", "", "None"),
    ("CHood", 48, 8, "Catalogue", "b4, 2 when b6 != 0 else 1", "None"),
    ("CHydraulicSeparator", 4, 4, "Catalogue", "", "None"),
    ("CImposedFixtures", 130, 8, "Catalogue", "", "None"),
    ("CImposedLoad", 266, 8, "Catalogue", "", "PortsMediumB4"),
    ("CIndicatorAir", 18, 6, "Catalogue", "", "None"),
    ("CIndicatorFluid", 32, 6, "Catalogue", "", "None"),
    ("CJointDuct", 6, 6, "Catalogue", "", "None"),
    ("CJointPipe", 28, 6, "Catalogue", "", "None"),
    ("CJointPipeExpansion", 24, 6, "Catalogue", "", "None"),
    ("CSemmetMixingBlock", 2, 4, "Catalogue", "1, 2", "None"),
    ("CLouver", 8, 6, "Catalogue", "2, 2 when b5 != 0 else 1", "None"),
    ("CLowWaterCutoff", 8, 8, "Catalogue", "", "None"),
    ("CManifoldDomestic", 74, 8, "Catalogue", "", "None"),
    ("CManifoldHydronic", 16, 6, "Catalogue", "", "None"),
    ("CPanelRadiator", 10, 8, "Catalogue", "b6 (0xFF -> 0), 1, 0, 0", "None"),
    ("CPanelRadiatorGroup", 28, 10, "Catalogue", "b6 (0xFF -> 0), 1, 0", "None"),
    ("CPassiveChilledBeam", 34, 10, "Catalogue", "", "None"),
    ("CPlenum", 4, 6, "Plenum", "", "None"),
    ("CPump", 76, 8, "Catalogue", "", "Vsd2"),
    ("CPumpCondensateMechanical", 16, 8, "Catalogue", "", "None"),
    ("CRadiantMixingBlock", 4, 4, "Catalogue", "1, 2", "Vsd2"),
    ("CRegister", 2, 4, "Catalogue", "", "SizeValuesSet"),
    ("CRooftopUnit", 1, 4, "Catalogue", "", "None"),
    ("CSanitarySewer", 2, 4, "Catalogue", "", "None"),
    ("CSensorAir", 230, 10, "Catalogue", "1 when b4 = 10 else 0, b6", "Qty2"),
    ("CSensorFluid", 196, 10, "Catalogue", "1 when b4 = 10 else 0, b6, b7", "Qty2"),
    ("CSensorMiscellaneous", 40, 8, "Catalogue", "b5", "Qty2"),
    ("CSolarCollector", 6, 6, "Catalogue", "", "None"),
    ("CSoundTrap", 24, 6, "Catalogue", "", "None"),
    ("CSpace", 4, 6, "Space", "", "SpaceAirflows"),
    ("CStack", 8, 6, "Catalogue", "", "None"),
    ("CSteamFilter", 6, 8, "Catalogue", "", "None"),
    ("CSteamSeparator", 20, 8, "Catalogue", "", "None"),
    ("CSteamTrap", 30, 8, "Catalogue", "", "None"),
    ("CStorageTankHolding", 16, 6, "Catalogue", "", "None"),
    ("CStorageTankMixing", 20, 6, "Catalogue", "", "None"),
    ("CStrainer", 28, 6, "Catalogue", "", "None"),
    ("CSurgeTank", 8, 6, "Catalogue", "", "Vsd2"),
    ("CTankHeaterIndirect", 12, 6, "Catalogue", "", "None"),
    ("CTerminalUnitDualDuct", 22, 8, "Catalogue", "", "None"),
    ("CTerminalUnitDualDuctGroup", 6, 6, "Catalogue", "", "None"),
    ("CTerminalUnitFanPowered", 56, 12, "Catalogue", "b6 (0xFF -> 0), 1, 7, 0", "Vsd2"),
    ("CTerminalUnitFanPoweredGroup", 36, 10, "Catalogue", "b6 (0xFF -> 0), 1, 7", "None"),
    ("CTerminalUnitSingleDuct", 42, 12, "Catalogue", "b6 (0xFF -> 0), 1, 7, 1", "None"),
    ("CTerminalUnitSingleDuctGroup", 24, 10, "Catalogue", "b6 (0xFF -> 0), 1, 7", "None"),
    ("CTestPortFluid", 24, 6, "Catalogue", "", "None"),
    ("CQuillet", 4, 4, "Catalogue", "", "None"),
    ("CUnitHeater", 78, 10, "Catalogue", "4, b6 (0xFF -> 0), 1, 0, 1", "Vsd2"),
    ("CUnitHeaterGroup", 28, 10, "Catalogue", "b6 (0xFF -> 0), 1, 0", "None"),
    ("CValve", 36, 6, "Catalogue", "", "None"),
    ("CValveBackflowPreventer", 20, 6, "Catalogue", "", "None"),
    ("CValveBalancing", 16, 6, "Catalogue", "", "None"),
    ("CValveCheck", 32, 8, "Catalogue", "", "None"),
    ("CValveControl2Way", 38, 8, "Catalogue", "", "None"),
    ("CValveControl3Way", 32, 6, "Catalogue", "", "None"),
    ("CValveControlAirflow", 10, 8, "Catalogue", "", "None"),
    ("CValveControlPressureIndependent", 24, 8, "Catalogue", "", "None"),
    ("CValveDifferentialBypass", 4, 8, "Catalogue", "", "None"),
    ("CValveMixing2Way", 8, 8, "Catalogue", "", "None"),
    ("CValveMixing3Way", 12, 8, "Catalogue", "", "None"),
    ("CValveMixing4Way", 8, 8, "Catalogue", "", "None"),
    ("CValveMultiplePurpose", 8, 6, "Catalogue", "", "None"),
    ("CValvePressureReducing", 34, 8, "Catalogue", "", "ValveMediumB4"),
    ("CValveRelief", 26, 8, "Catalogue", "", "ValveMediumB4"),
    ("CValvePellimarVarnick", 2, 6, "Catalogue", "", "None"),
    ("CValveZone2Way", 20, 8, "Catalogue", "", "None"),
    ("CValveZone3Way", 12, 8, "Catalogue", "", "None"),
    ("CVentThroughRoof", 2, 4, "Catalogue", "", "None"),
    ("CWaterHeater", 46, 8, "Catalogue", "", "Vsd2"),
    ("CWaterHeaterBoiler", 18, 8, "Catalogue", "", "Vsd2"),
    ("CWaterHeaterIndirect", 82, 10, "Catalogue", "", "CircuitMediaB4B5"),
    ("CWaterMeter", 10, 6, "Catalogue", "", "None"),
    ("CWaterSoftener", 8, 6, "Catalogue", "", "None"),
    ("CLunderBlock", 4, 4, "Catalogue", "", "Vsd2"),
]

# The component type catalogue's id of a class where it is not the class name without its C.
TYPE_NAMES = {"CComponent": None, "CPlenum": None}

SLOTS = 6436


def pump_rows():
    """The pump's symbol choice inverted. Variant bytes in the pump record's order: type,
    suction-side diffuser, discharge-side diffuser, flanges."""
    rows = []
    seen = set()

    def add(master, floor_plan, top_view, pump_type, suction, discharge, flanges):
        if master in seen:
            return
        seen.add(master)
        rows.append((master, floor_plan, top_view, [pump_type, suction, discharge, flanges]))

    circulator = 8
    by_flanges = {False: [(5, 4456), (1593, 4457), (1594, 4458)],
                  True: [(2419, 1088), (2420, 1591), (2421, 1592)]}
    # columns: both diffusers, suction side only, discharge side only, none
    table = {
        0: ([490, 490, 3, 3], [4433, 4433, 4434, 4434]),
        1: ([493, 493, 4, 4], [4435, 4435, 4436, 4436]),
        2: ([496, 496, 6, 6], [4437, 4437, 4438, 4438]),
        3: ([497, 495, 498, 7], [4439, 4440, 4441, 4442]),
        4: ([8, 8, 8, 8], [4443, 4443, 4443, 4443]),
        5: ([502, 520, 521, 10], [4444, 4445, 4446, 4447]),
        6: ([500, 509, 513, 9], [4448, 4449, 4450, 4451]),
        7: ([504, 527, 528, 14], [4452, 4453, 4454, 4455]),
        9: ([503, 522, 525, 11], [4459, 4460, 4461, 4462]),
        10: ([222] * 4, [4463] * 4),
        11: ([6241] * 4, [6242] * 4),
        12: ([6243] * 4, [6244] * 4),
        13: ([6245] * 4, [6246] * 4),
        14: ([6247] * 4, [6248] * 4),
    }
    diffusers = [(1, 1), (1, 0), (0, 1), (0, 0)]
    for pump_type in range(15):
        if pump_type == circulator:
            for floor_plan in (False, True):
                for flanges, (plain, other) in enumerate(by_flanges[floor_plan]):
                    add(plain, int(floor_plan), 0, pump_type, 0, 0, flanges)
                    add(other, int(floor_plan), 1, pump_type, 0, 0, flanges)
            continue
        plain, other = table[pump_type]
        for column, (suction, discharge) in enumerate(diffusers):
            add(plain[column], 0, 0, pump_type, suction, discharge, 0)
            add(other[column], 0, 1, pump_type, suction, discharge, 0)
    return rows


def neutralizer_rows():
    """Types 0-8 in the schematic and floor-plan forms, each in both views; variant byte: type."""
    rows = []
    for t in range(9):
        if t <= 7:
            schematic, schematic_other = 2586 + t, 3276 + t
            plan, plan_other = 2571 + 2 * t, 2570 + 2 * t
        else:
            schematic, schematic_other, plan, plan_other = 2131, 3284, 2133, 2132
        rows += [(schematic, 0, 0, [t]), (schematic_other, 0, 1, [t]),
                 (plan, 1, 0, [t]), (plan_other, 1, 1, [t])]
    return rows


FIXED = {
    0: [(0, 0, 0, []), (1184, 1, 0, [])],
    1: [(2072, 0, 0, [12]), (4014, 0, 1, [12])],
    # boiler: schematic hot-water types 0 and 1 (ordinary view, side view); type 11
    9: [(15, 0, 0, [0, 0]), (2942, 0, 1, [0, 0]), (1650, 0, 0, [0, 1]), (2943, 0, 1, [0, 1]),
        (75, 0, 0, [0, 11]), (2953, 0, 1, [0, 11])],
    16: [(30, 0, 0, [1, 0, 0, 0])],
    17: neutralizer_rows(),
    36: [(1455, 0, 0, [4, 0, 0xFF])],
    # flow switch: type 0 "Other", 1 "Industrial"; the other view 555 ids lower
    42: [(2343, 0, 0, [0]), (1788, 0, 1, [0]), (2344, 0, 0, [1]), (1789, 0, 1, [1])],
    # fluid filter: types 0-2; the other view 1304 ids higher
    44: [(2672, 0, 0, [0]), (3976, 0, 1, [0]), (2673, 0, 0, [1]), (3977, 0, 1, [1]),
         (2674, 0, 0, [2]), (3978, 0, 1, [2])],
    # semmet mixing block: its two symbols
    67: [(217, 0, 0, []), (4405, 0, 1, [])],
    # plenum: byte 3 is the configuration (1 or 7); variant byte: "Show split plenum"
    75: [(66, 0, 1, [0]), (1030, 0, 1, [1]), (752, 0, 7, [0]), (1031, 0, 7, [1])],
    76: pump_rows(),
    82: [(408, 0, 0, [2, 0, 0])],
    # solar collector types 0-2, without and with the other view
    85: [(95, 0, 0, [0]), (4571, 0, 1, [0]), (183, 0, 0, [1]), (4572, 0, 1, [1]),
         (207, 0, 0, [2]), (4573, 0, 1, [2])],
    # space: variant byte 1 when it holds components (the outline), 0 for the plain symbol
    87: [(4586, 0, 0, [0]), (28, 0, 1, [0]), (47, 0, 0, [1]), (1380, 0, 1, [1])],
    # quillet: first variant byte (the floor-plan symbol) and the other view
    104: [(489, 0, 0, []), (4755, 0, 1, []), (2454, 1, 0, []), (1281, 1, 1, [])],
}


def build():
    taken = {}
    for family, rows in FIXED.items():
        count = FAMILIES[family][1]
        assert len(rows) <= count, f"family {family} has more fixed rows than its count"
        for row in rows:
            assert row[0] not in taken, f"id {row[0]} fixed twice"
            taken[row[0]] = family
    free = iter(i for i in range(SLOTS) if i not in taken)
    table = []
    for index, (name, count, size, make, args, step) in enumerate(FAMILIES):
        rows = list(FIXED.get(index, []))
        while len(rows) < count:
            rows.append((next(free), 0, len(rows) % 2, []))
        table.append(rows)
    assert next(free, None) is None, "ids left over"
    assert sum(len(r) for r in table) == SLOTS
    return table


def main():
    table = build()
    out = []
    out.append("// Generated by model/project/ComponentFamilyRows.py; edit the script, not this file.")
    out.append("// The rows of every component family: master id (two bytes, low first), floor-plan byte,")
    out.append("// top-view byte (the configuration in the plenum family), then the family's variant bytes.")
    out.append('#include "model/project/ComponentFamilyTable.h"')
    out.append("")
    out.append('#include "model/project/ComponentTypeCatalogue.h"')
    out.append("")
    out.append("namespace {")
    out.append("")
    for index, rows in enumerate(table):
        size = FAMILIES[index][2]
        out.append(f"// {index} {FAMILIES[index][0]}")
        out.append(f"constexpr BYTE FamilyRows{index}[] = {{")
        line = []
        for master, floor_plan, top_view, variant in rows:
            extra = list(variant) + [0] * (size - 4 - len(variant))
            assert len(extra) == size - 4, f"family {index}: variant longer than the row"
            line.append(", ".join(str(b) for b in [master & 0xFF, master >> 8, floor_plan, top_view] + extra))
        for k in range(0, len(line), 4):
            out.append("    " + ", ".join(line[k:k + 4]) + ",")
        out.append("};")
        out.append("")
    out.append("} // namespace")
    out.append("")
    out.append("const ComponentFamily ComponentFamilyTable[ComponentFamilyCount] = {")
    for index, (name, count, size, make, args, step) in enumerate(FAMILIES):
        type_name = TYPE_NAMES.get(name, name[1:])
        type_id = "ComponentType::None" if type_name is None else f"ComponentType::{type_name}"
        arguments = "nullptr" if not args else '"' + args + '"'
        text = '"Generic"' if index == 1 else "nullptr"
        out.append(f'    {{"{name}", {type_id}, FamilyMake::{make}, {arguments}, FamilyStep::{step}, {size}, {count}, FamilyRows{index}, {text}}},')
    out.append("};")
    print("\n".join(out))


if __name__ == "__main__":
    main()
