// The pictures of the program's commands as the desktop shell asks for them: theme names and
// drawings of the standard commands, the symbols of insert commands drawn from the data file.
#include "app/CommandPictureTable.h"

#include "app/AppResources.h"
#include "app/CMainFrame.h"
#include "app/InsertFamilyBuilders.h"
#include "components/families/Families.h"
#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/CQuorvexDataFile.h"
#include "model/project/ComponentFamilyTable.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CRecordingDC.h"
#include "platform/ui/CommandPictures.h"
#include "platform/ui/FrameworkIds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CommandPictureTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterAllFamilies();
        RegisterAppResources();
        RegisterInsertFamilies();
        ResetToolbarDropDownChoices();
        ASSERT_TRUE(m_DataFile.Load());
        SetEquipmentDataFile(&m_DataFile);
    }
    void TearDown() override
    {
        SetEquipmentDataFile(nullptr);
        ReleaseComponentPrototypes();
    }

    // The drawing calls that made the command's own picture at the size; -1 without one.
    static int DrawingCalls(UINT id, int size)
    {
        CommandPicture picture;
        if (!FindCommandPicture(id, picture) || !picture.m_Draw)
            return -1;
        CRecordingDC dc(CDeviceCaps::Screen(size, size));
        picture.m_Draw(dc, size);
        int calls = 0;
        for (const CDCRecord& record : dc.GetDrawingRecords())
            if (IsDrawingCall(record.m_Call))
                ++calls;
        return calls;
    }

    CMessageBoxRecorder m_Messages;
    CQuorvexDataFile m_DataFile{VT_BINARY_DIR "/vantrel.qvd"};
};

} // namespace

TEST_F(CommandPictureTableTest, StandardCommandsNameTheirThemePicturesAndDrawAFallback)
{
    struct Case {
        UINT id;
        const char* theme;
    };
    const Case cases[] = {
        {ID_FILE_NEW, "document-new"},   {ID_FILE_OPEN, "document-open"}, {ID_FILE_SAVE, "document-save"},
        {ID_FILE_PRINT, "document-print"}, {ID_EDIT_CUT, "edit-cut"},     {ID_EDIT_COPY, "edit-copy"},
        {ID_EDIT_PASTE, "edit-paste"},   {ID_EDIT_UNDO, "edit-undo"},     {ID_EDIT_REDO, "edit-redo"},
        {35210, "zoom-in"},              {35211, "zoom-out"},             {35209, "zoom-fit-best"},
    };
    for (const Case& c : cases) {
        CommandPicture picture;
        ASSERT_TRUE(FindCommandPicture(c.id, picture)) << c.id;
        EXPECT_EQ(std::string(picture.m_ThemeName.GetString()), c.theme);
        // The drawing stands in where the desktop's theme lacks the picture, at both sizes.
        EXPECT_GT(DrawingCalls(c.id, 24), 0) << c.id;
        EXPECT_GT(DrawingCalls(c.id, 48), 0) << c.id;
    }
    // A command with neither a theme picture nor a drawing has none.
    CommandPicture none;
    EXPECT_FALSE(FindCommandPicture(35003, none)); // the boiler wizard
}

TEST_F(CommandPictureTableTest, InsertCommandsShowTheSymbolOfWhatTheyInsert)
{
    struct Case {
        UINT id;
        const char* family; // the class whose symbol the picture is; null for no picture
    };
    const Case cases[] = {
        {34722, "CPump"},                  // the pump button: its current choice
        {34550, "CCondensateNeutralizer"}, // the neutralizer button
        {34632, "CFlowSwitch"},            // the flow switch button
        {34520, nullptr},                  // boilers are not built: no symbol
        {ID_FILE_NEW, nullptr},            // not an insert command
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const WORD symbol = GetInsertCommandSymbol(c.id);
        if (!c.family) {
            EXPECT_EQ(symbol, MasterId::None);
            continue;
        }
        ASSERT_NE(m_DataFile.GetMaster(symbol), nullptr) << symbol;
        const ComponentFamily* family = FindComponentFamily(symbol);
        ASSERT_NE(family, nullptr);
        EXPECT_STREQ(family->m_ClassName, c.family);
        CommandPicture picture;
        ASSERT_TRUE(FindCommandPicture(c.id, picture));
        EXPECT_TRUE(picture.m_ThemeName.IsEmpty());
        EXPECT_GT(DrawingCalls(c.id, 24), 0);
    }
    // Without the data file the symbol cannot be drawn: nothing is.
    SetEquipmentDataFile(nullptr);
    EXPECT_EQ(DrawingCalls(34722, 24), 0);
}
