#include "model/project/CProject.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/project/CCalculationMonitor.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using SelectionCalls = std::vector<std::string>;

// Equipment that notes each step of the selection and answers from a script: SelectModel's
// change and IsSelectionStale's answer per call (the last answer repeats).
template <class Base> class CScriptedEquipment : public Base {
public:
    CScriptedEquipment(CProject* project, SelectionCalls& log, const char* name, WORD tag)
        : Base(project), m_Log(log), m_Name(name)
    {
        this->m_ClassTag = tag;
    }
    void UpdateIfModified() override { m_Log.push_back("update " + m_Name); }
    bool SelectModel(int mode, bool openSheet) override
    {
        m_Log.push_back("select " + m_Name);
        EXPECT_EQ(mode, 1);
        EXPECT_FALSE(openSheet);
        return Next(m_Changes, m_Selects++);
    }
    bool IsSelectionStale() const override
    {
        m_Log.push_back("stale? " + m_Name);
        return Next(m_Stale, m_StaleAsked++);
    }
    std::vector<bool> m_Changes{false};
    std::vector<bool> m_Stale{false};
    int m_Selects = 0;
    mutable int m_StaleAsked = 0;

private:
    static bool Next(const std::vector<bool>& script, int call)
    {
        return script[std::min<std::size_t>(static_cast<std::size_t>(call), script.size() - 1)];
    }
    SelectionCalls& m_Log;
    std::string m_Name;
};

using CScriptedComponent = CScriptedEquipment<CComponent>;
using CScriptedConnector = CScriptedEquipment<CConnector>;

// Counts the wait cursors: the command's own, and one per calculation.
class CWaitCounter : public CCalculationMonitor {
public:
    CancelRequest TakeCancelRequest() override { return m_bCancel ? CancelRequest::Escape : CancelRequest::None; }
    void BeginWait() override { ++m_Waits; }
    bool m_bCancel = false;
    int m_Waits = 0;
};

class EquipmentSelectionTest : public ::testing::Test {
protected:
    EquipmentSelectionTest() : project(ProjectTestKit::TestDocument())
    {
        project.SetCalculationMonitor(&monitor);
        boiler = Add(new CScriptedComponent(&project, log, "boiler", ClassTag::Boiler));
        pump = Add(new CScriptedComponent(&project, log, "pump", ClassTag::Pump));
        tank = Add(new CScriptedComponent(&project, log, "tank", ClassTag::ExpansionTank));
        manual = Add(new CScriptedComponent(&project, log, "manual boiler", ClassTag::Boiler));
        manual->m_EquipmentFlags |= EquipmentFlag::AutomaticSelection;
        pipe = new CScriptedConnector(&project, log, "pipe", ClassTag::Connector);
        project.InsertConnector(pipe);
        log.clear();
    }
    CScriptedComponent* Add(CScriptedComponent* component)
    {
        project.InsertComponent(component, nullptr);
        return component;
    }
    int Count(const std::string& call) const { return static_cast<int>(std::count(log.begin(), log.end(), call)); }

    SelectionCalls log;
    CProject project;
    CWaitCounter monitor;
    CMessageBoxRecorder messages;
    CScriptedComponent *boiler, *pump, *tank, *manual;
    CScriptedConnector* pipe;
};

TEST_F(EquipmentSelectionTest, TheRestFirstThenTheDeferredClassesAndFlaggedItemsNever)
{
    project.m_bBackupPending = 0;
    project.SelectAllEquipment();
    const SelectionCalls expected = {
        "update boiler", "select boiler", "update pipe", "select pipe", // first list, components then connectors
        "update pump",   "select pump",   "update tank", "select tank", // deferred list in full
        "update pump",   "stale? pump",   "update tank", "stale? tank", // one settling pass: nothing stale
    };
    EXPECT_EQ(expected, log);
    // Nothing changed: no calculation (only the command's own wait) and no modified mark.
    EXPECT_EQ(monitor.m_Waits, 1);
    EXPECT_EQ(project.m_bBackupPending, 0);
    EXPECT_TRUE(messages.Entries().empty());
}

// Settling passes by what the deferred pump answers; the tank never goes stale. Calculations:
// one per round that changed a selection (the first list never changes here).
TEST_F(EquipmentSelectionTest, SettlingPassesAreBoundedAndStopWhenNothingChanges)
{
    struct Case {
        const char* name;
        std::vector<bool> stale;   // per settling pass
        std::vector<bool> changes; // per SelectModel call of the pump: the full round first
        int passes;
        int calculations;
    };
    const Case cases[] = {
        // Stale and changed every time: the full round and exactly five passes, each recalculated.
        {"never settles", {true}, {true}, 5, 6},
        // Stale twice, then fits: the third pass meets nothing stale.
        {"settles after two", {true, true, false}, {true, true, true}, 3, 3},
        // Stale, but selecting again gives the same model: the pass changes nothing and ends it.
        {"stale without change", {true}, {true, false}, 1, 1},
        {"nothing changes at all", {false}, {false}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        monitor.m_Waits = 0;
        pump->m_Selects = 0;
        pump->m_StaleAsked = 0;
        pump->m_Stale = c.stale;
        pump->m_Changes = c.changes;
        project.SelectAllEquipment();
        EXPECT_EQ(Count("stale? pump"), c.passes);
        EXPECT_EQ(Count("stale? tank"), c.passes);
        EXPECT_EQ(Count("select tank"), 1); // the tank is never stale
        EXPECT_EQ(monitor.m_Waits, 1 + c.calculations);
    }
}

TEST_F(EquipmentSelectionTest, WithoutDeferredItemsOnlyTheFirstListIsSelected)
{
    project.RemoveObject(pump);
    project.RemoveObject(tank);
    log.clear();
    boiler->m_Changes = {true};
    project.SelectAllEquipment();
    EXPECT_EQ(Count("select boiler"), 1);
    EXPECT_EQ(Count("select pipe"), 1);
    EXPECT_EQ(Count("stale? pump") + Count("stale? tank"), 0);
    EXPECT_EQ(monitor.m_Waits, 2); // the command and one calculation
}

TEST_F(EquipmentSelectionTest, ACancelledCalculationStopsBeforeAnythingIsSelected)
{
    project.m_OptionFlags |= ProjectOption::ManualRecalculation; // no switch-to-manual notice
    project.m_bRecalculationNeeded = true;
    monitor.m_bCancel = true;
    messages.Script({IDYES});
    project.SelectAllEquipment();
    EXPECT_EQ(Count("select boiler") + Count("select pump") + Count("select pipe"), 0);
    ASSERT_FALSE(messages.Entries().empty());
    EXPECT_EQ(messages.Entries().back().text,
              CString("Since project calculations were cancelled before completion,\nEquipment selection will not be "
                      "completed."));
}

TEST(EquipmentSelectionClasses, TheEightDeferredClasses)
{
    for (WORD tag : {ClassTag::ExpansionTank, ClassTag::Fan, ClassTag::Pump, ClassTag::FanCoil, ClassTag::HeatPumpFA,
                     ClassTag::ActiveChilledBeam, ClassTag::CondensateNeutralizer, ClassTag::PassiveChilledBeam})
        EXPECT_TRUE(CProject::IsDeferredSelectionTag(tag)) << tag;
    for (WORD tag : {ClassTag::Boiler, ClassTag::Connector, WORD{0x100D}, WORD{0x1091}})
        EXPECT_FALSE(CProject::IsDeferredSelectionTag(tag)) << tag;
}

} // namespace
