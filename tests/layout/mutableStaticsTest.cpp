// Process-wide state in the graphics and platform code: none outside its
// records. A variable that lives as long as the process (a static at file
// scope, in a function or in a struct, or a global) is state no caller
// hands over and no test can have twice; it belongs in the record of whoever
// owns it. Constants and functions are fine. Read from the sources, so a new
// static fails here before anyone runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders kept free of such state.
const char* const CHECKED_FOLDERS[] = {"game/graphics", "game/platform"};

// The state that stays process-wide, and why.
struct Allowed {
    const char* file;
    const char* name;
};
const Allowed ALLOWED[] = {
    // The one display record; the state of the drawing code hangs in it.
    {"game/graphics/display.cpp", "display"},
    // Xlib's error handler is one for the process and takes no user data.
    {"game/platform/x11Errors.cpp", "watched"},
};

// The text with comments, string and character literals and preprocessor
// lines blanked out (newlines kept, so lines still count).
std::string codeOnly(const std::string& text)
{
    std::string code = text;
    enum { CODE, LINE_COMMENT, BLOCK_COMMENT, STRING, CHARACTER, DIRECTIVE } state = CODE;
    bool lineStart = true;
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (state) {
        case CODE:
            if (c == '/' && next == '/')
                state = LINE_COMMENT;
            else if (c == '/' && next == '*')
                state = BLOCK_COMMENT;
            else if (c == '"')
                state = STRING;
            else if (c == '\'')
                state = CHARACTER;
            else if (c == '#' && lineStart)
                state = DIRECTIVE;
            break;
        case LINE_COMMENT:
        case DIRECTIVE:
            if (c == '\n')
                state = CODE;
            break;
        case BLOCK_COMMENT:
            if (c == '*' && next == '/') {
                code[i] = code[i + 1] = ' ';
                ++i;
                state = CODE;
                continue;
            }
            break;
        case STRING:
        case CHARACTER:
            if (c == '\\') {
                code[i] = ' ';
                if (next != '\n')
                    code[++i] = ' ';
                continue;
            }
            if (c == (state == STRING ? '"' : '\'')) {
                code[i] = ' ';
                state = CODE;
                continue;
            }
            break;
        }
        if (c != '\n' && state != CODE)
            code[i] = ' ';
        if (c == '\n')
            lineStart = true;
        else if (c != ' ' && c != '\t')
            lineStart = false;
    }
    return code;
}

bool isWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> found;
    std::string word;
    for (char c : text + ' ') {
        if (isWordCharacter(c)) {
            word += c;
        } else if (!word.empty()) {
            found.push_back(word);
            word.clear();
        }
    }
    return found;
}

// A declaration's head: its text up to the first of ( = { ; [ .
struct Head {
    std::string text;
    char end; // the character it stopped at, '\0' at the end of the code
};

Head headAt(const std::string& code, size_t start)
{
    size_t end = code.find_first_of("(={;[", start);
    if (end == std::string::npos)
        return {code.substr(start), '\0'};
    return {code.substr(start, end - start), code[end]};
}

// What a head declares: "" for no variable, else the variable's name when it
// can be changed (not const, constexpr, a function, a type or an alias). A
// pointer is const only when its own `const` follows its last `*`.
std::string mutableVariable(const Head& head)
{
    const std::vector<std::string> w = words(head.text);
    if (w.empty() || head.end == '(' || head.end == '\0')
        return "";
    static const std::set<std::string> notAVariable = {"typedef", "using", "template", "extern", "static_assert",
                                                       "friend", "enum", "struct", "class", "union", "namespace",
                                                       "operator", "return", "constexpr"};
    for (const std::string& word : w)
        if (notAVariable.count(word))
            return "";
    const size_t star = head.text.rfind('*');
    for (const std::string& word : words(star == std::string::npos ? head.text : head.text.substr(star)))
        if (word == "const")
            return "";
    return w.back();
}

int lineOf(const std::string& code, size_t at)
{
    return 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(at), '\n'));
}

using Found = std::set<std::pair<int, std::string>>; // line, name

// Statics wherever the word stands: at file scope, in a function, in a struct.
void addStatics(const std::string& code, Found* found)
{
    for (size_t at = 0; (at = code.find("static", at)) != std::string::npos; at += 6) {
        const bool whole = (at == 0 || !isWordCharacter(code[at - 1])) &&
                           (at + 6 >= code.size() || !isWordCharacter(code[at + 6]));
        if (!whole)
            continue;
        const std::string name = mutableVariable(headAt(code, at + 6));
        if (!name.empty())
            found->insert({lineOf(code, at), name});
    }
}

