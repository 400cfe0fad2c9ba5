#include "app/SymbolPicture.h"

#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/CMyDC.h"
#include "model/CQuorvexDataFile.h"
#include "model/project/CProject.h"
#include "model/project/ComponentFamilyTable.h"
#include "platform/ui/CDC.h"

#include <algorithm>
#include <memory>

namespace {

// A component that shows one symbol of the data file.
class CSymbolPictureComponent : public CComponent {
public:
    CSymbolPictureComponent(CProject* project, WORD id) : CComponent(project), m_Id(id) {}
    WORD GetMasterId(const CComponent*) const override { return m_Id; }

private:
    WORD m_Id;
};

} // namespace

bool DrawSymbolFitted(CDC& target, CProject& project, WORD masterId, const CRect& box, double maxZoom, bool bodyOnly)
{
    const CQuorvexDataFile* dataFile = GetEquipmentDataFile();
    if (!dataFile || !dataFile->GetMaster(masterId))
        return false;
    auto symbol = std::make_unique<CSymbolPictureComponent>(&project, masterId);
    if (const ComponentFamily* family = FindComponentFamily(masterId)) {
        const int row = family->FindId(masterId);
        symbol->m_bFloorPlan = family->GetByte(row, 2) != 0;
        // The plenum family's byte 3 is its configuration, not a view.
        symbol->m_bTopView = family->m_Make != FamilyMake::Plenum && family->GetByte(row, 3) != 0;
    }
    symbol->m_Position = CPointD(0.0, 0.0);
    symbol->RebuildFromMaster(true, false);
    CRectD bounds;
    symbol->GetDisplayBounds(bounds, true);
    if (bodyOnly) {
        // The symbol's drawing, placed as the component shows it.
        const CRectD& drawing = dataFile->GetMaster(masterId)->m_Bounds;
        const double scale = project.ApplyDrawingScale(1.0, symbol->m_bFloorPlan);
        bounds = CRectD(drawing.left * scale, drawing.top * scale, drawing.right * scale, drawing.bottom * scale);
    }
    bounds.NormalizeRect();
    const double ppi = std::max(1, target.GetDeviceCaps(LOGPIXELSX));
    const double width = std::max(bounds.Width(), 0.01);
    const double height = std::max(bounds.Height(), 0.01);
    const double zoom = std::min({box.Width() / (width * ppi), box.Height() / (height * ppi), maxZoom});
    const double centreX = (bounds.left + bounds.right) / 2.0 * ppi * zoom;
    const double centreY = (bounds.top + bounds.bottom) / 2.0 * ppi * zoom;
    const int saved = target.SaveDC();
    target.SetViewportOrg((box.left + box.right) / 2 - static_cast<int>(centreX),
                          (box.top + box.bottom) / 2 - static_cast<int>(centreY));
    {
        CMyDC dc(&target, zoom);
        symbol->Draw(dc);
    }
    target.RestoreDC(saved);
    return true;
}
