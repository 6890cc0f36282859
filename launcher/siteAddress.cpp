/*
 * Settles which web site the launcher uses and keeps the user's choice in an ini file. A usable
 * BRINKO_WEB_SITE from the start wins, then the saved address, then the built-in site. The start
 * value is read once and shared, so the choice stays the same after passSiteAddressOn has changed
 * the variable.
 */
#include "siteAddress.h"

#include "webSite.h"

#include <QDir>
#include <QSettings>

#include <cstdlib>

namespace {

const char* const SITE_KEY = "site/address";

// BRINKO_WEB_SITE as the program found it: passSiteAddressOn changes the
// variable later, and that must not count as the user's own choice.
const QByteArray& startEnvironment()
{
    static const QByteArray value = qgetenv("BRINKO_WEB_SITE");
    return value;
}

}  // namespace

QString settingsFile()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset, empty or relative XDG_CONFIG_HOME falls back to .config in the home folder.
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Brinko/brinko.conf");
}

QVariant readSetting(const QString& key)
{
    return QSettings(settingsFile(), QSettings::IniFormat).value(key);
}

void writeSetting(const QString& key, const QVariant& value)
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
}

QString savedSiteAddress()
{
    const QString saved = readSetting(QString::fromLatin1(SITE_KEY)).toString();
    // Latin-1 and UTF-8 bytes agree only for plain ASCII: "é" is one byte against two, so such an
    // address counts as none saved.
    return isWebSite(saved.toLatin1().constData()) && saved.toLatin1() == saved.toUtf8() ? saved : QString();
}

bool saveSiteAddress(const QString& address)
{
    QString trimmed = address.trimmed();
    // A lone "/" ends up empty and so clears the saved address.
    while (trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    if (!trimmed.isEmpty() && (trimmed.toLatin1() != trimmed.toUtf8() || !isWebSite(trimmed.toLatin1().constData())))
        return false;
    writeSetting(QString::fromLatin1(SITE_KEY), trimmed.isEmpty() ? QVariant() : QVariant(trimmed));
    return true;
}

bool siteFromEnvironment()
{
    return !startEnvironment().isEmpty() && isWebSite(startEnvironment().constData());
}

QString siteAddress()
{
    startEnvironment();
    if (siteFromEnvironment())
        return QString::fromLatin1(startEnvironment());
    const QString saved = savedSiteAddress();
    if (!saved.isEmpty())
        return saved;
    // The built-in site, with the start's environment back in place so
    // that a hostile value there is reported as before.
    if (startEnvironment().isEmpty())
        qunsetenv("BRINKO_WEB_SITE");
    else
        qputenv("BRINKO_WEB_SITE", startEnvironment());
    return QString::fromLatin1(webSiteBase("launcher"));
}

void passSiteAddressOn()
{
    // siteAddress runs before qputenv, so the start value is already kept when the variable
    // changes.
    qputenv("BRINKO_WEB_SITE", siteAddress().toLatin1());
}
