// Print preview in a window of its own (QPrintPreviewDialog) on the selection's printer and
// paper; a printer this machine does not know is replaced by a PDF device of the same paper, so
// the pages can be looked at anywhere. The dialog asks the job for its pages whenever it lays
// them out (at the start, after the user turned the paper). Its Print button closes it and asks
// the caller to print: its pages are drawn for the screen, a print job draws its own. The paper
// is the project's (its Page Setup); the dialog's own page set-up is not offered, as it would
// preview pages that the project does not print. The preview keeps no pages once it has closed.
#pragma once

#include "platform/ui/CPrintPreviewService.h"

class QAction;
class QPrintPreviewDialog;
class QString;

class CQtPrintPreview : public CPrintPreviewService {
public:
    std::unique_ptr<CPrintDevice> Preview(const CPrinterSelection& printer, const Job& job, bool& print) override;

    // The texts of the dialog's toolbar actions that it changes.
    static constexpr const char* PrintText = "Print";
    static constexpr const char* PageSetupText = "Page setup";
    static QAction* FindAction(QPrintPreviewDialog& dialog, const QString& text);

    // The preview window's size when it opens (pixels).
    int m_nWidth = 900;
    int m_nHeight = 700;
};
