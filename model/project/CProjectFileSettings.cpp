// The project's settings in the project file: the blocks before the object lists (flags, names,
// load method, site, annotations, coordination, scales, supplies, printer, fonts). The blocks
// after the notes and after the pipe tables are in CProjectFileSettingsPrefixes.cpp.
//
// A writer writes the current layout only. A reader reads each field when the file's project
// version holds it; a field the file lacks keeps the value of the new project, and fields that
// older versions held and nothing uses any more are read and dropped where they stood.
#include "model/project/CProject.h"

#include "common/CQuorvexFile.h"
#include "model/OldGeometry.h"
#include "model/project/CProjectSettingsExchange.h"
#include "platform/core/CArchive.h"

// ---- Blocks 1 to 7

namespace {

// The old flag bytes (files before version 9) always carried the actual-head-loss bit of pipes
// and the actual-static-pressure bit of ducts set: bits 4 and 6 of the second byte.
constexpr DWORD OldFlagBytesFixedBits = 0x50;
// Files before version 27 calculate the static pressure downstream of terminal units.
constexpr DWORD OldFilesDownstreamTerminalStatic = ProjectOption::DownstreamTerminalStatic;

// The coordination output whose choice the first flag byte of files before version 7 held.
constexpr int OldFlagByteOutput = 1;

// The hidden annotation types: a 32-bit count, then each record. The count is checked against
// the bytes left (each record holds at least its type id and item count) before the list is
// sized, and the project's list changes only once every record has been read.
void ExchangeHiddenAnnotationTypes(CProjectSettingsExchange& x, CAnnotationTypeHiddenArray& list)
{
    CArchive& ar = x.Archive();
    if (x.Storing()) {
        ar << static_cast<DWORD>(list.GetSize());
        for (CAnnotationTypeHidden& record : list)
            record.Serialize(ar, x.File());
        return;
    }
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, sizeof(WORD) + sizeof(DWORD));
    CAnnotationTypeHiddenArray records;
    records.SetSize(static_cast<INT_PTR>(count));
    for (CAnnotationTypeHidden& record : records)
        record.Serialize(ar, x.File());
    list.Copy(records);
}

} // namespace

