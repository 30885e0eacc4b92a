// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kept answers: each one line that reads back as it was written, whatever the names and answers
// hold; damaged lines and files left out with a word and never rewritten; two programs writing at
// once, and one killed while writing, losing nothing but the line being written; a folder that cannot
// be written said once; and the CSV export.
//
// The program runs itself as a writer of records when VIVARUV_WRITE_RECORDS is set, as
// "folder|learner|records|class": the tests start it so, and the test with two user accounts too.
#include "progress/answerrecord.h"
#include "progress/export.h"
#include "progress/factstats.h"
#include "progress/records.h"
#include "progress/recordwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Registering AnswerRecord as a metatype lets it be a QTest data column and be taken back out with
// QFETCH.
Q_DECLARE_METATYPE(AnswerRecord)

class TestRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs the record written with the record expected back; most rows expect the same
    // record, and the others show what the line changes on the way.
    void linesReadBackAsWritten_data();
    void linesReadBackAsWritten();
    void aLineCutAnywhereDoesNotRead();
    void damagedLinesAreLeftOutAndKept();
    void aNewerVersionIsLeftAlone();
    void writerMakesPrivateFiles();
    void twoProgramsWritingAtOnce();
    void killedWhileWritingLosesNothingElse();
    void folderThatCannotBeWrittenIsSaidOnce_data();
    void folderThatCannotBeWrittenIsSaidOnce();
    void exportForSpreadsheets();
    void knowledgeOfEachFact_data();
    void knowledgeOfEachFact();
    void runsFromTheirAnswers();
};

namespace {

// Builds a multiplication of 7 by n % 13, so n = 8 gives 7 × 8 = 56 and n = 13 gives 7 × 0 = 0. A
// wrong answer is the product plus one, for example 57. Every record made here has the same run
// start at +01:00, which the run test relies on to put them in one run.
AnswerRecord record(const QString &learner, int n, bool correct = true, int tenths = 21)
{
    AnswerRecord r;
    r.learner = learner;
    r.runStarted = QDateTime(QDate(2026, 12, 13), QTime(9, 41, 7), Qt::OffsetFromUTC, 3600);
    r.type = ProblemType::Multiplication;
    r.minutes = 2;
    r.number1 = 7;
    r.number2 = n % 13;
    r.expected = 7 * (n % 13);
    r.answer = QString::number(correct ? r.expected : r.expected + 1);
    r.correct = correct;
    r.tenths = tenths;
    return r;
}

// A file that cannot be opened reads as empty, so a path that onlyFile left empty gives empty
// contents rather than an error.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file that cannot be made or fully written ends the whole test run, since every check built on
// it would mean nothing.
void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Starts this program as a writer of records.
QProcess *startWriter(const QString &folder, const QString &learner, int records, QObject *parent)
{
    // The process is owned by the test object. Its output goes to the test's own, so a writer's
    // "cannot write" shows. It is started with no arguments and finds its orders in the
    // environment.
    auto *process = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VIVARUV_WRITE_RECORDS"),
        QStringList{folder, learner, QString::number(records), QStringLiteral("class")}.join(u'|'));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QCoreApplication::applicationFilePath(), {});
    return process;
}

// Returns an empty path unless there is exactly one answers file. Two writers for the same learner
// on one computer must share one file, and QFileInfo of an empty path has size 0.
QString onlyFile(const QString &folder)
{
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.answers")}, QDir::Files);
    return files.size() == 1 ? QDir(folder).filePath(files.first()) : QString();
}

} // namespace

