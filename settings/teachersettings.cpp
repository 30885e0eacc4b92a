// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teachersettings.h"

#include "common/numberlist.h"

#include <cstring>
#include <functional>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The numbers a fact list may hold: 0 to 12, as far as the tables schools test go.
constexpr int SmallestNumber = 0;
constexpr int LargestNumber = 12;

struct Range
{
    int first, last;
};
constexpr Range ProblemsRange{0, 100};
constexpr Range FastSecondsRange{1, 20};

// A value as the file gives it: QSettings reads a value with commas as a list of texts.
QString valueText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

std::variant<QList<int>, QString> readList(const QString &list)
{
    const auto numbers = ReadNumberList(list, SmallestNumber, LargestNumber);
    if (const auto *mistake = std::get_if<NumberListMistake>(&numbers)) {
        switch (mistake->kind) {
        case NumberListMistake::NotAList:
            //: A refused value of the settings. %1 is what was written, such as "1..10".
            return QCoreApplication::translate("TeacherSettings",
                "\"%1\" is not a list of numbers and ranges such as \"2,5,10\" or \"1-10\"")
                .arg(list);
        case NumberListMistake::OutOfRange:
            //: A refused value of the settings: a number beyond what a list may hold.
            return QCoreApplication::translate("TeacherSettings", "%1 is not a number from %2 to %3")
                .arg(mistake->item)
                .arg(SmallestNumber)
                .arg(LargestNumber);
        case NumberListMistake::BackwardsRange:
            //: A refused value of the settings: a range such as "10-1" that runs downwards.
            return QCoreApplication::translate("TeacherSettings", "the range %1 runs backwards")
                .arg(mistake->item);
        }
    }
    return std::get<QList<int>>(numbers);
}

std::optional<QString> divisorMistake(const QList<int> &divisors)
{
    if (divisors.contains(0))
        //: A refused value of the settings: no problem may divide by 0.
        return QCoreApplication::translate("TeacherSettings", "a divisor of 0 is not allowed");
    return std::nullopt;
}

std::variant<FactLists, QString> readFactLists(const QString &value, bool isDivision)
{
    const QStringList lists
        = value.trimmed().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (lists.size() != 2)
        //: A refused value of the settings: a fact needs two lists of numbers, such as "7 1-10".
        return QCoreApplication::translate(
            "TeacherSettings", "not two lists of numbers separated by a blank, such as \"7 1-10\"");
    FactLists facts;
    for (int i = 0; i < 2; ++i) {
        auto numbers = readList(lists[i]);
        if (const auto *reason = std::get_if<QString>(&numbers))
            return *reason;
        (i == 0 ? facts.first : facts.second) = std::get<QList<int>>(numbers);
    }
    if (isDivision) {
        if (const std::optional<QString> reason = divisorMistake(facts.second))
            return *reason;
    }
    return facts;
}

