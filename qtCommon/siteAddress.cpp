/*
 * Decides which site the program uses and keeps the choice in an INI file and in the environment.
 * siteAddress tries the user's variable, then the saved setting, then webSiteBase, and
 * passSiteAddressOn writes the result into BRINKO_WEB_SITE for child processes. As that overwrites
 * what the user set, PassedOn remembers both values and userEnvironment looks through it.
 */
#include "siteAddress.h"

#include "webSite.h"

#include <QDir>
#include <QSettings>

#include <cstdlib>

namespace {

const char* const SITE_KEY = "site/address";

// What passSiteAddressOn last put into BRINKO_WEB_SITE, and what the
// variable held before: the program's own value is not the user's choice.
struct PassedOn {
    bool active = false;
    QByteArray written;
    QByteArray before;
};

PassedOn& passedOn()
{
    static PassedOn passed;
    return passed;
}

// BRINKO_WEB_SITE as the user set it.
QByteArray userEnvironment()
{
    const QByteArray now = qgetenv("BRINKO_WEB_SITE");
    const PassedOn& passed = passedOn();
    // If the user set nothing and the program wrote A, finding A gives back the empty value, so an
    // address saved later can still take effect. A value that differs from A counts as the user's.
    return passed.active && now == passed.written ? passed.before : now;
}

}  // namespace

QString settingsFile()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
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
    // The two encodings agree only for pure ASCII. toLatin1 replaces characters it cannot hold, so
    // without this comparison isWebSite would judge a different text from the saved one.
    return isWebSite(saved.toLatin1().constData()) && saved.toLatin1() == saved.toUtf8() ? saved : QString();
}

bool saveSiteAddress(const QString& address)
{
    QString trimmed = address.trimmed();
    while (trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    if (!trimmed.isEmpty() && (trimmed.toLatin1() != trimmed.toUtf8() || !isWebSite(trimmed.toLatin1().constData())))
        return false;
    // An invalid variant makes writeSetting remove the key.
    writeSetting(QString::fromLatin1(SITE_KEY), trimmed.isEmpty() ? QVariant() : QVariant(trimmed));
    return true;
}

bool siteFromEnvironment()
{
    const QByteArray user = userEnvironment();
    return !user.isEmpty() && isWebSite(user.constData());
}

QString siteAddress()
{
    const QByteArray user = userEnvironment();
    if (siteFromEnvironment())
        return QString::fromLatin1(user);
    const QString saved = savedSiteAddress();
    if (!saved.isEmpty())
        return saved;
    // The built-in site, with the user's value back in place so that a
    // hostile value there is reported as before.
    if (user.isEmpty())
        qunsetenv("BRINKO_WEB_SITE");
    else
        qputenv("BRINKO_WEB_SITE", user);
    // The variable holds the user's own value again, so the record must no longer be applied to
    // it.
    passedOn().active = false;
    return QString::fromLatin1(webSiteBase("launcher"));
}

void passSiteAddressOn()
{
    // Read before the variable is overwritten. The record is stored last, because siteAddress may
    // clear its `active` flag on the way.
    const QByteArray user = userEnvironment();
    const QByteArray address = siteAddress().toLatin1();
    qputenv("BRINKO_WEB_SITE", address);
    passedOn() = PassedOn{true, address, user};
}
