#include "model/selection/CAPISelectionModule.h"

#include "common/Utilities.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <system_error>

namespace {

// The export name for the type key: the format with "%s" replaced by the key, cut to the
// 100-character buffer the names are formed in.
void FormatExportName(char (&name)[100], const char* format, const char* key)
{
    std::snprintf(name, sizeof name, format, key);
}

} // namespace

CAPISelectionModule::CAPISelectionModule(const char* key, BYTE version, std::size_t inputSize, std::size_t outputSize,
                                         WORD manufacturer, const CString& path)
    : m_TypeKey(key), m_ExpectedVersion(version), m_InputSize(inputSize), m_OutputSize(outputSize),
      m_ManufacturerCode(manufacturer), m_LibraryPath(path)
{
}

CAPISelectionModule::CAPISelectionModule(const CAPISelectionModule& other)
    : m_TypeKey(other.m_TypeKey), m_ExpectedVersion(other.m_ExpectedVersion), m_InputSize(other.m_InputSize),
      m_OutputSize(other.m_OutputSize), m_ManufacturerCode(other.m_ManufacturerCode), m_LibraryPath(other.m_LibraryPath)
{
    // A loaded library belongs to the module that loaded it: two owners of one handle would
    // free it twice and restore the folder twice.
    for (int i = 0; i < CacheSize; ++i) {
        if (other.m_Cache[i])
            m_Cache[i] = std::make_unique<SelectionResultSet>(*other.m_Cache[i]);
    }
}

CAPISelectionModule::~CAPISelectionModule()
{
    UnloadModule();
}

bool CAPISelectionModule::LoadModule()
{
    UnloadModule();
    const std::filesystem::path library(m_LibraryPath.str());
    if (!library.is_absolute())
        return false;

    std::error_code ec;
    std::filesystem::path saved = std::filesystem::current_path(ec);
    if (!ec)
        m_SavedFolder = std::move(saved);
    // The library may open its data files relative to its own folder. A folder that cannot be
    // entered does not stop the load: the library is loaded by its full path either way.
    std::filesystem::current_path(library.parent_path(), ec);

    m_hModule = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_hModule) {
        UnloadModule();
        return false;
    }
    return true;
}

bool CAPISelectionModule::ResolveExports()
{
    if (!LoadModule()) {
        UnloadModule();
        return false;
    }
    char name[100];
    FormatExportName(name, "Get%sVersion", m_TypeKey);
    m_pGetVersion = reinterpret_cast<VersionFunction>(::dlsym(m_hModule, name));
    FormatExportName(name, "Calc%sSelectionList", m_TypeKey);
    m_pCalcSelectionList = reinterpret_cast<ListFunction>(::dlsym(m_hModule, name));
    FormatExportName(name, "Get%sSpecificationData", m_TypeKey);
    m_pGetSpecificationData = reinterpret_cast<SpecificationFunction>(::dlsym(m_hModule, name));
    if (m_pGetVersion && m_pCalcSelectionList && m_pGetSpecificationData)
        return true;
    UnloadModule();
    return false;
}

void CAPISelectionModule::UnloadModule()
{
    if (m_hModule) {
        ::dlclose(m_hModule);
        m_hModule = nullptr;
    }
    if (m_SavedFolder) {
        std::error_code ec;
        std::filesystem::current_path(*m_SavedFolder, ec);
        m_SavedFolder.reset();
    }
    m_pGetVersion = nullptr;
    m_pCalcSelectionList = nullptr;
    m_pGetSpecificationData = nullptr;
}

BYTE CAPISelectionModule::GetVersion()
{
    BYTE version = NoVersion;
    try {
        if (ResolveExports())
            version = m_pGetVersion();
    } catch (...) {
        version = NoVersion;
    }
    UnloadModule();
    ResetFPUControlWord();
    return version;
}

bool CAPISelectionModule::IsVersionCompatible()
{
    return GetVersion() == m_ExpectedVersion;
}

SelectionResultSet& CAPISelectionModule::PutFrontAnswer(int count, const void* input)
{
    m_Cache[0] = std::make_unique<SelectionResultSet>(m_InputSize);
    m_Cache[0]->m_Count = count;
    if (input && m_InputSize > 0)
        std::memcpy(m_Cache[0]->m_Input.data(), input, m_InputSize);
    return *m_Cache[0];
}

