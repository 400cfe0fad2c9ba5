#include "model/CVoltPhase.h"
#include "model/SelectableVoltPhases.h"

#include "model/tests/RecordArchive.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

using namespace RecordArchive;

TEST(CVoltPhase, Texts)
{
    struct Case {
        int volts;
        int phases;
        bool schedule;
        bool withFrequency;
        bool fiftyHertz;
        const char* expected;
    };
    const Case cases[] = {
        {208, 1, false, false, false, "208v/1ph"},     // property pages and lists
        {460, 3, true, false, false, "460/3"},         // schedule form
        {460, 3, true, true, false, "460/3/60"},       // schedules: 60 Hz unless told 50
        {460, 3, false, true, false, "460v/3ph/60Hz"}, // notes and labels
        {230, 1, true, true, true, "230/1/50"},
        {230, 1, false, true, true, "230v/1ph/50Hz"},
        {230, 1, false, false, true, "230v/1ph"}, // 50 Hz without frequency is ignored
        {230, 1, true, false, true, "230/1"},
        {0, 3, false, false, false, "n/a"}, // unset: no volts
        {0, 3, false, true, true, "n/a"},
        {120, 0, true, false, false, "N/A"}, // unset: no phases
        {120, 0, true, true, true, "N/A"},
        {0, 0, true, true, false, "N/A"},
        {65535, 255, false, false, false, "65535v/255ph"}, // the full unsigned range, not negative
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(CVoltPhase(c.volts, c.phases).GetText(c.schedule, c.withFrequency, c.fiftyHertz), c.expected);
    }
}

TEST(CVoltPhase, ValueOperations)
{
    const CVoltPhase unset;
    EXPECT_EQ(unset.m_Volts, 0);
    EXPECT_EQ(unset.m_Phases, 0);
    EXPECT_TRUE(unset.IsEmpty());

    // Either field 0 makes the value unset.
    EXPECT_TRUE(CVoltPhase(208, 0).IsEmpty());
    EXPECT_TRUE(CVoltPhase(0, 3).IsEmpty());
    EXPECT_FALSE(CVoltPhase(24, 1).IsEmpty());

    // Differing phases alone, or volts alone, make two values different.
    EXPECT_TRUE(CVoltPhase(208, 1) != CVoltPhase(208, 3));
    EXPECT_TRUE(CVoltPhase(208, 3) != CVoltPhase(230, 3));
    EXPECT_FALSE(CVoltPhase(208, 3) != CVoltPhase(208, 3));

    CVoltPhase value(480, 3);
    CVoltPhase copy(value);
    EXPECT_FALSE(copy != value);
    CVoltPhase assigned;
    EXPECT_EQ(&(assigned = value), &assigned);
    EXPECT_FALSE(assigned != value);

    value.Set(277, 1);
    EXPECT_EQ(value.m_Volts, 277);
    EXPECT_EQ(value.m_Phases, 1);
    value.Clear();
    EXPECT_EQ(value.m_Volts, 0);
    EXPECT_EQ(value.m_Phases, 0);

    // A value is kept in the widths a file holds, so its text is what a file keeps:
    // 70000 V -> 70000 - 65536 = 4464 V; 259 phases -> 259 - 256 = 3.
    value.Set(70000, 259);
    EXPECT_EQ(value.GetText(true, false, false), "4464/3");
}

TEST(CVoltPhase, StoresThreeBytesAndItsVersion)
{
    CQuorvexFile out;
    CVoltPhase value(4160, 3);
    const Bytes bytes = Store(value, out);
    // 4160 = 0x1040, little-endian, then the phase byte.
    EXPECT_EQ(bytes, (Bytes{0x40, 0x10, 0x03}));
    ASSERT_EQ(out.GetVersionTable().GetSize(), 1);
    EXPECT_EQ(out.GetObjectVersion(0x26), 0);

    CQuorvexFile in;
    FillTable(in, {{0x26, 0}});
    CVoltPhase loaded(1, 1);
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_Volts, 4160);
    EXPECT_EQ(loaded.m_Phases, 3);
}

