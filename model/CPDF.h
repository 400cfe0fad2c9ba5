// The project's PDF background: the PDF files whose pages are drawn behind the drawing, and the
// mappings that place one page of one file on one page of the sheet. Pages are rendered through
// the PDF kit into bitmaps kept per file, apart for the screen and for the printer, and stretched
// onto the sheet pages when the view draws or prints.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Types.h"
#include "platform/ui/CDIBitmap.h"
#include "platform/ui/CPdfKit.h"

#include <cstdint>
#include <memory>
#include <vector>

class CArchive;
class CMyDC;
class CQuorvexFile;

// One rendered PDF page, identified by (page, rotation, scale), the scale compared exactly.
struct CPDFPageRenderData {
    static constexpr double ScreenResolution = 200.0; // dots per PDF inch for the screen
    static constexpr double LowResolution = 100.0;    // dots per PDF inch, the last attempt
    // Largest bitmap rendered, whatever the printer's resolution and the scale ask for: a
    // bitmap above it is rendered at the resolution that fits and drawn at that resolution.
    static constexpr long long MaxPixels = 48LL * 1024 * 1024; // pixels, 192 MB at 4 bytes each
    static constexpr int MaxSide = 32767;                      // pixels, across or down

    // Renders the page for the device context: 200 dots per inch for the screen, the printer's
    // pixels per inch x the scale for a printer; then 200 and 100 when that fails. False when
    // it failed at every resolution (or there is no document).
    bool Render(const CPdfKit::CDocument* document, CMyDC* dc);

    int m_Page = 1;                         // PDF page number, from 1
    int m_Rotation = 0;                     // degrees: 0, 90, 180 or 270
    double m_Scale = 1.0;                   // the mapping scale it was rendered for
    double m_Resolution = ScreenResolution; // dots per PDF inch actually used
    bool m_bRendered = false;               // m_Bitmap is valid
    CDIBitmap m_Bitmap;                     // the rendered page
};

// One PDF file. With the project option RelativePaths its path is stored relative to the
// project file's folder where it can be.
class CPDFFile {
public:
    static constexpr WORD m_ClassTag = ClassTag::PDFFile;

    CPDFFile() = default;
    virtual ~CPDFFile();
    // A copy holds the path only: its caches start empty.
    CPDFFile(const CPDFFile& other);
    CPDFFile& operator=(const CPDFFile& other);
    CPDFFile(CPDFFile&&) noexcept;
    CPDFFile& operator=(CPDFFile&&) noexcept;

    // Version 1: the relative flag and the path; version 0: the path alone.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    // Stores the path and empties both caches.
    void SetPath(const CString& path);
    // Makes sure the cache of the device context's kind (the printer's when it prints to a
    // printer, else the screen's) holds the page at that rotation (degrees) and scale: renders
    // it from the document when it does not, and keeps it when rendering succeeded.
    void EnsureRendered(const CPdfKit::CDocument* document, CMyDC* dc, int page, int rotation, double scale);
    // Whether that cache already holds the page.
    bool IsRendered(const CMyDC* dc, int page, int rotation, double scale) const;
    // Whether rendering that page for this kind of device context failed, and the file on disk
    // has not changed since: it is not tried again (nor the file opened for it) at every paint.
    bool RenderFailedBefore(const CMyDC* dc, int page, int rotation, double scale) const;
    // Stretches the cached page onto the printable rectangle of the sheet page (paper and
    // printable in device units), shifted by the signed shifts (inches); nothing when the page
    // is not in the cache.
    void DrawPage(CMyDC* dc, const CRect& paper, const CRect& printable, int page, int rotation, double shiftY,
                  double shiftX, double scale) const;
    // Empties the printer's cache.
    void ClearPrintCache();
    int GetCacheSize(bool printer) const;

    // Opening: the file could not be opened at the last try; the failure is reported once, and
    // opening is tried again only when the file on disk changes or the path is set again.
    bool OpenFailedBefore() const;
    // Remembers a failed opening (and the file's state on disk); answers true the first time
    // for this path, when the failure should be reported.
    bool NoteOpenFailure();
    void NoteOpened();

    CString m_Path; // full path of the PDF file; empty for a new entry

private:
    using Cache = std::vector<std::unique_ptr<CPDFPageRenderData>>;
    Cache& CacheFor(const CMyDC* dc);
    const Cache& CacheFor(const CMyDC* dc) const;
    const CPDFPageRenderData* Find(const CMyDC* dc, int page, int rotation, double scale) const;
    // The caches belong to the path they were rendered from: a path changed by assignment
    // empties them at the next use.
    void CheckCachePath() const;

