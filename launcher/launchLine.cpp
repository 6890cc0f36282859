/*
 * Small text rules for the launcher: composing and guarding the star-separated launch line,
 * labelling the level, and judging page titles.
 */
#include "launchLine.h"

const QString windowClassBase = QStringLiteral("ZANTORPEBOWINCLASS");

QString buildLaunchLine(const QString& exeDir, const QString& level, const QString& className, int modeIndex)
{
    const QString star = QStringLiteral("*");
    // Folder "/g", level "a", class "W" and mode 2 give "/g*a*W*2*"; a star inside a field would
    // shift the ones after it.
    return exeDir + star + level + star + className + star + QString::number(modeIndex) + star;
}

bool levelFitsLaunchLine(const QString& level)
{
    return !level.contains(QLatin1Char('*'));
}

QString levelLabelText(const QString& level)
{
    return QStringLiteral("(当前关卡:") + level + QStringLiteral(")");
}

bool titleReplacesLocalPage(const QString& title)
{
    // Counts encoded bytes, not characters: in UTF-8, 14 Chinese characters make 42 and pass the
    // limit.
    return title.toLocal8Bit().size() > 40;
}

bool titleIsAddress(const QString& title, const QUrl& address)
{
    QString full = address.toString();
    QString shown = full;
    if (shown.startsWith(QStringLiteral("http://")))
        shown.remove(0, 7);
    for (QString candidate : {full, shown}) {
        if (title == candidate)
            return true;
        if (candidate.endsWith(QLatin1Char('/')) && title == candidate.chopped(1))
            return true;
    }
    return false;
}
