// The project's PDF background: the PDF files whose pages are drawn behind the drawing, and the
// mappings that place one page of one file on one page of the sheet. Only the stored records are
// here; the rendering caches and the drawing come with the PDF background's display.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

// One PDF file. With the project option RelativePaths its path is stored relative to the
// project file's folder where it can be.
class CPDFFile {
public:
    static constexpr WORD m_ClassTag = ClassTag::PDFFile;

    CPDFFile() = default;
    virtual ~CPDFFile() = default;
    CPDFFile(const CPDFFile&) = default;
    CPDFFile& operator=(const CPDFFile&) = default;

    // Version 1: the relative flag and the path; version 0: the path alone.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    CString m_Path; // full path of the PDF file; empty for a new entry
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

    CArray<CPDFFile, const CPDFFile&> m_fileArray;          // in the order the user added them
    CArray<CPDFMapping, const CPDFMapping&> m_mappingArray; // the page mappings
};
