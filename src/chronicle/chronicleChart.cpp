// The chronicle's chart, drawn line by line with QPainter (see the header for
// why there is no chart library).
#include "chronicle/chronicleChart.h"

#include "core/dateText.h"
#include "core/gameState.h"
#include "support/numeric.h"
#include "ui/language.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// One line of the chart. The colours are the Okabe–Ito set, which stays
// apart for the common kinds of colour blindness; each line has a dash or
// markers of its own as well, for a player who cannot tell them apart at all.
struct Series {
    const char16_t* name;      // in the legend and the readout
    const char16_t* readoutAs; // in the readout, lower case
    qint32 (*value)(const DaySample&);
    QColor colour;
    Qt::PenStyle dash;
    bool markers;
    bool money; // on the dollar axis; the others are percent
    std::optional<qint16> deathLimit;
    const char16_t* limitName;
};

const std::array<Series, 5> Lines = {{
    {DESIGN_TEXT("chronicle", "Бюджет"), DESIGN_TEXT("chronicle", "бюджет"),
     [](const DaySample& s) { return s.money; }, QColor(240, 228, 66), Qt::SolidLine, false, true,
     std::nullopt, nullptr},
    {DESIGN_TEXT("chronicle", "Настроение"), DESIGN_TEXT("chronicle", "настроение"),
     [](const DaySample& s) { return qint32(s.happy); }, QColor(230, 159, 0), Qt::DashLine, false,
     false, HappyDeathLimit, DESIGN_TEXT("chronicle", "предел настроения")},
    {DESIGN_TEXT("chronicle", "Сытость"), DESIGN_TEXT("chronicle", "сытость"),
     [](const DaySample& s) { return qint32(s.eatLevel); }, QColor(0, 178, 130), Qt::DotLine, false,
     false, EatLevelDeathLimit, DESIGN_TEXT("chronicle", "предел сытости")},
    {DESIGN_TEXT("chronicle", "Здоровье"), DESIGN_TEXT("chronicle", "здоровье"),
     [](const DaySample& s) { return qint32(s.health); }, QColor(204, 121, 167), Qt::DashDotLine,
     false, false, HealthDeathLimit, DESIGN_TEXT("chronicle", "предел здоровья")},
    {DESIGN_TEXT("chronicle", "Образование"), DESIGN_TEXT("chronicle", "образование"),
     [](const DaySample& s) { return qint32(s.education); }, QColor(86, 180, 233), Qt::SolidLine,
     true, false, std::nullopt, nullptr},
}};

constexpr int GridSteps = 4;
// A legend item's sample of its line, with the room before its name.
constexpr double LegendSample = 27;

const QColor Background(14, 22, 48);
const QColor Grid(52, 64, 100);
const QColor Ink(224, 228, 240);

QString valueText(const Series& series, qint32 value) {
    return series.money ? QLatin1Char('$') + Dec(value) : Dec(value) + QLatin1Char('%');
}

// The game time of a sample in days from the first date of the range.
double dayOf(const DaySample& sample, const QDate& first) {
    return double(first.daysTo(sample.date)) + sample.time.msecsSinceStartOfDay() / 86400000.0;
}

// An axis from its lowest to its highest value in a given number of steps of
// 1, 2 or 5 times a power of ten, so that both axes share the grid's lines.
struct Axis {
    double low = 0;
    double high = 1;
    double step = 1;
};

Axis alignedAxis(double low, double high, int steps) {
    if (high - low < 1)
        high = low + 1;
    double power = std::pow(10.0, std::floor(std::log10((high - low) / steps)));
    for (;; power *= 10)
        for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
            const double step = power * factor;
            const double first = std::floor(low / step) * step;
            if (first + steps * step >= high)
                return {first, first + steps * step, step};
        }
}

struct Extremes {
    qint32 last = 0;
    qint32 lowest = 0;
    qint32 highest = 0;
};

Extremes extremesOf(std::span<const DaySample> shown, const Series& series) {
    Extremes found;
    found.last = found.lowest = found.highest = series.value(shown.back());
    for (const DaySample& sample : shown) {
        const qint32 value = series.value(sample);
        found.lowest = std::min(found.lowest, value);
        found.highest = std::max(found.highest, value);
    }
    return found;
}

