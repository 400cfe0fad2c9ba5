// The modules of one selectable class, shared by all its components in the process, and the
// steps of the selection that every selectable class repeats around them.
//
// A class keeps one list for the life of the program: a module is added once its library passed
// the version check and is never removed, so a library found missing or of another version is
// tried again at the next selection. Modules are found again by maker code and full library
// path (exact comparison).
#pragma once

#include "model/CEquipment.h"
#include "model/selection/CAPISelectionModule.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <memory>
#include <vector>

class CAPISelectionModuleList {
public:
    // Makes the class's module for a maker and a library path.
    using Factory = std::unique_ptr<CAPISelectionModule> (*)(WORD manufacturer, const CString& path);

    // The module of the maker and path; null when there is none yet.
    CAPISelectionModule* Find(WORD manufacturer, const CString& path);
    // Takes the module and answers it.
    CAPISelectionModule* Add(std::unique_ptr<CAPISelectionModule> module);
    int GetSize() const { return static_cast<int>(m_Modules.size()); }

private:
    std::vector<std::unique_ptr<CAPISelectionModule>> m_Modules;
};

// A library count that is read as a list of models.
constexpr bool IsSelectionListCount(int count)
{
    return count >= 1 && count <= CAPISelectionModule::MaxListCount;
}

// The module that serves the equipment's preferred maker. relativePath is the maker's library
// below the selection folder; null when the maker has no library, which sets the selection error
// to -7. A module not yet listed is made and kept only when its library answers the expected
// version; otherwise the error becomes -6. Null in both failures.
CAPISelectionModule* FindSelectionModule(CEquipment& equipment, CAPISelectionModuleList& modules,
                                         const char* relativePath, CAPISelectionModuleList::Factory make);

// A count or code that is not a list becomes the selection error when none is stored yet, or
// when it is larger, both read as unsigned 32-bit numbers.
void MergeSelectionStatus(CEquipment& equipment, int count);

// A class's CalcSelectionList: empties the list, then, through the module of the equipment's
// maker, fills it with records 0..n-1 when the library's count n is a list, or merges the count
// into the selection error. True when the list holds a record.
template <class Output>
bool CalcClassSelectionList(CEquipment& equipment, CAPISelectionModuleList& modules, const char* relativePath,
                            CAPISelectionModuleList::Factory make, const void* input,
                            CArray<Output, const Output&>& list)
{
    list.RemoveAll();
    CAPISelectionModule* module = FindSelectionModule(equipment, modules, relativePath, make);
    if (!module)
        return false;
    const int count = module->CalcSelectionList(input, false);
    if (IsSelectionListCount(count)) {
        for (int i = 0; i < count; ++i) {
            Output record;
            module->GetSpecificationData(i, input, &record);
            list.Add(record);
        }
    } else {
        MergeSelectionStatus(equipment, count);
    }
    return list.GetSize() > 0;
}

// A fixed-size text of a selection record, read up to its terminating zero or its width when
// the library left no zero.
inline CString GetSelectionRecordText(const char* text, std::size_t width)
{
    std::size_t length = 0;
    while (length < width && text[length] != '\0')
        ++length;
    return CString(text, static_cast<int>(length));
}

// Automatic selection is on while the equipment's manual-selection bit is clear.
inline bool IsAutomaticSelectionOn(const CEquipment& equipment)
{
    return (equipment.m_EquipmentFlags & EquipmentFlag::AutomaticSelection) == 0;
}
