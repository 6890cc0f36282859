// The web site setting: only an http or https address with a host is used;
// anything else falls back to the built-in site and never reaches xdg-open.
#include "stateFixture.h"

#include "openAddress.h"
#include "webSite.h"

namespace {

struct SiteCase {
    const char* name;
    const char* setting;
    bool used; // the setting itself is the site, else the built-in one
};

std::ostream& operator<<(std::ostream& out, const SiteCase& c) { return out << c.name; }

class WebSiteSetting : public ShellFixture, public testing::WithParamInterface<SiteCase> {};

TEST_P(WebSiteSetting, OnlyAWebSiteIsPutBeforeThePagePaths)
{
    const SiteCase& c = GetParam();
    unsetenv("BRINKO_WEB_SITE");
    const std::string builtIn = webSiteBase();
    ASSERT_TRUE(isWebSite(builtIn.c_str())) << builtIn;

    setenv("BRINKO_WEB_SITE", c.setting, 1);
    EXPECT_EQ(isWebSite(c.setting), c.used);
    EXPECT_EQ(webSiteBase(), c.used ? std::string(c.setting) : builtIn);
    openWebLink(LINK_MAKE_SCENE);
    EXPECT_EQ(openedAddresses(true), (c.used ? std::string(c.setting) : builtIn) + LINK_MAKE_SCENE + "\n");
}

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
    SiteCase{"trailingSlash", "http://host/", false},
    SiteCase{"path", "http://host/x", false},
    SiteCase{"userInfo", "http://user@host", false},
    SiteCase{"blank", "http://a b", false},
    SiteCase{"emptyPort", "http://host:", false},
    SiteCase{"longPort", "http://host:123456", false},
    SiteCase{"fragment", "http://host#x", false},
    SiteCase{"leadingBlank", " http://host", false}),
    [](const auto& info) { return std::string(info.param.name); });

using OpeningAddresses = ShellFixture;

TEST_F(OpeningAddresses, OnlyWebAddressesReachTheOpener)
{
    for (const char* address : {"--help", "-", "file:///etc/passwd", "javascript:alert(1)", "/etc/passwd", ""})
        EXPECT_EQ(openAddress(address), -1) << address;
    EXPECT_EQ(openedAddresses(false), "");
    EXPECT_EQ(openAddress("https://pages.test/a"), 0);
    EXPECT_EQ(openedAddresses(true), "https://pages.test/a\n");
}

} // namespace
