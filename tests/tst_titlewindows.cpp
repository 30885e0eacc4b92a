// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drilltestkit.h"
#include "title/frmabout.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

class TestTitleWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startsWithTheTitleWindowAlone();
    void titleWindowShowsNameVersionAndCredit();
    void titleWindowLeadsToTheDrill_data();
    void titleWindowLeadsToTheDrill();
    void enterOnAboutOpensTheInformationWindow();
    void aboutAndBackByTurns();
    void informationWindowText();
    void closingTheOneWindowEndsTheProgram_data();
    void closingTheOneWindowEndsTheProgram();
    void minimisedTitleWindowShowsItselfAgain();
    void everyWindowCarriesTheIconInEverySize_data();
    void everyWindowCarriesTheIconInEverySize();
};

namespace {

// The program's windows that exist between events, by name.
QStringList programWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const QString name = window->objectName();
        if (name == u"frmAbout" || name == u"Form1" || name == u"Form2")
            names << name;
    }
    return names;
}

template <class Window = QWidget> Window *programWindow(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name))
            return qobject_cast<Window *>(window);
    return nullptr;
}

QWidget *shownWindow(const char *name)
{
    QWidget *window = programWindow(name);
    if (window && !QTest::qWaitForWindowActive(window))
        qWarning("%s did not become active", name);
    return window;
}

QPushButton *buttonOf(QWidget *window, const char *name)
{
    return control<QPushButton>(window, name);
}

} // namespace

void TestTitleWindows::init()
{
    // As the program starts.
    (new frmAbout)->show();
    QVERIFY(shownWindow("frmAbout"));
}

void TestTitleWindows::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (!window->parentWidget())
            window->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestTitleWindows::startsWithTheTitleWindowAlone()
{
    QCOMPARE(programWindows(), QStringList{QStringLiteral("frmAbout")});
    auto *title = programWindow<QDialog>("frmAbout");

    // The client area's top left corner lies 2340 and 1935 twips from the screen's.
    const QPoint screenOrigin = title->screen()->geometry().topLeft();
    QCOMPARE(title->geometry(), QRect(screenOrigin + QPoint(156, 129), QSize(316, 148)));
    QCOMPARE(title->minimumSize(), title->maximumSize());
    QCOMPARE(title->windowType(), Qt::Tool);
    const Qt::WindowFlags flags = title->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(title->windowTitle(), QStringLiteral("Vivaruv"));

    QCOMPARE(QApplication::focusWidget(), buttonOf(title, "cmdOK"));
    QVERIFY(buttonOf(title, "cmdOK")->isDefault());
    pressKey(title, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), buttonOf(title, "cmdSysInfo"));
    pressKey(title, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), buttonOf(title, "cmdOK"));
}

void TestTitleWindows::titleWindowShowsNameVersionAndCredit()
{
    QWidget *title = programWindow("frmAbout");
    QCOMPARE(control<QLabel>(title, "lblTitle")->text(), QStringLiteral("Vivaruv"));
    QCOMPARE(control<QLabel>(title, "lblVersion")->text(), QStringLiteral("Version " VIVARUV_VERSION));
    QCOMPARE(control<QLabel>(title, "lblDescription")->text(), QStringLiteral("Programmed by: Derazara "));
    QCOMPARE(buttonOf(title, "cmdOK")->text(), QStringLiteral("OK"));
    QCOMPARE(buttonOf(title, "cmdSysInfo")->text(), QStringLiteral("&About"));
    QCOMPARE(control<QLabel>(title, "lblTitle")->font().pointSizeF(), 24.0);
    QCOMPARE(control<QLabel>(title, "lblDescription")->font().pointSizeF(), 15.0);
    QCOMPARE(control<QLabel>(title, "lblVersion")->font().pointSizeF(), 13.5);
}

void TestTitleWindows::titleWindowLeadsToTheDrill_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK clicked") << "click";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Enter right after start") << "Enter";
}

void TestTitleWindows::titleWindowLeadsToTheDrill()
{
    QFETCH(QString, how);

    QWidget *title = programWindow("frmAbout");
    if (how == u"click")
        QTest::mouseClick(buttonOf(title, "cmdOK"), Qt::LeftButton);
    else
        pressKey(title, how == u"Esc" ? Qt::Key_Escape : Qt::Key_Return);

    QCOMPARE(programWindows(), QStringList{QStringLiteral("Form1")});
    QWidget *drill = shownWindow("Form1");
    QVERIFY(drill->isVisible());
    QCOMPARE(control<QLabel>(drill, "lblLeft")->text(), QStringLiteral("100"));
}

void TestTitleWindows::enterOnAboutOpensTheInformationWindow()
{
    QWidget *title = programWindow("frmAbout");
    buttonOf(title, "cmdSysInfo")->setFocus();
    pressKey(title, Qt::Key_Return);
    QCOMPARE(programWindows(), QStringList{QStringLiteral("Form2")});
}

