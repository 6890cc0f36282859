#include "publisherPages.h"

#include <QProcess>
#include <QStandardPaths>

#ifndef BRINKO_WEB_SITE
#define BRINKO_WEB_SITE "http://www.zantor.com"
#endif

QString webSite()
{
    QString site = qEnvironmentVariable("BRINKO_WEB_SITE");
    return site.isEmpty() ? QStringLiteral(BRINKO_WEB_SITE) : site;
}

QString pageAddress(const QString& path)
{
    return webSite() + path;
}

void openInBrowser(const QString& address)
{
    QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty())
        QProcess::startDetached(opener, {address});
}
