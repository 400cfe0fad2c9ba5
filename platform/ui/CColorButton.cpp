#include "platform/ui/CColorButton.h"

IMPLEMENT_DYNAMIC(CColorButton, CButton)

std::function<bool(COLORREF& colour)> CColorButton::s_ColorDialog;

void CColorButton::EnableAutomaticButton(const CString& label, COLORREF automatic, BOOL enable)
{
    m_bAutomatic = enable != FALSE;
    m_AutomaticLabel = label;
    m_Automatic = automatic;
    Changed(WndChange::Content);
}

void CColorButton::EnableOtherButton(const CString& label)
{
    m_OtherLabel = label;
    Changed(WndChange::Content);
}

void CColorButton::SetColor(COLORREF colour)
{
    if (colour == m_Colour)
        return;
    m_Colour = colour;
    Changed(WndChange::Content);
}

CString CColorButton::GetColorName(COLORREF colour) const
{
    for (const ColorEntry& entry : m_Palette)
        if (entry.colour == colour)
            return entry.name;
    return CString();
}

void CColorButton::Chosen(COLORREF colour)
{
    SetColor(colour);
    SetFocus();
    NotifyParent(BN_CLICKED);
}

void CColorButton::ChoosePaletteEntry(int index)
{
    if (!CanChoose() || index < 0 || index >= static_cast<int>(m_Palette.size()))
        return;
    Chosen(m_Palette[static_cast<std::size_t>(index)].colour);
}

void CColorButton::ChooseAutomatic()
{
    if (!CanChoose() || !m_bAutomatic)
        return;
    Chosen(AutomaticChoice);
}

void CColorButton::ChooseOther()
{
    if (!CanChoose() || m_OtherLabel.IsEmpty())
        return;
    COLORREF colour = GetShownColor();
    if (!s_ColorDialog || !s_ColorDialog(colour))
        return;
    Chosen(colour & 0x00FFFFFF);
}
