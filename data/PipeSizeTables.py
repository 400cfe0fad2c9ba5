#!/usr/bin/env python3
"""Writes data/PipeSizeTables.cpp: the (nominal size, inside diameter) tables of every pipe
material, in inches, from the dimensions of the public pipe standards:

  inside diameter = outside diameter - 2 x wall thickness

- Steel, galvanized steel, PVC, CPVC, ABS and polypropylene in iron-pipe sizes: ASME B36.10M
  outside diameters; walls of standard weight (STD), extra strong (XS), schedule 40 and 80 as
  that standard gives them (PVC/CPVC/polypropylene schedules 40 and 80 have the same
  dimensions, ASTM D1785 / F441); PVC schedule 120 walls of ASTM D1785.
- Stainless steel: ASME B36.19M walls of schedules 5S, 10S, 40S and 80S on the same outside
  diameters; press-fitting stainless systems use schedule 10S dimensions.
- Copper: ASTM B88 types K, L and M (outside diameter = nominal + 1/8 in); drainage copper
  ASTM B306.
- PEX: copper-tube-size SDR 9 (ASTM F876/F877): outside diameter = nominal + 1/8 in, wall =
  outside / 9, at least 0.070 in.
- Fibre-reinforced and plain polypropylene (PP-R) of metric outside diameters (ISO 15874 /
  ISO 4065): wall = outside / SDR rounded up to 0.1 mm, each metric size listed under its
  customary inch size. The "SDR 7.4/11" lines are SDR 7.4 up to 110 mm and SDR 11 above.
- Ductile iron: AWWA C151 outside diameters with thickness class 52 walls.
- Cast iron soil pipe and glass drain line: the bore is the nominal size.

Large steel (14 in and up): the outside diameter is the nominal size; STD walls 0.375 in and
XS walls 0.500 in.

Run from the repository root: python3 data/PipeSizeTables.py > data/PipeSizeTables.cpp
"""
import math

IPS_OD = {0.25: 0.540, 0.375: 0.675, 0.5: 0.840, 0.75: 1.050, 1: 1.315, 1.25: 1.660, 1.5: 1.900,
          2: 2.375, 2.5: 2.875, 3: 3.500, 3.5: 4.000, 4: 4.500, 5: 5.563, 6: 6.625, 8: 8.625,
          10: 10.750, 12: 12.750}


def ips_od(n):
    return IPS_OD[n] if n in IPS_OD else float(n)


STD = {0.375: .091, 0.5: .109, 0.75: .113, 1: .133, 1.25: .140, 1.5: .145, 2: .154, 2.5: .203,
       3: .216, 3.5: .226, 4: .237, 5: .258, 6: .280, 8: .322, 10: .365}
XS = {0.375: .126, 0.5: .147, 0.75: .154, 1: .179, 1.25: .191, 1.5: .200, 2: .218, 2.5: .276,
      3: .300, 3.5: .318, 4: .337, 5: .375, 6: .432, 8: .500, 10: .500}
SCH40 = {**STD, **{0.25: .088, 12: .406, 14: .437, 16: .500, 18: .562, 20: .593, 24: .687}}
SCH80 = {**XS, **{0.25: .119, 10: .594, 12: .688, 14: .750, 16: .843, 18: .937, 20: 1.031, 24: 1.218}}
SCH120 = {0.5: .170, 0.75: .170, 1: .200, 1.25: .215, 1.5: .225, 2: .250, 2.5: .300, 3: .350,
          4: .437, 6: .562}
SCH5S = {0.5: .065, 0.75: .065, 1: .065, 1.25: .065, 1.5: .065, 2: .065, 2.5: .083, 3: .083,
         3.5: .083, 4: .083, 5: .109, 6: .109, 8: .109, 10: .134, 12: .156}
SCH10S = {0.375: .065, 0.5: .083, 0.75: .083, 1: .109, 1.25: .109, 1.5: .109, 2: .109, 2.5: .120,
          3: .120, 3.5: .120, 4: .120, 5: .134, 6: .134, 8: .148, 10: .165, 12: .180}
