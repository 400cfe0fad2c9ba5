// The binding of one equipment class to one maker's selection library: a shared library outside
// the program that takes the design conditions of a component (the class's input record) and
// answers the fitting models (its output records). The library exports three functions, named
// with the class's type key: "Get<key>Version" (no arguments, the interface version byte of its
// records), "Calc<key>SelectionList" (pointer to an input record; the number of fitting models,
// 0 for none, or a negative error code) and "Get<key>SpecificationData" (index, pointer to the
// input record, pointer to one output record that it fills). Records are plain little-endian
// structures; texts in them are fixed-size, zero-terminated single-byte arrays.
//
// A library is loaded only for the span of one operation (load, call, unload). While it is
// loaded the process's current folder is the library's own folder; unloading restores the
// folder found before, also when the library threw or could not be loaded. The module keeps the
// last 20 distinct answers, most recent first, so that a repeated input is answered without
// loading the library.
//
// Every selectable class derives its module from this one, giving its type key, its expected
// interface version, its record sizes and its input equality. User-interface thread only: the
// current folder is process-wide, and modules are neither guarded nor re-entrant.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

// One cached answer of a library: the count or status it gave, the input that produced it and
// the output records when the count was a list (1..1000).
struct SelectionResultSet {
    explicit SelectionResultSet(std::size_t inputSize) : m_Input(inputSize, 0) {}

    int m_Count = -5;           // count 1..1000, 0, a library error code or a status (-4, -6)
    std::vector<BYTE> m_Input;  // copy of the input record; all zero for -4 and -6
    std::vector<BYTE> m_Output; // m_Count output records back to back; empty unless 1..1000
};

class CAPISelectionModule {
public:
    static constexpr int CacheSize = 20;      // answers kept
    static constexpr int MaxListCount = 1000; // the largest count read as a list
    static constexpr BYTE NoVersion = 255;    // GetVersion of a library that cannot be asked

    // key: the type key of the export names; version: the interface version the class expects;
    // inputSize, outputSize: bytes of one input and one output record; manufacturer and path:
    // the maker's code and the library's full path. The cache starts empty.
    CAPISelectionModule(const char* key, BYTE version, std::size_t inputSize, std::size_t outputSize, WORD manufacturer,
                        const CString& path);
    // Copies the binding and every cached answer; the copy starts with no library loaded.
    CAPISelectionModule(const CAPISelectionModule& other);
    CAPISelectionModule& operator=(const CAPISelectionModule&) = delete;
    // Unloads (restoring the saved folder) and deletes the cached answers.
    virtual ~CAPISelectionModule();

    // Unloads first; saves the current folder, makes the library's folder current and loads the
    // library by its full path. On failure unloads (the saved folder comes back) and answers
    // false. Only an absolute path is loaded: a bare name would let the loader search its own
    // folders.
    bool LoadModule();
    // Loads, then looks up the three exports; false, unloaded, unless all three are found.
    bool ResolveExports();
    // Frees a loaded library, makes the saved folder current again, clears the entry points.
    void UnloadModule();
    // The library's interface version; NoVersion when it cannot be loaded, lacks an export or
    // throws. Unloads afterwards.
    BYTE GetVersion();
    bool IsVersionCompatible();
    // The count (1..1000), 0, a library error code, -5 for a null input, -6 when the library
    // cannot be used, -4 when it threw. Unless bypassCache, an input equal (IsSameInput) to a
    // cached one is answered from the cache, that answer moving to the front.
    int CalcSelectionList(const void* input, bool bypassCache);
    // Fills out (prepared by PrepareOutput first) with record index: from the front answer when
    // it holds that record, else from the library. Nothing but the preparation for a null input.
    void GetSpecificationData(int index, const void* input, void* out);
    // The answer at position moves to the front; those before it move down one place.
    void PromoteCacheEntry(int position);
    // Deletes the answer at the last position, moves the others down one place and leaves the
    // front empty.
    void DropOldestCacheEntry();

    // The class's equality of two input records (which fields exactly, which within a
    // tolerance). Base: the bytes are equal.
    virtual bool IsSameInput(const void* a, const void* b) const;
    // Readies an output record before the library fills it. Base: all bytes zero.
    virtual void PrepareOutput(void* out) const;

    // The answer at a cache position; null when empty or outside the cache.
    const SelectionResultSet* GetCacheEntry(int position) const;
    bool IsLoaded() const { return m_hModule != nullptr; }
    WORD GetManufacturerCode() const { return m_ManufacturerCode; }
    const CString& GetLibraryPath() const { return m_LibraryPath; }
    const char* GetTypeKey() const { return m_TypeKey; }
    BYTE GetExpectedVersion() const { return m_ExpectedVersion; }

private:
    using VersionFunction = BYTE (*)();
    using ListFunction = int (*)(void* input);
    using SpecificationFunction = void (*)(int index, void* input, void* out);

    // A new answer at the front with the count and, when given, a copy of the input.
    SelectionResultSet& PutFrontAnswer(int count, const void* input);

    const char* m_TypeKey;     // static text of the class
    BYTE m_ExpectedVersion;    // interface version the class reads
    std::size_t m_InputSize;   // bytes
    std::size_t m_OutputSize;  // bytes
    WORD m_ManufacturerCode;   // maker of the library
    CString m_LibraryPath;     // full path of the library file
    void* m_hModule = nullptr; // the loaded library
    VersionFunction m_pGetVersion = nullptr;
    ListFunction m_pCalcSelectionList = nullptr;
    SpecificationFunction m_pGetSpecificationData = nullptr;
    std::optional<std::filesystem::path> m_SavedFolder;     // current folder before the load
    std::unique_ptr<SelectionResultSet> m_Cache[CacheSize]; // most recent first
};

// The module of one class, over the class's own input and output records: two inputs are the
// same by the class's own comparison (which fields exactly, which within a tolerance), not by
// their bytes, so padding and fields the library ignores never miss the cache.
template <class TInput, class TOutput, bool (*IsSame)(const TInput&, const TInput&)>
class CAPISelectionModuleOf : public CAPISelectionModule {
public:
    CAPISelectionModuleOf(const char* key, BYTE version, WORD manufacturer, const CString& path)
        : CAPISelectionModule(key, version, sizeof(TInput), sizeof(TOutput), manufacturer, path)
    {
    }
    bool IsSameInput(const void* a, const void* b) const override
    {
        TInput x;
        TInput y;
        std::memcpy(&x, a, sizeof x);
        std::memcpy(&y, b, sizeof y);
        return IsSame(x, y);
    }
};
