// The launcher's language: English from its translation (launcher_en.ts,
// compiled into the program) for a user whose locale names a language other
// than Chinese, else its own Chinese with Qt's Chinese for Qt's dialogs.
#pragma once

class QCoreApplication;
class QTranslator;

// The launcher's English, loaded, owned by application; null (after a word
// on standard error) when it is missing.
QTranslator* launcherEnglish(QCoreApplication* application);

// Installs the translations of userLanguage() into the application. The
// games and the editor the launcher starts inherit the locale and choose
// alike.
void speakTheUsersLanguage(QCoreApplication* application);
