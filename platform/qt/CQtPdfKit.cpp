#include "platform/qt/CQtPdfKit.h"

#include <QImage>
#include <QPainter>
#include <QPdfDocument>

namespace {

class CQtPdfDocument : public CPdfKit::CDocument {
public:
    CQtPdfDocument() = default;

    bool Load(const CString& path)
    {
        return m_Document.load(QString::fromUtf8(path.GetString())) == QPdfDocument::Error::None &&
               m_Document.status() == QPdfDocument::Status::Ready && m_Document.pageCount() > 0;
    }

    int GetPageCount() const override { return m_Document.pageCount(); }

    bool GetPageSize(int page, double& width, double& height) const override
    {
        if (page < 1 || page > m_Document.pageCount())
            return false;
        // Points of 1/72 inch.
        const QSizeF size = m_Document.pagePointSize(page - 1);
        width = size.width() / 72.0;
        height = size.height() / 72.0;
        return width > 0 && height > 0;
    }

    bool RenderPage(int page, int rotation, double, int width, int height, CDIBitmap& out) const override
    {
        if (page < 1 || page > m_Document.pageCount() || width < 1 || height < 1)
            return false;
        QPdfDocumentRenderOptions options;
        switch (rotation) {
        case 90:
            options.setRotation(QPdfDocumentRenderOptions::Rotation::Clockwise90);
            break;
        case 180:
            options.setRotation(QPdfDocumentRenderOptions::Rotation::Clockwise180);
            break;
        case 270:
            options.setRotation(QPdfDocumentRenderOptions::Rotation::Clockwise270);
            break;
        default:
            break;
        }
        // The page fills the image: its size already holds the resolution and the rotation.
        const QImage rendered = const_cast<QPdfDocument&>(m_Document).render(page - 1, QSize(width, height), options);
        if (rendered.isNull() || rendered.width() != width || rendered.height() != height)
            return false;
        // On white: the page's transparent parts are paper.
        QImage opaque(width, height, QImage::Format_RGB32);
        if (opaque.isNull())
            return false;
        opaque.fill(Qt::white);
        {
            QPainter painter(&opaque);
            painter.drawImage(0, 0, rendered);
        }
        out.m_Width = width;
        out.m_Height = height;
        out.m_Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(opaque.constScanLine(y));
            std::copy(row, row + width, out.m_Pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
        }
        return true;
    }

private:
    QPdfDocument m_Document;
};

} // namespace

std::unique_ptr<CPdfKit::CDocument> CQtPdfKit::Open(const CString& path)
{
    auto document = std::make_unique<CQtPdfDocument>();
    if (!document->Load(path))
        return nullptr;
    return document;
}
