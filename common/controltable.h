// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window's controls described as a table in twips, and the one place that turns it into widgets.
#pragma once

#include <initializer_list>
#include <QList>
#include <QRect>
#include <QStringList>
#include <variant>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

enum class ControlKind { Button, TextBox, List, Label, Image, Timer };

namespace ControlSetting {
enum : unsigned {
    None = 0,
    Disabled = 1 << 0,
    Hidden = 1 << 1,
    RightAligned = 1 << 2,
    Centred = 1 << 3,
    Sorted = 1 << 4,
    WordWrap = 1 << 5,
    BlackText = 1 << 6,
};
} // namespace ControlSetting

// A control without a font of its own uses its window's.
inline constexpr double WindowFont = 0;

struct ControlDesign
{
    std::variant<QPushButton **, QLineEdit **, QComboBox **, QLabel **, QTimer **> member;
    const char *name;
    ControlKind kind;
    const char *caption;          // QT_TR_NOOP where it has a translation; the sign an image shows
    int left, top, width, height; // twips from the top left corner of the client area
    double points;
    unsigned settings;
};

// A place and size given in twips, in the window's pixels (15 twips to a pixel at 96 dots per inch).
QRect pixelRect(const QWidget *window, int left, int top, int width, int height);

// Creates the controls as children of the window, in the order of the table, and stores each in its member.
// In a window laid out from right to left each control's place is mirrored within the window's size.
// Captions are translated in the context of the window's class.
// A button's access key (the letter after "&" in its caption) presses it at once, as a click does.
void buildControls(QWidget *window, std::initializer_list<ControlDesign> controls);

// A caption whose text is wider than its box grows into the free space beside it, toward the
// controls it names (or the window's edge when none is given), stopping a small gap short of them: a
// language whose word for it is longer than the English one gets room for it. One whose letters reach
// below its box, as a script written in a taller face than the design's may, grows down into the free
// space below it. A caption that fits keeps its box.
void giveCaptionRoom(QLabel *caption, const QList<QWidget *> &beside = {});

// Controls that read as one number, such as a clock's minutes, colon and seconds, keep their order
// from left to right within their group when the window is mirrored, as numbers do in right-to-left
// text; so does a problem where the school writes arithmetic from left to right. The group as a whole
// keeps its mirrored place.
void keepLeftToRight(std::initializer_list<QWidget *> group);

// Fills a list with its items; each keeps its place in the given order as its data, so the program
// chooses by that place whatever language the item is shown in. A sorted list orders them by the
// user's collation, unless the places are given in the order the list is to show them.
void setListItems(QComboBox *list, const QStringList &items, const QList<int> &shownOrder = {});
