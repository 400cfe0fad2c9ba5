#include "platform/ui/CPdfKit.h"

namespace {

CNoPdfKit& DefaultPdfKit()
{
    static CNoPdfKit kit;
    return kit;
}

CPdfKit*& InstalledPdfKit()
{
    static CPdfKit* kit = nullptr;
    return kit;
}

} // namespace

CPdfKit& CPdfKit::Get()
{
    CPdfKit* kit = InstalledPdfKit();
    return kit ? *kit : DefaultPdfKit();
}

CPdfKit* CPdfKit::Install(CPdfKit* kit)
{
    CPdfKit* previous = InstalledPdfKit();
    InstalledPdfKit() = kit;
    return previous;
}
