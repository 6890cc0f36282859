// The music page (/club/softMobileSong.htm, the launcher's third tab): the
// game's background tune to listen to, from the program folder.
#include "pageParts.h"

// Takes no arguments and reads no state, so the page is the same for each request.
std::string musicPage()
{
    std::string page = pageStart("音乐", "", "Brinko 的音乐",
                                 "游戏里的背景音乐，在这里直接听。 · The game's background tune, to listen to here.",
                                 SECTION_MUSIC);
    page += sectionHeading("《Brinko 奔跑》", "\"Brinko Runs\"");
    page += "<p>一首 40 秒、C 大调的轻快小曲，在关卡里循环播放：方波主旋律、反拍和弦、跳动的三角波低音，还有小鼓和踩镲。"
            "它和游戏里所有的音效一样，是由游戏自己的工具从乐谱合成的。<br><span class=\"en\">A cheerful 40-second tune "
            "in C major that loops while you play: a square-wave melody, off-beat chords, a bouncing triangle bass, drums "
            "and hi-hats. Like every sound of the game it is synthesised from a score by the game's own tools.</span></p>\n";
    // With preload="none" the browser is asked to fetch no sound before the visitor presses play.
    // The sentence inside the element shows only where audio is not supported. The std::string at
    // the front is needed because two C strings cannot be joined with +.
    page += std::string("<p><audio controls loop preload=\"none\" src=\"") + SITE_MUSIC_ADDRESS +
            "\">你的浏览器不能播放。 · Your browser cannot play it.</audio></p>\n";
    // Links the same address as the player; the download attribute makes the browser save it as
    // brinkoRuns.wav instead of music.wav.
    page += std::string("<p><a class=\"button\" href=\"") + SITE_MUSIC_ADDRESS +
            "\" download=\"brinkoRuns.wav\">下载 WAV <span class=\"en\">Download the WAV</span></a></p>\n";
    page += sectionHeading("音效", "Sound effects");
    page += "<ul>\n<li>金币叮当 · the coin's bell</li>\n<li>砖块碎裂、顶到砖块 · a brick breaking, a brick bumped</li>\n"
            "<li>道具冒出、吃到道具 · an item rising, an item taken</li>\n<li>发射弹丸、打败敌人 · a shot thrown, an enemy "
            "defeated</li>\n<li>变小、失去一条命、到达终点 · shrinking, losing a life, reaching the goal</li>\n</ul>\n";
    page += pageEnd();
    return page;
}
