// libFuzzer target: the wizard data file reader (file header, version table, the hydronic-system
// description with its plant records, loops and loads) on arbitrary bytes. Every input must end
// in a good read or an exception the program handles, never a crash, a hang or a huge
// allocation; a refused input leaves the description as it was. Seeds: systemhydronic_fuzz_seeds
// writes valid wizard data files to start from.
#include "app/CQuorvexSystemHydronicFile.h"
#include "app/CSystemHydronic.h"
#include "platform/core/CFile.h"
#include "platform/core/MessageBox.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        SetMessageBoxHandler([](const CString&, const CString&, UINT type) { return DefaultMessageBoxAnswer(type); });
        return true;
    }();
    (void)ready;
    CSystemHydronic system(true);
    system.m_MechanicalRoomLocation = 7; // a value no file is needed to hold
    CMemFile mem(data, size);
    try {
        CArchive ar(&mem, CArchive::load);
        CQuorvexSystemHydronicFile file(&system);
        file.Serialize(ar);
    } catch (const CException&) {
        if (system.m_MechanicalRoomLocation != 7 || system.m_LoopArray.GetSize() != 0)
            std::abort(); // a refused file changed the description
    }
    return 0;
}
