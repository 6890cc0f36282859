#pragma once

class QCoreApplication;

// Loads Qt's own Chinese translations (qtbase_zh_CN from Qt's translation
// folder) into the application, so that Qt's dialogs and buttons speak the
// launcher's language. Returns false, after a word on standard error, when
// they are not installed.
bool installQtChineseTranslations(QCoreApplication* application);

// Loads the English of this library's own texts (the level chooser, the
// game's process, the pages), for a program that speaks English. Returns
// false, after a word on standard error, when it is missing.
bool installSharedEnglish(QCoreApplication* application);
