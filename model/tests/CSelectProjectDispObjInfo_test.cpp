#include "model/CSelectProjectDispObjInfo.h"

#include "model/CProjectDispObj.h"

#include <gtest/gtest.h>

namespace {

// An object of a class with its own tag, type name and description.
class CNamedObject : public CProjectDispObj {
public:
    CNamedObject(WORD tag, const char* name, const char* description)
        : CProjectDispObj(nullptr), m_Name(name), m_Description(description)
    {
        m_ClassTag = tag;
    }
    void GetTypeName(CString& out) const override { out = m_Name; }
    void GetTypeDescription(CString& out) const override { out = m_Description; }
    CString m_Name;
    CString m_Description;
};

} // namespace

TEST(CSelectProjectDispObjInfo, EntriesCollectObjectsByTextAndTag)
{
    CNamedObject line1(0x301, "Line", "Line");
    CNamedObject line2(0x301, "Line", "Line");
    CNamedObject rectangle(0x303, "Rectangle", "Rectangle");
    // Shapes all join one entry under the shape tag.
    CSelectProjectDispObjInfoArray list;
    list.Add("Project Shape", &line1, 0x300);
    list.Add("Project Shape", &line2, 0x300);
    list.Add("Project Shape", &rectangle, 0x300);
    list.Add("Project Shape", &line1, 0x300); // listed once
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list[0]->m_Text, "Project Shape");
    EXPECT_EQ(list[0]->m_ClassTag, 0x300);
    ASSERT_EQ(list[0]->m_Objects.GetSize(), 3);
    EXPECT_EQ(list[0]->m_Objects[2], &rectangle);
    EXPECT_EQ(list.GetCommonEntry(), list[0]);

    // Tag 0 stands for the object's own; the text is compared with case.
    list.Add("Project Shape", &rectangle, 0);
    list.Add("project shape", &line1, 0x300);
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list[1]->m_ClassTag, 0x303);
    CString text;
    list[2]->GetText(text);
    EXPECT_EQ(text, "project shape");

    // An entry only takes objects under its own tag.
    list[0]->AddObject(&rectangle, 0x999);
    EXPECT_EQ(list[0]->m_Objects.GetSize(), 3);
}

TEST(CSelectProjectDispObjInfo, CommonEntry)
{
    // One boiler: its type name and its description are two entries with the same tag and
    // object, so the first one is common.
    CNamedObject boiler(0x1005, "Boiler", "Boiler, Condensing");
    CSelectProjectDispObjInfoArray one;
    boiler.AddToSelectList(one);
    ASSERT_EQ(one.GetSize(), 2);
    EXPECT_EQ(one[1]->m_Text, "Boiler, Condensing");
    EXPECT_EQ(one.GetCommonEntry(), one[0]);
    EXPECT_EQ(one.GetCommonEntry()->m_Text, "Boiler");

    // A boiler and a pump: different tags.
    CNamedObject pump(0x1012, "Pump", "Pump");
    CSelectProjectDispObjInfoArray mixed;
    boiler.AddToSelectList(mixed);
    pump.AddToSelectList(mixed);
    EXPECT_EQ(mixed.GetSize(), 3);
    EXPECT_EQ(mixed.GetCommonEntry(), nullptr);

    // Two boilers of different descriptions: same tag, different objects.
    CNamedObject other(0x1005, "Boiler", "Boiler, Steam");
    CSelectProjectDispObjInfoArray boilers;
    boiler.AddToSelectList(boilers);
    other.AddToSelectList(boilers);
    ASSERT_EQ(boilers.GetSize(), 3);
    EXPECT_EQ(boilers[0]->m_Objects.GetSize(), 2);
    EXPECT_EQ(boilers.GetCommonEntry(), nullptr);

    // Same tag and count but other objects.
    CNamedObject third(0x1005, "Boiler", "Boiler");
    CSelectProjectDispObjInfoArray swapped;
    swapped.Add("A", &boiler, 0);
    swapped.Add("B", &third, 0);
    EXPECT_EQ(swapped.GetCommonEntry(), nullptr);

    const CSelectProjectDispObjInfoArray empty;
    EXPECT_EQ(empty.GetCommonEntry(), nullptr);
}
