// libFuzzer target: the whole project reader (file header, version table, every block of the
// project and the steps after loading) on arbitrary bytes, with every class the program knows. Every input must end in a good read or
// an exception the program handles, never a crash, a hang or a huge allocation. Seeds:
// project_fuzz_seeds writes valid project files of the current version to start from.
#include "app/CQuorvexProjectFile.h"
#include "fuzz/ProjectFuzz.h"
#include "platform/core/CFile.h"
#include "platform/core/MessageBox.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        ProjectFuzz::StartLikeTheProgram();
        return true;
    }();
    (void)ready;
    CMemFile mem(data, size);
    CQuorvexProjectFile file(nullptr, true);
    try {
        CArchive ar(&mem, CArchive::load);
        file.Serialize(ar);
    } catch (const CException&) {
    }
    return 0;
}
