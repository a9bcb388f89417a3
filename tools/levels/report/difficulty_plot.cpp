#include "levels/report/difficulty_plot.h"

#include <algorithm>
#include <cmath>

#include "levels/report/plot_canvas.h"

namespace levels {
namespace {

constexpr SDL_Color kInk{40, 40, 48, 255};
constexpr SDL_Color kGrid{226, 228, 234, 255};
constexpr SDL_Color kDots{120, 170, 230, 255};
constexpr SDL_Color kMean{214, 84, 40, 255};
constexpr SDL_Color kTutorial{60, 160, 90, 255};

struct Frame {
    int left, top, right, bottom;
    int firstLevel, lastLevel;
    double topValue;

    int X(double level) const {
        const double span = std::max(1, lastLevel - firstLevel);
        return left + static_cast<int>(std::lround((level - firstLevel) / span * (right - left)));
    }
    int Y(double value) const {
        return bottom - static_cast<int>(std::lround(value / topValue * (bottom - top)));
    }
};

// A tick step of 1, 2 or 5 times a power of ten giving about `ticks` ticks.
double NiceStep(double range, int ticks) {
    const double raw = range / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0}) {
        if (raw <= m * power) return m * power;
    }
    return 10.0 * power;
}

std::string Label(double value) {
    return std::to_string(static_cast<long long>(std::lround(value)));
}

void DrawAxes(PlotCanvas& canvas, const Frame& f) {
    const double yStep = NiceStep(f.topValue, 8);
    for (double v = 0; v <= f.topValue + 1e-9; v += yStep) {
        canvas.Colour(kGrid);
        canvas.Line(f.left, f.Y(v), f.right, f.Y(v));
        canvas.Colour(kInk);
        canvas.Line(f.left - 6, f.Y(v), f.left, f.Y(v));
        canvas.Text(Label(v), f.left - 10, f.Y(v), PlotCanvas::Anchor::Right);
    }
    const double xStep = NiceStep(f.lastLevel - f.firstLevel, 10);
    for (double level = xStep; level <= f.lastLevel + 1e-9; level += xStep) {
        canvas.Colour(kInk);
        canvas.Line(f.X(level), f.bottom, f.X(level), f.bottom + 6);
        canvas.Text(Label(level), f.X(level), f.bottom + 20, PlotCanvas::Anchor::Centre);
    }
    canvas.Colour(kInk);
    canvas.Line(f.left, f.top, f.left, f.bottom);
    canvas.Line(f.left, f.bottom, f.right, f.bottom);
}

void DrawLegend(PlotCanvas& canvas, const Frame& f, int window) {
    const int x = f.left + 24;
    int y = f.top + 18;
    canvas.Colour(kDots);
    canvas.Box(x, y - 3, 7, 7);
    canvas.Colour(kInk);
    canvas.Text("one level", x + 20, y, PlotCanvas::Anchor::Left);
    y += 26;
    canvas.Colour(kTutorial);
    canvas.Box(x, y - 3, 7, 7);
    canvas.Colour(kInk);
    canvas.Text("tutorial levels 1 to 5", x + 20, y, PlotCanvas::Anchor::Left);
    y += 26;
    canvas.Colour(kMean);
    canvas.ThickLine(x - 4, y, x + 12, y);
    canvas.Colour(kInk);
    canvas.Text("running mean over " + std::to_string(window) + " levels", x + 20, y,
                PlotCanvas::Anchor::Left);
}

std::vector<double> RunningMean(const std::vector<LevelSummary>& rows, int window) {
    std::vector<double> mean(rows.size());
    const int half = window / 2;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t from = i >= static_cast<std::size_t>(half) ? i - half : 0;
        const std::size_t to = std::min(rows.size(), i + half + 1);
        double sum = 0;
        for (std::size_t j = from; j < to; ++j) sum += rows[j].difficulty;
        mean[i] = sum / static_cast<double>(to - from);
    }
    return mean;
}

}  // namespace

std::string WriteDifficultyPlot(const std::vector<LevelSummary>& rows, const std::string& path,
                                const PlotOptions& options) {
    if (rows.empty()) return "no levels to plot";
    PlotCanvas canvas(options.width, options.height);
    if (!canvas.Error().empty()) return canvas.Error();

    double highest = 0;
    for (const LevelSummary& row : rows) highest = std::max(highest, row.difficulty);
    const double yStep = NiceStep(highest, 8);
    const Frame f{96,
                  70,
                  options.width - 36,
                  options.height - 76,
                  rows.front().no,
                  rows.back().no,
                  std::ceil(highest / yStep) * yStep};

    DrawAxes(canvas, f);
    for (const LevelSummary& row : rows) {
        canvas.Colour(row.no <= 5 ? kTutorial : kDots);
        canvas.Box(f.X(row.no) - 1, f.Y(row.difficulty) - 1, 3, 3);
    }
    const std::vector<double> mean = RunningMean(rows, options.meanWindow);
    canvas.Colour(kMean);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        canvas.ThickLine(f.X(rows[i - 1].no), f.Y(mean[i - 1]), f.X(rows[i].no), f.Y(mean[i]));
    }
    DrawLegend(canvas, f, options.meanWindow);

    canvas.Colour(kInk);
    canvas.Text("Plumora levels: difficulty by level number", options.width / 2, 32,
                PlotCanvas::Anchor::Centre, true);
    canvas.Text("level number", (f.left + f.right) / 2, options.height - 24,
                PlotCanvas::Anchor::Centre);
    canvas.UpwardText("difficulty rating", 28, (f.top + f.bottom) / 2);
    return canvas.SavePng(path);
}

}  // namespace levels
