// Throughput of the archive over memory and over a file on disk: bulk doubles, WORD tags and
// short strings, in both directions. Reported as bytes per second.
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

constexpr int kItems = 1 << 16;

enum class Kind { Doubles, Words, Strings };

void WriteItems(CArchive& ar, Kind kind)
{
    static const CString names[] = {"P-1", "Boiler, Hydronic", "AHU-12", "Valve, Balancing", "CH-2"};
    for (int i = 0; i < kItems; ++i) {
        switch (kind) {
        case Kind::Doubles:
            ar << static_cast<double>(i) * 0.5;
            break;
        case Kind::Words:
            ar << static_cast<WORD>(i);
            break;
        case Kind::Strings:
            ar << names[i % 5];
            break;
        }
    }
}

void ReadItems(CArchive& ar, Kind kind)
{
    double d = 0;
    WORD w = 0;
    CString s;
    for (int i = 0; i < kItems; ++i) {
        switch (kind) {
        case Kind::Doubles:
            ar >> d;
            benchmark::DoNotOptimize(d);
            break;
        case Kind::Words:
            ar >> w;
            benchmark::DoNotOptimize(w);
            break;
        case Kind::Strings:
            ar >> s;
            benchmark::DoNotOptimize(s);
            break;
        }
    }
}

void MemoryStore(benchmark::State& state, Kind kind)
{
    ULONGLONG bytes = 0;
    for (auto _ : state) {
        CMemFile file(1 << 20);
        CArchive ar(&file, CArchive::store);
        WriteItems(ar, kind);
        ar.Close();
        bytes += file.GetLength();
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void MemoryLoad(benchmark::State& state, Kind kind)
{
    CMemFile source(1 << 20);
    {
        CArchive ar(&source, CArchive::store);
        WriteItems(ar, kind);
        ar.Close();
    }
    ULONGLONG bytes = 0;
    for (auto _ : state) {
        CMemFile file(source.GetData(), source.GetLength());
        CArchive ar(&file, CArchive::load);
        ReadItems(ar, kind);
        bytes += file.GetLength();
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

std::string TempPath(Kind kind)
{
    return (std::filesystem::temp_directory_path() / ("vt_archive_bench_" + std::to_string(static_cast<int>(kind)) + ".bin"))
        .string();
}

// The file is created once: the figure is the archive's, not the cost of creating files.
void FileStore(benchmark::State& state, Kind kind)
{
    const std::string path = TempPath(kind);
    ULONGLONG bytes = 0;
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        for (auto _ : state) {
            file.SeekToBegin();
            CArchive ar(&file, CArchive::store);
            WriteItems(ar, kind);
            ar.Close();
            bytes += file.GetPosition();
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    std::filesystem::remove(path);
}

void FileLoad(benchmark::State& state, Kind kind)
{
    const std::string path = TempPath(kind);
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        WriteItems(ar, kind);
        ar.Close();
    }
    ULONGLONG bytes = 0;
    for (auto _ : state) {
        CFile file(path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        ReadItems(ar, kind);
        bytes += file.GetLength();
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    std::filesystem::remove(path);
}

} // namespace

BENCHMARK_CAPTURE(MemoryStore, Doubles, Kind::Doubles);
BENCHMARK_CAPTURE(MemoryLoad, Doubles, Kind::Doubles);
BENCHMARK_CAPTURE(FileStore, Doubles, Kind::Doubles);
BENCHMARK_CAPTURE(FileLoad, Doubles, Kind::Doubles);
BENCHMARK_CAPTURE(MemoryStore, Words, Kind::Words);
BENCHMARK_CAPTURE(MemoryLoad, Words, Kind::Words);
BENCHMARK_CAPTURE(FileStore, Words, Kind::Words);
BENCHMARK_CAPTURE(FileLoad, Words, Kind::Words);
BENCHMARK_CAPTURE(MemoryStore, Strings, Kind::Strings);
BENCHMARK_CAPTURE(MemoryLoad, Strings, Kind::Strings);
BENCHMARK_CAPTURE(FileStore, Strings, Kind::Strings);
BENCHMARK_CAPTURE(FileLoad, Strings, Kind::Strings);

BENCHMARK_MAIN();