void TestRecords::linesReadBackAsWritten_data()
{
    QTest::addColumn<AnswerRecord>("written");
    QTest::addColumn<AnswerRecord>("read");

    const AnswerRecord plain = record(QStringLiteral("Ada"), 8);
    QTest::newRow("plain") << plain << plain;
    // Learner names with a comma, quotes, spaces at both ends, right-to-left and CJK script, a
    // spreadsheet formula, a semicolon and apostrophe, and a character beyond U+FFFF, which takes
    // two UTF-16 units.
    for (const QString &name :
        {QStringLiteral("Smith, Ada"), QStringLiteral("Ben \"the fox\""), QStringLiteral(" Chloé "),
            QStringLiteral("علي"), QStringLiteral("陈小明"), QStringLiteral("=cmd|' /C calc'!A0"),
            QStringLiteral("O'Neill; Zoë"), QStringLiteral("\U0001F98A")}) {
        AnswerRecord named = record(name, 3);
        QTest::addRow("learner %s", qPrintable(name)) << named << named;
    }
    // Answers are kept as typed text, never as numbers: a decimal comma, quotes, leading spaces,
    // digits of another script, minus zero and nothing at all each come back unchanged.
    for (const QString &answer : {QStringLiteral("5,6"), QStringLiteral("\"56\""), QStringLiteral("  56"),
             QStringLiteral("٥٦"), QStringLiteral("-0"), QString()}) {
        AnswerRecord typed = record(QStringLiteral("Ada"), 8, false);
        typed.answer = answer;
        QTest::addRow("answer %s", qPrintable(answer)) << typed << typed;
    }
    // A tab and a newline each come back as U+FFFD, so the written line can hold no line break.
    AnswerRecord control = record(QStringLiteral("Ada"), 8, false);
    control.answer = QStringLiteral("5\t6\n7");
    AnswerRecord controlRead = control;
    controlRead.answer = QStringLiteral("5\uFFFD6\uFFFD7");
    QTest::newRow("control characters kept out of the line") << control << controlRead;
    AnswerRecord pasted = record(QStringLiteral("Ada"), 8, false);
    // Five thousand nines come back cut to AnswerLength characters.
    pasted.answer = QString(5000, u'9');
    AnswerRecord pastedRead = pasted;
    pastedRead.answer = QString(AnswerRecord::AnswerLength, u'9');
    QTest::newRow("a long paste kept short") << pasted << pastedRead;
    // A run set by a count of problems rather than minutes. At 23:59:59 and −09:30 its start falls
    // on the next day in UTC, so only a line that keeps the offset reads back as the same local
    // day.
    AnswerRecord clockless = record(QStringLiteral("Ada"), 8);
    clockless.minutes = 0;
    clockless.problems = 20;
    clockless.type = ProblemType::Division;
    clockless.number1 = 144, clockless.number2 = 12, clockless.expected = 12,
    clockless.answer = QStringLiteral("12");
    clockless.runStarted
        = QDateTime(QDate(2026, 6, 1), QTime(23, 59, 59), Qt::OffsetFromUTC, -(9 * 3600 + 30 * 60));
    clockless.tenths = 0;
    QTest::newRow("a run without a clock, far west") << clockless << clockless;
    AnswerRecord slow = record(QStringLiteral("Ada"), 8);
    // Five million tenths, over 138 hours, read back as 99999, the most the line keeps.
    slow.tenths = 5000000;
    AnswerRecord slowRead = slow;
    slowRead.tenths = 99999;
    QTest::newRow("an answer after hours") << slow << slowRead;
}

// Two QDateTimes at the same instant compare equal whatever their offsets, so the offset is
// compared on its own below.
void TestRecords::linesReadBackAsWritten()
{
    QFETCH(AnswerRecord, written);
    QFETCH(AnswerRecord, read);
    const QByteArray line = answerLine(written);
    QVERIFY(!line.contains('\n'));
    const std::optional<AnswerRecord> back = readAnswerLine(line);
    QVERIFY2(back.has_value(), line.constData());
    QVERIFY2(*back == read, line.constData());
    QCOMPARE(back->runStarted.offsetFromUtc(), read.runStarted.offsetFromUtc());
}

// A power cut or a full disk can cut a line anywhere: no cut line reads as a record, so none is taken
// for an answer it is not.
void TestRecords::aLineCutAnywhereDoesNotRead()
{
    // A learner with a comma and an answer with a comma make the line quote its fields. Every
    // shorter prefix, from empty to one byte short, must be refused, including those that end
    // inside a quote.
    AnswerRecord quoted = record(QStringLiteral("Smith, Ada"), 12);
    quoted.answer = QStringLiteral("8,4");
    for (const AnswerRecord &r : {record(QStringLiteral("Ada"), 12), quoted}) {
        const QByteArray line = answerLine(r);
        for (qsizetype length = 0; length < line.size(); ++length)
            QVERIFY2(!readAnswerLine(line.left(length)), line.left(length).constData());
    }
    // Refused as well: the export header, a date that is no date, an unknown problem type, a time
    // limit the reader does not take, a correctness that is not 0 or 1, a field too many, an
    // unclosed quote and a thirteenth month.
    for (const char *foreign :
        {"learner,run_started,problem_type,time_limit,number1,number2,expected,answer,correct,seconds",
            "Ada,yesterday,multiplication,2m,7,8,56,56,1,2.1",
            "Ada,2026-12-13T09:41:07+01:00,times,2m,7,8,56,56,1,2.1",
            "Ada,2026-12-13T09:41:07+01:00,multiplication,9m,7,8,56,56,1,2.1",
            "Ada,2026-12-13T09:41:07+01:00,multiplication,2m,7,8,56,56,yes,2.1",
            "Ada,2026-12-13T09:41:07+01:00,multiplication,2m,7,8,56,56,1,2.1,extra",
            "\"Ada,2026-12-13T09:41:07+01:00,multiplication,2m,7,8,56,56,1,2.1",
            "Ada,2026-13-13T09:41:07+01:00,multiplication,2m,7,8,56,56,1,2.1"})
        QVERIFY2(!readAnswerLine(foreign), foreign);
}

