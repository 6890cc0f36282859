// The publisher's web site and opening its pages in the user's browser.
#pragma once

#include <QString>

// Scheme and host of the publisher's site (webSiteBase of common/webSite.h).
QString webSite();

// Starts xdg-open (found on PATH, no shell) on a web address, detached; the
// result is ignored like the game's own page opening. Anything that does
// not begin with "http://" or "https://" is not opened.
void openInBrowser(const QString& address);
