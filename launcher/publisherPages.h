// The publisher's web site and opening its pages in the user's browser.
#pragma once

#include <QString>

// Scheme and host of the publisher's site: the environment variable
// BRINKO_WEB_SITE when set and not empty, otherwise the build's setting.
QString webSite();

// webSite() followed by path, e.g. "/club/softIndex.htm".
QString pageAddress(const QString& path);

// Starts xdg-open (found on PATH, no shell) on the address, detached; the
// result is ignored like the game's own page opening.
void openInBrowser(const QString& address);
