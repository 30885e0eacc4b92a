// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokenproblem.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace {

QString operationInWords(std::optional<ProblemType> type)
{
    if (!type)
        return QString();
    switch (*type) {
    case ProblemType::Addition:
        //: The operation of an addition problem, as in "7 plus 8".
        return QCoreApplication::translate("DrillSpeech", "plus");
    case ProblemType::Subtraction:
        //: The operation of a subtraction problem, as in "8 minus 7".
        return QCoreApplication::translate("DrillSpeech", "minus");
    case ProblemType::Multiplication:
        //: The operation of a multiplication problem, as in "7 times 8".
        return QCoreApplication::translate("DrillSpeech", "times");
    case ProblemType::Division:
        //: The operation of a division problem, as in "56 divided by 7".
        return QCoreApplication::translate("DrillSpeech", "divided by");
    }
    return QString();
}

} // namespace

QString spokenProblem(std::optional<ProblemType> type, const QString &first, const QString &second)
{
    //: A problem as a screen reader says it: the first number, the operation, the second number
    //: ("7 times 8").
    return QCoreApplication::translate("DrillSpeech", "%1 %2 %3")
        .arg(withNumbersAsHeard(first), operationInWords(type), withNumbersAsHeard(second));
}

QString spokenFact(const QString &problem, const QString &answer)
{
    //: A problem with its right answer, as a screen reader says it after a wrong answer: "7 times 8 is
    //: 56". %1 is the problem, %2 its answer.
    return QCoreApplication::translate("DrillSpeech", "%1 is %2").arg(problem, withNumbersAsHeard(answer));
}

QString withNumbersAsHeard(const QString &text)
{
    //: Where eSpeak NG, the speech engine, says no digits or says numbers wrongly in your language: the
    //: whole numbers from 0 to 144 in words, as a child hears them in arithmetic, in "number=words"
    //: pairs separated by "|" ("0=zero|1=one|2=two|..."). Write "-" where the engine says numbers right.
    const QString table = QCoreApplication::translate("DrillSpeech", "SPOKEN_NUMBERS");
    static QString parsedTable;
    static QHash<QString, QString> words;
    if (table != parsedTable) {
        words.clear();
        for (const QString &pair : table.split(u'|')) {
            const qsizetype equals = pair.indexOf(u'=');
            if (equals > 0)
                words.insert(pair.left(equals).trimmed(), pair.mid(equals + 1).trimmed());
        }
        parsedTable = table;
    }
    if (words.isEmpty())
        return text;
    static const QRegularExpression number(QStringLiteral("\\b[0-9]+\\b"));
    QString heard;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &found : number.globalMatch(text)) {
        heard += QStringView(text).mid(done, found.capturedStart() - done);
        heard += words.value(found.captured(), found.captured());
        done = found.capturedEnd();
    }
    heard += QStringView(text).mid(done);
    return heard;
}

std::optional<QString> saidAs(const QString &table, const QString &shown)
{
    for (const QString &pair : table.split(u'|')) {
        const qsizetype equals = pair.indexOf(u'=');
        if (equals > 0 && pair.left(equals).trimmed() == shown)
            return pair.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

std::optional<QString> saidInstead(const QString &caption)
{
    // "開始(&S)" and "&Start" are shown as "開始" and "Start".
    static const QRegularExpression keyAfterWord(QStringLiteral("\\s*\\(&[A-Za-z0-9]\\)$"));
    QString shown = caption;
    shown = shown.remove(keyAfterWord).remove(u'&').trimmed();
    //: Words of the windows that eSpeak NG, the speech engine, cannot read in your language, with the
    //: word a screen reader is to say instead: "shown=said" pairs separated by "|", such as
    //: "開始=かいし|停止=ちゅうし" in Japanese, whose kanji eSpeak NG does not read. Write "-" where the
    //: engine reads every word of the windows.
    const QString table = QCoreApplication::translate("DrillSpeech", "SPOKEN_NAMES");
    return saidAs(table, shown);
}
