// The level caption in the side panel: rendered once per level with the
// crisp bitmap face, cut to the panel's margins whatever its length or
// encoding, and copied each frame without rendering again.
#include "caption.h"
#include "headlessDisplay.h"
#include "preparedCaption.h"

#include <sys/resource.h>

#include <string>
#include <vector>

namespace {

constexpr uint32_t BACKGROUND = 0x102030;

class CaptionTest : public HeadlessDisplay {
protected:
    void SetUp() override { openAt(32); }
    void TearDown() override
    {
        ReleaseCaption();
        HeadlessDisplay::TearDown();
    }
    // Draws `caption` over a plain back buffer.
    void show(const std::string& caption)
    {
        FillSurface(-2, BACKGROUND);
        ASSERT_EQ(PrepareCaption(caption), 0);
        DrawCaption();
    }
    static int inked(int left, int right)
    {
        int count = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = left; x < right; ++x)
                count += backPixel(x, y) != BACKGROUND;
        return count;
    }
};

std::string repeated(const std::string& unit, size_t bytes)
{
    std::string text;
    while (text.size() < bytes)
        text += unit;
    return text;
}

struct CaptionCase {
    const char* name;
    std::string caption;
    bool inked;
};

class CaptionPlaceTest : public CaptionTest, public ::testing::WithParamInterface<CaptionCase> {};

// Ink only between the panel's margins, in the caption's text cell.
TEST_P(CaptionPlaceTest, StaysWithinThePanelsMargins)
{
    show(GetParam().caption);
    EXPECT_EQ(inked(0, CAPTION_LEFT), 0);
    EXPECT_EQ(inked(CAPTION_RIGHT, 640), 0);
    EXPECT_EQ(inked(CAPTION_LEFT, CAPTION_RIGHT) > 0, GetParam().inked);
    for (int y : {CAPTION_TOP - 1, CAPTION_TOP + 17})
        for (int x = CAPTION_LEFT; x < CAPTION_RIGHT; ++x)
            EXPECT_EQ(backPixel(x, y), BACKGROUND) << x << ", " << y;
}

