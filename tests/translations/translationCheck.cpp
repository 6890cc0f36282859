/*
 * Checks C++ sources against a Qt .ts file and returns the problems as lines of text. Each source
 * is cut into tokens by lex, and readCode walks them, following the braces to know which class a
 * tr() call belongs to. It collects the marked messages and reports Chinese literals that are not
 * marked. readTs then reads the translations, with complaints of its own, and translationProblems
 * looks up the Chinese messages by context and source. Both readers append to one shared problem
 * list, so an empty result means nothing was found.
 */
#include "translationCheck.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <vector>

namespace {

// One character in these ranges is enough, and they include punctuation and full-width forms: a
// text whose only such character is the full-width comma U+FF0C counts as Chinese.
bool isChinese(const QString& text)
{
    for (QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x3000 && u <= 0x303f) || (u >= 0x3400 && u <= 0x4dbf) || (u >= 0x4e00 && u <= 0x9fff)
            || (u >= 0xff00 && u <= 0xffef))
            return true;
    }
    return false;
}

enum TokenKind { IDENTIFIER, STRING, PUNCT };

struct Token {
    TokenKind kind;
    QByteArray text;  // an identifier, a punctuation character, a literal's decoded bytes
    int line;
};

// What readCode needs from a source: comments, numbers and character literals leave no token
// behind.
struct Lexed {
    std::vector<Token> tokens;
    QSet<int> exemptLines;  // lines whose comment says "not translated"
};

// One escape sequence after the backslash at text[*at]; *at ends past it.
QByteArray escape(const QByteArray& text, int* at)
{
    // On entry *at is on the backslash, and the caller has checked that a character follows it.
    const char c = text[++*at];
    ++*at;
    switch (c) {
    case 'n': return "\n";
    case 't': return "\t";
    case 'r': return "\r";
    case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
        // At most two more octal digits follow the first: \101 is 1, then 8, then 65, the letter
        // A.
        int value = c - '0';
        for (int i = 0; i < 2 && *at < text.size() && text[*at] >= '0' && text[*at] <= '7'; ++i)
            value = value * 8 + (text[(*at)++] - '0');
        // Built from a length and a character, because a zero byte in a plain C string would give
        // an empty array.
        return QByteArray(1, char(value));
    }
    case 'x': {
        // Takes as many hex digits as follow, as C++ does: \xe8 is 14 * 16 + 8 = 232, one byte of
        // a UTF-8 character.
        int value = 0;
        while (*at < text.size() && isxdigit(static_cast<unsigned char>(text[*at])))
            value = value * 16 + QByteArray(1, text[(*at)++]).toInt(nullptr, 16);
        return QByteArray(1, char(value));
    }
    default: return QByteArray(1, c);
    }
}

