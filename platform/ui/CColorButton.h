// A button that shows a colour and opens a palette when clicked: an optional automatic entry
// (a label such as "Default" and the colour it stands for), a grid of named colours, and an
// optional "Other" entry that opens the full colour dialog. A choice the user makes sets the
// button's colour and tells the parent with BN_CLICKED; GetColor() then answers -1 when the
// automatic entry was chosen.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/ui/CButton.h"

#include <functional>
#include <vector>

struct ColorEntry {
    COLORREF colour; // 0x00BBGGRR
    CString name;
};

class CColorButton : public CButton {
    DECLARE_DYNAMIC(CColorButton)
public:
    static constexpr COLORREF AutomaticChoice = static_cast<COLORREF>(-1);
    // No colour is shown (the edited objects differ) until the user chooses one.
    static constexpr COLORREF NoChoice = static_cast<COLORREF>(-2);

    // The automatic entry: its label and the colour it stands for.
    void EnableAutomaticButton(const CString& label, COLORREF automatic, BOOL enable = TRUE);
    // The entry that opens the full colour dialog; an empty label removes it.
    void EnableOtherButton(const CString& label);
    // The palette's colours with their names (a colour without a name has an empty one).
    void SetPalette(std::vector<ColorEntry> palette) { m_Palette = std::move(palette), Changed(WndChange::Content); }
    void SetColumnsNumber(int columns) { m_nColumns = columns > 0 ? columns : 1; }

    // The shown colour; -1 (AutomaticChoice) when the automatic entry is chosen, -2 (NoChoice)
    // while none is shown.
    void SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_Colour; }
    COLORREF GetAutomaticColor() const { return m_Automatic; }
    // What the button paints: the automatic colour while the automatic entry is chosen (and
    // where the full colour dialog starts while no colour is shown).
    COLORREF GetShownColor() const
    {
        return m_Colour == AutomaticChoice || m_Colour == NoChoice ? m_Automatic : m_Colour;
    }

    bool HasAutomaticEntry() const { return m_bAutomatic; }
    const CString& GetAutomaticLabel() const { return m_AutomaticLabel; }
    const CString& GetOtherLabel() const { return m_OtherLabel; }
    const std::vector<ColorEntry>& GetPalette() const { return m_Palette; }
    int GetColumnsNumber() const { return m_nColumns; }
    // The palette name of a colour; empty when the palette has no such colour.
    CString GetColorName(COLORREF colour) const;

    // ---- What the user does (nothing while the button is disabled or hidden)
    // Picks a palette entry (by index; out of range: nothing).
    void ChoosePaletteEntry(int index);
    // Picks the automatic entry (nothing without one).
    void ChooseAutomatic();
    // Picks "Other": the full colour dialog opens on the shown colour; cancelled: nothing.
    void ChooseOther();

    // The full colour dialog: answers false when the user cancels, else true with the colour.
    // Unset (headless without a script) it is cancelled.
    static std::function<bool(COLORREF& colour)> s_ColorDialog;

private:
    bool CanChoose() const { return IsWindowEnabled() && IsWindowVisible(); }
    void Chosen(COLORREF colour);

    COLORREF m_Colour = 0;
    COLORREF m_Automatic = 0;
    bool m_bAutomatic = false;
    CString m_AutomaticLabel;
    CString m_OtherLabel;
    std::vector<ColorEntry> m_Palette;
    int m_nColumns = 8;
};
