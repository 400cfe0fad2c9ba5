#include "platform/core/CProfileStore.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A branch file larger than this is not a settings file any more; it is left alone.
constexpr std::size_t MaxBranchFileBytes = 16u * 1024u * 1024u;
// Longest file name made from a branch before it is shortened with a hash.
constexpr std::size_t MaxBranchNameBytes = 200;
constexpr const char* StoreSubFolder = "/Quorvex/Vantrel Designer";

const char HexDigits[] = "0123456789abcdef";

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsSpaceOrTab(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsSpaceOrTab(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpaceOrTab(s.back()))
        s.remove_suffix(1);
    return s;
}

void AppendHexEscape(std::string& out, unsigned char c)
{
    out += "\\x";
    out += HexDigits[c >> 4];
    out += HexDigits[c & 0x0F];
}

// Escapes a name (section or entry) or a text value. Names also escape the characters that
// would make a line read as a section, a comment or an entry boundary.
std::string Escape(std::string_view s, bool isName)
{
    std::string out;
    out.reserve(s.size() + 8);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        const bool atEdge = i == 0 || i + 1 == s.size();
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7F || (c == ' ' && atEdge))
            AppendHexEscape(out, c);
        else if (isName && (c == '=' || c == '[' || c == ']' || c == ';' || c == '#'))
            AppendHexEscape(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

// Undoes Escape; false for a broken escape sequence.
bool Unescape(std::string_view raw, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        if (++i >= raw.size())
            return false;
        switch (raw[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'x': {
            if (i + 2 >= raw.size())
                return false;
            const int hi = HexValue(raw[i + 1]);
            const int lo = HexValue(raw[i + 2]);
            if (hi < 0 || lo < 0)
                return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

// Position of the first delimiter that is not part of an escape, or npos.
std::size_t FindUnescaped(std::string_view s, char delimiter)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\')
            ++i;
        else if (s[i] == delimiter)
            return i;
    }
    return std::string_view::npos;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix)
{
    if (s.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

// A 32-bit registry integer written either signed or unsigned.
bool ParseInteger(std::string_view s, DWORD& value)
{
    s = TrimBlanks(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.size() > 10)
        return false;
    std::int64_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    if (negative)
        n = -n;
    if (n < -2147483648LL || n > 4294967295LL)
        return false;
    value = static_cast<DWORD>(n);
    return true;
}

bool ParseHex(std::string_view s, std::vector<BYTE>& bytes)
{
    bytes.clear();
    int high = -1;
    for (char c : s) {
        if (IsSpaceOrTab(c) || c == ',')
            continue;
        const int v = HexValue(c);
        if (v < 0)
            return false;
        if (high < 0) {
            high = v;
        } else {
            bytes.push_back(static_cast<BYTE>(high * 16 + v));
            high = -1;
        }
    }
    return high < 0;
}

std::uint64_t Fnv1a64(std::string_view s)
{
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

bool WriteAll(int fd, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Closes a descriptor when it goes out of scope (and so releases a lock held on it).
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

} // namespace

bool CProfileStore::NoCaseLess::operator()(const std::string& a, const std::string& b) const
{
    return TextCase::CompareNoCase(a, b) < 0;
}

CProfileStore::~CProfileStore()
{
    // Writes held by an update that was never ended are not thrown away.
    if (!m_Pending.empty()) {
        m_UpdateDepth = 1;
        EndUpdate();
    }
}

CString CProfileStore::GetRootFolder() const
{
    if (!m_RootFolder.IsEmpty())
        return m_RootFolder;
    std::string base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        std::string homeFolder = home && home[0] ? home : "";
        if (homeFolder.empty()) {
            struct passwd entry;
            struct passwd* result = nullptr;
            std::vector<char> buffer(16384);
            if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
                result->pw_dir)
                homeFolder = result->pw_dir;
        }
        if (homeFolder.empty())
            return CString();
        base = homeFolder + "/.config";
    }
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return CString(base + StoreSubFolder);
}

CString CProfileStore::GetBranchFileName(const CString& key, const CString& profile)
{
    const std::string full = key.str() + "\\" + profile.str();
    std::string name;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const auto c = static_cast<unsigned char>(full[i]);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
                           c == ',' || c == '_' || c == '-' || c == '(' || c == ')' || (c == '.' && i > 0);
        if (plain) {
            name += static_cast<char>(c);
        } else {
            name += '%';
            name += "0123456789ABCDEF"[c >> 4];
            name += "0123456789ABCDEF"[c & 0x0F];
        }
    }
    if (name.size() > MaxBranchNameBytes) {
        std::size_t cut = MaxBranchNameBytes - 20;
        // Never cut through a "%HH".
        if (name[cut - 1] == '%')
            cut -= 1;
        else if (name[cut - 2] == '%')
            cut -= 2;
        std::string hash(16, '0');
        std::uint64_t h = Fnv1a64(full);
        for (int i = 15; i >= 0; --i, h >>= 4)
            hash[static_cast<std::size_t>(i)] = HexDigits[h & 0x0F];
        // '~' never occurs in an unshortened name (it would be "%7E").
        name = name.substr(0, cut) + "~" + hash;
    }
    return CString(name + ".ini");
}

CString CProfileStore::GetBranchPath() const
{
    const CString root = GetRootFolder();
    if (root.IsEmpty() || m_ProfileName.IsEmpty())
        return CString();
    return root + "/" + GetBranchFileName(m_RegistryKey, m_ProfileName);
}

bool CProfileStore::BranchExists() const
{
    const CString path = GetBranchPath();
    if (path.IsEmpty())
        return false;
    if (m_Pending.count(path.str()))
        return true;
    struct stat st;
    if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return ::access(path, R_OK | W_OK) == 0;
}

bool CProfileStore::CreateBranch()
{
    if (BranchExists())
        return true;
    const CString path = GetBranchPath();
    if (path.IsEmpty())
        return false;
    return Commit(path.str(), GetBranchName(), {});
}

std::string CProfileStore::GetBranchName() const
{
    return m_RegistryKey.str() + "\\" + m_ProfileName.str();
}

bool CProfileStore::Load(const std::string& path, bool withPending, SectionMap& sections) const
{
    sections.clear();
    bool readable = true;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        readable = errno == ENOENT;
    } else {
        FileDescriptor file(fd);
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
            static_cast<std::uint64_t>(st.st_size) > MaxBranchFileBytes) {
            readable = false;
        } else {
            std::string text;
            char buffer[8192];
            for (;;) {
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n < 0) {
                    if (errno == EINTR)
                        continue;
                    readable = false;
                    break;
                }
                if (n == 0)
                    break;
                text.append(buffer, static_cast<std::size_t>(n));
                if (text.size() > MaxBranchFileBytes) {
                    readable = false;
                    break;
                }
            }
            if (readable)
                ParseBranchText(text, sections);
            else
                sections.clear();
        }
    }
    if (withPending) {
        const auto it = m_Pending.find(path);
        if (it != m_Pending.end()) {
            for (const Operation& operation : it->second.m_Operations)
                ApplyTo(sections, operation);
        }
    }
    return readable;
}

