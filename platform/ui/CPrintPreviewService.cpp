#include "platform/ui/CPrintPreviewService.h"

#include "platform/ui/CPrintDevice.h"

namespace {
CPrintPreviewService* g_pPreviewService = nullptr;
}

std::unique_ptr<CPrintDevice> CPrintPreviewService::Preview(const CPrinterSelection& printer, const Job& job,
                                                            bool& print)
{
    print = false;
    std::unique_ptr<CPrintDevice> device = CPrinterService::Get().CreateDevice(printer, true);
    if (!device || !device->GetJobDC())
        return nullptr;
    if (job)
        job(*device);
    return device;
}

CPrintPreviewService& CPrintPreviewService::Get()
{
    static CPrintPreviewService headless;
    return g_pPreviewService ? *g_pPreviewService : headless;
}

CPrintPreviewService* CPrintPreviewService::Install(CPrintPreviewService* service)
{
    CPrintPreviewService* previous = g_pPreviewService;
    g_pPreviewService = service;
    return previous;
}
