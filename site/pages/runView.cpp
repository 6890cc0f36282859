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
    timing.keyTimes.reserve(samples.size() * 8 + 1);
    for (const Sample& sample : samples) {
        // Fractions of the whole to five places, from whole numbers so the text is exact.
        const long long hundredThousandths = static_cast<long long>(sample.frame) * FRAME_MILLISECONDS * 100000 / total;
        // Five places: "0.01234;".
        char text[8] = {'0', '.', '0', '0', '0', '0', '0', ';'};
        text[0] = static_cast<char>('0' + hundredThousandths / 100000);
        for (long long rest = hundredThousandths % 100000, at = 6; at >= 2; --at, rest /= 10)
            text[at] = static_cast<char>('0' + rest % 10);
        timing.keyTimes.append(text, sizeof text);
    }
    timing.keyTimes += "1";
    timing.duration = std::to_string(total) + "ms";
    return timing;
}

// Appends "A;B;...;LAST;LAST" (the last sample held through the pause),
// one value a sample.
template <typename Value>
void appendValues(std::string* out, const std::vector<Sample>& samples, Value value)
{
    for (const Sample& sample : samples) {
        value(out, sample);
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
    hero.reserve(hero.size() + samples.size() * 10 + timing.keyTimes.size() + 64);
    appendValues(&hero, samples, [](std::string* out, const Sample& s) {
        appendNumber(out, s.x);
        *out += ',';
        appendNumber(out, s.y);
    });
    hero += "\" keyTimes=\"";
    hero += timing.keyTimes;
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

    const std::vector<Sample> samples = samplesOf(run);
    const Timing timing = timingOf(samples);
    const std::string points = pathPoints(samples);
    const std::string hero = heroMarker(samples, timing);
    const std::string image = levelImage(level);
    const auto animateMotion = [&](std::string* out, bool camera) {
        // The camera's view moves the level left; the strip's window moves right.
        appendValues(out, samples, [camera](std::string* value, const Sample& s) {
            appendNumber(value, camera ? -cameraX(s.x) : cameraX(s.x));
            *value += ",0";
        });
        *out += "\" keyTimes=\"";
        *out += timing.keyTimes;
        *out += "\"/>";
    };

    RunView view;
    std::string& camera = view.camera;
    camera.reserve(image.size() + points.size() + hero.size() + samples.size() * 8 + timing.keyTimes.size() + 512);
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
