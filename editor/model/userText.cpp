/*
 * Looks up and fills in messages. One shared translator pointer is read at each translate call, so
 * a text fetched before it is set stays in its source language.
 */
#include "userText.h"

namespace {

TextTranslator translator = nullptr;

} // namespace

void setTextTranslator(TextTranslator t)
{
    translator = t;
}

bool textsTranslated()
{
    return translator != nullptr;
}

std::string translate(const char* context, const char* source)
{
    return translator ? translator(context, source) : std::string(source);
}

std::string fillIn(std::string text, std::initializer_list<std::string> arguments)
{
    // One pass over the text, so that an argument holding "%1" stays as it is.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A character below '0' wraps to a huge number and fails the range test below. Only one
        // digit is read: "%10" becomes argument 1 followed by "0".
        const size_t number = i + 1 < text.size() ? static_cast<size_t>(text[i + 1] - '0') : 0;
        if (text[i] == '%' && number >= 1 && number <= arguments.size() && number <= 9) {
            out += *(arguments.begin() + (number - 1));
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
