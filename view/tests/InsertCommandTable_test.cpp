#include "view/InsertCommandTable.h"

#include "model/project/ComponentTypeCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

struct DecodeCase {
    const char* name;
    UINT id;
    const char* family;        // class of the range, null for an id of no family
    bool defined;              // the id names a variant
    std::vector<double> codes; // decoder outputs in order
    UINT button;               // remembered under
};

} // namespace

TEST(InsertCommandTable, FamiliesAndSegmentsTileTheRangesWithoutOverlap)
{
    const auto& families = InsertCommandTable::Families();
    // 133 component ranges and the window, skylight and door commands.
    EXPECT_EQ(families.size(), 136u);
    std::set<WORD> types;
    for (size_t i = 0; i < families.size(); ++i) {
        const InsertFamily& f = families[i];
        EXPECT_LE(f.m_First, f.m_Last) << f.m_ClassName;
        if (i > 0) {
            EXPECT_LT(families[i - 1].m_Last, f.m_First) << f.m_ClassName << " overlaps or is out of order";
        }
        // Each catalogue type is inserted through one range only.
        if (f.m_TypeId != ComponentType::None) {
            EXPECT_TRUE(types.insert(f.m_TypeId).second) << f.m_ClassName;
        }
        EXPECT_EQ(f.m_bRecorded, f.m_First >= 35900) << f.m_ClassName;
    }
    const auto& segments = InsertCommandTable::Segments();
    for (size_t i = 0; i < segments.size(); ++i) {
        const InsertSegment& s = segments[i];
        // No command id is claimed twice.
        if (i > 0) {
            EXPECT_LT(segments[i - 1].m_Last, s.m_First) << "segment at " << s.m_First;
        }
        const InsertFamily* f = InsertCommandTable::FindFamily(s.m_First);
        ASSERT_NE(f, nullptr) << s.m_First;
        EXPECT_LE(s.m_Last, f->m_Last) << "segment at " << s.m_First << " leaves " << f->m_ClassName;
        EXPECT_EQ(s.m_FixedCount + (s.m_Vary >= 0 ? 1 : 0), f->m_Outputs) << "segment at " << s.m_First;
        EXPECT_TRUE(s.m_Button == 0 || (s.m_Button >= 34500 && s.m_Button <= 34999 && s.m_Button % 2 == 0))
            << "segment at " << s.m_First;
    }
}

