// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's settings: number lists as teachers write them, the settings file read over the
// machine's, bad values refused and left out, and the file written back without hiding what the
// machine's file sets.
#include "common/numberlist.h"
#include "settings/teachersettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(TeacherSettings)

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each _data slot fills the rows that QTest then runs its matching slot with, once per row.
    void numberLists_data();
    void numberLists();
    void listsWrittenBack_data();
    void listsWrittenBack();
    void settingsFile_data();
    void settingsFile();
    void userFileOverTheMachines();
    void noFileReadsAsNoSettings();
    void writtenSettingsReadBack();
    void writingLeavesTheMachinesKeys();
    void writingWhereNothingCanBeWritten();

private:
    // Writes the contents under the temporary folder, making any missing parent folders, and
    // returns the full path. It stops the whole run if the file cannot be opened.
    QString writeFile(const QString &name, const QByteArray &contents);
    // One temporary folder for the whole run, removed with the test object. Tests use distinct
    // subfolders (user, etc, home, etc2, home2, nothing, written, blocker) so that none reads
    // another's files.
    QTemporaryDir m_folder;
};

namespace {

using Mistake = NumberListMistake::Kind;

// Inclusive at both ends: range(1, 10) gives the ten numbers 1 to 10, and a first greater than
// last gives an empty list.
QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

} // namespace

QString TestSettings::writeFile(const QString &name, const QByteArray &contents)
{
    const QString path = m_folder.filePath(name);
    // QFile does not create parent folders, so folders such as user/ or etc/ are made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Truncate, so that a later row writing the same name leaves nothing of an earlier, longer
    // file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    // The QFile is closed, and so flushed, when it goes out of scope at the return, before the
    // caller reads the path.
    file.write(contents);
    return path;
}

void TestSettings::numberLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("mistake"); // -1 for none
    // item is the piece of the text that the mistake is about; it is empty where the expected
    // mistake names none.
    QTest::addColumn<QString>("item");

    QTest::newRow("one number") << "7" << QList<int>{7} << -1 << "";
    QTest::newRow("numbers") << "2,5,10" << QList<int>{2, 5, 10} << -1 << "";
    QTest::newRow("the whole range") << "0-12" << range(0, 12) << -1 << "";
    QTest::newRow("ranges and numbers") << "1-3,10,5-6" << QList<int>{1, 2, 3, 5, 6, 10} << -1 << "";
    // Repeats are merged and the result is sorted: 5,1-3,2 gives 1,2,3 from the range and 5, and
    // the second 2 adds nothing.
    QTest::newRow("each number once, in order") << "5,1-3,2" << QList<int>{1, 2, 3, 5} << -1 << "";
    QTest::newRow("blanks around commas") << " 3 , 4 " << QList<int>{3, 4} << -1 << "";
    QTest::newRow("a range of one") << "5-5" << QList<int>{5} << -1 << "";
    QTest::newRow("leading zeros") << "007" << QList<int>{7} << -1 << "";
    // For a range past the bound, the item is the offending end, 13, not the whole item 1-13.
    QTest::newRow("above 12") << "1-13" << QList<int>{} << int(Mistake::OutOfRange) << "13";
    // A number beyond int's range must still be OutOfRange with its digits as written, not a
    // wrapped small value that would pass the bound check.
    QTest::newRow("far above 12, not wrapped round")
        << "99999999999" << QList<int>{} << int(Mistake::OutOfRange) << "99999999999";
    // A leading dash is neither a range nor a negative number here, so the mistake is NotAList
    // with no item, not OutOfRange.
    QTest::newRow("negative") << "-3" << QList<int>{} << int(Mistake::NotAList) << "";
    // BackwardsRange names the whole item, unlike OutOfRange, which names one number.
    QTest::newRow("backwards") << "10-1" << QList<int>{} << int(Mistake::BackwardsRange) << "10-1";
    QTest::newRow("empty") << "" << QList<int>{} << int(Mistake::NotAList) << "";
    QTest::newRow("an empty item") << "1,,2" << QList<int>{} << int(Mistake::NotAList) << "";
    QTest::newRow("an open range") << "3-" << QList<int>{} << int(Mistake::NotAList) << "";
    QTest::newRow("two dashes") << "1-2-3" << QList<int>{} << int(Mistake::NotAList) << "";
    QTest::newRow("a word") << "seven" << QList<int>{} << int(Mistake::NotAList) << "";
    QTest::newRow("dots") << "1..10" << QList<int>{} << int(Mistake::NotAList) << "";
    // Characters outside the plain digits are refused as NotAList, even those the row calls
    // digits.
    QTest::newRow("other digits") << "\u0667" << QList<int>{} << int(Mistake::NotAList) << "";
}

