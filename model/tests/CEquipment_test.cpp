#include "model/CEquipment.h"

#include "model/CAnnotationText.h"
#include "model/CControlPoint.h"
#include "model/CNote.h"
#include "model/CUpdateInfo.h"
#include "model/project/CProject.h"
#include "model/ConversionNotice.h"
#include "model/tests/ComponentTestKit.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/CStringArray.h"
#include "platform/core/MessageBox.h"

#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <unistd.h>

using namespace RecordArchive;

namespace {

// ---- Bytes written by hand

// The display-object part of version 3: coordination, own tag, own prefix (unused), no notes.
void AppendBase(Bytes& bytes, DWORD coordination, bool ownTag, const char* tag)
{
    AppendDword(bytes, coordination);
    Append(bytes, {static_cast<BYTE>(ownTag)});
    AppendShortString(bytes, tag);
    Append(bytes, {0x00});
    AppendShortString(bytes, "");
    AppendDword(bytes, 0);
}

// A cost line with its own description (flags 0x01) and the four inputs.
void AppendCostLine(Bytes& bytes, const char* description, double material, double labor, double rate, double equipment)
{
    Append(bytes, {0x01});
    AppendShortString(bytes, description);
    AppendDouble(bytes, material);
    AppendDouble(bytes, labor);
    AppendDouble(bytes, rate);
    AppendDouble(bytes, equipment);
}

// A control point of version 1 (with the integral flag); version 0 leaves that byte out.
void AppendControlPoint(Bytes& bytes, int descriptionType, const char* note, bool withIntegral = true)
{
    Append(bytes, {0x01, 0x00});
    if (withIntegral)
        Append(bytes, {0x01});
    AppendDword(bytes, static_cast<DWORD>(descriptionType));
    AppendShortString(bytes, "");
    Append(bytes, {0x02});
    AppendDword(bytes, static_cast<DWORD>(-1));
    AppendShortString(bytes, "");
    AppendShortString(bytes, note);
}

// A note of version 5 with an unlinked text.
void AppendNote(Bytes& bytes, DWORD flags, const char* text)
{
    AppendDword(bytes, flags);
    AppendShortString(bytes, text);
    Append(bytes, {0x00});
    AppendShortString(bytes, "");
}

// An equipment whose class answers are set by the test.
class CTestEquipment : public CEquipment {
public:
    explicit CTestEquipment(CProject* project) : CEquipment(project) {}
    bool HasManufacturerSelection() const override { return m_Selectable; }
    bool CanHaveControlPoints() const override { return m_CanHavePoints; }
    void MarkStandardControlPoints() override { ++m_MarkCalls; }

    bool m_Selectable = false;
    bool m_CanHavePoints = true;
    int m_MarkCalls = 0;
};

CCostData* NewCostLine(const char* description, double material)
{
    CCostData* line = new CCostData(CostDataFlag::OwnDescription, description, 1.0);
    line->SetMaterialCost(material);
    return line;
}

CControlPoint* NewControlPoint(int descriptionType, const char* note)
{
    CControlPoint* point = new CControlPoint;
    point->m_DescriptionType = descriptionType;
    point->m_IOType = 1;
    point->m_Note = note;
    return point;
}

// Every equipment field with a value of its own.
void FillSample(CEquipment& equipment)
{
    equipment.m_Coordination = 0x0B;
    equipment.SetUserTag("AHU-7");
    equipment.m_NoteArray.Add(new CNote("Roof", 0x09));
    equipment.m_EquipmentFlags = EquipmentFlag::AutomaticSelection | EquipmentFlag::ProjectShortcut;
    equipment.m_Quantity = 3;
    equipment.m_Status = EquipmentStatus::Future;
    equipment.m_RevitId = "rvt-0042";
    equipment.m_PreferredManufacturer = 17;
    equipment.m_SelectedManufacturer = 23;
    equipment.m_Manufacturer = "Maker";
    equipment.m_Model = "M-100";
    equipment.m_CostData = CCostData(CostDataFlag::OwnDescription, "Unit", 1.0);
    equipment.m_CostData.SetMaterialCost(1500.0);
    equipment.m_CostDataArray.Add(NewCostLine("Curb", 120.0));
    equipment.m_CostDataArray.Add(NewCostLine("Filters", 35.0));
    equipment.m_ControlPointArray.Add(NewControlPoint(16, "status"));
    equipment.m_ControlPointArray.Add(NewControlPoint(47, "command"));
    equipment.m_SelectionError = SelectionError::InvalidData;
}

// The equipment part of FillSample's object, as the current version writes it.
Bytes SampleEquipmentBytes()
{
    Bytes bytes;
    Append(bytes, {0x18}); // flags
    AppendDword(bytes, 3); // quantity
    Append(bytes, {0x02}); // classification
    AppendShortString(bytes, "rvt-0042");
    AppendWord(bytes, 17); // preferred manufacturer
    AppendWord(bytes, 23); // selected manufacturer
    AppendShortString(bytes, "Maker");
    AppendShortString(bytes, "M-100");
    AppendCostLine(bytes, "Unit", 1500.0, 0.0, 0.0, 0.0);
    AppendDword(bytes, 2);
    AppendWord(bytes, 0x27);
    AppendCostLine(bytes, "Curb", 120.0, 0.0, 0.0, 0.0);
    AppendWord(bytes, 0x27);
    AppendCostLine(bytes, "Filters", 35.0, 0.0, 0.0, 0.0);
    AppendDword(bytes, 2);
    for (const auto& [type, note] : {std::pair{16, "status"}, std::pair{47, "command"}}) {
        AppendWord(bytes, 0x2A);
        Append(bytes, {0x01, 0x00, 0x00}); // on schedule, not common, not integral
        AppendDword(bytes, static_cast<DWORD>(type));
        AppendShortString(bytes, "");
        Append(bytes, {0x01}); // I/O type
        AppendDword(bytes, static_cast<DWORD>(-1));
        AppendShortString(bytes, "");
        AppendShortString(bytes, note);
    }
    return bytes;
}

// ---- Construction and the record

TEST(CEquipment, ConstructionGivesTheDefaults)
{
    CEquipment equipment(nullptr);
    EXPECT_EQ(equipment.m_ClassTag, 0x201);
    EXPECT_EQ(equipment.m_EquipmentFlags, 0);
    EXPECT_EQ(equipment.m_Quantity, 1u);
    EXPECT_EQ(equipment.GetQuantity(), 1);
    EXPECT_EQ(equipment.m_Status, EquipmentStatus::New);
    EXPECT_EQ(equipment.m_PreferredManufacturer, 0);
    EXPECT_EQ(equipment.m_SelectedManufacturer, 0);
    EXPECT_TRUE(equipment.m_RevitId.IsEmpty());
    EXPECT_EQ(equipment.m_CostDataArray.GetSize(), 0);
    EXPECT_EQ(equipment.m_ControlPointArray.GetSize(), 0);
    EXPECT_EQ(equipment.m_SelectionError, -1);
    EXPECT_TRUE(equipment.IsKindOf(RUNTIME_CLASS(CProjectDispObj)));
}

TEST(CEquipment, CurrentVersionRoundTripsFieldByField)
{
    CProject project;
    CEquipment original(&project);
    FillSample(original);

    CProjectFile out(&project);
    const Bytes bytes = Store(original, out);
    EXPECT_EQ(out.GetObjectVersion(0x201), 10);
    EXPECT_EQ(out.GetObjectVersion(0x200), 3);
    EXPECT_EQ(out.GetObjectVersion(0x27), 0);
    EXPECT_EQ(out.GetObjectVersion(0x2A), 1);

    // The record is the display object's bytes followed by the equipment's.
    CProjectDispObj base(static_cast<const CProjectDispObj&>(original));
    CProjectFile baseOut(&project);
    const Bytes baseBytes = Store(base, baseOut);
    ASSERT_GT(bytes.size(), baseBytes.size());
    EXPECT_TRUE(std::equal(baseBytes.begin(), baseBytes.end(), bytes.begin()));
    EXPECT_EQ(Bytes(bytes.begin() + static_cast<long>(baseBytes.size()), bytes.end()), SampleEquipmentBytes());

    CProjectFile in(&project);
    FillTable(in, {{0x200, 3}, {0x201, 10}, {0x25, 5}, {0x27, 0}, {0x2A, 1}});
    CEquipment loaded(nullptr);
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_pProject, &project);
    EXPECT_EQ(loaded.m_Coordination, 0x0Bu);
    EXPECT_TRUE(loaded.m_bUseOwnTag);
    EXPECT_EQ(loaded.m_Tag, "AHU-7");
    ASSERT_EQ(loaded.m_NoteArray.GetSize(), 1);
    EXPECT_EQ(loaded.m_NoteArray[0]->m_Text, "Roof");
    EXPECT_EQ(loaded.m_EquipmentFlags, 0x18);
    EXPECT_EQ(loaded.m_Quantity, 3u);
    EXPECT_EQ(loaded.m_Status, 2);
    EXPECT_EQ(loaded.m_RevitId, "rvt-0042");
    EXPECT_EQ(loaded.m_PreferredManufacturer, 17);
    EXPECT_EQ(loaded.m_SelectedManufacturer, 23);
    EXPECT_EQ(loaded.m_Manufacturer, "Maker");
    EXPECT_EQ(loaded.m_Model, "M-100");
    EXPECT_EQ(loaded.m_CostData.GetDescription(), "Unit");
    EXPECT_EQ(loaded.m_CostData.GetMaterialCost(), 1500.0);
    ASSERT_EQ(loaded.m_CostDataArray.GetSize(), 2);
    EXPECT_EQ(loaded.m_CostDataArray[0]->GetDescription(), "Curb");
    EXPECT_EQ(loaded.m_CostDataArray[1]->GetMaterialCost(), 35.0);
    ASSERT_EQ(loaded.m_ControlPointArray.GetSize(), 2);
    EXPECT_EQ(loaded.m_ControlPointArray[0]->m_DescriptionType, 16);
    EXPECT_EQ(loaded.m_ControlPointArray[1]->m_Note, "command");
    // The selection error is not stored.
    EXPECT_EQ(loaded.m_SelectionError, SelectionError::None);
    EXPECT_FALSE(loaded.Differs(original));
}

