// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programicon.h"

#include <algorithm>
#include <optional>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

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
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const double unit = size / designSize;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const double x = (column + 0.5) / unit;
            const double y = (row + 0.5) / unit;
            if (const std::optional<QColor> colour = windowAt(x, y, unit))
                image.setPixelColor(column, row, *colour);
            else if (windowAt(x - shadowOffset, y - shadowOffset, unit))
                image.setPixelColor(column, row, shadow);
        }
    }
    return image;
}

// The window's corners at the given inset from its outer edges: the outline is drawn along the
// corners half a line in, the shadow fills the outer ones.
QPolygonF windowCorners(double inset)
{
    return QPolygonF({QPointF(left + inset, top.atLeft + inset), QPointF(right + inset, top.atRight + inset),
        QPointF(right + inset, bottom.atRight + inset), QPointF(left + inset, bottom.atLeft + inset)});
}

QImage smoothPicture(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / designSize, size / designSize);
    painter.setPen(Qt::NoPen);

    const double halfLine = lineWidth / 2;
    QPolygonF outer = windowCorners(0);
    outer[1].rx() += lineWidth;
    outer[2].rx() += lineWidth;
    outer[2].ry() += lineWidth;
    outer[3].ry() += lineWidth;
    painter.setBrush(shadow);
    painter.drawPolygon(outer.translated(shadowOffset, shadowOffset));

    const QPolygonF frame = windowCorners(halfLine);
    painter.setBrush(body);
    painter.drawPolygon(frame);
    const QPointF separatorLeft(left + halfLine, separator.atLeft + halfLine);
    const QPointF separatorRight(right + halfLine, separator.atRight + halfLine);
    painter.setBrush(titleBar);
    painter.drawPolygon(QPolygonF({frame[0], frame[1], separatorRight, separatorLeft}));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outline, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolygon(frame);
    painter.drawLine(separatorLeft, separatorRight);
    painter.end();
    return image;
}

} // namespace

QImage programIconPicture(int size)
{
    return size <= largestPixelPlacedSize ? placedPicture(size) : smoothPicture(size);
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

QIcon smallProgramIcon()
{
    QIcon icon;
    for (const int size : sizes)
        if (size <= largestPixelPlacedSize)
            icon.addPixmap(QPixmap::fromImage(programIconPicture(size)));
    return icon;
}
