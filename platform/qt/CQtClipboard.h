// The desktop's clipboard through QClipboard. A format registered by name travels under the MIME
// type application/x-qt-windows-mime;value="<name>" (the form Qt gives a named format, so other
// programs that know the name find it); text (CF_TEXT, CF_UNICODETEXT) is the clipboard's plain
// text; the picture of a copy (CF_METAFILEPICT) is image/svg+xml.
//
// What a window puts between Open and Close is gathered and handed to the desktop at Close, so
// that readers never see half of a copy.
#pragma once

#include "platform/ui/Clipboard.h"

#include <QString>

#include <memory>

class QMimeData;

class CQtClipboard : public CClipboardService {
public:
    CQtClipboard();
    ~CQtClipboard() override;

    bool Open(CWnd* owner) override;
    void Close() override;
    bool IsFormatAvailable(UINT format) override;
    bool Empty() override;
    bool SetData(UINT format, std::vector<BYTE> data) override;
    bool GetData(UINT format, std::vector<BYTE>& out) override;

    // The MIME type a format travels under; empty for a format the desktop cannot carry.
    static QString MimeTypeOf(UINT format);

private:
    // What the clipboard holds now for a reader: the data gathered since Open, else the desktop's.
    const QMimeData* Current() const;

    bool m_bOpen = false;
    std::unique_ptr<QMimeData> m_pPending; // gathered since Open; null while nothing was put
};
