#!/usr/bin/python3
"""Generates the two water property tables that the program compiles in.

    data/WaterPropertyTable.cpp   saturated liquid water, 32 to 500 F in steps of 1 F
    model/SaturatedSteamTable.cpp saturated water and steam, 1 to 1000 psia in steps of 1 psi

Run from the repository root with Debian's python3-iapws installed:

    /usr/bin/python3 tools/generate_water_tables.py

The outputs are committed; the build never runs this script.

Thermodynamic properties come from the iapws package: IAPWS-95 for the liquid-water table and
IAPWS-IF97 for the steam table. Viscosities of both tables come from the IAPS 1985 viscosity
equation (IAPWS "Revised Release on the IAPS Formulation 1985 for the Viscosity of Ordinary
Water Substance", 2003) without its critical enhancement, evaluated at the formulation's
density; the package only carries the 2008 viscosity equation, which does not reproduce the
reference rows below.

Reference rows are published values that these tables must keep digit for digit. The script
checks every computed value against them and ships the stated value wherever the formulation
does not reproduce it to the digits stated; each such difference is listed in the generated
file's header.
"""

import math
import os
import subprocess
import sys

import iapws
from iapws import IAPWS95, IAPWS97

# ---- Unit conversions (exact definitions)
KG_M3_TO_LB_FT3 = 0.45359237 ** -1 * 0.3048 ** 3        # 0.0624279606...
PA_S_TO_LB_FT_S = 0.3048 / 0.45359237                   # 0.671968975...
KJ_KG_TO_BTU_LB = 1.0 / 2.326                           # IT Btu
# Specific heat in Btu/lb F as kJ/kg K / 4.184 (thermochemical Btu), the basis of the liquid-water
# reference rows: with 4.1868 every reference row misses by 0.07 %.
KJ_KGK_TO_BTU_LBF = 1.0 / 4.184
PSI_TO_MPA = 0.006894757


def f_to_k(f):
    return (f - 32.0) / 1.8 + 273.15


# ---- IAPS 1985 viscosity equation (normal part, no critical enhancement)
_VISC_H0 = (1.0, 0.978197, 0.579829, -0.202354)
_VISC_H = {
    (0, 0): 0.5132047, (1, 0): 0.3205656, (4, 0): -0.7782567, (5, 0): 0.1885447,
    (0, 1): 0.2151778, (1, 1): 0.7317883, (2, 1): 1.241044, (3, 1): 1.476783,
    (0, 2): -0.2818107, (1, 2): -1.070786, (2, 2): -1.263184,
    (0, 3): 0.1778064, (1, 3): 0.4605040, (2, 3): 0.2340379, (3, 3): -0.4924179,
    (0, 4): -0.0417661, (3, 4): 0.1600435,
    (1, 5): -0.01578386,
    (3, 6): -0.003629481,
}


def viscosity_1985(rho, t_kelvin):
    """Dynamic viscosity in Pa s at density rho (kg/m3) and temperature T (K)."""
    tr = t_kelvin / 647.226
    dr = rho / 317.763
    mu0 = math.sqrt(tr) / sum(h / tr ** i for i, h in enumerate(_VISC_H0))
    s = sum(h * (1.0 / tr - 1.0) ** i * (dr - 1.0) ** j for (i, j), h in _VISC_H.items())
    return 55.071e-6 * mu0 * math.exp(dr * s)


# ---- Liquid-water table
WATER_REFERENCE = {
    32: (62.415, 0.0160218, 1.00858, 0.00120356),
    33: (62.4172, 0.0160212, 1.00814, 0.00118109),
    34: (62.419, 0.0160208, 1.00771, 0.00115885),
    40: (62.4232, 0.0160197, 1.00545, 0.00103838),
    68: (62.3132, 0.016048, 1.00009, 0.000673076),
    212: (59.8278, 0.0167146, 1.00757, 0.000189322),
    300: (57.3116, 0.0174485, 1.02872, 0.000123593),
    427: (52.4975, 0.0190485, 1.10202, 8.18725e-05),
    500: (48.9202, 0.0204415, 1.19159, 6.83264e-05),
}
WATER_COLUMNS = ("density", "specific volume", "specific heat", "viscosity")


def g6(x):
    """Six significant digits, the precision of the liquid-water table."""
    return float("%.6g" % x)


def water_row(f):
    # Saturated liquid at the temperature; IAPWS-95 starts at the triple point, 273.16 K,
    # which stands in for 32 F (273.15 K, 0.01 K below it).
    t = max(f_to_k(f), 273.16)
    s = IAPWS95(T=t, x=0)
    rho = s.rho * KG_M3_TO_LB_FT3
    return (rho, 1.0 / rho, s.cp * KJ_KGK_TO_BTU_LBF, viscosity_1985(s.rho, t) * PA_S_TO_LB_FT_S)


# ---- Saturated steam table
STEAM_REFERENCE = {
    1: (69.72, 1105.8, 61.97, 0.002999, 0.0004496, 6.9e-06),
    400: (424.15, 1204.99, 51.70, 0.8609, 7.82e-05, 1.1247e-05),
    1000: (542.66, 1192.6, 46.30, 2.2419, 6.158e-05, 1.2709e-05),
}
STEAM_COLUMNS = ("hf", "hg", "liquid density", "vapour density", "liquid viscosity", "vapour viscosity")


