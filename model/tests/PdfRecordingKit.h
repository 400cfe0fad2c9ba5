// A PDF kit for tests: it knows a few files by path, each with pages of given sizes, and records
// every opening and rendering.
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/CDIBitmap.h"
#include "platform/ui/CPdfKit.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A PDF kit that knows a few files by path, each with pages of given sizes, and records every
// opening and rendering. Rendering fails above a resolution when asked to, like a kit that
// cannot allocate a large bitmap.
class PdfRecordingKit : public CPdfKit {
public:
    struct Render {
        CString path;
        int page;
        int rotation;
        double resolution;
        int width;
        int height;
        bool succeeded;
    };
    struct File {
        std::vector<std::pair<double, double>> pages; // inches, unrotated
    };

    class Document : public CDocument {
    public:
        Document(PdfRecordingKit& kit, CString path, const File& file)
            : m_Kit(kit), m_Path(std::move(path)), m_File(file)
        {
        }
        int GetPageCount() const override { return static_cast<int>(m_File.pages.size()); }
        bool GetPageSize(int page, double& width, double& height) const override
        {
            if (page < 1 || page > GetPageCount())
                return false;
            width = m_File.pages[page - 1].first;
            height = m_File.pages[page - 1].second;
            return true;
        }
        bool RenderPage(int page, int rotation, double resolution, int width, int height, CDIBitmap& out) const override
        {
            const bool ok = page >= 1 && page <= GetPageCount() && resolution <= m_Kit.m_FailAbove;
            m_Kit.m_Renders.push_back({m_Path, page, rotation, resolution, width, height, ok});
            if (!ok)
                return false;
            out.m_Width = width;
            out.m_Height = height;
            // White pixels, made once for each size (unoptimised builds fill slowly).
            static std::map<std::size_t, std::vector<std::uint32_t>> blanks;
            std::vector<std::uint32_t>& blank = blanks[static_cast<std::size_t>(width) * height];
            if (blank.empty())
                blank.assign(static_cast<std::size_t>(width) * height, 0xFFFFFF);
            out.m_Pixels = blank;
            return true;
        }

    private:
        PdfRecordingKit& m_Kit;
        CString m_Path;
        File m_File;
    };

    PdfRecordingKit() { m_Previous = CPdfKit::Install(this); }
    ~PdfRecordingKit() override { CPdfKit::Install(m_Previous); }

    bool CanRender() const override { return true; }
    std::unique_ptr<CDocument> Open(const CString& path) override
    {
        m_Opened.push_back(path);
        const auto found = m_Files.find(path.str());
        if (found == m_Files.end())
            return nullptr;
        return std::make_unique<Document>(*this, path, found->second);
    }

    std::map<std::string, File> m_Files;
    std::vector<CString> m_Opened;
    std::vector<Render> m_Renders;
    double m_FailAbove = 1e9; // dots per inch
    CPdfKit* m_Previous = nullptr;
};
