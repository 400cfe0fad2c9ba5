#include "platform/qt/CQtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cstring>

namespace {

constexpr const char* SvgMimeType = "image/svg+xml";

bool IsTextFormat(UINT format)
{
    return format == CF_TEXT || format == CF_UNICODETEXT;
}

// The text of CF_TEXT (UTF-8) or CF_UNICODETEXT (UTF-16LE) bytes, up to the closing zero.
QString TextOfBytes(UINT format, const std::vector<BYTE>& data)
{
    if (format == CF_TEXT) {
        std::size_t length = 0;
        while (length < data.size() && data[length] != 0)
            ++length;
        return QString::fromUtf8(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(length));
    }
    QString text;
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        const char16_t unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

// The text as CF_TEXT or CF_UNICODETEXT bytes with their closing zero.
std::vector<BYTE> BytesOfText(UINT format, const QString& text)
{
    std::vector<BYTE> bytes;
    if (format == CF_TEXT) {
        const QByteArray utf8 = text.toUtf8();
        bytes.assign(utf8.begin(), utf8.end());
        bytes.push_back(0);
        return bytes;
    }
    for (const QChar c : text) {
        bytes.push_back(static_cast<BYTE>(c.unicode() & 0xFF));
        bytes.push_back(static_cast<BYTE>(c.unicode() >> 8));
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

std::unique_ptr<QMimeData> CopyOfMimeData(const QMimeData* source)
{
    auto copy = std::make_unique<QMimeData>();
    if (source)
        for (const QString& type : source->formats())
            copy->setData(type, source->data(type));
    return copy;
}

} // namespace

CQtClipboard::CQtClipboard() = default;
CQtClipboard::~CQtClipboard() = default;

QString CQtClipboard::MimeTypeOf(UINT format)
{
    if (IsTextFormat(format))
        return QStringLiteral("text/plain");
    if (format == CF_METAFILEPICT)
        return QString::fromLatin1(SvgMimeType);
    const CString name = GetClipboardFormatName(format);
    if (name.IsEmpty())
        return QString();
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(QString::fromUtf8(name.GetString()));
}

bool CQtClipboard::Open(CWnd*)
{
    if (m_bOpen)
        return false;
    m_bOpen = true;
    m_pPending.reset();
    return true;
}

void CQtClipboard::Close()
{
    if (!m_bOpen)
        return;
    m_bOpen = false;
    // The desktop takes the gathered data over.
    if (m_pPending)
        QGuiApplication::clipboard()->setMimeData(m_pPending.release());
}

const QMimeData* CQtClipboard::Current() const
{
    if (m_pPending)
        return m_pPending.get();
    return QGuiApplication::clipboard()->mimeData();
}

bool CQtClipboard::IsFormatAvailable(UINT format)
{
    const QMimeData* data = Current();
    if (!data)
        return false;
    if (IsTextFormat(format))
        return data->hasText();
    const QString type = MimeTypeOf(format);
    return !type.isEmpty() && data->hasFormat(type);
}

bool CQtClipboard::Empty()
{
    if (!m_bOpen)
        return false;
    m_pPending = std::make_unique<QMimeData>();
    return true;
}

bool CQtClipboard::SetData(UINT format, std::vector<BYTE> data)
{
    const QString type = MimeTypeOf(format);
    if (!m_bOpen || type.isEmpty())
        return false;
    // Without Empty the new format joins what the clipboard holds.
    if (!m_pPending)
        m_pPending = CopyOfMimeData(QGuiApplication::clipboard()->mimeData());
    if (IsTextFormat(format))
        m_pPending->setText(TextOfBytes(format, data));
    else
        m_pPending->setData(
            type, QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size())));
    return true;
}

bool CQtClipboard::GetData(UINT format, std::vector<BYTE>& out)
{
    out.clear();
    if (!m_bOpen || !IsFormatAvailable(format))
        return false;
    const QMimeData* data = Current();
    if (IsTextFormat(format)) {
        out = BytesOfText(format, data->text());
        return true;
    }
    const QByteArray bytes = data->data(MimeTypeOf(format));
    out.assign(bytes.begin(), bytes.end());
    return true;
}