    mutable Cache m_ScreenCache; // rendered pages for the screen
    mutable Cache m_PrintCache;  // rendered pages for the printer
    mutable CString m_CachePath; // the path the caches were rendered from
    struct FailedPage {
        bool printer;
        int page;
        int rotation; // degrees
        double scale;
    };
    mutable std::vector<FailedPage> m_FailedPages; // pages that could not be rendered
    std::int64_t m_FailedPagesStamp = 0;           // the file's state on disk then (size and time)
    bool m_bOpenFailed = false;                    // the last opening failed
    bool m_bFailureReported = false;               // that failure has been reported
    CString m_FailedPath;                          // the path whose opening failed
    std::int64_t m_FailedStamp = 0;                // the file's state on disk then (size and time)
};

// One page of a PDF file on one page of the sheet.
class CPDFMapping {
public:
    static constexpr WORD m_ClassTag = ClassTag::PDFMapping;

    CPDFMapping() = default;
    virtual ~CPDFMapping() = default;
    CPDFMapping(const CPDFMapping&) = default;
    CPDFMapping& operator=(const CPDFMapping&) = default;

    bool operator!=(const CPDFMapping& other) const;

    // Signed shifts, stored as a negative flag and a magnitude.
    double GetOffsetX() const { return m_bOffsetXNegative ? -m_OffsetX : m_OffsetX; }
    double GetOffsetY() const { return m_bOffsetYNegative ? -m_OffsetY : m_OffsetY; }
    void SetOffsetX(double value);
    void SetOffsetY(double value);

    // Version 1 adds the rotation (version 0 records keep rotation 0).
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_bVisible = 1;         // the mapping is drawn
    int m_Column = 1;            // sheet column of the page, from 1
    int m_Row = 1;               // sheet row of the page, from 1
    int m_FileIndex = 0;         // index into the file list
    int m_Page = 1;              // page number in the PDF file, from 1
    BYTE m_bOffsetYNegative = 0; // the vertical shift is negative
    double m_OffsetY = 0.0;      // in: magnitude of the vertical shift
    BYTE m_bOffsetXNegative = 0; // the horizontal shift is negative
    double m_OffsetX = 0.0;      // in: magnitude of the horizontal shift
    double m_Scale = 1.0;        // magnification of the PDF page (1: a PDF inch is a drawing inch)
    BYTE m_Rotation = 0;         // quarter turns clockwise, 0..3
};

class CPDF {
public:
    static constexpr WORD m_ClassTag = ClassTag::PDF;

    CPDF() = default;
    virtual ~CPDF() = default;
    CPDF(const CPDF&) = default;
    CPDF& operator=(const CPDF&) = default;

    // The file counts differ, a path differs (with case), the mapping counts differ or a
    // mapping field differs.
    bool operator!=(const CPDF& other) const;

    // A 32-bit file count, each file behind its tag; a 32-bit mapping count, each mapping
    // behind its tag. Counts are checked against the bytes left before anything is sized.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    // The first visible mapping of the sheet page (column, row from 1); null when none.
    CPDFMapping* FindMapping(int column, int row);
    // The largest column and row among the visible mappings; 0, 0 when none.
    void GetMappedPageExtent(int& column, int& row) const;
    // A new mapping with the defaults, appended; the pointer holds until the list changes.
    CPDFMapping* AddMapping();
    void RemoveMapping(const CPDFMapping* mapping);
    // The file whose path equals the path ignoring case; null when none.
    CPDFFile* FindFile(const CString& path);
    // A new empty file entry, appended; the pointer holds until the list changes.
    CPDFFile* AddFile();
    int IndexOfFile(const CPDFFile* file) const;
    // Empty when the index is out of range.
    CString GetFilePath(int index) const;
    // Replaces both lists by copies (paths only: the caches start empty).
    void CopyFrom(const CPDF& other);

    // Makes sure every visible mapping's page is in the caches of the device context's kind.
    // A file is opened only when one of its pages is missing; a file that cannot be opened is
    // reported once (posted, so that no message box opens inside a paint).
    void RenderAll(CMyDC* dc);
    // Draws the background of one sheet page (column, row from 1): paper is the page
    // rectangle widened by the margins, printable the printable rectangle, in device units.
    void DrawPage(CMyDC* dc, int column, int row, const CRect& paper, const CRect& printable);
    // Empties every file's printer cache (before printing).
    void ClearPrintCaches();

    CArray<CPDFFile, const CPDFFile&> m_fileArray;          // in the order the user added them
    CArray<CPDFMapping, const CPDFMapping&> m_mappingArray; // the page mappings
};
