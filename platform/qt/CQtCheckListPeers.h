// The widgets of the check-list controls: a tab-column check list shows its columns side by
// side; a check list view shows check boxes on its items and a check mark in its first
// column's header that checks or clears them all.
#pragma once

#include <memory>

class CQtControlPeer;
class CWnd;
class QWidget;

// The peer for a CTabCheckListBox or a CCheckListCtrl; null for any other control.
std::unique_ptr<CQtControlPeer> MakeCheckListPeer(CWnd& control, QWidget* parent);
