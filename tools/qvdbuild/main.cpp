// qvdbuild <output.qvd> <source> [<source> ...]
//
// Reads the symbol sources and writes the equipment data file that the program loads from
// beside itself. A source that the data file's reader would not take stops the build with a
// message naming the file and the line; the output is then left as it was.
#include "model/CQuorvexDataFile.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "tools/qvdbuild/CSymbolSource.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: qvdbuild <output.qvd> <source> [<source> ...]\n");
        return 2;
    }
    const CString output = argv[1];

    CSymbolSource source;
    for (int i = 2; i < argc; ++i) {
        if (!source.ReadFile(argv[i])) {
            std::fprintf(stderr, "%s\n", source.GetError().GetString());
            return 1;
        }
    }
    const int symbols = source.GetSymbolCount();

    // Written beside the output and renamed over it, so a failed write never leaves a
    // truncated data file where the program looks for one.
    const CString temporary = output + ".part";
    try {
        CQuorvexDataFile dataFile(output);
        source.MoveInto(dataFile);
        CFile file(temporary, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        CArchive ar(&file, CArchive::store);
        dataFile.Serialize(ar);
        ar.Close();
        file.Close();
    } catch (const CException& e) {
        std::fprintf(stderr, "%s: %s\n", temporary.GetString(), e.GetErrorMessage().GetString());
        std::error_code ignored;
        std::filesystem::remove(temporary.GetString(), ignored);
        return 1;
    }
    std::error_code error;
    std::filesystem::rename(temporary.GetString(), output.GetString(), error);
    if (error) {
        std::fprintf(stderr, "%s: %s\n", output.GetString(), error.message().c_str());
        return 1;
    }
    std::printf("qvdbuild: %d symbols written to %s\n", symbols, output.GetString());
    return 0;
}