// Cuts the text into tokens in one pass, with `line` kept in step for the messages. A comment or
// raw string that is never closed runs to the end of the text.
Lexed lex(const QByteArray& text)
{
    Lexed out;
    int line = 1;
    int at = 0;
    const int size = text.size();
    auto isIdentifierChar = [](char c) { return isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    while (at < size) {
        const char c = text[at];
        if (c == '\n') {
            ++line;
            ++at;
        } else if (isspace(static_cast<unsigned char>(c))) {
            ++at;
        } else if (c == '/' && at + 1 < size && text[at + 1] == '/') {
            const int end = text.indexOf('\n', at) < 0 ? size : text.indexOf('\n', at);
            if (text.mid(at, end - at).contains("not translated"))
                out.exemptLines.insert(line);
            // Stops on the line break, not after it, so that the next pass counts the line.
            at = end;
        } else if (c == '/' && at + 1 < size && text[at + 1] == '*') {
            const int end = text.indexOf("*/", at + 2) < 0 ? size : text.indexOf("*/", at + 2) + 2;
            line += text.mid(at, end - at).count('\n');
            at = end;
        } else if (c == 'R' && at + 1 < size && text[at + 1] == '"') {
            // R"delimiter( ... )delimiter"
            const int open = text.indexOf('(', at);
            // For R"x(ab)x" the delimiter is x and the closing mark is )x", so a quote or bracket
            // inside the literal does not end it.
            const QByteArray closing = ")" + text.mid(at + 2, open - at - 2) + "\"";
            const int end = text.indexOf(closing, open) < 0 ? size : text.indexOf(closing, open);
            out.tokens.push_back({STRING, text.mid(open + 1, end - open - 1), line});
            // Counted after the token is stored, which therefore carries the line the literal
            // starts on.
            line += text.mid(at, end - at).count('\n');
            at = std::min(size, end + int(closing.size()));
        } else if (c == '"' || c == '\'') {
            QByteArray value;
            const int startLine = line;
            ++at;
            // Character literals are read here too but give no token; otherwise a '{' or '"' in
            // single quotes would upset the brace count or start a string. A line break ends the
            // literal, so a lone apostrophe cannot swallow the rest of the file.
            while (at < size && text[at] != c && text[at] != '\n') {
                if (text[at] == '\\' && at + 1 < size)
                    value += escape(text, &at);
                else
                    value += text[at++];
            }
            ++at;
            if (c == '"')
                out.tokens.push_back({STRING, value, startLine});
        } else if (isdigit(static_cast<unsigned char>(c))) {
            // A number, with its digit separators and suffixes.
            while (at < size && (isIdentifierChar(text[at]) || text[at] == '.'
                                 || (text[at] == '\'' && at + 1 < size && isxdigit(static_cast<unsigned char>(text[at + 1])))))
                ++at;
        } else if (isIdentifierChar(c)) {
            const int start = at;
            while (at < size && isIdentifierChar(text[at]))
                ++at;
            const QByteArray word = text.mid(start, at - start);
            // u8"...", u"...", L"...": the prefix is not a word of its own.
            const bool prefix = (word == "u8" || word == "u" || word == "U" || word == "L") && at < size && text[at] == '"';
            // With the prefix left out, tr(u8"...") has its literal right after the bracket, where
            // takeString expects it.
            if (!prefix)
                out.tokens.push_back({IDENTIFIER, word, line});
        } else {
            // One character per token, so "::" arrives as two colons.
            out.tokens.push_back({PUNCT, QByteArray(1, c), line});
            ++at;
        }
    }
    return out;
}

// A text marked in the code; context and source together are the key it has in the .ts file.
struct Message {
    QString context;
    QString source;
    QString file;
    int line;
};

// Adjacent literals from tokens[*at] on, joined as the compiler joins them.
bool takeString(const std::vector<Token>& tokens, size_t* at, QByteArray* value, std::vector<size_t>* used)
{
    // Adds the index of each literal taken to `used` without clearing it, so translate() can
    // gather its context and its text in one list. "ab" "cd" gives abcd and two indexes.
    if (*at >= tokens.size() || tokens[*at].kind != STRING)
        return false;
    value->clear();
    while (*at < tokens.size() && tokens[*at].kind == STRING) {
        *value += tokens[*at].text;
        used->push_back((*at)++);
    }
    return true;
}

// False past the end of the tokens, so callers may look ahead freely; looking back, they must
// check the index themselves.
bool isPunct(const std::vector<Token>& tokens, size_t at, char c)
{
    return at < tokens.size() && tokens[at].kind == PUNCT && tokens[at].text[0] == c;
}

// Outside functions, a brace that opens neither a namespace nor a class counts as a function, even
// that of an enum or an initialiser. Inside a function each brace is a block.
enum FrameKind { NAMESPACE_FRAME, CLASS_FRAME, FUNCTION_FRAME, BLOCK_FRAME };

// One open brace. Frames are pushed at "{" and popped at "}", so the last one is the innermost.
struct Frame {
    FrameKind kind;
    QByteArray name;  // the class of a class or of a member function
};

// The messages the code marks for translation, with lupdate's contexts:
// tr() takes the class it is written in (or the one named before ::tr),
// translate() and QT_TRANSLATE_NOOP() the context they name. Every Chinese
// literal not among them, and not exempt, is a problem.
void readCode(const SourceText& source, std::vector<Message>* messages, QStringList* problems)
{
    const Lexed lexed = lex(source.text);
    const std::vector<Token>& tokens = lexed.tokens;
    // Parallel to tokens: true for literals that belong to a translation call.
    std::vector<bool> marked(tokens.size(), false);
    std::vector<Frame> frames;
    // First token after the last ";", "{" or "}". The tokens from here to the next "{" are its
    // head, which tells what it opens.
    size_t statementStart = 0;
    QByteArray qualifier;  // X of the last "X::name(" outside functions

    auto insideFunction = [&frames] {
        for (const Frame& frame : frames)
            if (frame.kind == FUNCTION_FRAME)
                return true;
        return false;
    };
    // The innermost class or named function wins. Frames without a name of their own, such as
    // blocks, are passed over, so a tr() inside a loop still gets its class.
    auto currentClass = [&frames]() -> QByteArray {
        for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
            if (frame->kind == CLASS_FRAME || (frame->kind == FUNCTION_FRAME && !frame->name.isEmpty()))
                return frame->name;
        return {};
    };

    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind == PUNCT && (token.text == ";" || token.text == "}")) {
            if (token.text == "}" && !frames.empty()) {
                const bool function = frames.back().kind == FUNCTION_FRAME;
                frames.pop_back();
                // Braces in a constructor's initialiser list end nothing.
                if (function && !isPunct(tokens, i + 1, ',') && !isPunct(tokens, i + 1, '{'))
                    qualifier.clear();
            }
            // A declaration such as int X::f(); ends here, and its X must not pass to the next
            // function.
            if (token.text == ";" && !insideFunction())
                qualifier.clear();
            statementStart = i + 1;
            continue;
        }
        if (token.kind == PUNCT && token.text == "{") {
            Frame frame{BLOCK_FRAME, {}};
            if (!insideFunction()) {
                frame.kind = FUNCTION_FRAME;
                // A function defined outside its class takes the name before "::"; one written
                // inside the class body takes the class around it. This is the default until the
                // head shows a namespace or class.
                frame.name = qualifier.isEmpty() ? currentClass() : qualifier;
                for (size_t s = statementStart; s < i; ++s) {
                    if (tokens[s].kind != IDENTIFIER)
                        continue;
                    if (tokens[s].text == "namespace") {
                        frame = {NAMESPACE_FRAME, {}};
                        break;
                    }
                    // For "class Foo : public Bar {" the frame is named Foo. An "enum class" is
                    // not a class that tr() could be called in, so it keeps the default.
                    if ((tokens[s].text == "class" || tokens[s].text == "struct") && s + 1 < i
                        && tokens[s + 1].kind == IDENTIFIER && (s == 0 || tokens[s - 1].text != "enum")) {
                        frame = {CLASS_FRAME, tokens[s + 1].text};
                        break;
                    }
                }
            }
            frames.push_back(frame);
            statementStart = i + 1;
            continue;
        }
        if (token.kind != IDENTIFIER)
            continue;
        // "X::name" is four tokens: X at i - 3, two colons, and the name at i.
        const bool qualified = i >= 2 && isPunct(tokens, i - 1, ':') && isPunct(tokens, i - 2, ':');
        if (!insideFunction() && qualified && i >= 3 && tokens[i - 3].kind == IDENTIFIER && isPunct(tokens, i + 1, '('))
            qualifier = tokens[i - 3].text;
        if (!isPunct(tokens, i + 1, '('))
            continue;
        const QByteArray& name = token.text;
        size_t at = i + 2;
        std::vector<size_t> used;
        QByteArray context;
        QByteArray text;
        if (name == "tr" || name == "QT_TR_NOOP") {
            // A call whose first argument is no literal, such as tr(text), has nothing to read
            // here.
            if (!takeString(tokens, &at, &text, &used))
                continue;
            // Foo::tr("...") belongs to Foo wherever it is written; a plain tr() belongs to the
            // class around it.
            context = qualified && i >= 3 && tokens[i - 3].kind == IDENTIFIER ? tokens[i - 3].text : currentClass();
        } else if (name == "translate" || name == "QT_TRANSLATE_NOOP") {
            // The steps run from left to right and each moves `at` on: context, comma, text.
            if (!takeString(tokens, &at, &context, &used) || !isPunct(tokens, at++, ',') || !takeString(tokens, &at, &text, &used))
                continue;
        } else {
            continue;
        }
        // Marked only once the whole call has been read. In translate(name, "...") the context is
        // no literal, so a Chinese text there stays unmarked and is reported below.
        for (size_t u : used)
            marked[u] = true;
        messages->push_back({QString::fromUtf8(context), QString::fromUtf8(text), source.file, token.line});
    }
    // A second pass, because a literal is known to be marked only after its call has been read.
    // The exemption goes by the line on which the literal starts.
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind == STRING && !marked[i] && !lexed.exemptLines.contains(token.line)
            && isChinese(QString::fromUtf8(token.text)))
            problems->append(QStringLiteral("%1:%2: Chinese text not marked for translation: %3")
                                 .arg(source.file).arg(token.line).arg(QString::fromUtf8(token.text)));
    }
}

