// The property rows' engine on a small class of its own: the member check, copy, compare,
// defaults, and the record with its version gates and load steps.
#include "model/PropertyRows.h"

#include "model/tests/RecordArchive.h"
#include "platform/core/CFile.h"

#include <gtest/gtest.h>

namespace {

struct GadgetFields {
    BYTE m_Kind;      // kind code
    double m_Flow[2]; // gpm per season
    CString m_Name;   // entered text
    double m_Result;  // calculated
    WORD m_OldCode;   // files of version 1 only
};

struct CGadget : GadgetFields {
    int m_Steps = 0; // load steps seen, not a property
};

template <auto... Path> using GadgetRow = Property::Row<CGadget, Path...>;

constexpr auto GadgetTable = Property::MakeTable<CGadget>(
    std::tuple{
        GadgetRow<&CGadget::m_Kind>{.m_Default = BYTE{3}, .m_Label = "Kind"},
        GadgetRow<&CGadget::m_Name>{
            .m_Flags = Property::Input | Property::ResetWhenAbsent, .m_Default = "Unnamed", .m_Since = 2},
        GadgetRow<&CGadget::m_OldCode>{.m_Flags = Property::Stored | Property::Copied, .m_Until = 1},
        GadgetRow<&CGadget::m_Result>{.m_Flags = Property::Result, .m_Default = -998.0},
    },
    std::tuple{
        GadgetRow<&CGadget::m_Flow>{.m_Default = 1.5, .m_Quantity = 1101, .m_Tolerance = 0.01},
        Property::Step<CGadget>{
            .m_Load =
                [](CArchive& ar, CQuorvexFile*, CGadget& g, WORD version, int season, Property::LoadState&) {
                    g.m_Steps += 10 * season + 1;
                    if (version == 1) {
                        BYTE dropped = 0;
                        ar >> dropped;
                    }
                }},
    });

// The same without the name's row, with the kind's row twice, and with a row of a record member's
// member standing in for the whole member.
constexpr auto MissingRow =
    Property::MakeTable<CGadget>(std::tuple{GadgetRow<&CGadget::m_Kind>{}, GadgetRow<&CGadget::m_Flow>{},
                                            GadgetRow<&CGadget::m_Result>{}, GadgetRow<&CGadget::m_OldCode>{}});
constexpr auto TwiceRow = Property::MakeTable<CGadget>(
    std::tuple{GadgetRow<&CGadget::m_Kind>{}, GadgetRow<&CGadget::m_Kind>{}, GadgetRow<&CGadget::m_Flow>{},
               GadgetRow<&CGadget::m_Result>{}, GadgetRow<&CGadget::m_OldCode>{}});

static_assert(Property::EveryMemberHasRow<GadgetFields>(GadgetTable));

RecordArchive::Bytes StoreGadget(CGadget& g)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        Property::Store<GadgetTable>(ar, nullptr, g);
        ar.Close();
    }
    return RecordArchive::Bytes(mem.GetData(), mem.GetData() + mem.GetLength());
}

ULONGLONG LoadGadget(CGadget& g, const RecordArchive::Bytes& bytes, WORD version)
{
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    Property::Load<GadgetTable>(ar, nullptr, g, version);
    return ar.GetRemaining();
}

CGadget Defaulted()
{
    CGadget g;
    Property::SetDefaults<GadgetTable>(g);
    return g;
}

} // namespace

TEST(PropertyRows, AMemberWithoutItsOwnRowIsFound)
{
    EXPECT_TRUE(Property::EveryMemberHasRow<GadgetFields>(GadgetTable));
    EXPECT_FALSE(Property::EveryMemberHasRow<GadgetFields>(MissingRow));
    EXPECT_FALSE(Property::EveryMemberHasRow<GadgetFields>(TwiceRow));
}

