// Base of the drawing objects that a device context selects: pens, brushes, fonts and
// bitmaps. An object describes what it draws with; it exists once created and until
// DeleteObject. Stock objects are shared by every device context and cannot be changed.
#pragma once

#include "platform/core/Types.h"

class CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // Non-null while the object exists.
    const void* GetSafeHandle() const { return m_Created ? this : nullptr; }
    // Forgets the object; false for a stock object or one that was never made.
    bool DeleteObject();
    bool IsStockObject() const { return m_Stock; }

protected:
    // Creating over an existing object fails, as does changing a stock object.
    bool CanCreate() const { return !m_Created && !m_Stock; }
    void MarkCreated() { m_Created = true; }
    void MarkStock()
    {
        m_Created = true;
        m_Stock = true;
    }

private:
    bool m_Created = false;
    bool m_Stock = false;
};

// The stock object of the id (WHITE_BRUSH ... DEFAULT_GUI_FONT), or null for an unknown id.
CGdiObject* GetStockObject(int id);