const CProfileStore::SectionMap& CProfileStore::StoredSections(const std::string& path) const
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        m_Cache = CachedBranch(); // no file (or none that can be seen): no values
        return m_Cache.m_Sections;
    }
    const bool same = m_Cache.m_Path == path && m_Cache.m_Device == static_cast<unsigned long long>(st.st_dev) &&
                      m_Cache.m_Inode == static_cast<unsigned long long>(st.st_ino) &&
                      m_Cache.m_Size == static_cast<unsigned long long>(st.st_size) &&
                      m_Cache.m_ModifiedSeconds == static_cast<long long>(st.st_mtim.tv_sec) &&
                      m_Cache.m_ModifiedNanoseconds == static_cast<long long>(st.st_mtim.tv_nsec);
    if (same)
        return m_Cache.m_Sections;
    m_Cache = CachedBranch();
    Load(path, false, m_Cache.m_Sections);
    // Kept only when the file read is the one just examined; a file replaced in between is
    // read again next time.
    struct stat after;
    if (::stat(path.c_str(), &after) == 0 && after.st_ino == st.st_ino && after.st_dev == st.st_dev &&
        after.st_size == st.st_size && after.st_mtim.tv_sec == st.st_mtim.tv_sec &&
        after.st_mtim.tv_nsec == st.st_mtim.tv_nsec) {
        m_Cache.m_Path = path;
        m_Cache.m_Device = static_cast<unsigned long long>(st.st_dev);
        m_Cache.m_Inode = static_cast<unsigned long long>(st.st_ino);
        m_Cache.m_Size = static_cast<unsigned long long>(st.st_size);
        m_Cache.m_ModifiedSeconds = static_cast<long long>(st.st_mtim.tv_sec);
        m_Cache.m_ModifiedNanoseconds = static_cast<long long>(st.st_mtim.tv_nsec);
    }
    return m_Cache.m_Sections;
}

