// The include graph between the source folders: the game never reaches into
// the tools, a library never includes a program's files, and no folders
// include each other round a circle. Read from the sources themselves, so a
// new include that breaks a rule fails here before anyone links it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Folder -> the folders its files include from (its own left out).
using FolderGraph = std::map<std::string, std::set<std::string>>;

// Folders of libraries: what they include must be libraries too.
bool isLibraryFolder(const std::string& folder)
{
    return folder == "common" || folder == "qtCommon" || folder.rfind("game/", 0) == 0 || folder == "editor/model" ||
           folder == "site/pages";
}

// The quoted name of an include line, or "".
std::string includedName(const std::string& line)
{
    std::string::size_type i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#')
        return "";
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0)
        return "";
    const std::string::size_type open = line.find('"', i + 7);
    const std::string::size_type close = open == std::string::npos ? open : line.find('"', open + 1);
    return close == std::string::npos ? "" : line.substr(open + 1, close - open - 1);
}

struct SourceTree {
    std::vector<fs::path> files;                              // relative to the root
    std::map<std::string, std::vector<std::string>> folders; // file name -> the folders that hold one
};

SourceTree readTree(const fs::path& root, const std::vector<std::string>& tops)
{
    SourceTree tree;
    for (const std::string& top : tops) {
        if (!fs::is_directory(root / top))
            continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            const fs::path relative = fs::relative(e.path(), root);
            tree.files.push_back(relative);
            tree.folders[relative.filename().string()].push_back(relative.parent_path().string());
        }
    }
    return tree;
}

// Where an include is found: the includer's own folder first, then a
// library folder, then any; "" for a system or generated header.
std::string includedFolder(const SourceTree& tree, const std::string& from, const std::string& name)
{
    const fs::path path(name);
    auto found = tree.folders.find(path.filename().string());
    if (found == tree.folders.end())
        return "";
    const std::vector<std::string>& candidates = found->second;
    const std::string own =
        path.has_parent_path() ? (fs::path(from) / path.parent_path()).lexically_normal().string() : from;
    for (const std::string& c : candidates)
        if (c == own)
            return c;
    for (const std::string& c : candidates)
        if (isLibraryFolder(c))
            return c;
    return candidates.front();
}

FolderGraph includeGraph(const fs::path& root, const SourceTree& tree)
{
    FolderGraph graph;
    for (const fs::path& file : tree.files) {
        const std::string from = file.parent_path().string();
        std::ifstream in(root / file);
        std::string line;
        while (std::getline(in, line)) {
            const std::string name = includedName(line);
            const std::string to = name.empty() ? "" : includedFolder(tree, from, name);
            if (!to.empty() && to != from)
                graph[from].insert(to);
        }
    }
    return graph;
}

// The rules, each break as one line: "a -> b: why".
std::vector<std::string> brokenRules(const FolderGraph& graph)
{
    std::vector<std::string> broken;
    for (const auto& [from, targets] : graph)
        for (const std::string& to : targets) {
            if (from.rfind("game/", 0) == 0 && to.rfind("tools/", 0) == 0)
                broken.push_back(from + " -> " + to + ": the game includes from the tools");
            if (isLibraryFolder(from) && !isLibraryFolder(to))
                broken.push_back(from + " -> " + to + ": a library includes a program's files");
        }
    // A circle: a folder reached again while its own walk is still open.
    std::map<std::string, int> state; // 1 open, 2 done
    std::vector<std::string> walk;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        walk.push_back(folder);
        auto out = graph.find(folder);
        if (out != graph.end())
            for (const std::string& next : out->second) {
                if (state[next] == 1) {
                    std::string circle;
                    for (auto it = std::find(walk.begin(), walk.end(), next); it != walk.end(); ++it)
                        circle += *it + " -> ";
                    broken.push_back(circle + next + ": an include circle");
                } else if (state[next] == 0) {
                    visit(next);
                }
            }
        walk.pop_back();
        state[folder] = 2;
    };
    for (const auto& entry : graph)
        if (state[entry.first] == 0)
            visit(entry.first);
    return broken;
}