int CAPISelectionModule::CalcSelectionList(const void* input, bool bypassCache)
{
    if (!input) {
        ResetFPUControlWord();
        return -5;
    }
    if (!bypassCache) {
        for (int i = 0; i < CacheSize; ++i) {
            if (m_Cache[i] && IsSameInput(m_Cache[i]->m_Input.data(), input)) {
                PromoteCacheEntry(i);
                ResetFPUControlWord();
                return m_Cache[0]->m_Count;
            }
        }
    }
    DropOldestCacheEntry();

    if (ResolveExports()) {
        try {
            // The library gets copies: whatever it writes into its input stays out of the
            // caller's record and the cache.
            std::vector<BYTE> scratch(static_cast<const BYTE*>(input), static_cast<const BYTE*>(input) + m_InputSize);
            const int count = m_pCalcSelectionList(scratch.data());
            SelectionResultSet& answer = PutFrontAnswer(count, input);
            if (count >= 1 && count <= MaxListCount) {
                answer.m_Output.assign(static_cast<std::size_t>(count) * m_OutputSize, 0);
                // Records are filled in an aligned buffer, the library writing doubles into them.
                std::vector<double> record((m_OutputSize + sizeof(double) - 1) / sizeof(double));
                for (int i = 0; i < count; ++i) {
                    PrepareOutput(record.data());
                    std::memcpy(scratch.data(), input, m_InputSize);
                    m_pGetSpecificationData(i, scratch.data(), record.data());
                    std::memcpy(answer.m_Output.data() + static_cast<std::size_t>(i) * m_OutputSize, record.data(),
                                m_OutputSize);
                }
            }
        } catch (...) {
            PutFrontAnswer(-4, nullptr);
        }
        // Also after an exception: the library is freed and the folder found before the load is
        // current again, so nothing else of the program runs in the library's folder.
        UnloadModule();
    } else {
        PutFrontAnswer(-6, nullptr);
    }
    ResetFPUControlWord();
    return m_Cache[0]->m_Count;
}

void CAPISelectionModule::GetSpecificationData(int index, const void* input, void* out)
{
    if (!out) {
        ResetFPUControlWord();
        return;
    }
    PrepareOutput(out);
    if (!input) {
        ResetFPUControlWord();
        return;
    }
    const SelectionResultSet* front = m_Cache[0].get();
    if (front && !front->m_Output.empty() && static_cast<unsigned>(index) < static_cast<unsigned>(front->m_Count)) {
        std::memcpy(out, front->m_Output.data() + static_cast<std::size_t>(index) * m_OutputSize, m_OutputSize);
    } else if (ResolveExports()) {
        try {
            std::vector<BYTE> scratch(static_cast<const BYTE*>(input), static_cast<const BYTE*>(input) + m_InputSize);
            m_pGetSpecificationData(index, scratch.data(), out);
        } catch (...) {
            // The record keeps what the library wrote before it threw.
        }
        UnloadModule();
    }
    ResetFPUControlWord();
}

void CAPISelectionModule::PromoteCacheEntry(int position)
{
    if (position <= 0 || position >= CacheSize)
        return;
    std::unique_ptr<SelectionResultSet> promoted = std::move(m_Cache[position]);
    for (int i = position; i > 0; --i)
        m_Cache[i] = std::move(m_Cache[i - 1]);
    m_Cache[0] = std::move(promoted);
}

void CAPISelectionModule::DropOldestCacheEntry()
{
    m_Cache[CacheSize - 1].reset();
    for (int i = CacheSize - 1; i > 0; --i)
        m_Cache[i] = std::move(m_Cache[i - 1]);
}

bool CAPISelectionModule::IsSameInput(const void* a, const void* b) const
{
    return std::memcmp(a, b, m_InputSize) == 0;
}

void CAPISelectionModule::PrepareOutput(void* out) const
{
    std::memset(out, 0, m_OutputSize);
}

const SelectionResultSet* CAPISelectionModule::GetCacheEntry(int position) const
{
    if (position < 0 || position >= CacheSize)
        return nullptr;
    return m_Cache[position].get();
}