// ---- Older versions

struct OldEquipmentVersionCase {
    const char* name;
    WORD version;
    WORD baseVersion; // of CProjectDispObj in the same file
    Bytes bytes;
    std::function<void(const CEquipment&)> check;
};

std::vector<OldEquipmentVersionCase> OldEquipmentVersionCases()
{
    std::vector<OldEquipmentVersionCase> cases;

    // Version 0: flags, classification, manufacturer, model, notes. The schedule bit and the
    // own-tag bit of the flags go to the display object.
    {
        Bytes b;
        Append(b, {0x0D}); // 0x01 schedule, 0x04 own tag, 0x08 automatic selection
        Append(b, {0x00}); // existing
        AppendShortString(b, "M0");
        AppendShortString(b, "X0");
        AppendDword(b, 1);
        AppendWord(b, 0x25);
        AppendNote(b, 0x03, "old note");
        cases.push_back({"version 0", 0, 0, b, [](const CEquipment& e) {
                             EXPECT_EQ(e.m_EquipmentFlags, 0x08);
                             EXPECT_TRUE(e.m_bUseOwnTag);
                             EXPECT_EQ(e.m_Coordination, 0x01u);
                             EXPECT_TRUE(e.m_Tag.IsEmpty());
                             EXPECT_EQ(e.m_Quantity, 1u);
                             EXPECT_EQ(e.m_Status, 0);
                             EXPECT_EQ(e.m_Manufacturer, "M0");
                             EXPECT_EQ(e.m_Model, "X0");
                             ASSERT_EQ(e.m_NoteArray.GetSize(), 1);
                             EXPECT_EQ(e.m_NoteArray[0]->m_Text, "old note");
                             EXPECT_EQ(e.m_CostDataArray.GetSize(), 0);
                         }});
    }
    // Version 1: the user tag follows the classification; a clear schedule bit stays clear.
    {
        Bytes b;
        Append(b, {0x04});
        Append(b, {0x01});
        AppendShortString(b, "P-1");
        AppendShortString(b, "M1");
        AppendShortString(b, "X1");
        AppendDword(b, 0);
        cases.push_back({"version 1", 1, 0, b, [](const CEquipment& e) {
                             EXPECT_EQ(e.m_EquipmentFlags, 0x00);
                             EXPECT_TRUE(e.m_bUseOwnTag);
                             EXPECT_EQ(e.m_Tag, "P-1");
                             EXPECT_EQ(e.m_Coordination, 0u);
                             EXPECT_EQ(e.m_Manufacturer, "M1");
                             EXPECT_EQ(e.m_NoteArray.GetSize(), 0);
                         }});
    }
    // Version 2: an extra byte gives the low three report bits.
    {
        Bytes b;
        Append(b, {0x08});
        Append(b, {0x05}); // schedule and packaged schedule
        Append(b, {0x02});
        AppendShortString(b, "P-2");
        AppendShortString(b, "M2");
        AppendShortString(b, "X2");
        AppendDword(b, 0);
        cases.push_back({"version 2", 2, 0, b, [](const CEquipment& e) {
                             EXPECT_EQ(e.m_Coordination, 0x05u);
                             EXPECT_EQ(e.m_EquipmentFlags, 0x08);
                             EXPECT_FALSE(e.m_bUseOwnTag);
                             EXPECT_EQ(e.m_Tag, "P-2");
                             EXPECT_EQ(e.m_Status, 2);
                         }});
    }
    // Version 3: cost lines, then the notes after them.
    {
        Bytes b;
        Append(b, {0x04});
        Append(b, {0x01});
        AppendShortString(b, "P-3");
        AppendShortString(b, "M3");
        AppendShortString(b, "X3");
        AppendCostLine(b, "Own", 10.0, 1.5, 60.0, 5.0);
        AppendDword(b, 1);
        AppendWord(b, 0x27);
        AppendCostLine(b, "Extra", 20.0, 0.0, 0.0, 0.0);
        AppendDword(b, 2);
        AppendWord(b, 0x25);
        AppendNote(b, 0x01, "first");
        AppendWord(b, 0x25);
        AppendNote(b, 0x02, "second");
        cases.push_back({"version 3", 3, 0, b, [](const CEquipment& e) {
                             EXPECT_TRUE(e.m_bUseOwnTag);
                             EXPECT_EQ(e.m_Tag, "P-3");
                             EXPECT_EQ(e.m_CostData.GetDescription(), "Own");
                             EXPECT_EQ(e.m_CostData.GetLaborPerUnit(), 1.5);
                             EXPECT_EQ(e.m_CostData.GetEquipmentRate(), 5.0);
                             ASSERT_EQ(e.m_CostDataArray.GetSize(), 1);
                             EXPECT_EQ(e.m_CostDataArray[0]->GetDescription(), "Extra");
                             ASSERT_EQ(e.m_NoteArray.GetSize(), 2);
                             EXPECT_EQ(e.m_NoteArray[1]->m_Text, "second");
                         }});
    }
    // Version 4: tag and notes come with the display object; the flags keep their bits.
    {
        Bytes b;
        AppendBase(b, 0x02, true, "T-4");
        Append(b, {0x04}); // no longer the own-tag bit
        Append(b, {0x01});
        AppendShortString(b, "M4");
        AppendShortString(b, "X4");
        AppendCostLine(b, "Own", 1.0, 0.0, 0.0, 0.0);
        AppendDword(b, 0);
        cases.push_back({"version 4", 4, 3, b, [](const CEquipment& e) {
                             EXPECT_EQ(e.m_EquipmentFlags, 0x04);
                             EXPECT_TRUE(e.m_bUseOwnTag);
                             EXPECT_EQ(e.m_Tag, "T-4");
                             EXPECT_EQ(e.m_Coordination, 0x02u);
                             EXPECT_EQ(e.m_NoteArray.GetSize(), 0);
                             EXPECT_EQ(e.m_Quantity, 1u);
                             EXPECT_EQ(e.m_Model, "X4");
                         }});
    }
    // Version 5: the quantity.
    {
        Bytes b;
        AppendBase(b, 0, false, "");
        Append(b, {0x00});
        AppendDword(b, 4);
        Append(b, {0x01});
        AppendShortString(b, "M5");
        AppendShortString(b, "X5");
        AppendCostLine(b, "Own", 1.0, 0.0, 0.0, 0.0);
        AppendDword(b, 0);
        cases.push_back({"version 5", 5, 3, b, [](const CEquipment& e) {
                             EXPECT_EQ(e.m_Quantity, 4u);
                             EXPECT_EQ(e.m_SelectedManufacturer, 0);
                             EXPECT_EQ(e.m_Manufacturer, "M5");
                         }});
    }
    // Version 6: the selected manufacturer; control points are not read yet.
    {
        Bytes b;
        AppendBase(b, 0, false, "");
        Append(b, {0x00});
        AppendDword(b, 5);
        Append(b, {0x00});
        AppendWord(b, 31);
        AppendShortString(b, "M6");
        AppendShortString(b, "X6");
        AppendCostLine(b, "Own", 1.0, 0.0, 0.0, 0.0);
        AppendDword(b, 0);
        cases.push_back({"version 6", 6, 3, b, [](const CEquipment& e) {
                             EXPECT_EQ(e.m_Quantity, 5u);
                             EXPECT_EQ(e.m_SelectedManufacturer, 31);
                             EXPECT_EQ(e.m_PreferredManufacturer, 0);
                             EXPECT_EQ(e.m_ControlPointArray.GetSize(), 0);
                         }});
    }
    // Version 7: the control points.
    {
        Bytes b;
        AppendBase(b, 0, false, "");
        Append(b, {0x00});
        AppendDword(b, 1);
        Append(b, {0x01});
        AppendWord(b, 31);
        AppendShortString(b, "M7");
        AppendShortString(b, "X7");
        AppendCostLine(b, "Own", 1.0, 0.0, 0.0, 0.0);
        AppendDword(b, 0);
        AppendDword(b, 1);
        AppendWord(b, 0x2A);
        AppendControlPoint(b, 25, "alarm");
        cases.push_back({"version 7", 7, 3, b, [](const CEquipment& e) {
                             EXPECT_EQ(e.m_SelectedManufacturer, 31);
                             ASSERT_EQ(e.m_ControlPointArray.GetSize(), 1);
                             EXPECT_EQ(e.m_ControlPointArray[0]->m_DescriptionType, 25);
                             EXPECT_TRUE(e.m_ControlPointArray[0]->m_Integral);
                             EXPECT_EQ(e.m_ControlPointArray[0]->m_Note, "alarm");
                         }});
    }
    // Versions 8 and 9: the preferred manufacturer before the selected one; no Revit id.
    for (const WORD version : {WORD{8}, WORD{9}}) {
        Bytes b;
        AppendBase(b, 0, false, "");
        Append(b, {0x08});
        AppendDword(b, 2);
        Append(b, {0x00});
        AppendWord(b, 12);
        AppendWord(b, 13);
        AppendShortString(b, "M8");
        AppendShortString(b, "X8");
        AppendCostLine(b, "Own", 1.0, 0.0, 0.0, 0.0);
        AppendDword(b, 0);
        AppendDword(b, 0);
        cases.push_back({version == 8 ? "version 8" : "version 9", version, 3, b, [](const CEquipment& e) {
                             EXPECT_EQ(e.m_PreferredManufacturer, 12);
                             EXPECT_EQ(e.m_SelectedManufacturer, 13);
                             EXPECT_EQ(e.m_Quantity, 2u);
                             EXPECT_EQ(e.m_Status, 0);
                             EXPECT_TRUE(e.m_RevitId.IsEmpty());
                             EXPECT_EQ(e.m_Model, "X8");
                         }});
    }
    return cases;
}

