#include "model/selection/CAPISelectionModuleList.h"

#include "model/selection/SelectionFolder.h"

CAPISelectionModule* CAPISelectionModuleList::Find(WORD manufacturer, const CString& path)
{
    for (const std::unique_ptr<CAPISelectionModule>& module : m_Modules) {
        if (module->GetManufacturerCode() == manufacturer && module->GetLibraryPath().str() == path.str())
            return module.get();
    }
    return nullptr;
}

CAPISelectionModule* CAPISelectionModuleList::Add(std::unique_ptr<CAPISelectionModule> module)
{
    m_Modules.push_back(std::move(module));
    return m_Modules.back().get();
}

CAPISelectionModule* FindSelectionModule(CEquipment& equipment, CAPISelectionModuleList& modules,
                                         const char* relativePath, CAPISelectionModuleList::Factory make)
{
    if (!relativePath) {
        equipment.m_SelectionError = SelectionError::NoManufacturer;
        return nullptr;
    }
    const WORD maker = equipment.m_PreferredManufacturer;
    const CString path = GetSelectionFolder() + relativePath;
    if (CAPISelectionModule* found = modules.Find(maker, path))
        return found;
    std::unique_ptr<CAPISelectionModule> module = make(maker, path);
    if (!module || !module->IsVersionCompatible()) {
        equipment.m_SelectionError = SelectionError::ModuleUnavailable;
        return nullptr;
    }
    return modules.Add(std::move(module));
}

void MergeSelectionStatus(CEquipment& equipment, int count)
{
    if (equipment.m_SelectionError == SelectionError::None ||
        static_cast<DWORD>(count) > static_cast<DWORD>(equipment.m_SelectionError))
        equipment.m_SelectionError = count;
}
