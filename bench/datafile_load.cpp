// datafile_load <file.qvd> [-v]
//
// Start-up cost of the equipment data file as the program pays it: one process loads the file
// once, as the program does at start, and exits (deleting the symbols on the way out). Time the
// whole process from outside, for example
//   hyperfine -N --warmup 3 'taskset -c 4 ./datafile_load vantrel.qvd'
//   /usr/bin/time -v taskset -c 4 ./datafile_load vantrel.qvd
// With -v it also prints the symbols loaded, the time of the load alone and the peak memory.
#include "model/CQuorvexDataFile.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include <sys/resource.h>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "-v") != 0)) {
        std::fprintf(stderr, "usage: datafile_load <file.qvd> [-v]\n");
        return 2;
    }
    const bool verbose = argc == 3;
    const auto start = std::chrono::steady_clock::now();
    CQuorvexDataFile file(argv[1]);
    if (!file.Load())
        return 1; // the loader has said why
    const auto end = std::chrono::steady_clock::now();
    if (verbose) {
        int symbols = 0;
        for (WORD id = 0; id < CQuorvexDataFile::SlotCount; ++id)
            symbols += file.GetMaster(id) ? 1 : 0;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%d symbols, load %.2f ms, peak memory %ld KiB\n", symbols,
                    std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss);
    }
    return 0;
}
