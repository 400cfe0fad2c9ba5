// The resolver's table of request kinds and what every kind answers when nothing answers it;
// the direct answers; the start of a walk and its caches.
#include "model/CConsumptionLoadInfo.h"
#include "model/CDWVFixtureUnitInfo.h"
#include "model/CDomesticFixtureUnitInfo.h"
#include "model/CFluid.h"
#include "model/CPsychrometricData.h"
#include "model/CUpdateInfo.h"
#include "model/CVoltPhase.h"
#include "model/project/CProject.h"
#include "model/project/RequestKinds.h"
#include "model/project/tests/NetworkTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

using namespace NetworkTestKit;

namespace ResolverTest {

// The value type of a kind's first result.
enum class Slot { Double, Byte, Int, Supply, Fluid, Air, Text, LoadInfo, DomesticUnits, DrainUnits, Record };

struct KindCase {
    int kind;
    bool direct;
    Slot slot;
    double defaultValue; // the kind's default (volts for a supply)
    BYTE passedStatus;   // the status when every object met lets the walk pass (network kinds)
};

// The kinds of the resolver, with where each is answered and the default of its first result
// slot, as the kind table gives them. The last column is the status a network kind answers
// when the walk meets only objects that pass: 1 (not answered) for the common end; 4 for the
// directed first answers; 2 for the first answers with hosts, the passing sums, 0x070E, the
// cached network temperatures (unset statuses become 2) and 0x0302 (the network was searched).
const KindCase Kinds[] = {
    {0x0004, false, Slot::Record, 0, 2},        // flag 0, two values 0.0
    {0x0005, false, Slot::Record, 0, 2},        // flag 0, two values 0.0
    {0x0006, true, Slot::Supply, 460, 0},       // 460 V, 3 phases
    {0x0007, true, Slot::Supply, 460, 0},       // 460 V, 3 phases
    {0x0008, true, Slot::Supply, 120, 0},       // 120 V, 1 phase
    {0x0009, true, Slot::Supply, 120, 0},       // 120 V, 1 phase
    {0x000A, true, Slot::Supply, 120, 0},       // 120 V, 1 phase
    {0x000B, true, Slot::Supply, 208, 0},       // 208 V, 1 phase
    {0x000C, true, Slot::Supply, 460, 0},       // 460 V, 3 phases
    {0x000D, true, Slot::Supply, 120, 0},       // 120 V, 1 phase
    {0x000E, true, Slot::Supply, 460, 0},       // 460 V, 3 phases
    {0x000F, true, Slot::Supply, 120, 0},       // 120 V, 1 phase
    {0x0200, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0201, false, Slot::Double, 0.0, 2},      // 0.0
    {0x0202, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0203, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0204, false, Slot::Byte, 0, 2},          // byte 0
    {0x0205, false, Slot::Byte, 0, 2},          // byte 0
    {0x0206, false, Slot::Byte, 0, 2},          // byte 0; answers 1 at the end of a line (below)
    {0x0207, false, Slot::Byte, 0, 1},          // byte 0
    {0x0209, false, Slot::Byte, 0, 1},          // byte 0
    {0x020A, false, Slot::Byte, 0, 1},          // byte 0
    {0x020B, false, Slot::Double, 0.0, 1},      // 0.0
    {0x020D, false, Slot::Record, 0, 1},        // seven values 0.0
    {0x020F, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0210, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0211, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0212, false, Slot::Text, 0, 1},          // empty text
    {0x0213, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0214, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0215, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0216, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0217, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0218, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0219, false, Slot::Double, 0.0, 1},      // 0.0
    {0x021A, false, Slot::Byte, 0, 1},          // byte 0
    {0x021B, false, Slot::Byte, 0, 1},          // byte 0
    {0x021C, false, Slot::Int, 0, 1},           // integer 0
    {0x021D, false, Slot::Int, 0, 1},           // integer 0
    {0x021F, false, Slot::Air, 0, 1},           // empty air state
    {0x0220, false, Slot::Air, 0, 1},           // empty air state
    {0x0221, false, Slot::Air, 0, 1},           // empty air state
    {0x0222, false, Slot::Air, 0, 1},           // empty air state
    {0x0223, false, Slot::Air, 0, 1},           // empty air state
    {0x0224, false, Slot::Air, 0, 1},           // empty air state
    {0x0225, false, Slot::Air, 0, 1},           // empty air state
    {0x0226, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0227, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0228, true, Slot::Record, 0, 0},         // none
    {0x0229, true, Slot::Record, 0, 0},         // none
    {0x022D, false, Slot::Byte, 0, 1},          // byte 0 (first result), 0.0 (others)
    {0x022E, false, Slot::Byte, 0, 1},          // byte 0 (first result), 0.0 (others)
    {0x022F, false, Slot::Byte, 0, 1},          // byte 0
    {0x02EC, false, Slot::Double, 0.0, 2},      // 0.0
    {0x02ED, false, Slot::Double, 0.0, 1},      // 0.0
    {0x02FF, false, Slot::Double, 0.0, 2},      // 0.0
    {0x0300, false, Slot::Byte, 0, 2},          // byte 0; the kit's pipe has no copper code
    {0x0301, false, Slot::Byte, 0, 1},          // byte 0
    {0x0302, false, Slot::Byte, 0, 2},          // byte 0
    {0x0303, false, Slot::Double, 30.0, 1},     // 30.0
    {0x0304, false, Slot::Double, 27.0, 1},     // 27.0
    {0x0305, false, Slot::Double, 0.0, 4},      // 0.0
    {0x0306, false, Slot::Double, 1.0, 4},      // 1.0
    {0x0307, false, Slot::LoadInfo, 0, 1},      // empty load info
    {0x0308, false, Slot::LoadInfo, 0, 1},      // empty load info
    {0x0400, false, Slot::Double, -999, 1},     // -999 (first result), empty load info (others)
    {0x0401, false, Slot::LoadInfo, 0, 1},      // empty load info
    {0x0500, false, Slot::Fluid, 0, 1},         // water, concentration 0
    {0x0501, false, Slot::Double, -999.0, 4},   // -999
    {0x0502, false, Slot::Double, -999.0, 2},   // -999
    {0x0503, false, Slot::Double, -999.0, 2},   // -999
    {0x0504, true, Slot::Double, 500.0, 0},     // 500.0
    {0x0505, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0506, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0507, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0508, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0509, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0600, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0602, false, Slot::Double, 0.0, 4},      // 0.0
    {0x0603, false, Slot::Double, 0.0, 4},      // 0.0
    {0x0604, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0605, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0606, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0607, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0608, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0609, false, Slot::Double, 0.0, 1},      // 0.0
    {0x060A, false, Slot::Double, 0.0, 1},      // 0.0
    {0x060F, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0610, false, Slot::Record, 0, 1},        // none
    {0x0611, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0612, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0614, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0616, false, Slot::Double, 0.0, 2},      // 0.0
    {0x0617, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0618, false, Slot::Text, 0, 1},          // empty text
    {0x0700, false, Slot::Int, 0, 1},           // integer 0
    {0x0701, false, Slot::Byte, 0, 1},          // byte 0
    {0x0702, false, Slot::Byte, 0, 1},          // byte 0
    {0x0703, false, Slot::Byte, 0, 1},          // byte 0
    {0x0704, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0705, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0706, false, Slot::Double, 50.0, 4},     // 50.0
    {0x0707, false, Slot::Double, 125.0, 1},    // 125.0
    {0x0708, false, Slot::Double, -998.0, 1},   // -998
    {0x0709, false, Slot::Double, 0.0, 4},      // 0.0
    {0x070A, false, Slot::Double, 1.0, 4},      // 1.0
    {0x070B, false, Slot::LoadInfo, 0, 1},      // empty load info
    {0x070C, false, Slot::LoadInfo, 0, 1},      // empty load info
    {0x070D, false, Slot::Double, -998.0, 4},   // -998
    {0x070E, false, Slot::Double, 0.0, 2},      // 0.0
    {0x070F, true, Slot::Double, -999.0, 0},    // -999
    {0x0710, true, Slot::Double, 1000.0, 0},    // 1000.0
    {0x0711, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0712, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0713, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0714, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0715, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0716, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0717, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0718, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0719, false, Slot::Double, 1000.0, 1},   // 1000.0
    {0x0800, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0801, false, Slot::Double, 0.0, 4},      // 0.0
    {0x0802, false, Slot::Double, 0.0, 4},      // 0.0
    {0x0803, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0804, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0805, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0806, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0807, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0808, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0809, true, Slot::Record, 0, 0},         // none
    {0x080C, false, Slot::Double, 0.0, 1},      // 0.0
    {0x080D, false, Slot::Record, 0, 1},        // none
    {0x0810, true, Slot::Record, 0, 0},         // none
    {0x0813, false, Slot::Double, 0.0, 2},      // 0.0
    {0x0814, false, Slot::Double, 0.0, 2},      // 0.0
    {0x0815, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0816, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0900, false, Slot::Byte, 0, 1},          // byte 0
    {0x0901, false, Slot::Byte, 0, 1},          // byte 0
    {0x0902, false, Slot::Byte, 0, 1},          // byte 0
    {0x0903, false, Slot::Byte, 0, 2},          // byte 0; answers 1 without domestic pipes (below)
    {0x0904, false, Slot::Byte, 0, 1},          // byte 0
    {0x0905, false, Slot::Byte, 0, 1},          // byte 0
    {0x0906, false, Slot::Double, 30.0, 1},     // 30.0
    {0x0907, false, Slot::Double, 27.0, 1},     // 27.0
    {0x0908, false, Slot::Double, 0.0, 4},      // 0.0
    {0x0909, false, Slot::Double, 1.0, 4},      // 1.0
    {0x090A, false, Slot::DomesticUnits, 0, 1}, // empty domestic fixture-unit info
    {0x090B, false, Slot::LoadInfo, 0, 1},      // empty load info
    {0x0A00, false, Slot::Double, -999.0, 4},   // -999
    {0x0A01, false, Slot::Double, -999.0, 2},   // -999
    {0x0A02, false, Slot::Double, -999.0, 2},   // -999
    {0x0A03, false, Slot::Double, -998.0, 4},   // -998
    {0x0A04, false, Slot::Double, -998.0, 1},   // -998
    {0x0A05, true, Slot::Double, 500.0, 0},     // 500.0
    {0x0A07, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0A08, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0A09, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0A0A, true, Slot::Double, 0.0, 0},       // 0.0
    {0x0B00, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0B01, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0B03, false, Slot::Double, 0.0, 4},      // 0.0
    {0x0B04, false, Slot::Double, 0.0, 4},      // 0.0
    {0x0B05, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0B06, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0B07, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0B08, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0B09, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0B0A, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0B11, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0B12, false, Slot::Record, 0, 1},        // none
    {0x0B13, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0B14, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0B19, false, Slot::Byte, 1, 1},          // byte 1
    {0x0C00, false, Slot::Byte, 0, 1},          // byte 0
    {0x0C01, false, Slot::Byte, 0, 1},          // byte 0
    {0x0C02, false, Slot::Byte, 0, 1},          // byte 0
    {0x0C03, false, Slot::DrainUnits, 0, 1},    // empty drain fixture-unit info
    {0x0D00, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0D01, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0D02, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0D03, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0D04, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0D05, false, Slot::Double, 0.0, 1},      // 0.0
    {0x0D06, false, Slot::Double, 0.0, 1},      // 0.0
};

// The network kinds that the kit's objects leave unanswered: their answers come from the data of
// real pipes, valves and loads (the pipes' own calculations, classifications, valve codes) that
// the kit does not have. The walk still tells "nothing connected" apart from "not answered".
const std::set<int> Unanswered = {0x0301, 0x0307, 0x0308, 0x0400, 0x0401, 0x0608, 0x0700, 0x0701, 0x070B,
                                  0x070C, 0x0807, 0x0808, 0x0904, 0x0905, 0x090A, 0x090B, 0x0B0A, 0x0C03};

// One result slot of every type, filled with values no default has.
struct Slots {
    double number = 12345.0;
    BYTE byte = 0x77;
    int integer = 4321;
    CVoltPhase supply{1, 1};
    CFluid fluid{FluidPropyleneGlycol, 0.4};
    CPsychrometricData air{75.0, CPsychrometricData::GivenRelativeHumidity, 0.5};
    CString text = "old";
    CConsumptionLoadInfo loads{1};
    CDomesticFixtureUnitInfo domestic{1};
    CDWVFixtureUnitInfo drain{1};
    BYTE status = 0;