// To a screen reader the chart is a chart: its name, the description of the
// range, and the day under the cursor as its value.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(ChronicleChart* chart)
        : QAccessibleWidget(chart, QAccessible::Chart), m_chart(chart) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return m_chart->readout();
        return QAccessibleWidget::text(kind);
    }

private:
    ChronicleChart* m_chart;
};

QAccessibleInterface* chartFactory(const QString&, QObject* object) {
    if (auto* chart = dynamic_cast<ChronicleChart*>(object))
        return new ChartAccessible(chart);
    return nullptr;
}

const char16_t* const RangeNames[] = {DESIGN_TEXT("chronicle", "последний месяц"),
                                      DESIGN_TEXT("chronicle", "последний год"),
                                      DESIGN_TEXT("chronicle", "вся жизнь")};

// A design text of the table above, in the language shown.
QString shownName(const char16_t* text) {
    return ShownText(QString::fromUtf16(text));
}

} // namespace

std::span<const DaySample> SamplesInRange(std::span<const DaySample> days, ChartRange range) {
    if (days.empty() || range == ChartRange::Life)
        return days;
    const QDate last = days.back().date;
    const QDate after = range == ChartRange::Month ? last.addMonths(-1) : last.addYears(-1);
    const auto first = std::upper_bound(
        days.begin(), days.end(), after,
        [](const QDate& date, const DaySample& sample) { return date < sample.date; });
    return days.subspan(std::size_t(first - days.begin()));
}

QString SampleReadout(const DaySample& sample) {
    QString text = ShownText(GameTimeText(sample.date, sample.time)) + QLatin1Char(':');
    for (const Series& series : Lines)
        text += QLatin1Char(' ') + shownName(series.readoutAs) + QLatin1Char(' ') +
                valueText(series, series.value(sample)) +
                (&series == &Lines.back() ? QString() : QStringLiteral(","));
    return text;
}

QString ChartDescription(std::span<const DaySample> samples, ChartRange range) {
    // Read to a screen reader piece by piece, each piece in the language shown.
    QString text =
        translate("chronicle", "Промежуток: ") + shownName(RangeNames[std::size_t(range)]);
    if (samples.empty())
        return text + translate("chronicle", ". Записей пока нет.");
    text += translate("chronicle", ", с ") + GameDateText(samples.front().date) +
            translate("chronicle", " по ") + GameDateText(samples.back().date) + QLatin1Char('.');
    for (const Series& series : Lines) {
        const Extremes values = extremesOf(samples, series);
        text += QLatin1Char(' ') + shownName(series.name) + translate("chronicle", ": последнее ") +
                valueText(series, values.last) + translate("chronicle", ", наименьшее ") +
                valueText(series, values.lowest) + translate("chronicle", ", наибольшее ") +
                valueText(series, values.highest) + QLatin1Char('.');
    }
    return text;
}

namespace {

QString limitText(const Series& series) {
    return shownName(series.limitName) + QLatin1Char(' ') + Dec(*series.deathLimit) +
           QLatin1Char('%');
}

// One death limit's name, and where it goes.
struct LimitCaption {
    const Series* series;
    QRectF place;
};

// The names of the death limits, at the right end of the plot, each just
// above its line where there is room. The limits lie 15 and 25 points
// apart, which on a wide axis is less than a line of text: names that would
// cover one another move apart, as little as they can, in the order of their
// lines, and stay inside the plot; a plot too low for them all in a column
// has them in a row.
std::vector<LimitCaption> layOutLimitCaptions(const QRectF& area, const QFontMetricsF& metrics,
                                              const std::function<double(qint16)>& yOfLimit) {
    constexpr double Gap = 1;
    const double height = metrics.height();
    std::vector<LimitCaption> captions;
    for (const Series& series : Lines)
        if (series.deathLimit) {
            const double width = metrics.horizontalAdvance(limitText(series)) + 4;
            captions.push_back(
                {&series, QRectF(area.right() - width - 4,
                                 yOfLimit(*series.deathLimit) - height - 1, width, height)});
        }
    std::sort(captions.begin(), captions.end(), [](const LimitCaption& a, const LimitCaption& b) {
        return a.place.top() < b.place.top();
    });
    const double needed = double(captions.size()) * (height + Gap) - Gap;
    if (needed <= area.height()) {
        // Down from the first, then up from the last, which the plot's bottom holds.
        double top = area.top();
        for (LimitCaption& caption : captions) {
            caption.place.moveTop(std::max(caption.place.top(), top));
            top = caption.place.bottom() + Gap;
        }
        double bottom = area.bottom();
        for (auto caption = captions.rbegin(); caption != captions.rend(); ++caption) {
            caption->place.moveBottom(std::min(caption->place.bottom(), bottom));
            bottom = caption->place.top() - Gap;
        }
        return captions;
    }
    double right = area.right() - 4;
    for (LimitCaption& caption : captions) {
        caption.place.moveTopRight(QPointF(right, area.top()));
        right = caption.place.left() - metrics.height();
    }
    return captions;
}

} // namespace

