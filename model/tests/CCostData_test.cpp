#include "model/CCostData.h"

#include "model/tests/RecordArchive.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace RecordArchive;

namespace {

// Material 100, labour 2 h at 50 per hour, equipment rate 5 per labour hour.
CCostData SampleLine(double quantity)
{
    CCostData line(0, CString(), quantity);
    line.SetMaterialCost(100.0);
    line.SetLaborPerUnit(2.0);
    line.SetLaborRate(50.0);
    line.SetEquipmentRate(5.0);
    return line;
}

// The four inputs of SampleLine, as stored.
void AppendSampleInputs(Bytes& bytes)
{
    Append(bytes, {0, 0, 0, 0, 0, 0, 0x59, 0x40}); // 100.0
    Append(bytes, {0, 0, 0, 0, 0, 0, 0x00, 0x40}); // 2.0
    Append(bytes, {0, 0, 0, 0, 0, 0, 0x49, 0x40}); // 50.0
    Append(bytes, {0, 0, 0, 0, 0, 0, 0x14, 0x40}); // 5.0
}

} // namespace

TEST(CCostData, DefaultLineIsZero)
{
    const CCostData line;
    EXPECT_EQ(line.m_ClassTag, 0x27);
    EXPECT_EQ(line.GetFlags(), 0);
    EXPECT_EQ(line.GetMarker(), 0);
    EXPECT_TRUE(line.GetDescription().IsEmpty());
    EXPECT_EQ(line.GetQuantity(), 1.0);
    EXPECT_TRUE(line.IsZero());
    EXPECT_EQ(line.GetTotalCostPerUnit(), 0.0);
    EXPECT_EQ(line.GetTotalCost(), 0.0);

    const CCostData flagged(CostDataFlag::OwnQuantity);
    EXPECT_EQ(flagged.GetFlags(), CostDataFlag::OwnQuantity);
    EXPECT_EQ(flagged.GetQuantity(), 1.0);

    const CCostData described(CostDataFlag::OwnDescription, "Valve", 4.0);
    EXPECT_EQ(described.GetFlags(), CostDataFlag::OwnDescription);
    EXPECT_EQ(described.GetDescription(), "Valve");
    EXPECT_EQ(described.GetQuantity(), 4.0);
    EXPECT_EQ(described.GetTotalCost(), 0.0);
}

