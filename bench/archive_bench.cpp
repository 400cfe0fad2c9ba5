// Throughput of the archive over memory and over a file on disk: bulk doubles, WORD tags,
// DWORDs and short strings, in both directions. Reported as bytes of archive per second.
//
// Strings come in three kinds, because each takes its own path through the archive: plain
// ASCII names, names with Windows-1252 characters outside ASCII (stored in the single-byte
// form), and names with characters that need the Unicode form. Strings are read into a fresh
// CString each, as a loader reads them into the members of new objects. The Strings sets repeat
// five names, which the processor soon predicts; the Random sets draw thousands of names of 1 to
// 24 characters (fixed seed), so lengths and forms vary from one string to the next as in a
// real file: RandomLatin has at least one Windows-1252 character outside ASCII in every name,
// RandomUnicode at least one character that needs the Unicode form (some outside the Basic
// Multilingual Plane).
//
// MemoryStoreGrowing writes into a memory file made with the default growth until it holds
// 64 MB: the figure includes every reallocation on the way. It is taken after a warm-up: the
// first time a process touches that much fresh memory, a virtual machine may have to back every
// page of it on the host first (seen here: a quarter to half a second for 64 MB, at times for
// several rounds in a row), which is a cost of the machine and would hide the archive's own.
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 1 << 16;
constexpr ULONGLONG kGrowTo = 64ull << 20;

enum class Kind { Doubles, Words, Dwords, Strings, StringsLatin, StringsUnicode, RandomLatin, RandomUnicode };

constexpr int kRandomNames = 4096;

// Names of 1 to 24 characters: mostly ASCII, each other character from `extra`, and at least
// one of them from the first `forced` entries of `extra`.
std::vector<CString> RandomNames(const std::vector<const char*>& extra, int forced, unsigned seed)
{
    static const char kAscii[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -,.";
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> length(1, 24);
    std::uniform_int_distribution<int> ascii(0, static_cast<int>(sizeof kAscii) - 2);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(extra.size()) - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    std::vector<CString> names;
    names.reserve(kRandomNames);
    for (int n = 0; n < kRandomNames; ++n) {
        const int chars = length(rng);
        const int at = std::uniform_int_distribution<int>(0, chars - 1)(rng);
        std::string text;
        for (int c = 0; c < chars; ++c) {
            if (c == at)
                text += extra[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, forced - 1)(rng))];
            else if (percent(rng) < 30)
                text += extra[static_cast<std::size_t>(pick(rng))];
            else
                text += kAscii[ascii(rng)];
        }
        names.emplace_back(std::move(text));
    }
    return names;
}

const CString* Names(Kind kind)
{
    // Windows-1252 characters outside ASCII, from both halves of its upper range.
    static const std::vector<CString> randomLatin =
        RandomNames({"ä", "ö", "ü", "ß", "Ä", "Ö", "Ü", "é", "è", "à", "ç", "ñ", "ø",
                     "Ø", "°", "±", "²", "µ", "€", "–", "—", "‘", "’", "…", "Š", "ž"},
                    26, 1);
    // Characters without a Windows-1252 byte (two- and three-byte UTF-8, and one that takes a
    // surrogate pair), mixed with some that have one.
    static const std::vector<CString> randomUnicode =
        RandomNames({"Δ", "Ω", "α", "β", "ř", "č", "ě", "Ж", "н", "水", "泵", "阀", "管", "𝛥", "ä", "°", "€"}, 14, 2);

    static const CString ascii[] = {"P-1", "Boiler, Hydronic", "AHU-12", "Valve, Balancing", "CH-2"};
    // Every character fits Windows-1252: ü, Ø, °, – (0x96), € (0x80), ä.
    static const CString latin[] = {"Heizkreis Süd", "Rohr Ø 28", "Vorlauf 70 °C", "Zuluft – Nord", "Kälte 2 €"};
    // Δ, Ω, Chinese, Cyrillic, ř: none has a Windows-1252 byte, so the Unicode form is written.
    static const CString unicode[] = {"Δp 25 kPa", "Ω-Ring 2", "水泵 P-3", "Насос 1", "Větrání 4"};
    switch (kind) {
    case Kind::StringsLatin:
        return latin;
    case Kind::StringsUnicode:
        return unicode;
    case Kind::RandomLatin:
        return randomLatin.data();
    case Kind::RandomUnicode:
        return randomUnicode.data();
    default:
        return ascii;
    }
}