void TestSettings::numberLists()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, numbers);
    QFETCH(int, mistake);
    QFETCH(QString, item);

    // 0 and 12 are the inclusive bounds for every row. The result is a variant holding either the
    // sorted list or a NumberListMistake.
    const auto read = ReadNumberList(text, 0, 12);
    if (mistake < 0) {
        QVERIFY(std::holds_alternative<QList<int>>(read));
        QCOMPARE(std::get<QList<int>>(read), numbers);
    } else {
        QVERIFY(std::holds_alternative<NumberListMistake>(read));
        QCOMPARE(int(std::get<NumberListMistake>(read).kind), mistake);
        QCOMPARE(std::get<NumberListMistake>(read).item, item);
    }
}

void TestSettings::listsWrittenBack_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("text");

    QTest::newRow("one") << QList<int>{7} << "7";
    // Two in a row stay two numbers. Only three or more in a row fold into a range, so {3, 4} is
    // written 3,4, not 3-4.
    QTest::newRow("two in a row stay numbers") << QList<int>{3, 4} << "3,4";
    QTest::newRow("three in a row are a range") << range(1, 10) << "1-10";
    // 0 and 2 stand alone, 5, 6 and 7 fold into 5-7, and 12 stands alone.
    QTest::newRow("mixed") << QList<int>{0, 2, 5, 6, 7, 12} << "0,2,5-7,12";
}

void TestSettings::listsWrittenBack()
{
    QFETCH(QList<int>, numbers);
    QFETCH(QString, text);
    QCOMPARE(NumberListText(numbers), text);
    // Reading the written text back must give the same list, so for these rows writing and reading
    // undo each other.
    QCOMPARE(std::get<QList<int>>(ReadNumberList(text, 0, 12)), numbers);
}

