#include "common/Utilities.h"

#include "platform/core/MessageBox.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cfenv>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// ---- Numbers

namespace {

// The step the roundings work with: steps below 1e-9 (negative ones too) become 1e-9.
double UsableStep(double step)
{
    return step < 1e-9 ? 1e-9 : step;
}

} // namespace

double RoundToMultiple(double x, double step)
{
    if (step == 0)
        return x;
    step = UsableStep(step);
    if (x >= 0)
        return std::floor((x + 0.501 * step) / step) * step;
    return std::ceil((x - 0.501 * step) / step) * step;
}

double CeilToMultiple(double x, double step)
{
    if (step == 0)
        return x;
    step = UsableStep(step);
    return std::floor((x + step - 0.0000001) / step) * step;
}

double FloorToMultiple(double x, double step)
{
    if (step == 0)
        return x;
    step = UsableStep(step);
    return std::floor(x / step) * step;
}

bool IsEqual(double a, double b, double tolerance)
{
    return std::fabs(a - b) < tolerance;
}

bool IsNotEqual(double a, double b, double tolerance)
{
    return std::fabs(a - b) >= tolerance;
}

bool IsLess(double a, double b, double tolerance)
{
    return a < b && std::fabs(a - b) >= tolerance;
}

bool IsLessOrEqual(double a, double b, double tolerance)
{
    return a < b || std::fabs(a - b) < tolerance;
}

bool IsGreater(double a, double b, double tolerance)
{
    return a > b && std::fabs(a - b) >= tolerance;
}

bool IsGreaterOrEqual(double a, double b, double tolerance)
{
    return a > b || std::fabs(a - b) < tolerance;
}

double SafeReciprocal(double x)
{
    return std::fabs(x) >= 0.00001 ? 1.0 / x : 0.0;
}

int ComparePair(double a1, double a2, double b1, double b2)
{
    if (a1 < b1)
        return -1;
    if (a1 > b1)
        return 1;
    if (a2 < b2)
        return -1;
    if (a2 > b2)
        return 1;
    return 0;
}

void InsertSorted(CArray<double, double>& array, double x)
{
    const INT_PTR count = array.GetSize();
    for (INT_PTR i = 0; i < count; ++i) {
        if (array[i] >= x) {
            array.InsertAt(i, x);
            return;
        }
    }
    array.Add(x);
}

void ResetFPUControlWord()
{
#if defined(__x86_64__) || defined(__i386__)
    // x87: exception masks 0x3F (denormal included), precision control 10b (53 bits),
    // rounding control 00b (nearest).
    const unsigned short x87 = 0x027F;
    __asm__ __volatile__("fclex\n\tfldcw %0" : : "m"(x87));
#if defined(__SSE__)
    // SSE: all six exception masks (0x1F80), round to nearest, no flush-to-zero or
    // denormals-are-zero; the sticky flags are cleared too.
    const unsigned int mxcsr = 0x1F80;
    __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr));
#endif
#else
    // Elsewhere the default environment is: no traps, round to nearest.
    std::fesetenv(FE_DFL_ENV);
#endif
}

// ---- Texts

namespace {

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

unsigned char LowerAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

// Compares the numbers written by the digit runs at a and b (a text without a digit there
// counts as 0). Works on the digits themselves, so runs of any length compare exactly.
int CompareDigitRuns(const unsigned char* a, const unsigned char* b)
{
    auto skipZeros = [](const unsigned char* p) {
        while (*p == '0')
            ++p;
        return p;
    };
    auto runLength = [](const unsigned char* p) {
        std::size_t n = 0;
        while (IsDigit(p[n]))
            ++n;
        return n;
    };
    const unsigned char* da = IsDigit(*a) ? skipZeros(a) : a;
    const unsigned char* db = IsDigit(*b) ? skipZeros(b) : b;
    const std::size_t la = IsDigit(*a) ? runLength(da) : 0;
    const std::size_t lb = IsDigit(*b) ? runLength(db) : 0;
    if (la != lb)
        return la < lb ? -1 : 1;
    for (std::size_t k = 0; k < la; ++k) {
        if (da[k] != db[k])
            return da[k] < db[k] ? -1 : 1;
    }
    return 0;
}

} // namespace

