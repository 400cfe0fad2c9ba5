#include "platform/qt/CQtServices.h"

#include "app/CSplashWnd.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/QtConversions.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QSplashScreen>
#include <QUrl>

bool CQtShellService::OpenUrl(const CString& url)
{
    return QDesktopServices::openUrl(QUrl(QString::fromUtf8(url.GetString())));
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 64.0, size / 64.0); // drawn on the 64-unit grid of the SVG picture
        const QColor teal(0x28, 0x78, 0x78);
        painter.setPen(Qt::NoPen);
        painter.setBrush(teal);
        painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
        QPen white(Qt::white, 4);
        painter.setPen(white);
        painter.drawLine(QPointF(6, 36), QPointF(58, 36));
        painter.setBrush(teal);
        painter.drawEllipse(QPointF(32, 36), 14, 14);
        painter.drawLine(QPointF(32, 36), QPointF(46, 36));
        painter.drawLine(QPointF(32, 22), QPointF(32, 8));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        const QPointF arrow[] = {QPointF(26, 14), QPointF(32, 6), QPointF(38, 14)};
        painter.drawPolygon(arrow, 3);
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

void InstallQtMessageBoxes()
{
    SetMessageBoxHandler([](const CString& text, const CString& caption, UINT type) -> int {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(QString::fromUtf8(caption.IsEmpty() ? "Vantrel Designer" : caption.GetString()));
        box.setText(QString::fromUtf8(text.GetString()));
        const UINT icon = type & 0xF0;
        box.setIcon(icon == MB_ICONHAND          ? QMessageBox::Critical
                    : icon == MB_ICONQUESTION    ? QMessageBox::Question
                    : icon == MB_ICONEXCLAMATION ? QMessageBox::Warning
                    : icon == MB_ICONASTERISK    ? QMessageBox::Information
                                                 : QMessageBox::NoIcon);
        struct Button {
            QMessageBox::StandardButton qt;
            int answer;
        };
        std::vector<Button> buttons;
        switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
            break;
        case MB_ABORTRETRYIGNORE:
            buttons = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
            break;
        case MB_YESNOCANCEL:
            buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
            break;
        case MB_YESNO:
            buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
            break;
        case MB_RETRYCANCEL:
            buttons = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
            break;
        default:
            buttons = {{QMessageBox::Ok, IDOK}};
            break;
        }
        QMessageBox::StandardButtons set;
        for (const Button& b : buttons)
            set |= b.qt;
        box.setStandardButtons(set);
        const int defaultIndex = (type & MB_DEFBUTTON3) ? 2 : (type & MB_DEFBUTTON2) ? 1 : 0;
        if (defaultIndex < static_cast<int>(buttons.size()))
            box.setDefaultButton(buttons[static_cast<std::size_t>(defaultIndex)].qt);
        const int result = box.exec();
        for (const Button& b : buttons)
            if (result == b.qt)
                return b.answer;
        // Closed without a button: Cancel where there is one, else the only button.
        for (const Button& b : buttons)
            if (b.answer == IDCANCEL)
                return IDCANCEL;
        return buttons.back().answer;
    });
}

namespace {
// Closes itself (through the application) on a key or a mouse button.
class CQtSplash : public QSplashScreen {
public:
    CQtSplash(const QPixmap& picture, CSplashWnd& owner) : QSplashScreen(picture), m_Owner(owner) {}

protected:
    void mousePressEvent(QMouseEvent*) override { m_Owner.OnUserInput(); }
    void keyPressEvent(QKeyEvent*) override { m_Owner.OnUserInput(); }

private:
    CSplashWnd& m_Owner;
};

CQtSplash* g_pSplash = nullptr;

} // namespace

void InstallQtSplash()
{
    CSplashWnd::Presenter presenter;
    presenter.show = [](CSplashWnd& splash) {
        // The product picture, drawn here, with the notice band under it.
        const int width = 480;
        const int pictureHeight = 240;
        QFont noticeFont("Liberation Sans");
        noticeFont.setPixelSize(10);
        const QString notice = QString::fromUtf8(splash.GetNotice().GetString());
        const QRect band =
            QFontMetrics(noticeFont).boundingRect(QRect(0, 0, width - 16, 1000), Qt::TextWordWrap, notice);
        splash.m_nTextHeight = band.height() + 8;
        QPixmap picture(width, pictureHeight + splash.m_nTextHeight);
        picture.fill(QColor(40, 120, 120));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::white);
        QFont title("Liberation Sans");
        title.setPixelSize(34);
        title.setBold(true);
        painter.setFont(title);
        painter.drawText(QRect(0, 60, width, 60), Qt::AlignCenter, "Vantrel Designer");
        QFont version("Liberation Sans");
        version.setPixelSize(16);
        painter.setFont(version);
        painter.drawText(QRect(0, 120, width, 30), Qt::AlignCenter, "Version 3.4");
        const QRect bandRect(0, pictureHeight, width, splash.m_nTextHeight);
        painter.fillRect(bandRect, ToQColor(splash.m_Background));
        painter.setPen(ToQColor(splash.m_TextColour));
        painter.setFont(noticeFont);
        painter.drawText(bandRect.adjusted(8, 4, -8, -4), Qt::TextWordWrap, notice);
        painter.end();
        delete g_pSplash;
        g_pSplash = new CQtSplash(picture, splash);
        g_pSplash->setWindowFlag(Qt::WindowStaysOnTopHint);
        g_pSplash->show();
        return true;
    };
    presenter.hide = [](CSplashWnd&) {
        if (g_pSplash) {
            g_pSplash->close();
            g_pSplash->deleteLater();
            g_pSplash = nullptr;
        }
    };
    CSplashWnd::SetPresenter(presenter);
}