void CProject::SerializeSettingsHead(CArchive& ar, CQuorvexFile* file, WORD version)
{
    CProjectSettingsExchange x(ar, file, version);

    // Block 1: flags.
    if (x.From(9))
        x.Value(m_OptionFlags);
    if (x.From(46)) {
        x.Value(m_DomesticFlags);
        if (x.Loading() && version == 46)
            m_DomesticFlags &= ~DWORD{0x0C};
    }
    if (x.Within(0, 8)) {
        BYTE first = 0;
        BYTE second = 0;
        ar >> first;
        if (version >= 6)
            ar >> second;
        if (version < 7) {
            // The low three bits chose coordination output 1: enabled by bit 0, its format by
            // bits 1 and 2 (both 4, bit 1 alone 0, bit 2 alone 1, neither: unchanged).
            if (first & 0x01) {
                m_CoordinationEnable[OldFlagByteOutput] = 1;
                switch (first & 0x06) {
                case 0x06:
                    m_CoordinationFormat[OldFlagByteOutput] = 4;
                    break;
                case 0x02:
                    m_CoordinationFormat[OldFlagByteOutput] = 0;
                    break;
                case 0x04:
                    m_CoordinationFormat[OldFlagByteOutput] = 1;
                    break;
                default:
                    break;
                }
            }
            first &= ~BYTE{0x07};
        }
        m_OptionFlags = (static_cast<DWORD>(second | OldFlagBytesFixedBits) << 8) | first;
    }
    if (x.Loading()) {
        if (version < 27)
            m_OptionFlags |= OldFilesDownstreamTerminalStatic;
        ApplyUnitSettings();
    }
    if (x.From(28))
        x.Flag(m_bDisplayGridSchematic);
    if (x.From(14)) {
        x.Flag(m_bDisplayGridFloorPlan);
        x.Flag(m_bSnapGridFloorPlan);
        x.Reserved();
    }
    if (x.From(48))
        x.Reserved();
    if (x.Within(29, 42))
        x.SkipBytes(1);
    x.Text(m_ProjectName);
    x.Text(m_ProjectLocation);
    if (x.From(50)) {
        x.Value(m_LoadCalculationMethod);
        m_ASHRAECLTDDataProject.Serialize(ar, file);
        m_ManualJDataProject.Serialize(ar, file);
    } else {
        // Older projects knew only the CLTD method.
        m_LoadCalculationMethod = 1;
    }

    // Site.
    if (x.From(14)) {
        x.Flag(m_bInputWeatherData);
        x.Text(m_WeatherCountry);
        x.Text(m_WeatherProvince);
        x.Text(m_WeatherStation);
        x.Value(m_Latitude);
        x.Flag(m_bLatitudeNorth);
        x.Value(m_Longitude);
        x.Flag(m_bLongitudeEast);
    }
    if (x.From(26))
        x.Value(m_MeanGroundTemperatureHeating);
    if (x.From(14))
        x.Value(m_MeanDailyRangeCooling);
    x.Value(m_Altitude);
    for (int season = 0; season < 2; ++season) {
        m_OutsideAir[season].Serialize(ar, file);
        if (x.From(50))
            m_IndoorAir[season].Serialize(ar, file);
        // Versions 54 to 56 kept the ventilation record's configuration code here.
        if (x.Within(54, 56))
            ar >> m_ASHRAE62DataProject.m_DistributionConfiguration[season];
    }

    // Block 2: annotations.
    if (x.From(14)) {
        x.Value(m_AnnotationItems);
    } else {
        BYTE items = 0;
        ar >> items;
        m_AnnotationItems = items;
    }
    // The floor-plan room zone item came with version 32 and is shown in older projects.
    if (x.Loading() && version < 32)
        m_AnnotationItems |= 0x400;
    if (x.From(27)) {
        x.Flag(m_bShowAnnotationSeasonColors);
        x.Value(m_AnnotationColorHeating);
        x.Value(m_AnnotationColorCooling);
        x.Value(m_AnnotationColorAll);
    }
    if (x.From(51))
        ExchangeHiddenAnnotationTypes(x, m_AnnotationTypeHiddenArray);

    // Block 4: coordination outputs.
    if (x.From(12)) {
        if (x.Storing()) {
            ar << m_CoordinationMask << m_CoordinationFlags;
        } else {
            DWORD flags = 0;
            ar >> m_CoordinationMask >> flags;
            // Only the kinds that the project lets loaded data choose come from the file.
            m_CoordinationFlags = (m_CoordinationFlags & ~m_CoordinationMask) | (flags & m_CoordinationMask);
        }
    }
    if (x.From(40))
        x.Flag(m_bCoordinationDxfSeparateSheets);
    if (x.From(12)) {
        BYTE count = CoordinationOutputCount;
        x.Value(count);
        if (count > CoordinationOutputCount)
            ThrowInvalidFileFormat(ar, count, CoordinationOutputCount,
                                   "CProject: bCount > CoordinationExportType_Total");
        for (int i = 0; i < count; ++i) {
            x.Value(m_CoordinationEnable[i]);
            x.Value(m_CoordinationFormat[i]);
        }
    }
    if (x.Within(7, 11)) {
        BYTE flags = 0;
        ar >> flags;
        m_CoordinationFlags = (m_CoordinationFlags & ~DWORD{0x07}) | (flags & 0x07);
        // One byte per output 0 to 2: 0 disabled, 1 to 6 enabled with format 0 to 5.
        for (int i = 0; i < 3; ++i) {
            BYTE choice = 0;
            ar >> choice;
            if (choice == 0) {
                m_CoordinationEnable[i] = 0;
            } else if (choice <= 6) {
                m_CoordinationEnable[i] = 1;
                m_CoordinationFormat[i] = static_cast<BYTE>(choice - 1);
            }
        }
    }

    // Block 5: scales, grids, PDF background, colours, supplies, fuels.
    x.Value(m_SchematicScale);
    if (x.From(28)) {
        x.Value(m_GridMajorSpacing);
        x.Value(m_GridMinorDivisions);
    }
    if (x.From(14)) {
        x.Value(m_FloorPlanScale);
        x.Value(m_FloorPlanGridSpacing);
    }
    if (x.From(49))
        m_PDFBackground.Serialize(ar, file);
    x.Value(m_ColourScheme);
    m_VoltPhaseMotorLarge.Serialize(ar, file);
    m_VoltPhaseMotorSmall.Serialize(ar, file);
    x.Value(m_MotorLargeMinimumSize);
    if (x.Loading())
        m_UnitSystem.AdjustMotorSize(m_MotorLargeMinimumSize);
    if (x.From(48))
        m_VoltPhaseEnergyRecoveryAA.Serialize(ar, file);
    if (x.From(18))
        m_VoltPhaseFanCoil.Serialize(ar, file);
    else
        m_VoltPhaseFanCoil = m_VoltPhaseMotorSmall;
    if (x.From(24))
        m_VoltPhaseHeatPumpFA.Serialize(ar, file);
    if (x.Within(24, 48)) {
        CVoltPhase unused;
        unused.Serialize(ar, file);
    }
    if (x.From(27)) {
        m_VoltPhaseTerminalSingleDuctElectricCoil.Serialize(ar, file);
        m_VoltPhaseTerminalFanPowered.Serialize(ar, file);
        m_VoltPhaseTerminalFanPoweredElectricCoil.Serialize(ar, file);
    }
    if (x.From(48))
        m_VoltPhaseUnitHeater.Serialize(ar, file);
    if (x.From(10)) {
        x.Value(m_HeatingValuePropane);
        x.Value(m_HeatingValueNaturalGas);
    }

    // Block 6: ventilation, printer and page.
    if (x.From(57))
        m_ASHRAE62DataProject.Serialize(ar, file);
    x.Text(m_PrinterName);
    // Before 14 the page size and margins were 32-bit values in hundredths of an inch.
    if (x.From(14)) {
        x.Value(m_PageSize);
    } else {
        m_PageSize.cx = ReadHundredths(ar);
        m_PageSize.cy = ReadHundredths(ar);
    }
    x.Value(m_PageOrientation);
    x.Value(m_PaperSizeNumber);
    if (x.From(14)) {
        x.Value(m_PageMargins);
    } else {
        m_PageMargins.left = ReadHundredths(ar);
        m_PageMargins.top = ReadHundredths(ar);
        m_PageMargins.right = ReadHundredths(ar);
        m_PageMargins.bottom = ReadHundredths(ar);
    }

    // Block 7: fonts.
    using namespace ProjectFont;
    const auto font = [&](int which) { m_AnnotationFonts[which].Serialize(ar, file); };
    font(Project);
    font(ComponentIdMajor);
    font(ComponentOtherMajor);
    if (x.From(24)) {
        font(ComponentIdMinor);
        font(ComponentOtherMinor);
    }
    font(ConnectorId);
    font(ConnectorOther);
    font(Text);
    if (x.From(14)) {
        font(FloorPlanObjId);
        font(FloorPlanObjOther);
        font(FloorPlanComponentIdMajor);
        font(FloorPlanComponentOtherMajor);
    }
    if (x.From(33)) {
        font(FloorPlanComponentIdMinor);
        font(FloorPlanComponentOtherMinor);
    }
    if (x.From(14)) {
        font(FloorPlanConnectorId);
        font(FloorPlanConnectorOther);
        font(FloorPlanText);
    }
}
