#include "print/page_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace krv {

PageGeometry GeometryOf(const QPageLayout& layout) {
    const QRectF area = layout.paintRect(QPageLayout::Point);
    return {area.width(), area.height()};
}

namespace {

void PaintPage(QPainter& painter, const PrintedPage& page, const QString& fontFamily, double width,
               double pointsToDevice) {
    for (const PageText& text : page.texts) {
        QFont font;
        // Latin letters and digits from a Latin font, the rest from the language's font.
        font.setFamilies({"DejaVu Sans", fontFamily});
        font.setPointSizeF(text.pointSize);
        font.setBold(text.bold);
        // A letter spacing, however small, turns off ligatures: "Off" stays three letters for
        // whoever searches or copies the text of a PDF.
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.0);
        QFontMetricsF metrics(font, painter.device());
        // A centred line narrower paper cannot hold is made smaller rather than cut off.
        if (const double wide = metrics.horizontalAdvance(text.text);
            text.centred && wide > width) {
            font.setPointSizeF(text.pointSize * width / wide * 0.98);
            metrics = QFontMetricsF(font, painter.device());
        }
        painter.setFont(font);
        const double x =
            text.centred ? (width - metrics.horizontalAdvance(text.text)) / 2 : text.across * width;
        painter.drawText(QPointF(x, text.top * pointsToDevice + metrics.ascent()), text.text);
    }
}

} // namespace

bool PaintPages(QPagedPaintDevice& device, const std::vector<PrintedPage>& pages,
                const QString& fontFamily) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double width = device.width();
    const double pointsToDevice = device.logicalDpiY() / 72.0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        PaintPage(painter, pages[i], fontFamily, width, pointsToDevice);
    }
    return painter.end();
}

} // namespace krv
