// Print preview: the pages of a print job shown to the user on the printer's paper before they
// are printed. The window system's preview lays the pages out in a window of its own and asks the
// job to print them whenever it needs them (it may ask more than once, for instance after the
// user turned the paper); headless, the job prints once onto recorded pages that a test reads.
#pragma once

#include "platform/ui/CPrinterService.h"

#include <functional>
#include <memory>

class CPrintDevice;

class CPrintPreviewService {
public:
    // Prints every page of the job on the device given.
    using Job = std::function<void(CPrintDevice& device)>;

    virtual ~CPrintPreviewService() = default;
    // Shows the job's pages on the printer's paper and returns when the preview has closed.
    // Answers the device that keeps the pages when the preview keeps them (headless: the
    // recorded pages), else null; null too when the printer or its paper is unknown. print:
    // the user closed the preview with its Print button, asking for the job to be printed (the
    // caller prints it as its Print command does: the preview's pages are drawn for the screen).
    virtual std::unique_ptr<CPrintDevice> Preview(const CPrinterSelection& printer, const Job& job, bool& print);

    static CPrintPreviewService& Get();
    // Installs a service (not owned), returns the previous one; null restores the default.
    static CPrintPreviewService* Install(CPrintPreviewService* service);
};
