// A note that a display object or the project carries: a text, the coordination outputs it is
// shown in, and an optional linked file. The owning CNoteArray deletes its notes.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CNote {
public:
    // Coordination kinds of a new note: equipment schedule, detailed report, bill of materials
    // and electrical schedule.
    static constexpr DWORD DefaultFlags = 0x1B;

    CNote() = default;
    CNote(const CString& text, DWORD flags) : m_Flags(flags), m_Text(text) {}
    CNote(const CNote&) = default;
    CNote& operator=(const CNote&) = default;
    virtual ~CNote() = default;

    // True when the flags differ or either text differs without regard to case.
    bool Differs(const CNote& other) const;

    // Storing writes a non-empty linked path relative to the folder of the archive's file when
    // the project asks for relative paths and the two share a root; loading turns such a path
    // back into a full one. The path in memory is never changed by storing.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    WORD m_ClassTag = ClassTag::Note;
    DWORD m_Flags = DefaultFlags; // coordination kind bits
    CString m_Text;               // lines separated by "\n"
    CString m_LinkedFile;         // path of the attached file, full or as typed
};

// 1 + the number of newline characters of the text.
int CountLines(const CString& text);
