# The Debian package: `cpack -G DEB` in the build folder makes
# brinko_VERSION_ARCH.deb of everything `cmake --install` installs, prefix /usr.
# dpkg-shlibdeps finds the libraries the programs link (SDL2, OpenAL, Qt 6...);
# the list below names what they need beside libraries.
set(CPACK_PACKAGE_NAME brinko)
set(CPACK_PACKAGE_VENDOR "Zantor")
set(CPACK_PACKAGE_CONTACT "Brinko developers <brinko@zantor.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling platform game with its launcher and level editor")
set(CPACK_PACKAGE_DESCRIPTION "Run and jump through levels 181 tiles long, bump blocks for coins and
power-ups, stomp and shoot enemies and reach the goal post. The launcher
chooses a level and a display mode (full screen or a window) and starts the
game; the level editor makes, tests and shares levels of your own. Eight
levels come with the game.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BRINKO_WEB_SITE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game's font (Liberation Mono, with CJK glyphs from WenQuanYi Zen Hei,
# found through fontconfig), xdg-open for the web pages, and Chinese texts of
# Qt's own dialogs in the launcher and the editor.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-wqy-zenhei, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

# Two packages from one build: brinko (every install rule without a
# component) and brinko-site (the rules of component "site"): a server
# keeper installs the site and its systemd unit on its own, a player never
# gets a web server. The site draws its pictures from the game's bitmaps
# and publishes the game's levels, so it depends on brinko of the same version.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified site)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME brinko)
set(CPACK_DEBIAN_SITE_PACKAGE_NAME brinko-site)
set(CPACK_DEBIAN_SITE_PACKAGE_SECTION web)
set(CPACK_DEBIAN_SITE_PACKAGE_DEPENDS "brinko (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_SITE_PACKAGE_RECOMMENDS "")
set(CPACK_DEBIAN_SITE_DESCRIPTION "Brinko level site, where every shared level is proven finishable
brinko-site serves the pages the game and its launcher open and an API for
sharing levels. A level is published only when the game's own level search
finishes it; each level's page shows the run it found. SQLite by default,
or PostgreSQL for several instances; runs as a systemd service with a user
of its own.")
include(CPack)
