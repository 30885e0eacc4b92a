// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessiblenames.h"

#include "form1.h"

#include <functional>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

namespace {

// The text a label of the window shows now, or nothing when there is no such label.
QString shown(const QWidget *window, const char *label)
{
    const auto *control = window->findChild<QLabel *>(QString::fromLatin1(label), Qt::FindDirectChildrenOnly);
    return control ? control->text() : QString();
}

// A row's caption as a name: "Correct:" and "Time " become "Correct" and "Time".
QString rowName(const QWidget *window, const char *caption)
{
    QString name = shown(window, caption).trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    // French sets a blank before the colon: "Correct :".
    return name.trimmed();
}

struct Counter
{
    const char *counter;
    const char *caption;
    const char *unit; // a label after the value, or nullptr
};

constexpr Counter counters[] = {
    {"lblCorrect", "Label7", nullptr},
    {"lblWrong", "Label9", nullptr},
    {"lblLeft", "Label11", nullptr},
    {"lblPercent", "Label", "Label5"},
};

QString counterName(const QWidget *window, const Counter &counter)
{
    QString value = shown(window, counter.counter);
    if (counter.unit)
        value += shown(window, counter.unit);
    return rowName(window, counter.caption) + QStringLiteral(": ") + value;
}

QString clockName(const QWidget *window)
{
    // The clock shows "1:5" for a minute and five seconds; only "1:05" is heard as a time.
    const QString seconds = shown(window, "lblSecond");
    return rowName(window, "Label3") + QStringLiteral(": ") + shown(window, "lblmin")
        + shown(window, "Label6") + seconds.rightJustified(2, u'0');
}

struct Sign
{
    const char *picture;
    const char *word; // in English, translated as the drill window's
};

// A screen reader reads the problem row as "7 times 8 equals".
constexpr Sign operatorSigns[] = {
    //: The sign + as a screen reader says it between two numbers: "7 plus 8".
    {"imgAdd", QT_TRANSLATE_NOOP("Form1", "plus")},
    //: The sign - as a screen reader says it between two numbers: "8 minus 7".
    {"imgMinus", QT_TRANSLATE_NOOP("Form1", "minus")},
    //: The sign × as a screen reader says it between two numbers: "7 times 8".
    {"imgMult", QT_TRANSLATE_NOOP("Form1", "times")},
    //: The sign ÷ as a screen reader says it between two numbers: "56 divided by 8".
    {"imgDivide", QT_TRANSLATE_NOOP("Form1", "divided by")},
};
//: The sign = as a screen reader says it.
constexpr Sign equalsSign{"Image1", QT_TRANSLATE_NOOP("Form1", "equals")};

QString signWord(const Sign &sign)
{
    return QCoreApplication::translate("Form1", sign.word);
}

const Sign *signPicture(const QString &name)
{
    for (const Sign &sign : operatorSigns) {
        if (name == QLatin1String(sign.picture))
            return &sign;
    }
    return name == QLatin1String(equalsSign.picture) ? &equalsSign : nullptr;
}

// The problem as it reads on screen: the first number, the sign that is showing, the second number.
QString problemName(const QWidget *window)
{
    QStringList words{shown(window, "lblNum1")};
    for (const Sign &sign : operatorSigns) {
        const auto *picture
            = window->findChild<QLabel *>(QString::fromLatin1(sign.picture), Qt::FindDirectChildrenOnly);
        if (picture && !picture->isHidden())
            words << signWord(sign);
    }
    words << shown(window, "lblNum2");
    return words.join(u' ');
}

struct List
{
    const char *list;
    const char *caption;
};

constexpr List lists[] = {
    {"cboProblem", "Label1"},
    {"cboTimer", "Label2"},
};

// A label whose name is made anew from the window's texts each time a screen reader asks for it.
class SpokenLabel : public QAccessibleWidget
{
public:
    SpokenLabel(QWidget *label, QAccessible::Role role, std::function<QString(const QWidget *window)> name)
        : QAccessibleWidget(label, role)
        , m_name(std::move(name))
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return m_name(widget()->parentWidget());
        return QAccessibleWidget::text(t);
    }

private:
    std::function<QString(const QWidget *window)> m_name;
};

// A drop-down list named by its row. On Linux Qt names a list by its chosen item and leaves its row
// to a label relation, which the window, whose captions are not buddies, does not have.
class NamedList : public QAccessibleWidget
{
public:
    NamedList(QComboBox *list, const char *caption)
        : QAccessibleWidget(list, QAccessible::ComboBox)
        , m_caption(caption)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return rowName(widget()->parentWidget(), m_caption);
        if (t == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(t);
    }

    // Like Qt's own list interface: the popup's items are the list's one child, and it can be opened.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return QAccessibleWidget::doAction(action);
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }

    const char *m_caption;
};

} // namespace

QAccessibleInterface *drillAccessibleInterface(const QString &, QObject *object)
{
    auto *control = qobject_cast<QWidget *>(object);
    if (!control || !qobject_cast<Form1 *>(control->parentWidget()))
        return nullptr;
    const QString name = control->objectName();

    for (const Counter &counter : counters) {
        if (name == QLatin1String(counter.counter))
            return new SpokenLabel(control, QAccessible::StaticText,
                [&counter](const QWidget *window) { return counterName(window, counter); });
    }
    if (name == u"lblmin" || name == u"lblSecond")
        return new SpokenLabel(control, QAccessible::StaticText, clockName);
    if (name == u"lblNum1")
        return new SpokenLabel(control, QAccessible::StaticText, problemName);
    if (const Sign *sign = signPicture(name))
        return new SpokenLabel(
            control, QAccessible::Graphic, [sign](const QWidget *) { return signWord(*sign); });
    for (const List &list : lists) {
        if (auto *comboBox = qobject_cast<QComboBox *>(control); comboBox && name == QLatin1String(list.list))
            return new NamedList(comboBox, list.caption);
    }
    return nullptr;
}
