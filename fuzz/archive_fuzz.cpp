// libFuzzer target: archive primitives and every string form on arbitrary bytes.
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CMemFile mem(data, size);
    try {
        CArchive ar(&mem, CArchive::load);
        for (;;) {
            BYTE kind = 0;
            ar >> kind;
            switch (kind % 4) {
            case 0: {
                CString s;
                ar >> s;
                break;
            }
            case 1: {
                double d = 0;
                ar >> d;
                break;
            }
            case 2: {
                DWORD n = 0;
                ar >> n;
                ar.CheckCount(n, 8);
                break;
            }
            default: {
                WORD w = 0;
                ar >> w;
                break;
            }
            }
        }
    } catch (const CException&) {
    }
    return 0;
}