void TestRecords::damagedLinesAreLeftOutAndKept()
{
    QTemporaryDir folder;
    const QString path
        = QDir(folder.path()).filePath(Records::fileName(QStringLiteral("Ada"), Records::thisComputer()));
    const QByteArray good1 = answerLine(record(QStringLiteral("Ada"), 1));
    const QByteArray good2 = answerLine(record(QStringLiteral("Ada"), 2));
    const QByteArray contents = QByteArray(Records::FileHeader) + '\n' + good1 + '\n' + good1.left(30) + '\n'
        + "some text a program put here\n" + good2 + '\n' + good2.left(20);
    writeFile(path, contents);

    Records::Read read = Records::readFolder(folder.path());
    QCOMPARE(read.records.size(), 2);
    QCOMPARE(read.skipped.size(), 3);
    QVERIFY2(read.skipped.first().contains(u"line 3"), qPrintable(read.skipped.first()));
    // Reading never rewrites a file, not even to drop the damaged lines.
    QCOMPARE(contentsOf(path), contents);

    // The next answer is added after what is there, as a line of its own.
    RecordWriter writer(folder.path(), false);
    writer.append(record(QStringLiteral("Ada"), 3));
    QVERIFY(writer.waitUntilWritten(5000));
    // The cut tail stays where it was. Three records read back, so the new answer did not join the
    // cut line.
    QVERIFY(contentsOf(path).startsWith(contents));
    read = Records::readFolder(folder.path());
    QCOMPARE(read.records.size(), 3);
    QVERIFY(read.records.constLast() == record(QStringLiteral("Ada"), 3));
}

void TestRecords::aNewerVersionIsLeftAlone()
{
    QTemporaryDir folder;
    // The name and header of a later format, plus a file that only has the extension. Both are
    // skipped, and the writer makes its own file for Ada rather than writing into either one.
    const QString newer = folder.filePath(QStringLiteral("Ada@pc.v2.answers"));
    const QByteArray contents("vivaruv answers 2\nsomething new\n");
    writeFile(newer, contents);
    writeFile(folder.filePath(QStringLiteral("notes.answers")), "not ours\n");

    RecordWriter writer(folder.path(), false);
    writer.append(record(QStringLiteral("Ada"), 4));
    QVERIFY(writer.waitUntilWritten(5000));
    const Records::Read read = Records::readFolder(folder.path());
    QCOMPARE(read.records.size(), 1);
    QCOMPARE(read.skipped.size(), 2);
    QVERIFY2(read.skipped.join(u' ').contains(u"newer version"), qPrintable(read.skipped.join(u' ')));
    QCOMPARE(contentsOf(newer), contents);
}

// In the user's own folder the answers are the user's alone.
void TestRecords::writerMakesPrivateFiles()
{
#ifdef Q_OS_UNIX
    // The folder lies three levels below a new temporary folder, so the writer must make it. False
    // marks it as the user's own folder, not a class's.
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("share/vivaruv/answers"));
    RecordWriter writer(folder, false);
    writer.append(record(QStringLiteral("Ada"), 5));
    QVERIFY(writer.waitUntilWritten(5000));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // The folder and the file must hold no group or other bits; only the folder's last part is
    // checked.
    QCOMPARE(QFileInfo(folder).permissions() & others, QFile::Permissions());
    QCOMPARE(QFileInfo(onlyFile(folder)).permissions() & others, QFile::Permissions());
    QVERIFY(QFileInfo(onlyFile(folder)).permissions() & QFile::ReadOwner);
#else
    QSKIP("Windows keeps a user's application data private by itself");
#endif
}