void TestSettings::settingsFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<TeacherSettings>("expected");
    // Each refused key is given as "[Section] Key". The single entry "*" means only that something
    // was refused.
    QTest::addColumn<QStringList>("refusedKeys");

    const TeacherSettings none;
    QTest::newRow("an empty file changes nothing") << QByteArray() << none << QStringList{};

    TeacherSettings sevens;
    // A key holds two lists separated by blanks: "Multiplication=7 1-10" gives first numbers {7}
    // and second numbers 1 to 10.
    sevens.factsOf(ProblemType::Multiplication) = FactLists{{7}, range(1, 10)};
    sevens.factsOf(ProblemType::Division) = FactLists{range(1, 10), {7}};
    sevens.problems = 20;
    sevens.showRightAnswer = true;
    sevens.reviewMisses = true;
    // BothOrders=true must leave bothOrders as a default TeacherSettings has it, since sevens
    // never sets it and must still compare equal.
    QTest::newRow("a class on the seven times table")
        << QByteArray("[Facts]\nMultiplication=7 1-10\nDivision=1-10 7\nBothOrders=true\n"
                      "[Run]\nProblems=20\nShowRightAnswer=true\nReviewMisses=true\n")
        << sevens << QStringList{};

    TeacherSettings lists;
    lists.factsOf(ProblemType::Addition) = FactLists{{2, 5, 10}, range(0, 12)};
    lists.bothOrders = false;
    // QSettings splits an unquoted INI value at commas into a list, so the reader must put the
    // parts back together. Three blanks, and FALSE in capitals, are accepted too.
    QTest::newRow("commas, as QSettings reads them, and other cases")
        << QByteArray("[Facts]\nAddition=2,5,10   0-12\nBothOrders=FALSE\n") << lists << QStringList{};
    // Quoted, the same value reaches the reader as one string, and both forms must read the same.
    QTest::newRow("a quoted list") << QByteArray("[Facts]\nAddition=\"2,5,10 0-12\"\nBothOrders=false\n")
                                   << lists << QStringList{};

    TeacherSettings records;
    records.keepRecords = true;
    // The file's trailing slash is not kept: "/srv/class/4b/" reads as "/srv/class/4b".
    records.recordsFolder = QStringLiteral("/srv/class/4b");
    // The second Ada in the file is dropped. The quoted "Smith, Ben" stays one name with its
    // comma, and the UTF-8 bytes read as Chloé.
    records.learners
        = QStringList{QStringLiteral("Ada"), QStringLiteral("Smith, Ben"), QStringLiteral("Chloé")};
    records.fastSeconds = 5;
    records.weakFirst = true;
    QTest::newRow("records, with names as a list") << QByteArray(
        "[Records]\nKeep=true\nFolder=/srv/class/4b/\nLearners=Ada, \"Smith, Ben\", Chlo\xc3\xa9, Ada\n"
        "FastSeconds=5\n[Facts]\nWeakFirst=true\n") << records
                                                   << QStringList{};

    // Folder= followed only by blanks and a comment reads as no folder, so recordsFolder keeps its
    // default. Keep and FastSeconds take their values despite the comments that follow them.
    QTest::newRow("comments, as the README's example has them") << QByteArray(
        "; For the class 4b\n[Records]\nKeep=true     ; on\nFolder=                    ; empty: the user's "
        "own data folder\nFastSeconds=5 ; seconds\n") <<
        [] {
            TeacherSettings kept;
            kept.keepRecords = true;
            kept.fastSeconds = 5;
            return kept;
        }() << QStringList{};
    // Each refused key leaves its field at the default, so only ReviewMisses is taken. 13 is past
    // 12, Division's second list holds 0, Subtraction has one list instead of two, 101 problems is
    // above the 100 accepted below, "yes" and "maybe" are refused, and so are FastSeconds 0 and a
    // relative Folder.
    QTest::newRow("each bad value left out, the good ones kept")
        << QByteArray("[Facts]\nMultiplication=7 1-13\nDivision=1-10 0\nSubtraction=5\nAddition=one two\n"
                      "BothOrders=maybe\n[Run]\nProblems=101\nShowRightAnswer=yes\nReviewMisses=true\n"
                      "[Records]\nFastSeconds=0\nFolder=class/4b\n")
        <<
        [] {
            TeacherSettings reviewing;
            reviewing.reviewMisses = true;
            return reviewing;
        }()
        << QStringList{"[Facts] Multiplication", "[Facts] Division", "[Facts] Subtraction",
               "[Facts] Addition", "[Facts] BothOrders", "[Run] Problems", "[Run] ShowRightAnswer",
               "[Records] FastSeconds", "[Records] Folder"};
    // Unknown keys, and a whole unknown section, are each refused by name, while the known
    // Problems is still taken.
    QTest::newRow("a key the program does not know, from a newer version")
        << QByteArray("[Run]\nProblems=20\nSpeed=fast\n[Sounds]\nOn=true\n") <<
        [] {
            TeacherSettings twenty;
            twenty.problems = 20;
            return twenty;
        }()
        << QStringList{"[Run] Speed", "[Sounds] On"};
    // A value that ends in an open range is refused; as nothing else is in the file, the result is
    // the default.
    QTest::newRow("a file cut short")
        << QByteArray("[Facts]\nMultiplication=7 1-") << none << QStringList{"[Facts] Multiplication"};
    // The greatest values still accepted: 12 in both lists and 100 problems.
    QTest::newRow("the greatest numbers") << QByteArray("[Facts]\nDivision=0-12 12\n[Run]\nProblems=100\n") <<
        [] {
            TeacherSettings greatest;
            greatest.factsOf(ProblemType::Division) = FactLists{range(0, 12), {12}};
            greatest.problems = 100;
            return greatest;
        }() << QStringList{};
    // Bytes that are no INI text. sizeof minus 1 drops the literal's own terminating zero and
    // keeps the zeros inside it.
    static const char binary[] = "\x7f"
                                 "ELF\x02\x01\x01\0\0\0\xff\xfe[=\n=]\n\0\0";
    // "*" here, because which keys QSettings makes of these bytes is not fixed; the test asks only
    // that something is refused and nothing is taken.
    QTest::newRow("not a settings file at all")
        << QByteArray(binary, sizeof binary - 1) << none << QStringList{"*"};
}

