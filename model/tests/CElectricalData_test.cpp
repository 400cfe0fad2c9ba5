#include "model/CElectricalData.h"
#include "model/ConversionNotice.h"

#include "model/tests/RecordArchive.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <functional>

using namespace RecordArchive;

namespace {

// A record with a different value in every field.
CElectricalData SampleRecord()
{
    CElectricalData record;
    record.m_EmergencyPower = 1;
    record.m_PowerBy = 3;
    record.m_StarterBy = 2;
    record.m_DisconnectBy = 0;
    record.m_VsdBy = 3;
    record.m_Tag = "P-1";
    record.m_Description = "Pump";
    record.m_Location = "Roof";
    record.m_Note = "VFD by others";
    record.m_Supply.Set(460, 3);
    record.m_RatingKind = 4;
    record.m_Rating = 35.0;
    record.m_Count = 2;
    return record;
}

// The bytes of SampleRecord in version 1, written out by hand.
Bytes SampleRecordBytes()
{
    Bytes bytes = {0x01, 0x03, 0x02, 0x00, 0x03};
    AppendShortString(bytes, "P-1");
    AppendShortString(bytes, "Pump");
    AppendShortString(bytes, "Roof");
    AppendShortString(bytes, "VFD by others");
    Append(bytes, {0xCC, 0x01, 0x03});                // 460 = 0x01CC, 3 phases
    Append(bytes, {0x04});                            // MOCP
    Append(bytes, {0, 0, 0, 0, 0, 0x80, 0x41, 0x40}); // 35.0
    Append(bytes, {0x02, 0x00, 0x00, 0x00});          // count 2
    return bytes;
}

// A version-0 record with the given four ratings and otherwise distinct fields.
Bytes OldRecordBytes(double motorSize, double maximumKw, double mca, double fla)
{
    Bytes bytes = {0x00, 0x02, 0x00, 0x02, 0x01};
    AppendShortString(bytes, "EF-2");
    AppendShortString(bytes, "Exhaust fan");
    AppendShortString(bytes, "Attic");
    AppendShortString(bytes, "");
    Append(bytes, {0xD0, 0x00, 0x01}); // 208/1
    AppendDouble(bytes, motorSize);
    AppendDouble(bytes, maximumKw);
    AppendDouble(bytes, mca);
    AppendDouble(bytes, fla);
    Append(bytes, {0x03, 0x00, 0x00, 0x00}); // count 3
    return bytes;
}

void ExpectSameRecord(const CElectricalData& a, const CElectricalData& b)
{
    EXPECT_EQ(a.m_EmergencyPower, b.m_EmergencyPower);
    EXPECT_EQ(a.m_PowerBy, b.m_PowerBy);
    EXPECT_EQ(a.m_StarterBy, b.m_StarterBy);
    EXPECT_EQ(a.m_DisconnectBy, b.m_DisconnectBy);
    EXPECT_EQ(a.m_VsdBy, b.m_VsdBy);
    EXPECT_EQ(a.m_Tag, b.m_Tag);
    EXPECT_EQ(a.m_Description, b.m_Description);
    EXPECT_EQ(a.m_Location, b.m_Location);
    EXPECT_EQ(a.m_Note, b.m_Note);
    EXPECT_EQ(a.m_Supply.m_Volts, b.m_Supply.m_Volts);
    EXPECT_EQ(a.m_Supply.m_Phases, b.m_Supply.m_Phases);
    EXPECT_EQ(a.m_RatingKind, b.m_RatingKind);
    EXPECT_EQ(a.m_Rating, b.m_Rating);
    EXPECT_EQ(a.m_Count, b.m_Count);
}

} // namespace

TEST(CElectricalData, DefaultsResetAndClear)
{
    const CElectricalData fresh;
    EXPECT_EQ(fresh.m_ClassTag, 0x28);
    EXPECT_EQ(fresh.m_EmergencyPower, 0);
    EXPECT_EQ(fresh.m_PowerBy, 1);
    EXPECT_EQ(fresh.m_StarterBy, 1);
    EXPECT_EQ(fresh.m_DisconnectBy, 1);
    EXPECT_EQ(fresh.m_VsdBy, 0);
    EXPECT_TRUE(fresh.m_Tag.IsEmpty());
    EXPECT_TRUE(fresh.m_Description.IsEmpty());
    EXPECT_TRUE(fresh.m_Location.IsEmpty());
    EXPECT_TRUE(fresh.m_Note.IsEmpty());
    EXPECT_TRUE(fresh.m_Supply.IsEmpty());
    EXPECT_EQ(fresh.m_RatingKind, 255);
    EXPECT_EQ(fresh.m_Rating, 0.0);
    EXPECT_EQ(fresh.m_Count, 1);

    CElectricalData record = SampleRecord();
    record.m_ClassTag = 0x99;
    record.Reset();
    // Everything but the texts is back at its default.
    CElectricalData expected;
    expected.m_Tag = "P-1";
    expected.m_Description = "Pump";
    expected.m_Location = "Roof";
    expected.m_Note = "VFD by others";
    EXPECT_EQ(record.m_ClassTag, 0x28);
    ExpectSameRecord(record, expected);

    record.Clear();
    ExpectSameRecord(record, CElectricalData());
}

