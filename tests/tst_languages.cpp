// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in each of its languages: which language the user's settings choose, English exactly as
// written where nothing else is chosen, every text fitting its control, the lists sorted and chosen by
// their items, and whole runs judged.
#include "common/controltable.h"
#include "common/fonts.h"
#include "common/languageways.h"
#include "common/numberlabel.h"
#include "common/signpicture.h"
#include "common/translations.h"
#include "drilltestkit.h"
#include "title/form2.h"
#include "title/frmabout.h"

#include <map>
#include <memory>
#include <optional>
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QRawFont>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextLayout>
#include <QtMath>

class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void languageChosen_data();
    void languageChosen();
    void languageFromTheEnvironment_data();
    void languageFromTheEnvironment();
    void englishStaysExact_data();
    void englishStaysExact();
    void sortedListFollowsCollation();

    void windowsNameOnlyFacesTheMachineHas_data();
    void windowsNameOnlyFacesTheMachineHas();
    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void captionsGrowOnlyIntoFreeSpace_data();
    void captionsGrowOnlyIntoFreeSpace();
    void listsChooseByItem_data();
    void listsChooseByItem();
    void englishListIsSorted();
    void schoolSigns_data();
    void schoolSigns();
    void wholeRun_data();
    void wholeRun();
    void numbersInTheLanguagesDigits();
    void percentSignStandsAsTheLanguageWritesIt_data();
    void percentSignStandsAsTheLanguageWritesIt();
    void rightToLeftLanguagesMirrorTheWindows_data();
    void rightToLeftLanguagesMirrorTheWindows();
    void messagesInTheLanguage_data();
    void messagesInTheLanguage();
    void accessKeysPressTheirButtons_data();
    void accessKeysPressTheirButtons();
};

namespace {

// Every language the program has a translation for, as its resources hold them: "de", "pt_BR".
QStringList translatedLanguages()
{
    QStringList languages;
    for (const QString &file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("vivaruv_*.qm")}))
        languages << file.mid(8).chopped(3);
    return languages;
}

// The problem types and time limits by their place in the lists' own order.
enum ProblemType { Addition, Division, Multiplication, Subtraction };
const char *const problemTypeNames[] = {"Addition", "Division", "Multiplication", "Subtraction"};
const char *const signOf[] = {"imgAdd", "imgDivide", "imgMult", "imgMinus"};

const QString timeMessage = QStringLiteral("How long do you want to have to do 100 problems");
const QString typeMessage = QStringLiteral("Please select the type of problem you would like!!");
const QString finishMessage = QStringLiteral("Good Job! You finished all 100 Problems");
const QString timeUpMessage = QStringLiteral("Time is Up!!");

QString drillText(const char *english)
{
    return QCoreApplication::translate("Form1", english);
}

// Every caption and list item of a window, by control, with list items joined by "|".
QMap<QString, QString> shownTexts(const QWidget *window)
{
    QMap<QString, QString> texts;
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->pixmap().isNull() && !dynamic_cast<const SignPicture *>(label))
            texts.insert(label->objectName(), label->text());
    for (const QPushButton *button : window->findChildren<QPushButton *>())
        texts.insert(button->objectName(), button->text());
    for (const QComboBox *list : window->findChildren<QComboBox *>()) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        texts.insert(list->objectName(), items.join(u'|'));
    }
    return texts;
}

// Picks the item that has the given place in the list's own order, with the keyboard as a user does.
void chooseItem(QComboBox *list, int place)
{
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = list->findData(place); i > 0; --i)
        QTest::keyClick(list, Qt::Key_Down);
}

QString rightAnswer(int problemType, int a, int b)
{
    switch (problemType) {
    case Addition:
        return QString::number(a + b);
    case Division:
        return QString::number(a / b);
    case Multiplication:
        return QString::number(a * b);
    default:
        return QString::number(a - b);
    }
}

// Where a caption's ink reaches in a control, from the control's left and top edges.
struct Reach
{
    int right;
    int bottom;
};

Reach inkReach(const QWidget *control, const QString &caption)
{
    // The baseline stands as low as the line's tallest face puts it, and a face that writes another
    // script may stand taller than the control's own.
    QTextLayout layout(caption, control->font(), control);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QRect ink = control->fontMetrics().tightBoundingRect(caption);
    return {ink.right() + 1, qRound(line.ascent()) + ink.bottom() + 1};
}

QString plain(QString caption)
{
    return caption.remove(u'&');
}

// The access key of a caption, in lower case, or nothing.
QChar accessKey(const QString &caption)
{
    const qsizetype amp = caption.indexOf(u'&');
    return amp >= 0 && amp + 1 < caption.size() ? caption.at(amp + 1).toLower() : QChar();
}

