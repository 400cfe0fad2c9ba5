// A vector drawing primitive of a component symbol: the colours and line width that every
// primitive carries, and the operations through which a symbol or a component clones, scales,
// orients, moves and draws its primitives. Coordinates are drawing units relative to the
// component position (or the symbol origin), x to the right and y downward.
//
// Colour codes: 0 means the primitive's own COLORREF; any other code is resolved by the
// component that draws it, falling back to GetPaletteColour.
#pragma once

#include "model/ClassTags.h"
#include "model/GeometryD.h"
#include "platform/core/CObject.h"
#include "platform/core/Types.h"

#include <cstddef>
#include <new>

class CArchive;
class CMyDC;
class CQuorvexFile;
class CSymbolStore;

// The standard colour of a colour code: the palette every display object answers unless its
// class knows better. Unlisted codes, 0 included, are light grey (0xC0C0C0).
COLORREF GetPaletteColour(BYTE code);

class CDispObj : public CObject {
    DECLARE_DYNAMIC(CDispObj)

public:
    ~CDispObj() override = default;

    // Deleting a primitive runs its destructor and frees its memory, unless the primitive was
    // made in a symbol store (CSymbolStore), which keeps the memory until it goes itself.
    static void operator delete(CDispObj* object, std::destroying_delete_t);

    using CObject::Serialize;
    // Colour fields and line width (current version 2). Storing turns a colour code of 0 whose
    // colour is 0 (black) into code 1, so the record stays as short as it can be.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);
    // Reads as Serialize does; a primitive that holds more than itself (the points of a point
    // list) makes that in store when one is given. Base: Serialize.
    virtual void Read(CArchive& ar, CQuorvexFile* file, CSymbolStore* store);
    // Normalised extent of the geometry, without the line width.
    virtual void GetBounds(CRectD& out) const = 0;
    // A new primitive of the same class, owned by the caller. Base: null.
    virtual CDispObj* Clone() const;
    // A copy as Clone makes it, made in store with whatever it holds (the points of a point
    // list), so that a list of copies takes a block or two instead of one or two each; deleted
    // like any primitive, it must go before the store. Base: Clone, on the heap.
    virtual CDispObj* CloneIn(CSymbolStore& store) const;
    // The bytes that CloneIn takes in a store; 0 for a class whose copy goes on the heap.
    virtual std::size_t GetStoreBytes() const;
    // Line width x min(sx, sy); the classes scale their geometry too.
    virtual void Scale(double sx, double sy);
    // Orientation operation 1-7 inside box (see OrientPoint); other codes change nothing.
    // Base: nothing.
    virtual void Orient(BYTE operation, const CRectD& box);
    // Moves the geometry by d. Base: nothing.
    virtual void Offset(const CPointD& d);
    // Draws the geometry at origin with the pen and brush the caller selected. Base: nothing.
    virtual void Draw(CMyDC& dc, const CPointD& origin) const;

    // In an order that leaves no padding: a symbol holds tens of thousands of these.
    double m_LineWidth = 0.01;           // drawing units
    COLORREF m_PenColour = 0x000000;     // 0x00BBGGRR, used when the code is 0
    COLORREF m_BrushColour = 0xFFFFFF;   // 0x00BBGGRR, used when the code is 0
    WORD m_ClassTag = ClassTag::DispObj; // each class's constructor sets its own
    BYTE m_PenColourCode = 1;            // 0: m_PenColour; else a colour code
    BYTE m_BrushColourCode = 0;          // 0: m_BrushColour; else a colour code
    BYTE m_bSolid = 1;                   // floor-plan primitives: clear draws dashed at zero width; not stored

protected:
    CDispObj() = default;
    // A copy is a primitive of its own, wherever the original lives.
    CDispObj(const CDispObj& other);
    CDispObj& operator=(const CDispObj& other);

private:
    friend class CSymbolStore;
    bool m_bInStore = false; // made in a symbol store: delete leaves the memory to the store
};
