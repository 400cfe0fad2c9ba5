#include "tools/screenshot/SymbolGallery.h"

#include "app/SymbolPicture.h"
#include "model/CComponentMaster.h"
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
#include <vector>

namespace {

constexpr int Columns = 12;
constexpr int CellWidth = 168;   // pixels
constexpr int CellHeight = 156;  // pixels
constexpr int DrawHeight = 116;  // pixels of a cell above its label
constexpr int Margin = 10;       // pixels around a symbol
constexpr int PixelsPerInch = 96;
constexpr double LargestZoom = 2.5;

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

        {
            painter.save();
            painter.setClipRect(left + 1, top + 1, CellWidth - 2, DrawHeight);
            CQtPainterDC target(&painter, caps);
            DrawSymbolFitted(target, project, id,
                             CRect(left + Margin, top + Margin, left + CellWidth - Margin, top + DrawHeight - Margin),
                             LargestZoom);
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
