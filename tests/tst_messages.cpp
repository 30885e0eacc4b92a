// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message boxes as window managers meet them: wide enough for their caption, no
// pictures, and each a transient child of the window that shows it.
#include "common/message.h"
#include "drilltestkit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

// A style such as KDE's Breeze, which puts a picture on a dialog's standard buttons.
class ButtonPicturesStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return true;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

struct OpenBox
{
    int width = 0;
    int buttons = 0;
    bool okHasPicture = true;
    QMessageBox::Icon icon = QMessageBox::Information;
    QWindow *transientParent = nullptr;
    QString caption;
};

} // namespace

class TestMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void messagesFitTheirCaptionWithoutPictures_data();
    void messagesFitTheirCaptionWithoutPictures();
};

void TestMessages::initTestCase()
{
    QApplication::setStyle(new ButtonPicturesStyle);
}

void TestMessages::messagesFitTheirCaptionWithoutPictures_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("time is up") << "Time is Up!!";
    QTest::newRow("good job") << "Good Job! You finished all 100 Problems";
    QTest::newRow("no time limit") << "How long do you want to have to do 100 problems";
    QTest::newRow("no problem type") << "Please select the type of problem you would like!!";
}

void TestMessages::messagesFitTheirCaptionWithoutPictures()
{
    QFETCH(QString, text);

    DrillWindow drill;
    OpenBox seen;
    MessageBoxWatcher watcher([&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        seen = {box->width(), int(box->buttons().size()), !box->button(QMessageBox::Ok)->icon().isNull(),
            box->icon(), box->windowHandle()->transientParent(), box->windowTitle()};
    });
    showMessage(drill.form(), text);

    QCOMPARE(watcher.texts(), QStringList{text});
    QCOMPARE(seen.caption, QStringLiteral("Vivaruv"));
    QCOMPARE(seen.buttons, 1);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QVERIFY2(!seen.okHasPicture, "the OK button shows a picture");
    QCOMPARE(seen.transientParent, drill.form()->windowHandle());

    // A title bar holds the caption in a bold face beside the window's icon and at least three
    // buttons, each about as wide as the bar is high, some one and a half lines of text.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const int titleBar = title.horizontalAdvance(QStringLiteral("Vivaruv")) + 4 * title.height() * 3 / 2;
    QVERIFY2(seen.width >= titleBar,
        qPrintable(QStringLiteral("%1 pixels wide, the title bar needs %2").arg(seen.width).arg(titleBar)));
}

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
