// One pass of the project's settings through the project file, writing or reading: the helper
// of the settings blocks (CProject::SerializeSettings*). A writer always writes the current
// layout, so only the fields of the current version are ever written; a reader reads a field
// only when the file's project version holds it.
#pragma once

#include "common/CQuorvexFile.h"
#include "model/GeometryD.h"
#include "model/project/CProjectComponentSettings.h"
#include "platform/core/CArchive.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CQuorvexFile;

class CProjectSettingsExchange {
public:
    // version: the project's version in the file being read; ignored when storing.
    CProjectSettingsExchange(CArchive& ar, CQuorvexFile* file, WORD version)
        : m_Ar(ar), m_pFile(file), m_Version(version), m_Storing(ar.IsStoring())
    {
    }

    bool Storing() const { return m_Storing; }
    bool Loading() const { return !m_Storing; }
    CArchive& Archive() const { return m_Ar; }
    CQuorvexFile* File() const { return m_pFile; }

    // A field of version first and later: always written, read when the file holds it.
    bool From(WORD first) const { return m_Storing || m_Version >= first; }
    // A field of versions first to last (both included) only: never written, read when the
    // file's version lies in the range.
    bool Within(WORD first, WORD last) const { return !m_Storing && m_Version >= first && m_Version <= last; }

    // A plain value of the archive's own widths (byte, word, int32, double, size, rectangle).
    template <class T> void Value(T& value)
    {
        if (m_Storing)
            m_Ar << value;
        else
            m_Ar >> value;
    }
    // A 0/1 setting stored as a bool: written 1 or 0, read as 1 for any byte but 0.
    void Flag(BYTE& flag)
    {
        if (m_Storing) {
            m_Ar << (flag != 0);
            return;
        }
        bool value = false;
        m_Ar >> value;
        flag = value ? 1 : 0;
    }
    void Flag(bool& flag) { Value(flag); }
    void Text(CString& text) { Value(text); }
    // A record that writes itself, with the file's version table.
    template <class T> void Object(T& record) { record.Serialize(m_Ar, m_pFile); }
    void Prefix(CProjectComponentSettings& settings, int which) { Text(settings.TagPrefixRef(which)); }
    void Callout(CProjectComponentSettings& settings, int which) { Text(settings.CalloutTextRef(which)); }

    // A reserved byte: written 0, dropped when read.
    void Reserved()
    {
        if (m_Storing)
            m_Ar << BYTE{0};
        else
            SkipBytes(1);
    }
    // Values older files hold and nothing uses any more; loading only.
    void SkipBytes(int count) { ::SkipBytes(m_Ar, count); }
    void SkipDoubles(int count) { SkipBytes(8 * count); }
    void SkipInts(int count) { SkipBytes(4 * count); }
    void SkipWords(int count) { SkipBytes(2 * count); }
    void SkipTexts(int count)
    {
        for (int i = 0; i < count; ++i) {
            CString unused;
            m_Ar >> unused;
        }
    }

private:
    CArchive& m_Ar;
    CQuorvexFile* m_pFile;
    WORD m_Version;
    bool m_Storing;
};
