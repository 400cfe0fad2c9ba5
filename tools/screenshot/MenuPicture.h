// A picture of the main window with one menu of its menu bar open under its title, as a user
// sees it after clicking the title.
#pragma once

#include <QImage>
#include <QString>

class QMainWindow;

// The window's picture with the menu whose title (without its access-key "&") is the one given
// drawn open beneath it; a null image when the menu bar has no such menu.
QImage PictureWithMenuOpen(QMainWindow& window, const QString& title);