void TestTitleWindows::aboutAndBackByTurns()
{
    // Each turn brings a new title window and the last one is gone: its address may well be
    // reused, so it is watched rather than compared.
    QPointer<QWidget> previousTitle;
    for (int turn = 0; turn < 3; ++turn) {
        QWidget *title = programWindow("frmAbout");
        QVERIFY(title);
        QVERIFY(!previousTitle);
        QCOMPARE(title->geometry().topLeft(), title->screen()->geometry().topLeft() + QPoint(156, 129));
        previousTitle = title;

        QTest::mouseClick(buttonOf(title, "cmdSysInfo"), Qt::LeftButton);
        QCOMPARE(programWindows(), QStringList{QStringLiteral("Form2")});

        QWidget *information = shownWindow("Form2");
        QCOMPARE(QApplication::focusWidget(), buttonOf(information, "Command1"));
        if (turn % 2)
            QTest::mouseClick(buttonOf(information, "Command1"), Qt::LeftButton);
        else
            pressKey(information, Qt::Key_Return);
        QCOMPARE(programWindows(), QStringList{QStringLiteral("frmAbout")});
        QVERIFY(shownWindow("frmAbout"));
    }
}

void TestTitleWindows::informationWindowText()
{
    QTest::mouseClick(buttonOf(programWindow("frmAbout"), "cmdSysInfo"), Qt::LeftButton);
    QWidget *information = shownWindow("Form2");
    QCOMPARE(information->windowTitle(), QStringLiteral("Form2"));
    QCOMPARE(information->size(), QSize(272, 350));
    QCOMPARE(information->windowType(), Qt::Window);
    QCOMPARE(buttonOf(information, "Command1")->text(), QStringLiteral("&Back"));
    QCOMPARE(control<QLabel>(information, "Label4")->text(),
        QStringLiteral("Thanks for downloading this program"));
    QVERIFY(control<QLabel>(information, "Label3")
                ->text()
                .startsWith(QStringLiteral("If you find any bugs, please email me at ")));
    QVERIFY(control<QLabel>(information, "Label3")->text().endsWith(QStringLiteral("@example.org")));
    QVERIFY(control<QLabel>(information, "Label2")->text().contains(QStringLiteral("Sampletown")));
    for (const char *name : {"Label1", "Label2", "Label3", "Label4"})
        QVERIFY(control<QLabel>(information, name)->wordWrap());
}

void TestTitleWindows::closingTheOneWindowEndsTheProgram_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("title window") << "frmAbout";
    QTest::newRow("information window") << "Form2";
    QTest::newRow("drill window") << "Form1";
}

void TestTitleWindows::closingTheOneWindowEndsTheProgram()
{
    QFETCH(QString, window);

    if (window == u"Form2")
        QTest::mouseClick(buttonOf(programWindow("frmAbout"), "cmdSysInfo"), Qt::LeftButton);
    else if (window == u"Form1")
        QTest::mouseClick(buttonOf(programWindow("frmAbout"), "cmdOK"), Qt::LeftButton);
    QCOMPARE(programWindows(), QStringList{window});
    QWidget *open = shownWindow(qPrintable(window));

    // As the close button of the title bar does.
    const int result = runUntilProgramEnds([open] { open->windowHandle()->close(); });
    QCOMPARE(result, 0);
    QCOMPARE(programWindows(), QStringList());
}

void TestTitleWindows::minimisedTitleWindowShowsItselfAgain()
{
    // As a window manager that draws a minimise button anyway minimises it.
    QWidget *title = programWindow("frmAbout");
    title->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!title->isMinimized());
    QVERIFY(title->isVisible());
    QCOMPARE(programWindows(), QStringList{QStringLiteral("frmAbout")});
}

void TestTitleWindows::everyWindowCarriesTheIconInEverySize_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("title window") << "frmAbout";
    QTest::newRow("information window") << "Form2";
    QTest::newRow("drill window") << "Form1";
}

void TestTitleWindows::everyWindowCarriesTheIconInEverySize()
{
    QFETCH(QString, window);

    QWidget *title = programWindow("frmAbout");
    if (window == u"Form2")
        QTest::mouseClick(buttonOf(title, "cmdSysInfo"), Qt::LeftButton);
    else if (window == u"Form1")
        QTest::mouseClick(buttonOf(title, "cmdOK"), Qt::LeftButton);
    QWidget *shown = shownWindow(qPrintable(window));
    QVERIFY(shown);

    // The window's own icon, not one it would inherit from the application. The title window shows
    // itself with the small pictures and takes the large ones once it is painted.
    QVERIFY(shown->testAttribute(Qt::WA_SetWindowIcon));
    QVERIFY(shown->windowIcon().availableSizes().contains(QSize(16, 16)));
    QTRY_VERIFY(shown->windowIcon().availableSizes().contains(QSize(256, 256)));
    const QList<QSize> sizes = shown->windowIcon().availableSizes();
    for (const int size : {16, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QStringLiteral("%1 pixels").arg(size)));
    // Switchers ask for a large picture and get the largest the program ships.
    QCOMPARE(shown->windowIcon().pixmap(QSize(256, 256)).size(), QSize(256, 256));
}

QTEST_MAIN(TestTitleWindows)
#include "tst_titlewindows.moc"
