// An array of texts.
#pragma once

#include "platform/core/CArray.h"
#include "platform/core/CString.h"

class CStringArray : public CArray<CString, const CString&> {
    DECLARE_DYNAMIC(CStringArray)

public:
    INT_PTR Add(const CString& text) { return CArray::Add(text); }
    INT_PTR Add(const char* text) { return CArray::Add(CString(text)); }
};