bool CProfileStore::Find(LPCTSTR section, LPCTSTR entry, Value& value) const
{
    if (!section || !entry)
        return false;
    const CString path = GetBranchPath();
    if (path.IsEmpty())
        return false;
    // Writes still held in an update come first: the latest one naming the value, or
    // removing its section, decides.
    const auto pending = m_Pending.find(path.str());
    if (pending != m_Pending.end()) {
        const NoCaseLess less;
        const auto equal = [&less](const std::string& a, const char* b) { return !less(a, b) && !less(b, a); };
        const std::vector<Operation>& operations = pending->second.m_Operations;
        for (auto it = operations.rbegin(); it != operations.rend(); ++it) {
            if (!equal(it->m_Section, section))
                continue;
            if (it->m_Kind == opRemoveSection)
                return false;
            if (!equal(it->m_Entry, entry))
                continue;
            if (it->m_Kind == opRemoveEntry)
                return false;
            value = it->m_Value;
            return true;
        }
    }
    const SectionMap* stored = nullptr;
    if (m_ReadDepth > 0) {
        auto snapshot = m_ReadSnapshots.find(path.str());
        if (snapshot == m_ReadSnapshots.end())
            snapshot = m_ReadSnapshots.emplace(path.str(), StoredSections(path.str())).first;
        stored = &snapshot->second;
    } else {
        stored = &StoredSections(path.str());
    }
    const SectionMap& sections = *stored;
    const auto s = sections.find(section);
    if (s == sections.end())
        return false;
    const auto e = s->second.find(entry);
    if (e == s->second.end())
        return false;
    value = e->second;
    return true;
}

UINT CProfileStore::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) const
{
    Value value;
    if (Find(section, entry, value) && value.m_Type == typeInteger)
        return value.m_Integer;
    return static_cast<UINT>(defaultValue);
}

CString CProfileStore::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue) const
{
    Value value;
    if (Find(section, entry, value) && value.m_Type == typeString)
        return CString(std::move(value.m_Text));
    return CString(defaultValue);
}

bool CProfileStore::GetProfileBinary(LPCTSTR section, LPCTSTR entry, std::vector<BYTE>& data) const
{
    Value value;
    if (!Find(section, entry, value) || value.m_Type != typeBinary)
        return false;
    data = std::move(value.m_Bytes);
    return true;
}

bool CProfileStore::GetProfileBinary(LPCTSTR section, LPCTSTR entry, BYTE** data, UINT* bytes) const
{
    if (!data || !bytes)
        return false;
    *data = nullptr;
    *bytes = 0;
    std::vector<BYTE> block;
    if (!GetProfileBinary(section, entry, block))
        return false;
    *data = new BYTE[block.size()];
    if (!block.empty())
        std::memcpy(*data, block.data(), block.size());
    *bytes = static_cast<UINT>(block.size());
    return true;
}

