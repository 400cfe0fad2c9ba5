// The symbol of one variant of a component type: its vector drawing, the places of its ports,
// the area in which its control-wiring ports are laid out, and the places of its annotations.
// Symbols come from the equipment data file, which keeps them in 6,436 slots indexed by master
// id; a few component classes build theirs in code at each rebuild (id 0xFFFD). A component
// rebuilding from a symbol copies what it takes; the symbol itself never changes by that use,
// beyond remembering the turned and scaled copies of its primitives that components share.
//
// A symbol owns everything it holds and deletes it with itself. The primitives and port masters
// of symbols read from the data file live in the file's symbol store (CSymbolStore): they are
// deleted like any others, but none may be kept beyond the last symbol read with it.
#pragma once

#include "model/CAnnotationPoint.h"
#include "model/CConnectPointMaster.h"
#include "model/CSymbolVariants.h"
#include "model/ClassTags.h"
#include "model/GeometryD.h"
#include "model/ObjectArrays.h"
#include "platform/core/CObject.h"
#include "platform/core/Types.h"

#include <functional>
#include <memory>

class CArchive;
class CControlsConnectPointsMaster;
class CProject;
class CQuorvexFile;
class CSymbolStore;

// Master ids with a meaning of their own.
namespace MasterId {
constexpr WORD GenericSchematic = 0;     // plain component; the fallback of a rebuild
constexpr WORD GenericFloorPlan = 1184;  // the fallback for floor-plan instances
constexpr WORD LastDataFileId = 6435;    // ids 0-6435 name the slots of the equipment data file
constexpr WORD BuiltInCode = 0xFFFD;     // built by the component's class at each rebuild; never stored
constexpr WORD NoSymbol = 0xFFFE;        // drawn as a point with the class's own ports
constexpr WORD None = 0xFFFF;            // no id; such a symbol is never kept
} // namespace MasterId

// Appends the annotation item ids that an old one-byte annotation code stands for: a prototype
// component's ExpandAnnotationCode.
using AnnotationCodeExpander = std::function<void(CMyArray<WORD, WORD>& items, BYTE code)>;

class CComponentMaster : public CObject {
    DECLARE_DYNAMIC(CComponentMaster)

public:
    // Id None, empty bounds and lists, no control-wiring area: what the data-file reader fills.
    CComponentMaster();
    // The same with the given id; MasterId::BuiltInCode for symbols built in code.
    explicit CComponentMaster(WORD id);
    // Deletes every primitive, port master, annotation point and the control-wiring area.
    ~CComponentMaster() override;
    CComponentMaster(const CComponentMaster&) = delete;
    CComponentMaster& operator=(const CComponentMaster&) = delete;

    // Writes version 3. Reads versions 0-3: the bounds of version 0 are a width and height in
    // hundredths, of version 1 a width and height, of versions 2 and 3 a rectangle; only version
    // 3 has the control-wiring area. Annotation points whose item list is empty are dropped
    // while reading. The data file writes the symbol's tag before it; the symbol does not.
    using CObject::Serialize;
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);
    // Reads as Serialize does, making the primitives and port masters in store (the data file
    // reads all its symbols into one), which the symbol then keeps alive; without a store each
    // is allocated on its own.
    void Read(CArchive& ar, CQuorvexFile* file, const std::shared_ptr<CSymbolStore>& store);

    // No primitives, no port masters and no annotation points (the control-wiring area does not
    // count). The data file keeps no empty symbol.
    bool IsEmpty() const;

    // Bounds := the union of the primitives' bounds. Rectangles, ellipses and point lists with
    // no width or no height take no part (a line always does); a result without width or
    // height becomes the 0.01 x 0.01 square about the origin. For symbols built in code, after
    // their primitives are added.
    void UpdateExtent();
    // Moves the whole symbol (bounds, primitives, port points, annotation points) by (-x, -y),
    // so that (x, y) becomes its origin. The control-wiring area stays. Called last by the
    // builders of symbols in code.
    void MoveOriginTo(double x, double y);

    // For data files older than version 3, whose annotation points hold one-byte annotation
    // codes: converts them through the ExpandAnnotationCode of a prototype component of the
    // symbol's family made in project (see ExpandAnnotationCodes).
    void UpgradeAnnotationPoints(CProject* project);
    // Walking the points from the last to the first: with an expander, each point's codes
    // (their low bytes) are expanded in order into a new list that replaces the old one; a
    // point whose list comes out empty is deleted. Without one (no prototype) every point is
    // deleted.
    void ExpandAnnotationCodes(const AnnotationCodeExpander& expand);

    // Deletes everything the symbol holds and empties its lists.
    void DeleteContents();

    WORD m_ClassTag = ClassTag::ComponentMaster;
    WORD m_MasterId = MasterId::None;         // slot in the equipment data file, or a MasterId code
    CRectD m_Bounds{0.0, 0.0, 0.0, 0.0};      // symbol units from the insertion point: extent of the drawing
    CDispObjArray m_DispObjArray;             // drawing primitives in drawing order; owned
    CConnectPointMasterArray m_ConnectPointMasterArray; // port masters; owned
    CControlsConnectPointsMaster* m_pControlsConnectPointsMaster = nullptr; // control-wiring area or null; owned
    CAnnotationPointArray m_AnnotationPointArray; // owned
    // The primitives turned and scaled as components show them, made when a component first
    // asks and shared by the components showing the same variant; forgotten whenever the
    // primitives change here (whoever edits m_DispObjArray in place calls Clear).
    mutable CSymbolVariants m_Variants;

private:
    // Where Read made the primitives and port masters, when it was given a store; kept while
    // they may still be in the lists.
    std::shared_ptr<CSymbolStore> m_pStore;
};

// The slots of the equipment data file: slot k holds the symbol with id k, or null.
class CComponentMasterArray : public CMyObArray<CComponentMaster> {};
