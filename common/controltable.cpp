// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controltable.h"

#include "designcolours.h"
#include "fonts.h"
#include "languageways.h"
#include "listkeys.h"
#include "numberlabel.h"
#include "spokenproblem.h"
#include "signpicture.h"
#include "translations.h"

#include <algorithm>
#include <limits>
#include <QAbstractItemView>
#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcutEvent>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>
#include <vector>

QRect pixelRect(const QWidget *window, int left, int top, int width, int height)
{
    const auto x = [window](int twips) { return qRound(twips * window->logicalDpiX() / 1440.0); };
    const auto y = [window](int twips) { return qRound(twips * window->logicalDpiY() / 1440.0); };
    return QRect(x(left), y(top), x(width), y(height));
}

namespace {

Qt::Alignment labelAlignment(unsigned settings)
{
    if (settings & ControlSetting::RightAligned)
        return Qt::AlignRight | Qt::AlignTop;
    if (settings & ControlSetting::Centred)
        return Qt::AlignHCenter | Qt::AlignTop;
    return Qt::AlignLeft | Qt::AlignTop;
}

// Qt presses a button for its access key only 100 ms later, however the window has changed by then: the
// button may have been disabled, or a message opened whose event loop delivers the press. Like a click
// with the mouse, the access key presses its button at once.
class ImmediateAccessKey : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent *>(event)->isAmbiguous())
            return false;
        auto *button = static_cast<QPushButton *>(watched);
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return true;
    }
};

// Alt with a key is a command. A key that presses no button would otherwise be typed into the text
// box that has the focus, letter and all.
class NoTextWithAlt : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        return (key->modifiers() & Qt::AltModifier) && !key->text().isEmpty();
    }
};

// Text that the design gives in black keeps it where black reads on the window's background, and
// takes the palette's text colour where black would not read, following the window's palette as it
// changes. The window hears of a change before its controls take the new palette.
class DesignBlackText : public QObject
{
public:
    explicit DesignBlackText(QLabel *label)
        : QObject(label)
        , m_label(label)
    {
        label->parentWidget()->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange)
            follow();
        return false;
    }

private:
    void follow()
    {
        QPalette palette = m_label->palette();
        palette.setColor(QPalette::WindowText, designBlack(m_label->parentWidget()->palette()));
        m_label->setPalette(palette);
    }

    QLabel *m_label;
};

// A caption as the window shows it, in the user's language.
QString shownCaption(const QWidget *window, const ControlDesign &design)
{
    if (!*design.caption)
        return QString();
    return QCoreApplication::translate(window->metaObject()->className(), design.caption);
}

void setUp(QPushButton *button, const ControlDesign &design)
{
    button->setText(shownCaption(button->parentWidget(), design));
    button->installEventFilter(new ImmediateAccessKey(button));
}

// Chinese and Japanese write a button's access key after its word: "開始(&S)". Where the whole does not
// fit the button, the word stands alone, and Alt with the key still presses the button.
void fitKeyAfterWord(QPushButton *button)
{
    static const QRegularExpression keyAfterWord(QStringLiteral("^(.+)\\(&([A-Za-z0-9])\\)$"));
    const QRegularExpressionMatch match = keyAfterWord.match(button->text());
    if (!match.hasMatch())
        return;
    // "शुरू (&S)" keeps no blank after the word where the key does not fit.
    const QString word = match.captured(1).trimmed();
    const QChar key = match.captured(2).at(0).toUpper();
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    // The caption as it is shown, with its blank, and the key without the "&".
    const QString whole = QString(button->text()).remove(u'&');
    if (button->fontMetrics().horizontalAdvance(whole) + 2 * margin <= button->width())
        return;
    button->setText(word);
    button->setShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key.unicode()))));
}

void setUp(QLineEdit *box, const ControlDesign &design)
{
    box->setText(shownCaption(box->parentWidget(), design));
    box->setMaxLength(std::numeric_limits<int>::max());
    box->installEventFilter(new NoTextWithAlt(box));
}

void setUp(QComboBox *list, const ControlDesign &design)
{
    // The items come later, from setListItems; a sorted list remembers that it sorts them.
    if (design.settings & ControlSetting::Sorted)
        list->setInsertPolicy(QComboBox::InsertAlphabetically);
    list->setCurrentIndex(-1);
    new ListKeys(list);
}

void setUp(QLabel *label, const ControlDesign &design)
{
    // A sign picture draws itself; the other images show nothing.
    if (design.kind == ControlKind::Image)
        return;
    label->setText(shownCaption(label->parentWidget(), design));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(labelAlignment(design.settings));
    label->setWordWrap(design.settings & ControlSetting::WordWrap);
    if (design.settings & ControlSetting::BlackText)
        new DesignBlackText(label);
}