// What each key reads, and that a refused value leaves the rest as they would be without it.
void TestSettings::settingsFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(TeacherSettings, expected);
    QFETCH(QStringList, refusedKeys);

    // Every row writes the same path, and writeFile truncates it first.
    const QString file = writeFile(QStringLiteral("user/vivaruv.conf"), contents);
    // A list of one file. The same reader takes the machine's and the user's files in order, as in
    // the next test.
    const ReadSettings read = readTeacherSettings({file});
    QStringList refused;
    for (const RefusedSetting &setting : read.refused) {
        refused << setting.key;
        // Each refusal names the file it came from and gives a reason; the key is printed if the
        // reason is empty.
        QCOMPARE(setting.file, file);
        QVERIFY2(!setting.reason.isEmpty(), qPrintable(setting.key));
    }
    // Both lists are sorted, so the order in which refusals are reported is not checked.
    refused.sort();
    refusedKeys.sort();
    // Whatever QSettings makes of a file that is no settings file, nothing of it is taken.
    if (refusedKeys == QStringList{QStringLiteral("*")})
        QVERIFY(!refused.isEmpty());
    else
        QCOMPARE(refused, refusedKeys);
    // Compared with QVERIFY and ==, so a failure reports only that the settings differ, not the
    // values.
    QVERIFY(read.settings == expected);
}

void TestSettings::userFileOverTheMachines()
{
    const QString machine = writeFile(QStringLiteral("etc/vivaruv.conf"),
        "[Facts]\nMultiplication=7 1-10\nDivision=1-10 7\n[Run]\nProblems=20\nShowRightAnswer=true\n");
    const QString user = writeFile(QStringLiteral("home/vivaruv.conf"),
        // The user's file chooses no facts for division, and gets it wrong for the number of problems.
        "[Facts]\nDivision=\n[Run]\nProblems=lots\nReviewMisses=true\n");
    // Files are read in list order, later over earlier: the machine's first, then the user's.
    const ReadSettings read = readTeacherSettings({machine, user});

    // The user's empty Division clears the machine's division facts, so Division stays at the
    // default. The refused Problems=lots leaves the machine's 20.
    TeacherSettings expected;
    expected.factsOf(ProblemType::Multiplication) = FactLists{{7}, range(1, 10)};
    expected.problems = 20; // the machine's, where the user's value is refused
    expected.showRightAnswer = true;
    expected.reviewMisses = true;
    QVERIFY(read.settings == expected);
    // Only the user's Problems is refused; an empty Division is a valid choice of no facts.
    QCOMPARE(read.refused.size(), 1);
    QCOMPARE(read.refused.constFirst().file, user);
    QCOMPARE(read.refused.constFirst().key, QStringLiteral("[Run] Problems"));
}

void TestSettings::noFileReadsAsNoSettings()
{
    const QString folder = m_folder.filePath(QStringLiteral("nothing"));
    QVERIFY(QDir().mkpath(folder));
    // Neither file exists, and a missing file yields no refusal.
    const ReadSettings read = readTeacherSettings(
        {folder + QStringLiteral("/etc/vivaruv.conf"), folder + QStringLiteral("/home/vivaruv.conf")});
    QVERIFY(read.settings == TeacherSettings());
    QVERIFY(read.refused.isEmpty());
    // Reading writes nothing, not even a folder.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
}

