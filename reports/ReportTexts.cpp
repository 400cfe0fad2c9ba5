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
