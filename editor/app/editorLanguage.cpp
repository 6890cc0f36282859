/*
 * Sets up the editor's language at start and gives the matching date locale. For English, the
 * built-in translation is loaded and installed first, and then the model's messages and the shared
 * texts are switched over; any other language gets Qt's Chinese translations.
 */
#include "editorLanguage.h"

#include "qtTranslations.h"
#include "userText.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cstdio>

namespace {

// Where the build puts the compiled translation (editor/app/CMakeLists.txt).
const char* const ENGLISH_TRANSLATION = ":/i18n/editor_en.qm";

std::string translatedText(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

} // namespace

void installEditorLanguage(QCoreApplication* application, UserLanguage language)
{
    if (language != LANGUAGE_ENGLISH) {
        installQtChineseTranslations(application);
        return;
    }
    // The resource lives in a static library: named here, it is linked in.
    Q_INIT_RESOURCE(editorTranslations);
    auto* translator = new QTranslator(application);
    // Either failure returns before setTextTranslator(), so the model's messages are not sent
    // through a translation that did not load.
    if (!translator->load(QString::fromLatin1(ENGLISH_TRANSLATION)) || !application->installTranslator(translator)) {
        std::fprintf(stderr, "editor: the English translation %s is missing\n", ENGLISH_TRANSLATION);
        delete translator;
        return;
    }
    setTextTranslator(translatedText);
    installSharedEnglish(application);
}

QLocale shownLocale()
{
    return userLanguage() == LANGUAGE_ENGLISH ? QLocale(QLocale::English, QLocale::UnitedStates)
                                              : QLocale(QLocale::Chinese, QLocale::China);
}
