// The words the pictures carry, in both languages: the screens are drawn
// from the Chinese, and the English set takes each one's English here.
#include <cstdio>
#include <cstdlib>

#include "artSet.h"

namespace {

struct PictureWords {
    const char* chinese;
    const char* english;
};

const PictureWords PICTURE_WORDS[] = {
    // The buttons (their Chinese is the screen layout's label).
    {"开始游戏", "Start Game"},
    {"下载新关卡", "Get New Levels"},
    {"自己制作关卡", "Make Your Own"},
    {"浏览关卡", "Browse Levels"},
    {"退出游戏", "Quit Game"},
    {"退出", "Quit"},
    {"下载关卡", "Get Levels"},
    {"下载", "Download"},
    // The wait picture, the side panel's labels, the sliding screens' titles.
    {"正在载入", "Loading"},
    {"生命", "Lives"},
    {"子弹", "Shots"},
    {"关卡", "Level"},
    {"恭喜过关", "Well Done!"},
    {"游戏结束", "Game Over"},
    // The two panels.
    {"关卡文件无法读取", "The level file cannot be read"},
    {"请下载新的关卡", "Please download new levels"},
    {"需要新版本的游戏", "This level needs a newer game"},
    {"请下载新版本", "Please download the new version"},
};

}  // namespace

std::string wordsIn(const ArtKit* kit, const std::string& chinese)
{
    if (kit->language == LANGUAGE_CHINESE)
        return chinese;
    for (const PictureWords& words : PICTURE_WORDS) {
        if (chinese != words.chinese)
            continue;
        for (const char* ch = words.english; *ch; ++ch)
            if (static_cast<unsigned char>(*ch) >= 0x80) {
                std::fprintf(stderr, "artgen: the English of %s is not in Latin letters\n", chinese.c_str());
                std::exit(1);
            }
        return words.english;
    }
    std::fprintf(stderr, "artgen: the words %s have no English\n", chinese.c_str());
    std::exit(1);
}
