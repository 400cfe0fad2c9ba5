// The base of every display object that stands for an item of equipment: every component and
// every connector. It adds what all of them share: how many units the object stands for, its
// classification (existing, new, future), the manufacturer and model chosen or selected, its
// cost lines and control points, and the state of the last catalogue selection. Its virtual
// operations are the ones through which the project, the schedules, the annotations and the
// selection libraries address equipment.
//
// The object owns its cost lines and control points: it creates, copies and deletes them, and a
// copy never shares one with the original.
//
// The code-name tables at the end give the texts of codes that property pages and schedules of
// many families show.
#pragma once

#include "model/CCostData.h"
#include "model/CMyArray.h"
#include "model/CProjectDispObj.h"
#include "model/ClassTags.h"
#include "model/ObjectArrays.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CAnnotation;
class CAnnotationText;
class CArchive;
class CMarkup;
class CQuorvexFile;
class CRevitParameterWriter;
class CStringArray;
class CUpdateInfo;

// Bits of CEquipment::m_EquipmentFlags.
namespace EquipmentFlag {
constexpr BYTE OldScheduleFlag = 0x01;    // files of version < 2: the object's equipment-schedule flag
constexpr BYTE Redundant = 0x02;          // files of version < 9: a redundant unit, taken by the project
constexpr BYTE OldUseOwnTag = 0x04;       // files of version < 4: the object's own tag is in use
constexpr BYTE AutomaticSelection = 0x08; // "Automatic selection"
constexpr BYTE ProjectShortcut = 0x10;    // a shortcut file is written whenever the project is stored
} // namespace EquipmentFlag

// Classification codes (CEquipment::m_Status).
namespace EquipmentStatus {
constexpr BYTE Existing = 0;
constexpr BYTE New = 1;
constexpr BYTE Future = 2;
} // namespace EquipmentStatus

// Codes of the last selection problem (CEquipment::m_SelectionError).
namespace SelectionError {
constexpr int None = -1;
constexpr int NotAvailable = 0;
constexpr int NotIdentical = -2;
constexpr int AutomaticSelectionNeeded = -3;
constexpr int CriticalError = -4;
constexpr int InvalidData = -5;
constexpr int ModuleUnavailable = -6;
constexpr int NoManufacturer = -7;
constexpr int FolderNotFound = static_cast<int>(0x8FFFFFFCu);
constexpr int InitializationFailed = static_cast<int>(0x8FFFFFFDu);
constexpr int ModuleNotRegistered = static_cast<int>(0x8FFFFFFEu);
constexpr int ModuleError = static_cast<int>(0x8FFFFFFFu);
} // namespace SelectionError

// Annotation item lists end with this id.
constexpr WORD AnnotationItemEnd = 0xFFFF;

// Appends one line to the annotation text being formatted. Belongs to the annotations, which
// define it (the annotation's own AddTextLine).
void AddAnnotationTextLine(CAnnotation* text, const CString& line);

class CEquipment : public CProjectDispObj {
    DECLARE_DYNAMIC(CEquipment)

public:
    explicit CEquipment(CProject* project);
    // The display-object part, then the equipment part (AssignEquipment).
    CEquipment(const CEquipment& other);
    // The display-object assignment, then the equipment part.
    CEquipment& operator=(const CEquipment& other);
    // Deletes the cost lines and control points.
    ~CEquipment() override;

    // The equipment part of an assignment: every field, the selection error included; the own
    // cost lines and control points are deleted and replaced by new copies of the other
    // object's, in order.
    void AssignEquipment(const CEquipment& other);
    // The display-object parts differ, or a stored equipment field, cost line or control point
    // differs. The selection error does not count.
    bool Differs(const CEquipment& other) const;

    // Stores the code, 0xFFFF (no preference) as 0; automatic selection is on exactly when no
    // manufacturer is preferred.
    void SetPreferredManufacturer(WORD code);
    bool IsProjectShortcut() const { return (m_EquipmentFlags & EquipmentFlag::ProjectShortcut) != 0; }
    // Clears the redundant-unit flag of an old file; true when it was set.
    bool TakeRedundantFlag();
    void DeleteCostLines();
    void DeleteControlPoints();
    // Each control point shows its I/O type as seen from the device when the class can have
    // control points and the project asks for device-relative types.
    void ApplyDeviceRelativePointTypes();
    // Appends " (manufacturer model)" to the own cost line's description; nothing without a
    // manufacturer.
    void AppendManufacturerToCost();
    // Hands a finished value request, built on the heap, to the project's request queue, which
    // takes it; without a project the request is deleted here.
    void SubmitUpdateInfo(CUpdateInfo* request);
    // The line an annotation item of this base writes; false for items it does not write.
    bool GetAnnotationItemLine(WORD item, CString& line) const;

    // ---- Display-object operations this class answers. An object with a forward target
    // (GetForwardTarget) answers the naming and selection-list questions as its target does.

    using CProjectDispObj::Serialize;
    // Writes the shortcut file when the object asks for one and the archive has a file path.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    int GetQuantity() const override;
    void GetTagPrefix(CString& out) const override;
    void GetDefaultTagPrefix(CString& out) const override;
    void GetTypeName(CString& out) const override;
    void GetTypeDescription(CString& out) const override;
    void AddToSelectList(CSelectProjectDispObjInfoArray& list) override;

