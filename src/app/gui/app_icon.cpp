/*
 * Draws the program's icon with QPainter into a transparent square image, on a 32-unit grid scaled
 * to the requested size, page first so the drum painted after overlaps it; FendrakeIcon gathers
 * the drawing at 16, 32 and 48 pixels into one QIcon.
 */
#include "app_icon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace fendrake {

QImage DrawFendrakeIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here coordinates are in 32nds of the side: at size 16 one unit is half a pixel, at 48
    // one and a half.
    p.scale(size / 32.0, size / 32.0);

    // The script page, behind.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(13.5, 2.5, 16, 22));
    p.setPen(QPen(QColor(40, 110, 60), 1.5));
    for (qreal y : {7.0, 11.0, 15.0, 19.0}) p.drawLine(QPointF(16.5, y), QPointF(27, y));

    // The database drum, in front.
    const QColor body(30, 90, 170);
    const QColor top(90, 150, 220);
    p.setPen(QPen(QColor(20, 50, 100), 1));
    p.setBrush(body);
    QPainterPath drum;
    drum.moveTo(2.5, 14);
    drum.lineTo(2.5, 27);
    // The lower half of the 17x6 ellipse, from its left end round the bottom to its right end,
    // rounds the drum's base before the path climbs the right side.
    drum.arcTo(QRectF(2.5, 24, 17, 6), 180, 180);
    drum.lineTo(19.5, 14);
    drum.closeSubpath();
    p.drawPath(drum);
    p.setBrush(top);
    p.drawEllipse(QRectF(2.5, 11, 17, 6));
    return image;
}

QIcon FendrakeIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) icon.addPixmap(QPixmap::fromImage(DrawFendrakeIcon(size)));
    return icon;
}

}  // namespace fendrake
