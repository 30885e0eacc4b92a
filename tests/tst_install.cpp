// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Installs the program into a temporary folder, as a package build does, and checks what lands
// there: the files a desktop needs, named alike, and accepted by the desktop's own validators.
#include "common/programicon.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

class TestInstall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void installsExactlyTheDesktopFiles();
    void programIsExecutable();
    void iconsHaveTheirSizes_data();
    void iconsHaveTheirSizes();
    void scalableIconIsASquareSvg();
    void changelogStartsWithThisVersion();
    void compressedFilesCarryNoTimeStamp_data();
    void compressedFilesCarryNoTimeStamp();
    void desktopFileStartsTheProgramWithItsIcon();
    void desktopFileListsItWithChildrensMathematics();
    void desktopFileOpensTheTeachersSettings();
    void metainfoDescribesTheProgram_data();
    void metainfoDescribesTheProgram();
    void validatorsAcceptTheFiles_data();
    void validatorsAcceptTheFiles();

private:
    QString installed(const QString &path) const { return m_destdir.filePath(QStringLiteral("usr/") + path); }

    QTemporaryDir m_destdir;
};

namespace {

const QString appId = QStringLiteral(VIVARUV_APP_ID);
const QList<int> iconSizes{16, 32, 48, 64, 128, 256};

QString iconPath(int size)
{
    return QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId);
}

// The keys of a group of a desktop file, [Desktop Entry] by default.
QMap<QString, QString> desktopEntry(const QString &path, const QString &group = QStringLiteral("Desktop Entry"))
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QString> entry;
    QString current;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            current = line;
        else if (current == u'[' + group + u']' && line.contains(u'='))
            entry.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return entry;
}

// Every element of an XML file by its path from the root, "component/releases/release", with its
// text, and its attributes as "component/releases/release@version"; of an element that occurs more
// than once, the first.
QMap<QString, QString> xmlElements(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, QString> elements;
    QSet<QString> closed;
    QStringList open;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            open << reader.name().toString();
            const QString elementPath = open.join(u'/');
            if (!closed.contains(elementPath)) {
                for (const QXmlStreamAttribute &attribute : reader.attributes())
                    elements.insert(
                        elementPath + u'@' + attribute.name().toString(), attribute.value().toString());
            }
        } else if (reader.isCharacters()) {
            // The text belongs to every element that is open around it.
            for (qsizetype depth = 1; depth <= open.size(); ++depth) {
                const QString elementPath = open.first(depth).join(u'/');
                if (!closed.contains(elementPath))
                    elements[elementPath] += reader.text().toString() + u' ';
            }
        } else if (reader.isEndElement()) {
            closed.insert(open.join(u'/'));
            open.removeLast();
        }
    }
    if (reader.hasError())
        elements.insert(QStringLiteral("<error>"), reader.errorString());
    for (QString &text : elements)
        text = text.simplified();
    return elements;
}

} // namespace

void TestInstall::initTestCase()
{
    QVERIFY(m_destdir.isValid());
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), m_destdir.path());
    install.setProcessEnvironment(environment);
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(VIVARUV_CMAKE),
        {QStringLiteral("--install"), QStringLiteral(VIVARUV_BUILD_DIR), QStringLiteral("--prefix"),
            QStringLiteral("/usr")});
    QVERIFY(install.waitForFinished(60000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
        install.readAll().constData());
}

void TestInstall::installsExactlyTheDesktopFiles()
{
    QStringList expected{
        QStringLiteral("usr/bin/vivaruv"),
        QStringLiteral("usr/share/applications/%1.desktop").arg(appId),
        QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(appId),
        QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg").arg(appId),
        QStringLiteral("usr/share/man/man1/vivaruv.1.gz"),
        QStringLiteral("usr/share/doc/vivaruv/copyright"),
        QStringLiteral("usr/share/doc/vivaruv/changelog.gz"),
    };
    for (const int size : iconSizes)
        expected << QStringLiteral("usr/") + iconPath(size);

    // Tests, benchmarks, libraries and headers stay in the build.
    QStringList files;
    QDirIterator it(m_destdir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(m_destdir.path()).relativeFilePath(it.next());
    files.sort();
    expected.sort();
    QCOMPARE(files, expected);
}

void TestInstall::programIsExecutable()
{
    const QFileInfo program(installed(QStringLiteral("bin/vivaruv")));
    QVERIFY(program.isExecutable());
    QVERIFY(program.permissions().testFlag(QFile::ExeOther));
}

void TestInstall::iconsHaveTheirSizes_data()
{
    QTest::addColumn<int>("size");
    for (const int size : iconSizes)
        QTest::addRow("%dx%d", size, size) << size;
}

void TestInstall::iconsHaveTheirSizes()
{
    QFETCH(int, size);

    const QImage icon(installed(iconPath(size)));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    // The small sizes are the pictures the windows show, pixel for pixel; tst_pictures holds the
    // larger ones, which are smoothed, close to the ones the windows draw.
    if (size <= 32)
        QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
            programIconPicture(size).convertToFormat(QImage::Format_ARGB32));
}