// What the .ts file holds for one message; `finished` is false until a translation element says
// otherwise.
struct Entry {
    QString translation;
    bool finished = false;
};

// Returns a set, so order and repetition do not count, and %L1 is the same as %1: "%2 of %L1"
// matches "%1 / %2".
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%(?:L)?[0-9]{1,2}|%n"));
    QSet<QString> found;
    for (auto match = pattern.globalMatch(text); match.hasNext();)
        found.insert(match.next().captured().remove(QLatin1Char('L')));
    return found;
}

// The .ts entries by context and source; its unfinished, empty and still
// Chinese entries are problems, and so is a translation that loses or adds
// a placeholder.
QHash<QPair<QString, QString>, Entry> readTs(const QByteArray& tsText, QStringList* problems)
{
    QHash<QPair<QString, QString>, Entry> entries;
    QXmlStreamReader xml(tsText);
    QString context;
    QString source;
    Entry entry;
    bool inMessage = false;
    bool dropped = false;  // vanished or obsolete: no longer in the code
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            // A context's name stands outside its messages and holds for those that follow.
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Everything kept from the previous message is reset, or a message without a
                // translation would inherit the one before it.
                inMessage = true;
                source.clear();
                entry = Entry();
                dropped = false;
            } else if (name == QLatin1String("source") && inMessage) {
                source = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                dropped = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                // A finished translation has no type attribute; "unfinished" and the dropped types
                // all leave this false.
                entry.finished = type.isEmpty();
                // Plural forms: every form must be there.
                QString text;
                // Walked by hand because a translation may hold numerusform elements. Broken XML
                // also makes atEnd() true, so the loop cannot hang on it.
                while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters())
                        text += xml.text();
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        const QString form = xml.readElementText();
                        // One empty form makes the entry unfinished. The forms are joined in
                        // `text`, so the later checks see them all together.
                        entry.finished = entry.finished && !form.isEmpty();
                        text += form;
                    }
                }
                entry.translation = text;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            // Dropped entries are not stored, so code that still uses such a text gets a "no
            // English" problem.
            if (dropped)
                continue;
            const QString where = QStringLiteral("%1 / %2").arg(context, source);
            if (!entry.finished || entry.translation.trimmed().isEmpty())
                problems->append(QStringLiteral("unfinished translation: %1").arg(where));
            else if (isChinese(entry.translation))
                problems->append(QStringLiteral("translation still in Chinese: %1").arg(where));
            else if (placeholders(entry.translation) != placeholders(source))
                problems->append(QStringLiteral("translation with other placeholders: %1 -> %2").arg(where, entry.translation));
            // Entries with a problem are stored too. If a key appears twice, the later entry
            // replaces the earlier one.
            entries.insert({context, source}, entry);
        }
    }
    if (xml.hasError())
        problems->append(QStringLiteral("the .ts file cannot be read: %1").arg(xml.errorString()));
    return entries;
}

}  // namespace