TEST(PropertyRows, DefaultsCopyAndCompareFollowTheFlags)
{
    const CGadget d = Defaulted();
    EXPECT_EQ(d.m_Kind, 3);
    EXPECT_EQ(d.m_Name, "Unnamed");
    EXPECT_EQ(d.m_Flow[0], 1.5);
    EXPECT_EQ(d.m_Flow[1], 1.5);
    EXPECT_EQ(d.m_Result, -998.0);
    EXPECT_EQ(d.m_OldCode, 0); // no default: value-initialised

    CGadget a = Defaulted();
    a.m_Kind = 7;
    a.m_Name = "Loop 2";
    a.m_Flow[1] = 9.25;
    a.m_Result = 4.0;
    CGadget b = Defaulted();
    Property::Copy<GadgetTable>(b, a);
    EXPECT_EQ(b.m_Kind, 7);
    EXPECT_EQ(b.m_Name, "Loop 2");
    EXPECT_EQ(b.m_Flow[1], 9.25);
    EXPECT_EQ(b.m_Result, 4.0); // a result is copied too
    EXPECT_FALSE(Property::Differ<GadgetTable>(a, b));

    struct Case {
        const char* name;
        void (*change)(CGadget&);
        bool differs;
    };
    const Case cases[] = {
        {"kind", [](CGadget& g) { g.m_Kind = 8; }, true},
        {"name", [](CGadget& g) { g.m_Name = "Loop 3"; }, true},
        {"cooling flow beyond the tolerance", [](CGadget& g) { g.m_Flow[1] += 0.02; }, true},
        {"cooling flow within the tolerance", [](CGadget& g) { g.m_Flow[1] += 0.005; }, false},
        {"result: not compared", [](CGadget& g) { g.m_Result = 5.0; }, false},
    };
    for (const Case& c : cases) {
        CGadget changed = a;
        c.change(changed);
        EXPECT_EQ(Property::Differ<GadgetTable>(a, changed), c.differs) << c.name;
        EXPECT_EQ(Property::Differ<GadgetTable>(changed, a), c.differs) << c.name;
    }
}

TEST(PropertyRows, RecordWritesTodaysFieldsSeasonBySeason)
{
    CGadget g = Defaulted();
    g.m_Kind = 0x21;
    g.m_Name = "AB";
    g.m_OldCode = 0x7777; // no longer written
    g.m_Flow[0] = 2.0;
    g.m_Flow[1] = -2.0;
    g.m_Result = 12.0; // not stored
    using namespace RecordArchive;
    // kind, name (length 2, "AB"), heating flow 2.0 = 0x4000000000000000, cooling -2.0.
    const Bytes expected = Raw({0x21, 2, 'A', 'B', 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0xC0});
    const Bytes bytes = StoreGadget(g);
    EXPECT_EQ(bytes, expected);

    CGadget loaded = Defaulted();
    EXPECT_EQ(LoadGadget(loaded, bytes, 2), 0u);
    EXPECT_FALSE(Property::Differ<GadgetTable>(loaded, g));
    EXPECT_EQ(loaded.m_OldCode, 0);
    EXPECT_EQ(loaded.m_Result, -998.0);
    EXPECT_EQ(loaded.m_Steps, 1 + 11); // the load step in its place, once in each season
}

TEST(PropertyRows, OlderVersionsReadTheirOwnFields)
{
    using namespace RecordArchive;
    // Version 1: kind, the old code (WORD 0x1234), then per season the flow and the byte the
    // load step drops; the name came with version 2 and takes its default.
    const Bytes v1 = Raw({0x05, 0x34, 0x12, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0xEE, 0, 0, 0, 0, 0, 0, 0, 0x40, 0xEE});
    CGadget g = Defaulted();
    g.m_Name = "Before";
    EXPECT_EQ(LoadGadget(g, v1, 1), 0u);
    EXPECT_EQ(g.m_Kind, 5);
    EXPECT_EQ(g.m_OldCode, 0x1234);
    EXPECT_EQ(g.m_Name, "Unnamed");
    EXPECT_EQ(g.m_Flow[0], 1.0); // 0x3FF0000000000000
    EXPECT_EQ(g.m_Flow[1], 2.0);

    // A truncated record runs out of bytes and says so.
    const Bytes cut(v1.begin(), v1.end() - 1);
    CGadget h = Defaulted();
    EXPECT_THROW(LoadGadget(h, cut, 1), CArchiveException);
}
