// The web site setting: only an http or https address with a host is used;
// anything else falls back to the built-in site and never reaches xdg-open.
#include "openAddress.h"
#include "webSite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

struct SiteCase {
    const char* name;
    const char* setting;
    bool used; // the setting itself is the site, else the built-in one
};

std::ostream& operator<<(std::ostream& out, const SiteCase& c) { return out << c.name; }

class WebSiteSetting : public testing::TestWithParam<SiteCase> {
protected:
    // Runs after a failed ASSERT too, so a setting never leaks into the next case.
    void TearDown() override { unsetenv("BRINKO_WEB_SITE"); }
};

TEST_P(WebSiteSetting, OnlyAWebSiteIsPutBeforeThePagePaths)
{
    const SiteCase& c = GetParam();
    // The built-in site must be read while the variable is unset, before the case's setting goes
    // in; it is what a refused setting is compared with.
    unsetenv("BRINKO_WEB_SITE");
    const std::string builtIn = webSiteBase("test");
    ASSERT_TRUE(isWebSite(builtIn.c_str())) << builtIn;

    setenv("BRINKO_WEB_SITE", c.setting, 1);
    EXPECT_EQ(isWebSite(c.setting), c.used);
    EXPECT_EQ(webSiteBase("test"), c.used ? std::string(c.setting) : builtIn);
}

// Ports are told apart by their digits here: 65535 passes, an empty port and the six digits of
// 123456 do not. The names become parts of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Settings, WebSiteSetting, testing::Values(
    SiteCase{"httpHost", "http://host", true},
    SiteCase{"httpsHostAndPort", "https://pages.example.org:8443", true},
    SiteCase{"address", "http://127.0.0.1:9", true},
    SiteCase{"script", "javascript:alert(1)", false},
    SiteCase{"localFile", "file:///etc/passwd#", false},
    SiteCase{"option", "--help", false},
    SiteCase{"empty", "", false},
    SiteCase{"ftp", "ftp://x", false},
    SiteCase{"noHost", "http://", false},
    SiteCase{"httpsNoHost", "https://", false},
    SiteCase{"schemeOnlyPrefix", "http:/host", false},
    SiteCase{"trailingSlash", "http://host/", false},
    SiteCase{"path", "http://host/x", false},
    SiteCase{"userInfo", "http://user@host", false},
    SiteCase{"blank", "http://a b", false},
    SiteCase{"emptyPort", "http://host:", false},
    SiteCase{"fiveDigitPort", "http://host:65535", true},
    SiteCase{"longPort", "http://host:123456", false},
    SiteCase{"fragment", "http://host#x", false},
    SiteCase{"leadingBlank", " http://host", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A recorder named xdg-open first on PATH writes down every address opened.
TEST(OpeningAddresses, OnlyWebAddressesReachTheOpener)
{
    namespace fs = std::filesystem;
    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path work = fs::temp_directory_path() / ("brinkoOpener" + std::to_string(getpid()));
    fs::create_directories(work);
    const fs::path record = work / "opened.txt";
    // The temporary stream closes at the end of this statement, so the script is complete before
    // it can be started. "$*" writes all arguments on one line, which would show an extra one.
    std::ofstream(work / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" << record.string() << "'\n";
    fs::permissions(work / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The folder goes in front of the old PATH, so a search for xdg-open meets the recorder before
    // a real opener.
    setenv("PATH", (work.string() + ":" + oldPath).c_str(), 1);
    // Reads the record afresh at each call; while the file does not exist yet the result is an
    // empty string, which the waiting loop below relies on.
    auto opened = [&] {
        std::stringstream text;
        text << std::ifstream(record).rdbuf();
        return text.str();
    };

    // The refused addresses go first and share the record with the good one, so the exact
    // comparison at the end also fails if one of them was written down before it.
    for (const char* address : {"--help", "-", "file:///etc/passwd", "javascript:alert(1)", "/etc/passwd", ""})
        EXPECT_EQ(openAddress(address), -1) << address;
    EXPECT_EQ(openAddress("https://pages.test/a"), 0);
    // The opener runs detached: its line is awaited for up to two seconds.
    for (int i = 0; i < 200 && opened().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(opened(), "https://pages.test/a\n");

    setenv("PATH", oldPath.c_str(), 1);
    fs::remove_all(work);
}

} // namespace
