#include "model/CFloorPlanObj.h"

#include "model/CDispObjLine.h"
#include "model/project/CProject.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

using namespace RecordArchive;
using namespace ProjectRecords;

TEST(CFloorPlanObj, CopiesTakeTheDisplayObjectButNoPrimitives)
{
    CProject project;
    CFloorPlanObj original(&project);
    EXPECT_EQ(original.m_ClassTag, 0x2000);
    original.SetUserTag("F-1");
    original.m_DisplayList.Add(new CDispObjLine);

    const CFloorPlanObj copy(original);
    EXPECT_EQ(copy.m_pProject, &project);
    EXPECT_EQ(copy.m_Tag, "F-1");
    EXPECT_EQ(copy.m_DisplayList.GetSize(), 0);

    CFloorPlanObj assigned(nullptr);
    assigned.m_DisplayList.Add(new CDispObjLine);
    assigned = original;
    EXPECT_EQ(assigned.m_Tag, "F-1");
    EXPECT_EQ(assigned.m_DisplayList.GetSize(), 1); // its own, kept until the next rebuild
}

TEST(CFloorPlanObj, RecordIsTheDisplayObjectPartUnderItsOwnTag)
{
    CProject project;
    CFloorPlanObj original(&project);
    original.SetUserTag("F-2");
    CProjectRecordFile out(&project);
    const Bytes bytes = Store(original, out);
    CProjectRecordFile baseFile(&project);
    EXPECT_EQ(bytes, BaseBytes<CProjectDispObj>(original, baseFile));
    EXPECT_EQ(out.GetObjectVersion(0x2000), 0);

    CFloorPlanObj loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_Tag, "F-2");
    EXPECT_EQ(loaded.m_pProject, &project);

    for (const bool listed : {false, true}) {
        CMessageBoxRecorder boxes;
        CQuorvexFile in;
        FillTable(in, {{0x200, 3}});
        if (listed)
            FillTable(in, {{0x2000, 1}});
        CFloorPlanObj refused(nullptr);
        try {
            Load(refused, bytes, in);
            ADD_FAILURE() << "loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic.Find("CFloorPlanObj"), 0);
        }
        EXPECT_EQ(boxes.Entries().size(), 1u);
    }
}