SCH40S = {**STD, **{12: .375}}
SCH80S = {**XS, **{12: .500}}

COPPER_K = {0.5: .049, 0.75: .065, 1: .065, 1.25: .065, 1.5: .072, 2: .083, 2.5: .095, 3: .109,
            3.5: .120, 4: .134, 5: .160, 6: .192, 8: .271, 10: .338, 12: .405}
COPPER_L = {0.5: .040, 0.75: .045, 1: .050, 1.25: .055, 1.5: .060, 2: .070, 2.5: .080, 3: .090,
            3.5: .100, 4: .110, 5: .125, 6: .140, 8: .200, 10: .250, 12: .280}
COPPER_M = {0.5: .028, 0.75: .032, 1: .035, 1.25: .042, 1.5: .049, 2: .058, 2.5: .065, 3: .072,
            3.5: .083, 4: .095, 5: .109, 6: .122, 8: .170, 10: .212, 12: .254}
COPPER_DWV = {1.25: .040, 1.5: .042, 2: .042, 3: .045, 4: .058, 5: .072, 6: .083, 8: .109}

DUCTILE_OD = {3: 3.96, 4: 4.80, 6: 6.90, 8: 9.05, 10: 11.10, 12: 13.20, 14: 15.30, 16: 17.40,
              18: 19.50, 20: 21.60, 24: 25.80, 30: 32.00, 36: 38.30, 42: 44.50, 48: 50.80,
              54: 57.56, 60: 61.61, 64: 65.67}
DUCTILE_WALL = {3: .28, 4: .29, 6: .31, 8: .33, 10: .35, 12: .37, 14: .39, 16: .40, 18: .41,
                20: .42, 24: .44, 30: .47, 36: .53, 42: .59, 48: .65, 54: .72, 60: .76, 64: .80}

PPR_MM = [(0.5, 20), (0.75, 25), (1, 32), (1.25, 40), (1.5, 50), (2, 63), (2.5, 75), (3, 90),
          (4, 110), (5, 125), (6, 160), (8, 200), (10, 250), (12, 315), (14, 355), (16, 400),
          (18, 450)]

SMALL_IPS = [0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 3.5, 4, 5, 6, 8, 10, 12]
LARGE_STEEL = list(range(14, 50, 2)) + [54, 60, 66, 72, 84, 96, 108, 120, 132, 144]
COPPER_SIZES = SMALL_IPS


def walls(sizes, wall):
    return [(n, ips_od(n) - 2 * wall[n]) for n in sizes]


def steel(wall, large_wall):
    return walls(SMALL_IPS, {**wall, **{12: large_wall}}) + [(n, n - 2 * large_wall) for n in LARGE_STEEL]


def copper(wall, sizes=COPPER_SIZES):
    return [(n, n + 0.125 - 2 * wall[n]) for n in sizes]


def pex(sizes):
    rows = []
    for n in sizes:
        od = n + 0.125
        rows.append((n, od - 2 * max(round(od / 9, 3), 0.070)))
    return rows


def ppr(sdr_small, sdr_large, largest):
    rows = []
    for n, od in PPR_MM:
        if n > largest:
            break
        sdr = sdr_small if od <= 110 else sdr_large
        wall = math.ceil(od / sdr * 10 - 1e-9) / 10
        rows.append((n, (od - 2 * wall) / 25.4))
    return rows


def bore(sizes):
    return [(n, float(n)) for n in sizes]


IPS20 = SMALL_IPS + [14, 16, 18, 20, 24]
IPS22 = [0.25, 0.375] + IPS20
IPS_NO35 = [n for n in SMALL_IPS if n != 3.5]
SS5 = SMALL_IPS
SS = [0.375] + SMALL_IPS

