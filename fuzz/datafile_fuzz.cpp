// libFuzzer target: the equipment data file reader on arbitrary bytes. Every input must end in
// a good read or an exception the program handles, never a crash, a hang or a huge allocation.
#include "model/CQuorvexDataFile.h"
#include "platform/core/CFile.h"
#include "platform/core/MessageBox.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const MessageBoxHandler quiet = SetMessageBoxHandler([](const CString&, const CString&, UINT type) {
        return DefaultMessageBoxAnswer(type);
    });
    (void)quiet;
    CMemFile mem(data, size);
    CQuorvexDataFile file("");
    try {
        CArchive ar(&mem, CArchive::load);
        file.Serialize(ar);
    } catch (const CException&) {
    }
    return 0;
}
