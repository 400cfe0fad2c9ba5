#include "common/Utilities.h"
#include "model/CProjectDispObj.h"
#include "model/ObjectArrays.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const CProjectDispObj* ObjectAt(const CObArray& array, INT_PTR i)
{
    return static_cast<const CProjectDispObj*>(array.GetAt(i));
}

// Grows r to hold s (smallest left and top, largest right and bottom).
void Include(CRectD& r, const CRectD& s)
{
    r.left = std::min(r.left, s.left);
    r.top = std::min(r.top, s.top);
    r.right = std::max(r.right, s.right);
    r.bottom = std::max(r.bottom, s.bottom);
}

} // namespace

namespace DispObjArray {

void GetBounds(const CObArray& array, CRectD& out)
{
    out.SetRectEmpty();
    for (INT_PTR i = 0; i < array.GetSize(); ++i) {
        CRectD bounds;
        ObjectAt(array, i)->GetBounds(bounds);
        bounds.NormalizeRect();
        if (i == 0)
            out = bounds;
        else
            Include(out, bounds);
    }
}

void GetDisplayBounds(const CObArray& array, CRectD& out)
{
    out.SetRectEmpty();
    for (INT_PTR i = 0; i < array.GetSize(); ++i) {
        CRectD bounds;
        ObjectAt(array, i)->GetDisplayBounds(bounds, false);
        if (i == 0)
            out = bounds;
        else
            Include(out, bounds);
    }
}

void SortByTag(CObArray& array)
{
    // Each tag is taken once; the objects are then ordered by them.
    std::vector<std::pair<CString, CObject*>> entries;
    entries.reserve(static_cast<std::size_t>(array.GetSize()));
    for (INT_PTR i = 0; i < array.GetSize(); ++i) {
        CString tag;
        ObjectAt(array, i)->GetTag(tag);
        entries.emplace_back(std::move(tag), array.GetAt(i));
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return CompareNatural(a.first.GetString(), b.first.GetString()) < 0;
    });
    for (std::size_t i = 0; i < entries.size(); ++i)
        array.SetAt(static_cast<INT_PTR>(i), entries[i].second);
}

void GetTagList(const CObArray& array, CString& out)
{
    out.Empty();
    for (INT_PTR i = 0; i < array.GetSize(); ++i) {
        CString tag;
        ObjectAt(array, i)->GetTag(tag);
        AppendDelimited(out, tag, ", ");
    }
}

} // namespace DispObjArray