// The key that Alt presses a button with: its shortcut where the caption shows no access key, or the
// caption's access key; in lower case, or nothing.
QChar buttonKey(const QPushButton *button)
{
    if (button->shortcut().isEmpty())
        return accessKey(button->text());
    const QKeyCombination combination = button->shortcut()[0];
    if (combination.keyboardModifiers() != Qt::AltModifier)
        return QChar();
    return QChar(char16_t(combination.key())).toLower();
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace

void TestLanguages::initTestCase()
{
    // A language added later is tested like these without further ado.
    for (const char *language : {"ar", "de", "es", "fr", "he", "hi", "id", "it", "ja", "nb", "nl", "nn", "pl",
             "pt_BR", "ru", "sv", "tr", "uk", "zh_CN"})
        QVERIFY2(translatedLanguages().contains(QString::fromLatin1(language)), language);
}

void TestLanguages::cleanup()
{
    QLocale::setDefault(QLocale::system());
}

void TestLanguages::languageChosen_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("undo");

    const QString english = QStringLiteral("en");
    QTest::newRow("German of Germany") << QStringList{"de-DE"} << "de"
                                       << "&Rückgängig";
    QTest::newRow("German of Austria finds German") << QStringList{"de-AT"} << "de"
                                                    << "&Rückgängig";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR"
                                          << "&Desfazer";
    QTest::newRow("the first language that has a translation")
        << QStringList{"ko-KR", "fr-FR", "de-DE"} << "fr"
        << "&Annuler";
    QTest::newRow("Dutch of Belgium") << QStringList{"nl-BE"} << "nl"
                                      << "&Ongedaan maken";
    QTest::newRow("Russian") << QStringList{"ru-RU"} << "ru"
                             << "Отменить действие (&U)";
    QTest::newRow("English first wins over German") << QStringList{"en-GB", "de-DE"} << english << "&Undo";
    QTest::newRow("the C locale") << QStringList{"C"} << english << "&Undo";
    QTest::newRow("no translation at all") << QStringList{"ko-KR", "pt-PT"} << english << "&Undo";
    QTest::newRow("no languages") << QStringList{} << english << "&Undo";
    QTest::newRow("a name Qt does not know is passed over") << QStringList{"xx", "de-DE"} << "de"
                                                            << "&Rückgängig";
}

void TestLanguages::languageChosen()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QFETCH(QString, undo);

    const Translations translations(uiLanguages);
    QCOMPARE(translations.language(), language);
    // Qt's own texts come in the same language: the answer box's menu, the OK button.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), undo);
}

void TestLanguages::languageFromTheEnvironment_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");

    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=it_IT.UTF-8"} << "it";
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=it_IT.UTF-8", "LC_ALL=es_ES.UTF-8"} << "es";
    QTest::newRow("LANGUAGE before all, in its order")
        << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=es_ES.UTF-8", "LANGUAGE=fi:nl:fr"} << "nl";
    QTest::newRow("LANGUAGE with English first") << QStringList{"LANG=ru_RU.UTF-8", "LANGUAGE=en:ru"} << "en";
    QTest::newRow("Brazil") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR";
    QTest::newRow("nothing set") << QStringList{} << "en";
    QTest::newRow("the C locale") << QStringList{"LANG=C"} << "en";
    QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "en";
    QTest::newRow("LC_ALL=C outweighs LANGUAGE")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=de", "LC_ALL=C"} << "en";
    QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << "en";
    QTest::newRow("a language without a translation") << QStringList{"LANG=ko_KR.UTF-8"} << "en";
}

void TestLanguages::languageFromTheEnvironment()
{
#ifdef Q_OS_WIN
    QSKIP("Windows takes the languages from its display language, not from the environment");
#endif
    QFETCH(QStringList, environment);
    QFETCH(QString, language);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(variable));
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(VIVARUV_LANGUAGE_PROBE), {});
    QVERIFY(probe.waitForFinished(10000));
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), language);
}

void TestLanguages::englishStaysExact_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::newRow("C locale") << QStringList{"C"};
    QTest::newRow("American English") << QStringList{"en-US"};
    QTest::newRow("British English") << QStringList{"en-GB", "de-DE"};
    QTest::newRow("Korean, which has no translation") << QStringList{"ko-KR"};
}