TEST(CEquipment, OlderVersionsConvert)
{
    for (const OldEquipmentVersionCase& c : OldEquipmentVersionCases()) {
        SCOPED_TRACE(c.name);
        CProject project;
        CProjectFile in(&project);
        FillTable(in, {{0x200, c.baseVersion}, {0x201, c.version}, {0x25, 5}, {0x27, 0}, {0x2A, 1}});
        CEquipment loaded(nullptr);
        EXPECT_EQ(Load(loaded, c.bytes, in), 0u);
        c.check(loaded);
    }
}

// Version 7 bytes with one control point of the given record version.
Bytes Version7WithPoint(bool pointVersion0)
{
    Bytes b;
    AppendBase(b, 0, false, "");
    Append(b, {0x00});
    AppendDword(b, 1);
    Append(b, {0x01});
    AppendWord(b, 0);
    AppendShortString(b, "");
    AppendShortString(b, "");
    AppendCostLine(b, "", 0.0, 0.0, 0.0, 0.0);
    AppendDword(b, 0);
    AppendDword(b, 1);
    AppendWord(b, 0x2A);
    AppendControlPoint(b, 15, "", !pointVersion0);
    return b;
}

TEST(CEquipment, ControlPointsOfVersion0AreMarkedOnce)
{
    struct Case {
        const char* name;
        WORD pointVersion;
        int expectedMarks;
    };
    for (const Case& c : {Case{"point version 0", 0, 1}, Case{"point version 1", 1, 0}}) {
        SCOPED_TRACE(c.name);
        CQuorvexFile in;
        FillTable(in, {{0x200, 3}, {0x201, 7}, {0x25, 5}, {0x27, 0}, {0x2A, c.pointVersion}});
        CTestEquipment loaded(nullptr);
        EXPECT_EQ(Load(loaded, Version7WithPoint(c.pointVersion == 0), in), 0u);
        EXPECT_EQ(loaded.m_MarkCalls, c.expectedMarks);
        ASSERT_EQ(loaded.m_ControlPointArray.GetSize(), 1);
        // version 0 points hold retired description codes: 15 became 16
        EXPECT_EQ(loaded.m_ControlPointArray[0]->m_DescriptionType, c.pointVersion == 0 ? 16 : 15);
    }

    // A version 6 record reads no points and marks nothing, whatever the point version.
    Bytes b;
    AppendBase(b, 0, false, "");
    Append(b, {0x00});
    AppendDword(b, 1);
    Append(b, {0x01});
    AppendWord(b, 0);
    AppendShortString(b, "");
    AppendShortString(b, "");
    AppendCostLine(b, "", 0.0, 0.0, 0.0, 0.0);
    AppendDword(b, 0);
    CQuorvexFile in;
    FillTable(in, {{0x200, 3}, {0x201, 6}, {0x25, 5}, {0x27, 0}, {0x2A, 0}});
    CTestEquipment loaded(nullptr);
    EXPECT_EQ(Load(loaded, b, in), 0u);
    EXPECT_EQ(loaded.m_MarkCalls, 0);
}

