#include "reports/ReportTexts.h"

#include "common/Utilities.h"
#include "model/CEquipment.h"

#include <algorithm>

namespace {

void SortNatural(std::vector<CString>& texts, bool unique)
{
    std::stable_sort(texts.begin(), texts.end(),
                     [](const CString& a, const CString& b) { return CompareNatural(a, b) < 0; });
    if (unique)
        texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
}

} // namespace

CString JoinTagsOrWord(const std::vector<CEquipment*>& objects, const char* word, bool unique)
{
    std::vector<CString> tags;
    for (const CEquipment* object : objects) {
        CString tag;
        object->GetTag(tag);
        tags.push_back(tag);
    }
    SortNatural(tags, unique);
    CString text;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += tags[i];
        if (i > 0 && text.GetLength() > 25)
            return CString(word);
    }
    return text;
}

CString JoinTypeNames(const std::vector<CEquipment*>& objects)
{
    std::vector<CString> names;
    for (const CEquipment* object : objects) {
        CString name;
        object->GetTypeName(name);
        names.push_back(name);
    }
    SortNatural(names, true);
    CString text;
    for (const CString& name : names)
        AppendDelimited(text, name, ", ");
    return text;
}

std::vector<CEquipment*>::iterator FindTagPlace(std::vector<CEquipment*>& list, CEquipment* object, const CString& tag,
                                                bool sorted)
{
    const auto tagOf = [](const CEquipment* listed) {
        CString other;
        listed->GetTag(other);
        return other;
    };
    if (!sorted) {
        const auto found = std::find(list.begin(), list.end(), object);
        if (found != list.end())
            return found;
        return std::find_if(list.begin(), list.end(),
                            [&](const CEquipment* listed) { return CompareNatural(tagOf(listed), tag) > 0; });
    }
    // Objects of an equal tag sit together: the object is listed among them or goes after them.
    const auto first = std::lower_bound(list.begin(), list.end(), tag, [&](const CEquipment* listed, const CString& key) {
        return CompareNatural(tagOf(listed), key) < 0;
    });
    auto place = first;
    while (place != list.end() && CompareNatural(tagOf(*place), tag) == 0) {
        if (*place == object)
            return place;
        ++place;
    }
    return place;
}
