// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runchart.h"

#include "common/languageways.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

namespace {

QString number(double value, int decimals)
{
    return withLanguagesDigits(QLocale().toString(value, 'f', decimals));
}

// A band of the chart: its values, the largest its scale shows, and how its values are written.
struct Band
{
    QString title;
    QList<double> values;
    double top;
    int decimals;
    bool squares; // the mark of each run: squares, or circles
};

// A round top for the scale: 5, 10, 15, 20, 30, 40, 60 ...
double scaleTop(double largest)
{
    for (const double top : {5.0, 10.0, 15.0, 20.0, 30.0, 40.0, 60.0, 80.0, 100.0})
        if (largest <= top)
            return top;
    return std::ceil(largest / 50) * 50;
}

} // namespace

QString problemTypeName(ProblemType type)
{
    static const char *const names[] = {"Addition", "Division", "Multiplication", "Subtraction"};
    return QCoreApplication::translate("Form1", names[std::size_t(type)]);
}

RunChart::RunChart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("runChart"));
    //: What a screen reader says of the chart of runs; its description then sums it up.
    setAccessibleName(tr("Runs over time"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QSize RunChart::sizeHint() const
{
    return QSize(fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 16);
}

QSize RunChart::minimumSizeHint() const
{
    return QSize(fontMetrics().averageCharWidth() * 30, fontMetrics().height() * 12);
}

void RunChart::setRuns(const QList<RunResult> &runs)
{
    m_runs = runs;
    if (runs.isEmpty()) {
        //: The chart's description when there is nothing to show.
        setAccessibleDescription(tr("No runs yet."));
    } else {
        const auto [fewest, most] = std::minmax_element(runs.cbegin(), runs.cend(),
            [](const RunResult &a, const RunResult &b) { return a.rightPerMinute() < b.rightPerMinute(); });
        const QString first = QLocale().toString(runs.constFirst().started.date(), QLocale::ShortFormat);
        const QString last = QLocale().toString(runs.constLast().started.date(), QLocale::ShortFormat);
        //: The chart's description for a screen reader, its first sentence: how many runs, from when to
        //: when (the dates, %1 and %2).
        const QString when = runs.size() == 1 ? tr("One run, on %1.").arg(first)
                                              : tr("%n runs from %1 to %2.", nullptr, int(runs.size())).arg(first, last);
        //: The chart's description, its second sentence: the fewest and most right answers a minute of the
        //: runs, and the last run's right answers a minute and percent right.
        setAccessibleDescription(when + u' '
            + tr("Right answers a minute from %1 to %2; in the last run %3, with %4 percent right.")
                  .arg(number(fewest->rightPerMinute(), 1), number(most->rightPerMinute(), 1),
                      number(runs.constLast().rightPerMinute(), 1))
                  .arg(runs.constLast().percent()));
    }
    update();
}

void RunChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette colours = palette();
    const QFontMetrics metrics = fontMetrics();
    if (m_runs.isEmpty()) {
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, accessibleDescription());
        return;
    }

    QList<double> perMinute, percent;
    for (const RunResult &run : m_runs) {
        perMinute << run.rightPerMinute();
        percent << run.percent();
    }
    //: The upper band of the chart of runs.
    const Band bands[] = {{tr("Right answers a minute"), perMinute,
                              scaleTop(*std::max_element(perMinute.cbegin(), perMinute.cend())), 0, false},
        //: The lower band of the chart of runs.
        {tr("Percent right"), percent, 100, 0, true}};

    const int line = metrics.height();
    const int left = metrics.horizontalAdvance(number(100, 0)) + line;
    const int right = width() - line;
    const int dateRow = line + line / 2;
    const int bandHeight = (height() - dateRow) / 2;
    const int count = int(m_runs.size());
    const auto xOf = [&](int run) {
        return count == 1 ? (left + right) / 2.0 : left + (right - left) * run / double(count - 1);
    };

    for (int b = 0; b < 2; ++b) {
        const Band &band = bands[b];
        const int top = b * bandHeight + line + line / 2;
        const int bottom = (b + 1) * bandHeight - line / 2;
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(QRect(left, top - line - line / 4, right - left, line),
            Qt::AlignLeft | Qt::AlignVCenter, band.title);
        // The scale: 0, the middle and the top, with a faint line at each.
        for (const double value : {0.0, band.top / 2, band.top}) {
            const double y = bottom - (bottom - top) * value / band.top;
            painter.setPen(QPen(colours.color(QPalette::Mid), 1, value == 0 ? Qt::SolidLine : Qt::DotLine));
            painter.drawLine(QPointF(left, y), QPointF(right, y));
            painter.setPen(colours.color(QPalette::WindowText));
            painter.drawText(QRectF(0, y - line / 2.0, left - line / 2.0, line),
                Qt::AlignRight | Qt::AlignVCenter, number(value, 0));
        }
        QPainterPath path;
        QList<QPointF> points;
        for (int run = 0; run < count; ++run) {
            const QPointF point(
                xOf(run), bottom - (bottom - top) * std::min(band.values[run], band.top) / band.top);
            points << point;
            run == 0 ? path.moveTo(point) : path.lineTo(point);
        }
        const QColor stroke = colours.color(QPalette::Highlight);
        painter.setPen(QPen(stroke, 2));
        painter.drawPath(path);
        painter.setBrush(stroke);
        const double size = line / 4.0;
        for (const QPointF &point : points) {
            if (band.squares)
                painter.drawRect(QRectF(point.x() - size, point.y() - size, 2 * size, 2 * size));
            else
                painter.drawEllipse(point, size, size);
        }
        painter.setBrush(Qt::NoBrush);
    }
    // The dates under the runs: the first, and as many after it as have room, each once, kept inside
    // the chart.
    painter.setPen(colours.color(QPalette::WindowText));
    const int dateWidth = metrics.horizontalAdvance(QLocale().toString(m_runs.constFirst().started.date(), QLocale::ShortFormat)) + line;
    double nextFree = 0;
    QDate lastDate;
    for (int run = 0; run < count; ++run) {
        const QDate date = m_runs[run].started.date();
        const double x = std::clamp(xOf(run) - dateWidth / 2.0, 0.0, double(width() - dateWidth));
        if (date == lastDate || x < nextFree)
            continue;
        painter.drawText(QRectF(x, height() - line, dateWidth, line), Qt::AlignCenter,
            withLanguagesDigits(QLocale().toString(date, QLocale::ShortFormat)));
        lastDate = date;
        nextFree = x + dateWidth;
    }
}