TEST(CEquipment, RedundantUnitsOfOldFilesAreReported)
{
    struct Case {
        WORD version;
        BYTE flags;
        DWORD expectedNotices;
    };
    const Case cases[] = {
        {8, 0x02, ConversionNotice::RedundantUnits}, {8, 0x00, 0}, {9, 0x02, 0}, // version 9 no longer has the flag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Bytes b;
        AppendBase(b, 0, false, "");
        Append(b, {c.flags});
        AppendDword(b, 1);
        Append(b, {0x01});
        AppendWord(b, 0);
        AppendWord(b, 0);
        AppendShortString(b, "");
        AppendShortString(b, "");
        AppendCostLine(b, "", 0.0, 0.0, 0.0, 0.0);
        AppendDword(b, 0);
        AppendDword(b, 0);
        CNoticeFile in;
        FillTable(in, {{0x200, 3}, {0x201, c.version}, {0x27, 0}, {0x2A, 1}});
        CEquipment loaded(nullptr);
        EXPECT_EQ(Load(loaded, b, in), 0u);
        EXPECT_EQ(in.m_Notices, c.expectedNotices);
        // The flag stays in the object until the project takes it, once.
        EXPECT_EQ(loaded.m_EquipmentFlags, c.flags);
        EXPECT_EQ(loaded.TakeRedundantFlag(), c.flags == 0x02);
        EXPECT_FALSE(loaded.TakeRedundantFlag());
        EXPECT_EQ(loaded.m_EquipmentFlags, 0);
    }
}

