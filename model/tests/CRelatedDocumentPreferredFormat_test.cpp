#include "model/CRelatedDocumentPreferredFormat.h"

#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

using namespace RecordArchive;

TEST(CRelatedDocumentPreferredFormat, NewRecordsNameNoKindAndNoFormat)
{
    const CRelatedDocumentPreferredFormat format;
    EXPECT_EQ(format.m_ClassTag, 0x2B);
    EXPECT_EQ(format.m_Kind, 255);
    EXPECT_EQ(format.m_Format, 255);
}

TEST(CRelatedDocumentPreferredFormat, RecordRoundTripsAndRefusesOtherVersions)
{
    CRelatedDocumentPreferredFormat original(4, 13);
    CQuorvexFile out;
    const Bytes bytes = Store(original, out);
    EXPECT_EQ(bytes, (Bytes{4, 13}));
    EXPECT_EQ(out.GetObjectVersion(0x2B), 0);

    CRelatedDocumentPreferredFormat loaded;
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_Kind, 4);
    EXPECT_EQ(loaded.m_Format, 13);

    CMessageBoxRecorder boxes;
    CQuorvexFile newer;
    FillTable(newer, {{0x2B, 1}});
    try {
        Load(loaded, bytes, newer);
        ADD_FAILURE() << "loaded";
    } catch (const CUserException& e) {
        EXPECT_EQ(e.m_Diagnostic.Find("CRelatedDocumentPreferredFormat"), 0);
    }
}