void TestLanguages::englishStaysExact()
{
    QFETCH(QStringList, uiLanguages);

    const Translations translations(uiLanguages);
    QCOMPARE(translations.language(), QStringLiteral("en"));

    const std::unique_ptr<QWidget> title(new frmAbout);
    const QMap<QString, QString> titleTexts{
        {"cmdOK", "OK"},
        {"cmdSysInfo", "&About"},
        {"lblDescription", "Programmed by: Derazara "},
        {"lblTitle", "Vivaruv"},
        {"lblVersion", "Version " VIVARUV_VERSION},
    };
    QCOMPARE(shownTexts(title.get()), titleTexts);

    const std::unique_ptr<QWidget> information(new Form2);
    const QMap<QString, QString> informationTexts{
        {"Label1", ""},
        {"Label2", "Derazara\n12 Example Lane\nSampletown 01234"},
        {"Command1", "&Back"},
        {"Label3", "If you find any bugs, please email me at derazara@example.org"},
        {"Label4", "Thanks for downloading this program"},
    };
    QCOMPARE(shownTexts(information.get()), informationTexts);

    DrillWindow drill;
    const QMap<QString, QString> drillTexts{
        {"cmdStop", "Sto&p"},
        {"cmdCheck", "&Check"},
        {"cmdExit", "E&xit"},
        {"cmdStart", "&Start"},
        {"cboTimer",
            "Two Minutes|Three Minutes|Four Minutes|Five Minutes|Six Minutes|Seven Minutes|Eight Minutes"},
        {"cboProblem", "Addition|Division|Multiplication|Subtraction"},
        {"Label5", "%"},
        {"lblPercent", "100"},
        {"Label", "Percent Correct:"},
        {"lblLeft", "100"},
        {"Label11", "Problems Left:"},
        {"lblWrong", "0"},
        {"Label9", "Wrong:"},
        {"lblCorrect", "0"},
        {"Label7", "Correct:"},
        {"Label6", ":"},
        {"lblSecond", "0"},
        {"lblmin", "0"},
        {"Label3", "Time Left"},
        {"lblNum2", "00"},
        {"lblNum1", "00"},
        {"imgTest1", ""},
        {"imgtest2", ""},
        {"Label2", "Time "},
        {"Label1", "Problems"},
    };
    QCOMPARE(shownTexts(drill.form()), drillTexts);
    QCOMPARE(drill.answerBox()->accessibleName(), QStringLiteral("Answer"));

    QStringList okButtons;
    MessageBoxWatcher watcher([&okButtons] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        okButtons << box->button(QMessageBox::Ok)->text();
    });
    drill.start(QString(), QString());
    QCOMPARE(watcher.texts(), (QStringList{timeMessage, typeMessage}));
    QCOMPARE(okButtons, (QStringList{"OK", "OK"}));
}

void TestLanguages::sortedListFollowsCollation()
{
    // Code-point order would give "Birne", "Zebra", "apple", "Äpfel"; a German reader finds the umlaut
    // with its plain letter and small and capital letters together.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QWidget window;
    QComboBox *sorted = nullptr;
    QComboBox *unsorted = nullptr;
    buildControls(&window,
        {
            {&sorted, "sorted", ControlKind::List, "", 0, 0, 1500, 315, 8.25, ControlSetting::Sorted},
            {&unsorted, "unsorted", ControlKind::List, "", 0, 400, 1500, 315, 8.25, ControlSetting::None},
        });
    const QStringList items{"Zebra", "Äpfel", "apple", "Birne"};
    setListItems(sorted, items);
    setListItems(unsorted, items);

    QStringList sortedTexts;
    QList<int> sortedPlaces;
    for (int i = 0; i < sorted->count(); ++i) {
        sortedTexts << sorted->itemText(i);
        sortedPlaces << sorted->itemData(i).toInt();
    }
    QCOMPARE(sortedTexts, (QStringList{"Äpfel", "apple", "Birne", "Zebra"}));
    QCOMPARE(sortedPlaces, (QList<int>{1, 2, 3, 0}));
    for (int i = 0; i < unsorted->count(); ++i) {
        QCOMPARE(unsorted->itemText(i), items.at(i));
        QCOMPARE(unsorted->itemData(i).toInt(), i);
    }
    QCOMPARE(sorted->currentIndex(), -1);
    QCOMPARE(unsorted->currentIndex(), -1);
}

void TestLanguages::windowsNameOnlyFacesTheMachineHas_data()
{
    addLanguageRows();
    QTest::newRow("en") << QStringLiteral("en");
}

