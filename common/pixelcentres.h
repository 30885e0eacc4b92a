// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures drawn from a design of their own: each pixel takes what lies at its centre, so that
// lines stay sharp at every size, with the design's shadow under it.
#pragma once

#include <optional>
#include <QImage>

// Draws a design made on a square of designSize units over an image of the given size. designAt(x, y)
// gives the colour at a point of the design, in its units, or nothing where the design leaves it
// empty. Where it is empty, the shadow's colour lies wherever the design, moved right and down by
// shadowOffset units, is not; the rest stays transparent.
template <class DesignAt>
QImage drawAtPixelCentres(
    QSize pixels, double designSize, DesignAt designAt, double shadowOffset, QRgb shadow)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const double rowsPerPixel = designSize / pixels.height(), columnsPerPixel = designSize / pixels.width();
    const QRgb premultipliedShadow = qPremultiply(shadow);
    for (int row = 0; row < pixels.height(); ++row) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        const double y = (row + 0.5) * rowsPerPixel;
        for (int column = 0; column < pixels.width(); ++column) {
            const double x = (column + 0.5) * columnsPerPixel;
            if (const std::optional<QRgb> colour = designAt(x, y))
                line[column] = qPremultiply(*colour);
            else if (designAt(x - shadowOffset, y - shadowOffset))
                line[column] = premultipliedShadow;
        }
    }
    return image;
}
