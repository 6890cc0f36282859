// The translation check: every Chinese text in a Qt program's code is
// marked for translation and has a finished English entry in the program's
// .ts file, and every entry there is finished. It reads the code as text
// (comments skipped, string literals decoded) and the .ts as XML.
#pragma once

#include <QList>
#include <QString>

struct SourceText {
    QString file;  // shown in problems
    QByteArray text;
};

// Each problem as one line naming the file, the line and the text.
// A Chinese literal is exempt when its line carries a comment that says
// "not translated" (a font's name, say).
QStringList translationProblems(const QList<SourceText>& sources, const QByteArray& tsText);

// The same over every .cpp and .h under a folder and one .ts file; a
// folder without sources or a .ts that cannot be read is a problem too.
QStringList translationProblemsOfFolder(const QString& sourceFolder, const QString& tsFile);