TEST(CEquipment, UnreadableRecordsAreRefused)
{
    struct Case {
        const char* name;
        bool listed;
        WORD version;
        Bytes bytes;
        const char* diagnostic;
    };
    // A version 3 record whose cost-line array holds a note.
    Bytes foreignCost;
    Append(foreignCost, {0x00, 0x01});
    AppendShortString(foreignCost, "");
    AppendShortString(foreignCost, "");
    AppendShortString(foreignCost, "");
    AppendCostLine(foreignCost, "", 0.0, 0.0, 0.0, 0.0);
    AppendDword(foreignCost, 1);
    AppendWord(foreignCost, 0x25);
    // A version 3 record whose note array holds a cost line.
    Bytes foreignNote;
    Append(foreignNote, {0x00, 0x01});
    AppendShortString(foreignNote, "");
    AppendShortString(foreignNote, "");
    AppendShortString(foreignNote, "");
    AppendCostLine(foreignNote, "", 0.0, 0.0, 0.0, 0.0);
    AppendDword(foreignNote, 0);
    AppendDword(foreignNote, 1);
    AppendWord(foreignNote, 0x27);
    // A version 10 record whose control-point array holds a cost line.
    Bytes foreignPoint;
    Append(foreignPoint, {0x00});
    AppendDword(foreignPoint, 1);
    Append(foreignPoint, {0x01});
    AppendShortString(foreignPoint, "");
    AppendWord(foreignPoint, 0);
    AppendWord(foreignPoint, 0);
    AppendShortString(foreignPoint, "");
    AppendShortString(foreignPoint, "");
    AppendCostLine(foreignPoint, "", 0.0, 0.0, 0.0, 0.0);
    AppendDword(foreignPoint, 0);
    AppendDword(foreignPoint, 1);
    AppendWord(foreignPoint, 0x27);

    const Case cases[] = {
        {"not listed", false, 0, SampleEquipmentBytes(), "CEquipment (stored version 65535, current version 10)"},
        {"newer version", true, 11, SampleEquipmentBytes(), "CEquipment (stored version 11, current version 10)"},
        {"foreign cost line", true, 3, foreignCost,
         "CEquipment: m_CostDataArray: Unsupported Object Type (stored version 3, current version 10)"},
        {"foreign note", true, 3, foreignNote,
         "CEquipment: m_NoteArray: Unsupported Object Type (stored version 3, current version 10)"},
        {"foreign control point", true, 10, foreignPoint,
         "CEquipment: m_ControlPointArray: Unsupported Object Type (stored version 10, current version 10)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMessageBoxRecorder boxes;
        CQuorvexFile in;
        FillTable(in, {{0x200, 0}, {0x25, 5}, {0x27, 0}, {0x2A, 1}});
        if (c.listed)
            in.AddObjectVersion(0x201, c.version);
        CEquipment loaded(nullptr);
        try {
            Load(loaded, c.bytes, in);
            ADD_FAILURE() << "loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic, c.diagnostic);
        }
        ASSERT_EQ(boxes.Entries().size(), 1u);
        EXPECT_NE(boxes.Entries()[0].text.Find("file format is invalid"), -1);
    }
}

TEST(CEquipment, DamagedRecordsThrowTheArchiveException)
{
    CProject project;
    CEquipment original(&project);
    FillSample(original);
    CProjectFile out(&project);
    const Bytes full = Store(original, out);
    for (std::size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        CProjectFile in(&project);
        FillTable(in, {{0x200, 3}, {0x201, 10}, {0x25, 5}, {0x27, 0}, {0x2A, 1}});
        CEquipment loaded(nullptr);
        EXPECT_THROW(Load(loaded, Bytes(full.begin(), full.begin() + static_cast<long>(length)), in),
                     CArchiveException);
    }

    // A cost-line count of 0x40000000 in a short record is refused before anything is sized.
    Bytes hostile;
    Append(hostile, {0x00});
    AppendDword(hostile, 1);
    Append(hostile, {0x01});
    AppendShortString(hostile, "");
    AppendWord(hostile, 0);
    AppendWord(hostile, 0);
    AppendShortString(hostile, "");
    AppendShortString(hostile, "");
    AppendCostLine(hostile, "", 0.0, 0.0, 0.0, 0.0);
    AppendDword(hostile, 0x40000000);
    AppendWord(hostile, 0x27);
    CQuorvexFile in;
    FillTable(in, {{0x200, 0}, {0x201, 10}, {0x27, 0}, {0x2A, 1}});
    CEquipment loaded(nullptr);
    EXPECT_THROW(Load(loaded, hostile, in), CArchiveException);
    EXPECT_EQ(loaded.m_CostDataArray.GetSize(), 0);
}

// ---- Copies, comparison and ownership

TEST(CEquipment, CopiesHoldNewCostLinesAndControlPoints)
{
    CProject project;
    CEquipment original(&project);
    FillSample(original);

    CEquipment copy(original);
    EXPECT_FALSE(copy.Differs(original));
    EXPECT_EQ(copy.m_ClassTag, 0x201);
    EXPECT_EQ(copy.m_SelectionError, SelectionError::InvalidData);
    ASSERT_EQ(copy.m_CostDataArray.GetSize(), 2);
    ASSERT_EQ(copy.m_ControlPointArray.GetSize(), 2);
    for (INT_PTR i = 0; i < 2; ++i) {
        EXPECT_NE(copy.m_CostDataArray[i], original.m_CostDataArray[i]);
        EXPECT_NE(copy.m_ControlPointArray[i], original.m_ControlPointArray[i]);
    }
    EXPECT_EQ(copy.m_CostDataArray[1]->GetDescription(), "Filters");
    EXPECT_EQ(copy.m_ControlPointArray[1]->m_Note, "command");

    // Changing the copy's elements leaves the original's alone.
    copy.m_CostDataArray[0]->SetMaterialCost(999.0);
    copy.m_ControlPointArray[0]->m_Note = "changed";
    EXPECT_EQ(original.m_CostDataArray[0]->GetMaterialCost(), 120.0);
    EXPECT_EQ(original.m_ControlPointArray[0]->m_Note, "status");
    EXPECT_TRUE(copy.Differs(original));

    // Assignment deletes the elements held before (the sanitizer sees any leak) and takes new
    // copies of the other object's, in order.
    CEquipment target(nullptr);
    target.m_CostDataArray.Add(NewCostLine("old", 1.0));
    target.m_ControlPointArray.Add(NewControlPoint(1, "old"));
    target = original;
    EXPECT_FALSE(target.Differs(original));
    EXPECT_EQ(target.m_pProject, &project);
    ASSERT_EQ(target.m_CostDataArray.GetSize(), 2);
    EXPECT_EQ(target.m_CostDataArray[0]->GetDescription(), "Curb");
    EXPECT_NE(target.m_CostDataArray[0], original.m_CostDataArray[0]);
    const CEquipment& same = target;
    target = same; // self-assignment keeps everything
    EXPECT_EQ(target.m_ControlPointArray.GetSize(), 2);

    // Destroying through the base deletes both arrays' elements (checked by the sanitizer).
    CProjectDispObj* onHeap = new CEquipment(original);
    delete onHeap;
}

TEST(CEquipment, DiffersComparesEveryStoredField)
{
    CProject project;
    CEquipment original(&project);
    FillSample(original);
    struct Case {
        const char* name;
        std::function<void(CEquipment&)> change;
        bool differs;
    };
    const Case cases[] = {
        {"flags", [](CEquipment& e) { e.m_EquipmentFlags ^= 0x08; }, true},
        {"quantity", [](CEquipment& e) { e.m_Quantity = 4; }, true},
        {"classification", [](CEquipment& e) { e.m_Status = 0; }, true},
        {"Revit id", [](CEquipment& e) { e.m_RevitId = "rvt-0043"; }, true},
        {"preferred maker", [](CEquipment& e) { e.m_PreferredManufacturer = 18; }, true},
        {"selected maker", [](CEquipment& e) { e.m_SelectedManufacturer = 24; }, true},
        {"manufacturer case", [](CEquipment& e) { e.m_Manufacturer = "MAKER"; }, true},
        {"model", [](CEquipment& e) { e.m_Model = "M-101"; }, true},
        {"own cost line", [](CEquipment& e) { e.m_CostData.SetLaborRate(75.0); }, true},
        {"cost line count", [](CEquipment& e) { e.m_CostDataArray.Add(NewCostLine("More", 1.0)); }, true},
        {"cost line", [](CEquipment& e) { e.m_CostDataArray[1]->SetDescription("Filter"); }, true},
        {"control point count",
         [](CEquipment& e) {
             delete e.m_ControlPointArray[1];
             e.m_ControlPointArray.RemoveAt(1);
         },
         true},
        {"control point", [](CEquipment& e) { e.m_ControlPointArray[0]->m_IOType = 3; }, true},
        {"display part", [](CEquipment& e) { e.m_Coordination = 0x01; }, true},
        {"selection error", [](CEquipment& e) { e.m_SelectionError = SelectionError::None; }, false},
    };
    for (const Case& c : cases) {
        CEquipment changed(original);
        c.change(changed);
        EXPECT_EQ(changed.Differs(original), c.differs) << c.name;
    }
}

TEST(CEquipment, ControlPointsFollowTheProjectsDeviceRelativeOption)
{
    CProject project;
    project.m_ControlPointTypesDeviceRelative = true;
    CTestEquipment original(&project);
    original.m_ControlPointArray.Add(NewControlPoint(16, ""));

    CTestEquipment copy(nullptr);
    copy = original;
    EXPECT_TRUE(copy.m_ControlPointArray[0]->m_DeviceRelative);

    // A class that cannot have control points, or no project, shows them from the controller.
    copy.m_CanHavePoints = false;
    copy.ApplyDeviceRelativePointTypes();
    EXPECT_FALSE(copy.m_ControlPointArray[0]->m_DeviceRelative);
    copy.m_CanHavePoints = true;
    copy.m_pProject = nullptr;
    copy.ApplyDeviceRelativePointTypes();
    EXPECT_FALSE(copy.m_ControlPointArray[0]->m_DeviceRelative);

    // Loading applies the option of the project being read.
    CProjectFile out(&project);
    const Bytes bytes = Store(original, out);
    CProjectFile in(&project);
    FillTable(in, {{0x200, 3}, {0x201, 10}, {0x27, 0}, {0x2A, 1}});
    CEquipment loaded(nullptr);
    Load(loaded, bytes, in);
    ASSERT_EQ(loaded.m_ControlPointArray.GetSize(), 1);
    EXPECT_TRUE(loaded.m_ControlPointArray[0]->m_DeviceRelative);
}

// ---- Equipment operations

TEST(CEquipment, PreferredManufacturerDecidesAutomaticSelection)
{
    struct Case {
        WORD code;
        WORD stored;
        bool automatic;
    };
    const Case cases[] = {{0xFFFF, 0, true}, {0, 0, true}, {14, 14, false}, {0xFFFE, 0xFFFE, false}};
    for (const Case& c : cases) {
        CEquipment equipment(nullptr);
        equipment.m_EquipmentFlags = c.automatic ? EquipmentFlag::ProjectShortcut
                                                 : EquipmentFlag::AutomaticSelection | EquipmentFlag::ProjectShortcut;
        equipment.SetPreferredManufacturer(c.code);
        EXPECT_EQ(equipment.m_PreferredManufacturer, c.stored) << c.code;
        EXPECT_EQ((equipment.m_EquipmentFlags & EquipmentFlag::AutomaticSelection) != 0, c.automatic) << c.code;
        EXPECT_TRUE(equipment.IsProjectShortcut()); // other bits stay
    }
}

TEST(CEquipment, ManufacturerIsAppendedToTheOwnCostLine)
{
    struct Case {
        const char* description;
        const char* manufacturer;
        const char* model;
        const char* expected;
    };
    const Case cases[] = {
        {"Pump", "Maker", "M-1", "Pump (Maker M-1)"},
        {"Pump", "Maker", "", "Pump (Maker)"},
        {"Pump", "", "M-1", "Pump"},
        // nothing to put the manufacturer behind: no " (" separator
        {"", "Maker", "M-1", "Maker M-1)"},
    };
    for (const Case& c : cases) {
        CEquipment equipment(nullptr);
        equipment.m_CostData.SetDescription(c.description);
        equipment.m_Manufacturer = c.manufacturer;
        equipment.m_Model = c.model;
        equipment.AppendManufacturerToCost();
        EXPECT_EQ(equipment.m_CostData.GetDescription(), c.expected);
    }
}

TEST(CEquipment, SubmittedRequestsGoToTheProjectOrAreDeleted)
{
    // Whoever is handed a request owns it: a placed equipment hands it to its project's queue,
    // a loose one deletes it. The request class cannot report its own end, so the address
    // sanitizer tells whether its memory was given back.
    CProject project;
    CEquipment placed(&project);
    auto* queued = new CUpdateInfo;
    placed.SubmitUpdateInfo(queued);
    ASSERT_EQ(project.m_UpdateInfoQueue.GetSize(), 1);
    EXPECT_EQ(project.m_UpdateInfoQueue[0], queued);
#ifdef __SANITIZE_ADDRESS__
    CEquipment loose(nullptr);
    auto* looseRequest = new CUpdateInfo;
    EXPECT_FALSE(__asan_address_is_poisoned(looseRequest));
    loose.SubmitUpdateInfo(looseRequest);
    EXPECT_TRUE(__asan_address_is_poisoned(looseRequest));
#endif
}

// ---- Annotations

TEST(CEquipment, AnnotationItemsWriteTheirLines)
{
    CEquipment equipment(nullptr);
    equipment.SetUserTag("AHU-1");
    equipment.m_Quantity = 2;
    equipment.m_Manufacturer = "Maker";
    equipment.m_Model = "M-100";
    struct Case {
        WORD item;
        const char* line; // null: nothing written
    };
    const Case cases[] = {
        {2, "AHU-1"},         {52, "TRANSFER"},  {53, "SOURCE"},    {65, "RADIANT"},      {67, "BOILER/CHILLER"},
        {87, "SECONDARY"},    {88, "PRIMARY"},   {96, "QTY: 2"},    {226, "POINTS LIST"}, {227, "POINT"},
        {228, "DESCRIPTION"}, {229, "DEVICE"},   {618, "Maker"},    {619, "M-100"},       {620, "Maker M-100"},
        {621, "INPUTS"},      {622, "OUTPUTS"},  {626, "NC"},       {627, "NO"},          {635, "ZONE"},
        {636, "INJECTION"},   {652, "DOMESTIC"}, {653, "HYDRONIC"}, {663, "VSD"},         {664, "TRANSFER 1"},
        {665, "TRANSFER 2"},  {666, "HEAT REC"}, {0, nullptr},      {1, nullptr},         {97, nullptr},
        {617, nullptr},       {667, nullptr},    {0xFFFF, nullptr},
    };
    CRecordingText text;
    for (const Case& c : cases) {
        text.Clear();
        equipment.FormatAnnotationItem(c.item, &text);
        if (c.line) {
            ASSERT_EQ(text.Lines().size(), 1u) << c.item;
            EXPECT_EQ(text.Lines()[0], c.line) << c.item;
        } else {
            EXPECT_TRUE(text.Lines().empty()) << c.item;
        }
    }

    // No annotation text: nothing to write into, and no failure.
    equipment.FormatAnnotationItem(52, nullptr);
}

TEST(CEquipment, QuantityAndModelItemsNeedTheirValues)
{
    struct Case {
        DWORD quantity;
        const char* manufacturer;
        const char* model;
        WORD item;
        const char* line; // null: nothing written
    };
    const Case cases[] = {
        {1, "Maker", "M-100", 96, nullptr}, {0, "Maker", "M-100", 96, nullptr}, {12, "Maker", "M-100", 96, "QTY: 12"},
        {1, "", "M-100", 620, nullptr},     {1, "Maker", "", 620, nullptr},     {1, "", "M-100", 618, nullptr},
        {1, "Maker", "", 619, nullptr},
    };
    for (const Case& c : cases) {
        CEquipment equipment(nullptr);
        equipment.m_Quantity = c.quantity;
        equipment.m_Manufacturer = c.manufacturer;
        equipment.m_Model = c.model;
        CString line;
        EXPECT_EQ(equipment.GetAnnotationItemLine(c.item, line), c.line != nullptr) << c.item << " " << c.quantity;
        if (c.line) {
            EXPECT_EQ(line, c.line);
        }
    }
}

TEST(CEquipment, BaseListsOfItemsAndEquipment)
{
    CEquipment equipment(nullptr);
    const WORD* ids = equipment.GetAnnotationItemIds();
    EXPECT_EQ(ids[0], 2);
    EXPECT_EQ(ids[1], 0xFFFF);

    CMyArray<WORD, WORD> items;
    items.Add(7);
    equipment.ExpandAnnotationCode(items, 5);
    ASSERT_EQ(items.GetSize(), 2);
    EXPECT_EQ(items[1], 2);

    CEquipmentArray list;
    equipment.AddToEquipmentList(list);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list[0], &equipment);

    CMyArray<int, int> types;
    EXPECT_EQ(equipment.GetStandardControlPoints(types), 0);
    EXPECT_EQ(types.GetSize(), 0);
}