// Where the statement starting at `at` ends: past a ; outside brackets, or
// past a brace that closes back to its depth (a body needs no ;). A brace
// that closes an enclosing namespace is left for the caller; a statement
// never starts with one.
size_t statementEnd(const std::string& code, size_t at)
{
    int depth = 0;
    for (size_t i = at; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}')
            --depth;
        if (depth < 0)
            return i;
        if ((c == ';' || c == '}') && depth == 0)
            return i + 1;
    }
    return code.size();
}

// Variables at namespace scope (globals, and those in named or unnamed
// namespaces) whatever their words: each statement that starts there. A
// brace opened by `namespace` keeps the scope; any other brace (a body, a
// type, an initializer) is skipped to its end.
void addNamespaceVariables(const std::string& code, Found* found)
{
    size_t at = 0;
    int namespaces = 0;
    while ((at = code.find_first_not_of(" \t\r\n;", at)) != std::string::npos) {
        if (code[at] == '}') { // a namespace ends (or a stray brace)
            namespaces -= namespaces > 0;
            ++at;
            continue;
        }
        const Head head = headAt(code, at);
        const std::vector<std::string> w = words(head.text);
        if (head.end == '{' && !w.empty() && w.front() == "namespace") {
            ++namespaces;
            at += head.text.size() + 1;
            continue;
        }
        const std::string name = mutableVariable(head);
        if (!name.empty())
            found->insert({lineOf(code, at), name});
        at = statementEnd(code, at);
    }
}

// Every variable of the process's lifetime in one file's code, as
// "name (line n)".
std::vector<std::string> processVariables(const std::string& code)
{
    Found found;
    addStatics(code, &found);
    addNamespaceVariables(code, &found);
    std::vector<std::string> lines;
    for (const auto& [line, name] : found)
        lines.push_back(name + " (line " + std::to_string(line) + ")");
    return lines;
}

std::string said(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Small sources, each with the variables it must be told to keep.
TEST(MutableStatics, EachKindOfProcessWideVariableIsFound)
{
    struct Case {
        const char* name;
        const char* source;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"file statics", "static int count = 0;\nstatic SDL_Rect rows{};\nstatic Run runs[8];\n",
         {"count (line 1)", "rows (line 2)", "runs (line 3)"}},
        {"a static in a function", "int f()\n{\n    static bool opened = false;\n    return opened;\n}\n",
         {"opened (line 3)"}},
        {"a static member", "struct Cache {\n    static std::map<int, int> entries;\n};\n", {"entries (line 2)"}},
        {"a global", "#include \"a.h\"\nDisplay display;\nextern int elsewhere;\n", {"display (line 2)"}},
        {"in namespaces", "namespace {\nint hits;\n}\nnamespace a::b {\nstd::string last = \"\";\n}\n",
         {"hits (line 2)", "last (line 5)"}},
        {"constants, functions, types and words",
         "static const int A[] = {1, 2};\nstatic constexpr Place places[2] = {{1}, {2}};\n"
         "constexpr Shape SHAPE{1, 7, 0};\nstatic int InputState::*const LEFT = &InputState::left;\n"
         "static int convert(const uint8_t* source,\n                   int width);\n"
         "static SDL_Surface* render(int a) { static_assert(sizeof(int) == 4); return nullptr; }\n"
         "struct Run {\n    int width = 0;\n    SDL_Surface* glyphs = nullptr;\n};\n"
         "// static int commented;\n/* static int\n blocked; */\nconst char* text = \"static int quoted;\";\n"
         "int f(int x);\nusing Graph = std::map<int, int>;\nstruct Later;\nstatic_assert(true, \"x\");\n"
         "int g()\n{\n    int local = 0;\n    return local;\n}\n",
         {"text (line 15)"}}, // the pointer is mutable, though it points to constants
    };
    for (const Case& c : cases)
        EXPECT_EQ(processVariables(codeOnly(c.source)), c.found) << c.name << "\n" << said(processVariables(codeOnly(c.source)));
}

TEST(MutableStatics, TheGraphicsAndPlatformCodeKeepsNone)
{
    const fs::path root = BRINKO_SOURCE_DIR;
    int files = 0;
    for (const char* folder : CHECKED_FOLDERS) {
        ASSERT_TRUE(fs::is_directory(root / folder)) << folder;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            ++files;
            const std::string file = fs::relative(e.path(), root).string();
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            for (const std::string& variable : processVariables(codeOnly(text.str()))) {
                bool allowed = false;
                for (const Allowed& a : ALLOWED)
                    allowed |= file == a.file && variable.rfind(std::string(a.name) + " (", 0) == 0;
                if (!allowed)
                    ADD_FAILURE() << file << ": " << variable
                                  << ": process-wide state; keep it in its owner's record";
            }
        }
    }
    EXPECT_GT(files, 20); // the folders were read
}

} // namespace