void TestRecords::twoProgramsWritingAtOnce()
{
    QTemporaryDir folder;
    constexpr int Each = 400;
    // Two copies write 400 answers each for the same learner into one file at the same time.
    QProcess *first = startWriter(folder.path(), QStringLiteral("Ada"), Each, this);
    QProcess *second = startWriter(folder.path(), QStringLiteral("Ada"), Each, this);
    for (QProcess *writer : {first, second})
        QVERIFY2(writer->waitForFinished(60000), qPrintable(writer->errorString()));
    QCOMPARE(first->exitCode(), 0);
    QCOMPARE(second->exitCode(), 0);
    const Records::Read read = Records::readFolder(folder.path());
    // No skipped line means no two answers were ever interleaved within a line. The file begins
    // with the header, written once before any answer.
    QCOMPARE(read.skipped, QStringList());
    QCOMPARE(read.records.size(), 2 * Each);
    QVERIFY(contentsOf(onlyFile(folder.path())).startsWith(QByteArray(Records::FileHeader) + '\n'));
}

// A writer killed at any moment leaves every answer it had written, and nothing that reads as an
// answer it did not give; the next writer goes on after it.
void TestRecords::killedWhileWritingLosesNothingElse()
{
    QTemporaryDir folder;
    // Each round waits until the file has grown past its size before the start, then kills the
    // writer after 20, 50, 80 and 110 ms. In the first round there is no file yet, so the size
    // starts at 0.
    for (int round = 0; round < 4; ++round) {
        const qint64 written = QFileInfo(onlyFile(folder.path())).size();
        QProcess *writer = startWriter(folder.path(), QStringLiteral("Ben"), 100000, this);
        QVERIFY(writer->waitForStarted());
        // Killed while it writes, however long it takes to start.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(onlyFile(folder.path())).size() > written, 60000);
        QTest::qWait(20 + 30 * round);
        writer->kill();
        writer->waitForFinished();
    }
    // And a line left half written, as a power cut may leave it.
    const QString path = onlyFile(folder.path());
    QVERIFY(!path.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    // Twenty-five bytes of a line with no newline. With up to one half line from each of the four
    // kills, at most five lines can be skipped.
    file.write(answerLine(record(QStringLiteral("Ben"), 9)).left(25));
    file.close();
    const Records::Read before = Records::readFolder(folder.path());
    QVERIFY(before.records.size() > 0);
    QVERIFY2(before.skipped.size() <= 5, qPrintable(before.skipped.join(u'\n')));

#ifdef Q_OS_WIN
    // Killed as it took its turn, a copy leaves a lock that does not yet say whose it is.
    const QString lock = path + QStringLiteral(".lock");
    // An empty lock file, made two seconds old, stands for a copy killed after making its lock but
    // before writing its owner into it.
    QFile lockFile(lock);
    QVERIFY(lockFile.open(QIODevice::WriteOnly));
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-2), QFileDevice::FileModificationTime));
    lockFile.close();
#endif

    // True marks this as a class's folder. The folder already exists, so it is only written to.
    RecordWriter writer(folder.path(), true);
    writer.append(record(QStringLiteral("Ben"), 10));
    QVERIFY(writer.waitUntilWritten(5000));
    const Records::Read after = Records::readFolder(folder.path());
    // Exactly one more record: the new answer starts on a line after any half line and is not lost
    // in it.
    QCOMPARE(after.records.size(), before.records.size() + 1);
    QVERIFY(after.records.constLast() == record(QStringLiteral("Ben"), 10));
#ifdef Q_OS_WIN
    // The writer must have taken the stale lock over and removed it.
    QVERIFY2(!QFileInfo::exists(lock), "the lock left behind was waited out instead of taken over");
#endif
}

void TestRecords::folderThatCannotBeWrittenIsSaidOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a class's folder missing, a file server gone") << "missing";
    QTest::newRow("a file where the own folder would be") << "blocked";
    QTest::newRow("a class's folder deleted while the program runs") << "deleted";
}

