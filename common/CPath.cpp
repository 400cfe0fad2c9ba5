#include "common/CPath.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// text + sep unless the text is empty or already ends with a separator.
std::string AddSeparator(const std::string& text, char sep)
{
    if (text.empty() || IsSeparator(text.back()))
        return text;
    return text + sep;
}

// Removes one pair of enclosing double quotes.
std::string PathUnquoteSpaces(const std::string& text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

struct SplitParts {
    std::string drive; // "C:" or empty
    std::string dir;   // up to and including the last separator
    std::string fname; // before the last dot of the last part
    std::string ext;   // from the last dot, the dot included
};

// Splits into drive, folder, name and extension. A drive is a character and a colon at the
// start of a Windows-form path; a local absolute path ("/...") has none.
SplitParts SplitPath(const std::string& path)
{
    SplitParts parts;
    std::size_t pos = 0;
    if (path.size() >= 2 && path[1] == ':' && !IsSeparator(path[0])) {
        parts.drive = path.substr(0, 2);
        pos = 2;
    }
    const std::size_t lastSep = path.find_last_of("\\/");
    if (lastSep != std::string::npos && lastSep >= pos) {
        parts.dir = path.substr(pos, lastSep + 1 - pos);
        pos = lastSep + 1;
    }
    const std::string last = path.substr(pos);
    if (last == "." || last == "..") {
        // No file has these names: they are the folder itself or its parent.
        parts.dir += last + (path[0] == '/' ? '/' : '\\');
        return parts;
    }
    const std::size_t dot = last.rfind('.');
    if (dot == std::string::npos) {
        parts.fname = last;
    } else {
        parts.fname = last.substr(0, dot);
        parts.ext = last.substr(dot);
    }
    return parts;
}

// A path taken apart into its root and its parts ("" and "." parts left out).
struct ParsedPath {
    bool local = false;  // begins with "/"
    std::string root;    // "/", "C:\", "C:", "\", "\\" or empty
    bool rooted = false; // the root holds a separator
    bool trailingSeparator = false;
    std::vector<std::string> parts;
};

ParsedPath ParsePath(const std::string& text)
{
    ParsedPath p;
    p.local = !text.empty() && text[0] == '/';
    std::size_t pos = 0;
    if (!p.local && text.size() >= 2 && text[1] == ':' && !IsSeparator(text[0])) {
        p.root = text.substr(0, 2);
        pos = 2;
    }
    std::size_t separators = 0;
    while (pos < text.size() && IsSeparator(text[pos])) {
        ++pos;
        ++separators;
    }
    if (separators > 0) {
        p.rooted = true;
        // Characters, not string literals: GCC 12 takes the literals' copy at -O2 for one of an
        // impossible length and warns (-Wstringop-overflow).
        if (p.local)
            p.root = '/';
        else if (separators >= 2 && p.root.empty())
            p.root.assign(2, '\\');
        else
            p.root += '\\';
    }
    p.trailingSeparator = pos < text.size() && IsSeparator(text.back());
    std::size_t start = pos;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\\/", start);
        if (end == std::string::npos)
            end = text.size();
        std::string part = text.substr(start, end - start);
        if (!part.empty() && part != ".")
            p.parts.push_back(std::move(part));
        start = end + 1;
    }
    return p;
}

// Removes "." and ".." parts. ".." above the root is dropped; at the start of a path without
// a root it stays, so the path keeps its meaning. Separators become "/" for a local path and
// "\" otherwise.
std::string PathCanonicalize(const std::string& text)
{
    const ParsedPath p = ParsePath(text);
    const char sep = p.local ? '/' : '\\';
    std::vector<std::string> kept;
    for (const std::string& part : p.parts) {
        if (part == "..") {
            if (!kept.empty() && kept.back() != "..")
                kept.pop_back();
            else if (!p.rooted)
                kept.push_back(part);
        } else {
            kept.push_back(part);
        }
    }
    std::string out = p.root;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i > 0)
            out += sep;
        out += kept[i];
    }
    if (p.trailingSeparator && !kept.empty())
        out += sep;
    return out.empty() ? std::string(".") : out;
}

bool SamePart(const std::string& a, const std::string& b, bool caseSensitive)
{
    return caseSensitive ? a == b : TextCase::CompareNoCase(a, b) == 0;
}

// The path of `to` seen from the folder `from`: ".." for each part of the folder beyond what
// both share, then the rest of `to`; "." in front when nothing goes up. Parts are compared
// without regard to case on Windows-form paths and exactly on local ones (whose file system
// tells case apart). False when the two have no root or first part in common.
bool PathRelativePathTo(const std::string& from, const std::string& to, std::string& answer)
{
    const ParsedPath f = ParsePath(from);
    const ParsedPath t = ParsePath(to);
    if (f.local != t.local || TextCase::CompareNoCase(f.root, t.root) != 0)
        return false;
    const bool caseSensitive = t.local;
    std::size_t common = 0;
    while (common < f.parts.size() && common < t.parts.size() &&
           SamePart(f.parts[common], t.parts[common], caseSensitive))
        ++common;
    if (t.root.empty() && common == 0)
        return false;
    const char sep = t.local ? '/' : '\\';
    answer.clear();
    if (common == f.parts.size()) {
        answer = '.';
    } else {
        for (std::size_t i = common; i < f.parts.size(); ++i) {
            if (i > common)
                answer += sep;
            answer += "..";
        }
    }
    for (std::size_t i = common; i < t.parts.size(); ++i) {
        answer += sep;
        answer += t.parts[i];
    }
    return true;
}

