// Conversions between the platform layer's values and Qt's, shared by every Qt source (each
// source once kept its own copy, and a batch of the unity build then saw two).
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"

#include <QColor>
#include <QString>

inline QString ToQString(const CString& text)
{
    return QString::fromUtf8(text.GetString());
}

inline QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}