TEST(InsertCommandTable, DecodesIdentifiersToTheirVariants)
{
    const DecodeCase cases[] = {
        // Pumps: hydronic 37150 + type; domestic recirculation/booster through the list 0,3,5,6,8,9.
        {"hydronic pump, Other", 37150, "CPump", true, {0, 0, 0}, 34722},
        {"hydronic circulator", 37158, "CPump", true, {0, 0, 8}, 34722},
        {"last hydronic type", 37160, "CPump", true, {0, 0, 10}, 34722},
        {"pump with integral drive is in the menu only", 37161, "CPump", false, {}, 0},
        {"gap inside the pump range", 37165, "CPump", false, {}, 0},
        {"recirculation vertical close-coupled inline", 37171, "CPump", true, {18, 1, 3}, 34720},
        {"recirculation pump model in the menu only", 37176, "CPump", false, {}, 0},
        {"booster horizontal close-coupled inline", 37185, "CPump", true, {18, 0, 9}, 34720},
        // Boilers: 47902 + 11 -> type 11; 47967-48054 -> 70-157; 48055 is a gap.
        {"hydronic boiler Cast Iron, Induced", 47913, "CBoiler", true, {0, 11}, 34520},
        {"end of the 70-157 run", 48054, "CBoiler", true, {0, 157}, 34520},
        {"hydronic boiler gap", 48055, "CBoiler", false, {}, 0},
        {"first odd model", 48100, "CBoiler", true, {0, 205}, 34520},
        {"last odd model", 48105, "CBoiler", true, {0, 215}, 34520},
        {"steam boiler 48176", 48176, "CBoiler", true, {2, 170}, 34522},
        {"last even steam model", 48184, "CBoiler", true, {2, 214}, 34522},
        {"last steam boiler", 48186, "CBoiler", true, {2, 217}, 34522},
        // Air separators: 37510 is the fill and expansion package of type 8.
        {"air scoop", 37509, "CAirSeparator", true, {9, 0}, 34506},
        {"fill and expansion package", 37510, "CAirSeparator", true, {8, 1}, 34506},
        // Imposed loads: hydronic heating list position 9 -> kind 10; cooling 36119 -> 9.
        {"finned tube baseboard - inline", 36071, "CImposedLoad", true, {0, 1, 0, 10}, 34674},
        {"radiant floor, cooling", 36119, "CImposedLoad", true, {0, 0, 2, 9}, 34672},
        {"steam flash delivery zone", 36285, "CImposedLoad", true, {2, 11, 0, 24}, 34678},
        // Coils: decade +0.. carry the functions, the rest of the decade has none.
        {"coil block start is no variant", 36300, "CCoil", false, {}, 0},
        {"AH hydronic heating", 36310, "CCoil", true, {1, 0, 1, 0}, 34534},
        {"AH hydronic reheat", 36311, "CCoil", true, {1, 0, 0, 7}, 34534},
        {"AH hydronic decade rest", 36315, "CCoil", true, {1, 0, 0, 0}, 34534},
        {"AH DX cooling has no cooling function", 36380, "CCoil", true, {1, 8, 0, 0}, 34532},
        {"duct DX cooling", 36620, "CCoil", true, {2, 8, 0, 2}, 34538},
        {"AH DX heat pump", 36410, "CCoil", true, {1, 9, 1, 2}, 34536},
        {"RTU steam flash delivery", 36442, "CCoil", true, {7, 2, 11, 0}, 34546},
        // Heat exchangers: steam-to-hydronic types 1, 3, 2, 5, 4, 6.
        {"steam-to-hydronic tube bundle", 36761, "CHeatExchanger", true, {2, 0, 3}, 34640},
        {"steam-to-steam plate and shell", 36802, "CHeatExchanger", true, {2, 2, 6}, 34642},
        // Spaces.
        {"last ventilation category", 36928, "CSpace", true, {78, 255}, 34754},
        {"last space type", 37015, "CSpace", true, {255, 85}, 34754},
        {"space Other", 37020, "CSpace", true, {255, 255}, 34754},
        {"space gap", 37016, "CSpace", false, {}, 0},
        // Openings: +3 is combustion natural draft (code 3), +2 exhaust (5).
        {"duct louver natural draft", 37073, "CLouver", true, {2, 3}, 34700},
        {"RTU hood exhaust", 37112, "CHood", true, {7, 5}, 34660},
        {"areaway exhaust", 39302, "CAreaway", true, {5}, 34514},
        // Valves.
        {"hydronic valve gap", 38109, "CValve", false, {}, 0},
        {"domestic valve diaphragm", 38126, "CValve", true, {18, 7}, 34806},
        {"hydronic check valve is not remembered", 38255, "CValveCheck", true, {0, 5}, 0},
        {"steam check valve", 38262, "CValveCheck", true, {2, 2}, 34818},
        {"relief valve 38305", 38305, "CValveRelief", true, {0, 5}, 34842},
        {"Varnick valve never decodes", 38350, "CValvePellimarVarnick", false, {}, 0},
        {"balancing valve manual angle", 37903, "CValveBalancing", true, {4}, 34814},
        // Sensors: steam list 0, 8, 1, 3..7, 9.
        {"steam pipe sensor position 1", 38701, "CSensorFluid", true, {0, 2, 8}, 34742},
        {"hydronic controls sensor model", 38690, "CSensorFluid", true, {1, 0, 21}, 34736},
        {"duct air sensor 37772", 37772, "CSensorAir", true, {0, 45}, 34734},
        {"steam test port pressure", 38762, "CTestPortFluid", true, {2, 4}, 34798},
        // Space connections: service blocks 2, 3, 6, 8, 9 of five faces; positions 5-9 are gaps.
        {"supply diffuser linear", 49804, "CDiffuser", true, {2, 4}, 34760},
        {"diffuser position 5 is a gap", 49805, "CDiffuser", false, {}, 0},
        {"transfer-out grille louver", 49891, "CGrille", true, {9, 1}, 34764},
        {"exhaust register", 49920, "CRegister", true, {6, 0}, 34756},
        // Dampers and fans by service block.
        {"duct damper, exhaust, gate", 39694, "CDamper", true, {2, 6, 4}, 34570},
        {"AH supply fan last position", 48688, "CFan", true, {1, 2, 60}, 34602},
        {"AH fan position 29 is a gap", 48649, "CFan", false, {}, 0},
        {"duct relief fan last position", 49431, "CFan", true, {2, 5, 60}, 34604},
        {"duct transfer fan", 49522, "CFan", true, {2, 7, 60}, 34604},
        // Filters: block + 230 angled + 10 efficiency + position.
        {"AH flat filter Other", 54260, "CFilter", true, {1, 0, 0, 0}, 34614},
        {"AH flat MERV 1 throwaway", 54273, "CFilter", true, {1, 0, 1, 2}, 34614},
        {"AH angled Other", 54490, "CFilter", true, {1, 1, 0, 0}, 34614},
        {"duct flat grease mesh", 55422, "CFilter", true, {2, 0, 22, 13}, 34616},
        {"efficiency 0 has one position", 54261, "CFilter", false, {}, 0},
        // Flowmeters.
        {"steam condensate last", 50366, "CFlowmeter", true, {2, 1, 30}, 34630},
        {"hydronic last", 50409, "CFlowmeter", true, {0, 0, 31}, 34628},
        // Beams and fan coils.
        {"space beam last model", 50615, "CActiveChilledBeam", true, {4, 1, 2, 0, 31, 3}, 34504},
        {"beam group position 18 is a gap", 50618, "CActiveChilledBeam", false, {}, 0},
        {"passive beam last model", 39764, "CPassiveChilledBeam", true, {4, 14, 1}, 34714},
        {"space steam fan coil vertical stack", 45204, "CFanCoil", true, {4, 2, 0, 1, 0, 0, 8}, 34612},
        {"duct electric fan coil last model", 45644, "CFanCoil", true, {2, 7, 0, 1, 2, 0, 83}, 34608},
        {"space steam heating, hydronic cooling group", 46161, "CFanCoilGroup", true, {4, 2, 0, 1, 2, 0}, 34612},
        {"duct hydronic 2-pipe group", 46183, "CFanCoilGroup", true, {2, 0, 0, 1, 2, 1}, 34608},
        {"group decade rest", 46155, "CFanCoilGroup", true, {4, 0, 0, 0, 0, 0}, 34612},
        // Controls.
        {"configurable controller, 32 connections", 53561, "CController", true, {36, 32}, 34558},
        {"variable speed drive", 53562, "CController", true, {27, 0}, 34558},
        {"last controller model", 53606, "CController", true, {55, 0}, 34558},
        {"control panel, 2 connections", 53752, "CControlPanel", true, {10, 2}, 34560},
        {"wall switch", 53704, "CControlAccessory", true, {8}, 34556},
        {"airflow valve, transfer, last model", 54115, "CValveControlAirflow", true, {7, 25}, 34826},
        // Floor plan and domestic.
        {"top detail 4' x 4'", 53823, "CFloorPlanDetail", true, {1, 48, 48}, 34626},
        {"cold/hot fixtures Other", 56252, "CImposedFixtures", true, {0, 3, 6, 8, 3}, 34666},
        {"waste fixture 31", 56305, "CImposedFixtures", true, {31, 0, 0, 0, 0}, 34670},
        {"indirect tank heater, steam and steam", 49722, "CTankHeaterIndirect", true, {2, 2, 2}, 34788},
        {"water heater bypass 55900", 55900, "CWaterHeater", true, {1, 23}, 34852},
        {"2-pipe simultaneous heat pump", 56846, "CHeatPumpAFSimultaneous", true, {1, 16}, 34644},
        {"window", 32916, "CFloorPlanWindow", true, {}, 0},
        // Outside every range.
        {"between ranges", 35001, nullptr, false, {}, 0},
        {"above the last range", 56900, nullptr, false, {}, 0},
    };
    for (const DecodeCase& c : cases) {
        const InsertFamily* family = InsertCommandTable::FindFamily(c.id);
        if (!c.family) {
            EXPECT_EQ(family, nullptr) << c.name;
        } else {
            ASSERT_NE(family, nullptr) << c.name;
            EXPECT_STREQ(family->m_ClassName, c.family) << c.name;
        }
        InsertVariant v;
        v.m_Count = -1;
        EXPECT_EQ(InsertCommandTable::Decode(c.id, v), c.defined) << c.name;
        if (!c.defined) {
            EXPECT_EQ(v.m_Count, -1) << c.name << ": a rejected id writes nothing";
            continue;
        }
        ASSERT_EQ(v.m_Count, static_cast<int>(c.codes.size())) << c.name;
        for (size_t k = 0; k < c.codes.size(); ++k)
            EXPECT_EQ(v.m_Codes[k], c.codes[k]) << c.name << ", output " << k;
        EXPECT_EQ(InsertCommandTable::FindSegment(c.id)->m_Button, c.button) << c.name;
    }
}

