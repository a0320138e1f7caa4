#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// A chart of lines over one x axis, with labelled markers, written as a PNG by the plotting library
// (PLplot's Cairo PNG device).
struct LineChart {
    struct Colour {
        uint8_t r = 0, g = 0, b = 0;
    };
    struct Series {
        std::string name;  // shown in the legend
        Colour colour;
        std::vector<double> x, y;
    };
    struct Marker {
        double x = 0.0, y = 0.0;
        std::string label;
    };

    std::string title, xLabel, yLabel;
    bool logY = false;  // a logarithmic y axis; values at or below zero are left out
    std::vector<Series> series;
    std::vector<Marker> markers;
    Colour markerColour{160, 40, 40};
};

// Draws `chart` into a PNG of `width` x `height` pixels at `file`. Throws std::runtime_error when the chart
// has nothing to draw or the file cannot be written.
void WriteChartPng(const LineChart& chart, const std::filesystem::path& file, int width = 1200, int height = 700);

}  // namespace platform
