/*
 * Gives the site address as a QString and hands web addresses to the desktop's opener.
 */
#include "publisherPages.h"

#include "webSite.h"

#include <QProcess>
#include <QStandardPaths>

QString webSite()
{
    return QString::fromLatin1(webSiteBase("launcher"));
}

void openInBrowser(const QString& address)
{
    if (!address.startsWith(QStringLiteral("http://")) && !address.startsWith(QStringLiteral("https://")))
        return;
    QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Without xdg-open nothing happens and the caller is not told.
    if (!opener.isEmpty())
        QProcess::startDetached(opener, {address});
}