// ---- Selection

TEST(CEquipment, SelectionMessages)
{
    struct Case {
        int code;
        bool selectable;
        const char* message;
    };
    const Case cases[] = {
        {0, false, "Selection is not available."},
        {static_cast<int>(0x8FFFFFFCu), false, "Folder not found."},
        {static_cast<int>(0x8FFFFFFDu), false, "Initialization failed."},
        {static_cast<int>(0x8FFFFFFEu), false, "Selection module not registered."},
        {static_cast<int>(0x8FFFFFFFu), false, "Error in selection module."},
        {-7, false, "No manufacturer is available for this type of equipment."},
        {-6, false, "Selection module unavailable."},
        {-5, false, "Invalid selection data."},
        {-4, false, "Critical error in selection module."},
        {-3, true, "Automatic selection needed."},
        {-3, false, "Selection module unavailable."},
        {-2, false, "Equipment is not identical."},
        {-1, false, ""},
        {0x1234, false, "Selection error code: 1234."},
        {0x12, false, "Selection error code:   12."}, // at least four hexadecimal places
        {-8, false, "Selection error code: fffffff8."},
    };
    for (const Case& c : cases) {
        CTestEquipment equipment(nullptr);
        equipment.m_Selectable = c.selectable;
        equipment.m_SelectionError = c.code;
        CString message = "stale";
        equipment.GetSelectionErrorMessage(message);
        EXPECT_EQ(message, c.message) << c.code;
    }
}