std::optional<bool> readTruth(const QString &value)
{
    if (value.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

std::optional<int> readWholeIn(const QString &value, Range range)
{
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    if (!ok || number < range.first || number > range.last)
        return std::nullopt;
    return number;
}

QStringList readNames(const QVariant &value)
{
    QStringList names;
    const QStringList written
        = value.typeId() == QMetaType::QStringList ? value.toStringList() : QStringList{value.toString()};
    for (const QString &name : written) {
        const QString trimmed = name.simplified();
        if (!trimmed.isEmpty() && !names.contains(trimmed))
            names << trimmed;
    }
    return names;
}

// Each key: how it reads its value into the settings, or why it refuses it.
struct Key
{
    const char *name;
    std::function<std::optional<QString>(const QVariant &, TeacherSettings &)> read;
};

std::optional<QString> notTrueOrFalse()
{
    //: A refused value of the settings: a yes-or-no setting holds another word.
    return QCoreApplication::translate("TeacherSettings", "not true or false");
}

std::optional<QString> notWholeIn(Range range)
{
    //: A refused value of the settings: a setting that takes a whole number holds something else.
    return QCoreApplication::translate("TeacherSettings", "not a whole number from %1 to %2")
        .arg(range.first)
        .arg(range.last);
}

Key truthKey(const char *name, bool TeacherSettings::*member)
{
    return {name, [member](const QVariant &value, TeacherSettings &settings) -> std::optional<QString> {
                const std::optional<bool> truth = readTruth(valueText(value).trimmed());
                if (!truth)
                    return notTrueOrFalse();
                settings.*member = *truth;
                return std::nullopt;
            }};
}

Key wholeKey(const char *name, int TeacherSettings::*member, Range range)
{
    return {
        name, [member, range](const QVariant &value, TeacherSettings &settings) -> std::optional<QString> {
            const std::optional<int> number = readWholeIn(valueText(value), range);
            if (!number)
                return notWholeIn(range);
            settings.*member = *number;
            return std::nullopt;
        }};
}

Key factsKey(ProblemType type)
{
    return {SettingsKey::FactsOf[std::size_t(type)],
        [type](const QVariant &value, TeacherSettings &settings) -> std::optional<QString> {
            const QString text = valueText(value).trimmed();
            // Written but empty, the type keeps its own draw, also over a machine's choice.
            if (text.isEmpty()) {
                settings.factsOf(type).reset();
                return std::nullopt;
            }
            auto facts = readFactLists(text, type == ProblemType::Division);
            if (const auto *reason = std::get_if<QString>(&facts))
                return *reason;
            settings.factsOf(type) = std::get<FactLists>(facts);
            return std::nullopt;
        }};
}

const std::vector<Key> &keys()
{
    static const std::vector<Key> keys{
        factsKey(ProblemType::Addition),
        factsKey(ProblemType::Division),
        factsKey(ProblemType::Multiplication),
        factsKey(ProblemType::Subtraction),
        truthKey(SettingsKey::BothOrders, &TeacherSettings::bothOrders),
        truthKey(SettingsKey::WeakFirst, &TeacherSettings::weakFirst),
        wholeKey(SettingsKey::Problems, &TeacherSettings::problems, ProblemsRange),
        truthKey(SettingsKey::ShowRightAnswer, &TeacherSettings::showRightAnswer),
        truthKey(SettingsKey::ReviewMisses, &TeacherSettings::reviewMisses),
        truthKey(SettingsKey::Keep, &TeacherSettings::keepRecords),
        {SettingsKey::Folder,
            [](const QVariant &value, TeacherSettings &settings) -> std::optional<QString> {
                const QString folder = valueText(value).trimmed();
                if (!folder.isEmpty() && QDir::isRelativePath(folder))
                    //: A refused value of the settings: the folder for the records must be given whole.
                    return QCoreApplication::translate("TeacherSettings", "not a full path to a folder");
                settings.recordsFolder = QDir::cleanPath(folder);
                if (folder.isEmpty())
                    settings.recordsFolder.clear();
                return std::nullopt;
            }},
        {SettingsKey::Learners,
            [](const QVariant &value, TeacherSettings &settings) -> std::optional<QString> {
                settings.learners = readNames(value);
                return std::nullopt;
            }},
        wholeKey(SettingsKey::FastSeconds, &TeacherSettings::fastSeconds, FastSecondsRange),
    };
    return keys;
}

const Key *keyNamed(const QString &name)
{
    for (const Key &key : keys())
        if (name == QLatin1String(key.name))
            return &key;
    return nullptr;
}

// "[Facts] Multiplication", as the file writes a key.
QString shownKey(const QString &key)
{
    const qsizetype slash = key.indexOf(u'/');
    return slash < 0 ? key : QStringLiteral("[%1] %2").arg(key.left(slash), key.mid(slash + 1));
}

} // namespace

bool TeacherSettings::operator==(const TeacherSettings &other) const
{
    return facts == other.facts && bothOrders == other.bothOrders && problems == other.problems
        && showRightAnswer == other.showRightAnswer && reviewMisses == other.reviewMisses
        && keepRecords == other.keepRecords && recordsFolder == other.recordsFolder
        && learners == other.learners && fastSeconds == other.fastSeconds && weakFirst == other.weakFirst;
}

QStringList settingsFiles()
{
    QStringList files;
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        files.prepend(folder + QStringLiteral("/vivaruv/vivaruv.conf"));
    return files;
}

QString userSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/vivaruv/vivaruv.conf");
}