// A small tree written for a case: file path -> its text.
struct TreeCase {
    const char* name;
    std::map<std::string, std::string> files;
    size_t brokenCount; // rules it breaks
};

class IncludeGraph : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/includeGraphXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        scratch = pattern;
    }
    void TearDown() override { fs::remove_all(scratch); }

    std::vector<std::string> check(const std::map<std::string, std::string>& files)
    {
        fs::remove_all(scratch);
        for (const auto& [path, text] : files) {
            fs::create_directories((scratch / path).parent_path());
            std::ofstream(scratch / path) << text;
        }
        const SourceTree tree = readTree(scratch, {"common", "game", "tools", "editor", "launcher", "qtCommon"});
        return brokenRules(includeGraph(scratch, tree));
    }

    fs::path scratch;
};

// Each rule breaks in a tree of a few files, and a tree that keeps them passes.
TEST_F(IncludeGraph, EachRuleIsSeenInASmallTree)
{
    const TreeCase cases[] = {
        {"kept",
         {{"game/levels/a.cpp", "#include \"a.h\"\n#include \"b.h\"\n#include <vector>\n"},
          {"game/levels/a.h", ""},
          {"game/graphics/b.h", "#include \"c.h\"\n"},
          {"common/c.h", ""},
          {"editor/app/w.cpp", "#include \"a.h\"\n#include \"t.h\"\n"},
          {"tools/artgen/t.h", ""}},
         0},
        {"gameIncludesTools",
         {{"game/search/s.cpp", "#include \"t.h\"\n"}, {"tools/levelWriter/t.h", ""}},
         2}, // from the game into the tools, and a library into a program
        {"libraryIncludesProgram",
         {{"qtCommon/q.cpp", "  #  include \"w.h\"\n"}, {"editor/app/w.h", ""}},
         1},
        {"circle",
         {{"game/levels/a.h", "#include \"b.h\"\n"},
          {"game/graphics/b.h", "#include \"c.h\"\n"},
          {"game/sound/c.h", "#include \"a.h\"\n"}},
         1},
    };
    for (const TreeCase& c : cases) {
        const std::vector<std::string> broken = check(c.files);
        std::string said;
        for (const std::string& line : broken)
            said += line + "\n";
        EXPECT_EQ(broken.size(), c.brokenCount) << c.name << "\n" << said;
    }
}

// A name that two folders hold is taken from the includer's own folder,
// else from the library's.
TEST_F(IncludeGraph, ANameInTwoFoldersIsFoundWhereTheCompilerFindsIt)
{
    check({{"tools/artgen/catalogue.h", ""}, {"game/graphics/catalogue.h", ""}, {"tools/artgen/sub/x.h", ""}});
    const SourceTree tree = readTree(scratch, {"game", "tools"});
    EXPECT_EQ(includedFolder(tree, "tools/artgen", "catalogue.h"), "tools/artgen");
    EXPECT_EQ(includedFolder(tree, "game/graphics", "catalogue.h"), "game/graphics");
    EXPECT_EQ(includedFolder(tree, "editor/app", "catalogue.h"), "game/graphics");
    EXPECT_EQ(includedFolder(tree, "tools/artgen", "sub/x.h"), "tools/artgen/sub");
    EXPECT_EQ(includedFolder(tree, "tools/artgen", "SDL.h"), "");
}

TEST_F(IncludeGraph, TheSourcesKeepTheRules)
{
    const fs::path root = BRINKO_SOURCE_DIR;
    const SourceTree tree =
        readTree(root, {"common", "qtCommon", "game", "editor", "launcher", "tools", "site", "thumbnailer"});
    ASSERT_GT(tree.files.size(), 100u); // the tree was found
    const FolderGraph graph = includeGraph(root, tree);
    ASSERT_TRUE(graph.count("game/shell")); // and its includes read
    for (const std::string& line : brokenRules(graph))
        ADD_FAILURE() << line;
}

} // namespace
