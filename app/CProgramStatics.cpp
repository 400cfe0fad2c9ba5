#include "app/CProgramStatics.h"

#include "app/CMainFrame.h"
#include "app/CMyTimer.h"
#include "components/specialties/SpecialtyCatalogues.h"
#include "data/PlantManufacturers.h"
#include "data/ProjectDefaults.h"
#include "model/CComponent.h"
#include "model/project/ComponentFamilyTable.h"
#include "platform/ui/Clipboard.h"

#include <memory>
#include <stdexcept>

namespace {

// The one instance; empty before start-up and after tear-down.
std::unique_ptr<CProgramStatics>& ProgramStaticsInstance()
{
    static std::unique_ptr<CProgramStatics> instance;
    return instance;
}

constexpr BYTE RememberedNeutralizerType = 3;
constexpr BYTE RememberedGlycolFeedSystemType = 2;

} // namespace

CProgramStatics::CProgramStatics()
    : m_ProjectClipboardFormat(static_cast<WORD>(RegisterClipboardFormat("Quorvex Project"))),
      m_CondensateNeutralizerChoice{RememberedNeutralizerType,
                                    GetCondensateNeutralizerManufacturerOfType(RememberedNeutralizerType)},
      m_GlycolFeedSystemChoice{RememberedGlycolFeedSystemType,
                               GetGlycolFeedSystemManufacturerOfType(RememberedGlycolFeedSystemType)},
      m_HalfPageGap(PageGap / 2.0)
{
}

CProgramStatics::~CProgramStatics()
{
    // The component prototypes live for the run; they go with the program's shared state.
    ReleaseComponentPrototypes();
    m_HighlightedComponents.RemoveAll();
}

bool CProgramStatics::StartUp()
{
    std::unique_ptr<CProgramStatics>& instance = ProgramStaticsInstance();
    if (instance)
        return false;
    // In the order the program relies on: the project defaults with their factory values (kept
    // by the project model for the whole process), then the shared state.
    GetProjectDefaults();
    instance.reset(new CProgramStatics());
    // The insertion buttons' remembered variants belong to the run as well.
    ResetToolbarDropDownChoices();
    return true;
}

void CProgramStatics::TearDown()
{
    // A timer left running would fire into an object that is going away.
    CMyTimer::CMyTimerArray& timers = CMyTimer::GetTimers();
    while (timers.GetSize() > 0) {
        CMyTimer* timer = timers.GetAt(timers.GetSize() - 1);
        if (timer)
            timer->Stop();
        else
            timers.RemoveAt(timers.GetSize() - 1);
    }
    ProgramStaticsInstance().reset();
}

bool CProgramStatics::IsStarted()
{
    return ProgramStaticsInstance() != nullptr;
}

CProgramStatics& CProgramStatics::Get()
{
    std::unique_ptr<CProgramStatics>& instance = ProgramStaticsInstance();
    if (!instance)
        throw std::logic_error("the program's shared state is used before start-up");
    return *instance;
}
