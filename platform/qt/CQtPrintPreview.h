// Print preview in a window of its own (QPrintPreviewDialog) on the selection's printer and
// paper; a printer this machine does not know is replaced by a PDF device of the same paper, so
// the pages can be looked at anywhere. The dialog asks the job for its pages whenever it lays
// them out (at the start, after the user turned the paper); its own Print button prints them
// as shown. The preview keeps no pages once it has closed.
#pragma once

#include "platform/ui/CPrintPreviewService.h"

class CQtPrintPreview : public CPrintPreviewService {
public:
    std::unique_ptr<CPrintDevice> Preview(const CPrinterSelection& printer, const Job& job) override;

    // The preview window's size when it opens (pixels).
    int m_nWidth = 900;
    int m_nHeight = 700;
};
