// The editor's language, chosen once at start from the user's locale
// (userLanguage): Chinese, the editor's own, or English, when the editor's
// translation (editor/translations/editor_en.ts, built into the program)
// is loaded and the model's messages go through it, and Qt's own Chinese
// translations are left out.
#pragma once
#include "userLanguage.h"

#include <QLocale>

class QCoreApplication;

// main() passes userLanguage(); tests name the language.
void installEditorLanguage(QCoreApplication* application, UserLanguage language);

// The locale dates are written in for the chosen language.
QLocale shownLocale();
