/*
 * Loads a translation and installs it in the application, with one function for each source. On
 * failure both write to standard error, delete the translator and return false, so the texts stay
 * as they were.
 */
#include "qtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

bool installQtChineseTranslations(QCoreApplication* application)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // installTranslator takes no ownership; the application as parent keeps the translator alive
    // as long as it is needed.
    auto* translator = new QTranslator(application);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder) || !application->installTranslator(translator)) {
        std::fprintf(stderr, "%s: Qt's Chinese translations (qtbase_zh_CN) are not in %s\n",
            qPrintable(QCoreApplication::applicationName()), qPrintable(folder));
        delete translator;
        return false;
    }
    return true;
}

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function has to stay at global scope.
bool installSharedEnglish(QCoreApplication* application)
{
    // The resource lives in a static library: named here, it is linked in.
    Q_INIT_RESOURCE(qtCommonTranslations);
    auto* translator = new QTranslator(application);
    if (!translator->load(QStringLiteral(":/i18n/qtCommon_en.qm")) || !application->installTranslator(translator)) {
        std::fprintf(stderr, "%s: the English of the shared texts is missing; they stay Chinese\n",
            qPrintable(QCoreApplication::applicationName()));
        delete translator;
        return false;
    }
    return true;
}
