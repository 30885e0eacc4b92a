// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerrecord.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <QList>
#include <vector>

namespace {

constexpr const char *TypeWords[]
    = {"addition", "division", "multiplication", "subtraction"}; // by ProblemType
// The ten columns of AnswerColumns; readAnswerLine takes a line only when it splits into exactly
// this many fields.
constexpr int FieldCount = 10;
// The largest number a problem shows: 12 + 12 on the left of a subtraction, 12 × 12 of a division.
constexpr int LargestShown = 144;

// Quoting is needed for a comma, a quote, a line end or a blank at either end, so `a,b` is written
// as `"a,b"` and still reads back as one field.
bool needsQuotes(const QByteArray &field)
{
    return field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r')
        || (!field.isEmpty() && (field.front() == ' ' || field.back() == ' '));
}

void appendField(QByteArray &line, const QByteArray &field)
{
    // A comma goes in front of a field whenever the line already holds text.
    if (!line.isEmpty())
        line += ',';
    if (!needsQuotes(field)) {
        line += field;
        return;
    }
    // Each quote inside is doubled, so `he"s` becomes `"he""s"`, which splitFields turns back into
    // `he"s`.
    line += '"';
    for (const char c : field) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

// The text without control characters, which a line cannot hold; at most the given length.
QString printable(const QString &text, int length)
{
    // The text is cut first, and then each control character becomes U+FFFD, one for one, so the
    // length stays within the limit.
    QString kept = text.left(length);
    for (QChar &c : kept)
        if (c.category() == QChar::Other_Control)
            c = QChar(QChar::ReplacementCharacter);
    return kept;
}

// Splits a line of comma-separated values into its fields; nothing where a quote is left open. A field
// without quotes is a view into the line; a quoted one is unquoted into the store, which the views
// then point into, so the store must hold room enough not to move.
std::optional<int> splitFields(QByteArrayView line, QByteArrayView *fields, int count, QByteArray &store)
{
    store.clear();
    // Unquoted text is never longer than the line, so reserving the line's size keeps the store
    // from reallocating, and the views already handed out stay valid.
    store.reserve(line.size());
    int found = 0;
    qsizetype at = 0;
    while (true) {
        // A field is about to be read when all the asked-for fields are already found, so a line
        // with too many fields reads as nothing.
        if (found == count)
            return std::nullopt;
        if (at < line.size() && line[at] == '"') {
            const qsizetype start = store.size();
            ++at;
            while (true) {
                if (at >= line.size())
                    return std::nullopt; // a quote left open
                if (line[at] == '"') {
                    // Within quotes, `""` stands for one quote; a single quote ends the field.
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        store += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                store += line[at++];
            }
            fields[found++] = QByteArrayView(store.constData() + start, store.size() - start);
            if (at < line.size() && line[at] != ',')
                return std::nullopt; // text after a closing quote
        } else {
            // An unquoted field runs to the next comma or to the line's end, and it may be empty:
            // `a,` gives the two fields `a` and an empty one.
            const qsizetype end = line.indexOf(',', at);
            const qsizetype stop = end < 0 ? line.size() : end;
            const QByteArrayView field = line.sliced(at, stop - at);
            if (field.contains('"'))
                return std::nullopt;
            fields[found++] = field;
            at = stop;
        }
        if (at >= line.size())
            return found;
        ++at; // the comma
    }
}

std::optional<int> wholeNumber(QByteArrayView field, int largest)
{
    // Only up to four ASCII digits are taken, with no sign, so the value cannot overflow; leading
    // zeros read, so "007" gives 7.
    if (field.isEmpty() || field.size() > 4)
        return std::nullopt;
    int value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > largest)
        return std::nullopt;
    return value;
}

// "2026-12-13T09:41:07+01:00" or with "Z"; the parts are read by hand, as hundreds of thousands are.
std::optional<QDateTime> timeWithOffset(QByteArrayView field)
{
    // The "Z" form has 20 characters and the "+hh:mm" form has 25; any other length is refused
    // before a character is read.
    if (field.size() != 20 && field.size() != 25)
        return std::nullopt;
    const char *text = field.data();
    // The lambda gives -1 where a character is not a digit.
    const auto number = [text](int at, int length) -> int {
        int value = 0;
        for (int i = at; i < at + length; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    int offset = 0;
    if (field.size() == 20) {
        if (text[19] != 'Z')
            return std::nullopt;
    } else {
        const int hours = number(20, 2), minutes = number(23, 2);
        if ((text[19] != '+' && text[19] != '-') || text[22] != ':' || hours < 0 || hours > 14 || minutes < 0
            || minutes > 59)
            return std::nullopt;
        // For example, "-05:30" gives -(5 × 3600 + 30 × 60) = -19800 seconds.
        offset = (text[19] == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
    }
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

// With the offset written out, "+00:00" too, as spreadsheets read it. Every answer of a run has the
// same time, so the last one written is kept.
QByteArray timeText(const QDateTime &time)
{
    // The kept text is shared by every thread that writes, so the mutex guards it.
    static std::mutex last;
    static QDateTime lastTime;
    static QByteArray lastText;
    const std::lock_guard<std::mutex> lock(last);
    // QDateTime's == compares moments only, so the offset is checked too; the same moment at
    // another offset is written with other clock figures.
    if (time == lastTime && time.offsetFromUtc() == lastTime.offsetFromUtc() && !lastText.isEmpty())
        return lastText;
    const int offset = time.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    lastTime = time;
    // The time is shown at its own offset, then the sign and the hours and minutes of the offset
    // are added: 3600 gives "+01:00", and -19800 gives 330 minutes, that is "-05:30".
    lastText = time.toOffsetFromUtc(offset).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1()
        + (offset < 0 ? '-' : '+') + QByteArray::number(minutes / 60).rightJustified(2, '0') + ':'
        + QByteArray::number(minutes % 60).rightJustified(2, '0');
    return lastText;
}

} // namespace

bool AnswerRecord::operator==(const AnswerRecord &other) const
{
    // The offsets are compared on their own because == on QDateTime treats the same moment at two
    // offsets as equal.
    return learner == other.learner && runStarted == other.runStarted
        && runStarted.offsetFromUtc() == other.runStarted.offsetFromUtc() && type == other.type
        && minutes == other.minutes && problems == other.problems && number1 == other.number1
        && number2 == other.number2 && expected == other.expected && answer == other.answer
        && correct == other.correct && tenths == other.tenths;
}

const char *problemTypeWord(ProblemType type)
{
    // The enum's value is used as the index, so TypeWords must list the words in the order of
    // ProblemType's values.
    return TypeWords[std::size_t(type)];
}

QString timeLimitText(const AnswerRecord &record)
{
    // A problem count takes precedence: problems 20 gives "20p"; otherwise minutes 2 gives "2m".
    return record.problems > 0 ? QStringLiteral("%1p").arg(record.problems)
                               : QStringLiteral("%1m").arg(record.minutes);
}

QByteArray answerLine(const AnswerRecord &record)
{
    QByteArray line;
    appendField(line, printable(record.learner, 200).toUtf8());
    appendField(line, timeText(record.runStarted));
    appendField(line, problemTypeWord(record.type));
    appendField(line, timeLimitText(record).toLatin1());
    appendField(line, QByteArray::number(record.number1));
    appendField(line, QByteArray::number(record.number2));
    appendField(line, QByteArray::number(record.expected));
    appendField(line, printable(record.answer, AnswerRecord::AnswerLength).toUtf8());
    appendField(line, record.correct ? "1" : "0");
    // An answer given after hours is kept as taking 9999.9 seconds.
    const int tenths = std::clamp(record.tenths, 0, 99999);
    appendField(line, QByteArray::number(tenths / 10) + '.' + QByteArray::number(tenths % 10));
    return line;
}

namespace {

// The text typed: most answers are a whole number up to 999 in ASCII digits, whose texts are made once
// and shared by every record that holds them.
QString answerText(QByteArrayView typed)
{
    // The static texts are built once, on first use.
    static const std::vector<QString> numbers = [] {
        std::vector<QString> texts(1000);
        for (int number = 0; number < 1000; ++number)
            texts[std::size_t(number)] = QString::number(number);
        return texts;
    }();
    // Only "0" or one to three digits without a leading zero count as plain, so "07" keeps its own
    // text rather than reading as "7".
    const bool plainNumber = !typed.isEmpty() && typed.size() <= 3 && (typed.size() == 1 || typed.front() != '0')
        && std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!plainNumber)
        return QString::fromUtf8(typed);
    int number = 0;
    for (const char digit : typed)
        number = number * 10 + (digit - '0');
    return numbers[std::size_t(number)];
}

} // namespace

std::optional<AnswerRecord> readAnswerLine(const QByteArray &line)
{
    // A fresh cache for this one line, so nothing is kept between calls.
    AnswerLineCache cache;
    return readAnswerLine(line, cache);
}

std::optional<AnswerRecord> readAnswerLine(const QByteArray &line, AnswerLineCache &cache)
{
    QByteArrayView f[FieldCount];
    // The views in f point into cache.fields and stay good only until that cache reads its next
    // line.
    if (splitFields(line, f, FieldCount, cache.fields) != FieldCount)
        return std::nullopt;
    AnswerRecord record;
    // The learner's text is decoded again only when its bytes differ from the previous line's;
    // bytes that are not valid UTF-8 decode to U+FFFD, and such a line is refused.
    if (f[0] != cache.learnerBytes) {
        cache.learnerBytes = f[0].toByteArray();
        cache.learner = QString::fromUtf8(f[0]);
    }
    record.learner = cache.learner;
    if (record.learner.isEmpty() || record.learner.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    // A time that failed to read is kept as well, so the lines that repeat it fail without being
    // parsed again.
    if (f[1] != cache.startedBytes) {
        cache.startedBytes = f[1].toByteArray();
        cache.started = timeWithOffset(f[1]);
    }
    if (!cache.started)
        return std::nullopt;
    record.runStarted = *cache.started;
    const auto type = std::find_if(
        std::begin(TypeWords), std::end(TypeWords), [&](const char *word) { return f[2] == word; });
    if (type == std::end(TypeWords))
        return std::nullopt;
    record.type = ProblemType(type - std::begin(TypeWords));
    const QByteArrayView limit = f[3];
    if (limit.size() < 2)
        return std::nullopt;
    // The field is a count of 1 to 100 followed by one letter; minutes must also lie from 2 to 8,
    // so "9m" is refused while "20p" reads.
    const std::optional<int> count = wholeNumber(limit.first(limit.size() - 1), 100);
    if (!count || *count == 0)
        return std::nullopt;
    if (limit.back() == 'm' && *count >= 2 && *count <= 8)
        record.minutes = *count;
    else if (limit.back() == 'p')
        record.problems = *count;
    else
        return std::nullopt;
    // Each number must lie from 0 to 144, the largest a problem shows.
    const std::optional<int> number1 = wholeNumber(f[4], LargestShown);
    const std::optional<int> number2 = wholeNumber(f[5], LargestShown);
    const std::optional<int> expected = wholeNumber(f[6], LargestShown);
    if (!number1 || !number2 || !expected)
        return std::nullopt;
    record.number1 = *number1;
    record.number2 = *number2;
    record.expected = *expected;
    // The answer is the one field taken as it stands, with no check of its text or length.
    record.answer = answerText(f[7]);
    if (f[8] != "1" && f[8] != "0")
        return std::nullopt;
    record.correct = f[8] == "1";
    // "12.3": a line cut short anywhere loses its tenth, or more.
    const QByteArrayView seconds = f[9];
    const qsizetype point = seconds.indexOf('.');
    // The point needs a digit before it and exactly one after it: "12.3" reads, while "12.", ".3"
    // and "12" do not.
    if (point < 1 || point != seconds.size() - 2)
        return std::nullopt;
    const std::optional<int> whole = wholeNumber(seconds.first(point), 9999);
    const std::optional<int> tenth = wholeNumber(seconds.sliced(point + 1), 9);
    if (!whole || !tenth)
        return std::nullopt;
    // "12.3" gives 12 × 10 + 3 = 123 tenths.
    record.tenths = *whole * 10 + *tenth;
    return record;
}