void RunsModel::setRuns(const QList<RunResult> &runs, bool withLearners)
{
    beginResetModel();
    m_runs = runs;
    m_withLearners = withLearners;
    endResetModel();
}

int RunsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_runs.size());
}

int RunsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 7 + m_withLearners;
}

QVariant RunsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole))
        return {};
    const RunResult &run = m_runs[index.row()];
    const int column = index.column() - m_withLearners;
    if (role == Qt::TextAlignmentRole)
        return int(column >= 3 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    switch (column) {
    case -1:
        return run.learner;
    case 0:
        return withLanguagesDigits(QLocale().toString(run.started, QLocale::ShortFormat));
    case 1:
        return problemTypeName(run.type);
    case 2:
        //: A run's time limit in the table of runs: minutes against the clock ("2 min"), or a number of
        //: problems without one ("20 problems").
        return run.timeLimit.endsWith(u'm')
            ? withLanguagesDigits(tr("%1 min").arg(run.timeLimit.chopped(1)))
            : withLanguagesDigits(tr("%n problems", nullptr, run.timeLimit.chopped(1).toInt()));
    case 3:
        return number(run.answered, 0);
    case 4:
        return number(run.right, 0);
    case 5:
        return number(run.rightPerMinute(), 1);
    case 6:
        return number(run.percent(), 0);
    }
    return {};
}

QVariant RunsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section - m_withLearners) {
    case -1:
        //: A column of the table of runs: whose run it was.
        return tr("Learner");
    case 0:
        //: A column of the table of runs: when it started.
        return tr("Started");
    case 1:
        //: A column of the table of runs: its problem type.
        return tr("Problems");
    case 2:
        //: A column of the table of runs: its time limit or number of problems.
        return tr("Time or problems");
    case 3:
        //: A column of the table of runs: how many answers were given.
        return tr("Answered");
    case 4:
        //: A column of the table of runs: how many were right.
        return tr("Right");
    case 5:
        //: A column of the table of runs: right answers a minute.
        return tr("Right a minute");
    case 6:
        //: A column of the table of runs: percent right.
        return tr("Percent");
    }
    return {};
}