// Where everything goes, worked out afresh for each drawing and each mouse move.
struct ChronicleChart::Plot {
    QRectF area;
    QRectF legend;
    // Where each line's sample in the legend begins, on its row's middle.
    std::array<QPointF, Lines.size()> legendItems;
    Axis money;
    Axis percent;
    double firstDay = 0;
    double lastDay = 1;
    QDate firstDate;
    std::vector<LimitCaption> limits;

    double x(double day) const {
        return area.left() + (day - firstDay) / (lastDay - firstDay) * area.width();
    }
    double y(const Axis& axis, double value) const {
        return area.bottom() - (value - axis.low) / (axis.high - axis.low) * area.height();
    }
};

ChronicleChart::ChronicleChart(QWidget* parent) : QWidget(parent) {
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(chartFactory);
        return true;
    }();
    setObjectName(QStringLiteral("chart"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(translate("chronicle", "График жизни"));
}

void ChronicleChart::changeEvent(QEvent* event) {
    // Its names, captions, readout and description anew in the language chosen.
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(translate("chronicle", "График жизни"));
        changed();
    }
    QWidget::changeEvent(event);
}

void ChronicleChart::setSamples(const std::vector<DaySample>* days) {
    m_days = days;
    samplesChanged();
}

void ChronicleChart::samplesChanged() {
    changed();
}

void ChronicleChart::setRange(ChartRange range) {
    m_range = range;
    m_cursor.reset();
    changed();
}

std::span<const DaySample> ChronicleChart::shownSamples() const {
    if (!m_days)
        return {};
    return SamplesInRange(*m_days, m_range);
}

int ChronicleChart::cursor() const {
    const int count = int(shownSamples().size());
    if (count == 0)
        return -1;
    if (!m_cursor)
        return count - 1;
    // The sample the player chose, or the first after it once it has left the range.
    const std::span<const DaySample> shown = shownSamples();
    const auto at = std::lower_bound(shown.begin(), shown.end(), *m_cursor,
                                     [](const DaySample& sample, const Moment& moment) {
                                         return Moment(sample.date, sample.time) < moment;
                                     });
    return at == shown.end() ? count - 1 : int(at - shown.begin());
}

void ChronicleChart::setCursor(int index) {
    const int count = int(shownSamples().size());
    if (count == 0)
        return;
    index = std::clamp(index, 0, count - 1);
    // At the newest sample the cursor keeps following it as the life grows.
    const DaySample& chosen = shownSamples()[std::size_t(index)];
    if (index == count - 1)
        m_cursor.reset();
    else
        m_cursor = Moment(chosen.date, chosen.time);
    changed();
}

void ChronicleChart::setReadoutListener(std::function<void(const QString&)> listener) {
    m_readoutListener = std::move(listener);
}

QString ChronicleChart::readout() const {
    const int index = cursor();
    if (index < 0)
        return translate("chronicle", "Записей пока нет");
    return SampleReadout(shownSamples()[std::size_t(index)]);
}

void ChronicleChart::changed() {
    setAccessibleDescription(ChartDescription(shownSamples(), m_range));
    const QString text = readout();
    if (m_readoutListener)
        m_readoutListener(text);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, text);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