ReadSettings readTeacherSettings(const QStringList &files)
{
    ReadSettings read;
    for (const QString &file : files) {
        if (!QFileInfo::exists(file))
            continue;
        const QSettings settings(file, QSettings::IniFormat);
        if (settings.status() != QSettings::NoError) {
            //: A settings file that is there but cannot be read.
            read.refused.append({file, QString(), QString(),
                QCoreApplication::translate("TeacherSettings", "the file cannot be read")});
            continue;
        }
        for (const QString &name : settings.allKeys()) {
            if (name.isEmpty())
                continue;
            const QVariant value = settings.value(name);
            const Key *key = keyNamed(name);
            if (!key) {
                //: A refused line of the settings: a key the program does not know.
                read.refused.append({file, shownKey(name), valueText(value),
                    QCoreApplication::translate("TeacherSettings", "not a setting of this program")});
                continue;
            }
            // A refused value leaves what the earlier files or the defaults gave.
            TeacherSettings tried = read.settings;
            if (const std::optional<QString> reason = key->read(value, tried))
                read.refused.append({file, shownKey(name), valueText(value), *reason});
            else
                read.settings = tried;
        }
    }
    return read;
}

std::optional<QString> settingsValueMistake(const char *name, const QString &value)
{
    const Key *key = keyNamed(QString::fromLatin1(name));
    if (!key)
        return QCoreApplication::translate("TeacherSettings", "not a setting of this program");
    TeacherSettings settings;
    return key->read(value, settings);
}

std::optional<QString> numberListMistake(const QString &list, bool divisors)
{
    auto numbers = readList(list.trimmed());
    if (const auto *reason = std::get_if<QString>(&numbers))
        return *reason;
    return divisors ? divisorMistake(std::get<QList<int>>(numbers)) : std::nullopt;
}

QString factListsText(const FactLists &facts)
{
    return NumberListText(facts.first) + u' ' + NumberListText(facts.second);
}

bool writeTeacherSettings(
    const TeacherSettings &settings, const QString &file, const QStringList &earlierFiles)
{
    const TeacherSettings inherited = readTeacherSettings(earlierFiles).settings;
    QSettings written(file, QSettings::IniFormat);
    const auto put = [&written](const char *key, bool differs, const QVariant &value) {
        if (differs)
            written.setValue(QLatin1String(key), value);
        else
            written.remove(QLatin1String(key));
    };
    const auto truth = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    for (const ProblemType type : AllProblemTypes) {
        const std::optional<FactLists> &facts = settings.factsOf(type);
        put(SettingsKey::FactsOf[std::size_t(type)], facts != inherited.factsOf(type),
            facts ? factListsText(*facts) : QString());
    }
    put(SettingsKey::BothOrders, settings.bothOrders != inherited.bothOrders, truth(settings.bothOrders));
    put(SettingsKey::WeakFirst, settings.weakFirst != inherited.weakFirst, truth(settings.weakFirst));
    put(SettingsKey::Problems, settings.problems != inherited.problems, QString::number(settings.problems));
    put(SettingsKey::ShowRightAnswer, settings.showRightAnswer != inherited.showRightAnswer,
        truth(settings.showRightAnswer));
    put(SettingsKey::ReviewMisses, settings.reviewMisses != inherited.reviewMisses,
        truth(settings.reviewMisses));
    put(SettingsKey::Keep, settings.keepRecords != inherited.keepRecords, truth(settings.keepRecords));
    put(SettingsKey::Folder, settings.recordsFolder != inherited.recordsFolder, settings.recordsFolder);
    put(SettingsKey::Learners, settings.learners != inherited.learners, settings.learners);
    put(SettingsKey::FastSeconds, settings.fastSeconds != inherited.fastSeconds,
        QString::number(settings.fastSeconds));
    written.sync();
    return written.status() == QSettings::NoError;
}
