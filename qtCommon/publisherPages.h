// The publisher's web site and opening its pages in the user's browser.
#pragma once

#include <QString>

// Scheme and host of the publisher's site (siteAddress.h).
QString webSite();

class QWidget;

// Starts xdg-open (found on PATH, no shell) on a web address. When there is
// no xdg-open, or it fails (no browser), a message over `parent` names the
// address, to copy. Anything that does not begin with "http://" or
// "https://" is not opened.
void openInBrowser(const QString& address, QWidget* parent);