TEST(CEquipment, SelectionParameters)
{
    struct Case {
        DWORD options;
        const char* english;
        const char* metric;
        const char* cycles;
    };
    const Case cases[] = {
        {0x00, "1", "0", "60"},
        {ProjectOption::Metric, "0", "1", "60"},
        {ProjectOption::Metric | ProjectOption::BothUnits, "1", "1", "60"},
        {ProjectOption::BothUnits, "1", "1", "60"},
        {ProjectOption::FiftyHertz, "1", "0", "50"},
    };
    for (const Case& c : cases) {
        CProject project;
        project.m_OptionFlags = c.options;
        CEquipment equipment(&project);
        equipment.m_Manufacturer = "Maker";
        equipment.m_Model = "M-100";
        CStringArray pairs;
        equipment.AddSelectionParameters(pairs, true);
        const char* const expected[] = {"app",    "quorvex",     "unitsenglish", c.english, "unitsmetric",
                                        c.metric, "motorcycles", c.cycles,       "objtype", "0201",
                                        "manuf",  "Maker",       "model",        "M-100"};
        ASSERT_EQ(pairs.GetSize(), 14) << c.options;
        for (INT_PTR i = 0; i < 14; ++i)
            EXPECT_EQ(pairs[i], expected[i]) << c.options << " " << i;
    }

    CEquipment loose(nullptr);
    loose.m_ClassTag = 0x1012;
    loose.m_Model = "X";
    CStringArray pairs;
    pairs.Add("first");
    loose.AddSelectionParameters(pairs, false);
    const char* const expected[] = {"first", "objtype", "1012", "manuf", "", "model", "X"};
    ASSERT_EQ(pairs.GetSize(), 7);
    for (INT_PTR i = 0; i < 7; ++i)
        EXPECT_EQ(pairs[i], expected[i]) << i;
}

// ---- Project shortcuts

TEST(CEquipment, ShortcutNamesStayInTheProjectFolder)
{
    struct Case {
        const char* projectPath;
        const char* name;
        const char* expected; // null: no shortcut
    };
    const Case cases[] = {
        {"/work/p/Plant.vantrel", "AHU-1", "/work/p/Plant(OpenProperties#AHU-1).vantrels"},
        {"C:\\Projects\\Plant.vantrel", "P-2", "C:\\Projects\\Plant(OpenProperties#P-2).vantrels"},
        {"/work/p/Plant.vantrel", "", "/work/p/Plant(OpenProperties#).vantrels"},
        // ".." inside a file name is only text
        {"/work/p/Plant.vantrel", "..", "/work/p/Plant(OpenProperties#..).vantrels"},
        {"/work/p/Plant.vantrel", "../../etc/x", nullptr},
        {"/work/p/Plant.vantrel", "A/B", nullptr},
        {"/work/p/Plant.vantrel", "A\\B", nullptr},
        {"", "AHU-1", nullptr},
    };
    for (const Case& c : cases) {
        CString path = "stale";
        EXPECT_EQ(GetOpenPropertiesShortcutPath(c.projectPath, c.name, path), c.expected != nullptr) << c.name;
        EXPECT_EQ(path, c.expected ? c.expected : "") << c.name;
    }
}

class CEquipmentShortcutFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder = m_Root / "project";
        std::filesystem::create_directories(m_Folder);
    }

    // Stores the equipment into the project file as a project save does.
    void StoreIntoProjectFile(CEquipment& equipment)
    {
        const std::string path = (m_Folder / "Plant.vantrel").string();
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        CQuorvexFile table;
        equipment.Serialize(ar, &table);
        ar.Close();
    }

    std::vector<std::string> FilesUnder(const std::filesystem::path& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            names.push_back(std::filesystem::relative(entry.path(), m_Root).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder m_Temp;
    const std::filesystem::path m_Root = m_Temp.Path();
    std::filesystem::path m_Folder;
};

TEST_F(CEquipmentShortcutFile, IsWrittenEmptyBesideTheProject)
{
    // An older shortcut of the same name is replaced by an empty one.
    const auto shortcut = m_Folder / "Plant(OpenProperties#AHU-1).vantrels";
    std::ofstream(shortcut) << "old contents";

    CEquipment equipment(nullptr);
    equipment.SetUserTag("AHU-1");
    equipment.m_EquipmentFlags = EquipmentFlag::ProjectShortcut;
    StoreIntoProjectFile(equipment);
    ASSERT_TRUE(std::filesystem::exists(shortcut));
    EXPECT_EQ(std::filesystem::file_size(shortcut), 0u);
    EXPECT_EQ(FilesUnder(m_Root), (std::vector<std::string>{"project", "project/Plant(OpenProperties#AHU-1).vantrels",
                                                            "project/Plant.vantrel"}));
}

TEST_F(CEquipmentShortcutFile, IsNotWrittenWithoutTheFlagOrForATagThatLeavesTheFolder)
{
    CEquipment plain(nullptr);
    plain.SetUserTag("AHU-1");
    StoreIntoProjectFile(plain);

    // With this folder present, the tag's separators would lead the file out of the project
    // folder, to the root's "escaped).vantrels".
    std::filesystem::create_directory(m_Folder / "Plant(OpenProperties#x");
    CEquipment hostile(nullptr);
    hostile.SetUserTag("x/../../escaped");
    hostile.m_EquipmentFlags = EquipmentFlag::ProjectShortcut;
    StoreIntoProjectFile(hostile);

    EXPECT_EQ(FilesUnder(m_Root),
              (std::vector<std::string>{"project", "project/Plant(OpenProperties#x", "project/Plant.vantrel"}));
}

TEST_F(CEquipmentShortcutFile, IsNotWrittenForAMemoryArchive)
{
    // A copy to the clipboard or an undo record has no file path: the record is written as
    // usual and no file appears, not even in the working folder.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(m_Folder);
    CEquipment equipment(nullptr);
    equipment.SetUserTag("AHU-1");
    equipment.m_EquipmentFlags = EquipmentFlag::ProjectShortcut;
    CQuorvexFile out;
    const Bytes bytes = Store(equipment, out);
    std::filesystem::current_path(previous);
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(FilesUnder(m_Root), (std::vector<std::string>{"project"}));
}

// ---- Code-name tables

TEST(CEquipment, CodeNameTablesGiveExactTexts)
{
    struct Case {
        const char* table;
        std::function<void(int, CString&)> name;
        std::vector<const char*> texts; // codes 0, 1, 2, ... ; null for a code without a text
    };
    const auto plain = [](void (*f)(int, CString&)) { return [f](int code, CString& out) { f(code, out); }; };
    const auto flagged = [](void (*f)(int, bool, CString&), bool flag) {
        return [f, flag](int code, CString& out) { f(code, flag, out); };
    };
    const Case cases[] = {
        {"status", plain(GetEquipmentStatusName), {"Existing", "New", "Future"}},
        {"air stream",
         flagged(GetAirStreamName, false),
         {"Other Air", "Outside Air", "Supply Air", "Return Air", "Return/Relief Air", "Relief Air", "Exhaust Air",
          "Transfer Air", "Transfer Air, In", "Transfer Air, Out"}},
        {"air stream short",
         flagged(GetAirStreamName, true),
         {"Other Air", "Outside Air", "Supply Air", "Return Air", "Ret/Rlf Air", "Relief Air", "Exhaust Air",
          "Transfer Air", "Transfer Air, In", "Transfer Air, Out"}},
        {"joint type",
         flagged(GetJointTypeName, false),
         {"Other", "Thread", "Flange", "Groove", "Butt Weld", "Sweat", "Solder", "Socket Weld",
          "Grooved Mechanical Coupling"}},
        {"joint type all",
         flagged(GetJointTypeName, true),
         {"All", "Thread", "Flange", "Groove", "Butt Weld", "Sweat", "Solder", "Socket Weld",
          "Grooved Mechanical Coupling"}},
        {"head loss method",
         plain(GetHeadLossMethodName),
         {nullptr, "Automatic", "Input Head Loss", "Input K Factor (Resistance Coefficient)",
          "Input Cv Factor (Flow Coefficient)", "Input Pressure Drop", "Input Fitting Factor",
          "Input C Factor (Resistance Coefficient)", "Input Static Pressure", "Input Equivalent Length"}},
        {"steam service",
         plain(GetSteamServiceName),
         {"Other", "Supply", "Supply - Secondary", "Supply - Flash", "Return - Before Trap", "Return - Before Trap",
          "Return - After Trap", "Return - After Trap", "Return - Liquid", "Return - Liquid", "Return - Liquid",
          "Blowdown"}},
        {"domestic service", plain(GetDomesticServiceName), {"Other", "Cold", "Hot", "Return"}},
        {"water hardness", plain(GetWaterHardnessName), {"Hard", "Moderate", "Soft", "Pure"}},
        {"drain service",
         plain(GetDWVServiceName),
         {"Other", "Sanitary Drainage - Other", "Vent - Other", "Sanitary Drainage - Horizontal Branch",
          "Vent - Individual Branch", "Sanitary Drainage - Stack, 1 Interval",
          "Sanitary Drainage - Stack, 2 or 3 Intervals", "Sanitary Drainage - Stack, 4 or More Intervals",
          "Vent - Stack", "Sanitary Drainage - Building Drain/Sewer"}},
        {"usage",
         flagged(GetUsageName, false),
         {"None", "Heating", "Cooling", "Heating Recovery", "Cooling Recovery", "Heating Delivery", "Cooling Delivery",
          "Reheat", "Heating Recovery/Delivery", "Cooling Recovery/Delivery", "Pass-Through", "Flash Delivery"}},
        {"usage short",
         flagged(GetUsageName, true),
         {"None", "Heating", "Cooling", "Heat Rec", "Cool Rec", "Heat Del", "Cool Del", "Reheat", "Heat", "Cool",
          "Pass", "Flash Del"}},
        {"motor sizing", plain(GetMotorSizingName), {"Design", "Non-Overloading", "Non-Overloading + 1 Size"}},
        {"part-load rating", plain(GetPartLoadRatingName), {"APLV", "IPLV", "NPLV", "EER", "SEER"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const int count = static_cast<int>(c.texts.size());
        for (int code = -1; code <= count + 1; ++code) {
            CString text = "stale";
            c.name(code, text);
            const char* expected = code >= 0 && code < count && c.texts[code] ? c.texts[code] : "";
            EXPECT_EQ(text, expected) << code;
        }
        CString text = "stale";
        c.name(255, text);
        EXPECT_TRUE(text.IsEmpty());
    }

    const BYTE* codes = GetPartLoadRatingCodes();
    const BYTE expected[] = {0, 1, 2, 3, 4, 255};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(codes[i], expected[i]) << i;
}

} // namespace
