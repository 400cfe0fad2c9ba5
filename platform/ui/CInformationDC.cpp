#include "platform/ui/CInformationDC.h"

std::unique_ptr<CDC> CreateDisplayIC()
{
    return std::make_unique<CInformationDC>(CDeviceCaps::Screen(1920, 1080, 96));
}
