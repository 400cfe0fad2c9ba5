// The framework's standard exchange and validation routines for dialog controls.
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/CDataExchange.h"

class CWnd;

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Integers: an unparsable text fails with "Please enter an integer.".
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
// Check box: 0, 1 or 2 (third state).
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// Radio group from the first button up to the next WS_GROUP: the index of the checked button,
// -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
// Binds the member control object to the dialog's control with the id (once).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
