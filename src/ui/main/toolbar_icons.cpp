/*
 * Supplies the toolbar and program icons. Each button key maps to a painting function that draws
 * on a 24-unit grid, and DrawnIcon renders that function at four pixel sizes into one QIcon.
 * ToolBarIcon prefers the desktop theme's icon for keys that have a theme name, with the drawn
 * icon as its fallback. Page, Radio and Arrow are shared by several pictures. Both maps are built
 * once, on first use, and kept for the rest of the run.
 */
#include "ui/main/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <map>

namespace krv {

namespace {

// Pictures are drawn on a 24 x 24 grid and scaled to the requested size.
constexpr int kGrid = 24;

// Shared palette; kInk is also the outline pen DrawnIcon sets before each painter runs.
const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kBlue(40, 100, 190);
const QColor kGreen(30, 150, 60);
const QColor kRed(200, 40, 40);
const QColor kYellow(240, 190, 60);

using Painter = std::function<void(QPainter&)>;

// A sheet 13 by 17 grid units with its top left corner at `at` and a folded top right corner. It
// is filled white and outlined with whatever pen is current; the fold is an open polyline drawn
// over the filled page.
void Page(QPainter& p, QPointF at) {
    QPainterPath page;
    page.moveTo(at + QPointF(0, 0));
    page.lineTo(at + QPointF(9, 0));
    page.lineTo(at + QPointF(13, 4));
    page.lineTo(at + QPointF(13, 17));
    page.lineTo(at + QPointF(0, 17));
    page.closeSubpath();
    p.setBrush(kPaper);
    p.drawPath(page);
    p.drawPolyline(QPolygonF({at + QPointF(9, 0), at + QPointF(9, 4), at + QPointF(13, 4)}));
}

// A hand-held radio 8 units wide: the body runs from 6 to 20 units below `at`, the antenna line
// reaches up to `at`, and a green display sits near the top of the body. The brush stays set to
// the display colour afterwards.
void Radio(QPainter& p, QPointF at) {
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(at + QPointF(0, 6), QSizeF(8, 14)), 1.5, 1.5);
    p.drawLine(at + QPointF(2, 6), at + QPointF(2, 0));
    p.setBrush(QColor(150, 210, 150));
    p.drawRect(QRectF(at + QPointF(1.5, 8), QSizeF(5, 3)));
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    // save and restore keep the thicker coloured pen from leaking into the caller's later drawing.
    p.save();
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    // The max with 1 avoids a division by zero when from equals to. Example: from (12,12) to
    // (22,12) gives length 10, direction (1,0) and normal (0,1), so the head runs from (18,15)
    // through (22,12) to (18,9).
    const QPointF direction = (to - from) / std::max(1.0, QLineF(from, to).length());
    const QPointF normal(-direction.y(), direction.x());
    p.drawPolyline(
        QPolygonF({to - direction * 4 + normal * 3, to, to - direction * 4 - normal * 3}));
    p.restore();
}

// Keyed by the toolbar button key; a key missing here gets an empty drawn icon.
const std::map<QString, Painter>& Painters() {
    static const std::map<QString, Painter> painters = {
        {"TNewFile",
         [](QPainter& p) {
             Page(p, {5, 3});
             p.setPen(QPen(kYellow.darker(120), 2));
             p.drawLine(QPointF(17, 15), QPointF(17, 21));
             p.drawLine(QPointF(14, 18), QPointF(20, 18));
         }},
        {"TOpenFile",
         [](QPainter& p) {
             p.setBrush(kYellow.darker(110));
             p.drawPolygon(QPolygonF({{2, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 19}, {2, 19}}));
             p.setBrush(kYellow);
             p.drawPolygon(QPolygonF({{5, 11}, {23, 11}, {20, 19}, {2, 19}}));
         }},
        {"TSaveFile",
         [](QPainter& p) {
             p.setBrush(kBlue);
             p.drawPolygon(QPolygonF({{3, 3}, {18, 3}, {21, 6}, {21, 21}, {3, 21}}));
             p.setBrush(kPaper);
             p.drawRect(QRectF(7, 3, 10, 7));
             p.setBrush(QColor(220, 220, 220));
             p.drawRect(QRectF(6, 14, 12, 7));
         }},
        {"TCommRead",
         [](QPainter& p) {
             // Read puts the radio on the left with a green arrow leading away from it; Write puts
             // it on the right with a red arrow leading into it.
             Radio(p, {3, 2});
             Arrow(p, {12, 12}, {22, 12}, kGreen);
         }},
        {"TCommWrite",
         [](QPainter& p) {
             Radio(p, {14, 2});
             Arrow(p, {2, 12}, {12, 12}, kRed);
         }},
        {"TCommPort",
         [](QPainter& p) {
             p.setBrush(QColor(170, 170, 180));
             p.drawPolygon(QPolygonF({{2, 7}, {22, 7}, {19, 17}, {5, 17}}));
             p.setBrush(kInk);
             // Two rows of pin dots, five and then four, with the second row shifted 1.5 units so
             // its dots fall between those of the first.
             for (int i = 0; i < 5; ++i)
                 p.drawEllipse(QPointF(6.0 + i * 3, 10), 0.9, 0.9);
             for (int i = 0; i < 4; ++i)
                 p.drawEllipse(QPointF(7.5 + i * 3, 14), 0.9, 0.9);
         }},
        {"CHCut",
         [](QPainter& p) {
             // With no brush, the blades are plain lines and the handle rings stay unfilled.
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(kInk, 1.6));
             p.drawLine(QPointF(7, 2), QPointF(15, 15));
             p.drawLine(QPointF(17, 2), QPointF(9, 15));
             p.setPen(QPen(kRed, 1.8));
             p.drawEllipse(QPointF(7, 18), 3.5, 3.5);
             p.drawEllipse(QPointF(17, 18), 3.5, 3.5);
         }},
        {"CHCopy",
         [](QPainter& p) {
             Page(p, {3, 2});
             Page(p, {9, 6});
         }},
        {"CHPaste",
         [](QPainter& p) {
             p.setBrush(QColor(170, 120, 60));
             p.drawRoundedRect(QRectF(3, 4, 14, 18), 1.5, 1.5);
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(QRectF(7, 2, 6, 4));
             Page(p, {9, 7});
         }},
        {"CHDelete",
         [](QPainter& p) {
             p.setPen(QPen(kRed, 3.2, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(6, 6), QPointF(18, 18));
             p.drawLine(QPointF(18, 6), QPointF(6, 18));
         }},
        {"TAbout",
         [](QPainter& p) {
             p.setBrush(kBlue);
             p.drawEllipse(QPointF(12, 12), 10, 10);
             p.setPen(QPen(kPaper, 2.6, Qt::SolidLine, Qt::RoundCap));
             p.drawPoint(QPointF(12, 7));
             p.drawLine(QPointF(12, 11), QPointF(12, 17));
         }},
    };
    return painters;
}

// Theme names of the pictures a desktop theme usually has.
const std::map<QString, QString>& ThemeNames() {
    // The read, write and port buttons have no theme name, so they always use the drawn picture.
    static const std::map<QString, QString> names = {
        {"TNewFile", "document-new"},   {"TOpenFile", "document-open"},
        {"TSaveFile", "document-save"}, {"CHCut", "edit-cut"},
        {"CHCopy", "edit-copy"},        {"CHPaste", "edit-paste"},
        {"CHDelete", "edit-delete"},    {"TAbout", "help-about"},
    };
    return names;
}

// Each size is painted afresh from the 24-unit grid instead of scaling one pixmap. At 16 pixels
// the scale is 16/24, so a grid point at 12 lands at pixel 8. The transparent fill keeps
// everything outside the shapes see-through, and painting is ended before the pixmap is handed to
// the icon.
QIcon DrawnIcon(const Painter& paint) {
    QIcon icon;
    for (const int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(double(size) / kGrid, double(size) / kGrid);
        p.setPen(QPen(kInk, 1.0));
        paint(p);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon ProgramIcon() {
    // Built with the same renderer as the toolbar pictures. Each part sets its own pen, overriding
    // DrawnIcon's default outline.
    return DrawnIcon([](QPainter& p) {
        p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8.5, 7), QPointF(8.5, 1));
        p.setPen(QPen(kInk, 0.8));
        p.setBrush(QColor(50, 56, 66));
        p.drawRoundedRect(QRectF(6, 6, 12, 17), 2, 2);
        p.setBrush(QColor(150, 210, 160));
        p.drawRoundedRect(QRectF(8, 8.5, 8, 4.5), 0.8, 0.8);
        p.setPen(QPen(QColor(130, 138, 150), 0.9));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(8.5, 15.5 + i * 1.8), QPointF(15.5, 15.5 + i * 1.8));
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(15.5, 4.5), 1.3, 1.3);
    });
}

QIcon ToolBarIcon(const QString& buttonKey) {
    const auto painter = Painters().find(buttonKey);
    // fromTheme gives back the drawn icon when the theme lacks the name; a key found in neither
    // map yields an empty QIcon.
    const QIcon drawn = painter == Painters().end() ? QIcon() : DrawnIcon(painter->second);
    const auto theme = ThemeNames().find(buttonKey);
    return theme == ThemeNames().end() ? drawn : QIcon::fromTheme(theme->second, drawn);
}

} // namespace krv
