// Texts shared by every source file, and the note texts that equipment schedules attach to a
// row. Only their text matters; nothing compares them by address.
#pragma once

namespace StaticText {

// A value that does not apply: property pages show it in such a field, schedules in such a cell.
inline constexpr char NotApplicable[] = "n/a";
// A schedule cell whose value is given in a note of the schedule.
inline constexpr char SeeNote[] = "See note";
// Joins the parts of a description (cost lines, type descriptions, other text lists).
inline constexpr char ListSeparator[] = ", ";

// Schedule notes: equipment status 0 (existing) and 2 (future); status 1 (new) has none.
inline constexpr char ExistingEquipment[] = "EXISTING EQUIPMENT";
inline constexpr char FutureEquipment[] = "FUTURE EQUIPMENT";
// Equipment marked as certified to the pressure-vessel code.
inline constexpr char AsmeCertified[] = "ASME CERTIFIED";

} // namespace StaticText
