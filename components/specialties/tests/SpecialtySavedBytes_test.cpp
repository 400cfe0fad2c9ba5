// The specialties' records, byte for byte, as they were written before their fields became
// rows: each stored field a value of its own, so that a swapped or dropped field shows.
#include "components/specialties/CCondensateNeutralizer.h"
#include "components/specialties/CFlowSwitch.h"
#include "components/specialties/CFluidFilter.h"
#include "components/specialties/tests/SpecialtyTestKit.h"

#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "model/tests/SavedBytesFixture.h"

#include <gtest/gtest.h>

using ProjectRecords::CProjectRecordFile;

namespace {

class SpecialtySavedBytesTest : public SpecialtyTest {};

} // namespace

TEST_F(SpecialtySavedBytesTest, FlowSwitch)
{
    CFlowSwitch s(&m_Project, 1);
    s.m_Type = 7;
    s.m_LocationText = "Riser 2";
    s.m_Length = 1.25;
    s.m_Width = 2.25;
    s.m_Height = 3.25;
    s.m_FittingSize = 1.5;
    s.m_PressureRating = 175.0;
    s.m_ControlCircuit.Set(24, 1);
    s.m_EmergencyPower = 1;
    s.m_ElectricalPowerBy = 3;
    s.m_SelectionBasis.m_One = 9;
    s.m_SelectionBasis.m_Type = 11;
    s.m_SelectionBasis.m_MaxPressure = 87.5;
    CProjectRecordFile out(&m_Project);
    SavedBytesFixture::ExpectSameAsFixture(RecordArchive::Store(s, out),
                                           "components/specialties/tests/data/CFlowSwitch.hex");
}

TEST_F(SpecialtySavedBytesTest, CondensateNeutralizer)
{
    CCondensateNeutralizer n(&m_Project, 5);
    n.m_Type = 6;
    n.m_LocationText = "Boiler room";
    n.m_Length = 4.5;
    n.m_Width = 5.5;
    n.m_Height = 6.5;
    n.m_Weight = 7.5;
    n.m_FittingSize = 1.25;
    n.m_SelectionBasis.m_Count = 2;
    n.m_SelectionBasis.m_Type = 8;
    n.m_SelectionBasis.m_Efficiency = 91.5;
    n.m_SelectionBasis.m_Loads[0] = 120000.0;
    n.m_SelectionBasis.m_Loads[1] = 80000.0;
    CProjectRecordFile out(&m_Project);
    SavedBytesFixture::ExpectSameAsFixture(RecordArchive::Store(n, out),
                                           "components/specialties/tests/data/CCondensateNeutralizer.hex");
}

TEST_F(SpecialtySavedBytesTest, FluidFilter)
{
    CFluidFilter f(&m_Project, 2);
    f.m_ConnectionSizeFixed = 1;
    f.m_Type = 0;
    f.m_LocationText = "Plant";
    f.m_Volume = 4.5;
    f.m_AdditionalItemName = "Valves";
    f.m_Length = 11.0;
    f.m_Width = 12.0;
    f.m_Height = 13.0;
    f.m_ConnectionSize = 1.5;
    f.m_PressureRating = 175.0;
    FluidFilterSelectionData& b = f.m_SelectionBasis;
    b.m_Count = 2;
    b.m_Type = 3;
    b.m_FluidType = 4;
    b.m_Concentration = 40.0;
    b.m_MaxPressure = 95.0;
    b.m_PipeSize = 2.5;
    for (int s = 0; s < 2; ++s) {
        const double k = 10.0 * s;
        f.m_FlowPortion[s] = 0.25 + k;
        f.m_DesignHeadLoss[s] = 1.5 + k;
        f.m_ActualHeadLoss[s] = 2.5 + k;
        f.m_AdditionalHeadLoss[s] = 3.5 + k;
        b.m_Flows[s] = 4.5 + k;
        b.m_HeadLosses[s] = 5.5 + k;
    }
    CProjectRecordFile out(&m_Project);
    SavedBytesFixture::ExpectSameAsFixture(RecordArchive::Store(f, out),
                                           "components/specialties/tests/data/CFluidFilter.hex");
}