bool CProfileStore::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value)
{
    if (!IsSectionName(section) || !entry)
        return false;
    Operation operation;
    operation.m_Section = section;
    operation.m_Entry = entry;
    operation.m_Value.m_Type = typeInteger;
    operation.m_Value.m_Integer = static_cast<DWORD>(value);
    return Apply(std::move(operation));
}

bool CProfileStore::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
    if (!IsSectionName(section))
        return false;
    Operation operation;
    operation.m_Section = section;
    if (!entry) {
        operation.m_Kind = opRemoveSection;
    } else if (!value) {
        operation.m_Kind = opRemoveEntry;
        operation.m_Entry = entry;
    } else {
        operation.m_Entry = entry;
        operation.m_Value.m_Type = typeString;
        operation.m_Value.m_Text = value;
    }
    return Apply(std::move(operation));
}

bool CProfileStore::WriteProfileBinary(LPCTSTR section, LPCTSTR entry, const BYTE* data, UINT bytes)
{
    if (!IsSectionName(section) || !entry || (!data && bytes > 0))
        return false;
    Operation operation;
    operation.m_Section = section;
    operation.m_Entry = entry;
    operation.m_Value.m_Type = typeBinary;
    if (bytes > 0)
        operation.m_Value.m_Bytes.assign(data, data + bytes);
    return Apply(std::move(operation));
}

void CProfileStore::EndRead() const
{
    if (m_ReadDepth > 0 && --m_ReadDepth == 0)
        m_ReadSnapshots.clear();
}

bool CProfileStore::EndUpdate()
{
    if (m_UpdateDepth <= 0)
        return true;
    if (--m_UpdateDepth > 0)
        return true;
    bool ok = true;
    auto pending = std::move(m_Pending);
    m_Pending.clear();
    for (const auto& [path, branch] : pending) {
        if (!Commit(path, branch.m_Name, branch.m_Operations))
            ok = false;
    }
    return ok;
}

bool CProfileStore::Apply(Operation operation)
{
    const CString path = GetBranchPath();
    if (path.IsEmpty())
        return false;
    if (m_UpdateDepth > 0) {
        PendingBranch& branch = m_Pending[path.str()];
        branch.m_Name = GetBranchName();
        branch.m_Operations.push_back(std::move(operation));
        return true;
    }
    return Commit(path.str(), GetBranchName(), {operation});
}

void CProfileStore::ApplyTo(SectionMap& sections, const Operation& operation)
{
    switch (operation.m_Kind) {
    case opSetValue: {
        EntryMap& entries = sections[operation.m_Section];
        const auto it = entries.find(operation.m_Entry);
        if (it != entries.end())
            it->second = operation.m_Value; // keeps the spelling already stored
        else
            entries.emplace(operation.m_Entry, operation.m_Value);
        break;
    }
    case opRemoveEntry: {
        const auto s = sections.find(operation.m_Section);
        if (s != sections.end())
            s->second.erase(operation.m_Entry);
        break;
    }
    case opRemoveSection:
        sections.erase(operation.m_Section);
        break;
    }
}

bool CProfileStore::Commit(const std::string& path, const std::string& branchName,
                           const std::vector<Operation>& operations)
{
    const std::filesystem::path file(path);
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec && !std::filesystem::is_directory(folder))
        return false;

    // One writer at a time per folder, across processes: a read-modify-write never loses
    // another process's values.
    FileDescriptor lock(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock.get() < 0)
        return false;
    while (::flock(lock.get(), LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }

    m_Cache = CachedBranch(); // the file is about to change under this store's own hand
    m_ReadSnapshots.erase(path);
    SectionMap sections;
    if (!Load(path, false, sections))
        return false; // an unreadable file is never replaced by a partial one
    for (const Operation& operation : operations)
        ApplyTo(sections, operation);

    const std::string text = FormatBranchText(sections, branchName);

    RemoveStaleTemporaries(folder, file.filename().string());
    std::string temp = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    FileDescriptor out(::mkstemp(temp.data()));
    if (out.get() < 0)
        return false;
    const bool written = WriteAll(out.get(), text) && ::fsync(out.get()) == 0;
    const bool closed = ::close(out.release()) == 0;
    if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    ::fsync(lock.get()); // the rename itself reaches the disk
    return true;
}