void TestInstall::scalableIconIsASquareSvg()
{
    QFile file(installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(appId)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.name(), QStringLiteral("svg"));
    const QStringList viewBox = reader.attributes().value(QStringLiteral("viewBox")).toString().split(u' ');
    QCOMPARE(viewBox.size(), 4);
    QCOMPARE(viewBox.at(2), viewBox.at(3));
    while (!reader.atEnd())
        reader.readNext();
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
}

void TestInstall::changelogStartsWithThisVersion()
{
    QFile changelog(QStringLiteral(VIVARUV_SOURCE_DIR "/packaging/changelog"));
    QVERIFY(changelog.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(QString::fromUtf8(changelog.readLine()).section(u' ', 0, 1),
        QStringLiteral("vivaruv (" VIVARUV_VERSION ")"));
}

void TestInstall::compressedFilesCarryNoTimeStamp_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("manual page") << QStringLiteral("share/man/man1/vivaruv.1.gz");
    QTest::newRow("changelog") << QStringLiteral("share/doc/vivaruv/changelog.gz");
}

void TestInstall::compressedFilesCarryNoTimeStamp()
{
    QFETCH(QString, path);

    // gzip's header: magic, method, flags, then the modification time; gzip -n leaves the time 0
    // and stores no file name, so a rebuild gives the same bytes.
    QFile file(installed(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(10);
    QCOMPARE(header.size(), 10);
    QCOMPARE(header.left(3), QByteArray("\x1f\x8b\x08"));
    QCOMPARE(int(header.at(3)) & 0x08, 0); // no file name
    QCOMPARE(header.mid(4, 4), QByteArray(4, '\0'));
}

void TestInstall::desktopFileStartsTheProgramWithItsIcon()
{
    const QMap<QString, QString> entry
        = desktopEntry(installed(QStringLiteral("share/applications/%1.desktop").arg(appId)));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Vivaruv"));
    const QString exec = entry.value(QStringLiteral("Exec"));
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/") + exec)).isExecutable());
    QCOMPARE(entry.value(QStringLiteral("Icon")), appId);
    QVERIFY(QFile::exists(installed(iconPath(48))));
    // On X11 the windows' class is the program's name, its executable's; docks that tie windows to
    // their launcher by class find it here.
    QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), QFileInfo(exec).fileName());
}

void TestInstall::desktopFileListsItWithChildrensMathematics()
{
    const QStringList categories
        = desktopEntry(installed(QStringLiteral("share/applications/%1.desktop").arg(appId)))
              .value(QStringLiteral("Categories"))
              .split(u';', Qt::SkipEmptyParts);
    // Education > Mathematics, where the desktops' menus and Debian Edu keep mathematics, and the
    // children's games beside the other drills for children; each additional category with its main one.
    for (const char *category : {"Education", "Math", "Game", "KidsGame"})
        QVERIFY2(categories.contains(QLatin1String(category)), category);
}

// A launcher's menu for the program (right click in a dock or a menu) opens the settings window.
void TestInstall::desktopFileOpensTheTeachersSettings()
{
    const QString file = installed(QStringLiteral("share/applications/%1.desktop").arg(appId));
    QCOMPARE(desktopEntry(file).value(QStringLiteral("Actions")), QStringLiteral("settings;"));
    const QMap<QString, QString> action = desktopEntry(file, QStringLiteral("Desktop Action settings"));
    QCOMPARE(action.value(QStringLiteral("Name")), QStringLiteral("Settings for teachers and parents"));
    QCOMPARE(action.value(QStringLiteral("Exec")),
        desktopEntry(file).value(QStringLiteral("Exec")) + QStringLiteral(" --settings"));
}

