#include "reports/CFileFormatRTF.h"

#include "platform/core/TextEncoding.h"
#include "reports/CReport.h"
#include "reports/CReportSection.h"

#include <cstdint>
#include <cstdio>

using namespace TextEncoding;

bool CFileFormatRTF::WriteReport(CReport* report)
{
    std::vector<CReportSection*> sections;
    if (report)
        report->GetSortedSections(sections);
    if (!Open()) {
        ReportCannotCreate();
        return false;
    }
    WriteString("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\r\n");
    WriteString("{\\fonttbl\\f0\\fswiss\\fcharset0\\fprq2 Arial;}\r\n");
    WriteString("{\\stylesheet{\\fs16\\snext0 Normal;}}\r\n");
    WriteString("\\margl1080\\margr1080\\margt1080\\margb1080\r\n");
    for (const CReportSection* section : sections) {
        WriteString("\\sectd\\fs16\r\n");
        WriteString("\\pard\\s0\r\n");
        for (const CReportDataSet* set : section->GetDataSets()) {
            if (!set) {
                WriteString("\\pard\\par");
            } else {
                WriteRow(*set, 0);
                if (!set->IsColumnEmpty(1, 0) || !set->IsColumnEmpty(1, 1))
                    WriteRow(*set, 1);
            }
            Flush();
        }
    }
    WriteString("}");
    return Close();
}

void CFileFormatRTF::WriteRow(const CReportDataSet& set, int row)
{
    // Columns 2u and 2u + 1 of the data set: column c of the row's primary or secondary texts.
    const bool first = !set.IsColumnEmpty(row, 0);
    const bool second = !set.IsColumnEmpty(row, 1);
    const int style = set.GetStyle();
    CString frame;
    if (style > 0) {
        const int width = 30 / style;
        frame.Format("\\clbrdrt\\brdrs\\brdrw%d\\clbrdrb\\brdrs\\brdrw%d\\clshdng%d", width, width, width * 100);
    }
    CString text = "\\trowd\\trql\\trgaph36\\trkeep\r\n";
    if (first || second)
        text += frame + "\\cellx4680";
    if (second)
        text += frame + "\\cellx7380";
    text += frame + "\\cellx10080";
    text += "\r\n\\pard\\intbl\r\n";
    if (row == 0) {
        if (set.GetIndent() != 0)
            text.AppendFormat("\\li%d", set.GetIndent() * 180);
        AppendTextGroup(text, set.GetTitle(), false);
    }
    text += "\\cell\\pard\\intbl\r\n";
    WriteString(text);
    if (first) {
        WriteLines(set, 2 * row);
        WriteString("\\cell\\pard\\intbl\r\n");
    }
    if (second) {
        if (!first)
            WriteString("\\cell\\pard\\intbl\r\n");
        WriteLines(set, 2 * row + 1);
        WriteString("\\cell\\pard\\intbl\r\n");
    }
    WriteString("\\row\r\n");
}

void CFileFormatRTF::WriteLines(const CReportDataSet& set, int column)
{
    const std::vector<CString>& lines = set.GetColumn(column);
    const std::vector<bool>& flags = set.GetFlags(column % 2);
    CString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            AppendTextGroup(text, ", ", false);
        AppendTextGroup(text, lines[i], i < flags.size() && flags[i]);
    }
    WriteString(text);
}

void CFileFormatRTF::AppendTextGroup(CString& out, const CString& text, bool bold)
{
    if (text.IsEmpty())
        return;
    std::string& s = out.str();
    s += bold ? "{\\b " : "{";
    const std::string_view utf8 = text.view();
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = NextCodePoint(utf8, pos);
        unsigned char byte = 0;
        if (!CodePointToCp1252(cp, byte)) {
            // RTF's Unicode escape: a signed 16-bit number per UTF-16 unit and a '?' for readers
            // without Unicode.
            std::string one;
            AppendUtf8(one, cp);
            for (char16_t unit : Utf8ToUtf16(one)) {
                char escaped[16];
                std::snprintf(escaped, sizeof escaped, "\\u%d?", static_cast<int>(static_cast<int16_t>(unit)));
                s += escaped;
            }
            continue;
        }
        if (byte < 0x20 || byte >= 0x80) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\'%.2x", byte);
            s += escaped;
        } else {
            if (byte == '\\' || byte == '{' || byte == '}')
                s += '\\';
            s += static_cast<char>(byte);
        }
    }
    s += "}";
}