void WriteItems(CArchive& ar, Kind kind, int count = kItems)
{
    const CString* names = Names(kind);
    for (int i = 0; i < count; ++i) {
        switch (kind) {
        case Kind::Doubles:
            ar << static_cast<double>(i) * 0.5;
            break;
        case Kind::Words:
            ar << static_cast<WORD>(i);
            break;
        case Kind::Dwords:
            ar << static_cast<DWORD>(i) * 2654435761u;
            break;
        case Kind::Strings:
        case Kind::StringsLatin:
        case Kind::StringsUnicode:
            ar << names[i % 5];
            break;
        case Kind::RandomLatin:
        case Kind::RandomUnicode:
            ar << names[i % kRandomNames];
            break;
        }
    }
}

void ReadItems(CArchive& ar, Kind kind)
{
    double d = 0;
    WORD w = 0;
    DWORD dw = 0;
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
        case Kind::Dwords:
            ar >> dw;
            benchmark::DoNotOptimize(dw);
            break;
        case Kind::Strings:
        case Kind::StringsLatin:
        case Kind::StringsUnicode:
        case Kind::RandomLatin:
        case Kind::RandomUnicode: {
            CString s;
            ar >> s;
            benchmark::DoNotOptimize(s);
            break;
        }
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

void MemoryStoreGrowing(benchmark::State& state, Kind kind)
{
    // Items for 64 MB, from the size of one batch.
    ULONGLONG batch = 0;
    {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        WriteItems(ar, kind);
        ar.Close();
        batch = file.GetLength();
    }
    const int count = static_cast<int>((kGrowTo + batch - 1) / batch * kItems);
    ULONGLONG bytes = 0;
    for (auto _ : state) {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        WriteItems(ar, kind, count);
        ar.Close();
        bytes += file.GetLength();
        benchmark::DoNotOptimize(file.GetData());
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
BENCHMARK_CAPTURE(MemoryStore, Dwords, Kind::Dwords);
BENCHMARK_CAPTURE(MemoryLoad, Dwords, Kind::Dwords);
BENCHMARK_CAPTURE(MemoryStore, Strings, Kind::Strings);
BENCHMARK_CAPTURE(MemoryLoad, Strings, Kind::Strings);
BENCHMARK_CAPTURE(FileStore, Strings, Kind::Strings);
BENCHMARK_CAPTURE(FileLoad, Strings, Kind::Strings);
BENCHMARK_CAPTURE(MemoryStore, StringsLatin, Kind::StringsLatin);
BENCHMARK_CAPTURE(MemoryLoad, StringsLatin, Kind::StringsLatin);
BENCHMARK_CAPTURE(MemoryStore, StringsUnicode, Kind::StringsUnicode);
BENCHMARK_CAPTURE(MemoryLoad, StringsUnicode, Kind::StringsUnicode);
BENCHMARK_CAPTURE(MemoryStore, RandomLatin, Kind::RandomLatin);
BENCHMARK_CAPTURE(MemoryLoad, RandomLatin, Kind::RandomLatin);
BENCHMARK_CAPTURE(FileLoad, RandomLatin, Kind::RandomLatin);
BENCHMARK_CAPTURE(MemoryStore, RandomUnicode, Kind::RandomUnicode);
BENCHMARK_CAPTURE(MemoryLoad, RandomUnicode, Kind::RandomUnicode);
BENCHMARK_CAPTURE(FileLoad, RandomUnicode, Kind::RandomUnicode);
BENCHMARK_CAPTURE(MemoryStoreGrowing, Doubles, Kind::Doubles)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);
BENCHMARK_CAPTURE(MemoryStoreGrowing, Words, Kind::Words)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);
BENCHMARK_CAPTURE(MemoryStoreGrowing, Dwords, Kind::Dwords)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);
BENCHMARK_CAPTURE(MemoryStoreGrowing, Strings, Kind::Strings)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);
BENCHMARK_CAPTURE(MemoryStoreGrowing, StringsLatin, Kind::StringsLatin)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.5);
BENCHMARK_CAPTURE(MemoryStoreGrowing, StringsUnicode, Kind::StringsUnicode)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.5);
BENCHMARK_CAPTURE(MemoryStoreGrowing, RandomUnicode, Kind::RandomUnicode)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.5);

BENCHMARK_MAIN();
