// The chart of the life so far: money on its own axis in dollars, the four
// percentages on a second one with the three death limits, over game time.
//
// Drawn here with QPainter rather than with a chart library: Qt Charts is
// offered under the GPL only, which the game's licence cannot carry, and a
// few vector lines need no library.
#pragma once

#include "chronicle/chronicle.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QFontMetricsF;
class QPainter;

// How far back the chart looks from the newest sample.
enum class ChartRange { Month, Year, Life };

// The samples of the range: those from one month or one year before the
// newest sample's date on, or all of them.
std::span<const DaySample> SamplesInRange(std::span<const DaySample> days, ChartRange range);

// What the line under the chart says of one sample.
QString SampleReadout(const DaySample& sample);
// What a screen reader says of the chart: the range, then each value's last,
// lowest and highest.
QString ChartDescription(std::span<const DaySample> shown, ChartRange range);

class ChronicleChart : public QWidget {
public:
    explicit ChronicleChart(QWidget* parent = nullptr);

    // The samples to draw, read again at each drawing: the chart keeps no
    // copy, and the owner calls samplesChanged() as they grow.
    void setSamples(const std::vector<DaySample>* days);
    void samplesChanged();
    void setRange(ChartRange range);
    ChartRange range() const { return m_range; }
    std::span<const DaySample> shownSamples() const;

    // The sample under the cursor, as an index into shownSamples(); -1 for
    // none. The cursor follows the newest sample until the player moves it,
    // then stays on the day he chose as the life grows.
    int cursor() const;
    void setCursor(int index);
    // Told the readout whenever the cursor or the samples under it change.
    void setReadoutListener(std::function<void(const QString&)> listener);
    QString readout() const;

    // Where a sample is drawn, for the player's mouse and for tests.
    int xOfSample(int index) const;
    // Where the names of the death limits are drawn, from the top down: in
    // the plot, each near its line, and none over another.
    std::vector<QRectF> limitCaptions() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Plot;
    Plot plot() const;
    // The parts of a drawing, in the order they are painted.
    static void paintAxes(QPainter& painter, const Plot& where, const QFontMetricsF& metrics);
    void paintDates(QPainter& painter, const Plot& where, const QFontMetricsF& metrics,
                    std::span<const DaySample> shown) const;
    static void paintLegend(QPainter& painter, const Plot& where, const QFontMetricsF& metrics);
    static void paintDeathLimits(QPainter& painter, const Plot& where);
    static void paintLines(QPainter& painter, const Plot& where, std::span<const DaySample> shown);
    static void paintLimitCaptions(QPainter& painter, const Plot& where);
    void paintCursor(QPainter& painter, const Plot& where, std::span<const DaySample> shown) const;
    int sampleNearest(int x) const;
    void changed();

    const std::vector<DaySample>* m_days = nullptr;
    ChartRange m_range = ChartRange::Year;
    // The moment of the sample under the cursor; none: follow the newest.
    using Moment = std::pair<QDate, QTime>;
    std::optional<Moment> m_cursor;
    std::function<void(const QString&)> m_readoutListener;
};