TABLES = [
    ("SteelStandardWeight", "steel, standard weight (STD)", steel(STD, .375)),
    ("SteelExtraStrong", "steel, extra strong (XS)", steel(XS, .500)),
    ("CopperK", "copper type K", copper(COPPER_K)),
    ("CopperL", "copper type L", copper(COPPER_L)),
    ("CopperM", "copper type M", copper(COPPER_M)),
    ("Schedule40", "schedule 40, 1/2 to 24 in", walls(IPS20, SCH40)),
    ("Schedule80", "schedule 80, 1/2 to 24 in", walls(IPS20, SCH80)),
    ("Schedule120", "PVC schedule 120", walls([0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4, 6], SCH120)),
    ("Schedule40Small", "schedule 40, 1/4 to 24 in", walls(IPS22, SCH40)),
    ("Schedule80Small", "schedule 80, 1/4 to 24 in", walls(IPS22, SCH80)),
    ("GalvanizedSchedule40", "galvanized steel schedule 40", walls(IPS_NO35, SCH40)),
    ("GalvanizedSchedule80", "galvanized steel schedule 80", walls(SMALL_IPS, SCH80)),
    ("PolypropyleneSchedule40", "polypropylene schedule 40", walls([0.5, 0.75, 1, 1.5, 2], SCH40)),
    ("PolypropyleneSchedule80", "polypropylene schedule 80", walls([0.5, 0.75, 1, 1.25, 1.5, 2, 3, 4, 6], SCH80)),
    ("Stainless5S", "stainless steel schedule 5S", walls(SS5, SCH5S)),
    ("Stainless10S", "stainless steel schedule 10S", walls(SS, SCH10S)),
    ("Stainless40S", "stainless steel schedule 40S", walls(SS, SCH40S)),
    ("Stainless80S", "stainless steel schedule 80S", walls(SS, SCH80S)),
    ("StainlessPress", "stainless steel press system (schedule 10S)", walls([0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4], SCH10S)),
    ("Pex", "PEX, CTS SDR 9, 3/8 to 4 in", pex([0.375, 0.5, 0.625, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 3.5, 4])),
    ("PexLineA", "PEX, CTS SDR 9, 3/8 to 2 in", pex([0.375, 0.5, 0.625, 0.75, 1, 1.25, 1.5, 2])),
    ("PexLineB", "PEX, CTS SDR 9, 1/2 to 1 in", pex([0.5, 0.625, 0.75, 1])),
    ("PexLineC", "PEX, CTS SDR 9, 1/2 to 3 in", pex([0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3])),
    ("DuctileIron", "ductile iron", [(n, DUCTILE_OD[n] - 2 * DUCTILE_WALL[n]) for n in DUCTILE_OD]),
    ("PolypropyleneSdr74", "PP-R SDR 7.4, 1/2 to 14 in", ppr(7.4, 7.4, 14)),
    ("PolypropyleneSdr11", "PP-R SDR 11, 1/2 to 18 in", ppr(11, 11, 18)),
    ("PolypropyleneSdr74Uv", "PP-R SDR 7.4, 1/2 to 10 in", ppr(7.4, 7.4, 10)),
    ("PolypropyleneSdr74And11", "PP-R SDR 7.4/11, 1/2 to 18 in", ppr(7.4, 11, 18)),
    ("PolypropyleneSdr74And11Small", "PP-R SDR 7.4/11, 1/2 to 10 in", ppr(7.4, 11, 10)),
    ("PolypropyleneSdr176", "PP-R SDR 17.6, 1/2 to 18 in", ppr(17.6, 17.6, 18)),
    ("PolypropyleneSdr176Small", "PP-R SDR 17.6, 1/2 to 10 in", ppr(17.6, 17.6, 10)),
    ("CastIron", "cast iron soil pipe", bore([2, 3, 4, 5, 6, 8, 10, 12, 15])),
    ("Abs", "ABS schedule 40 drainage", walls([1.5, 2, 3, 4, 6], SCH40)),
    ("PvcDrainage", "PVC schedule 40 drainage", walls([1.25, 1.5, 2, 2.5, 3, 4, 6, 8, 10, 12, 14, 16], SCH40)),
    ("Glass", "glass drain line", bore([1.5, 2, 3, 4, 6])),
    ("CopperDrainage", "copper drainage (DWV)", copper(COPPER_DWV, [1.25, 1.5, 2, 3, 4, 5, 6, 8])),
]