TEST(InsertCommandTable, EveryDefinedIdentifierDecodesWithinItsFamily)
{
    // Walks every identifier of every range: a defined one yields exactly the family's outputs,
    // as whole numbers in a byte except the doubles and counts of the few wider families.
    int defined = 0;
    for (const InsertFamily& f : InsertCommandTable::Families())
        for (UINT id = f.m_First; id <= f.m_Last; ++id) {
            InsertVariant v;
            if (!InsertCommandTable::Decode(id, v))
                continue;
            ++defined;
            ASSERT_EQ(v.m_Count, f.m_Outputs) << id;
            for (int k = 0; k < v.m_Count; ++k)
                EXPECT_TRUE(v.m_Codes[k] >= 0 && v.m_Codes[k] <= 255) << id << " output " << k;
        }
    // Hand count of some families: boilers 205 hydronic + 65 steam.
    int boilers = 0;
    for (UINT id = 47900; id <= 48199; ++id) {
        InsertVariant v;
        boilers += InsertCommandTable::Decode(id, v) ? 1 : 0;
    }
    EXPECT_EQ(boilers, 270);
    // Fans: 7 x 29 air handler, 7 x 29 rooftop unit, 5 x 23 duct, 2 x 52 relief and exhaust.
    int fans = 0;
    for (UINT id = 48600; id <= 49539; ++id) {
        InsertVariant v;
        fans += InsertCommandTable::Decode(id, v) ? 1 : 0;
    }
    EXPECT_EQ(fans, 7 * 29 * 2 + 5 * 23 + 2 * 52);
    EXPECT_GT(defined, 0);
}