ChronicleChart::Plot ChronicleChart::plot() const {
    Plot plot;
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const std::span<const DaySample> shown = shownSamples();

    double lowMoney = 0, highMoney = 100;
    double lowPercent = std::min({HappyDeathLimit, HealthDeathLimit, EatLevelDeathLimit});
    double highPercent = 100;
    if (!shown.empty()) {
        plot.firstDate = shown.front().date;
        plot.lastDay = std::max(dayOf(shown.back(), plot.firstDate), 1.0);
        for (const Series& series : Lines) {
            const Extremes values = extremesOf(shown, series);
            double& low = series.money ? lowMoney : lowPercent;
            double& high = series.money ? highMoney : highPercent;
            low = std::min(low, double(values.lowest));
            high = std::max(high, double(values.highest));
        }
    }
    // Four steps on each side: from the lowest death limit to 100 % at
    // least they fall on -100, -50, 0, 50 and 100.
    plot.percent = alignedAxis(lowPercent, highPercent, GridSteps);
    plot.money = alignedAxis(lowMoney, highMoney, GridSteps);

    const auto widest = [&metrics](const Axis& axis, bool money) {
        double width = 0;
        for (double value = axis.low; value <= axis.high + axis.step / 2; value += axis.step)
            width = std::max(width, metrics.horizontalAdvance(valueText(
                                        Lines[money ? 0 : 1], qint32(std::lround(value)))));
        return width;
    };
    const double left = widest(plot.money, true) + 10;
    const double right = widest(plot.percent, false) + 10;
    // The legend packed from the left, on as many rows as its width needs.
    const double legendWidth = width() - left - right;
    const double rowHeight = line + 4;
    double x = left;
    int rows = 1;
    for (std::size_t index = 0; index < Lines.size(); ++index) {
        const double item = LegendSample + metrics.horizontalAdvance(shownName(Lines[index].name));
        if (x > left && x + item > left + legendWidth) {
            x = left;
            ++rows;
        }
        plot.legendItems[index] = QPointF(x, 4 + rowHeight * (rows - 1) + rowHeight / 2);
        x += item + line;
    }
    plot.legend = QRectF(left, 4, legendWidth, rowHeight * rows);
    plot.area = QRectF(left, plot.legend.bottom() + line / 2, width() - left - right,
                       height() - plot.legend.bottom() - line / 2 - line - 8);
    plot.limits = layOutLimitCaptions(
        plot.area, metrics, [&plot](qint16 limit) { return plot.y(plot.percent, limit); });
    return plot;
}

std::vector<QRectF> ChronicleChart::limitCaptions() const {
    std::vector<QRectF> places;
    for (const LimitCaption& caption : plot().limits)
        places.push_back(caption.place);
    return places;
}

int ChronicleChart::xOfSample(int index) const {
    const std::span<const DaySample> shown = shownSamples();
    if (index < 0 || index >= int(shown.size()))
        return -1;
    const Plot where = plot();
    return int(std::lround(where.x(dayOf(shown[std::size_t(index)], where.firstDate))));
}

int ChronicleChart::sampleNearest(int x) const {
    const std::span<const DaySample> shown = shownSamples();
    if (shown.empty())
        return -1;
    const Plot where = plot();
    const double day = where.firstDay + (x - where.area.left()) / where.area.width() *
                                            (where.lastDay - where.firstDay);
    const auto after =
        std::lower_bound(shown.begin(), shown.end(), day, [&where](const DaySample& s, double d) {
            return dayOf(s, where.firstDate) < d;
        });
    if (after == shown.end())
        return int(shown.size()) - 1;
    if (after == shown.begin())
        return 0;
    const auto before = after - 1;
    const bool nearerBefore =
        day - dayOf(*before, where.firstDate) <= dayOf(*after, where.firstDate) - day;
    return int((nearerBefore ? before : after) - shown.begin());
}

QSize ChronicleChart::sizeHint() const {
    const int line = fontMetrics().height();
    // The way to victory stands beside the chart in the window.
    return {line * 46, line * 24};
}

QSize ChronicleChart::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {line * 24, line * 12};
}