void TestInstall::metainfoDescribesTheProgram_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("expected"); // empty: any text but none

    const struct
    {
        const char *what, *element, *expected;
    } rows[] = {
        {"id is the desktop id", "component/id", VIVARUV_APP_ID},
        {"desktop application", "component@type", "desktop-application"},
        {"launched by its desktop file", "component/launchable", VIVARUV_APP_ID ".desktop"},
        {"provides the program", "component/provides/binary", "vivaruv"},
        {"name", "component/name", "Vivaruv"},
        {"summary", "component/summary", ""},
        {"description", "component/description", ""},
        {"screenshot", "component/screenshots/screenshot/image", ""},
        {"content rating", "component/content_rating@type", "oars-1.1"},
        {"release of this version", "component/releases/release@version", VIVARUV_VERSION},
        {"release date", "component/releases/release@date", ""},
        {"release description", "component/releases/release/description", ""},
        {"licence of the program", "component/project_license", "GPL-3.0-or-later"},
        {"licence of the metainfo", "component/metadata_license", "CC0-1.0"},
        {"home page", "component/url@type", "homepage"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.what) << QString::fromLatin1(row.element) << QString::fromLatin1(row.expected);
}

void TestInstall::metainfoDescribesTheProgram()
{
    QFETCH(QString, element);
    QFETCH(QString, expected);

    const QMap<QString, QString> elements
        = xmlElements(installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId)));
    QVERIFY2(
        !elements.contains(QStringLiteral("<error>")), qPrintable(elements.value(QStringLiteral("<error>"))));
    QVERIFY2(elements.contains(element), qPrintable(element));
    if (expected.isEmpty())
        QVERIFY(!elements.value(element).isEmpty());
    else
        QCOMPARE(elements.value(element), expected);
}

void TestInstall::validatorsAcceptTheFiles_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QStringList>("command");

    QTest::newRow("desktop-file-validate")
        << "desktop-file-utils"
        << QStringList{QStringLiteral("desktop-file-validate"),
               installed(QStringLiteral("share/applications/%1.desktop").arg(appId))};
    QTest::newRow("appstreamcli validate")
        << "appstream"
        << QStringList{QStringLiteral("appstreamcli"), QStringLiteral("validate"), QStringLiteral("--no-net"),
               installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId))};
    // The whole tree: the metainfo's desktop file must be installed beside it.
    QTest::newRow("appstreamcli validate-tree")
        << "appstream"
        << QStringList{QStringLiteral("appstreamcli"), QStringLiteral("validate-tree"),
               QStringLiteral("--no-net"), m_destdir.filePath(QStringLiteral("usr"))};
}

void TestInstall::validatorsAcceptTheFiles()
{
    QFETCH(QString, package);
    QFETCH(QStringList, command);

    const QString tool = QStandardPaths::findExecutable(command.first());
    QVERIFY2(!tool.isEmpty(),
        qPrintable(QStringLiteral("%1 is missing: apt-get install %2").arg(command.first(), package)));
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(tool, command.mid(1));
    QVERIFY(validator.waitForFinished(60000));
    const QString output = QString::fromUtf8(validator.readAll());
    QVERIFY2(validator.exitStatus() == QProcess::NormalExit && validator.exitCode() == 0, qPrintable(output));
    // Hints and notes count too; only appstream's pedantic remarks ("P:") are let pass, and the
    // desktop file's hint that two main categories list the program twice, in Education and in
    // Games, which is where it belongs.
    for (const QString &line : output.split(u'\n', Qt::SkipEmptyParts)) {
        const QString remark = line.trimmed();
        const bool verdict = remark.startsWith(u'✔') || remark.endsWith(QStringLiteral(".metainfo.xml"));
        const bool twoMainCategories
            = remark.contains(QStringLiteral("hint: value \"Education;Math;Game;KidsGame;\""))
            && remark.endsWith(
                QStringLiteral("contains more than one main category; application might appear more "
                               "than once in the application menu"));
        QVERIFY2(verdict || twoMainCategories || remark.startsWith(QStringLiteral("P:")), qPrintable(output));
    }
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