// Qt looks through fontconfig's whole list of faces, for each script in a text, for every named face it
// cannot find and whenever a font names more than one face: each such face slows the first text of
// every window. So a window names one face the controls were made for, and at most one face beside
// it, that of the language's script; only faces the machine has; and the script's face writes every
// letter of the language's texts that the window's face cannot.
void TestLanguages::windowsNameOnlyFacesTheMachineHas()
{
    QFETCH(QString, language);
    const Translations translations({language});
    const QStringList installed = QFontDatabase::families();

    const QStringList families = designFamilies();
    QVERIFY2(!families.isEmpty() && families.size() <= 2, qPrintable(families.join(u", ")));
    for (const QString &face : families)
        QVERIFY2(installed.contains(face, Qt::CaseInsensitive), qPrintable(face));
    for (const double points : {8.25, 13.5, 24.0})
        QCOMPARE(designFont(points).families(), families);

    const QRawFont windowFace = QRawFont::fromFont(QFont(families.first()));
    const std::optional<QRawFont> scriptFace
        = families.size() == 2 ? std::optional(QRawFont::fromFont(QFont(families.last()))) : std::nullopt;
    QString missing;
    const frmAbout title;
    const DrillWindow drill;
    const Form2 information;
    for (const QWidget *window : std::initializer_list<const QWidget *>{&title, drill.form(), &information}) {
        for (const QString &text : shownTexts(window)) {
            for (const uint letter : text.toUcs4()) {
                if (!QChar::isLetterOrNumber(letter) || windowFace.supportsCharacter(letter))
                    continue;
                if (!scriptFace || !scriptFace->supportsCharacter(letter))
                    missing += QString::fromUcs4(reinterpret_cast<const char32_t *>(&letter), 1);
            }
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // A language whose letters the window's face writes names no other face.
    if (scriptFace) {
        bool needed = false;
        for (const LanguageWays &ways : languageWays())
            needed |= language == QLatin1String(ways.language) && ways.scriptFace;
        QVERIFY(needed);
    }
}

void TestLanguages::textsFitTheirControls_data()
{
    addLanguageRows();
    QTest::newRow("en") << QStringLiteral("en");
}

void TestLanguages::textsFitTheirControls()
{
    QFETCH(QString, language);
    const Translations translations({language});
    QCOMPARE(translations.language(), language);

    DrillWindow drill;
    const std::unique_ptr<QWidget> title(new frmAbout);
    const std::unique_ptr<QWidget> information(new Form2);
    QStringList clipped;
    for (const QWidget *window : {static_cast<QWidget *>(drill.form()), title.get(), information.get()}) {
        std::map<QChar, QString> keys;
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            const QString caption = label->text();
            if (caption.isEmpty() || !label->pixmap().isNull())
                continue;
            if (label->wordWrap()) {
                // A label that wraps must hold all its lines, and each word on a line of its own.
                const QRect lines = label->fontMetrics().boundingRect(
                    QRect(0, 0, label->width(), 10000), Qt::TextWordWrap | label->alignment(), caption);
                if (lines.height() > label->height() || lines.width() > label->width())
                    clipped << QStringLiteral("%1 \"%2\" needs %3 x %4 in %5 x %6")
                                   .arg(label->objectName(), caption)
                                   .arg(lines.width())
                                   .arg(lines.height())
                                   .arg(label->width())
                                   .arg(label->height());
                continue;
            }
            const Reach reach = inkReach(label, caption);
            if (reach.right > label->width() || reach.bottom > label->height())
                clipped << QStringLiteral("%1 \"%2\" reaches %3 x %4 in %5 x %6")
                               .arg(label->objectName(), caption)
                               .arg(reach.right)
                               .arg(reach.bottom)
                               .arg(label->width())
                               .arg(label->height());
        }
        for (const QPushButton *button : window->findChildren<QPushButton *>()) {
            // The caption keeps a margin from the button's frame on either side.
            int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
#ifdef Q_OS_WIN
            // Windows' font engine rounds each glyph's advance to whole pixels, so a caption
            // measures a pixel or so wider there; a pixel of each margin is left to that.
            margin -= 1;
#endif
            const QString caption = plain(button->text());
            const int needed = button->fontMetrics().horizontalAdvance(caption) + 2 * margin;
            if (needed > button->width())
                clipped << QStringLiteral("%1 \"%2\" needs %3 in %4")
                               .arg(button->objectName(), caption)
                               .arg(needed)
                               .arg(button->width());
            if (const QChar key = buttonKey(button); !key.isNull()) {
                QVERIFY2(!keys.count(key),
                    qPrintable(QStringLiteral("%1 and %2 share the access key %3")
                                   .arg(keys[key], button->objectName(), key)));
                keys[key] = button->objectName();
            }
        }
        for (const QComboBox *list : window->findChildren<QComboBox *>()) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            const QRect field = list->style()->subControlRect(
                QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            for (int i = 0; i < list->count(); ++i) {
                const int needed = list->fontMetrics().horizontalAdvance(list->itemText(i));
                if (needed > field.width())
                    clipped << QStringLiteral("%1 \"%2\" needs %3 in %4")
                                   .arg(list->objectName(), list->itemText(i))
                                   .arg(needed)
                                   .arg(field.width());
            }
        }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
}

// Where each control of the three windows stands, by window and name, in the language installed now:
// from the window's leading edge, so that a window laid out from right to left compares with one laid
// out from left to right. Controls that keep their own direction inside a mirrored window (Hebrew's
// problem row) are named in ownDirection.
QMap<QString, QRect> controlPlaces(QStringList *ownDirection = nullptr)
{
    DrillWindow drill;
    const std::unique_ptr<QWidget> title(new frmAbout);
    const std::unique_ptr<QWidget> information(new Form2);
    QMap<QString, QRect> places;
    for (const QWidget *window : {static_cast<QWidget *>(drill.form()), title.get(), information.get()})
        for (const QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!control->objectName().isEmpty() && !control->isHidden()) {
                const QString key = window->objectName() + u'.' + control->objectName();
                places.insert(key, QStyle::visualRect(window->layoutDirection(), window->rect(), control->geometry()));
                if (ownDirection && control->layoutDirection() != window->layoutDirection())
                    ownDirection->append(key);
            }
    return places;
}

void TestLanguages::captionsGrowOnlyIntoFreeSpace_data()
{
    addLanguageRows();
}

void TestLanguages::captionsGrowOnlyIntoFreeSpace()
{
    QFETCH(QString, language);
    const QMap<QString, QRect> english = controlPlaces();
    const Translations translations({language});
    QStringList ownDirection;
    const QMap<QString, QRect> translated = controlPlaces(&ownDirection);
    QCOMPARE(translated.keys(), english.keys());
    for (auto control = translated.cbegin(); control != translated.cend(); ++control) {
        const QRect designed = english.value(control.key());
        if (control.value() == designed || ownDirection.contains(control.key()))
            continue;
        // Turkish writes the percent sign before the number.
        if (::schoolSigns(language).percentSignFirst
            && (control.key().endsWith(u".Label5") || control.key().endsWith(u".lblPercent")))
            continue;
        // Only a caption grows, away from its leading edge and down, keeping its top and that edge.
        QCOMPARE(control.value().topLeft(), designed.topLeft());
        QVERIFY2(control.value().height() >= designed.height(), qPrintable(control.key()));
        QVERIFY2(control.value().width() >= designed.width(), qPrintable(control.key()));
        const QString window = control.key().section(u'.', 0, 0);
        for (auto other = translated.cbegin(); other != translated.cend(); ++other) {
            if (other.key() == control.key() || other.key().section(u'.', 0, 0) != window)
                continue;
            // It grows only into space that the design left free. The design lets the caption rows
            // overlap by one pixel row (15 twips): those rows stay shared, and no more.
            const QRect grownAcross = control.value().adjusted(designed.width(), 0, 0, 0);
            const QRect grownDown = control.value().adjusted(0, designed.height(), 0, 0);
            QRect taken = other.value();
            const QRect sharedByDesign = designed & english.value(other.key());
            if (!sharedByDesign.isEmpty() && sharedByDesign.bottom() == taken.bottom())
                taken.setBottom(sharedByDesign.top() - 1);
            else if (!sharedByDesign.isEmpty() && sharedByDesign.top() == taken.top())
                taken.setTop(sharedByDesign.bottom() + 1);
            QVERIFY2(!grownAcross.intersects(taken) && !grownDown.intersects(taken),
                qPrintable(QStringLiteral("%1 grows onto %2").arg(control.key(), other.key())));
        }
    }
}

void TestLanguages::listsChooseByItem_data()
{
    addLanguageRows();
}

// English keeps its list sorted as written: Addition, Division, Multiplication, Subtraction.
void TestLanguages::englishListIsSorted()
{
    DrillWindow drill;
    QStringList shown;
    for (int i = 0; i < drill.list("cboProblem")->count(); ++i)
        shown << drill.list("cboProblem")->itemText(i);
    QCOMPARE(shown, (QStringList{"Addition", "Division", "Multiplication", "Subtraction"}));
}

void TestLanguages::listsChooseByItem()
{
    QFETCH(QString, language);
    QLocale::setDefault(QLocale(language));
    const Translations translations({language});

    DrillWindow drill;
    QComboBox *problems = drill.list("cboProblem");
    QComboBox *times = drill.list("cboTimer");

    // The problem list in the order schools teach the types, which no collation gives: addition,
    // subtraction, multiplication, division; each item the translation of its type.
    QCOMPARE(problems->count(), 4);
    QList<int> types;
    for (int i = 0; i < problems->count(); ++i) {
        types << problems->itemData(i).toInt();
        QCOMPARE(problems->itemText(i), drillText(problemTypeNames[problems->itemData(i).toInt()]));
    }
    QCOMPARE(types, (QList<int>{Addition, Subtraction, Multiplication, Division}));

    // The time list keeps its order, two minutes to eight.
    QCOMPARE(times->count(), 7);
    for (int i = 0; i < times->count(); ++i)
        QCOMPARE(times->itemData(i).toInt(), i);

    // Each time limit gives its minutes, whatever the item says.
    for (int place = 0; place < 7; ++place) {
        MessageBoxWatcher watcher;
        chooseItem(problems, Addition);
        chooseItem(times, place);
        QTest::mouseClick(drill.button("cmdStart"), Qt::LeftButton);
        QVERIFY(watcher.messages.isEmpty());
        QCOMPARE(drill.text("lblmin"), QString::number(place + 2));
        QTest::mouseClick(drill.button("cmdStop"), Qt::LeftButton);
    }
}

void TestLanguages::schoolSigns_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("times");
    QTest::addColumn<QString>("divide");

    // Every language says which signs its schools write: none falls back on English's without saying so.
    QStringList languages = translatedLanguages();
    for (const LanguageWays &ways : languageWays()) {
        QVERIFY2(languages.removeAll(QString::fromLatin1(ways.language)) == 1, ways.language);
        QTest::newRow(ways.language) << QString::fromLatin1(ways.language) << QString::fromLatin1(ways.signs.times)
                                     << QString::fromLatin1(ways.signs.divide);
    }
    QVERIFY2(languages.isEmpty(), qPrintable(languages.join(u' ')));
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("times") << QStringLiteral("divide");
}

void TestLanguages::schoolSigns()
{
    QFETCH(QString, language);
    QFETCH(QString, times);
    QFETCH(QString, divide);
    const Translations translations({language});
    QCOMPARE(textLanguage(), language);

    DrillWindow drill;
    const auto shownSign = [&drill](const char *image) {
        return QString::fromLatin1(static_cast<SignPicture *>(drill.label(image))->sign());
    };
    QCOMPARE(shownSign("imgMult"), times);
    QCOMPARE(shownSign("imgDivide"), divide);
    QCOMPARE(shownSign("imgAdd"), QStringLiteral("plus"));
    QCOMPARE(shownSign("imgMinus"), QStringLiteral("minus"));
    QCOMPARE(shownSign("Image1"), QStringLiteral("equals"));

    // A division run shows the school's sign, drawn.
    chooseItem(drill.list("cboProblem"), Division);
    chooseItem(drill.list("cboTimer"), 0);
    QTest::mouseClick(drill.button("cmdStart"), Qt::LeftButton);
    QCOMPARE(drill.visibleSign(), QStringLiteral("imgDivide"));
    const QImage shown = drill.label("imgDivide")->grab().toImage();
    const SignColours colours = signColours(drill.form()->palette());
    const QImage drawn = drawSign(qPrintable(divide), shown.size(), colours);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QVERIFY2((shown.pixelColor(x, y) == colours.stroke) == (drawn.pixelColor(x, y) == colours.stroke),
                qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
}

// Arabic shows every number of its windows in the Arabic-Indic digits its schools write, through a
// whole run and its clock, while the program reads and compares the labels' texts as ever; every
// other language shows ASCII digits.
void TestLanguages::numbersInTheLanguagesDigits()
{
    QStringList languages = translatedLanguages();
    languages << QStringLiteral("en");
    for (const QString &language : languages) {
        const Translations translations({language});
        const bool arabic = language == u"ar";
        const auto shown = [](const QLabel *label) {
            const auto *number = dynamic_cast<const NumberLabel *>(label);
            return number ? number->shownText() : label->text();
        };
        const auto written = [arabic](const QString &ascii) {
            QString text = ascii;
            if (arabic) {
                for (QChar &c : text) {
                    if (c.isDigit())
                        c = QChar(char16_t(0x0660 + c.digitValue()));
                    else if (c == u'%')
                        c = QChar(u'\u066a');
                }
            }
            return text;
        };
        const char *const numbers[] = {
            "lblNum1", "lblNum2", "lblCorrect", "lblWrong", "lblLeft", "lblPercent", "lblmin", "lblSecond", "Label5"};

        DrillWindow drill;
        MessageBoxWatcher watcher;
        chooseItem(drill.list("cboProblem"), Division);
        chooseItem(drill.list("cboTimer"), 0);
        drill.random.queueOperands({10, 10});
        QTest::mouseClick(drill.button("cmdStart"), Qt::LeftButton);
        for (int answered = 0; answered < 100; ++answered) {
            for (const char *name : numbers)
                QVERIFY2(shown(drill.label(name)) == written(drill.text(name)),
                    qPrintable(QStringLiteral("%1 %2: %3").arg(language, QLatin1String(name), shown(drill.label(name)))));
            // The answer typed in the digits of the language's school, or ASCII.
            const QStringList problem = drill.problem().split(u' ');
            drill.answer(written(QString::number(problem.first().toInt() / problem.last().toInt())));
            if (answered == 0)
                drill.tick(75);
        }
        QCOMPARE(drill.text("lblCorrect"), QStringLiteral("100"));
        QCOMPARE(shown(drill.label("lblPercent")), written(QStringLiteral("100")));
        QCOMPARE(shown(drill.label("lblmin")) + u':' + shown(drill.label("lblSecond")), written(QStringLiteral("0:45")));
        // The title window's version too.
        frmAbout title;
        QCOMPARE(shown(title.findChild<QLabel *>(QStringLiteral("lblVersion"))).contains(written(QStringLiteral(VIVARUV_VERSION))), true);
    }
}

void TestLanguages::percentSignStandsAsTheLanguageWritesIt_data()
{
    addLanguageRows();
    QTest::newRow("en") << "en";
}

void TestLanguages::percentSignStandsAsTheLanguageWritesIt()
{
    QFETCH(QString, language);
    const Translations translations({language});
    // Turkish writes "%67"; the other languages "67 %" or "67%".
    const bool signFirst = language == u"tr";

    DrillWindow drill;
    chooseItem(drill.list("cboProblem"), Addition);
    chooseItem(drill.list("cboTimer"), 0);
    drill.random.queueOperands({3, 4, 5, 5});
    QTest::mouseClick(drill.button("cmdStart"), Qt::LeftButton);
    drill.answer(QStringLiteral("7"));
    drill.answer(QStringLiteral("1"));
    QCOMPARE(drill.text("lblPercent"), QStringLiteral("50"));

    // Where each label's ink stands in the window, as painted.
    const auto ink = [](QLabel *label) {
        const QImage picture = label->grab().toImage();
        const QColor background = label->palette().color(label->backgroundRole());
        int left = picture.width(), right = -1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < qGray(background.rgb()) - 64) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        const int shift = label->geometry().left();
        const qreal ratio = picture.devicePixelRatio();
        return std::pair{qFloor(left / ratio) + shift, qFloor(right / ratio) + shift};
    };
    const auto [numberLeft, numberRight] = ink(drill.label("lblPercent"));
    const auto [signLeft, signRight] = ink(drill.label("Label5"));
    QVERIFY(numberRight >= numberLeft && signRight >= signLeft);
    // Side by side, at most a blank apart.
    const int gap = signFirst ? numberLeft - signRight : signLeft - numberRight;
    QVERIFY2(gap > 0 && gap < drill.label("Label5")->fontMetrics().horizontalAdvance(u' ') + 4,
        qPrintable(QStringLiteral("the sign and the number stand %1 px apart").arg(gap)));
}

void TestLanguages::rightToLeftLanguagesMirrorTheWindows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("problemRightToLeft");
    // Arabic schools write arithmetic right to left like the text, Hebrew schools left to right.
    QTest::newRow("Arabic") << "ar" << true << true;
    QTest::newRow("Hebrew") << "he" << true << false;
    QTest::newRow("German") << "de" << false << false;
}

