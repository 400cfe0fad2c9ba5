// The project's content in its file: the blocks in file order, each gated by the version the
// file was written with.
//
// Blocks (a block "from N" is in files of version N and later):
//    1-7  settings: flags, names, load method and site, design air, annotation display,
//         coordination, scales and supplies, printer, fonts    (SerializeSettingsHead)
//    8    object lists, components to control points            (SerializeObjectLists)
//    9    fixture-unit tables, from 47                          (SerializeFixtureUnitTables)
//   10    manufacturer preferences, versions 19 to 24 only      (LoadManufacturerPreferences)
//   11    notes                                                 (SerializeNotes)
//         version 0 ends here with 46 bytes nothing uses
//   12    settings after the notes, from 1                      (SerializeSettingsAfterNotes)
//   13    pipe tables                                           (SerializePipeTables)
//   14    settings after the pipe tables, from 1                (SerializeSettingsAfterPipeTables)
//
// A writer writes only the current layout; a reader reads every version up to it, and a field a
// file does not hold keeps what the new project gave it.
//
// What each version added (the fields themselves are with the blocks' readers):
//    0  flag bytes, names, altitude, outside air, scale, colour scheme, motor supplies, printer,
//       page in hundredths, six fonts; components, connectors, annotations, physical
//       connections, notes; 46 bytes nothing uses
//    1  blocks 12 to 14 (the first tag prefixes)      2  four option bytes (to 18)
//    3-5  more tag prefixes                           6  second flags byte
//    7  coordination output bytes (to 11)             8  connector arrow spacing
//    9  project flags as a 32-bit word               10  fuel heating values; first pipe tables
//   11  steam filter prefix                          12  coordination's current form; cost records
//   13  electrical records                           14  floor plan; site; page as doubles
//   15  shapes                                   16-18  prefixes, fan-coil supply
//   19  manufacturer preferences (to 24)         20-23  prefixes and settings; option bytes end
//   24  linked files, control points             26-27  ground temperature; season colours
//   28  transfer air after the physical connections; schematic grid
//   29  transfer air after the connectors         30  prefixes
//   31  related documents                     32-35  prefixes, chilled beam settings
//   36  controls viewports; wiring cost lines 37-45  prefixes, material records, cost lists
//   46  domestic flags; first domestic and drain-waste-vent tables
//   47  fixture-unit tables; current domestic and drain-waste-vent tables
//   48  supplies and settings                      49  PDF background
//   50  load method with both methods' project data; indoor air
//   51  hidden annotation types                    52  whole diameter lists
//   53-56  prefixes; ventilation byte per season (54 to 56)
//   57  ASHRAE 62.1 project data
// Version 25 only dropped the manufacturer preferences.
#include "model/project/CProject.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CEquipment.h"
#include "platform/core/CFile.h"

static_assert(CProject::FileVersion == ArchiveVersion::Project);

// Named: the files of a unity build share one translation unit.
namespace ProjectFileLayout {

// Project option bit: an empty open-properties shortcut file stands beside the project file.
constexpr DWORD OpenPropertiesShortcut = 0x400;

// Bytes at the end of a version-0 project that nothing uses.
constexpr int Version0TrailingBytes = 46;

} // namespace ProjectFileLayout

void CProject::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::Project, FileVersion);
        if (m_OptionFlags & ProjectFileLayout::OpenPropertiesShortcut) {
            // Only beside a file on disk: a memory archive (clipboard, merge) has no path.
            const CFile* target = ar.GetFile();
            const CString path = target ? target->GetFilePath() : CString();
            if (!path.IsEmpty())
                CreateOpenPropertiesShortcut(path, CString());
        }
        SerializeSettingsHead(ar, file, FileVersion);
        SerializeObjectLists(ar, file, FileVersion);
        SerializeFixtureUnitTables(ar, file, FileVersion);
        SerializeNotes(ar, file, FileVersion);
        SerializeSettingsAfterNotes(ar, file, FileVersion);
        SerializePipeTables(ar, file, FileVersion);
        SerializeSettingsAfterPipeTables(ar, file, FileVersion);
        return;
    }

    m_ConversionNotices = 0;
    m_CutLinks.clear();
    const WORD version = file->GetObjectVersion(ClassTag::Project);
    // A file without the project's entry answers 0xFFFF, which is refused here too.
    if (version > FileVersion)
        ThrowInvalidFileFormat(ar, version, FileVersion, "CProject");

    SerializeSettingsHead(ar, file, version);
    {
        struct ReadingLists {
            bool& m_Flag;
            explicit ReadingLists(bool& flag) : m_Flag(flag) { m_Flag = true; }
            ~ReadingLists() { m_Flag = false; }
        } reading(m_bReadingObjectLists);
        SerializeObjectLists(ar, file, version);
    }
    LimitLoadedChains();
    SerializeFixtureUnitTables(ar, file, version);
    LoadManufacturerPreferences(ar, file, version);
    SerializeNotes(ar, file, version);
    // The site as read (or as the new project had it when the file has no site fields). Names
    // that the station table does not hold are kept as read: emptied, they would be saved empty,
    // and an empty name picks the table's first entry when the file is opened again, which would
    // then replace the site with the data of a station nobody chose.
    {
        const CString country = m_WeatherCountry;
        const CString province = m_WeatherProvince;
        const CString station = m_WeatherStation;
        if (!SetWeatherLocation(m_bInputWeatherData != 0, country, province, station)) {
            m_WeatherCountry = country;
            m_WeatherProvince = province;
            m_WeatherStation = station;
        }
    }

    if (version == 0) {
        SkipBytes(ar, ProjectFileLayout::Version0TrailingBytes);
    } else {
        SerializeSettingsAfterNotes(ar, file, version);
        SerializePipeTables(ar, file, version);
        SerializeSettingsAfterPipeTables(ar, file, version);
    }
    RunLoadFixups();
}