bool CProfileStore::IsSectionName(LPCTSTR section)
{
    // A section without a name could be written but never read back (a heading "[]" names
    // nothing), so the value would be lost at the next rewrite.
    return section && *section;
}

void CProfileStore::RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& fileName)
{
    // Temporary files are made only under the folder's lock, and the caller holds it: any
    // temporary of this branch that exists now belongs to a writer that died mid-commit.
    const std::string prefix = "." + fileName + ".";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
            std::error_code removeError;
            if (it->is_regular_file(removeError))
                std::filesystem::remove(it->path(), removeError);
        }
    }
}

void CProfileStore::ParseBranchText(const std::string& text, SectionMap& sections)
{
    EntryMap* current = nullptr;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = TrimBlanks(line);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;

        if (line.front() == '[') {
            // A broken header leaves its entries without a section, so they are not taken
            // into the section above it.
            current = nullptr;
            const std::string_view inner = line.substr(1);
            const std::size_t close = FindUnescaped(inner, ']');
            if (close == std::string_view::npos || !TrimBlanks(inner.substr(close + 1)).empty())
                continue;
            std::string name;
            if (!Unescape(TrimBlanks(inner.substr(0, close)), name) || name.empty())
                continue;
            current = &sections[name];
            continue;
        }

        if (!current)
            continue;
        const std::size_t equals = FindUnescaped(line, '=');
        if (equals == std::string_view::npos)
            continue;
        std::string name;
        if (!Unescape(TrimBlanks(line.substr(0, equals)), name))
            continue;
        const std::string_view raw = TrimBlanks(line.substr(equals + 1));
        Value value;
        if (StartsWithNoCase(raw, "int:")) {
            value.m_Type = typeInteger;
            if (!ParseInteger(raw.substr(4), value.m_Integer))
                continue;
        } else if (StartsWithNoCase(raw, "str:")) {
            value.m_Type = typeString;
            if (!Unescape(TrimBlanks(raw.substr(4)), value.m_Text))
                continue;
        } else if (StartsWithNoCase(raw, "hex:")) {
            value.m_Type = typeBinary;
            if (!ParseHex(raw.substr(4), value.m_Bytes))
                continue;
        } else {
            continue;
        }
        // A repeated name: the later line wins, as a hand edit appended below expects.
        const auto it = current->find(name);
        if (it != current->end())
            it->second = std::move(value);
        else
            current->emplace(std::move(name), std::move(value));
    }
}

std::string CProfileStore::FormatBranchText(const SectionMap& sections, const std::string& branchName)
{
    std::string out;
    out += "; Settings branch " + Escape(branchName, false) + "\n";
    out += "; Values: int:<number>, str:<text>, hex:<bytes>. Escapes: \\\\ \\n \\r \\t \\xHH.\n";
    for (const auto& [section, entries] : sections) {
        out += "\n[" + Escape(section, true) + "]\n";
        for (const auto& [entry, value] : entries) {
            out += Escape(entry, true);
            out += '=';
            switch (value.m_Type) {
            case typeInteger:
                out += "int:" + std::to_string(static_cast<std::int32_t>(value.m_Integer));
                break;
            case typeString:
                out += "str:" + Escape(value.m_Text, false);
                break;
            case typeBinary:
                out += "hex:";
                for (BYTE b : value.m_Bytes) {
                    out += HexDigits[b >> 4];
                    out += HexDigits[b & 0x0F];
                }
                break;
            }
            out += '\n';
        }
    }
    return out;
}
