// Writes every page of the site, filled with made-up levels, into a folder
// laid out by address (the level page as levels/ID.html, the scene list as
// scene/sceneC.html), with the style sheet, to look at them in a browser.
// Usage: sitePagesSample FOLDER
#include "pages.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

int writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    // The error is not looked at here: if the folder could not be made, opening the file fails and
    // the stream's state gives -1.
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return out.good() ? 0 : -1;
}

std::vector<PathPoint> sampleRun()
{
    // Runs right with a jump every 60 frames.
    std::vector<PathPoint> run;
    for (int frame = 0; frame < 1400; ++frame) {
        const int t = frame % 60;
        // The hop lasts the first 30 of 60 frames: at t = 15 it is 15 * 15 / 3 = 75 high, so y is
        // 309. From t = 30 on y rests at 384, while x moves 4 a frame throughout.
        run.push_back({90 + frame * 4, 384 - (t < 30 ? t * (30 - t) / 3 : 0)});
    }
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sitePagesSample FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Besides plain names there is markup, a very long name and one with an ampersand and quotes,
    // to see how the pages show them.
    const char* captions[] = {"晴空原", "管道谷", "<script>alert('x')</script>", "一个很长很长很长很长很长很长很长很长的关卡名字",
                              "云端桥", "Bridges & \"quotes\""};
    std::vector<PublishedLevel> levels;
    // The values spread with i so the entries can be told apart: the times lie a day (86400
    // seconds) apart, and i = 5 gives 900 + 1055 = 1955, then 16, 65 and 25.
    for (int i = 0; i < 6; ++i)
        levels.push_back({i + 1, captions[i], i % 2 ? "Brinko" : "玩家<b>小明</b>", 1797465600 - i * 86400, 900 + 211 * i,
                          3 * i + 1, 100 - 7 * i, 40 - 3 * i});
    // Each failed write adds -1, so the sum is 0 only when all succeeded. A failure does not stop
    // the pages after it.
    int failures = 0;
    failures += writeFile(folder / "club/softIndex.htm", homePage({levels, levels, levels, 6}));
    failures += writeFile(folder / "club/softMobileGame.htm", collectionsPage({levels, levels, levels}));
    failures += writeFile(folder / "club/softMobileSong.htm", musicPage());
    failures += writeFile(folder / "scene/sceneC.html", sceneListPage({levels, SORT_PLAYS, "桥 & <i>", 3, 12, 230}));
    UploadOutcome refused;
    refused.state = UPLOAD_REFUSED;
    refused.cause = "wall";
    refused.column = 57;
    failures += writeFile(folder / "club/makeScene.html", makeScenePage(refused, "csrf-token"));
    UploadOutcome accepted;
    accepted.state = UPLOAD_ACCEPTED;
    accepted.id = 7;
    accepted.token = "k3P9xQ2mV7bN4cL8sT1wY6zR5hJ0dF3a";
    failures += writeFile(folder / "club/makeSceneAccepted.html", makeScenePage(accepted, "csrf-token"));
    failures += writeFile(folder / "club/gameDownload.htm",
                          downloadPage({{"brinko_1.0.0_amd64.deb", "/downloads/brinko_1.0.0_amd64.deb", 5400000,
                                         "9f2c4e1a7b3d5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8"}}));
    // levels[2] carries the id 3, since ids are i + 1; the file name must agree with it.
    failures += writeFile(folder / "levels/3.html", levelPage(levels[2], sampleRun(), "csrf-token"));
    failures += writeFile(folder / "error.html", errorPage(404));
    failures += writeFile(folder / "site.css", siteStyleSheet());
    // 1 means a page could not be written, apart from the 2 for wrong usage.
    return failures == 0 ? 0 : 1;
}
