// Calls between the files of the graphics and platform libraries, read from
// the built libraries' symbol tables: a file that uses a symbol another file
// defines calls it. No files call each other round a circle: the display,
// below all drawing, never calls back into the caption or the text, and its
// presentation is below the display.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A name sits in `used` even when no member of the archive defines it, such as SDL_FreeSurface;
// callGraph drops those later.
struct ObjectSymbols {
    std::set<std::string> defined;
    std::set<std::string> used; // undefined in the file itself
};

// `nm -A` output of an archive ("archive:member:address type name" lines)
// as each member's symbols.
std::map<std::string, ObjectSymbols> readSymbols(const std::string& nmText)
{
    std::map<std::string, ObjectSymbols> objects;
    std::istringstream lines(nmText);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t first = line.find(':');
        // In "lib.a:caption.cpp.o:0000 T PrepareCaption" the first colon is at 5 and the second at
        // 19, so the member is the 13 characters between them. A line with fewer than two colons
        // names no member and is skipped. The archive's path must hold no colon itself, or the
        // member would be cut from the wrong place.
        const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string member = line.substr(first + 1, second - first - 1);
        std::istringstream fields(line.substr(second + 1));
        std::vector<std::string> f;
        for (std::string field; fields >> field;)
            f.push_back(field);
        // An undefined symbol has no address, so its line splits into two fields where a defined
        // one gives three. Capital letters mark symbols other files can see; a local `t` fails the
        // case-sensitive search, since no other file can call it. Any other two-field line, such
        // as a weak undefined `w`, adds nothing.
        if (f.size() == 2 && f[0] == "U")
            objects[member].used.insert(f[1]);
        else if (f.size() == 3 && std::string("TDBRVW").find(f[1]) != std::string::npos)
            objects[member].defined.insert(f[2]);
        else if (f.size() == 3)
            objects[member]; // a member with local symbols only is still a file
    }
    return objects;
}

using CallGraph = std::map<std::string, std::set<std::string>>;

// Goes over the members twice, because a member may use a symbol that one later in the map
// defines: the first pass notes who defines what, the second turns uses into edges.
CallGraph callGraph(const std::map<std::string, ObjectSymbols>& objects)
{
    // When several members define one name, as happens with weak symbols of inline functions,
    // emplace keeps the first member in name order.
    std::map<std::string, std::string> definedIn;
    for (const auto& [member, symbols] : objects)
        for (const std::string& symbol : symbols.defined)
            definedIn.emplace(symbol, member);
    CallGraph graph;
    for (const auto& [member, symbols] : objects) {
        // Gives a file that calls nothing an entry too, so the graph's size counts the files read
        // and a lookup by file name finds it.
        graph[member];
        for (const std::string& symbol : symbols.used) {
            auto found = definedIn.find(symbol);
            if (found != definedIn.end() && found->second != member)
                graph[member].insert(found->second);
        }
    }
    return graph;
}

// Each circle of files, as "a <-> b <-> c".
std::vector<std::string> circles(const CallGraph& graph)
{
    // Whether at least one call leads from `from` to `to`. The start is compared only when an edge
    // leads back to it, so reaches(file, file) holds just for a file on a circle.
    auto reaches = [&](const std::string& from, const std::string& to) {
        std::set<std::string> seen;
        std::function<bool(const std::string&)> walk = [&](const std::string& at) {
            // Without this a walk into a circle that misses `to` would never end. Answering false
            // loses nothing, as the first visit to that file follows its edges.
            if (!seen.insert(at).second)
                return false;
            auto out = graph.find(at);
            if (out == graph.end())
                return false;
            for (const std::string& next : out->second)
                if (next == to || walk(next))
                    return true;
            return false;
        };
        return walk(from);
    };
    std::vector<std::string> found;
    std::set<std::string> placed;
    for (const auto& entry : graph) {
        const std::string& file = entry.first;
        if (placed.count(file) || !reaches(file, file))
            continue;
        // The group is each file that reaches this one and is reached from it. In the third case
        // below, d uses a but nothing leads back to d, so the group is a, b and c.
        std::set<std::string> group;
        for (const auto& other : graph)
            if (other.first == file || (reaches(file, other.first) && reaches(other.first, file)))
                group.insert(other.first);
        // Marks the whole group as told, so b and c do not report the circle of a again.
        placed.insert(group.begin(), group.end());
        std::string line;
        for (const std::string& member : group)
            line += (line.empty() ? "" : " <-> ") + member;
        found.push_back(line);
    }
    return found;
}

