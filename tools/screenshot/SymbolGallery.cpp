#include "tools/screenshot/SymbolGallery.h"

#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/CMyDC.h"
#include "model/CQuorvexDataFile.h"
#include "model/project/CProject.h"
#include "model/project/ComponentFamilyTable.h"
#include "platform/qt/CQtPainterDC.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int Columns = 12;
constexpr int CellWidth = 168;   // pixels
constexpr int CellHeight = 156;  // pixels
constexpr int DrawHeight = 116;  // pixels of a cell above its label
constexpr int Margin = 10;       // pixels around a symbol
constexpr int PixelsPerInch = 96;
constexpr double LargestZoom = 2.5;

// A component that shows one symbol of the data file.
class CGallerySymbol : public CComponent {
public:
    CGallerySymbol(CProject* project, WORD id) : CComponent(project), m_Id(id) {}
    WORD GetMasterId(const CComponent*) const override { return m_Id; }

private:
    WORD m_Id;
};

// The family's class name without its leading C.
QString FamilyName(WORD id)
{
    const ComponentFamily* family = FindComponentFamily(id);
    if (!family)
        return QStringLiteral("(no family)");
    QString name = QString::fromLatin1(family->m_ClassName);
    return name.startsWith('C') ? name.mid(1) : name;
}

} // namespace

bool WriteSymbolGallery(const CQuorvexDataFile& dataFile, const std::string& output)
{
    std::vector<WORD> ids;
    for (WORD id = 0; id <= MasterId::LastDataFileId; ++id)
        if (dataFile.GetMaster(id))
            ids.push_back(id);
    const int rows = std::max(1, static_cast<int>((ids.size() + Columns - 1) / Columns));
    QImage image(Columns * CellWidth, rows * CellHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    CProject project;
    const CDeviceCaps caps = CDeviceCaps::Screen(image.width(), image.height(), PixelsPerInch);
    QFont label = painter.font();
    label.setPixelSize(12);
    for (size_t k = 0; k < ids.size(); ++k) {
        const WORD id = ids[k];
        const int left = static_cast<int>(k % Columns) * CellWidth;
        const int top = static_cast<int>(k / Columns) * CellHeight;
        painter.setPen(QColor(0xD8, 0xD8, 0xD8));
        painter.drawRect(left, top, CellWidth - 1, CellHeight - 1);

        auto symbol = std::make_unique<CGallerySymbol>(&project, id);
        if (const ComponentFamily* family = FindComponentFamily(id)) {
            const int row = family->FindId(id);
            symbol->m_bFloorPlan = family->GetByte(row, 2) != 0;
            // The plenum family's byte 3 is its configuration, not a view.
            symbol->m_bTopView = family->m_Make != FamilyMake::Plenum && family->GetByte(row, 3) != 0;
        }
        symbol->m_Position = CPointD(0.0, 0.0);
        symbol->RebuildFromMaster(true, false);
        CRectD box;
        symbol->GetDisplayBounds(box, true);
        box.NormalizeRect();
        const double width = std::max(box.Width(), 0.01);
        const double height = std::max(box.Height(), 0.01);
        const double zoom = std::min({(CellWidth - 2.0 * Margin) / (width * PixelsPerInch),
                                      (DrawHeight - 2.0 * Margin) / (height * PixelsPerInch), LargestZoom});
        const double centreX = (box.left + box.right) / 2.0 * PixelsPerInch * zoom;
        const double centreY = (box.top + box.bottom) / 2.0 * PixelsPerInch * zoom;
        {
            painter.save();
            painter.setClipRect(left + 1, top + 1, CellWidth - 2, DrawHeight);
            CQtPainterDC target(&painter, caps);
            target.SetViewportOrg(left + CellWidth / 2 - static_cast<int>(centreX),
                                  top + DrawHeight / 2 - static_cast<int>(centreY));
            CMyDC dc(&target, zoom);
            symbol->Draw(dc);
            painter.restore();
        }
        painter.setFont(label);
        painter.setPen(Qt::black);
        const QRect text(left + 2, top + DrawHeight, CellWidth - 4, CellHeight - DrawHeight - 2);
        painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         QString::number(id) + QStringLiteral("  ") + FamilyName(id));
    }
    painter.end();
    return image.save(QString::fromStdString(output), "PNG");
}
