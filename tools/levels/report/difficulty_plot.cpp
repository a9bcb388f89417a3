/*
 * Draws two charts of level difficulty on one canvas and saves them as a PNG. WriteDifficultyPlot
 * fixes a Frame for each chart, and the drawing functions turn level numbers and ratings into
 * pixels through that Frame alone. The rows have to be in ascending order of level number, since
 * the first and last row give the range and the close-up stops at the first row beyond it. The
 * canvas keeps one current colour for shapes and text alike, so each drawing step sets its own
 * colour first.
 */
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
constexpr SDL_Color kPeak{150, 60, 170, 255};

// The pixel rectangle of one chart together with the values its edges stand for; the lower edge is
// value 0.
struct Frame {
    int left, top, right, bottom;
    int firstLevel, lastLevel;
    double topValue;

    int X(double level) const {
        // At least 1, so a chart of a single level does not divide by zero. With left 100, right
        // 1364 and levels 1 to 101, level 51 lands at 100 + 0.5 * 1264 = 732.
        const double span = std::max(1, lastLevel - firstLevel);
        return left + static_cast<int>(std::lround((level - firstLevel) / span * (right - left)));
    }
    int Y(double value) const {
        // Pixel rows count downwards, so larger values are subtracted from the bottom edge.
        return bottom - static_cast<int>(std::lround(value / topValue * (bottom - top)));
    }
};

// A tick step of 1, 2 or 5 times a power of ten giving about `ticks` ticks.
double NiceStep(double range, int ticks) {
    // A range below 1 counts as 1, which keeps the logarithm finite. A range of 50 in 6 ticks
    // gives raw 8.33 and power 1; 1, 2 and 5 are all too small, so the step is 10.
    const double raw = std::max(range, 1.0) / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0}) {
        if (raw <= m * power) return m * power;
    }
    return 10.0 * power;
}

std::string Label(double value) {
    return std::to_string(static_cast<long long>(std::lround(value)));
}

void DrawAxes(PlotCanvas& canvas, const Frame& f, const std::string& title) {
    const double yStep = NiceStep(f.topValue, 6);
    // The small slack keeps the topmost tick when repeated addition has drifted slightly above
    // topValue.
    for (double v = 0; v <= f.topValue + 1e-9; v += yStep) {
        canvas.Colour(kGrid);
        canvas.Line(f.left, f.Y(v), f.right, f.Y(v));
        canvas.Colour(kInk);
        canvas.Line(f.left - 6, f.Y(v), f.left, f.Y(v));
        canvas.Text(Label(v), f.left - 10, f.Y(v), PlotCanvas::Anchor::Right);
    }
    const double xStep = NiceStep(f.lastLevel - f.firstLevel, 10);
    // Ticks sit on multiples of the step, not on the first level: for levels 1 to 100 the step is
    // 10 and the first tick is 10.
    const double firstTick = std::ceil(f.firstLevel / xStep) * xStep;
    for (double level = firstTick; level <= f.lastLevel + 1e-9; level += xStep) {
        canvas.Colour(kInk);
        canvas.Line(f.X(level), f.bottom, f.X(level), f.bottom + 6);
        canvas.Text(Label(level), f.X(level), f.bottom + 20, PlotCanvas::Anchor::Centre);
    }
    canvas.Colour(kInk);
    canvas.Line(f.left, f.top, f.left, f.bottom);
    canvas.Line(f.left, f.bottom, f.right, f.bottom);
    canvas.Text(title, f.left + 8, f.top - 14, PlotCanvas::Anchor::Left);
    canvas.Text("level number", (f.left + f.right) / 2, f.bottom + 44, PlotCanvas::Anchor::Centre);
    canvas.UpwardText("difficulty rating", f.left - 66, (f.top + f.bottom) / 2);
}

// Leaves the canvas in ink colour, so a caller that goes on drawing must set its colour again.
void LegendEntry(PlotCanvas& canvas, int x, int y, SDL_Color colour, bool line,
                 const std::string& text) {
    canvas.Colour(colour);
    if (line) {
        canvas.ThickLine(x - 4, y, x + 12, y);
    } else {
        canvas.Box(x, y - 3, 7, 7);
    }
    canvas.Colour(kInk);
    canvas.Text(text, x + 20, y, PlotCanvas::Anchor::Left);
}

// Averages over neighbouring rows, not over level numbers, with half the window on either side.
// Near the ends the window is cut short and the sum is divided by the rows really used: with a
// window of 21 the first level averages 11 rows.
std::vector<double> RunningMean(const std::vector<LevelSummary>& rows, int window) {
    std::vector<double> mean(rows.size());
    const std::size_t half = static_cast<std::size_t>(std::max(window, 1) / 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t from = i >= half ? i - half : 0;
        const std::size_t to = std::min(rows.size(), i + half + 1);
        double sum = 0;
        for (std::size_t j = from; j < to; ++j) sum += rows[j].difficulty;
        mean[i] = sum / static_cast<double>(to - from);
    }
    return mean;
}