// The local file system path of a text; false for a text that cannot be one.
bool LocalFileSystemPath(const CString& text, std::filesystem::path& path)
{
    if (text.IsEmpty() || text.str().find('\0') != std::string::npos)
        return false;
    path = std::filesystem::path(ToLocalPath(text).str());
    return true;
}

bool LocalPathExists(const CString& text)
{
    std::filesystem::path path;
    if (!LocalFileSystemPath(text, path))
        return false;
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

} // namespace

void CPath::SetPath(const CString& text, bool isFolder, bool keepAbsolute)
{
    m_FullPath = text;
    m_Drive.Empty();
    m_Folder.Empty();
    m_Name.Empty();
    m_Extension.Empty();
    m_bRelative = false;

    const std::string buffer = PathUnquoteSpaces(text.str());
    if (buffer.empty())
        return;

    SplitParts parts = SplitPath(buffer);
    const bool local = buffer[0] == '/';
    const char sep = local ? '/' : '\\';
    std::string folder = parts.dir;
    for (char& c : folder) {
        if (IsSeparator(c))
            c = sep;
    }

    if (folder.empty()) {
        if (parts.drive.empty()) {
            folder = ".\\";
            m_bRelative = true;
        }
    } else if (local || keepAbsolute) {
        // absolute as it stands
    } else if (!parts.drive.empty()) {
        m_bRelative = folder[0] != '\\';
    } else {
        m_bRelative = true;
        if (folder[0] == '\\')
            folder.insert(0, 1, '.');
    }

    std::string name;
    if (isFolder) {
        folder = AddSeparator(AddSeparator(folder, sep) + parts.fname + parts.ext, sep);
    } else {
        name = parts.fname;
    }
    std::string extension;
    if (!name.empty()) {
        for (const char c : parts.ext) {
            if (c != '.')
                extension += c;
        }
    }

    m_Drive = CString(parts.drive);
    m_Folder = CString(folder);
    m_Name = CString(name);
    m_Extension = CString(extension);
}

CString CPath::GetPath(bool asGiven) const
{
    if (asGiven)
        return m_FullPath;
    return m_Drive + m_Folder + GetNameExt();
}

bool CPath::FolderExists() const
{
    return LocalPathExists(GetDriveDirectory());
}

bool CPath::FileExists() const
{
    if (!HasName())
        return false;
    return LocalPathExists(GetPath(false));
}

bool CPath::CreateFolder() const
{
    if (FolderExists())
        return true;
    const std::string all = GetDriveDirectory().str();
    std::vector<std::string> levels;
    for (std::size_t i = 1; i < all.size(); ++i) {
        if (IsSeparator(all[i]) && all[i - 1] != ':')
            levels.push_back(all.substr(0, i));
    }
    for (const std::string& level : levels) {
        std::filesystem::path path;
        if (!LocalFileSystemPath(CString(level), path))
            continue;
        std::error_code ec;
        std::filesystem::create_directory(path, ec);
    }
    return FolderExists();
}

CString CPath::MakeAbsolute(const CString& baseFolder) const
{
    if (!m_bRelative || baseFolder.IsEmpty())
        return CString();
    return CString(PathCanonicalize((AddBackslash(baseFolder) + GetPath(false)).str()));
}

CString CPath::MakeRelative(const CString& baseFolder) const
{
    if (m_bRelative)
        return CString();
    std::string answer;
    if (!PathRelativePathTo(baseFolder.str(), GetPath(false).str(), answer))
        return CString();
    if (answer.size() > 1) {
        if (answer[0] == '.' && IsSeparator(answer[1]))
            answer.erase(0, 2);
        else if (IsSeparator(answer[0]))
            answer.erase(0, 1);
    }
    return CString(answer);
}

CString AddBackslash(const CString& text)
{
    return CString(AddSeparator(text.str(), '\\'));
}

CString RemoveBackslash(const CString& text)
{
    if (!text.IsEmpty() && IsSeparator(text.str().back()))
        return text.Left(text.GetLength() - 1);
    return text;
}

CString ToLocalPath(const CString& path)
{
    CString local(path);
    local.Replace('\\', '/');
    return local;
}

bool CombineInFolder(const CString& folder, const CString& name, CString& result)
{
    result.Empty();
    const std::string& n = name.str();
    if (n.empty() || n == "." || n == ".." || n.find_first_of("\\/") != std::string::npos ||
        n.find('\0') != std::string::npos)
        return false;
    const bool local = !folder.IsEmpty() && folder[0] == '/';
    result = CString(AddSeparator(folder.str(), local ? '/' : '\\')) + name;
    return true;
}

bool IsPathWithinLimits(const CString& path)
{
    constexpr int MaxPathLength = 260;
    int characters = 0; // UTF-8: count the bytes that start a character
    for (const char c : path.str()) {
        if (c == '\0')
            return false;
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    }
    return characters < MaxPathLength;
}
