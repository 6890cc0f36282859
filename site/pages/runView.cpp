// The proven run as SVG: every figure written here is a number the page
// computed, so nothing in it comes from outside as text.
#include "runView.h"

#include "frameTime.h"
#include "levelMap.h"

#include <algorithm>

namespace {

constexpr int LEVEL_WIDTH = LEVEL_COLUMNS * 32;  // pixels of the whole level
constexpr int LEVEL_HEIGHT = LEVEL_ROWS * 32;
constexpr int HERO_SIZE = 32;                    // the marker: the small hero's size
constexpr int CAMERA_LEAD = 240;                 // the view keeps the hero this far from its left edge
constexpr int END_PAUSE_MILLISECONDS = 1500;     // the hero rests at the goal before the run starts again

struct Sample {
    int frame;
    int x, y; // clamped into the level
};

std::vector<Sample> samplesOf(const std::vector<PathPoint>& run)
{
    const int frames = static_cast<int>(run.size());
    const int step = std::max(1, (frames + RUN_VIEW_SAMPLES - 2) / (RUN_VIEW_SAMPLES - 1));
    std::vector<Sample> samples;
    for (int frame = 0; frame < frames; frame += step)
        samples.push_back({frame, 0, 0});
    if (samples.back().frame != frames - 1)
        samples.push_back({frames - 1, 0, 0});
    for (Sample& sample : samples) {
        sample.x = std::clamp(run[sample.frame].x, -HERO_SIZE, LEVEL_WIDTH);
        sample.y = std::clamp(run[sample.frame].y, -2 * HERO_SIZE, LEVEL_HEIGHT);
    }
    return samples;
}

int cameraX(int heroX)
{
    return std::clamp(heroX - CAMERA_LEAD, 0, LEVEL_WIDTH - PLAYFIELD_WIDTH);
}

// The shared timing of the animations: keyTimes over the run's frames and
// the rest at the goal, and the whole duration.
struct Timing {
    std::string keyTimes;
    std::string duration;
};

Timing timingOf(const std::vector<Sample>& samples)
{
    const long long runMilliseconds = static_cast<long long>(samples.back().frame) * FRAME_MILLISECONDS;
    const long long total = runMilliseconds + END_PAUSE_MILLISECONDS;
    Timing timing;
    for (const Sample& sample : samples) {
        // Fractions of the whole to five places, from whole numbers so the text is exact.
        const long long hundredThousandths = static_cast<long long>(sample.frame) * FRAME_MILLISECONDS * 100000 / total;
        timing.keyTimes += std::to_string(hundredThousandths / 100000) + "." + std::to_string(100000 + hundredThousandths % 100000).substr(1) + ";";
    }
    timing.keyTimes += "1";
    timing.duration = std::to_string(total) + "ms";
    return timing;
}

// values="A;B;...;LAST;LAST": the last sample held through the pause.
template <typename Value>
std::string valuesOf(const std::vector<Sample>& samples, Value value)
{
    std::string values;
    for (const Sample& sample : samples)
        values += value(sample) + ";";
    return values + value(samples.back());
}

std::string pathPoints(const std::vector<Sample>& samples)
{
    std::string points;
    for (const Sample& sample : samples)
        points += std::to_string(sample.x + HERO_SIZE / 2) + "," + std::to_string(sample.y + HERO_SIZE / 2) + " ";
    points.pop_back();
    return points;
}

std::string heroMarker(const std::vector<Sample>& samples, const Timing& timing)
{
    const std::string motion = valuesOf(samples, [](const Sample& s) { return std::to_string(s.x) + "," + std::to_string(s.y); });
    return "<rect class=\"hero\" x=\"0\" y=\"0\" width=\"" + std::to_string(HERO_SIZE) + "\" height=\"" +
           std::to_string(HERO_SIZE) + "\" rx=\"6\"><animateMotion calcMode=\"linear\" dur=\"" + timing.duration +
           "\" repeatCount=\"indefinite\" values=\"" + motion + "\" keyTimes=\"" + timing.keyTimes + "\"/></rect>\n";
}

std::string levelImage(const PublishedLevel& level)
{
    return "<image href=\"" + levelPictureAddress(level.id) + "\" x=\"0\" y=\"0\" width=\"" + std::to_string(LEVEL_WIDTH) +
           "\" height=\"" + std::to_string(LEVEL_HEIGHT) + "\" preserveAspectRatio=\"none\"/>\n";
}

} // namespace

RunView runView(const PublishedLevel& level, const std::vector<PathPoint>& run)
{
    const std::string levelBox = "0 0 " + std::to_string(LEVEL_WIDTH) + " " + std::to_string(LEVEL_HEIGHT);
    if (run.empty())
        return {"", "<figure class=\"strip\"><svg viewBox=\"" + levelBox +
                        "\" role=\"img\" aria-label=\"关卡全图 the whole level\">\n" + levelImage(level) + "</svg></figure>\n"};

    const std::vector<Sample> samples = samplesOf(run);
    const Timing timing = timingOf(samples);
    const std::string points = pathPoints(samples);
    const std::string hero = heroMarker(samples, timing);
    const std::string camera =
        valuesOf(samples, [](const Sample& s) { return std::to_string(-cameraX(s.x)) + ",0"; });
    const std::string window =
        valuesOf(samples, [](const Sample& s) { return std::to_string(cameraX(s.x)) + ",0"; });

    RunView view;
    view.camera = "<figure class=\"camera\"><svg viewBox=\"0 0 " + std::to_string(PLAYFIELD_WIDTH) + " " +
                       std::to_string(LEVEL_HEIGHT) +
                       "\" role=\"img\" aria-label=\"通关路线，跟着主角 the run, following the hero\">\n<g>"
                       "<animateTransform attributeName=\"transform\" type=\"translate\" calcMode=\"linear\" dur=\"" +
                       timing.duration + "\" repeatCount=\"indefinite\" values=\"" + camera + "\" keyTimes=\"" +
                       timing.keyTimes + "\"/>\n" + levelImage(level) + "<polyline class=\"path\" points=\"" + points +
                       "\"/>\n" + hero + "</g></svg></figure>\n";
    view.strip = "<figure class=\"strip\"><svg viewBox=\"" + levelBox +
            "\" role=\"img\" aria-label=\"关卡全图和通关路线 the whole level and the run\">\n" + levelImage(level) +
            "<polyline class=\"path\" points=\"" + points + "\"/>\n<rect class=\"window\" x=\"0\" y=\"0\" width=\"" +
            std::to_string(PLAYFIELD_WIDTH) + "\" height=\"" + std::to_string(LEVEL_HEIGHT) +
            "\"><animateMotion calcMode=\"linear\" dur=\"" + timing.duration + "\" repeatCount=\"indefinite\" values=\"" +
            window + "\" keyTimes=\"" + timing.keyTimes + "\"/></rect>\n" + hero + "</svg></figure>\n";
    return view;
}