void TestLanguages::rightToLeftLanguagesMirrorTheWindows()
{
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, problemRightToLeft);
    {
        const Translations translations({language});
        QCOMPARE(QApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

        DrillWindow drill;
        chooseItem(drill.list("cboProblem"), Multiplication);
        chooseItem(drill.list("cboTimer"), 0);
        drill.random.queueOperands({7, 8});
        QTest::mouseClick(drill.button("cmdStart"), Qt::LeftButton);
        QCOMPARE(drill.problem(), QStringLiteral("7 imgMult 8"));

        const auto leftOf = [](const QWidget *a, const QWidget *b) {
            return a->geometry().right() < b->geometry().left();
        };
        // The problem: the first number, the sign, the second number, "=", the answer box and Check
        // beside the box it checks.
        const QWidget *const problem[] = {drill.label("lblNum1"), drill.label("imgMult"), drill.label("lblNum2"),
            drill.label("Image1"), drill.answerBox(), drill.button("cmdCheck")};
        for (std::size_t i = 1; i < std::size(problem); ++i) {
            const QWidget *before = problem[i - 1];
            const QWidget *after = problem[i];
            QVERIFY2(problemRightToLeft ? leftOf(after, before) : leftOf(before, after),
                qPrintable(after->objectName()));
        }
        // Each caption stands before its value.
        QCOMPARE(leftOf(drill.label("lblCorrect"), drill.label("Label7")), rightToLeft);
        QCOMPARE(leftOf(drill.list("cboProblem"), drill.label("Label1")), rightToLeft);
        QCOMPARE(leftOf(drill.button("cmdExit"), drill.button("cmdStart")), rightToLeft);

        // The operands, typed answers and the clock still read as numbers.
        drill.answer(QStringLiteral("56"));
        QCOMPARE(drill.text("lblCorrect"), QStringLiteral("1"));
        QCOMPARE(drill.answerBox()->isRightToLeft(), rightToLeft && problemRightToLeft);
    }
    // Leaving the language lays the next windows out from left to right again.
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
}

