// A dialog template declared as data: the dialog's caption and its controls in template order,
// each with id, kind, label, style, the group it sits in and, where a row holds two values, the
// column. There are no positions: the headless dialog needs none, and the renderer lays the
// template out itself (label column, value columns, group boxes, radio groups, button row).
#pragma once

#include "platform/core/Types.h"

#include <initializer_list>
#include <vector>

constexpr int IDC_STATIC = -1;

enum class DlgControlKind {
    Label,    // static text
    GroupBox, // frame around the controls that name its group
    PushButton,
    DefPushButton,
    CheckBox,      // two states; BS_AUTO3STATE in the style makes it three
    RadioButton,   // WS_GROUP starts a new radio group
    Edit,          // single line
    MultiLineEdit, // Enter starts a new line
    FileEdit,      // edit with a browse button
    ComboBox,      // drop-down with an edit
    DropDownList,  // drop-down without an edit
    ListBox,
    CheckListBox,
    ListView, // report view
    TreeView,
    ColorButton, // a colour with its palette; the label goes in front
    SpinButton,  // up-down arrows beside the control declared just before it (its buddy)
};

struct CDlgControlDecl {
    int id;
    DlgControlKind kind;
    const char* label;           // caption of a button or box; the label in front of an edit, list or combo
    DWORD style = 0;             // kind-specific styles added to the kind's own
    const char* group = nullptr; // the group box the control sits in
    int column = 0;              // 0: the row's value; 1, 2: first and second value of a two-value row
};

struct CDialogTemplate {
    UINT id;
    const char* caption;
    std::vector<CDlgControlDecl> controls;
    // Headings over the first and second value columns ("Minimum", "Maximum"; "Heating
    // Season", "Cooling Season"), shown above the first two-value row of each group.
    const char* columnHeadings[2] = {nullptr, nullptr};

    const CDlgControlDecl* Find(int controlId) const;
};