QStringList translationProblems(const QList<SourceText>& sources, const QByteArray& tsText)
{
    QStringList problems;
    std::vector<Message> messages;
    for (const SourceText& source : sources)
        readCode(source, &messages, &problems);
    const auto entries = readTs(tsText, &problems);
    for (const Message& message : messages) {
        // A source text without Chinese needs no entry.
        if (!isChinese(message.source))
            continue;
        const auto entry = entries.find({message.context, message.source});
        // An unfinished entry that is still used is reported twice: by readTs under its context,
        // and here with the place in the code.
        if (entry == entries.end() || !entry->finished)
            problems.append(QStringLiteral("%1:%2: no English for %3 / %4")
                                .arg(message.file).arg(message.line).arg(message.context, message.source));
    }
    return problems;
}

QStringList translationProblemsOfFolder(const QString& sourceFolder, const QString& tsFile)
{
    QList<SourceText> sources;
    QDirIterator files(sourceFolder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            sources.append({file.fileName(), file.readAll()});
    }
    QFile ts(tsFile);
    // Returned as a problem, because an empty list from a wrong path would look like complete
    // translations.
    if (sources.isEmpty() || !ts.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read the sources in %1 or the file %2").arg(sourceFolder, tsFile)};
    return translationProblems(sources, ts.readAll());
}
