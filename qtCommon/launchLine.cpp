/*
 * Joins and tests plain strings for the launcher and keeps no state. buildLaunchLine puts the
 * names between the "*" separators without escaping them, so a name has to pass fitsLaunchLine
 * first.
 */
#include "launchLine.h"

#include "screenLayout.h"

#include <QCoreApplication>

const QString windowClassBase = QStringLiteral("ZANTORPEBOWINCLASS");

QByteArray buildLaunchLine(const QByteArray& exeDir, const QByteArray& level, const QString& className, int modeIndex)
{
    const bool known = modeIndex >= 0 && modeIndex < LAUNCH_MODE_COUNT;
    const char digit = LAUNCH_MODE_DIGITS[known ? modeIndex : LAUNCH_FULL_SCREEN_32];
    return exeDir + '*' + level + '*' + className.toLatin1() + '*' + digit + '*';
}

bool fitsLaunchLine(const QByteArray& fileName)
{
    return !fileName.contains('*');
}

QString levelLabelText(const QString& level)
{
    return QCoreApplication::translate("LaunchLine", "(当前关卡:") + level + QStringLiteral(")");
}

bool titleReplacesLocalPage(const QString& title)
{
    // The limit counts bytes, not characters: in a UTF-8 locale 13 Chinese characters take 39
    // bytes and stay below it, while 14 take 42.
    return title.toLocal8Bit().size() > 40;
}

bool titleIsAddress(const QString& title, const QUrl& address)
{
    QString full = address.toString();
    QString shown = full;
    if (shown.startsWith(QStringLiteral("http://")))
        shown.remove(0, 7);
    // An http address ending in "/" matches four titles: with or without the scheme, each with or
    // without that slash.
    for (QString candidate : {full, shown}) {
        if (title == candidate)
            return true;
        if (candidate.endsWith(QLatin1Char('/')) && title == candidate.chopped(1))
            return true;
    }
    return false;
}