    Slots()
    {
        loads.AddEntry(nullptr, -1, nullptr, 0, 100.0, 2, 1.0, 0, 0, 0, false);
        loads.m_bValid = 0;
        domestic.AddEntry(nullptr, -1, nullptr, 0, 1.0, 1.0, 0, 2, 1.0, 0.0, 0, 0, false);
        drain.AddEntry(nullptr, 0, 3.0, 2, 0);
    }

    void* For(Slot slot)
    {
        switch (slot) {
        case Slot::Byte:
            return &byte;
        case Slot::Int:
            return &integer;
        case Slot::Supply:
            return &supply;
        case Slot::Fluid:
            return &fluid;
        case Slot::Air:
            return &air;
        case Slot::Text:
            return &text;
        case Slot::LoadInfo:
            return &loads;
        case Slot::DomesticUnits:
            return &domestic;
        case Slot::DrainUnits:
            return &drain;
        case Slot::Double:
        case Slot::Record:
            break;
        }
        return &number;
    }

    // The slot holds the kind's default (a record's is not looked at).
    void ExpectDefault(const KindCase& c) const
    {
        switch (c.slot) {
        case Slot::Double:
            EXPECT_EQ(number, c.defaultValue);
            break;
        case Slot::Byte:
            EXPECT_EQ(byte, static_cast<BYTE>(c.defaultValue));
            break;
        case Slot::Int:
            EXPECT_EQ(integer, 0);
            break;
        case Slot::Supply:
            EXPECT_EQ(supply.m_Volts, static_cast<WORD>(c.defaultValue));
            break;
        case Slot::Fluid:
            EXPECT_EQ(fluid.GetType(), FluidWater);
            EXPECT_EQ(fluid.GetConcentration(), 0.0);
            break;
        case Slot::Air:
            EXPECT_EQ(air.GetGivenProperties(), 0);
            EXPECT_EQ(air.GetDryBulb(), -999.0);
            break;
        case Slot::Text:
            EXPECT_TRUE(text.IsEmpty());
            break;
        case Slot::LoadInfo:
            EXPECT_EQ(loads.m_EntryArray.GetSize(), 0);
            EXPECT_EQ(loads.m_bValid, 1);
            break;
        case Slot::DomesticUnits:
            EXPECT_FALSE(domestic.HasEntries());
            break;
        case Slot::DrainUnits:
            EXPECT_FALSE(drain.HasEntries());
            break;
        case Slot::Record:
            break;
        }
    }
};

// What a stopping maximum writes first replaces the default of 0x0719 (1000): 0.0.
double StartValue(const KindCase& c)
{
    return c.kind == 0x0719 ? 0.0 : c.defaultValue;
}

TEST(CProjectResolver, TheKindTableHoldsEveryKindWithWhereItIsAnswered)
{
    int count = 0;
    const RequestKind* entries = GetRequestKinds(count);
    // 186 kinds: 37 direct, 149 network.
    EXPECT_EQ(count, 186);
    int direct = 0;
    for (const KindCase& c : Kinds) {
        const RequestKind* entry = FindRequestKind(c.kind);
        ASSERT_NE(entry, nullptr) << std::hex << c.kind;
        EXPECT_EQ(entry->kind, c.kind);
        EXPECT_EQ(entry->answer == RequestAnswer::Direct, c.direct) << std::hex << c.kind;
        direct += c.direct ? 1 : 0;
    }
    EXPECT_EQ(direct, 37);
    EXPECT_EQ(static_cast<int>(std::size(Kinds)), count);
    for (int i = 1; i < count; ++i)
        EXPECT_LT(entries[i - 1].kind, entries[i].kind);
    // Kinds answered only by the objects they are addressed to, and kinds of nobody.
    for (const int kind : {0x0000, 0x0003, 0x0208, 0x020E, 0x022C, 0x060D, 0x0A06, 0x0B0B, 0x0B18, 0x0D09, 0x7777})
        EXPECT_EQ(FindRequestKind(kind), nullptr) << std::hex << kind;
}

TEST(CProjectResolver, EveryNetworkKindAnswersItsDefaultWhenNothingIsConnectedOrNothingAnswers)
{
    CKitNetwork net;
    // Nothing connected: a port of no record at all (the component has one port, the request
    // names port 7), so there is no start node. Passing: X.0 -> Y.0 through a pipe; X, Y and
    // the pipe let every request pass.
    using namespace PortFlowRole;
    CKitComponent* isolated = net.Add(ClassTag::Component, {Outlet});
    CKitComponent* x = net.Add(ClassTag::Component, {Outlet});
    CKitComponent* y = net.Add(ClassTag::Component, {Inlet});
    net.Connect(x, 0, y, 0);
    net.Rebuild();

    for (const KindCase& c : Kinds) {
        if (c.direct)
            continue;
        SCOPED_TRACE(testing::Message() << std::hex << "kind 0x" << c.kind);
        for (const bool connected : {false, true}) {
            SCOPED_TRACE(connected ? "nothing answers" : "nothing connected");
            Slots slots;
            CUpdateInfo request(CUpdateInfo::MakeCode(c.kind, 0), connected ? x : isolated, connected ? 0 : 7);
            request.AddResult(false, slots.For(c.slot), &slots.status);
            net.Project().ResolveRequest(&request);
            KindCase expected = c;
            expected.defaultValue = StartValue(c);
            // 0x0206: the walk ends at Y with nothing behind it (flag E) and met neither type 2
            // nor 3: true.
            if (connected && c.kind == 0x0206)
                expected.defaultValue = 1;
            // 0x0903: no domestic pipe met, so none failed the test: true.
            if (connected && c.kind == 0x0903)
                expected.defaultValue = 1;
            slots.ExpectDefault(expected);
            // Nothing connected is a determined answer; a walk that meets no answer ends "not
            // answered" unless its way says otherwise.
            const BYTE status = !connected ? 2 : Unanswered.count(c.kind) ? 1 : c.passedStatus;
            EXPECT_EQ(slots.status, status);
            // 0x0300 records the pipe it tested (the kit's pipe carries the hydronic pipe's tag).
            EXPECT_EQ(request.m_ResolverSet.GetSize(), connected && c.kind == 0x0300 ? 1 : 0);
        }
    }
}

TEST(CProjectResolver, AnUnknownKindIsNotAnsweredAndKeepsItsValue)
{
    CKitNetwork net;
    CKitComponent* x = net.Add(ClassTag::Component, {PortFlowRole::Outlet});
    net.Rebuild();
    double value = 3.25;
    BYTE status = 0x04;
    CUpdateInfo request(CUpdateInfo::MakeCode(0x7777, 1), x, 0);
    request.AddResult(false, &value, &status); // no default: the value stays
    net.Project().ResolveRequest(&request);
    EXPECT_EQ(value, 3.25);
    EXPECT_EQ(status, 1);
}

// ---- Direct answers

// Resolves a direct kind with one double result and the given double arguments (each with its
// status byte); answers (value, status).
std::pair<double, BYTE> ResolveDouble(CProject& project, int kind, std::vector<std::pair<double, BYTE>> arguments)
{
    double value = 0.0;
    BYTE status = 0;
    CUpdateInfo request(CUpdateInfo::MakeCode(kind, 0));
    request.AddResult(false, &value, &status);
    for (auto& [argument, argumentStatus] : arguments)
        request.AddArgument(&argument, &argumentStatus);
    project.ResolveRequest(&request);
    return {value, status};
}

TEST(CProjectResolverDirect, TheSuppliesOfTheProject)
{
    CProject project;
    project.m_VoltPhaseMotorLarge = CVoltPhase(480, 3);
    project.m_VoltPhaseMotorSmall = CVoltPhase(115, 1);
    project.m_VoltPhaseEnergyRecoveryAA = CVoltPhase(230, 1);
    project.m_VoltPhaseFanCoil = CVoltPhase(277, 1);
    project.m_VoltPhaseHeatPumpFA = CVoltPhase(208, 3);
    project.m_VoltPhaseTerminalSingleDuctElectricCoil = CVoltPhase(600, 3);
    project.m_VoltPhaseTerminalFanPowered = CVoltPhase(220, 1);
    project.m_VoltPhaseTerminalFanPoweredElectricCoil = CVoltPhase(380, 3);
    project.m_VoltPhaseUnitHeater = CVoltPhase(240, 1);
    const struct {
        int kind;
        int volts;
        int phases;
    } cases[] = {{0x0007, 480, 3}, {0x0008, 115, 1}, {0x0009, 230, 1}, {0x000A, 277, 1}, {0x000B, 208, 3},
                 {0x000C, 600, 3}, {0x000D, 220, 1}, {0x000E, 380, 3}, {0x000F, 240, 1}};
    for (const auto& c : cases) {
        CVoltPhase supply;
        BYTE status = 0;
        CUpdateInfo request(CUpdateInfo::MakeCode(c.kind, 0));
        request.AddResult(false, &supply, &status);
        project.ResolveRequest(&request);
        EXPECT_EQ(supply.m_Volts, c.volts) << std::hex << c.kind;
        EXPECT_EQ(supply.m_Phases, c.phases) << std::hex << c.kind;
        EXPECT_EQ(status, 2);
    }
}

TEST(CProjectResolverDirect, AMotorTakesTheSupplyOfTheFirstContainerThatAnswers)
{
    CKitNetwork net;
    CProject& project = net.Project();
    project.m_VoltPhaseMotorLarge = CVoltPhase(480, 3);
    project.m_VoltPhaseMotorSmall = CVoltPhase(115, 1);
    project.m_MotorLargeMinimumSize = 1.0; // hp
    // motor inside inner inside outer.
    CKitComponent* outer = net.Add(ClassTag::AirHandler, {});
    CKitComponent* inner = net.Add(ClassTag::Fan, {});
    CKitComponent* motor = net.Add(ClassTag::Component, {});
    net.Contain(outer, inner);
    net.Contain(inner, motor);
    net.Rebuild();
    // The outer container answers both motor kinds with its own supply.
    outer->m_AnswerHook = [](auto&, void* result, int code, int) -> BYTE {
        if ((code >> 16) == 0x0007)
            *static_cast<CVoltPhase*>(result) = CVoltPhase(575, 3);
        else
            *static_cast<CVoltPhase*>(result) = CVoltPhase(127, 1);
        return 2;
    };

    const auto resolve = [&](double hp, BYTE argumentStatus) {
        CVoltPhase supply;
        BYTE status = 0;
        CUpdateInfo request(CUpdateInfo::MakeCode(0x0006, 0), motor);
        request.AddResult(false, &supply, &status);
        request.AddArgument(&hp, &argumentStatus);
        project.ResolveRequest(&request);
        return std::pair{supply, status};
    };

    // The inner container passes (1): the outer one answers; 1 hp is large (at the minimum).
    auto [large, largeStatus] = resolve(1.0, 0x04);
    EXPECT_EQ(large.m_Volts, 575);
    EXPECT_EQ(largeStatus, 0x04 | 0x02);
    auto [small, smallStatus] = resolve(0.5, 0);
    EXPECT_EQ(small.m_Volts, 127);
    EXPECT_EQ(smallStatus, 0x02);
    EXPECT_EQ(outer->PortsAsked(0x00070000), (std::vector<int>{-1}));
    EXPECT_EQ(outer->PortsAsked(0x00080000), (std::vector<int>{-1}));

    // The inner container blocks (8): the project's supply by motor size.
    inner->m_AnswerHook = [](auto&, void*, int, int) -> BYTE { return 8; };
    auto [blocked, blockedStatus] = resolve(0.5, 0);
    EXPECT_EQ(blocked.m_Volts, 115);
    EXPECT_EQ(blockedStatus, 0x02);
    auto [blockedLarge, blockedLargeStatus] = resolve(5.0, 0x01);
    EXPECT_EQ(blockedLarge.m_Volts, 480);
    EXPECT_EQ(blockedLargeStatus, 0x03);
}

TEST(CProjectResolverDirect, TheSpecificHeatOfAirByDryBulbStepsAndTheAirHeatFactor)
{
    CProject project;
    const struct {
        double dryBulb; // °F
        double cp;      // Btu/(lb·°F)
        BYTE status;
    } cases[] = {
        {-999.0, 0.24, 0x04}, // unset
        {31.9, 0.239, 0x02},  {32.0, 0.24, 0x02},   {199.9, 0.24, 0x02},  {200.0, 0.241, 0x02},
        {300.0, 0.243, 0x02}, {400.0, 0.245, 0x02}, {599.0, 0.245, 0x02}, {600.0, 0.25, 0x02},
    };
    for (const auto& c : cases) {
        CPsychrometricData air;
        air.Clear();
        if (c.dryBulb != -999.0)
            air.SetDryBulb(c.dryBulb);
        double cp = 0.0;
        BYTE status = 0;
        BYTE airStatus = 0;
        CUpdateInfo request(CUpdateInfo::MakeCode(0x0227, 0));
        request.AddResult(false, &cp, &status);
        request.AddArgument(&air, &airStatus);
        project.ResolveRequest(&request);
        EXPECT_EQ(cp, c.cp) << c.dryBulb;
        EXPECT_EQ(status, c.status) << c.dryBulb;
    }

    // 0.075 lb/ft³ x 0.24 x 60 = 1.08 at 70 °F; the argument's status 0x01 is carried.
    project.m_SiteAirDensity = 0.075;
    CPsychrometricData air;
    air.Clear();
    air.SetDryBulb(70.0);
    double factor = 0.0;
    BYTE status = 0;
    BYTE airStatus = 0x01;
    CUpdateInfo request(CUpdateInfo::MakeCode(0x0226, 1));
    request.AddResult(false, &factor, &status);
    request.AddArgument(&air, &airStatus);
    project.ResolveRequest(&request);
    EXPECT_NEAR(factor, 1.08, 1e-12);
    EXPECT_EQ(status, 0x03);
}

TEST(CProjectResolverDirect, FluidAndWaterProperties)
{
    CProject project;
    project.m_WaterDensity60F = 62.3637; // lb/ft³, water at 60 °F (the water table's row)
    CFluid water(FluidWater, 0.0);
    BYTE fluidStatus = 0x02;
    double temperature = 60.0;
    BYTE temperatureStatus = 0x04;
    const auto fluidKind = [&](int kind, const CFluid* fluid) {
        double value = 0.0;
        BYTE status = 0;
        CUpdateInfo request(CUpdateInfo::MakeCode(kind, 0));
        request.AddResult(false, &value, &status);
        request.AddArgument(const_cast<CFluid*>(fluid), &fluidStatus);
        request.AddArgument(&temperature, &temperatureStatus);
        project.ResolveRequest(&request);
        return std::pair{value, status};
    };
    // Water at 60 °F from the water table: density 62.3637 lb/ft³, cp 1.00101 Btu/(lb·°F).
    // Heat factor 1.00101 x 62.3637 x 60 / 7.48051948 = 500.714.
    auto [factor, factorStatus] = fluidKind(0x0504, &water);
    EXPECT_NEAR(factor, 500.714, 1e-3);
    EXPECT_EQ(factorStatus, 0x06); // both arguments' statuses and 2
    EXPECT_NEAR(fluidKind(0x0506, &water).first, 62.3637, 1e-9);
    EXPECT_NEAR(fluidKind(0x0505, &water).first, 1.00101, 1e-9);
    EXPECT_NEAR(fluidKind(0x0508, &water).first, 1.0, 1e-12);
    // No fluid to evaluate: the heat factor keeps its default, the properties are 0.
    EXPECT_EQ(fluidKind(0x0504, nullptr).first, 500.0);
    EXPECT_EQ(fluidKind(0x0506, nullptr).first, 0.0);

    // The water kinds take the temperature as argument 0.
    auto [gravity, gravityStatus] = ResolveDouble(project, 0x0A09, {{60.0, 0x00}});
    EXPECT_NEAR(gravity, 1.0, 1e-12);
    EXPECT_EQ(gravityStatus, 0x02);
    EXPECT_NEAR(ResolveDouble(project, 0x0A05, {{60.0, 0}}).first, 500.714, 1e-3);
    EXPECT_NEAR(ResolveDouble(project, 0x0A07, {{60.0, 0}}).first, 62.3637, 1e-9);
    // Before the site step there is no reference density: no specific gravity.
    project.m_WaterDensity60F = 0.0;
    EXPECT_EQ(ResolveDouble(project, 0x0A09, {{60.0, 0}}).first, 0.0);
}

TEST(CProjectResolverDirect, SaturatedSteamAtAGaugePressureAndTheSitePressure)
{
    CProject project;
    project.m_BarometricPressure = 14.0; // psia: 1 psig is the table's row of 15 psia
    project.m_WaterDensity60F = 62.3637; // lb/ft³
    // Row 15 psia: hf 181.18, hg 1150.66, liquid 59.803 lb/ft³, vapour 0.03803 lb/ft³,
    // viscosities 0.00018824 and 8.2571e-06 lb/(ft·s).
    const struct {
        int kind;
        double argument;
        double expected;
    } cases[] = {
        {0x0710, 1.0, 969.48}, // 1150.66 - 181.18
        {0x0711, 1.0, 181.18},
        {0x0712, 1.0, 1150.66},
        {0x0713, 1.0, 59.803},
        {0x0714, 1.0, 0.03803},
        {0x0717, 1.0, 0.00018824},
        {0x0718, 1.0, 8.2571e-06},
        // 0x0715 and 0x0716 look the table up at the argument / 62.3637: 62.3637 -> 1 psig.
        {0x0715, 62.3637, 59.803},
        {0x0716, 62.3637, 0.03803},
        // Above 1,000 psia every table property is 0.
        {0x0711, 990.0, 0.0},
        // An unset gauge pressure gives 0 (and -999 for the saturation temperature).
        {0x0712, -998.0, 0.0},
        {0x070F, -998.0, -999.0},
    };
    for (const auto& c : cases) {
        auto [value, status] = ResolveDouble(project, c.kind, {{c.argument, 0x01}});
        EXPECT_NEAR(value, c.expected, 1e-9) << std::hex << c.kind;
        EXPECT_EQ(status, 0x03) << std::hex << c.kind;
    }
    // 0x0714 takes its argument as the gauge pressure itself: 62.3637 psig is about 76.4 psia,
    // far from the 15 psia row.
    EXPECT_GT(ResolveDouble(project, 0x0714, {{62.3637, 0}}).first, 0.1);
    // At 0 psig and 14.696 psia water boils at 211.95 °F (99.97 °C).
    project.m_BarometricPressure = 14.696;
    EXPECT_NEAR(ResolveDouble(project, 0x070F, {{0.0, 0}}).first, 211.95, 0.05);
}

TEST(CProjectResolverDirect, PathRecordKindsAreAnsweredByNobodyYet)
{
    CProject project;
    for (const int kind : {0x0228, 0x0229, 0x0809, 0x0810}) {
        double record = 7.0;
        BYTE status = 0;
        CUpdateInfo request(CUpdateInfo::MakeCode(kind, 0));
        request.AddResult(false, &record, &status);
        request.m_Status = RequestStatus::InDispatch;
        project.ResolveRequest(&request);
        EXPECT_EQ(record, 7.0);
        EXPECT_EQ(status, 1);
        EXPECT_FALSE(request.m_Status & RequestStatus::Handled);
    }
}

} // namespace ResolverTest
