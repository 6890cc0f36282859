// The proven run as SVG: every figure written here is a number the page
// computed, so nothing in it comes from outside as text.
#include "runView.h"

#include "frameTime.h"
#include "levelMap.h"

#include <algorithm>
#include <charconv>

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

// The run's samples, one every `step` frames, so that each stretch of the
// animations lasts the same and needs no keyTimes; the last one is the run's
// end, at most one step late.
struct Samples {
    std::vector<Sample> points;
    int step = 1;
};

Samples samplesOf(const std::vector<PathPoint>& run)
{
    const int frames = static_cast<int>(run.size());
    Samples samples;
    samples.step = std::max(1, (frames + RUN_VIEW_SAMPLES - 2) / (RUN_VIEW_SAMPLES - 1));
    for (int frame = 0; frame < frames; frame += samples.step)
        samples.points.push_back({frame, 0, 0});
    if (samples.points.back().frame != frames - 1)
        samples.points.push_back({samples.points.back().frame + samples.step, 0, 0});
    for (Sample& sample : samples.points) {
        const PathPoint& at = run[std::min(sample.frame, frames - 1)];
        sample.x = std::clamp(at.x, -HERO_SIZE, LEVEL_WIDTH);
        sample.y = std::clamp(at.y, -2 * HERO_SIZE, LEVEL_HEIGHT);
    }
    return samples;
}

int cameraX(int heroX)
{
    return std::clamp(heroX - CAMERA_LEAD, 0, LEVEL_WIDTH - PLAYFIELD_WIDTH);
}

// The shared timing of the animations: evenly spaced values, the last one
// held for the rest at the goal, and the whole duration.
struct Timing {
    int heldStretches = 0; // stretches of the last value after the run
    std::string duration;
};

Timing timingOf(const Samples& samples)
{
    const long long stretch = static_cast<long long>(samples.step) * FRAME_MILLISECONDS;
    Timing timing;
    timing.heldStretches = static_cast<int>((END_PAUSE_MILLISECONDS + stretch - 1) / stretch);
    const long long stretches = static_cast<long long>(samples.points.size()) - 1 + timing.heldStretches;
    timing.duration = std::to_string(stretches * stretch) + "ms";
    return timing;
}

// Appends "A;B;...;LAST;LAST;..." (the last sample held through the pause),
// one value a sample.
template <typename Value>
void appendValues(std::string* out, const std::vector<Sample>& samples, const Timing& timing, Value value)
{
    for (const Sample& sample : samples) {
        value(out, sample);
        *out += ';';
    }
    for (int held = 1; held < timing.heldStretches; ++held) {
        value(out, samples.back());
        *out += ';';
    }
    value(out, samples.back());
}

void appendNumber(std::string* out, int number)
{
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, number).ptr;
    out->append(text, end);
}

std::string pathPoints(const std::vector<Sample>& samples)
{
    std::string points;
    points.reserve(samples.size() * 10);
    for (const Sample& sample : samples) {
        appendNumber(&points, sample.x + HERO_SIZE / 2);
        points += ',';
        appendNumber(&points, sample.y + HERO_SIZE / 2);
        points += ' ';
    }
    points.pop_back();
    return points;
}

std::string heroMarker(const std::vector<Sample>& samples, const Timing& timing)
{
    std::string hero = "<rect class=\"hero\" x=\"0\" y=\"0\" width=\"" + std::to_string(HERO_SIZE) + "\" height=\"" +
                       std::to_string(HERO_SIZE) + "\" rx=\"6\"><animateMotion calcMode=\"linear\" dur=\"" + timing.duration +
                       "\" repeatCount=\"indefinite\" values=\"";
    hero.reserve(hero.size() + samples.size() * 10 + 64);
    appendValues(&hero, samples, timing, [](std::string* out, const Sample& s) {
        appendNumber(out, s.x);
        *out += ',';
        appendNumber(out, s.y);
    });
    hero += "\"/></rect>\n";
    return hero;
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

    const Samples sampled = samplesOf(run);
    const std::vector<Sample>& samples = sampled.points;
    const Timing timing = timingOf(sampled);
    const std::string points = pathPoints(samples);
    const std::string hero = heroMarker(samples, timing);
    const std::string image = levelImage(level);
    const auto animateMotion = [&](std::string* out, bool camera) {
        // The camera's view moves the level left; the strip's window moves right.
        appendValues(out, samples, timing, [camera](std::string* value, const Sample& s) {
            appendNumber(value, camera ? -cameraX(s.x) : cameraX(s.x));
            *value += ",0";
        });
        *out += "\"/>";
    };

    RunView view;
    std::string& camera = view.camera;
    camera.reserve(image.size() + points.size() + hero.size() + samples.size() * 8 + 512);
    camera += "<figure class=\"camera\"><svg viewBox=\"0 0 " + std::to_string(PLAYFIELD_WIDTH) + " " +
              std::to_string(LEVEL_HEIGHT) +
              "\" role=\"img\" aria-label=\"通关路线，跟着主角 the run, following the hero\">\n<g>"
              "<animateTransform attributeName=\"transform\" type=\"translate\" calcMode=\"linear\" dur=\"" +
              timing.duration + "\" repeatCount=\"indefinite\" values=\"";
    animateMotion(&camera, true);
    camera += "\n";
    camera += image;
    camera += "<polyline class=\"path\" points=\"";
    camera += points;
    camera += "\"/>\n";
    camera += hero;
    camera += "</g></svg></figure>\n";

    std::string& strip = view.strip;
    strip.reserve(camera.size() + 256);
    strip += "<figure class=\"strip\"><svg viewBox=\"" + levelBox +
             "\" role=\"img\" aria-label=\"关卡全图和通关路线 the whole level and the run\">\n";
    strip += image;
    strip += "<polyline class=\"path\" points=\"";
    strip += points;
    strip += "\"/>\n<rect class=\"window\" x=\"0\" y=\"0\" width=\"" + std::to_string(PLAYFIELD_WIDTH) + "\" height=\"" +
             std::to_string(LEVEL_HEIGHT) + "\"><animateMotion calcMode=\"linear\" dur=\"" + timing.duration +
             "\" repeatCount=\"indefinite\" values=\"";
    animateMotion(&strip, false);
    strip += "</rect>\n";
    strip += hero;
    strip += "</svg></figure>\n";
    return view;
}