// The grid and both axes' labels: dollars on the left, percent on the right.
void ChronicleChart::paintAxes(QPainter& painter, const Plot& where, const QFontMetricsF& metrics) {
    painter.setPen(QPen(Grid, 1));
    painter.drawRect(where.area);
    for (double value = where.percent.low; value <= where.percent.high + where.percent.step / 2;
         value += where.percent.step) {
        const double y = where.y(where.percent, value);
        painter.setPen(QPen(Grid, 1));
        painter.drawLine(QPointF(where.area.left(), y), QPointF(where.area.right(), y));
        painter.setPen(Ink);
        painter.drawText(
            QRectF(where.area.right() + 5, y - metrics.height() / 2, 200, metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter, Dec(qint64(std::lround(value))) + '%');
    }
    painter.setPen(Lines[0].colour);
    for (double value = where.money.low; value <= where.money.high + where.money.step / 2;
         value += where.money.step) {
        const double y = where.y(where.money, value);
        painter.drawText(
            QRectF(0, y - metrics.height() / 2, where.area.left() - 5, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, QLatin1Char('$') + Dec(qint64(std::lround(value))));
    }
    // Zero dollars, where the money runs out, stands out from the grid.
    if (where.money.low < 0) {
        painter.setPen(QPen(Lines[0].colour.darker(160), 1, Qt::SolidLine));
        const double y = where.y(where.money, 0);
        painter.drawLine(QPointF(where.area.left(), y), QPointF(where.area.right(), y));
    }
}

// The dates under the plot, a label every hundred pixels or so.
void ChronicleChart::paintDates(QPainter& painter, const Plot& where, const QFontMetricsF& metrics,
                                std::span<const DaySample> shown) const {
    painter.setPen(Ink);
    if (!shown.empty()) {
        const int labels = std::max(2, int(where.area.width() / (metrics.height() * 7)));
        QString lastText;
        for (int label = 0; label < labels; ++label) {
            const double day =
                where.firstDay + (where.lastDay - where.firstDay) * label / double(labels - 1);
            const QDate date = where.firstDate.addDays(qint64(std::floor(day)));
            const double x = where.x(day);
            const QString text = GameDateText(date);
            // A range of a few days has fewer dates than labels.
            if (text == lastText)
                continue;
            lastText = text;
            const double width = metrics.horizontalAdvance(text);
            const double left = std::clamp(x - width / 2, 0.0, double(this->width()) - width);
            painter.drawText(QPointF(left, where.area.bottom() + 4 + metrics.ascent()), text);
            painter.setPen(QPen(Grid, 1));
            painter.drawLine(QPointF(x, where.area.bottom()), QPointF(x, where.area.bottom() + 3));
            painter.setPen(Ink);
        }
    }
}

// The legend: each line's sample and name.
void ChronicleChart::paintLegend(QPainter& painter, const Plot& where,
                                 const QFontMetricsF& metrics) {
    for (std::size_t index = 0; index < Lines.size(); ++index) {
        const Series& series = Lines[index];
        const QPointF at = where.legendItems[index];
        painter.setPen(QPen(series.colour, 2, series.dash, Qt::FlatCap));
        painter.drawLine(at, at + QPointF(22, 0));
        if (series.markers) {
            painter.setBrush(series.colour);
            painter.drawEllipse(at + QPointF(11, 0), 2.5, 2.5);
            painter.setBrush(Qt::NoBrush);
        }
        painter.setPen(Ink);
        painter.drawText(
            QPointF(at.x() + LegendSample, at.y() - metrics.height() / 2 + metrics.ascent()),
            shownName(series.name));
    }
}

// The death limits, each in its line's colour, dotted across the plot.
void ChronicleChart::paintDeathLimits(QPainter& painter, const Plot& where) {
    for (const Series& series : Lines) {
        if (!series.deathLimit)
            continue;
        const double y = where.y(where.percent, *series.deathLimit);
        QPen pen(series.colour, 1, Qt::CustomDashLine);
        pen.setDashPattern({1, 3});
        painter.setPen(pen);
        painter.drawLine(QPointF(where.area.left(), y), QPointF(where.area.right(), y));
    }
}

// The lines, each a path through its samples.
void ChronicleChart::paintLines(QPainter& painter, const Plot& where,
                                std::span<const DaySample> shown) {
    for (const Series& series : Lines) {
        const Axis& axis = series.money ? where.money : where.percent;
        QPainterPath path;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const QPointF point(where.x(dayOf(shown[i], where.firstDate)),
                                where.y(axis, series.value(shown[i])));
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        if (shown.size() == 1)
            path.lineTo(path.currentPosition() + QPointF(1, 0));
        painter.setPen(
            QPen(series.colour, series.money ? 2.5 : 2, series.dash, Qt::FlatCap, Qt::RoundJoin));
        painter.drawPath(path);
        if (series.markers && !shown.empty()) {
            // A marker every twenty-odd pixels, on the samples nearest them.
            painter.setPen(Qt::NoPen);
            painter.setBrush(series.colour);
            double nextX = -1e9;
            for (const DaySample& sample : shown) {
                const double x = where.x(dayOf(sample, where.firstDate));
                if (x < nextX)
                    continue;
                painter.drawEllipse(QPointF(x, where.y(axis, series.value(sample))), 3, 3);
                nextX = x + 24;
            }
            painter.setBrush(Qt::NoBrush);
        }
    }
}

// Each limit named at its right end, on a patch of the ground.
void ChronicleChart::paintLimitCaptions(QPainter& painter, const Plot& where) {
    for (const LimitCaption& caption : where.limits) {
        painter.fillRect(caption.place,
                         QColor(Background.red(), Background.green(), Background.blue(), 220));
        painter.setPen(caption.series->colour);
        painter.drawText(caption.place, Qt::AlignCenter, limitText(*caption.series));
    }
}

// The day under the cursor: a line down the plot and a dot on each value.
void ChronicleChart::paintCursor(QPainter& painter, const Plot& where,
                                 std::span<const DaySample> shown) const {
    if (const int index = cursor(); index >= 0) {
        const DaySample& sample = shown[std::size_t(index)];
        const double x = where.x(dayOf(sample, where.firstDate));
        painter.setPen(QPen(Ink, 1));
        painter.drawLine(QPointF(x, where.area.top()), QPointF(x, where.area.bottom()));
        for (const Series& series : Lines) {
            painter.setPen(QPen(Background, 1.5));
            painter.setBrush(series.colour);
            painter.drawEllipse(QPointF(x, where.y(series.money ? where.money : where.percent,
                                                   series.value(sample))),
                                4, 4);
        }
        painter.setBrush(Qt::NoBrush);
    }
}

void ChronicleChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Background);
    painter.setRenderHint(QPainter::Antialiasing);
    const Plot where = plot();
    const QFontMetricsF metrics(font());
    const std::span<const DaySample> shown = shownSamples();

    paintAxes(painter, where, metrics);
    paintDates(painter, where, metrics, shown);
    paintLegend(painter, where, metrics);

    painter.save();
    painter.setClipRect(where.area.adjusted(-3, -3, 3, 3));
    // The limits' names come after the lines, so that no line crosses a name.
    paintDeathLimits(painter, where);
    paintLines(painter, where, shown);
    paintLimitCaptions(painter, where);
    paintCursor(painter, where, shown);
    painter.restore();

    if (hasFocus()) {
        QPen pen(Ink, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void ChronicleChart::mouseMoveEvent(QMouseEvent* event) {
    if (const int index = sampleNearest(int(event->position().x())); index >= 0)
        setCursor(index);
}

void ChronicleChart::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    mouseMoveEvent(event);
}

void ChronicleChart::keyPressEvent(QKeyEvent* event) {
    const int count = int(shownSamples().size());
    const int page = std::max(1, count / 10);
    const int index = cursor();
    switch (event->key()) {
    case Qt::Key_Left:
        setCursor(index - 1);
        break;
    case Qt::Key_Right:
        setCursor(index + 1);
        break;
    case Qt::Key_PageUp:
        setCursor(index - page);
        break;
    case Qt::Key_PageDown:
        setCursor(index + page);
        break;
    case Qt::Key_Home:
        setCursor(0);
        break;
    case Qt::Key_End:
        setCursor(count - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}
