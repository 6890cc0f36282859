// The translation check over small pieces of code and .ts text, each with
// the one fault it must find, then over the Qt programs themselves.
#include "translationCheck.h"

#include <gtest/gtest.h>

namespace {

// Puts the XML head and the closing TS tag around the messages, so a case writes only its context
// elements. The messages go in as they stand, without escaping.
QByteArray ts(const char* messages)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                      "<TS version=\"2.1\" language=\"en\" sourcelanguage=\"zh_CN\">\n")
        + messages + "</TS>\n";
}

// The entries most cases share. 退出 and a context named Other are left out on purpose of the cases
// that expect "no English for": adding either here would leave those cases with no problem to
// find.
const char* const FORM_ENTRIES = "<context><name>Form</name>"
                                 "<message><source>开始</source><translation>Start</translation></message>"
                                 "<message><source>关卡 %1</source><translation>Level %1</translation></message>"
                                 "</context>"
                                 "<context><name>Table</name>"
                                 "<message><source>跳</source><translation>Jump</translation></message>"
                                 "</context>";

// One run of the check: a single source text against a single .ts text. A case expects one problem
// or none, so a new one must not mix two faults.
struct Case {
    const char* name;
    const char* code;
    // Usually built by ts(); the damaged case gives its raw text instead, because ts() would close
    // the TS element.
    QByteArray tsText;
    // Must not be null, as the loop reads its first character to tell whether a problem is
    // expected.
    const char* problem;  // a part of the one problem expected; empty: none
};

TEST(TranslationCheck, FindsEachFaultInATable)
{
    // Cases with code test the reading of the source; those with empty code test the .ts entries
    // alone. Many use only some of FORM_ENTRIES and still expect no problem, so an entry that no
    // code uses must not be reported: "a class named before tr" never mentions 跳 and expects none.
    const Case cases[] = {
        {"all translated",
         "Form::Form() { setTitle(tr(\"开始\")); }\n"
         "const char* const names[] = {QT_TRANSLATE_NOOP(\"Table\", \"跳\")};\n"
         "QString f(int n) { return QCoreApplication::translate(\"Form\", \"关卡 %1\").arg(n); }\n",
         ts(FORM_ENTRIES), ""},
        {"Chinese outside tr", "void Form::show() { label->setText(QStringLiteral(\"开始\")); }\n", ts(FORM_ENTRIES),
         "not marked for translation: 开始"},
        {"Chinese in a plain table", "const char* const names[] = {\"跳\"};\n", ts(FORM_ENTRIES),
         "not marked for translation: 跳"},
        {"a new text without its entry", "void Form::show() { label->setText(tr(\"退出\")); }\n", ts(FORM_ENTRIES),
         "no English for Form / 退出"},
        {"tr in another class than the entry's", "void Other::show() { label->setText(tr(\"开始\")); }\n",
         ts(FORM_ENTRIES), "no English for Other / 开始"},
        {"a class named before tr", "QString f() { return Form::tr(\"开始\"); }\n", ts(FORM_ENTRIES), ""},
        {"tr inside a class body", "class Form : public QWidget {\n  void f() { g(tr(\"开始\")); }\n};\n",
         ts(FORM_ENTRIES), ""},
        {"an initialiser list's braces", "Form::Form() : a{1}, b{2} { g(tr(\"开始\")); }\n", ts(FORM_ENTRIES), ""},
        {"comments, escapes and exemptions",
         "// \"退出\" in a comment\n/* \"退出\" */\nvoid Form::f() { g(tr(\"开始\"), '\"', \"\\\"\"); }\n"
         "QFont font(QStringLiteral(\"宋体\")); // not translated: a font's name\n",
         ts(FORM_ENTRIES), ""},
        {"literals joined as the compiler joins them", "void Form::f() { g(tr(\"关卡\" \" %1\")); }\n",
         ts(FORM_ENTRIES), ""},
        {"an unfinished entry", "",
         ts("<context><name>Form</name><message><source>开始</source>"
            "<translation type=\"unfinished\">Start</translation></message></context>"),
         "unfinished translation: Form / 开始"},
        {"an empty entry", "",
         ts("<context><name>Form</name><message><source>开始</source><translation></translation></message></context>"),
         "unfinished translation: Form / 开始"},
        {"an entry left in Chinese", "",
         ts("<context><name>Form</name><message><source>开始</source><translation>开始</translation></message></context>"),
         "still in Chinese: Form / 开始"},
        {"an entry that loses its placeholder", "",
         ts("<context><name>Form</name><message><source>关卡 %1</source><translation>Level</translation></message></context>"),
         "other placeholders: Form / 关卡 %1"},
        {"a vanished entry is no longer asked for", "",
         ts("<context><name>Form</name><message><source>开始</source>"
            "<translation type=\"vanished\"></translation></message></context>"),
         ""},
        {"a damaged .ts", "", "<TS><context>", "cannot be read"},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, which would otherwise point at the same loop line
        // for each case.
        SCOPED_TRACE(c.name);
        // The outer braces make the list, the inner ones its single SourceText.
        const QStringList problems = translationProblems({{QStringLiteral("form.cpp"), c.code}}, c.tsText);
        if (*c.problem == 0) {
            EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        } else {
            // ASSERT and not EXPECT, because problems[0] below needs an element to read. A wrong
            // count therefore ends the whole test, and the later cases do not run.
            ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
            // Compares only a part of the line, so the wording around it, such as the file and
            // line number, can change freely. The expected text holds Chinese and is decoded as
            // UTF-8.
            EXPECT_TRUE(problems[0].contains(QString::fromUtf8(c.problem))) << problems[0].toStdString();
        }
    }
}

// Each Qt program's code folder with its English .ts file.
struct ProgramTranslation {
    const char* sourceFolder;
    const char* tsFile;
};

// Paths are relative to the source root. A further Qt program is checked only once it has a row
// here.
const ProgramTranslation PROGRAMS[] = {
    {"launcher", "launcher/translations/launcher_en.ts"},
    {"editor", "editor/translations/editor_en.ts"},
    {"qtCommon", "qtCommon/translations/qtCommon_en.ts"},
};

TEST(TranslationCheck, EveryChineseTextOfTheProgramsHasItsEnglish)
{
    // EXPECT inside the loop lets the remaining programs be checked after one fails.
    for (const ProgramTranslation& program : PROGRAMS) {
        SCOPED_TRACE(program.tsFile);
        // BRINKO_SOURCE_DIR has to be a string literal, since the compiler joins it with the "/"
        // beside it.
        const QString root = QStringLiteral(BRINKO_SOURCE_DIR "/");
        const QStringList problems
            = translationProblemsOfFolder(root + QLatin1String(program.sourceFolder), root + QLatin1String(program.tsFile));
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }
}

}  // namespace
