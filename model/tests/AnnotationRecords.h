// Test helpers shared by the annotation tests: byte writers for records of older versions,
// the display-object part every annotation record starts with, and owners the project lists
// whose class answers what the test sets.
#pragma once

#include "model/CAnnotation.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWindow.h"
#include "model/CProjectDispObj.h"
#include "model/CQuorvexFont.h"
#include "model/tests/RecordArchive.h"

#include <cstring>

namespace AnnotationRecords {

using RecordArchive::AppendInt;
using RecordArchive::AppendWord;
using RecordArchive::Bytes;
using RecordArchive::StartsWith;

// The display-object part of version 3, by hand: coordination 0, own tag "N-1" in use, no own
// prefix, no notes.
inline void AppendDispObjPart(Bytes& bytes)
{
    AppendInt(bytes, 0);
    RecordArchive::Append(bytes, {0x01});
    RecordArchive::AppendShortString(bytes, "N-1");
    RecordArchive::Append(bytes, {0x00});
    RecordArchive::AppendShortString(bytes, "");
    AppendInt(bytes, 0);
}

// The annotation part of versions 0-1 (offset in hundredths): version 1 starts with the flags.
inline void AppendOldAnnotationPart(Bytes& bytes, int version, BYTE flags, int x, int y, BYTE anchor)
{
    if (version >= 1)
        RecordArchive::Append(bytes, {flags});
    AppendInt(bytes, x);
    AppendInt(bytes, y);
    RecordArchive::Append(bytes, {anchor});
}

// The annotation part of version 2, without a font.
inline void AppendAnnotationPart(Bytes& bytes, BYTE flags, double x, double y, BYTE anchor)
{
    RecordArchive::Append(bytes, {flags});
    RecordArchive::AppendDouble(bytes, x);
    RecordArchive::AppendDouble(bytes, y);
    RecordArchive::Append(bytes, {anchor});
}

// What the font's own record writes.
inline Bytes FontBytes(CQuorvexFont& font)
{
    CQuorvexFile file;
    return RecordArchive::Store(font, file);
}

// The bytes of the display-object record of the object's base part.
inline Bytes DispObjBytes(const CProjectDispObj& object)
{
    CProjectDispObj base(object);
    CQuorvexFile file;
    return RecordArchive::Store(base, file);
}

inline CMyArray<WORD, WORD> Ids(std::initializer_list<WORD> values)
{
    CMyArray<WORD, WORD> ids;
    for (WORD v : values)
        ids.Add(v);
    return ids;
}

inline std::vector<WORD> IdsOf(const CMyArray<WORD, WORD>& ids)
{
    return std::vector<WORD>(ids.GetData(), ids.GetData() + ids.GetSize());
}

// An owner the project lists: a component or a connector (Base) with the class tag of the family
// it stands for (components 0x1000 + n, connectors 0x210-0x219), that family's type name, and an
// old-code expansion that shows which code it was given: code c stands for the items
// {c, c + 100}. The base classes leave the name and the expansion to the families.
template <class Base> class COwner : public Base {
public:
    COwner(CProject* project, WORD tag, const char* typeName) : Base(project), m_TypeName(typeName)
    {
        this->m_ClassTag = tag;
    }
    void GetTypeName(CString& out) const override { out = m_TypeName; }
    void ExpandAnnotationCode(CMyArray<WORD, WORD>& items, BYTE code) override
    {
        items.Add(code);
        items.Add(static_cast<WORD>(code + 100));
    }
    CString m_TypeName;
};
using COwnerComponent = COwner<CComponent>;
using COwnerConnector = COwner<CConnector>;

// A floor-plan object of the base class carrying a class tag chosen by the test (a tag that no
// floor-plan class has, to see what the annotations make of it).
inline CFloorPlanObj* TaggedFloorPlanObj(CProject* project, WORD tag)
{
    auto* obj = new CFloorPlanObj(project);
    obj->m_ClassTag = tag;
    return obj;
}

} // namespace AnnotationRecords