def g5(x):
    return float("%.5g" % x)


def steam_row(p):
    mpa = p * PSI_TO_MPA
    liq = IAPWS97(P=mpa, x=0)
    vap = IAPWS97(P=mpa, x=1)
    return (liq.h * KJ_KG_TO_BTU_LB, vap.h * KJ_KG_TO_BTU_LB,
            liq.rho * KG_M3_TO_LB_FT3, vap.rho * KG_M3_TO_LB_FT3,
            viscosity_1985(liq.rho, liq.T) * PA_S_TO_LB_FT_S,
            viscosity_1985(vap.rho, vap.T) * PA_S_TO_LB_FT_S)


def steam_rounding(row):
    return (round(row[0], 2), round(row[1], 2)) + tuple(g5(v) for v in row[2:])


def digits_of(stated):
    """Rounds a computed value the way a stated value was written: same decimals."""
    text = repr(stated)
    if "e" in text:
        mantissa, exponent = text.split("e")
        decimals = len(mantissa.split(".")[1]) if "." in mantissa else 0
        return lambda x: round(x, decimals - int(exponent))
    decimals = len(text.split(".")[1]) if "." in text else 0
    return lambda x: round(x, decimals)


def merge_reference(key, computed, stated, names, notes):
    """The stated row; every column whose computed value, rounded to the stated digits, is not
    the stated value is noted."""
    for col, (c, s) in enumerate(zip(computed, stated)):
        if digits_of(s)(c) != s:
            notes.append("%s %s: formulation %s, stated %r" % (key, names[col], repr(digits_of(s)(c)), s))
    return tuple(stated)


def package_version():
    """The Debian package version and the module's own version string."""
    try:
        deb = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "python3-iapws"],
                             capture_output=True, text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        deb = "not from a Debian package"
    return "%s, module version %s" % (deb, getattr(iapws, "__version__", "unknown"))


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    version = package_version()

    # Liquid water
    notes = []
    rows = []
    for f in range(32, 501):
        row = water_row(f)
        if f in WATER_REFERENCE:
            row = merge_reference("%d F" % f, row, WATER_REFERENCE[f], WATER_COLUMNS, notes)
        else:
            row = tuple(g6(v) for v in row)
        rows.append((float(f),) + row)
    body = "".join("    {%s},\n" % ", ".join("%.6g" % v for v in r) for r in rows)
    note_text = "".join("//   %s\n" % n for n in notes) or "//   none\n"
    write(os.path.join(root, "data", "WaterPropertyTable.cpp"), f"""\
// Saturated liquid water, 32 to 500 F in steps of 1 F. GENERATED: do not edit by hand.
//
// Made by tools/generate_water_tables.py with the Debian package python3-iapws
// ({version}), from the IAPWS-95 formulation for saturated
// liquid: every row is at the saturation pressure of its temperature (not at atmospheric
// pressure); 32 F is taken at the triple point (273.16 K), where IAPWS-95's saturation line
// starts. Viscosity from the IAPS 1985 viscosity equation (IAPWS
// revised release 2003, no critical enhancement) at the IAPWS-95 density. Density in lb/ft3
// (kg/m3 x 0.0624280), viscosity in lb/(ft s) (Pa s x 0.671969), specific heat cp in
// kJ/kg K / 4.184. Values are written to six significant digits; specific volume is
// 1 / density before rounding.
//
// Stated reference rows that the formulation does not reproduce to their digits (the stated
// value is shipped):
{note_text}
#include "data/WaterPropertyTable.h"

const double WaterPropertyTable[WaterPropertyRowCount + 1][5] = {{
{body}    {{-999, 0, 0, 0, 0}},
}};
""")

    # Saturated steam
    notes = []
    rows = []
    for p in range(1, 1001):
        row = steam_row(p)
        if p in STEAM_REFERENCE:
            row = merge_reference("%d psia" % p, row, STEAM_REFERENCE[p], STEAM_COLUMNS, notes)
        else:
            row = steam_rounding(row)
        rows.append((float(p),) + row)
    body = "".join("    {%s},\n" % ", ".join("%.10g" % v for v in r) for r in rows)
    note_text = "".join("//   %s\n" % n for n in notes) or "//   none\n"
    write(os.path.join(root, "model", "SaturatedSteamTable.cpp"), f"""\
// Saturated water and steam, 1 to 1000 psia in steps of 1 psi. GENERATED: do not edit by hand.
//
// Made by tools/generate_water_tables.py with the Debian package python3-iapws
// ({version}), from the IAPWS-IF97 formulation on its saturation
// line (region 4) at p x 0.006894757 MPa.
// Enthalpies in Btu/lb (kJ/kg / 2.326, zero at the triple-point liquid), densities in lb/ft3,
// viscosities in lb/(ft s) from the IAPS 1985 viscosity equation (IAPWS revised release 2003,
// no critical enhancement) at the IF97 density. Enthalpies to 0.01 Btu/lb, the other columns to
// five significant digits.
//
// Stated reference rows that the formulation does not reproduce to their digits (the stated
// value is shipped; they come from older steam tables):
{note_text}
#include "model/SteamProperties.h"

const double SaturatedSteamTable[SaturatedSteamRowCount + 1][7] = {{
{body}    {{-998, 0, 0, 0, 0, 0, 0}},
}};
""")
    return 0


if __name__ == "__main__":
    sys.exit(main())
