// Modal dialogs and property sheets on the screen: while the program runs on Qt, every modal
// dialog is shown as a window laid out from its template (a sheet with its tree) and the user
// plays the part a test's modal driver plays headless, until the dialog ends.
#pragma once

class CWnd;

// Shows the dialog or sheet and returns when it has ended. Closing the window (its close box,
// Escape) is the user's Cancel.
void RunQtModal(CWnd& dialog);
// Makes RunQtModal the modal driver; RemoveQtModalDriver restores the headless one.
void InstallQtModalDriver();
void RemoveQtModalDriver();