void TestLanguages::wholeRun_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("problemType");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("shown");
    for (const QString &language : translatedLanguages()) {
        const auto row = [&language](const char *type) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(language), type) << language;
        };
        row("addition") << int(Addition) << 3 << 8 << QStringLiteral("3 imgAdd 8");
        row("division") << int(Division) << 7 << 8 << QStringLiteral("56 imgDivide 8");
        row("multiplication") << int(Multiplication) << 7 << 8 << QStringLiteral("7 imgMult 8");
        row("subtraction") << int(Subtraction) << 3 << 8 << QStringLiteral("8 imgMinus 3");
    }
}

void TestLanguages::wholeRun()
{
    QFETCH(QString, language);
    QFETCH(int, problemType);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, shown);
    QLocale::setDefault(QLocale(language));
    const Translations translations({language});

    DrillWindow drill;
    MessageBoxWatcher watcher;
    chooseItem(drill.list("cboProblem"), problemType);
    chooseItem(drill.list("cboTimer"), 0);
    QCOMPARE(drill.text("cboProblem"), drillText(problemTypeNames[problemType]));
    QCOMPARE(drill.text("cboTimer"), drillText("Two Minutes"));
    drill.random.queueOperands({a, b, 5, 5});
    QTest::mouseClick(drill.button("cmdStart"), Qt::LeftButton);
    QVERIFY(watcher.messages.isEmpty());
    QVERIFY(!drill.button("cmdStart")->isEnabled());
    QCOMPARE(drill.visibleSign(), QString::fromLatin1(signOf[problemType]));
    QCOMPARE(drill.problem(), shown);
    QCOMPARE(drill.text("lblmin"), QStringLiteral("2"));

    // The problem on display was a and b in the manner of the type; the answer is judged by it.
    const QStringList operands = shown.split(u' ');
    drill.answer(rightAnswer(problemType, operands.first().toInt(), operands.last().toInt()));
    QCOMPARE(drill.text("lblCorrect"), QStringLiteral("1"));
    drill.answer(QStringLiteral("1000"));
    QCOMPARE(drill.text("lblCorrect"), QStringLiteral("1"));
    QCOMPARE(drill.text("lblWrong"), QStringLiteral("1"));
    QCOMPARE(drill.text("lblLeft"), QStringLiteral("98"));
    QCOMPARE(drill.text("lblPercent"), QStringLiteral("50"));

    // The run goes on to its hundredth answer and finishes with its message in the language.
    for (int left = 98; left > 0; --left) {
        const QStringList problem = drill.problem().split(u' ');
        drill.answer(rightAnswer(problemType, problem.first().toInt(), problem.last().toInt()));
    }
    QCOMPARE(watcher.texts(), QStringList{drillText("Good Job! You finished all 100 Problems")});
    QCOMPARE(drill.text("lblCorrect"), QStringLiteral("99"));
    QCOMPARE(drill.text("lblLeft"), QStringLiteral("0"));
    QCOMPARE(drill.text("lblPercent"), QStringLiteral("99"));
    QVERIFY(drill.button("cmdStart")->isEnabled());
}

