#pragma once
// The publisher's web site, the one setting both programs put page paths
// after. It comes from the environment or the build, and is only ever used
// as a plain http or https address, so that no other kind of address (a
// local file, a script, an option for the opener) can be made from it.

// Whether text is "http://" or "https://" followed by a host name (letters,
// digits, '.', '-') and an optional ":port", with nothing after it.
bool isWebSite(const char* text);

// BRINKO_WEB_SITE from the environment when it is set, not empty and a web
// site; the site the program was built with otherwise. A setting that is
// not a web site is reported on standard error.
const char* webSiteBase();
