// Writes the seed corpus of systemhydronic_fuzz into the folder given: wizard data files of the
// current version, from a new description to one with loops, loads and changed plant records.
//   systemhydronic_fuzz_seeds <folder>
#include "app/CQuorvexSystemHydronicFile.h"
#include "app/CSystemHydronic.h"
#include "platform/core/CFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

bool Write(const std::filesystem::path& path, const std::function<void(CSystemHydronic&)>& fill)
{
    CSystemHydronic system(true);
    fill(system);
    CQuorvexSystemHydronicFile file(&system);
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    file.Serialize(ar);
    ar.Close();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(mem.GetData()), static_cast<std::streamsize>(mem.GetLength()));
    return static_cast<bool>(out);
}

void FillLoops(CSystemHydronic& s)
{
    s.m_PipingDistribution = 1;
    s.m_SystemUsage = 2;
    s.m_HeatingSource = 0;
    s.m_CoolingSource = 3;
    s.m_Boiler.m_Quantity = 2;
    s.m_ChillerWC.m_Fluid = CFluid(FluidPropyleneGlycol, 0.3);
    s.m_LoopArray.SetSize(2);
    s.m_LoopArray[0].m_LoadArray.SetSize(1);
    s.m_LoopArray[1].m_LoadArray.SetSize(3);
    s.m_LoopArray[1].m_LoadArray[2].m_EquipmentTag = "FC-3";
    s.m_LoopArray[1].m_LoadArray[2].m_LoadType = 3;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: systemhydronic_fuzz_seeds <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const bool ok = Write(folder / "new.qvwsh", [](CSystemHydronic&) {}) && Write(folder / "loops.qvwsh", FillLoops);
    return ok ? 0 : 1;
}
