// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records.h"

#include "common/languageways.h"
#include "common/problemtext.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <thread>

namespace Records {

namespace {

// Letters, digits and a few signs stay as they are; every other character, and "%" itself, as %XX of
// its UTF-8 bytes. "@" parts the learner from the computer, so it is written as %40 in either.
QString encoded(const QString &name)
{
    QString written;
    for (const char c : name.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z')
            || (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == ' ';
        if (kept)
            written += QLatin1Char(char(byte));
        else
            written += QStringLiteral("%%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    }
    // A name that ends with a blank or a dot is trimmed by Windows.
    if (written.endsWith(u' '))
        written = written.chopped(1) + QStringLiteral("%20");
    return written;
}

QString decoded(const QString &written)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(written.toLatin1()));
}

QStringList answerFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.answers")}, QDir::Files, QDir::Name);
}

} // namespace

QString folder(const QString &chosen)
{
    if (!chosen.isEmpty())
        return chosen;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/vivaruv/answers");
}

QString userLearner()
{
    for (const char *variable : {"USER", "USERNAME", "LOGNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return QDir::home().dirName();
}

QString thisComputer()
{
    const QString name = QSysInfo::machineHostName();
    return name.isEmpty() ? QStringLiteral("computer") : name;
}

QString fileName(const QString &learner, const QString &computer)
{
    return encoded(learner) + u'@' + encoded(computer) + QLatin1String(FileSuffix);
}

Read readFile(const QString &path)
{
    Read read;
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        //: A file of answers that cannot be read: its name, and why.
        read.skipped
            << QCoreApplication::translate("Records", "%1 cannot be read: %2.").arg(isolated(name), file.errorString());
        return read;
    }
    const QByteArray contents = file.readAll();
    qsizetype at = contents.indexOf('\n');
    const QByteArray header = contents.left(at < 0 ? contents.size() : at);
    if (header != FileHeader) {
        if (header.startsWith("vivaruv answers "))
            //: A file of answers written by a later version of the program, which this one cannot read.
            read.skipped << QCoreApplication::translate(
                "Records", "%1 is from a newer version of Vivaruv and is left out.")
                                .arg(name);
        else
            //: A file among the answers that is not one of the program's.
            read.skipped << QCoreApplication::translate(
                "Records", "%1 is not a file of answers and is left out.")
                                .arg(name);
        return read;
    }
    read.records.reserve(contents.count('\n'));
    AnswerLineCache cache;
    int lineNumber = 1;
    while (at >= 0 && at + 1 < contents.size()) {
        const qsizetype start = at + 1;
        at = contents.indexOf('\n', start);
        const QByteArray line = contents.mid(start, (at < 0 ? contents.size() : at) - start);
        ++lineNumber;
        if (line.isEmpty())
            continue;
        if (std::optional<AnswerRecord> record = readAnswerLine(line, cache))
            read.records << std::move(*record);
        else
            //: A line of a file of answers that is damaged or cut short: the file and the line's number.
            read.skipped << QCoreApplication::translate("Records", "%1, line %2, is damaged and is left out.")
                                .arg(name)
                                .arg(lineNumber);
    }
    return read;
}

std::vector<Read> readEachFile(const QString &folder, const QString &learner)
{
    QStringList files = answerFiles(folder);
    if (!learner.isEmpty()) {
        const QString prefix = encoded(learner) + u'@';
        files.erase(std::remove_if(files.begin(), files.end(),
                        [&](const QString &file) { return !file.startsWith(prefix); }),
            files.end());
        // A class's folder that pupils may add to but not look into: their own file on this computer
        // is found by its name.
        const QString own = fileName(learner, thisComputer());
        if (!files.contains(own) && QFileInfo::exists(QDir(folder).filePath(own)))
            files << own;
    }
    // The files are read side by side, a share of them on each core, and put together once.
    std::vector<Read> reads(std::size_t(files.size()));
    std::vector<std::thread> readers;
    const qsizetype cores = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), 8));
    for (qsizetype core = 0; core < cores; ++core) {
        readers.emplace_back([&, core] {
            for (qsizetype i = core; i < files.size(); i += cores)
                reads[std::size_t(i)] = readFile(QDir(folder).filePath(files[i]));
        });
    }
    for (std::thread &reader : readers)
        reader.join();
    return reads;
}

Read readFolder(const QString &folder, const QString &learner)
{
    std::vector<Read> reads = readEachFile(folder, learner);
    Read read;
    qsizetype answers = 0;
    for (const Read &file : reads)
        answers += file.records.size();
    read.records.reserve(answers);
    for (Read &file : reads) {
        for (AnswerRecord &record : file.records)
            read.records.push_back(std::move(record));
        read.skipped += file.skipped;
    }
    return read;
}

QStringList learnersIn(const QString &folder)
{
    QStringList learners;
    for (const QString &file : answerFiles(folder)) {
        const qsizetype at = file.indexOf(u'@');
        if (at <= 0)
            continue;
        const QString learner = decoded(file.left(at));
        if (!learners.contains(learner))
            learners << learner;
    }
    std::sort(learners.begin(), learners.end(),
        [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
    return learners;
}

bool deleteLearner(const QString &folder, const QString &learner)
{
    bool all = true;
    const QString prefix = encoded(learner) + u'@';
    for (const QString &file : answerFiles(folder))
        if (file.startsWith(prefix))
            all &= QFile::remove(QDir(folder).filePath(file));
    return all;
}

} // namespace Records