TEST(CVoltPhase, UnsetValueKeepsBothFieldsThroughAFile)
{
    CQuorvexFile out;
    CVoltPhase value(208, 0);
    const Bytes bytes = Store(value, out);
    EXPECT_EQ(bytes, (Bytes{0xD0, 0x00, 0x00})); // 208 = 0xD0

    CQuorvexFile in;
    FillTable(in, {{0x26, 0}});
    CVoltPhase loaded(5, 5);
    Load(loaded, bytes, in);
    EXPECT_EQ(loaded.m_Volts, 208);
    EXPECT_EQ(loaded.m_Phases, 0);
    EXPECT_TRUE(loaded.IsEmpty());
}

TEST(CVoltPhase, UnreadableVersionsAbandonTheLoadBeforeReading)
{
    const Bytes bytes = {0xCC, 0x01, 0x03}; // 460/3
    struct Case {
        const char* name;
        bool listed;
        WORD version;
        const char* diagnostic;
    };
    const Case cases[] = {
        {"not listed", false, 0, "CVoltPhase (stored version 65535, current version 0)"},
        {"version 1", true, 1, "CVoltPhase (stored version 1, current version 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuorvexFile in;
        if (c.listed)
            FillTable(in, {{0x26, c.version}});
        CVoltPhase loaded(24, 1);
        EXPECT_TRUE(RefusedAsUnreadable(loaded, bytes, in, c.diagnostic));
        EXPECT_EQ(loaded.m_Volts, 24);
        EXPECT_EQ(loaded.m_Phases, 1);
    }
}

TEST(CVoltPhase, TruncatedValueThrowsTheArchiveException)
{
    const Bytes full = {0x40, 0x10, 0x03};
    for (std::size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        CQuorvexFile in;
        FillTable(in, {{0x26, 0}});
        CVoltPhase loaded;
        EXPECT_THROW(Load(loaded, Bytes(full.begin(), full.begin() + static_cast<long>(length)), in),
                     CArchiveException);
    }
}

TEST(SelectableVoltPhases, ListsAndTexts)
{
    // Display form without frequency, in list order; entry 0 is the unset supply.
    const char* const all[] = {"n/a",      "24v/1ph",  "110v/1ph", "115v/1ph", "120v/1ph",  "190v/3ph", "200v/3ph",
                               "208v/1ph", "208v/3ph", "220v/1ph", "220v/3ph", "230v/1ph",  "230v/3ph", "240v/1ph",
                               "240v/3ph", "277v/1ph", "277v/3ph", "380v/3ph", "400v/3ph",  "415v/3ph", "440v/3ph",
                               "460v/3ph", "480v/3ph", "575v/3ph", "796v/3ph", "2300v/3ph", "4160v/3ph"};
    const char* const single[] = {"n/a",      "24v/1ph",  "110v/1ph", "115v/1ph", "120v/1ph",
                                  "208v/1ph", "220v/1ph", "230v/1ph", "240v/1ph", "277v/1ph"};

    const CArray<CVoltPhase> full = GetSelectableVoltPhases(false);
    ASSERT_EQ(full.GetSize(), 27);
    for (INT_PTR i = 0; i < full.GetSize(); ++i)
        EXPECT_EQ(full[i].GetText(false, false, false), all[i]) << "entry " << i;
    EXPECT_EQ(full[0].m_Volts, 0);
    EXPECT_EQ(full[0].m_Phases, 0);

    const CArray<CVoltPhase> singlePhase = GetSelectableVoltPhases(true);
    ASSERT_EQ(singlePhase.GetSize(), 10);
    for (INT_PTR i = 0; i < singlePhase.GetSize(); ++i)
        EXPECT_EQ(singlePhase[i].GetText(false, false, false), single[i]) << "entry " << i;
}
