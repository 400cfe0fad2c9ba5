#include "model/CTransferAir.h"

#include "model/CComponent.h"
#include "model/CSpace.h"
#include "model/project/CProject.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

using namespace RecordArchive;
using namespace ProjectRecords;

namespace {

class TransferAirTest : public ::testing::Test {
protected:
    TransferAirTest()
    {
        // Objects 0, 1 and 2: two spaces and a component that is no space.
        m_From = new CSpace(&m_Project);
        m_To = new CSpace(&m_Project);
        m_Other = new CComponent(&m_Project);
        for (CComponent* component : {static_cast<CComponent*>(m_From), static_cast<CComponent*>(m_To), m_Other})
            m_Project.InsertComponent(component, nullptr);
    }

    Bytes OwnBytes(const Bytes& record, CTransferAir& transfer)
    {
        CProjectRecordFile file(&m_Project);
        const Bytes base = BaseBytes<CProjectDispObj>(transfer, file);
        EXPECT_TRUE(StartsWith(record, base));
        return After(record, base);
    }

    CProject m_Project;
    CSpace* m_From = nullptr;
    CSpace* m_To = nullptr;
    CComponent* m_Other = nullptr;
};

} // namespace

TEST_F(TransferAirTest, NewRecordsJoinNothing)
{
    const CTransferAir transfer(&m_Project);
    EXPECT_EQ(transfer.m_ClassTag, 0x202);
    EXPECT_EQ(transfer.m_pFromSpace, nullptr);
    EXPECT_EQ(transfer.m_pToSpace, nullptr);
    EXPECT_TRUE(transfer.m_FromName.IsEmpty());
    EXPECT_TRUE(transfer.m_ToName.IsEmpty());
    EXPECT_EQ(transfer.m_Airflow[0], 0.0);
    EXPECT_EQ(transfer.m_Airflow[1], 0.0);
}

TEST_F(TransferAirTest, CopiesAndResetTakeTheirFields)
{
    CTransferAir original(&m_Project);
    original.m_pFromSpace = m_From;
    original.m_ToName = "Corridor";
    original.m_Airflow[0] = 150.0;
    original.m_Airflow[1] = 175.0;
    original.SetUserTag("T-1");

    const CTransferAir copy(original);
    EXPECT_EQ(copy.m_Tag, "T-1");
    EXPECT_EQ(copy.m_pFromSpace, m_From);
    EXPECT_EQ(copy.m_pToSpace, nullptr);
    EXPECT_EQ(copy.m_ToName, "Corridor");
    EXPECT_EQ(copy.m_Airflow[0], 150.0);
    EXPECT_EQ(copy.m_Airflow[1], 175.0);

    CTransferAir assigned(nullptr);
    assigned = original;
    EXPECT_EQ(assigned.m_pFromSpace, m_From);
    EXPECT_EQ(assigned.m_ToName, "Corridor");
    EXPECT_EQ(assigned.m_Airflow[1], 175.0);

    // Reset clears the spaces and airflows and keeps the texts.
    assigned.Reset();
    EXPECT_EQ(assigned.m_pFromSpace, nullptr);
    EXPECT_EQ(assigned.m_Airflow[0], 0.0);
    EXPECT_EQ(assigned.m_Airflow[1], 0.0);
    EXPECT_EQ(assigned.m_ToName, "Corridor");
}

TEST_F(TransferAirTest, LinkedEndsStoreIndexesAndNoTexts)
{
    CTransferAir original(&m_Project);
    original.m_pFromSpace = m_To;
    original.m_FromName = "ignored while linked";
    original.m_pToSpace = m_From;
    original.m_Airflow[0] = 120.5;
    original.m_Airflow[1] = 240.25;
    CProjectRecordFile out(&m_Project);
    const Bytes bytes = Store(original, out);
    EXPECT_EQ(out.GetObjectVersion(0x202), 0);

    Bytes own;
    AppendInt(own, 1); // m_To is object 1
    AppendInt(own, 0);
    AppendDoubles(own, {120.5, 240.25});
    EXPECT_EQ(OwnBytes(bytes, original), own);

    CTransferAir loaded(nullptr);
    loaded.m_FromName = "stale";
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_pProject, &m_Project);
    EXPECT_EQ(loaded.m_pFromSpace, m_To);
    EXPECT_EQ(loaded.m_pToSpace, m_From);
    EXPECT_TRUE(loaded.m_FromName.IsEmpty());
    EXPECT_TRUE(loaded.m_ToName.IsEmpty());
    EXPECT_EQ(loaded.m_Airflow[0], 120.5);
    EXPECT_EQ(loaded.m_Airflow[1], 240.25);
}