void TestLanguages::messagesInTheLanguage_data()
{
    addLanguageRows();
}

void TestLanguages::messagesInTheLanguage()
{
    QFETCH(QString, language);
    const Translations translations({language});
    const QString ok = QCoreApplication::translate("QPlatformTheme", "OK");

    DrillWindow drill;
    QStringList okButtons;
    MessageBoxWatcher watcher([&okButtons] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        okButtons << box->button(QMessageBox::Ok)->text();
    });
    drill.start(QString(), QString());
    chooseItem(drill.list("cboProblem"), Multiplication);
    chooseItem(drill.list("cboTimer"), 0);
    QTest::mouseClick(drill.button("cmdStart"), Qt::LeftButton);
    drill.tick(120);

    const QStringList expected{drillText("How long do you want to have to do 100 problems"),
        drillText("Please select the type of problem you would like!!"), drillText("Time is Up!!")};
    QCOMPARE(watcher.texts(), expected);
    for (const QString &text : expected)
        QVERIFY2(!QStringList({timeMessage, typeMessage, finishMessage, timeUpMessage}).contains(text),
            qPrintable(text));
    for (const SeenMessage &message : watcher.messages)
        QCOMPARE(message.caption, QStringLiteral("Vivaruv"));
    QCOMPARE(okButtons.size(), 3);
    for (const QString &button : okButtons)
        QCOMPARE(button, ok);
}