# Material code -> table, per service.
HYDRONIC = ["SteelStandardWeight", "SteelExtraStrong", "CopperK", "CopperL", "CopperM", "Schedule40",
            "Schedule80", "Schedule120", "PolypropyleneSdr74And11", "Pex", "Stainless5S", "Stainless10S",
            "Stainless40S", "Stainless80S", "Stainless5S", "Stainless10S", "Stainless40S", "Stainless80S",
            "PexLineA", "PexLineB", "StainlessPress", "StainlessPress", "PolypropyleneSdr176",
            "PolypropyleneSdr74And11Small", "PolypropyleneSdr176Small", "PexLineC"]
STEAM = ["SteelStandardWeight", "SteelExtraStrong"]
DOMESTIC = ["CopperK", "CopperL", "CopperM", "Schedule40", "Schedule80", "Schedule120", "Pex",
            "Stainless5S", "Stainless10S", "Stainless40S", "Stainless80S", "Stainless5S", "Stainless10S",
            "Stainless40S", "Stainless80S", "PexLineA", "PexLineB", "StainlessPress", "StainlessPress",
            "DuctileIron", "GalvanizedSchedule40", "GalvanizedSchedule80", "Schedule40Small",
            "Schedule80Small", "PolypropyleneSchedule40", "PolypropyleneSchedule80", "PolypropyleneSdr74",
            "PolypropyleneSdr11", "PolypropyleneSdr74Uv", "PexLineC"]
DWV = ["CastIron", "Abs", "PvcDrainage", "Stainless5S", "Stainless10S", "Stainless40S", "Stainless80S",
       "Stainless5S", "Stainless10S", "Stainless40S", "Stainless80S", "StainlessPress", "StainlessPress",
       "GalvanizedSchedule40", "GalvanizedSchedule80", "DuctileIron", "Glass", "PolypropyleneSchedule40",
       "PolypropyleneSchedule80", "CopperDrainage", "PolypropyleneSdr74And11Small"]


def fmt(x):
    s = "%.3f" % x
    s = s.rstrip("0")
    return s + "0" if s.endswith(".") else s


def main():
    out = []
    out.append("// Generated by data/PipeSizeTables.py; edit the script, not this file.")
    out.append("// (nominal size, inside diameter) pairs in inches, ascending, ended by a 0 pair.")
    out.append('#include "data/PipeVocabulary.h"')
    out.append("")
    out.append("namespace {")
    out.append("")
    for name, title, rows in TABLES:
        out.append("// %s: %d sizes" % (title, len(rows)))
        out.append("const double s_%s[] = {" % name)
        line = "   "
        for n, d in rows:
            item = " %s, %s," % (fmt(n), fmt(d))
            if len(line) + len(item) > 100:
                out.append(line)
                line = "   "
            line += item
        out.append(line)
        out.append("    0.0, 0.0,")
        out.append("};")
        out.append("")

    def lookup(fn, names, comment):
        out.append("// %s" % comment)
        out.append("const double* const s_%s[] = {" % fn)
        for i, n in enumerate(names):
            out.append("    s_%s, // %d" % (n, i))
        out.append("};")
        out.append("")

    lookup("HydronicTables", HYDRONIC, "Hydronic materials 0-25.")
    lookup("SteamTables", STEAM, "Steam materials 0-1.")
    lookup("DomesticTables", DOMESTIC, "Domestic materials 0-29.")
    lookup("DWVTables", DWV, "Drain-waste-vent materials 0-20.")
    out.append("} // namespace")
    out.append("")
    for fn, arr, total in (("GetPipeTable", "HydronicTables", "PipeHydronicMaterial_Total"),
                           ("GetSteamPipeTable", "SteamTables", "PipeSteamMaterial_Total"),
                           ("GetPipeDomesticTable", "DomesticTables", "PipeDomesticMaterial_Total"),
                           ("GetPipeDWVTable", "DWVTables", "PipeDWVMaterial_Total")):
        out.append("const double* %s(BYTE material)" % fn)
        out.append("{")
        out.append("    return material < %s ? s_%s[material] : nullptr;" % (total, arr))
        out.append("}")
        out.append("")
    print("\n".join(out).rstrip("\n"))


if __name__ == "__main__":
    main()
