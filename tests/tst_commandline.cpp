// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: which arguments open the window, and what the built program prints and returns
// for help, its version and mistakes, also where there is no display at all.
#include "title/commandline.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensTheWindowOnlyForQtOptions_data();
    void opensTheWindowOnlyForQtOptions();
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void qtOptionsReachQt_data();
    void qtOptionsReachQt();
    void refusedSettingsSaidOnce();
    void writesNothingWithoutSettings();
};

namespace {

struct Run
{
    bool finished = false;
    int status = -1;
    QString out;
    QString err;
};

// The program under test: the built one, or the one named by VIVARUV_PROGRAM, such as an installed
// package's.
QString programUnderTest()
{
    return qEnvironmentVariable("VIVARUV_PROGRAM", QStringLiteral(VIVARUV_PROGRAM));
}

// Runs the program with no display to connect to: X11 is the default platform, and it fails
// at once without DISPLAY, so any attempt to open a window ends the run with an abort. The settings
// files are those of the folder given, none by default.
Run runWithoutDisplay(const QStringList &arguments, int waitMs = 10000, const QString &settingsFolder = QString())
{
    static const QTemporaryDir noSettings;
    const QString settings = settingsFolder.isEmpty() ? noSettings.path() : settingsFolder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), settings + QStringLiteral("/etc"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(programUnderTest(), arguments);
    Run run;
    if (!program.waitForStarted())
        return run;
    run.finished = program.waitForFinished(waitMs);
    if (!run.finished) {
        program.kill();
        program.waitForFinished();
    }
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
#ifdef Q_OS_WIN
    // A pipe gets UTF-8 there, whatever the system's code page.
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
#else
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
#endif
    return run;
}

} // namespace

void TestCommandLine::opensTheWindowOnlyForQtOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("opensWindow");

    QTest::newRow("no arguments") << QStringList{} << true;
    QTest::newRow("platform with its value") << QStringList{"-platform", "offscreen"} << true;
    QTest::newRow("platform with two dashes") << QStringList{"--platform", "offscreen"} << true;
    QTest::newRow("style joined to its value") << QStringList{"-style=fusion"} << true;
    QTest::newRow("several Qt options")
        << QStringList{"-reverse", "-style", "fusion", "-qwindowgeometry", "400x300+0+0", "-nograb"} << true;
    QTest::newRow("X11 display and name") << QStringList{"-display", ":1", "-name", "drill"} << true;
    QTest::newRow("the settings window") << QStringList{"--settings"} << true;
    QTest::newRow("help") << QStringList{"--help"} << false;
    QTest::newRow("short help") << QStringList{"-h"} << false;
    QTest::newRow("help with Qt options") << QStringList{"--help-all"} << false;
    QTest::newRow("version") << QStringList{"--version"} << false;
    QTest::newRow("short version") << QStringList{"-v"} << false;
    QTest::newRow("help after a Qt option") << QStringList{"-platform", "offscreen", "--help"} << false;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << false;
    QTest::newRow("unknown single-dash word") << QStringList{"-fast"} << false;
    QTest::newRow("a file name") << QStringList{"drill.txt"} << false;
    QTest::newRow("Qt option without its value") << QStringList{"-platform"} << false;
}

void TestCommandLine::opensTheWindowOnlyForQtOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, opensWindow);

    QCOMPARE(commandLineOpensWindow(QStringList{QStringLiteral("vivaruv")} + arguments), opensWindow);
}