TEST(CElectricalData, CopiesCarryEveryField)
{
    CElectricalData record = SampleRecord();
    record.m_ClassTag = 0x99;
    const CElectricalData copy(record);
    CElectricalData assigned;
    assigned = record;
    for (const CElectricalData* other : {&copy, static_cast<const CElectricalData*>(&assigned)}) {
        EXPECT_EQ(other->m_ClassTag, 0x99);
        ExpectSameRecord(*other, record);
        EXPECT_FALSE(*other != record);
    }
}

TEST(CElectricalData, Comparison)
{
    const CElectricalData base = SampleRecord();
    struct Case {
        const char* name;
        std::function<void(CElectricalData&)> change;
        bool differs;
    };
    const Case cases[] = {
        {"emergency power", [](CElectricalData& r) { r.m_EmergencyPower = 0; }, true},
        {"power by", [](CElectricalData& r) { r.m_PowerBy = 2; }, true},
        {"starter by", [](CElectricalData& r) { r.m_StarterBy = 1; }, true},
        {"disconnect by", [](CElectricalData& r) { r.m_DisconnectBy = 2; }, true},
        {"VSD by", [](CElectricalData& r) { r.m_VsdBy = 1; }, true},
        {"tag", [](CElectricalData& r) { r.m_Tag = "p-1"; }, true},
        {"description", [](CElectricalData& r) { r.m_Description = "Pump "; }, true},
        {"location", [](CElectricalData& r) { r.m_Location = "Basement"; }, true},
        {"note", [](CElectricalData& r) { r.m_Note.Empty(); }, true},
        {"supply phases", [](CElectricalData& r) { r.m_Supply.Set(460, 1); }, true},
        {"rating kind", [](CElectricalData& r) { r.m_RatingKind = 3; }, true},
        {"rating", [](CElectricalData& r) { r.m_Rating = 35.5; }, true},
        {"count only", [](CElectricalData& r) { r.m_Count = 3; }, true},
        {"class tag", [](CElectricalData& r) { r.m_ClassTag = 0x30; }, false},
        {"nothing", [](CElectricalData&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CElectricalData other(base);
        c.change(other);
        EXPECT_EQ(other != base, c.differs);
        EXPECT_EQ(base != other, c.differs);
    }
}

TEST(CElectricalData, RatingKindTests)
{
    struct Case {
        BYTE kind;
        bool hasValue;
        bool motorSize;
    };
    // The number edit serves every kind but the motor size (a list) and no kind at all.
    const Case cases[] = {{0, true, false}, {1, false, true}, {2, true, false},   {3, true, false},
                          {4, true, false}, {5, true, false}, {255, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        CElectricalData record;
        record.m_RatingKind = c.kind;
        EXPECT_EQ(record.HasRatingValue(), c.hasValue);
        EXPECT_EQ(record.IsMotorSizeRating(), c.motorSize);
    }
}

TEST(CElectricalData, CodeNamesAndLists)
{
    struct Case {
        const char* name;
        CString (*function)(BYTE);
        BYTE code;
        const char* expected;
    };
    const Case cases[] = {
        {"power by", CElectricalData::GetPowerByName, 0, ""},
        {"power by", CElectricalData::GetPowerByName, 1, "Electrical"},
        {"power by", CElectricalData::GetPowerByName, 2, "Mechanical"},
        {"power by", CElectricalData::GetPowerByName, 3, "ATC"},
        {"power by", CElectricalData::GetPowerByName, 4, ""},
        {"starter by", CElectricalData::GetStarterByName, 0, "None"},
        {"starter by", CElectricalData::GetStarterByName, 1, "Electrical"},
        {"starter by", CElectricalData::GetStarterByName, 2, "Mechanical"},
        {"starter by", CElectricalData::GetStarterByName, 3, ""},
        {"disconnect by", CElectricalData::GetDisconnectByName, 0, "None"},
        {"disconnect by", CElectricalData::GetDisconnectByName, 2, "Mechanical"},
        {"disconnect by", CElectricalData::GetDisconnectByName, 3, ""},
        {"VSD by", CElectricalData::GetVsdByName, 0, "None"},
        {"VSD by", CElectricalData::GetVsdByName, 1, "Electrical"},
        {"VSD by", CElectricalData::GetVsdByName, 2, "Mechanical"},
        {"VSD by", CElectricalData::GetVsdByName, 3, "Integral by Mechanical"},
        {"VSD by", CElectricalData::GetVsdByName, 4, ""},
        {"rating kind", CElectricalData::GetRatingKindName, 0, "MCA"},
        {"rating kind", CElectricalData::GetRatingKindName, 1, "Motor Size"},
        {"rating kind", CElectricalData::GetRatingKindName, 2, "Maximum kW"},
        {"rating kind", CElectricalData::GetRatingKindName, 3, "FLA"},
        {"rating kind", CElectricalData::GetRatingKindName, 4, "MOCP"},
        {"rating kind", CElectricalData::GetRatingKindName, 5, "Circuit"},
        {"rating kind", CElectricalData::GetRatingKindName, 6, ""},
        {"rating kind", CElectricalData::GetRatingKindName, 255, "(Select Data Type)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << static_cast<int>(c.code));
        EXPECT_EQ(c.function(c.code), c.expected);
    }

    const auto listOf = [](const BYTE* codes) {
        Bytes list;
        for (; *codes != 0xFF; ++codes)
            list.push_back(*codes);
        return list;
    };
    EXPECT_EQ(listOf(CElectricalData::GetPowerByCodes()), (Bytes{1, 2, 3}));
    EXPECT_EQ(listOf(CElectricalData::GetStarterByCodes()), (Bytes{0, 1, 2}));
    EXPECT_EQ(listOf(CElectricalData::GetDisconnectByCodes()), (Bytes{0, 1, 2}));
    EXPECT_EQ(listOf(CElectricalData::GetVsdByCodes()), (Bytes{0, 1, 3, 2}));
    EXPECT_EQ(listOf(CElectricalData::GetRatingKindCodes()), (Bytes{0, 1, 2, 3, 4, 5}));
}

TEST(CElectricalData, DefaultRecordLayout)
{
    CElectricalData record;
    CQuorvexFile out;
    const Bytes bytes = Store(record, out);
    // 5 code bytes, four empty texts, the supply, the kind, the rating, the count: 25 bytes.
    const Bytes expected = {0x00, 0x01, 0x01, 0x01, 0x00,          // codes
                            0x00, 0x00, 0x00, 0x00,                // tag, description, location, note
                            0x00, 0x00, 0x00,                      // supply 0/0
                            0xFF,                                  // no rating kind
                            0,    0,    0,    0,    0,    0, 0, 0, // rating 0.0
                            0x01, 0x00, 0x00, 0x00};               // count 1
    EXPECT_EQ(bytes, expected);
    ASSERT_EQ(out.GetVersionTable().GetSize(), 2);
    EXPECT_EQ(out.GetObjectVersion(0x28), 1);
    EXPECT_EQ(out.GetObjectVersion(0x26), 0);
}

TEST(CElectricalData, RecordRoundTrip)
{
    CElectricalData record = SampleRecord();
    CQuorvexFile out;
    const Bytes bytes = Store(record, out);
    EXPECT_EQ(bytes, SampleRecordBytes());

    CNoticeFile in;
    FillTable(in, {{0x28, 1}, {0x26, 0}});
    CElectricalData loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    ExpectSameRecord(loaded, record);
    EXPECT_EQ(in.m_Notices, 0u);
}

TEST(CElectricalData, EmergencyPowerIsWrittenAsZeroOrOne)
{
    CElectricalData record;
    record.m_EmergencyPower = 0x40;
    CQuorvexFile out;
    const Bytes bytes = Store(record, out);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 0x01);
}

TEST(CElectricalData, Version0RatingsBecomeOneRating)
{
    struct Case {
        const char* name;
        double motorSize, maximumKw, mca, fla;
        BYTE kind;
        double rating;
        bool notice;
    };
    const Case cases[] = {
        // The first positive of MCA, motor size, maximum kW, FLA wins; a second raises the notice.
        {"motor size and FLA", 5.0, 0.0, 0.0, 7.6, 1, 5.0, true},
        {"FLA only", 0.0, 0.0, 0.0, 7.6, 3, 7.6, false},
        {"nothing", 0.0, 0.0, 0.0, 0.0, 255, 0.0, false},
        {"MCA preferred over motor size", 5.0, 0.0, 20.0, 0.0, 0, 20.0, true},
        {"maximum kW only", 0.0, 3.0, 0.0, 0.0, 2, 3.0, false},
        {"MCA only", 0.0, 0.0, 12.5, 0.0, 0, 12.5, false},
        {"all four", 1.0, 2.0, 3.0, 4.0, 0, 3.0, true},
        {"negative values are not ratings", 0.0, 3.0, -1.0, -2.0, 2, 3.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNoticeFile in;
        FillTable(in, {{0x28, 0}, {0x26, 0}});
        CElectricalData loaded;
        EXPECT_EQ(Load(loaded, OldRecordBytes(c.motorSize, c.maximumKw, c.mca, c.fla), in), 0u);
        EXPECT_EQ(loaded.m_RatingKind, c.kind);
        EXPECT_EQ(loaded.m_Rating, c.rating);
        EXPECT_EQ(in.m_Notices, c.notice ? 0x20u : 0u);
        // The fields around the ratings are read in step.
        EXPECT_EQ(loaded.m_EmergencyPower, 0);
        EXPECT_EQ(loaded.m_PowerBy, 2);
        EXPECT_EQ(loaded.m_StarterBy, 0);
        EXPECT_EQ(loaded.m_DisconnectBy, 2);
        EXPECT_EQ(loaded.m_VsdBy, 1);
        EXPECT_EQ(loaded.m_Tag, "EF-2");
        EXPECT_EQ(loaded.m_Description, "Exhaust fan");
        EXPECT_EQ(loaded.m_Location, "Attic");
        EXPECT_EQ(loaded.m_Note, "");
        EXPECT_EQ(loaded.m_Supply.GetText(false, false, false), "208v/1ph");
        EXPECT_EQ(loaded.m_Count, 3);
    }

    // A file that collects no notices still converts.
    CQuorvexFile plain;
    FillTable(plain, {{0x28, 0}, {0x26, 0}});
    CElectricalData loaded;
    EXPECT_EQ(Load(loaded, OldRecordBytes(5.0, 0.0, 0.0, 7.6), plain), 0u);
    EXPECT_EQ(loaded.m_RatingKind, 1);
    EXPECT_EQ(loaded.m_Rating, 5.0);
}

TEST(CElectricalData, UnreadableVersionsAbandonTheLoad)
{
    struct Case {
        const char* name;
        std::initializer_list<CObjectVersion> table;
        const char* diagnostic;
    };
    // The supply is a record of its own, with its own version.
    const Case cases[] = {
        {"record not listed", {{0x26, 0}}, "CElectricalData (stored version 65535, current version 1)"},
        {"record version 2", {{0x28, 2}, {0x26, 0}}, "CElectricalData (stored version 2, current version 1)"},
        {"supply not listed", {{0x28, 1}}, "CVoltPhase (stored version 65535, current version 0)"},
        {"supply version 1", {{0x28, 1}, {0x26, 1}}, "CVoltPhase (stored version 1, current version 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuorvexFile in;
        FillTable(in, c.table);
        CElectricalData loaded;
        EXPECT_TRUE(RefusedAsUnreadable(loaded, SampleRecordBytes(), in, c.diagnostic));
    }
}

TEST(CElectricalData, DamagedRecordsThrowTheArchiveException)
{
    const Bytes full = SampleRecordBytes();
    for (std::size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        CQuorvexFile in;
        FillTable(in, {{0x28, 1}, {0x26, 0}});
        CElectricalData loaded;
        EXPECT_THROW(Load(loaded, Bytes(full.begin(), full.begin() + static_cast<long>(length)), in),
                     CArchiveException);
    }

    // A tag text claiming 0xFFFD bytes (0xFF then a WORD length) in a short record.
    Bytes hostile = {0x00, 0x01, 0x01, 0x01, 0x00, 0xFF, 0xFD, 0xFF};
    Append(hostile, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    CQuorvexFile in;
    FillTable(in, {{0x28, 1}, {0x26, 0}});
    CElectricalData loaded;
    EXPECT_THROW(Load(loaded, hostile, in), CArchiveException);
}
