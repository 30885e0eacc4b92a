// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options a teacher or a parent sets for the learner: the facts to practise, runs without a
// clock, the right answer shown, the misses practised again, and the records kept. They are read
// once from the settings file, the user's own over the machine's, into a plain value; the default
// value is the program as it is with no settings at all.
#pragma once

#include "common/problemtype.h"

#include <array>
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

// The facts of one problem type: two lists of numbers. For addition and multiplication the two
// numbers shown; for subtraction the answer and the number taken away; for division the answer and
// the divisor.
struct FactLists
{
    QList<int> first;
    QList<int> second;

    bool operator==(const FactLists &other) const { return first == other.first && second == other.second; }
    bool operator!=(const FactLists &other) const { return !(*this == other); }
};

struct TeacherSettings
{
    // By problem type; none keeps the drill's own draw of numbers from 1 to 10.
    std::array<std::optional<FactLists>, 4> facts;
    // Addition and multiplication facts shown either way round: 3 × 7 as well as 7 × 3.
    bool bothOrders = true;
    // 0 keeps the clock; 1 to 100 gives runs of that many problems without one.
    int problems = 0;
    bool showRightAnswer = false;
    bool reviewMisses = false;

    bool keepRecords = false;
    // Empty: the user's own data folder.
    QString recordsFolder;
    // Empty: the learner is the user logged in.
    QStringList learners;
    // An answer this quick, in seconds, counts as known by heart.
    int fastSeconds = 3;
    // Facts not yet known come more often.
    bool weakFirst = false;

    const std::optional<FactLists> &factsOf(ProblemType type) const { return facts[std::size_t(type)]; }
    std::optional<FactLists> &factsOf(ProblemType type) { return facts[std::size_t(type)]; }
    bool hasClock() const { return problems == 0; }
    // The problems of a run: 100 against the clock.
    int runLength() const { return hasClock() ? 100 : problems; }

    bool operator==(const TeacherSettings &other) const;
    bool operator!=(const TeacherSettings &other) const { return !(*this == other); }
};

// The settings' groups and keys, as administrators and scripts write them.
namespace SettingsKey {
inline constexpr const char *FactsOf[] = {
    "Facts/Addition", "Facts/Division", "Facts/Multiplication", "Facts/Subtraction"}; // by ProblemType
inline constexpr const char *BothOrders = "Facts/BothOrders";
inline constexpr const char *WeakFirst = "Facts/WeakFirst";
inline constexpr const char *Problems = "Run/Problems";
inline constexpr const char *ShowRightAnswer = "Run/ShowRightAnswer";
inline constexpr const char *ReviewMisses = "Run/ReviewMisses";
inline constexpr const char *Keep = "Records/Keep";
inline constexpr const char *Folder = "Records/Folder";
inline constexpr const char *Learners = "Records/Learners";
inline constexpr const char *FastSeconds = "Records/FastSeconds";
} // namespace SettingsKey

// A value that was refused, and why, in the user's language.
struct RefusedSetting
{
    QString file;
    QString key;
    QString value;
    QString reason;
};

struct ReadSettings
{
    TeacherSettings settings;
    QList<RefusedSetting> refused;
};

// The settings files, the machine's first and the user's last: on Linux those of $XDG_CONFIG_DIRS
// (/etc/xdg/vivaruv/vivaruv.conf) and then $XDG_CONFIG_HOME (~/.config/vivaruv/vivaruv.conf), on
// Windows the common application data folder's and then the user's local one.
QStringList settingsFiles();
// The file the settings window writes: the user's own.
QString userSettingsFile();

// The settings the files give, each key from the last file that gives it a good value, else its
// default; with every value refused on the way. A file that is missing or cannot be read gives
// nothing. Reads nothing else and writes nothing.
ReadSettings readTeacherSettings(const QStringList &files = settingsFiles());

// Checks a value as the settings file would hold it: why it would be refused, or nothing. For the
// settings window, which refuses a bad value before it is written.
std::optional<QString> settingsValueMistake(const char *key, const QString &value);

// Why a list of numbers of a fact would be refused ("1-13", "0" as a divisor), or nothing.
std::optional<QString> numberListMistake(const QString &list, bool divisors);

// The value of each key as the settings file writes it ("7 1-10", "true", "20").
QString factListsText(const FactLists &facts);

// Writes the settings into the file, leaving out every key whose value the earlier files (the
// machine's) or the defaults already give, so that what an administrator sets later still counts.
// Returns whether the file was written whole.
bool writeTeacherSettings(const TeacherSettings &settings, const QString &file = userSettingsFile(),
    const QStringList &earlierFiles = settingsFiles().mid(0, settingsFiles().size() - 1));