TEST_F(TransferAirTest, TextEndsStoreMinusOneAndTheirText)
{
    CTransferAir original(&m_Project);
    original.m_FromName = "corridor";
    original.m_pToSpace = m_To;
    // A space that is not in the project cannot be written as an index: its end is written as
    // a text end, so the reader finds the text it expects.
    CSpace outside(&m_Project);
    CTransferAir detached(&m_Project);
    detached.m_pFromSpace = &outside;
    detached.m_FromName = "Lobby";
    detached.m_ToName = "Hall";

    const struct {
        const char* name;
        CTransferAir* transfer;
        const char* from;
        CSpace* to;
        const char* toName;
    } cases[] = {
        {"text to space", &original, "corridor", m_To, ""},
        {"unlisted space to text", &detached, "Lobby", nullptr, "Hall"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectRecordFile out(&m_Project);
        const Bytes bytes = Store(*c.transfer, out);
        Bytes own;
        AppendInt(own, -1);
        AppendShortString(own, c.from);
        if (c.to) {
            AppendInt(own, 1);
        } else {
            AppendInt(own, -1);
            AppendShortString(own, c.toName);
        }
        AppendDoubles(own, {0.0, 0.0});
        EXPECT_EQ(OwnBytes(bytes, *c.transfer), own);

        CTransferAir loaded(nullptr);
        EXPECT_EQ(Load(loaded, bytes, out), 0u);
        EXPECT_EQ(loaded.m_pFromSpace, nullptr);
        EXPECT_EQ(loaded.m_FromName, c.from);
        EXPECT_EQ(loaded.m_pToSpace, c.to);
        EXPECT_EQ(loaded.m_ToName, c.toName);
    }
}

TEST_F(TransferAirTest, AnIndexOfAnotherObjectLeavesTheEndUnlinkedWithoutText)
{
    CTransferAir original(&m_Project);
    CProjectRecordFile out(&m_Project);
    const Bytes base = BaseBytes<CProjectDispObj>(original, out);
    Bytes bytes = base;
    AppendInt(bytes, 2);  // the component that is no space: no text follows
    AppendInt(bytes, 99); // names nothing: a text follows
    AppendShortString(bytes, "Hall");
    AppendDoubles(bytes, {1.0, 2.0});
    FillTable(out, {{0x202, 0}});

    CTransferAir loaded(nullptr);
    loaded.m_FromName = "stale";
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_pFromSpace, nullptr);
    EXPECT_TRUE(loaded.m_FromName.IsEmpty());
    EXPECT_EQ(loaded.m_pToSpace, nullptr);
    EXPECT_EQ(loaded.m_ToName, "Hall");
    EXPECT_EQ(loaded.m_Airflow[1], 2.0);
}

TEST_F(TransferAirTest, OtherVersionsAreRefused)
{
    CTransferAir original(&m_Project);
    CProjectRecordFile out(&m_Project);
    const Bytes bytes = Store(original, out);
    for (const bool listed : {false, true}) {
        CMessageBoxRecorder boxes;
        CProjectRecordFile in(&m_Project);
        FillTable(in, {{0x200, 3}});
        if (listed)
            FillTable(in, {{0x202, 1}});
        CTransferAir loaded(nullptr);
        try {
            Load(loaded, bytes, in);
            ADD_FAILURE() << "loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic.Find("CTransferAir"), 0);
        }
        EXPECT_EQ(boxes.Entries().size(), 1u);
    }
}
