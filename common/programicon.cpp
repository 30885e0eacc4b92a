// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programicon.h"

#include "pixelcentres.h"

#include <algorithm>
#include <optional>
#include <QIcon>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QStringList>

namespace {

// The window in perspective on a 32-unit square: its near edge on the left from x = 3, its far edge
// from x = 26, each one unit wide. Its top, the line under the title bar and its bottom run straight
// from the near edge to the far one, each one unit thick; its shadow lies two units right and down.
constexpr double designSize = 32;
constexpr double left = 3;
constexpr double right = 26;
constexpr double lineWidth = 1;
constexpr double shadowOffset = 2;

struct Edge
{
    double atLeft;
    double atRight;

    double at(double x) const { return atLeft + (x - left) * (atRight - atLeft) / (right - left); }
};

constexpr Edge top{4, 8};
constexpr Edge separator{10, 13};
constexpr Edge bottom{28, 24};

const QColor outline(0, 0, 0);
const QColor shadow(128, 128, 128);
const QColor body(255, 255, 255);
const QColor titleBar(0, 255, 255);

// The sizes the program shows; the small ones are placed pixel by pixel.
constexpr int sizes[] = {16, 32, 48, 64, 128, 256};
constexpr int largestPixelPlacedSize = 32;

// What lies at design point (x, y) of the window, or nothing outside it. Its lines are at least one
// pixel thick, so they stay whole at small sizes.
std::optional<QColor> windowAt(double x, double y, double unit)
{
    if (!(left <= x && x <= right + lineWidth))
        return std::nullopt;
    const double topY = top.at(x);
    const double separatorY = separator.at(x);
    const double bottomY = bottom.at(x);
    if (!(topY <= y && y <= bottomY + lineWidth))
        return std::nullopt;
    const double line = std::max(lineWidth, 1 / unit);
    if (x < left + line || x > right + lineWidth - line || y < topY + line || y > bottomY + lineWidth - line)
        return outline;
    if (separatorY <= y && y < separatorY + line)
        return outline;
    return y < separatorY ? titleBar : body;
}

// Each pixel takes what lies at its centre, so the outline stays sharp.
QImage placedPicture(int size)
{
    const double unit = size / designSize;
    const QImage image = drawAtPixelCentres(
        QSize(size, size), designSize,
        [unit](double x, double y) -> std::optional<QRgb> {
            if (const std::optional<QColor> colour = windowAt(x, y, unit))
                return colour->rgba();
            return std::nullopt;
        },
        shadowOffset, shadow.rgba());
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The window's corners at the given inset from its outer edges: the outline is drawn along the
// corners half a line in, the shadow fills the outer ones.
QPolygonF windowCorners(double inset)
{
    return QPolygonF({QPointF(left + inset, top.atLeft + inset), QPointF(right + inset, top.atRight + inset),
        QPointF(right + inset, bottom.atRight + inset), QPointF(left + inset, bottom.atLeft + inset)});
}

// The window as shapes, for smooth drawing at any size: the shadow, the body with its title bar, and
// the outline with the line under the title bar.
struct Shapes
{
    QPolygonF shadow, frame, titleBar;
    QLineF separator;
};

Shapes shapes()
{
    const double halfLine = lineWidth / 2;
    QPolygonF outer = windowCorners(0);
    outer[1].rx() += lineWidth;
    outer[2].rx() += lineWidth;
    outer[2].ry() += lineWidth;
    outer[3].ry() += lineWidth;
    const QPolygonF frame = windowCorners(halfLine);
    const QLineF separatorLine(
        left + halfLine, separator.atLeft + halfLine, right + halfLine, separator.atRight + halfLine);
    return {outer.translated(shadowOffset, shadowOffset), frame,
        QPolygonF({frame[0], frame[1], separatorLine.p2(), separatorLine.p1()}), separatorLine};
}

QImage smoothPicture(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / designSize, size / designSize);
    painter.setPen(Qt::NoPen);

    const Shapes window = shapes();
    painter.setBrush(shadow);
    painter.drawPolygon(window.shadow);
    painter.setBrush(body);
    painter.drawPolygon(window.frame);
    painter.setBrush(titleBar);
    painter.drawPolygon(window.titleBar);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outline, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolygon(window.frame);
    painter.drawLine(window.separator);
    painter.end();
    return image;
}

QString svgPoints(const QPolygonF &polygon)
{
    QStringList points;
    for (const QPointF &point : polygon)
        points << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
    return points.join(u' ');
}

} // namespace

QImage programIconPicture(int size)
{
    return size <= largestPixelPlacedSize ? placedPicture(size) : smoothPicture(size);
}

QList<int> programIconSizes()
{
    return QList<int>(std::begin(sizes), std::end(sizes));
}

QIcon programIcon()
{
    // One icon for every window, so its pictures are drawn once. Every size goes in: window
    // switchers, docks and taskbars take the largest, and screens with two or more device pixels to
    // a pixel need the larger ones even for a small picture.
    static const QIcon icon = [] {
        QIcon icon;
        for (const int size : sizes)
            icon.addPixmap(QPixmap::fromImage(programIconPicture(size)));
        return icon;
    }();
    return icon;
}

QString programIconSvg()
{
    const Shapes window = shapes();
    const auto fill = [](const QPolygonF &polygon, const QColor &colour) {
        return QStringLiteral("  <polygon points=\"%1\" fill=\"%2\"/>\n")
            .arg(svgPoints(polygon), colour.name());
    };
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!--\n"
                          "SPDX-FileCopyrightText: 2026 The Vivaruv developers\n"
                          "SPDX-License-Identifier: GPL-3.0-or-later\n"
                          "-->\n"
                          "<!-- The program's icon: a window seen in perspective, its near edge on the left, "
                          "with a black\n"
                          "     outline, a cyan title bar, a white body and a grey shadow. Written by the "
                          "drawicon tool\n"
                          "     from the program's own drawing of it. -->\n")
        + QStringLiteral(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 %1 %1\">\n")
              .arg(designSize)
        + fill(window.shadow, shadow) + fill(window.frame, body) + fill(window.titleBar, titleBar)
        + QStringLiteral("  <g fill=\"none\" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"miter\">\n"
                         "    <polygon points=\"%3\"/>\n"
                         "    <line x1=\"%4\" y1=\"%5\" x2=\"%6\" y2=\"%7\"/>\n"
                         "  </g>\n"
                         "</svg>\n")
              .arg(outline.name())
              .arg(lineWidth)
              .arg(svgPoints(window.frame))
              .arg(window.separator.x1())
              .arg(window.separator.y1())
              .arg(window.separator.x2())
              .arg(window.separator.y2());
}

QIcon smallProgramIcon()
{
    QIcon icon;
    for (const int size : sizes)
        if (size <= largestPixelPlacedSize)
            icon.addPixmap(QPixmap::fromImage(programIconPicture(size)));
    return icon;
}
