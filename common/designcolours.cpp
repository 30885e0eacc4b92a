// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designcolours.h"

#include <cmath>
#include <QPalette>

namespace {

// Text needs this much; lines and shapes need 3:1, so what passes for text passes for them.
constexpr double ReadableContrast = 4.5;

double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool blackReads(const QPalette &palette)
{
    return contrastRatio(Qt::black, palette.color(QPalette::Window)) >= ReadableContrast;
}

QColor designBlack(const QPalette &palette)
{
    if (blackReads(palette))
        return Qt::black;
    const QColor text = palette.color(QPalette::WindowText);
    if (contrastRatio(text, palette.color(QPalette::Window)) >= ReadableContrast)
        return text;
    return Qt::white;
}
