#include "components/specialties/SpecialtyCatalogues.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

template <class T> std::vector<int> Codes(const T* list, T end)
{
    std::vector<int> out;
    for (; list && *list != end; ++list)
        out.push_back(*list);
    return out;
}

} // namespace

TEST(SpecialtyCatalogues, MakersAndTypes)
{
    EXPECT_EQ(Codes(GetCondensateNeutralizerManufacturers(), WORD{0xFFFF}), (std::vector<int>{36, 0}));
    EXPECT_EQ(Codes(GetCondensateNeutralizerTypes(36), BYTE{0xFF}), (std::vector<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Codes(GetCondensateNeutralizerTypes(5), BYTE{0xFF}), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Codes(GetFlowSwitchManufacturers(), WORD{0xFFFF}), (std::vector<int>{1, 0}));
    EXPECT_EQ(GetFlowSwitchTypes(5), nullptr);
    EXPECT_EQ(Codes(GetFluidFilterTypes(0), BYTE{0xFF}), (std::vector<int>{0, 1}));
    EXPECT_EQ(GetFluidFilterTypes(1), nullptr);

    struct MakerCase {
        int type;
        WORD neutralizer, flowSwitch, filter;
    };
    const MakerCase makers[] = {
        {0, 0, 0, 0},
        {1, 0, 1, 0},
        {2, 0, 0xFFFF, 36},
        {3, 36, 0xFFFF, 0xFFFF},
        {8, 36, 0xFFFF, 0xFFFF},
        {9, 0xFFFF, 0xFFFF, 0xFFFF},
    };
    for (const MakerCase& c : makers) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(GetCondensateNeutralizerManufacturerOfType(static_cast<BYTE>(c.type)), c.neutralizer);
        EXPECT_EQ(GetFlowSwitchManufacturerOfType(static_cast<BYTE>(c.type)), c.flowSwitch);
        EXPECT_EQ(GetFluidFilterManufacturerOfType(static_cast<BYTE>(c.type)), c.filter);
    }
}

TEST(SpecialtyCatalogues, TypeNames)
{
    CString name;
    GetCondensateNeutralizerTypeName(3, false, name);
    EXPECT_EQ(name, " Any Standard"); // the model form begins with a blank
    GetCondensateNeutralizerTypeName(3, true, name);
    EXPECT_EQ(name, "Standard");
    GetCondensateNeutralizerTypeName(8, true, name);
    EXPECT_EQ(name, "Tank with Pump");
    GetCondensateNeutralizerTypeName(9, true, name);
    EXPECT_EQ(name, "");
    GetFlowSwitchTypeName(1, name);
    EXPECT_EQ(name, "Industrial");
    GetFlowSwitchTypeName(2, name);
    EXPECT_EQ(name, "");
    GetFluidFilterTypeName(2, true, name);
    EXPECT_EQ(name, "Side Stream Filter Package");
    GetFluidFilterTypeName(3, false, name);
    EXPECT_EQ(name, "");
}

TEST(SpecialtyCatalogues, TypesFollowAChangeOfMaker)
{
    struct Case {
        int type;
        WORD maker;
        int neutralizer, flowSwitch, filter;
    };
    const Case cases[] = {
        // Neutralizer with maker 36: 1 -> 4, 2 -> 6, 0 -> 3; with none: 3-5 -> 1, 6-8 -> 2.
        {1, 36, 4, 1, 2}, {2, 36, 6, 2, 2}, {0, 36, 3, 0, 2}, {5, 0, 1, 0, 0},
        {7, 0, 2, 0, 0},  {1, 1, 1, 1, 1},  {0, 1, 0, 1, 0},  {4, 36, 4, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " maker " << c.maker);
        const BYTE type = static_cast<BYTE>(c.type);
        EXPECT_EQ(MatchCondensateNeutralizerTypeToManufacturer(type, c.maker), c.neutralizer);
        EXPECT_EQ(MatchFlowSwitchTypeToManufacturer(type, c.maker), c.flowSwitch);
        EXPECT_EQ(MatchFluidFilterTypeToManufacturer(type, c.maker), c.filter);
    }
    EXPECT_EQ(GetCondensateNeutralizerLibrary(36), CString("Manufacturer 36/Condensate Neutralizer 0.so"));
    EXPECT_EQ(GetCondensateNeutralizerLibrary(0), nullptr);
    EXPECT_EQ(GetFlowSwitchLibrary(1), CString("Pellimar/Flow Switch 0.so"));
    EXPECT_EQ(GetFluidFilterLibrary(1), nullptr);
}