void TestRecords::folderThatCannotBeWrittenIsSaidOnce()
{
    QFETCH(QString, how);
    QTemporaryDir home;
    // Only the blocked case is the user's own folder, which the writer would make, but a file
    // named "share" stands where a folder must go.
    const bool classFolder = how != u"blocked";
    QString folder = home.filePath(QStringLiteral("share"));
    if (how == u"blocked") {
        writeFile(folder, "a file");
        folder += QStringLiteral("/vivaruv/answers");
    } else if (how == u"deleted") {
        // The deleted case first has a working class folder, so one answer is written without
        // complaint before the folder goes.
        QVERIFY(QDir().mkpath(folder));
    }
    RecordWriter writer(folder, classFolder);
    QSignalSpy said(&writer, &RecordWriter::cannotWrite);
    if (how == u"deleted") {
        writer.append(record(QStringLiteral("Ada"), 1));
        QVERIFY(writer.waitUntilWritten(5000));
        QCOMPARE(said.size(), 0);
        QVERIFY(QDir(folder).removeRecursively());
    }
    for (int i = 0; i < 3; ++i)
        writer.append(record(QStringLiteral("Ada"), i));
    QVERIFY(writer.waitUntilWritten(5000));
    // Three failed answers give one signal, not three. QTRY_COMPARE keeps events flowing while it
    // waits, so a signal delivered through the event loop is counted.
    QTRY_COMPARE(said.size(), 1);
    // The second argument of cannotWrite is the reason, which must not be empty.
    QVERIFY(!said.first().at(1).toString().isEmpty());
    // A class's folder is not made where it was: that would hide a file server that is gone.
    if (classFolder)
        QVERIFY(!QFileInfo::exists(folder));
}

void TestRecords::exportForSpreadsheets()
{
    QTemporaryDir folder;
    AnswerRecord ada = record(QStringLiteral("Smith, Ada"), 8, false);
    ada.answer = QStringLiteral("=1+1");
    AnswerRecord ben = record(QStringLiteral("Ben \"B\" Chloé"), 3);
    ben.problems = 20;
    ben.minutes = 0;
    AnswerRecord negative = record(QStringLiteral("علي"), 2, false);
    negative.answer = QStringLiteral("-14");
    const QString file = folder.filePath(QStringLiteral("class.csv"));
    // exportAnswers gives no value on success and a reason when it fails.
    QCOMPARE(exportAnswers({ada, ben, negative}, file), std::nullopt);
    const QByteArray csv = contentsOf(file);
    // The file starts with a UTF-8 byte order mark and each line ends in CRLF, so splitting at
    // '\n' leaves a "\r" on every line and an empty last part.
    QVERIFY(csv.startsWith("\xef\xbb\xbf"));
    const QList<QByteArray> lines = csv.mid(3).split('\n');
    QCOMPARE(lines.size(), 5); // four lines, each ending in CRLF
    QCOMPARE(lines[0],
        QByteArray(
            "learner,run_started,problem_type,time_limit,number1,number2,expected,answer,correct,seconds\r"));
    // Rows do not keep the order given: Ben's comes first. A field holding a comma or a quote is
    // quoted, with inner quotes doubled; a count-limited run shows as "20p" and 21 tenths as
    // "2.1".
    QCOMPARE(lines[1],
        QByteArray(
            "\"Ben \"\"B\"\" Chlo\xc3\xa9\",2026-12-13T09:41:07+01:00,multiplication,20p,7,3,21,21,1,2.1\r"));
    // The answer =1+1 is written with a leading apostrophe so that it stays text, while −14
    // further down stays a plain number.
    QCOMPARE(lines[2],
        QByteArray("\"Smith, Ada\",2026-12-13T09:41:07+01:00,multiplication,2m,7,8,56,'=1+1,0,2.1\r"));
    QCOMPARE(
        lines[3], "\xd8\xb9\xd9\x84\xd9\x8a,2026-12-13T09:41:07+01:00,multiplication,2m,7,2,14,-14,0,2.1\r");
    QCOMPARE(lines[4], QByteArray());

    // Where it cannot be written, the old file stays whole and the reason is given.
    QVERIFY(exportAnswers({ada}, folder.filePath(QStringLiteral("no/such/folder/x.csv"))).has_value());
    QCOMPARE(contentsOf(file), csv);
}

// Knowledge must be a metatype to be a QTest data column.
Q_DECLARE_METATYPE(Knowledge)
using Answers = QList<std::pair<bool, int>>; // right, tenths; oldest first