template <class Widget> void place(QWidget *window, Widget *widget, const ControlDesign &design)
{
    if (design.points != WindowFont)
        widget->setFont(designFont(design.points));
    QRect geometry = pixelRect(window, design.left, design.top, design.width, design.height);
    // A drop-down list is as high as its font makes it, yet no higher than leaves a gap to a list
    // 480 twips below it: some styles (Adwaita's) make lists so high that they would touch.
    constexpr int MaxListHeight = 405;
    if constexpr (std::is_same_v<Widget, QComboBox>)
        geometry.setHeight(
            std::min(widget->sizeHint().height(), pixelRect(window, 0, 0, 0, MaxListHeight).height()));
    // Right to left the window is mirrored, as Qt mirrors a layout: each control keeps its distance
    // from the window's right edge instead of its left.
    widget->setGeometry(QStyle::visualRect(window->layoutDirection(), window->rect(), geometry));
    widget->setEnabled(!(design.settings & ControlSetting::Disabled));
    if (design.settings & ControlSetting::Hidden)
        widget->hide();
}

template <class Control> Control *create(QWidget *window, const ControlDesign &design)
{
    if constexpr (std::is_same_v<Control, QLabel>) {
        if (design.kind == ControlKind::Image && isSign(design.caption))
            return new SignPicture(design.caption, window);
        // A language that writes other digits than ASCII shows its numbers in them; not a wrapped text,
        // such as an address abroad.
        if (design.kind == ControlKind::Label && !(design.settings & ControlSetting::WordWrap)
            && withLanguagesDigits(QStringLiteral("0%")) != u"0%")
            return new NumberLabel(window);
    }
    return new Control(window);
}

} // namespace

void buildControls(QWidget *window, std::initializer_list<ControlDesign> controls)
{
    for (const ControlDesign &design : controls) {
        std::visit(
            [&](auto **member) {
                using Control = std::remove_pointer_t<std::remove_pointer_t<decltype(member)>>;
                auto *control = create<Control>(window, design);
                control->setObjectName(QString::fromLatin1(design.name));
                *member = control;
                if constexpr (std::is_base_of_v<QWidget, Control>) {
                    setUp(control, design);
                    place(window, control, design);
                }
                if constexpr (std::is_same_v<QPushButton, Control>)
                    fitKeyAfterWord(control);
                // A caption in words the speech engine cannot read is named in words it can.
                if constexpr (std::is_same_v<QPushButton, Control> || std::is_same_v<QLabel, Control>) {
                    if (const std::optional<QString> said = saidInstead(shownCaption(window, design)))
                        control->setAccessibleName(*said);
                }
            },
            design.member);
    }
}

namespace {

// Down into the free space below the caption, where its letters reach below its box.
void giveCaptionLineRoom(QLabel *caption)
{
    // The baseline stands as low as the line's tallest face puts it, and a face that writes another
    // script may stand taller than the caption's own.
    QTextLayout layout(caption->text(), caption->font(), caption);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int needed = qRound(line.ascent()) + caption->fontMetrics().tightBoundingRect(caption->text()).bottom() + 1;
    const QRect box = caption->geometry();
    if (needed <= box.height())
        return;
    // Down to the first control below it, whether shown now or later.
    int room = caption->parentWidget()->height() - box.top();
    for (const QWidget *other : caption->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect place = other->geometry();
        if (other != caption && place.top() > box.top() && place.left() <= box.right() && place.right() >= box.left())
            room = std::min(room, place.top() - box.top());
    }
    caption->resize(box.width(), std::max(box.height(), std::min(needed, room)));
}

} // namespace

void giveCaptionRoom(QLabel *caption, const QList<QWidget *> &beside)
{
    // The ink counts, not a trailing blank.
    giveCaptionLineRoom(caption);
    const int needed = caption->fontMetrics().tightBoundingRect(caption->text()).right() + 1;
    if (needed <= caption->width())
        return;
    // The gap the design leaves between a caption and what it names: 60 twips.
    const QWidget *window = caption->window();
    const int gap = pixelRect(window, 0, 0, 60, 0).width();
    QRect names;
    for (const QWidget *control : beside)
        names |= control->geometry();
    const QRect box = caption->geometry();
    int room;
    if (caption->isRightToLeft())
        room = box.right() + 1 - (names.isNull() ? 0 : names.right() + 1) - gap;
    else
        room = (names.isNull() ? window->width() : names.left()) - gap - box.left();
    const int width = std::max(box.width(), std::min(needed, room));
    caption->setGeometry(
        caption->isRightToLeft() ? box.right() + 1 - width : box.left(), box.top(), width, box.height());
}

void keepLeftToRight(std::initializer_list<QWidget *> group)
{
    QRect whole;
    for (const QWidget *control : group)
        whole |= control->geometry();
    for (QWidget *control : group) {
        if (control->isRightToLeft())
            control->setGeometry(QStyle::visualRect(Qt::RightToLeft, whole, control->geometry()));
        // Texts inside the group align and grow as they do from left to right.
        control->setLayoutDirection(Qt::LeftToRight);
    }
}

void setListItems(QComboBox *list, const QStringList &items, const QList<int> &shownOrder)
{
    std::vector<int> order(items.size());
    for (int i = 0; i < items.size(); ++i)
        order[i] = i;
    if (!shownOrder.isEmpty()) {
        order.assign(shownOrder.cbegin(), shownOrder.cend());
    } else if (list->insertPolicy() == QComboBox::InsertAlphabetically) {
        const QCollator collator;
        std::stable_sort(order.begin(), order.end(),
            [&](int a, int b) { return collator.compare(items[a], items[b]) < 0; });
    }
    for (const int place : order)
        list->addItem(items[place], place);
    list->setCurrentIndex(-1);
}