    // ---- Virtual operations added by equipment, in contract order. Code that holds a
    // CEquipment* calls the operations that components and connectors add only after testing
    // the class.

    // Answers a value request addressed to the object; non-zero when an answer changed.
    // Base: answers nothing.
    virtual int HandleValueRequest(CUpdateInfo* request);
    // Appends the equipment items the object stands for. Base: the object itself; nothing for
    // an object with a forward target, which stands for it.
    virtual void AddToEquipmentList(CEquipmentArray& list);
    // Appends the item ids an annotation code of old files stands for. Base: item 2 (the tag).
    virtual void ExpandAnnotationCode(CMyArray<WORD, WORD>& items, BYTE code);
    // The class's annotation item ids, ended by AnnotationItemEnd. Base: {2}.
    virtual const WORD* GetAnnotationItemIds() const;
    // Writes the line of an annotation item; items the class does not know write nothing.
    virtual void FormatAnnotationItem(WORD item, CAnnotation* text);
    // The class selects models from a manufacturer's catalogue. Base: false.
    virtual bool HasManufacturerSelection() const;
    // Checks the inputs of a selection and stores the selection error. Base: nothing.
    virtual void ValidateSelectionInputs();
    // The selected model no longer matches the selection inputs. Base: false.
    virtual bool IsSelectionStale() const;
    // Runs the automatic selection; true when the selection changed. Base: false.
    virtual bool SelectModel(int mode, bool openSheet);
    // Manufacturer and model are both given.
    virtual bool HasModel() const;
    // The message of the stored selection error; empty for none.
    virtual void GetSelectionErrorMessage(CString& out) const;
    // Appends key and value pairs (key first) that describe the object to a selection library
    // or a document query.
    virtual void AddSelectionParameters(CStringArray& pairs, bool withUnits) const;
    // Writes the object's Revit parameter records inside its "Component" element. Base: nothing.
    virtual void WriteRevitData(CRevitParameterWriter& writer, CMarkup& node);
    // Base: true.
    virtual bool CanHaveControlPoints() const;
    // Marks which loaded control points match the class's standard ones (files whose
    // control-point records are of version 0). Base: nothing.
    virtual void MarkStandardControlPoints();
    // Replaces the control points by the class's standard ones. Base: nothing.
    virtual void ResetControlPoints();
    // Appends the description types of the class's standard control points. Base: nothing, 0.
    virtual int GetStandardControlPoints(CMyArray<int, int>& descriptionTypes) const;

    BYTE m_EquipmentFlags = 0;                   // EquipmentFlag bits
    DWORD m_Quantity = 1;                        // number of identical units
    BYTE m_Status = EquipmentStatus::New;        // classification
    CString m_RevitId;                           // unique id of the Revit element mapped to the object
    WORD m_PreferredManufacturer = 0;            // manufacturer code; 0 none
    WORD m_SelectedManufacturer = 0;             // preferred manufacturer when the model was selected
    CString m_Manufacturer;                      // maker of the selected or entered model
    CString m_Model;                             // model designation
    CCostData m_CostData;                        // the object's own cost line
    CCostDataArray m_CostDataArray;              // further cost lines; owned
    CControlPointArray m_ControlPointArray;      // owned
    int m_SelectionError = SelectionError::None; // not stored

protected:
    // The object that answers for this one (an attached component's host, a linked connector
    // copy's original); null when the object answers for itself. Base: null.
    virtual CEquipment* GetForwardTarget() const;
};

// ---- Project shortcuts: empty files beside a project whose names ask the program to open the
// project and show one object's properties.

// Extension of shortcut files, without its dot.
constexpr const char* ProjectShortcutExtension = "vantrels";
// The shortcut path for the project file and the object name: the project's folder, its title,
// "(OpenProperties#", the name, ")." and the extension. False, with an empty path, when there is
// no project path or the file name would not stay in the project's folder.
bool GetOpenPropertiesShortcutPath(const CString& projectPath, const CString& name, CString& path);
// Creates that file empty, replacing one; does nothing when there is no safe path. Failure to
// create the file is ignored.
void CreateOpenPropertiesShortcut(const CString& projectPath, const CString& name);

// ---- Code-name tables: the text of a code; codes not listed give an empty text.

void GetEquipmentStatusName(int code, CString& out);
void GetAirStreamName(int code, bool shortForm, CString& out);
// With all set, code 0 is "All" instead of "Other".
void GetJointTypeName(int code, bool all, CString& out);
void GetHeadLossMethodName(int code, CString& out);
void GetSteamServiceName(int code, CString& out);
void GetDomesticServiceName(int code, CString& out);
void GetWaterHardnessName(int code, CString& out);
void GetDWVServiceName(int code, CString& out);
void GetUsageName(int code, bool shortForm, CString& out);
void GetMotorSizingName(int code, CString& out);
void GetPartLoadRatingName(int code, CString& out);
// The part-load rating codes, ended by 255.
const BYTE* GetPartLoadRatingCodes();
