// The publisher's web site and opening its pages in the user's browser.
#pragma once

#include <QString>

// Whether text is "http://" or "https://" followed by a host name (letters,
// digits, '.', '-') and an optional ":port", with nothing after it: the only
// form the site may take, so that no local file, script or option for the
// opener can be made from it.
bool isWebSite(const QString& text);

// Scheme and host of the publisher's site: the environment variable
// BRINKO_WEB_SITE when it is set, not empty and a web site; otherwise the
// build's setting. A setting that is not a web site is reported on standard
// error.
QString webSite();

// Starts xdg-open (found on PATH, no shell) on a web address, detached; the
// result is ignored like the game's own page opening. Anything that does
// not begin with "http://" or "https://" is not opened.
void openInBrowser(const QString& address);
