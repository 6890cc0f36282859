// The level world's address ("关卡世界地址"), set once in the launcher and
// read by the launcher, the editor and, through the environment, the games
// they start. BRINKO_WEB_SITE in the environment the program was started
// with still wins; then the saved setting; then the built-in site.
#pragma once

#include <QString>
#include <QVariant>

// The programs' settings file, in $XDG_CONFIG_HOME/Brinko/ (~/.config/Brinko
// when unset or not absolute).
QString settingsFile();
QVariant readSetting(const QString& key);
void writeSetting(const QString& key, const QVariant& value);

// The saved address, empty when none (or one that is not a web site) is saved.
QString savedSiteAddress();
// Saves `address` after the same check as BRINKO_WEB_SITE (an empty one
// forgets the setting); false when it is not an http or https address.
bool saveSiteAddress(const QString& address);
// Whether the environment's BRINKO_WEB_SITE (as the program started) decides.
bool siteFromEnvironment();
// The address in force, with no trailing "/".
QString siteAddress();
// Puts siteAddress() into this program's environment, so that every program
// it starts from now on opens the same site.
void passSiteAddressOn();
