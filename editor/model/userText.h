// The model's messages for the user: Chinese source texts, translated by
// the program that shows them. The editor sets Qt's translator at start;
// without one (the tests, a Chinese desktop) the texts stay Chinese.
// lupdate finds translate("Context", "…") as it finds Qt's own.
#pragma once
#include <initializer_list>
#include <string>

using TextTranslator = std::string (*)(const char* context, const char* source);

void setTextTranslator(TextTranslator translator);

// A translator is set: the texts are not shown in Chinese.
bool textsTranslated();

// Marks a literal that is translated later through translate().
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

// The source text (a literal of the model's code) in the user's language.
std::string translate(const char* context, const char* source);

// `text` with %1, %2, ... replaced by the arguments in order.
std::string fillIn(std::string text, std::initializer_list<std::string> arguments);
