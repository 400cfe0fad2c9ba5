// A fresh, empty folder of its own for one test, removed with everything in it when the object
// goes. mkdtemp gives every folder a unique name, so builds that run their tests at the same
// time never share a file. Make it a member of the fixture, or a local of the test:
//
//     TempFolder m_Temp;
//     CFile file((m_Temp / "plant.vantrel").c_str(), ...);
#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

class TempFolder {
public:
    // Throws std::system_error when the folder cannot be made; the test then fails.
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vt_test_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        m_Path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    // A path inside the folder.
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};
