// datafile_make <output.qvd> [seed]
//
// Writes an equipment data file of typical symbols in every one of its 6,436 slots, with the
// program's own archive writer, for the start-up measurement (datafile_load). The same seed
// writes the same file.
#include "bench/TypicalSymbol.h"
#include "model/CQuorvexDataFile.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: datafile_make <output.qvd> [seed]\n");
        return 2;
    }
    const unsigned seed = argc == 3 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 6436u;
    try {
        CQuorvexDataFile file(argv[1]);
        FillWithTypicalSymbols(file, seed);
        CFile out(argv[1], CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        CArchive ar(&out, CArchive::store);
        file.Serialize(ar);
        ar.Close();
        out.Close();
    } catch (const CException& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.GetErrorMessage().GetString());
        return 1;
    }
    return 0;
}
