// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens each of the program's windows and prints, in device pixels, where each window and each of
// its controls lies, how large the picture of each sign is, and where the ink of each caption
// falls. tst_scaling runs it at two scale factors and compares what it prints.
//
// One line a measure: "<window>/<control> <what> <x> <y> <width> <height>".
#include "drill/form1.h"
#include "common/randomsource.h"
#include "title/form2.h"
#include "title/frmabout.h"

#include <cstdio>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class FixedRandom : public RandomSource
{
public:
    void reseed() override { }
    float next() override { return 0.5f; }
};

QRect scaled(const QRect &rect, qreal ratio)
{
    return QRect(qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
        qRound(rect.height() * ratio));
}

// The smallest rectangle around the dark pixels of what the widget paints: its text, a sign's black.
QRect ink(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 96)
                box |= QRect(x, y, 1, 1);
    return box;
}

void print(const QString &name, const char *what, const QRect &rect)
{
    std::printf(
        "%s %s %d %d %d %d\n", qPrintable(name), what, rect.x(), rect.y(), rect.width(), rect.height());
}

void measure(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("%s was not shown", qPrintable(window->objectName()));
    const qreal ratio = window->devicePixelRatioF();
    // Where a window lies is the window system's choice, unless the window chose its place itself.
    const QRect geometry = scaled(window->geometry(), ratio);
    if (window->testAttribute(Qt::WA_Moved))
        print(window->objectName(), "place", geometry);
    else
        print(window->objectName(), "size", QRect(QPoint(), geometry.size()));
    print(window->objectName(), "painted", QRect(QPoint(), window->grab().size()));
    for (QWidget *control : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = window->objectName() + u'/' + control->objectName();
        print(name, "place", scaled(control->geometry(), ratio));
        print(name, "painted", QRect(QPoint(), control->grab().size()));
        // Line edits and lists are left out: a blinking cursor or a focus frame may come and go.
        if (qobject_cast<QLabel *>(control) || qobject_cast<QPushButton *>(control))
            print(name, "ink", ink(control));
        if (auto *label = qobject_cast<QLabel *>(control); label && !label->pixmap().isNull())
            print(name, "picture", QRect(QPoint(), label->pixmap().size()));
    }
    window->hide();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FixedRandom random;
    frmAbout title;
    measure(&title);
    Form2 information;
    measure(&information);
    Form1 drill(&random);
    measure(&drill);
    return 0;
}