void TestCommandLine::answersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("outContains"); // each must be in standard output
    QTest::addColumn<QStringList>("errContains"); // each must be in standard error; none: it is empty

    const QString version = QStringLiteral("Vivaruv " VIVARUV_VERSION "\n");
    const QStringList help{"Usage:", "arithmetic drill", "--help", "--version", "--help-all", "--settings"};
    QTest::newRow("help") << QStringList{"--help"} << 0 << help << QStringList{};
    QTest::newRow("short help") << QStringList{"-h"} << 0 << help << QStringList{};
    QTest::newRow("help with Qt options")
        << QStringList{"--help-all"} << 0
        << QStringList{"Usage:", "--platform <name", "--style <style>", "--reverse"} << QStringList{};
    QTest::newRow("version") << QStringList{"--version"} << 0 << QStringList{version} << QStringList{};
    QTest::newRow("short version") << QStringList{"-v"} << 0 << QStringList{version} << QStringList{};
    QTest::newRow("version after Qt options") << QStringList{"-style", "fusion", "-reverse", "--version"} << 0
                                              << QStringList{version} << QStringList{};
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << QStringList{}
                                    << QStringList{"vivaruv: Unknown option 'bogus'.", "vivaruv --help"};
    QTest::newRow("unknown option beyond ASCII") << QStringList{QStringLiteral("--größe")} << 1
                                                 << QStringList{} << QStringList{QStringLiteral("'größe'")};
    QTest::newRow("unknown option beside help")
        << QStringList{"--help", "--bogus"} << 1 << QStringList{} << QStringList{"'bogus'"};
    QTest::newRow("a file name") << QStringList{"drill.txt"} << 1 << QStringList{}
                                 << QStringList{"'drill.txt'", "vivaruv --help"};
    QTest::newRow("Qt option without its value")
        << QStringList{"-style"} << 1 << QStringList{} << QStringList{"'-style'", "vivaruv --help"};
}

void TestCommandLine::answersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, outContains);
    QFETCH(QStringList, errContains);

    const Run run = runWithoutDisplay(arguments);
    QVERIFY2(run.finished, "the program did not end by itself");
    QVERIFY2(run.status == status, qPrintable(QStringLiteral("status %1: %2").arg(run.status).arg(run.err)));
    for (const QString &text : outContains)
        QVERIFY2(run.out.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + run.out));
    if (outContains.isEmpty())
        QCOMPARE(run.out, QString());
    for (const QString &text : errContains)
        QVERIFY2(run.err.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + run.err));
    if (errContains.isEmpty())
        QCOMPARE(run.err, QString());
}

void TestCommandLine::qtOptionsReachQt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("qtSays"); // in standard error: Qt has read the option; empty: nothing

    // Without -platform the program could not start here at all.
    QTest::newRow("platform") << QStringList{"-platform", "offscreen"} << QString();
    QTest::newRow("platform and a known style")
        << QStringList{"-platform", "offscreen", "-style", "fusion"} << QString();
    QTest::newRow("platform and an unknown style")
        << QStringList{"-platform", "offscreen", "-style=nosuchstyle"} << QStringLiteral("'nosuchstyle'");
}

void TestCommandLine::qtOptionsReachQt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, qtSays);

    // The window stays open until it is closed, so the program is still running when it is stopped.
    const Run run = runWithoutDisplay(arguments, 2000);
    QVERIFY2(
        !run.finished, qPrintable(QStringLiteral("ended with status %1: %2").arg(run.status).arg(run.err)));
    QCOMPARE(run.out, QString());
    if (qtSays.isEmpty())
        QVERIFY2(!run.err.contains(QStringLiteral("style")), qPrintable(run.err));
    else
        QVERIFY2(run.err.contains(qtSays), qPrintable(run.err));
}

// A bad value in the settings file is said once, on standard error, and the learner's window opens all
// the same.
void TestCommandLine::refusedSettingsSaidOnce()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps a user's settings in its own application data folder, which no environment "
          "variable moves to a test's folder");
#endif
    QTemporaryDir folder;
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("home/vivaruv"))));
    QFile file(folder.filePath(QStringLiteral("home/vivaruv/vivaruv.conf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Run]\nProblems=1000\nShowRightAnswer=true\n");
    file.close();

    const Run run = runWithoutDisplay({QStringLiteral("-platform"), QStringLiteral("offscreen")}, 2000, folder.path());
    QVERIFY2(!run.finished, qPrintable(run.err));
    QCOMPARE(run.err.count(QStringLiteral("Problems")), 1);
    QVERIFY2(run.err.contains(QStringLiteral("vivaruv: ") + file.fileName()
                 + QStringLiteral(": [Run] Problems=1000: not a whole number from 0 to 100; it is left out.\n")),
        qPrintable(run.err));
}

// With no settings the program writes no file: not in the user's home, configuration, data or cache
// folders.
void TestCommandLine::writesNothingWithoutSettings()
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.filePath(QStringLiteral("etc")));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), home.filePath(QStringLiteral("share")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(programUnderTest(), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    QVERIFY(program.waitForStarted());
    QVERIFY2(!program.waitForFinished(2000), program.readAllStandardError().constData());
    program.kill();
    program.waitForFinished();
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
