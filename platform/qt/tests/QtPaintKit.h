// Shared by the painting and window tests: a Qt application for the test's lifetime (offscreen,
// made only when none runs), white images, and what a picture shows where.
#pragma once

#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QRect>

#include <cstdlib>
#include <memory>

template <typename Application>
class QtApplicationScope {
public:
    QtApplicationScope()
    {
        if (QCoreApplication::instance() == nullptr) {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            m_App = std::make_unique<Application>(m_Argc, m_Argv);
        }
    }

private:
    int m_Argc = 1;
    char m_Name[16] = "vantrel";
    char* m_Argv[2] = {m_Name, nullptr};
    std::unique_ptr<Application> m_App;
};

// For painting alone, and for windows and widgets.
using QtPaintScope = QtApplicationScope<QGuiApplication>;
using QtWidgetsScope = QtApplicationScope<QApplication>;

inline QImage WhiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A pixel that is not white (within a small tolerance for smoothed edges).
inline bool IsInked(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() < 200 || c.green() < 200 || c.blue() < 200;
}

// The smallest rectangle around the inked pixels; a null rectangle when there are none.
inline QRect InkBounds(const QImage& image, const QRect& area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsInked(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

inline QRect InkBounds(const QImage& image)
{
    return InkBounds(image, image.rect());
}