// Returns what nm prints, or an empty text when the pipe can't be opened or nm fails; its error
// output is dropped. The caller has to tell an empty answer from a library without circles.
std::string nmOf(const std::string& archive)
{
    std::string text;
    FILE* pipe = popen(("nm -A '" + archive + "' 2>/dev/null").c_str(), "r");
    if (!pipe)
        return text;
    char buffer[4096];
    size_t n = 0;
    // The buffer has no terminating zero, so the count from fread sets how much is appended; 0
    // ends the loop.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        text.append(buffer, n);
    pclose(pipe);
    return text;
}

// Small symbol tables, each with the circles it must be told.
TEST(ObjectCalls, CirclesAreFound)
{
    struct Case {
        const char* name;
        const char* nm;
        std::vector<std::string> circles;
    };
    // The tables also cover data symbols (D and B), which make edges just as functions do, and a
    // member whose one definition is local.
    const Case cases[] = {
        {"a file below another",
         "lib.a:caption.cpp.o:                 U TargetSurface\nlib.a:caption.cpp.o:0000 T PrepareCaption\n"
         "lib.a:display.cpp.o:0010 T TargetSurface\nlib.a:display.cpp.o:                 U SDL_FreeSurface\n",
         {}},
        {"the display calling back into the caption",
         "lib.a:caption.cpp.o:                 U TargetSurface\nlib.a:caption.cpp.o:0000 T ReleaseCaption\n"
         "lib.a:display.cpp.o:0010 T TargetSurface\nlib.a:display.cpp.o:                 U ReleaseCaption\n",
         {"caption.cpp.o <-> display.cpp.o"}},
        {"three files round, a fourth beside",
         "lib.a:a.cpp.o:                 U b\nlib.a:a.cpp.o:0000 T a\nlib.a:b.cpp.o:                 U c\n"
         "lib.a:b.cpp.o:0000 T b\nlib.a:c.cpp.o:                 U a\nlib.a:c.cpp.o:0000 D c\n"
         "lib.a:d.cpp.o:                 U a\nlib.a:d.cpp.o:0000 t local\n",
         {"a.cpp.o <-> b.cpp.o <-> c.cpp.o"}},
        {"two circles apart",
         "lib.a:display.cpp.o:                 U OpenPresentation\nlib.a:display.cpp.o:0000 B display\n"
         "lib.a:presentation.cpp.o:                 U display\nlib.a:presentation.cpp.o:0000 T OpenPresentation\n"
         "lib.a:x.cpp.o:                 U y\nlib.a:x.cpp.o:0000 T x\nlib.a:y.cpp.o:                 U x\n"
         "lib.a:y.cpp.o:0000 T y\n",
         {"display.cpp.o <-> presentation.cpp.o", "x.cpp.o <-> y.cpp.o"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(circles(callGraph(readSymbols(c.nm))), c.circles) << c.name;
}

TEST(ObjectCalls, TheGraphicsAndPlatformFilesCallNoneRoundACircle)
{
    // Each archive gets a graph of its own, so a symbol defined in the other library makes no edge
    // here.
    for (const char* archive : {BRINKO_GRAPHICS_LIBRARY, BRINKO_PLATFORM_LIBRARY}) {
        const CallGraph graph = callGraph(readSymbols(nmOf(archive)));
        // An empty graph has no circles and would pass, so too few files must fail first.
        ASSERT_GT(graph.size(), 5u) << archive << ": no symbols read (is nm installed?)";
        for (const std::string& circle : circles(graph))
            ADD_FAILURE() << archive << ": files call each other: " << circle;
    }
    // The display itself was read, and what it calls is below it.
    const CallGraph graphics = callGraph(readSymbols(nmOf(BRINKO_GRAPHICS_LIBRARY)));
    ASSERT_TRUE(graphics.count("display.cpp.o"));
    // Looks for a direct edge, which shows that uses were resolved to their files and not just
    // that members were listed.
    EXPECT_TRUE(graphics.at("caption.cpp.o").count("display.cpp.o")) << "the caption draws through the display";
}

} // namespace