TEST(CCostData, DerivedCosts)
{
    struct Case {
        const char* name;
        double material, laborHours, laborRate, equipmentRate, quantity;
        double laborCost, equipmentCost, perUnit, total;
    };
    const Case cases[] = {
        // 2 x 50 = 100; 2 x 5 = 10; 100 + 100 + 10 = 210; 210 x 3 = 630
        {"worked example", 100.0, 2.0, 50.0, 5.0, 3.0, 100.0, 10.0, 210.0, 630.0},
        // 0.25 x 80 = 20; 0.25 x 4 = 1; 12.5 + 20 + 1 = 33.5; 33.5 x 10 = 335
        {"fractional hours", 12.5, 0.25, 80.0, 4.0, 10.0, 20.0, 1.0, 33.5, 335.0},
        // no labour hours: rates cost nothing; 40 x 0 = 0
        {"material only, quantity 0", 40.0, 0.0, 60.0, 9.0, 0.0, 0.0, 0.0, 40.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCostData line;
        line.SetMaterialCost(c.material);
        line.SetLaborPerUnit(c.laborHours);
        line.SetLaborRate(c.laborRate);
        line.SetEquipmentRate(c.equipmentRate);
        line.SetQuantity(c.quantity);
        EXPECT_DOUBLE_EQ(line.GetLaborCostPerUnit(), c.laborCost);
        EXPECT_DOUBLE_EQ(line.GetEquipmentCostPerUnit(), c.equipmentCost);
        EXPECT_DOUBLE_EQ(line.GetTotalCostPerUnit(), c.perUnit);
        EXPECT_DOUBLE_EQ(line.GetTotalCost(), c.total);
    }
}

TEST(CCostData, EveryInputChangeRecalculates)
{
    CCostData line = SampleLine(3.0); // 210 per unit, 630 total
    line.SetQuantity(2.0);
    EXPECT_DOUBLE_EQ(line.GetTotalCost(), 420.0); // 210 x 2
    line.SetMaterialCost(0.0);
    EXPECT_DOUBLE_EQ(line.GetTotalCostPerUnit(), 110.0); // 100 + 10
    line.SetLaborRate(10.0);
    EXPECT_DOUBLE_EQ(line.GetLaborCostPerUnit(), 20.0); // 2 x 10
    line.SetEquipmentRate(0.0);
    EXPECT_DOUBLE_EQ(line.GetTotalCost(), 40.0); // (0 + 20 + 0) x 2
    line.SetLaborPerUnit(1.0);
    EXPECT_DOUBLE_EQ(line.GetTotalCost(), 20.0); // (1 x 10) x 2
}

TEST(CCostData, CopiesCarryEverything)
{
    CCostData line = SampleLine(3.0);
    line.SetFlags(CostDataFlag::OwnDescription);
    line.SetDescription("Pump");
    line.SetMarker(4);
    line.m_ClassTag = 0x99;

    const CCostData copy(line);
    const std::unique_ptr<CCostData> clone(line.Clone());
    CCostData assigned;
    assigned = line;
    for (const CCostData* other : {static_cast<const CCostData*>(&copy), static_cast<const CCostData*>(clone.get()),
                                   static_cast<const CCostData*>(&assigned)}) {
        EXPECT_EQ(other->m_ClassTag, 0x99);
        EXPECT_EQ(other->GetFlags(), CostDataFlag::OwnDescription);
        EXPECT_EQ(other->GetDescription(), "Pump");
        EXPECT_EQ(other->GetMarker(), 4);
        EXPECT_EQ(other->GetMaterialCost(), 100.0);
        EXPECT_EQ(other->GetLaborPerUnit(), 2.0);
        EXPECT_EQ(other->GetLaborRate(), 50.0);
        EXPECT_EQ(other->GetEquipmentRate(), 5.0);
        EXPECT_EQ(other->GetQuantity(), 3.0);
        EXPECT_EQ(other->GetTotalCost(), 630.0);
        EXPECT_FALSE(*other != line);
    }
}

TEST(CCostData, ResetClearAndCopyInputs)
{
    CCostData line = SampleLine(3.0);
    line.SetFlags(CostDataFlag::OwnDescription | CostDataFlag::OwnQuantity);
    line.SetDescription("Chiller");
    line.SetMarker(1);
    line.m_ClassTag = 0x99;

    CCostData cleared(line);
    cleared.ClearInputs();
    EXPECT_TRUE(cleared.IsZero());
    EXPECT_EQ(cleared.GetQuantity(), 3.0);
    EXPECT_EQ(cleared.GetDescription(), "Chiller");
    EXPECT_EQ(cleared.GetFlags(), CostDataFlag::OwnDescription | CostDataFlag::OwnQuantity);
    EXPECT_EQ(cleared.GetTotalCost(), 0.0);

    CCostData reset(line);
    reset.Reset();
    EXPECT_EQ(reset.m_ClassTag, 0x27);
    EXPECT_EQ(reset.GetQuantity(), 1.0);
    EXPECT_EQ(reset.GetFlags(), 0);
    EXPECT_EQ(reset.GetMarker(), 0);
    EXPECT_TRUE(reset.IsZero());
    EXPECT_EQ(reset.GetDescription(), "Chiller"); // the owner rebuilds it
    EXPECT_EQ(reset.GetTotalCost(), 0.0);

    CCostData target(0, "Tank", 2.0);
    target.CopyInputs(line);
    EXPECT_EQ(target.GetDescription(), "Tank");
    EXPECT_EQ(target.GetQuantity(), 2.0);
    EXPECT_EQ(target.GetFlags(), 0);
    EXPECT_EQ(target.GetMarker(), 0);
    EXPECT_EQ(target.GetMaterialCost(), 100.0);
    EXPECT_EQ(target.GetLaborPerUnit(), 2.0);
    EXPECT_EQ(target.GetLaborRate(), 50.0);
    EXPECT_EQ(target.GetEquipmentRate(), 5.0);
    EXPECT_DOUBLE_EQ(target.GetTotalCost(), 420.0); // 210 x 2
}

TEST(CCostData, IsZeroLooksOnlyAtTheFourCostInputs)
{
    CCostData line(CostDataFlag::OwnDescription, "Something", 12.0);
    EXPECT_TRUE(line.IsZero());
    const std::function<void(CCostData&)> changes[] = {
        [](CCostData& l) { l.SetMaterialCost(0.01); },
        [](CCostData& l) { l.SetLaborPerUnit(0.5); },
        [](CCostData& l) { l.SetLaborRate(30.0); },
        [](CCostData& l) { l.SetEquipmentRate(-1.0); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        CCostData changed(line);
        changes[i](changed);
        EXPECT_FALSE(changed.IsZero());
    }
}

TEST(CCostData, Comparison)
{
    const CCostData base = SampleLine(3.0);
    struct Case {
        const char* name;
        std::function<void(CCostData&)> change;
        bool differs;
    };
    const Case cases[] = {
        {"flags", [](CCostData& l) { l.SetFlags(CostDataFlag::OwnQuantity); }, true},
        {"description", [](CCostData& l) { l.SetDescription("pump"); }, true},
        {"material", [](CCostData& l) { l.SetMaterialCost(101.0); }, true},
        {"labour hours", [](CCostData& l) { l.SetLaborPerUnit(2.5); }, true},
        {"labour rate", [](CCostData& l) { l.SetLaborRate(51.0); }, true},
        {"equipment rate", [](CCostData& l) { l.SetEquipmentRate(6.0); }, true},
        {"quantity", [](CCostData& l) { l.SetQuantity(4.0); }, true},
        {"marker", [](CCostData& l) { l.SetMarker(1); }, true},
        {"class tag", [](CCostData& l) { l.m_ClassTag = 0x30; }, false},
        {"nothing", [](CCostData&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCostData other(base);
        c.change(other);
        EXPECT_EQ(other != base, c.differs);
        EXPECT_EQ(base != other, c.differs);
    }

    // Descriptions compare exactly: letter case counts.
    CCostData upper(base), lower(base);
    upper.SetDescription("Pump");
    lower.SetDescription("pump");
    EXPECT_TRUE(upper != lower);
}

TEST(CCostData, MergingEqualLinesAddsQuantitiesAndTotals)
{
    CCostData line = SampleLine(2.0); // 210 per unit, 420 total
    line.SetDescription("Pump");
    CCostData other = SampleLine(3.0); // 630 total
    other.SetDescription("Pump");

    EXPECT_TRUE(line.MergeIfSame(other));
    EXPECT_EQ(line.GetQuantity(), 5.0);            // 2 + 3
    EXPECT_DOUBLE_EQ(line.GetTotalCost(), 1050.0); // 420 + 630
    EXPECT_DOUBLE_EQ(line.GetTotalCostPerUnit(), 210.0);
    EXPECT_DOUBLE_EQ(line.GetLaborCostPerUnit(), 100.0);
    EXPECT_EQ(other.GetQuantity(), 3.0); // the merged line is left alone
}

TEST(CCostData, LinesThatDifferDoNotMerge)
{
    CCostData base = SampleLine(2.0);
    base.SetDescription("Pump");
    struct Case {
        const char* name;
        std::function<void(CCostData&)> change;
    };
    const Case cases[] = {
        {"letter case of the description", [](CCostData& l) { l.SetDescription("PUMP"); }},
        {"flags", [](CCostData& l) { l.SetFlags(CostDataFlag::OwnDescription); }},
        {"material", [](CCostData& l) { l.SetMaterialCost(99.0); }},
        {"labour hours", [](CCostData& l) { l.SetLaborPerUnit(1.0); }},
        {"labour rate", [](CCostData& l) { l.SetLaborRate(49.0); }},
        {"equipment rate", [](CCostData& l) { l.SetEquipmentRate(4.0); }},
        {"marker", [](CCostData& l) { l.SetMarker(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCostData line(base);
        CCostData other(base);
        c.change(other);
        EXPECT_FALSE(line.MergeIfSame(other));
        EXPECT_EQ(line.GetQuantity(), 2.0);
        EXPECT_DOUBLE_EQ(line.GetTotalCost(), 420.0);
    }
}

TEST(CCostData, AppendDescription)
{
    CCostData line;
    line.AppendDescription("", ", ");
    EXPECT_EQ(line.GetDescription(), "");
    line.AppendDescription("Boiler", ", ");
    EXPECT_EQ(line.GetDescription(), "Boiler");
    line.AppendDescription("Gas", ", ");
    EXPECT_EQ(line.GetDescription(), "Boiler, Gas");
    line.AppendDescription("", ", ");
    EXPECT_EQ(line.GetDescription(), "Boiler, Gas");
}

TEST(CCostData, RecordWithoutOwnTextOrQuantity)
{
    CCostData line = SampleLine(3.0);
    line.SetDescription("Built by the owner");
    line.SetMarker(7); // never stored
    CQuorvexFile out;
    const Bytes bytes = Store(line, out);

    // 1 flag byte + four doubles = 33 bytes.
    Bytes expected = {0x00};
    AppendSampleInputs(expected);
    EXPECT_EQ(bytes, expected);
    ASSERT_EQ(out.GetVersionTable().GetSize(), 1);
    EXPECT_EQ(out.GetObjectVersion(0x27), 0);

    // The description and quantity of the line being read stay: the owner sets them.
    CQuorvexFile in;
    FillTable(in, {{0x27, 0}});
    CCostData loaded(0, "Pump", 4.0);
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.GetFlags(), 0);
    EXPECT_EQ(loaded.GetDescription(), "Pump");
    EXPECT_EQ(loaded.GetQuantity(), 4.0);
    EXPECT_EQ(loaded.GetMarker(), 0);
    EXPECT_EQ(loaded.GetMaterialCost(), 100.0);
    EXPECT_EQ(loaded.GetLaborPerUnit(), 2.0);
    EXPECT_EQ(loaded.GetLaborRate(), 50.0);
    EXPECT_EQ(loaded.GetEquipmentRate(), 5.0);
    EXPECT_DOUBLE_EQ(loaded.GetTotalCost(), 840.0); // recalculated: 210 x 4
}

TEST(CCostData, RecordWithOwnTextAndQuantity)
{
    CCostData line = SampleLine(3.0);
    line.SetFlags(CostDataFlag::OwnDescription | CostDataFlag::OwnQuantity);
    line.SetDescription("Boiler");
    CQuorvexFile out;
    const Bytes bytes = Store(line, out);

    Bytes expected = {0x03, 6, 'B', 'o', 'i', 'l', 'e', 'r'};
    AppendSampleInputs(expected);
    Append(expected, {0, 0, 0, 0, 0, 0, 0x08, 0x40}); // quantity 3.0
    EXPECT_EQ(bytes, expected);

    CQuorvexFile in;
    FillTable(in, {{0x27, 0}});
    CCostData loaded(0, "Pump", 4.0);
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.GetFlags(), 0x03);
    EXPECT_EQ(loaded.GetDescription(), "Boiler");
    EXPECT_EQ(loaded.GetQuantity(), 3.0);
    EXPECT_DOUBLE_EQ(loaded.GetLaborCostPerUnit(), 100.0);
    EXPECT_DOUBLE_EQ(loaded.GetEquipmentCostPerUnit(), 10.0);
    EXPECT_DOUBLE_EQ(loaded.GetTotalCostPerUnit(), 210.0);
    EXPECT_DOUBLE_EQ(loaded.GetTotalCost(), 630.0);
    EXPECT_FALSE(loaded != line);
}

TEST(CCostData, UnreadableVersionsAbandonTheLoad)
{
    Bytes bytes = {0x00};
    AppendSampleInputs(bytes);
    struct Case {
        const char* name;
        bool listed;
        WORD version;
        const char* diagnostic;
    };
    const Case cases[] = {
        {"not listed", false, 0, "CCostData (stored version 65535, current version 0)"},
        {"version 1", true, 1, "CCostData (stored version 1, current version 0)"},
        {"version 0xFFFE", true, 0xFFFE, "CCostData (stored version 65534, current version 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuorvexFile in;
        if (c.listed)
            FillTable(in, {{0x27, c.version}});
        CCostData loaded;
        EXPECT_TRUE(RefusedAsUnreadable(loaded, bytes, in, c.diagnostic));
        EXPECT_TRUE(loaded.IsZero());
    }
}

TEST(CCostData, DamagedRecordsThrowTheArchiveException)
{
    Bytes full = {0x03, 6, 'B', 'o', 'i', 'l', 'e', 'r'};
    AppendSampleInputs(full);
    Append(full, {0, 0, 0, 0, 0, 0, 0x08, 0x40});
    for (std::size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        CQuorvexFile in;
        FillTable(in, {{0x27, 0}});
        CCostData loaded;
        EXPECT_THROW(Load(loaded, Bytes(full.begin(), full.begin() + static_cast<long>(length)), in),
                     CArchiveException);
    }

    // A description claiming 0x7FFFFFFF bytes (0xFF, WORD 0xFFFF, DWORD) in a short record.
    Bytes hostile = {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    AppendSampleInputs(hostile);
    CQuorvexFile in;
    FillTable(in, {{0x27, 0}});
    CCostData loaded;
    EXPECT_THROW(Load(loaded, hostile, in), CArchiveException);
}
