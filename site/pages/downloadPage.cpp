// The download page (/club/gameDownload.htm): the files the site's keeper
// put up (the package and the source), and how to build from the source.
#include "pageParts.h"

// Builds one table row for each offer, then the fixed instructions, which appear even when there
// is nothing to download.
std::string downloadPage(const std::vector<DownloadOffer>& offers)
{
    std::string page = pageStart("下载游戏", "", "下载 Brinko",
                                 "安装包和源代码。 · The package and the source.", SECTION_DOWNLOAD);
    page += sectionHeading("文件", "Files");
    if (offers.empty())
        page += "<p class=\"empty\">本站还没有放出文件。 <span class=\"en\">This site offers no files yet.</span></p>\n";
    else {
        page += "<table class=\"files\">\n<tr><th>文件 File</th><th>大小 Size</th><th>SHA-256</th></tr>\n";
        // An address such as /files/a is linked. Browsers read //host and /\host as another host,
        // so a slash or backslash in second place leaves the name as plain text, as does a lone /,
        // which is too short.
        for (const DownloadOffer& offer : offers) {
            // Only a path on this site is linked: never another scheme or host.
            const bool onThisSite = offer.address.size() > 1 && offer.address[0] == '/' && offer.address[1] != '/' &&
                                    offer.address[1] != '\\';
            const std::string name = shownText(offer.name, 200);
            // The size is rounded up to whole KB: 1 byte gives 1024 / 1024 = 1, 1024 bytes still
            // give 1, and 1025 give 2048 / 1024 = 2.
            page += "<tr><td>" + (onThisSite ? "<a href=\"" + shownText(offer.address, 500) + "\">" + name + "</a>" : name) +
                    "</td><td>" + std::to_string((offer.bytes + 1023) / 1024) + " KB</td><td><code class=\"hash\">" +
                    shownText(offer.sha256, 128) + "</code></td></tr>\n";
        }
        page += "</table>\n";
    }
    page += sectionHeading("安装包", "The package");
    // The ./ makes apt take the argument as a local file and not as the name of a package in its
    // repositories.
    page += "<p>Debian 12 上安装下载的软件包（会一并装好需要的库）：<br><span class=\"en\">On Debian 12, install the "
            "downloaded package (apt brings the libraries it needs):</span></p>\n"
            "<pre>sudo apt install ./brinko_*.deb</pre>\n"
            "<p>然后从菜单启动 Brinko，或运行 <code>brinko</code>。 <span class=\"en\">Then start Brinko from the menu, or "
            "run <code>brinko</code>.</span></p>\n";
    page += sectionHeading("从源代码构建", "Building from the source");
    // The default address and port are written out three times below, in both languages and in the
    // command, so a new default must be changed in all three.
    page += "<p>解开源代码包，在它的目录里运行一条命令：它会装好缺的软件包、构建，并从 <code>build/dist/</code> 启动游戏。"
            "<br><span class=\"en\">Unpack the source and run one command in its folder: it installs the missing "
            "packages, builds, and starts the game from <code>build/dist/</code>.</span></p>\n"
            "<pre>./scripts/run</pre>\n"
            "<p>自己开一个关卡网站：<code>brinko-site</code>（默认在 127.0.0.1:8080）。让游戏和启动器打开它："
            "<br><span class=\"en\">Run a level site of your own with <code>brinko-site</code> (127.0.0.1:8080 by "
            "default), and point the game and the launcher at it:</span></p>\n"
            "<pre>BRINKO_WEB_SITE=http://127.0.0.1:8080 brinko</pre>\n";
    page += pageEnd();
    return page;
}