int CompareNatural(const char* a, const char* b)
{
    const auto* pa = reinterpret_cast<const unsigned char*>(a ? a : "");
    const auto* pb = reinterpret_cast<const unsigned char*>(b ? b : "");
    std::size_t i = 0;
    int ca = 0;
    int cb = 0;
    for (;;) {
        ca = LowerAscii(pa[i]);
        cb = LowerAscii(pb[i]);
        if (IsDigit(static_cast<unsigned char>(ca)) || IsDigit(static_cast<unsigned char>(cb))) {
            const int order = CompareDigitRuns(pa + i, pb + i);
            if (order != 0)
                return order;
        }
        if (ca == 0 || ca != cb)
            break;
        ++i;
    }
    return ca - cb;
}

int CompareStringsNatural(const CString& a, const CString& b)
{
    return CompareNatural(a.GetString(), b.GetString());
}

int CompareStringsNoCase(const CString& a, const CString& b)
{
    return TextCase::CompareNoCase(a.view(), b.view());
}

INT_PTR FindString(const CStringArray& array, const CString& text)
{
    const INT_PTR count = array.GetSize();
    for (INT_PTR i = 0; i < count; ++i) {
        if (array[i] == text)
            return i;
    }
    return -1;
}

INT_PTR AddUniqueString(CStringArray& array, const CString& text)
{
    const INT_PTR index = FindString(array, text);
    return index >= 0 ? index : array.Add(text);
}

void AppendDelimited(CString& list, const CString& item, const CString& separator)
{
    if (item.IsEmpty())
        return;
    if (list.IsEmpty()) {
        list = item;
        return;
    }
    list += separator;
    list += item;
}

CString JoinStrings(const CStringArray& array, const CString& separator)
{
    CString list;
    for (const CString& item : array)
        AppendDelimited(list, item, separator);
    return list;
}

CString UrlEncode(const CString& text)
{
    static constexpr char Reserved[] = "!#$&'()*+,/:;=?[]\"@";
    CString out;
    for (const char ch : text.view()) {
        if (ch == ' ') {
            out += '+';
        } else if (std::string_view(Reserved).find(ch) != std::string_view::npos) {
            out.AppendFormat("%%%2X", static_cast<unsigned>(static_cast<unsigned char>(ch)));
        } else {
            out += ch;
        }
    }
    return out;
}

// ---- Shell