// With a quick time of 3 seconds, 30 tenths is still quick and 31 is not. One right answer is
// never enough, and an old miss stops counting once two answers after it are right and quick.
void TestRecords::knowledgeOfEachFact_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<Knowledge>("knowledge");

    QTest::newRow("never") << Answers{} << Knowledge::NotSeen;
    QTest::newRow("once, quick") << Answers{{true, 15}} << Knowledge::Slow;
    QTest::newRow("twice, quick") << Answers{{true, 15}, {true, 30}} << Knowledge::KnownByHeart;
    QTest::newRow("twice, one slow") << Answers{{true, 15}, {true, 31}} << Knowledge::Slow;
    QTest::newRow("wrong long ago") << Answers{{false, 10}, {true, 10}, {true, 10}}
                                    << Knowledge::KnownByHeart;
    QTest::newRow("wrong last") << Answers{{true, 10}, {true, 10}, {false, 10}} << Knowledge::Missed;
    QTest::newRow("right after a miss") << Answers{{true, 10}, {false, 10}, {true, 10}} << Knowledge::Slow;
}

// Known by heart: right the last two times, each within the quick time (3 seconds here).
void TestRecords::knowledgeOfEachFact()
{
    QFETCH(Answers, answers);
    QFETCH(Knowledge, knowledge);
    QList<AnswerRecord> records;
    // Each entry becomes an answer to 7 × 8, oldest first.
    for (const auto &[right, tenths] : answers)
        records << record(QStringLiteral("Ada"), 8, right, tenths);
    // Another fact's answers change nothing of this one.
    records << record(QStringLiteral("Ada"), 9, false);
    const FactStats stats(records, 3);
    QCOMPARE(stats.knowledge(ProblemType::Multiplication, {7, 8}), knowledge);
    // The same two numbers under another problem type are a separate fact.
    QCOMPARE(stats.knowledge(ProblemType::Addition, {7, 8}), Knowledge::NotSeen);
}

void TestRecords::runsFromTheirAnswers()
{
    QList<AnswerRecord> records;
    // Answers 0 to 9 are wrong where i % 4 is 0, that is 0, 4 and 8: 7 of 10 are right, for 70
    // percent. Each takes 30 tenths, so the run lasts 30 seconds.
    for (int i = 0; i < 10; ++i)
        records << record(QStringLiteral("Ada"), i, i % 4 != 0, 30);
    AnswerRecord later = record(QStringLiteral("Ada"), 1);
    // A start one day later makes a second run of one answer.
    later.runStarted = later.runStarted.addDays(1);
    records << later;
    const QList<RunResult> runs = runsOf(records);
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs[0].answered, 10);
    QCOMPARE(runs[0].right, 7);
    QCOMPARE(runs[0].percent(), 70);
    // 7 right in 30 seconds: 14 a minute.
    QCOMPARE(runs[0].rightPerMinute(), 14.0);
    QCOMPARE(runs[1].answered, 1);
    // The grid's cells of subtraction and division are the answer and the number taken away or divided by.
    QCOMPARE(gridCellOf(ProblemType::Division, 56, 7), (GridCell{8, 7}));
    QCOMPARE(gridCellOf(ProblemType::Subtraction, 13, 3), (GridCell{10, 3}));
    QCOMPARE(numbersOf(ProblemType::Division, {8, 7}), std::pair(56, 7));
}

namespace {

// This program as a writer of records: as a second copy of the program, or as another user.
int writeRecords(const QString &how)
{
    // Returns 2 when the orders do not have four parts, 1 if the writer said it cannot write, and
    // 0 otherwise; the test checks that exit code.
    const QStringList parts = how.split(u'|');
    if (parts.size() != 4)
        return 2;
    // A fourth part of "class" makes the folder a class's folder; anything else makes it the
    // user's own.
    RecordWriter writer(parts[0], parts[3] == u"class");
    bool failed = false;
    QObject::connect(&writer, &RecordWriter::cannotWrite, [&failed](const QString &, const QString &reason) {
        std::fprintf(stderr, "cannot write: %s\n", qPrintable(reason));
        failed = true;
    });
    for (int i = 0; i < parts[2].toInt(); ++i) {
        writer.append(record(parts[1], i));
        // Another copy writes between these, now and then.
        if (i % 50 == 0)
            writer.waitUntilWritten(5000);
    }
    // The last wait is long enough for every answer left to be written before the copy ends.
    writer.waitUntilWritten(60000);
    // Lets any cannotWrite signal still in the event queue reach the handler before the exit code
    // is chosen.
    QCoreApplication::processEvents();
    return failed ? 1 : 0;
}

} // namespace

// A main of its own, rather than QTEST_GUILESS_MAIN, lets the same program run as a writer when
// the environment asks for it, before any test runs.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsSet("VIVARUV_WRITE_RECORDS"))
        return writeRecords(qEnvironmentVariable("VIVARUV_WRITE_RECORDS"));
    TestRecords test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_records.moc"
