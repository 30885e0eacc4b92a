// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture of one of the drill window's signs, drawn from the description of its strokes to fill its
// box at the screen's own pixels: black with a grey shadow where black reads on the window, in the
// palette's text colour with a paler shadow where it does not.
#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>

class QPalette;

struct SignColours
{
    QColor stroke;
    QColor shadow; // the sign's shape again, one design pixel right and down, under the strokes

    bool operator==(const SignColours &other) const
    {
        return stroke == other.stroke && shadow == other.shadow;
    }
};

// The colours of a sign on a window with the given palette.
SignColours signColours(const QPalette &palette);

// Whether a sign of that name is described: "equals", "plus", "minus", "times", "divide", and the
// other schools' "dot" (·), "colon" (:) and "slash" (/).
bool isSign(const char *name);

// The sign's 32-pixel design stretched over an image of the given size, transparent around the sign.
QImage drawSign(const char *name, QSize pixels, const SignColours &colours);

class SignPicture : public QLabel
{
public:
    SignPicture(const char *sign, QWidget *parent);

    // The name of the sign it shows.
    const char *sign() const { return m_sign; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const char *m_sign;
    SignColours m_colours;
    QImage m_picture; // the last one drawn, for as long as box, colours and pixel ratio stay
};
