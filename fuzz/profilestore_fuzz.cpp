// libFuzzer target: the settings store's reading of a branch file. The bytes become the branch's
// file in a folder of this process; the values that the file's own lines name are read, a value
// is written (which rewrites the whole file from what was read) and the values are read again.
// Reading must never fail, the written value must read back, and the rewrite must keep every
// value it read; anything else aborts, so libFuzzer keeps the input as a crash.
#include "platform/core/CProfileStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

constexpr const char* ProbeSection = "Fuzz Probe Section";

[[noreturn]] void Broken(const char* rule)
{
    std::fprintf(stderr, "profilestore_fuzz: %s\n", rule);
    std::abort();
}

struct Name {
    std::string section, entry;
};

// Section and entry names as the lines spell them, without undoing escapes: a name with an
// escape simply reads as absent both times.
std::vector<Name> NamesIn(const std::string& text)
{
    std::vector<Name> names;
    std::string section;
    std::size_t start = 0;
    while (start < text.size() && names.size() < 16) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (const std::size_t equals = line.find('='); equals != std::string::npos) {
            names.push_back({section, line.substr(0, equals)});
        }
    }
    return names;
}

struct Values {
    UINT m_Int;
    CString m_String;
    bool m_HasBinary;
    std::vector<BYTE> m_Binary;
    bool operator==(const Values& other) const
    {
        return m_Int == other.m_Int && m_String == other.m_String && m_HasBinary == other.m_HasBinary &&
               m_Binary == other.m_Binary;
    }
};

std::vector<Values> Read(const CProfileStore& store, const std::vector<Name>& names)
{
    CProfileStore::CConsistentRead consistent(store);
    std::vector<Values> out;
    for (const Name& name : names) {
        Values values;
        values.m_Int = store.GetProfileInt(name.section.c_str(), name.entry.c_str(), -12345);
        values.m_String = store.GetProfileString(name.section.c_str(), name.entry.c_str(),
                                                 "\x01"
                                                 "absent");
        values.m_HasBinary = store.GetProfileBinary(name.section.c_str(), name.entry.c_str(), values.m_Binary);
        out.push_back(values);
    }
    return out;
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The folder outlives the store objects and goes when the process ends.
    static char folder[] = "/tmp/profilestore_fuzz.XXXXXX";
    static const bool made = [] {
        if (!mkdtemp(folder))
            Broken("no temporary folder");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return true;
    }();
    (void)made;

    CProfileStore store;
    store.SetRootFolder(folder);
    store.SetRegistryKey("Fuzz");
    store.SetProfileName("Branch");
    const std::string path = store.GetBranchPath().GetString();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out)
            Broken("the branch file could not be written");
    }

    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<Name> names;
    for (const Name& name : NamesIn(text)) {
        if (!SameIgnoringCase(name.section, ProbeSection))
            names.push_back(name);
    }
    const std::vector<Values> before = Read(store, names);

    if (!store.WriteProfileInt(ProbeSection, "Written", 7))
        return 0; // the folder would not take the rewrite: nothing more to check
    if (store.GetProfileInt(ProbeSection, "Written", 0) != 7)
        Broken("a written value did not read back");
    if (Read(store, names) != before)
        Broken("rewriting the branch changed a value it had read");
    return 0;
}