// The picture other programs show (the editor's preview) is pixel for pixel
// the panel's caption: white where the game draws white, and nothing else.
TEST_P(CaptionPlaceTest, PictureIsWhatThePanelShows)
{
    show(GetParam().caption);
    CaptionPicture picture;
    CaptionFont* font = OpenCaptionFont();
    ASSERT_EQ(DrawCaptionPicture(font, GetParam().caption, &picture), 0);
    CloseCaptionFont(font);
    ASSERT_EQ(picture.ink.size(), size_t(CAPTION_CELL_WIDTH * CAPTION_CELL_HEIGHT));
    int inked = 0;
    for (int y = 0; y < CAPTION_CELL_HEIGHT; ++y)
        for (int x = 0; x < CAPTION_CELL_WIDTH; ++x) {
            const bool white = backPixel(CAPTION_LEFT + x, CAPTION_TOP + y) == 0xFFFFFF;
            EXPECT_EQ(picture.ink[y * CAPTION_CELL_WIDTH + x] != 0, white) << x << ", " << y;
            inked += white;
        }
    EXPECT_EQ(inked > 0, GetParam().inked);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionPlaceTest,
    ::testing::Values(CaptionCase{"Chinese", "晴空原", true}, CaptionCase{"Latin", "World 1-1", true},
                      CaptionCase{"Empty", "", false},
                      CaptionCase{"Gbk", "\xC7\xE7\xBF\xD5\xD4\xAD", true}, // 晴空原 in GBK
                      CaptionCase{"LongChinese", repeated("云端桥", 1 << 20), true},
                      CaptionCase{"LongLatin", repeated("W", 1 << 20), true},
                      CaptionCase{"BrokenBytes", repeated("\xFF\x80\xC0", 4096), true}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

// The bitmap face draws every pixel fully: white glyphs on the untouched
// background, no grey edges of smoothed outlines.
TEST_F(CaptionTest, ChineseCaptionIsCrisp)
{
    show("晴空原");
    int white = 0, other = 0;
    for (int y = CAPTION_TOP; y < CAPTION_TOP + 17; ++y)
        for (int x = CAPTION_LEFT; x < CAPTION_RIGHT; ++x) {
            uint32_t pixel = backPixel(x, y);
            white += pixel == 0xFFFFFF;
            other += pixel != 0xFFFFFF && pixel != BACKGROUND;
        }
    EXPECT_GT(white, 60);
    EXPECT_EQ(other, 0);
}

// A caption of a megabyte is rendered once for its level; the frames only
// copy it, and the process's memory does not grow with them.
TEST_F(CaptionTest, LongCaptionRendersOnceAndFramesOnlyCopy)
{
    const std::string caption = repeated("云端桥", 1 << 20);
    int rendersBefore = CaptionRenderCount();
    ASSERT_EQ(PrepareCaption(caption), 0);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    for (int frame = 0; frame < 300; ++frame)
        ASSERT_EQ(DrawCaption(), 0);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_EQ(CaptionRenderCount(), rendersBefore + 1);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 512); // kilobytes
    // What the frames show is the panel's share of the caption: three glyphs.
    uint32_t longShown[17][CAPTION_RIGHT - CAPTION_LEFT];
    for (int y = 0; y < 17; ++y)
        for (int x = CAPTION_LEFT; x < CAPTION_RIGHT; ++x)
            longShown[y][x - CAPTION_LEFT] = backPixel(x, CAPTION_TOP + y);
    FillSurface(-2, 0);
    show("云端桥");
    FillSurface(-2, 0);
    DrawCaption();
    int differing = 0;
    for (int y = 0; y < 17; ++y)
        for (int x = CAPTION_LEFT; x < CAPTION_RIGHT; ++x)
            differing += backPixel(x, CAPTION_TOP + y) != longShown[y][x - CAPTION_LEFT];
    EXPECT_EQ(differing, 0);
}

// The picture names the part of the caption the panel shows.
TEST(CaptionPictureTest, NamesTheShownPart)
{
    const struct {
        std::string caption;
        std::string shown;
    } cases[] = {
        {"晴空原", "晴空原"},
        {repeated("云端桥", 1 << 20), "云端桥"},
        {"\xC7\xE7\xBF\xD5\xD4\xAD", "晴空原"}, // GBK
        {"", ""},
    };
    CaptionFont* font = OpenCaptionFont();
    ASSERT_NE(font, nullptr);
    for (const auto& c : cases) {
        CaptionPicture picture;
        ASSERT_EQ(DrawCaptionPicture(font, c.caption, &picture), 0);
        EXPECT_EQ(picture.shown, c.shown) << c.caption.substr(0, 12);
    }
    CloseCaptionFont(font);
    CaptionPicture blank;
    EXPECT_EQ(DrawCaptionPicture(nullptr, "晴空原", &blank), -1);
    EXPECT_EQ(blank.ink, std::vector<uint8_t>(CAPTION_CELL_WIDTH * CAPTION_CELL_HEIGHT, 0));
    EXPECT_EQ(blank.shown, "");
}

// The caption's cell in the back buffer, pixel by pixel.
std::vector<uint32_t> captionCell()
{
    std::vector<uint32_t> pixels;
    for (int y = CAPTION_TOP; y < CAPTION_TOP + CAPTION_CELL_HEIGHT; ++y)
        for (int x = CAPTION_LEFT; x < CAPTION_RIGHT; ++x)
            pixels.push_back(backPixel(x, y));
    return pixels;
}

// Caption records are independent of each other and of the display's own:
// rendering, copying and freeing one leaves the others as they were.
TEST_F(CaptionTest, EachCaptionRecordKeepsItsOwnPicture)
{
    show("晴空原");
    const std::vector<uint32_t> shown = captionCell();
    const int displayRenders = CaptionRenderCount();
    const SDL_PixelFormat* format = display.backBuffer->format;

    PreparedCaption first, second;
    ASSERT_EQ(RenderPreparedCaption(&first, display.font, format, "晴空原"), 0);
    ASSERT_EQ(RenderPreparedCaption(&second, display.font, format, "AB"), 0);
    FillSurface(-2, BACKGROUND);
    ASSERT_EQ(CopyPreparedCaption(&first, display.backBuffer), 0);
    EXPECT_EQ(captionCell(), shown) << "the second record's caption replaced the first's";

    FreePreparedCaption(&first);
    EXPECT_EQ(CopyPreparedCaption(&first, display.backBuffer), -1);
    FillSurface(-2, BACKGROUND);
    ASSERT_EQ(CopyPreparedCaption(&second, display.backBuffer), 0);
    const std::vector<uint32_t> ab = captionCell();
    EXPECT_NE(ab, shown);
    EXPECT_NE(ab, std::vector<uint32_t>(ab.size(), BACKGROUND)) << "freeing the first record freed the second's";
    FreePreparedCaption(&second);

    EXPECT_EQ(first.renderCount, 1);
    EXPECT_EQ(second.renderCount, 1);
    EXPECT_EQ(CaptionRenderCount(), displayRenders);
    FillSurface(-2, BACKGROUND);
    ASSERT_EQ(DrawCaption(), 0);
    EXPECT_EQ(captionCell(), shown) << "the display's own caption changed";
}

} // namespace