void TestSettings::writtenSettingsReadBack()
{
    TeacherSettings settings;
    // Lists that must be written without being folded into ranges: 0,12 and 2,5,10.
    settings.factsOf(ProblemType::Addition) = FactLists{{0, 12}, {2, 5, 10}};
    settings.factsOf(ProblemType::Subtraction) = FactLists{range(1, 10), {3}};
    settings.bothOrders = false;
    settings.problems = 1;
    settings.showRightAnswer = true;
    settings.keepRecords = true;
    // A folder path with a blank in it.
    settings.recordsFolder = QStringLiteral("/srv/class share");
    // Names with a comma, with quotes, and given as Unicode escapes. Each must be written so that
    // it reads back as one whole name.
    settings.learners = QStringList{
        QStringLiteral("Smith, Ada"), QStringLiteral("Ben \"B\""), QStringLiteral("\u0639\u0644\u064a")};
    settings.fastSeconds = 20;
    // The folders written/vivaruv do not exist yet; writing must make them.
    const QString file = m_folder.filePath(QStringLiteral("written/vivaruv/vivaruv.conf"));
    // The empty list gives no machine files to compare against.
    QVERIFY(writeTeacherSettings(settings, file, {}));
    const ReadSettings read = readTeacherSettings({file});
    QVERIFY(read.refused.isEmpty());
    QVERIFY(read.settings == settings);
    // One learner only, who may have a comma in the name.
    settings.learners = QStringList{QStringLiteral("Smith, Ada")};
    QVERIFY(writeTeacherSettings(settings, file, {}));
    QCOMPARE(readTeacherSettings({file}).settings.learners, settings.learners);
    // No learners must read back as an empty list, not as one empty name.
    settings.learners.clear();
    QVERIFY(writeTeacherSettings(settings, file, {}));
    QVERIFY(readTeacherSettings({file}).settings == settings);
}

// The user's file holds only what differs from the machine's, so an administrator's later change
// still reaches every user who did not change that setting.
void TestSettings::writingLeavesTheMachinesKeys()
{
    const QString machine = writeFile(
        QStringLiteral("etc2/vivaruv.conf"), "[Facts]\nMultiplication=7 1-10\n[Run]\nProblems=20\n");
    const QString user = m_folder.filePath(QStringLiteral("home2/vivaruv.conf"));
    // Starts from what the machine's file gives, then changes one setting and empties another.
    TeacherSettings settings = readTeacherSettings({machine}).settings;
    settings.showRightAnswer = true;
    // reset empties multiplication's facts, which the machine's file sets. The user's file must
    // then hold the empty value to override it.
    settings.factsOf(ProblemType::Multiplication).reset();
    // The machine's file is passed so that writing can compare against it.
    QVERIFY(writeTeacherSettings(settings, user, {machine}));

    QSettings written(user, QSettings::IniFormat);
    // Problems=20 matches the machine's and is left out. Multiplication is kept with an empty
    // value, and ShowRightAnswer is written because it differs.
    QCOMPARE(written.allKeys(), (QStringList{"Facts/Multiplication", "Run/ShowRightAnswer"}));
    QCOMPARE(written.value("Facts/Multiplication").toString(), QString());
    // Read after the machine's file, the user's file must give back exactly the settings written.
    QVERIFY(readTeacherSettings({machine, user}).settings == settings);
}

// Where the folder cannot be made (here a file stands in its way, which stops even the superuser), the
// writing says it failed.
void TestSettings::writingWhereNothingCanBeWritten()
{
    // A plain file where the path below needs a folder.
    const QString blocker = writeFile(QStringLiteral("blocker"), "not a folder");
    TeacherSettings settings;
    settings.problems = 20;
    QVERIFY(!writeTeacherSettings(settings, blocker + QStringLiteral("/vivaruv/vivaruv.conf"), {}));
}

// Runs without a GUI, since no window is shown here.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