namespace {

// Result codes of a shell open; values above 32 mean success.
constexpr int ShellOutOfResources = 0;
constexpr int ShellUnknownError = 1;
constexpr int ShellFileNotFound = 2;
constexpr int ShellPathNotFound = 3;
constexpr int ShellAccessDenied = 5;
constexpr int ShellOutOfMemory = 8;
constexpr int ShellNoAssociation = 31;
constexpr int ShellSucceeded = 42;

// How long the opener may run before it is taken as having started the application (some
// openers only return when the application ends).
constexpr auto OpenerWait = std::chrono::seconds(5);

const char* ShellErrorText(int result)
{
    switch (result) {
    case 0:
        return "The operating system is out of memory or resources.";
    case 2:
        return "The specified file was not found.";
    case 3:
        return "The specified path was not found.";
    case 5:
        return "The operating system denied access to the specified file.";
    case 8:
        return "There was not enough memory to complete the operation.";
    case 11:
        return "The .exe file is invalid (non-Win32\u00AE .exe or error in .exe image).";
    case 26:
        return "A sharing violation occurred.";
    case 27:
        return "The file name association is incomplete or invalid.";
    case 28:
        return "The DDE transaction could not be completed because the request timed out.";
    case 29:
        return "The DDE transaction failed.";
    case 30:
        return "The DDE transaction could not be completed because other DDE transactions were being processed.";
    case 31:
        return "There is no application associated with the given file name extension.";
    case 32:
        return "The specified dynamic-link library was not found.";
    default:
        return "An unknown error occurred.";
    }
}

// The desktop's opener; VT_SHELL_OPENER names another program (tests use a small script).
std::string OpenerProgram()
{
    const char* custom = std::getenv("VT_SHELL_OPENER");
    return custom && *custom ? std::string(custom) : std::string("xdg-open");
}

// "https:", "mailto:" ...: a scheme of two or more characters, so that "C:\..." stays a path.
bool IsUrl(const std::string& text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon < 2)
        return false;
    auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!isAlpha(text[0]))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = text[i];
        if (!isAlpha(c) && !IsDigit(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

bool IsFolder(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::is_directory(path.empty() ? std::filesystem::path(".") : path, ec);
}

// Checks a local file or folder before it is handed to the opener, and makes it absolute so
// that no path can be read as an option of the opener. Answers ShellSucceeded or an error.
int PrepareLocalTarget(const std::string& text, std::string& target)
{
    if (text.empty() || text.find('\0') != std::string::npos)
        return ShellFileNotFound;
    std::string local = text;
    for (char& c : local) {
        if (c == '\\')
            c = '/';
    }
    struct stat info {};
    if (::stat(local.c_str(), &info) != 0) {
        switch (errno) {
        case ENOENT:
            return IsFolder(std::filesystem::path(local).parent_path()) ? ShellFileNotFound : ShellPathNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
            return ShellPathNotFound;
        case EACCES:
            return ShellAccessDenied;
        case ENOMEM:
            return ShellOutOfMemory;
        default:
            return ShellFileNotFound;
        }
    }
    if (::access(local.c_str(), R_OK) != 0)
        return ShellAccessDenied;
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(local, ec);
    if (ec)
        return ShellPathNotFound;
    target = absolute.string();
    return ShellSucceeded;
}

// Maps the opener's exit status (0 done, 1 bad command line, 2 file missing, 3 a tool it
// needs is missing, 4 the open failed) to a result code.
int ResultOfExitStatus(int status)
{
    if (!WIFEXITED(status))
        return ShellUnknownError;
    switch (WEXITSTATUS(status)) {
    case 0:
        return ShellSucceeded;
    case 2:
        return ShellFileNotFound;
    case 3:
    case 4:
        return ShellNoAssociation;
    default:
        return ShellUnknownError;
    }
}

// Runs the opener with the target as its one argument, never through a shell.
int RunOpener(const std::string& target)
{
    std::string program = OpenerProgram();
    std::string argument = target;
    char* argv[] = {program.data(), argument.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // The application started for the document must not hold the program's open files.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
    pid_t pid = 0;
    const int spawnError = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        switch (spawnError) {
        case ENOMEM:
            return ShellOutOfMemory;
        case EAGAIN:
            return ShellOutOfResources;
        default: // no opener (ENOENT), or one that cannot run (EACCES, ENOEXEC ...)
            return ShellNoAssociation;
        }
    }

    const auto deadline = std::chrono::steady_clock::now() + OpenerWait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return ResultOfExitStatus(status);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            // The child was reaped elsewhere: its outcome cannot be known.
            return ShellSucceeded;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(pause);
        if (pause < std::chrono::milliseconds(50))
            pause *= 2;
    }
    // Still running: it holds the application open. Reap it when it ends.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return ShellSucceeded;
}

int ShellExecuteOpen(const std::string& path)
{
    std::string target = path;
    if (!IsUrl(path)) {
        const int prepared = PrepareLocalTarget(path, target);
        if (prepared != ShellSucceeded)
            return prepared;
    }
    return RunOpener(target);
}

} // namespace

void ShellOpen(CWnd* /*owner*/, const CString& path)
{
    int result = ShellExecuteOpen(path.str());
    // The desktop has one default action per document type, so the try without a verb runs
    // the same opener once more.
    if (result == ShellNoAssociation)
        result = ShellExecuteOpen(path.str());
    if (result <= 32)
        AfxMessageBox(ShellErrorText(result));
}