void DrawCollection(PlotCanvas& canvas, const Frame& f, const std::vector<LevelSummary>& rows,
                    int window) {
    DrawAxes(canvas, f, "all " + std::to_string(rows.size()) + " levels");
    for (const LevelSummary& row : rows) {
        canvas.Colour(row.no <= 5 ? kTutorial : kDots);
        canvas.Box(f.X(row.no) - 1, f.Y(row.difficulty) - 1, 3, 3);
    }
    // Drawn after the dots so that the mean stays visible where they crowd together. It takes two
    // rows to make a segment; a single level shows only its dot.
    const std::vector<double> mean = RunningMean(rows, window);
    canvas.Colour(kMean);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        canvas.ThickLine(f.X(rows[i - 1].no), f.Y(mean[i - 1]), f.X(rows[i].no), f.Y(mean[i]));
    }
    LegendEntry(canvas, f.left + 24, f.top + 18, kDots, false, "one level");
    LegendEntry(canvas, f.left + 24, f.top + 44, kTutorial, false, "tutorial levels 1 to 5");
    LegendEntry(canvas, f.left + 24, f.top + 70, kMean, true,
                "running mean over " + std::to_string(window) + " levels");
}

// The joining lines go first, so that the larger boxes cover their corners.
void DrawCloseUp(PlotCanvas& canvas, const Frame& f, const std::vector<LevelSummary>& rows) {
    DrawAxes(canvas, f, "levels 1 to " + std::to_string(f.lastLevel) + ", level by level");
    canvas.Colour(kDots);
    for (std::size_t i = 1; i < rows.size() && rows[i].no <= f.lastLevel; ++i) {
        canvas.Line(f.X(rows[i - 1].no), f.Y(rows[i - 1].difficulty), f.X(rows[i].no),
                    f.Y(rows[i].difficulty));
    }
    for (const LevelSummary& row : rows) {
        if (row.no > f.lastLevel) break;
        // The tutorial colour wins over the others, and a level number divisible by ten is tested
        // only after it.
        canvas.Colour(row.no <= 5 ? kTutorial : row.no % 10 == 0 ? kPeak : kDots);
        canvas.Box(f.X(row.no) - 3, f.Y(row.difficulty) - 3, 7, 7);
    }
    LegendEntry(canvas, f.left + 24, f.top + 18, kPeak, false,
                "every tenth level, meant as the peak of its run of ten");
}

// The top of the value axis: a round number above every level up to `last`.
double TopValue(const std::vector<LevelSummary>& rows, int last) {
    double highest = 0;
    for (const LevelSummary& row : rows) {
        if (row.no <= last) highest = std::max(highest, row.difficulty);
    }
    // The step uses the same tick count as the value axis. A highest rating of 47 gives step 10
    // and a top of 50.
    const double step = NiceStep(highest, 6);
    return std::ceil(highest / step) * step;
}

}  // namespace

std::string WriteDifficultyPlot(const std::vector<LevelSummary>& rows, const std::string& path,
                                const PlotOptions& options) {
    // Has to come before rows.front() and rows.back(), which are undefined on an empty vector.
    if (rows.empty()) return "no levels to plot";
    PlotCanvas canvas(options.width, options.height, options.fontFile);
    // Nothing may be drawn before this check, as a failed canvas can lack its renderer or fonts.
    if (!canvas.Error().empty()) return canvas.Error();

    const int left = 100;
    const int right = options.width - 36;
    // The upper chart gets 58 percent of the height: 603 of 1040 pixels. It ends 70 pixels above
    // the split, which leaves room for tick labels and the axis name.
    const int split = options.height * 58 / 100;
    const int first = rows.front().no;
    const int last = rows.back().no;
    const Frame whole{left, 90, right, split - 70, first, last, TopValue(rows, last)};
    // Clamped for short collections. The close-up also has its own top value, so harder levels
    // further on do not flatten it.
    const int closeUpLast = std::min(last, first + options.closeUpLevels - 1);
    const Frame closeUp{left,
                        split + 30,
                        right,
                        options.height - 70,
                        first,
                        closeUpLast,
                        TopValue(rows, closeUpLast)};

    DrawCollection(canvas, whole, rows, options.meanWindow);
    DrawCloseUp(canvas, closeUp, rows);
    canvas.Colour(kInk);
    canvas.Text("Plumora levels: difficulty by level number", options.width / 2, 32,
                PlotCanvas::Anchor::Centre, true);
    return canvas.SavePng(path);
}

}  // namespace levels
