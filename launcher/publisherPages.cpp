#include "publisherPages.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdio>

#ifndef BRINKO_WEB_SITE
#define BRINKO_WEB_SITE "http://www.zantor.com"
#endif

bool isWebSite(const QString& text)
{
    static const QRegularExpression site(QStringLiteral("\\Ahttps?://[A-Za-z0-9.-]+(:[0-9]{1,5})?\\z"));
    return site.match(text).hasMatch();
}

QString webSite()
{
    QString setting = qEnvironmentVariable("BRINKO_WEB_SITE");
    if (setting.isEmpty())
        return QStringLiteral(BRINKO_WEB_SITE);
    if (isWebSite(setting))
        return setting;
    std::fprintf(stderr, "launcher: BRINKO_WEB_SITE is not an http or https address with a host; using %s\n",
        BRINKO_WEB_SITE);
    return QStringLiteral(BRINKO_WEB_SITE);
}

void openInBrowser(const QString& address)
{
    if (!address.startsWith(QStringLiteral("http://")) && !address.startsWith(QStringLiteral("https://")))
        return;
    QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty())
        QProcess::startDetached(opener, {address});
}
