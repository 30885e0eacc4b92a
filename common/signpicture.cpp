// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "signpicture.h"

#include "designcolours.h"
#include "pixelcentres.h"

#include <cstring>
#include <QPainter>
#include <QPalette>
#include <vector>

namespace {

// The signs are designed on a square of 32 by 32 pixels.
constexpr double DesignSize = 32;

// A part of a sign, over the design pixels from first to last row and column, both included.
struct Stroke
{
    enum Shape {
        Bar,           // fills its rows and columns
        FallingStroke, // from the top left corner to the bottom right one, 5 pixels across each row
        RisingStroke,  // from the bottom left corner to the top right one, likewise
        Disc,          // the round dot within its rows and columns
    } shape;
    int firstRow, lastRow, firstColumn, lastColumn;
};

struct SignDesign
{
    const char *name;
    std::vector<Stroke> strokes;
};

// Each sign as the strokes it is made of. Another sign, such as ":" for division or the raised dot for
// multiplication, is one more entry, shown by naming it as an image's picture in its window's table.
const std::vector<SignDesign> &signDesigns()
{
    static const Stroke middleBar{Stroke::Bar, 14, 16, 1, 29};
    static const std::vector<SignDesign> designs{
        {"equals", {{Stroke::Bar, 9, 11, 1, 29}, {Stroke::Bar, 19, 21, 1, 29}}},
        {"plus", {middleBar, {Stroke::Bar, 1, 29, 14, 16}}},
        {"minus", {middleBar}},
        {"times", {{Stroke::FallingStroke, 1, 29, 1, 29}, {Stroke::RisingStroke, 1, 29, 1, 29}}},
        {"divide", {middleBar, {Stroke::Disc, 5, 11, 12, 18}, {Stroke::Disc, 19, 25, 12, 18}}},
        // The signs other schools write: the division sign's dots without the bar, one such dot on
        // the middle bar's centre, and a slanted stroke as wide as one of the multiplication sign's.
        {"colon", {{Stroke::Disc, 5, 11, 12, 18}, {Stroke::Disc, 19, 25, 12, 18}}},
        {"dot", {{Stroke::Disc, 12, 18, 12, 18}}},
        {"slash", {{Stroke::RisingStroke, 1, 29, 1, 29}}},
    };
    return designs;
}

const SignDesign *signDesign(const char *name)
{
    for (const SignDesign &design : signDesigns())
        if (std::strcmp(design.name, name) == 0)
            return &design;
    return nullptr;
}

// Whether the point (y, x) of the design, in its pixels and fractions of them, lies in the stroke.
bool covers(const Stroke &stroke, double y, double x)
{
    const double top = stroke.firstRow, bottom = stroke.lastRow + 1;
    const double left = stroke.firstColumn, right = stroke.lastColumn + 1;
    if (y < top || y >= bottom || x < left || x >= right)
        return false;
    constexpr double halfAcross = 2.5;
    switch (stroke.shape) {
    case Stroke::Bar:
        return true;
    case Stroke::FallingStroke: {
        const double offset = (y - top) - (x - left);
        return offset >= -halfAcross && offset < halfAcross;
    }
    case Stroke::RisingStroke: {
        const double offset = (y - top) + (x - left) - (bottom - top);
        return offset >= -halfAcross && offset < halfAcross;
    }
    case Stroke::Disc: {
        const double radius = (bottom - top) / 2;
        const double dy = y - (top + bottom) / 2, dx = x - (left + right) / 2;
        return dy * dy + dx * dx <= radius * radius;
    }
    }
    return false;
}

bool covers(const SignDesign &design, double y, double x)
{
    for (const Stroke &stroke : design.strokes)
        if (covers(stroke, y, x))
            return true;
    return false;
}

QColor halfway(const QColor &a, const QColor &b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

} // namespace

SignColours signColours(const QPalette &palette)
{
    if (blackReads(palette))
        return {Qt::black, QColor(128, 128, 128)};
    const QColor stroke = designBlack(palette);
    return {stroke, halfway(stroke, palette.color(QPalette::Window))};
}

bool isSign(const char *name)
{
    return signDesign(name) != nullptr;
}

QImage drawSign(const char *name, QSize pixels, const SignColours &colours)
{
    const SignDesign *design = signDesign(name);
    if (!design || pixels.isEmpty())
        return QImage();
    // At 32 pixels the picture is the design itself, and at any other size the design as finely as the
    // pixels allow.
    const QRgb stroke = colours.stroke.rgba();
    return drawAtPixelCentres(
        pixels, DesignSize,
        [design, stroke](double x, double y) {
            return covers(*design, y, x) ? std::optional<QRgb>(stroke) : std::nullopt;
        },
        1, colours.shadow.rgba());
}

SignPicture::SignPicture(const char *sign, QWidget *parent)
    : QLabel(parent)
    , m_sign(sign)
{ }

void SignPicture::paintEvent(QPaintEvent *)
{
    // Read here rather than kept, so the sign follows every change of palette, box and screen.
    const qreal ratio = devicePixelRatioF();
    const QRect box = contentsRect();
    const QSize pixels = (QSizeF(box.size()) * ratio).toSize();
    const SignColours colours = signColours(palette());
    if (m_picture.size() != pixels || m_picture.devicePixelRatio() != ratio || !(m_colours == colours)) {
        m_picture = drawSign(m_sign, pixels, colours);
        m_picture.setDevicePixelRatio(ratio);
        m_colours = colours;
    }
    QPainter(this).drawImage(box.topLeft(), m_picture);
}
