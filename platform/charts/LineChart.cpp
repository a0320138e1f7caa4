/*
 * Draws a chart's line series, labelled markers and legend into a PNG through PLplot.
 * WriteChartPng scans the series for the axis ranges, checks that the file can be opened, and only
 * then starts a stream and draws. The scan and DrawSeries use the same Drawable and OnAxis tests,
 * so the ranges cover every series point that is plotted. Colour slot 1 is for text, and the
 * series take slots from 2 upwards.
 */
#include "platform/charts/LineChart.h"

#include <plplot.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace platform {
namespace {

// Starts inverted, so the first value taken sets both ends and a range that took nothing reads as
// empty.
struct Range {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    void Take(double v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    bool Empty() const { return !(lo <= hi); }
};

// PLplot wants log10 values on a log axis, so 1000 is plotted at 3. Drawable must have passed y
// first, as zero has no finite logarithm.
double OnAxis(const LineChart& chart, double y) {
    return chart.logY ? std::log10(y) : y;
}

bool Drawable(const LineChart& chart, double y) {
    return std::isfinite(y) && (!chart.logY || y > 0.0);
}

// PLplot keeps one current stream; each chart gets a stream of its own and ends it.
class Stream {
public:
    Stream() {
        plmkstrm(&_stream);
        plsstrm(_stream);
    }
    ~Stream() { plend1(); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

private:
    PLINT _stream = 0;
};

void SetColour(PLINT index, LineChart::Colour colour) {
    plscol0(index, colour.r, colour.g, colour.b);
    plcol0(index);
}

void DrawSeries(const LineChart& chart, const LineChart::Series& series) {
    std::vector<PLFLT> xs, ys;
    for (size_t i = 0; i < series.x.size() && i < series.y.size(); ++i) {
        // A skipped point leaves no gap: the line joins its neighbours directly.
        if (!Drawable(chart, series.y[i]) || !std::isfinite(series.x[i])) continue;
        xs.push_back(series.x[i]);
        ys.push_back(OnAxis(chart, series.y[i]));
    }
    if (!xs.empty()) plline(static_cast<PLINT>(xs.size()), xs.data(), ys.data());
}

void DrawLegend(const LineChart& chart, const Range& x, const Range& y) {
    const double step = (y.hi - y.lo) * 0.06;
    double at = y.hi - step;
    const double left = x.lo + (x.hi - x.lo) * 0.02;
    const double dash = (x.hi - x.lo) * 0.04;
    // Has to start at the same slot as the series loop in WriteChartPng, so each entry sets its
    // slot to the colour it already has.
    PLINT index = 2;
    for (const auto& series : chart.series) {
        SetColour(index++, series.colour);
        PLFLT lx[] = {left, left + dash};
        PLFLT ly[] = {at, at};
        plline(2, lx, ly);
        plcol0(1);
        plptex(left + dash * 1.3, at, 1.0, 0.0, 0.0, series.name.c_str());
        at -= step;
    }
}

}  // namespace

void WriteChartPng(const LineChart& chart, const std::filesystem::path& file, int width, int height) {
    Range x, y;
    for (const auto& series : chart.series)
        for (size_t i = 0; i < series.x.size() && i < series.y.size(); ++i)
            if (Drawable(chart, series.y[i]) && std::isfinite(series.x[i])) {
                x.Take(series.x[i]);
                y.Take(OnAxis(chart, series.y[i]));
            }
    if (x.Empty()) throw std::runtime_error("the chart has no point to draw");
    // A single point, or a flat line, would give an axis of no length, so it is widened to 1.
    if (x.hi == x.lo) x.hi = x.lo + 1.0;
    if (y.hi == y.lo) y.hi = y.lo + 1.0;
    const double pad = (y.hi - y.lo) * 0.08;
    // For data from 0 to 10 the pad is 0.8 and the axis runs from -0.8 to 12.4; legend entries
    // then start near 11.6 and step down by about 0.79, so three fit above the data.
    y.lo -= pad;
    y.hi += pad * 3;  // room for the legend
    {
        // The device writes the file itself; a folder that cannot be written is found out first.
        std::ofstream probe(file, std::ios::binary);
        // Opening the probe also empties an older chart, so the size check at the end cannot take
        // that one for the new.
        if (!probe) throw std::runtime_error("cannot write the chart to " + file.string());
    }
    {
        // This scope must close before the file is checked, because ending the stream is what
        // completes the PNG.
        Stream stream;
        plsdev("pngcairo");
        plsfnam(file.c_str());
        const std::string geometry = std::to_string(width) + "x" + std::to_string(height);
        plsetopt("geometry", geometry.c_str());
        plscolbg(255, 255, 255);
        plinit();
        plscol0(1, 30, 30, 30);
        plcol0(1);
        plschr(0.0, 0.8);
        plenv(x.lo, x.hi, y.lo, y.hi, 0, chart.logY ? 20 : 2);
        pllab(chart.xLabel.c_str(), chart.yLabel.c_str(), chart.title.c_str());
        PLINT index = 2;
        for (const auto& series : chart.series) {
            SetColour(index++, series.colour);
            plwidth(2.0);
            DrawSeries(chart, series);
        }
        plwidth(1.0);
        // The index is now one past the last series' slot, so the markers do not recolour a
        // series.
        SetColour(index, chart.markerColour);
        plschr(0.0, 0.6);
        // Labels of markers close together are staggered upwards so they stay readable.
        int row = 0;
        for (const auto& marker : chart.markers) {
            if (!Drawable(chart, marker.y)) continue;
            PLFLT mx = marker.x, my = OnAxis(chart, marker.y);
            plpoin(1, &mx, &my, 17);
            // Heights cycle through five steps, from 3.5% to 17.5% of the axis; the sixth drawn
            // marker is back at 3.5%.
            const double above = (y.hi - y.lo) * 0.035 * (1 + row++ % 5);
            PLFLT lx[] = {mx, mx};
            PLFLT ly[] = {my, my + above};
            plline(2, lx, ly);
            plptex(mx, my + above, 1.0, 0.0, 0.0, marker.label.c_str());
        }
        plschr(0.0, 0.8);
        DrawLegend(chart, x, y);
    }
    if (!std::filesystem::exists(file) || std::filesystem::file_size(file) == 0)
        throw std::runtime_error("the plotting library wrote no chart to " + file.string());
}

}  // namespace platform
