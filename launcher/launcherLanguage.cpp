/*
 * Picks the translators at start-up: Qt's Chinese ones unless the user's language is English, else
 * the launcher's own and the shared English.
 */
#include "launcherLanguage.h"

#include "qtTranslations.h"
#include "userLanguage.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cstdio>

QTranslator* launcherEnglish(QCoreApplication* application)
{
    // The resource lives in a static library: named here, it is linked in.
    Q_INIT_RESOURCE(launcherTranslations);
    // The application owns the translator, but it has no effect until the caller installs it.
    auto* english = new QTranslator(application);
    if (!english->load(QStringLiteral(":/i18n/launcher_en.qm"))) {
        std::fprintf(stderr, "launcher: its English translation is missing; the texts stay Chinese\n");
        delete english;
        return nullptr;
    }
    return english;
}

void speakTheUsersLanguage(QCoreApplication* application)
{
    if (userLanguage() != LANGUAGE_ENGLISH) {
        installQtChineseTranslations(application);
        return;
    }
    // A missing launcher translation does not stop the shared English from being installed.
    if (QTranslator* english = launcherEnglish(application))
        application->installTranslator(english);
    installSharedEnglish(application);
}