void TestLanguages::accessKeysPressTheirButtons_data()
{
    addLanguageRows();
}

void TestLanguages::accessKeysPressTheirButtons()
{
    QFETCH(QString, language);
    const Translations translations({language});

    // Alt and the underlined letter of the translated caption, as a keyboard of the language types it,
    // or the letter the caption names after its word where it shows the word alone.
    const auto pressAccessKey = [](QWidget *window, const QPushButton *button) {
        const QChar key = buttonKey(button);
        QVERIFY2(!key.isNull(), qPrintable(button->text()));
        // Chinese characters and kana come from an input method, which Alt bypasses: no keyboard
        // types them with Alt.
        for (const QChar::Script script : {QChar::Script_Han, QChar::Script_Hiragana, QChar::Script_Katakana})
            QVERIFY2(key.script() != script, qPrintable(button->text()));
        // A letter beyond ASCII comes with its text, as from a keyboard of its language.
        QTest::sendKeyEvent(QTest::Click, window->windowHandle(), Qt::Key(key.toUpper().unicode()),
            QString(key), Qt::AltModifier);
    };

    DrillWindow drill;
    chooseItem(drill.list("cboProblem"), Addition);
    chooseItem(drill.list("cboTimer"), 0);
    pressAccessKey(drill.form(), drill.button("cmdStart"));
    QVERIFY(drill.timer()->isActive());
    pressAccessKey(drill.form(), drill.button("cmdStop"));
    QVERIFY(!drill.timer()->isActive());
    pressAccessKey(drill.form(), drill.button("cmdStart"));
    drill.answerBox()->setText(QStringLiteral("12"));
    pressAccessKey(drill.form(), drill.button("cmdCheck"));
    QCOMPARE(drill.text("lblLeft"), QStringLiteral("99"));
    QCOMPARE(drill.text("lblCorrect"), QStringLiteral("1"));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
