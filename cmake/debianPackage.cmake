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
include(CPack)
