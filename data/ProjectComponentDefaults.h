// The per-component-type settings of new projects: their setting names and factory values, the
// registry values in which part of them is kept from run to run, and the program-wide copy
// (ProjectComponentDefaults) from which every new project starts and into which storing a
// project's settings as defaults copies them back.
#pragma once

#include "platform/core/Types.h"

class CProjectComponentSettings;

// The name of one text setting and its factory value.
struct ComponentTextSetting {
    const char* m_Name;    // setting name, such as "Tag Prefix, Coil, 1"
    const char* m_Default; // factory value
};

// One registry value of the per-type settings: section, value name, the setting it keeps, and
// the first program version whose branch holds it (major * 100 + minor: 101 for 1.1).
struct ComponentRegistryValue {
    const char* m_Section;
    const char* m_Value;
    int m_Setting;      // TagPrefix or CalloutText index
    int m_FirstVersion; // major * 100 + minor
};

// The name and factory value of a TagPrefix / CalloutText index; null for an index outside the
// table.
const ComponentTextSetting* GetTagPrefixSetting(int which);
const ComponentTextSetting* GetCalloutTextSetting(int which);

// The tag-prefix registry values, in the order the registry exchange visits them, in three runs
// with the hydronic pipe's values between the second and the third: the sections "Air
// Separator" to "Joint, Pipe, Expansion", then "Pipe, Hydronic" alone, then "Pump" to "Floor
// Plan Window". Each run ends with a row whose section is null. The fan coil's preferences live
// in the section of TagPrefix::FanCoil after its "ID".
const ComponentRegistryValue* GetTagPrefixRegistryValues(int run);

// The callout texts kept in section "Project" (from branch 3.1 on), in exchange order, ended by
// a row whose section is null; the four air-to-fluid heat-pump texts are not among them (their
// names depend on the branch, see GetHeatPumpAFCalloutValueName).
const ComponentRegistryValue* GetCalloutRegistryValues();
// The registry value name of one of the four air-to-fluid heat-pump callout texts (index 0..3:
// heating supply, heating return, cooling supply, cooling return) in the branch of that
// version: "Air-to-Fluid" names from 3.2 on, "Air-Cooled" names in 3.1; null before 3.1 or for
// another index.
const char* GetHeatPumpAFCalloutValueName(int index, int version);

// The section of the fan coil's preferences and the name of each.
namespace FanCoilRegistry {
constexpr const char* Section = "Fan Coil";
constexpr const char* FanSpeed = "Fan Speed";
constexpr const char* AllowedLoadDeficiency = "Allowed Load Deficiency";
constexpr const char* AllowedAirflowDeficiency = "Allowed Airflow Deficiency";
constexpr const char* EnteringAir = "Entering Air";
constexpr const char* IgnoreDesignHeadLoss = "Ignore Design Head Loss For Selection";
constexpr int FirstVersion = 101;
} // namespace FanCoilRegistry

// The program-wide per-type defaults. They hold the factory values from start-up until a
// project's settings are stored as defaults or read from the registry; user-interface thread
// only.
class ProjectComponentDefaults {
public:
    static CProjectComponentSettings& Get();
};
