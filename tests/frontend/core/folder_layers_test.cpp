// The folders of the window-free core include one another one way only: no
// folder's files include a file of a folder that, directly or through
// others, includes a file of the first. Read from the #include lines of
// every source below frontend/core; the checker itself is tried first on
// small trees written for the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/test_folder.h"

namespace fe::testing {
namespace {

namespace fs = std::filesystem;

// For every folder right below the root: the other such folders its files
// include from, each with the first include line that does it.
using FolderGraph = std::map<std::string, std::map<std::string, std::string>>;

FolderGraph IncludeGraph(const fs::path& root) {
  std::set<std::string> folders;
  for (const auto& entry : fs::directory_iterator(root))
    if (entry.is_directory()) folders.insert(entry.path().filename().string());
  const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/[^"]*")");
  FolderGraph graph;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const fs::path relative = fs::relative(entry.path(), root);
    if (relative.begin() == relative.end() || std::next(relative.begin()) == relative.end())
      continue;  // a file at the root belongs to no folder
    const std::string from = relative.begin()->string();
    graph[from];
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string to = m[1];
      if (to == from || !folders.count(to)) continue;
      graph[from].emplace(to, relative.string() + ":" + std::to_string(number) + ": " + line);
    }
  }
  return graph;
}

// A cycle of the graph as the include lines that make it, one per step;
// empty when there is none.
std::vector<std::string> FindCycle(const FolderGraph& graph) {
  enum class Mark { Unseen, OnPath, Done };
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;  // the include lines from the walk's start
  std::vector<std::string> cycle;
  std::vector<std::string> folders;  // the folders on the walk, as path
  auto visit = [&](auto&& self, const std::string& folder) -> bool {
    marks[folder] = Mark::OnPath;
    folders.push_back(folder);
    const auto edges = graph.find(folder);
    if (edges != graph.end())
      for (const auto& [to, line] : edges->second) {
        if (marks[to] == Mark::OnPath) {
          // The cycle starts where `to` entered the walk.
          size_t start = 0;
          while (folders[start] != to) ++start;
          cycle.assign(path.begin() + static_cast<std::ptrdiff_t>(start), path.end());
          cycle.push_back(line);
          return true;
        }
        if (marks[to] == Mark::Unseen) {
          path.push_back(line);
          if (self(self, to)) return true;
          path.pop_back();
        }
      }
    folders.pop_back();
    marks[folder] = Mark::Done;
    return false;
  };
  for (const auto& [folder, edges] : graph)
    if (marks[folder] == Mark::Unseen && visit(visit, folder)) return cycle;
  return {};
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += "\n  " + l;
  return text;
}

TEST(FolderLayers, TheCheckerFindsTheIncludesAndTheirCycles) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;  // relative path -> text
    FolderGraph graph;                         // expected, the lines as "file:n: text"
    size_t cycleSteps;                         // 0: none
  };
  const std::vector<Case> cases = {
      {"one way", {{"a/x.h", "#include \"b/y.h\"\n"}, {"b/y.h", "#include <vector>\n"}},
          {{"a", {{"b", "a/x.h:1: #include \"b/y.h\""}}}, {"b", {}}}, 0},
      {"an include of the own folder, of a file at the root or of no folder is no step",
          {{"a/x.cpp", "#include \"a/x.h\"\n#include \"root.h\"\n#include \"c/z.h\"\n"},
              {"a/x.h", ""}},
          {{"a", {}}}, 0},
      {"two folders that include each other, the second from a nested file and an "
       "indented line",
          {{"a/x.h", "// x\n#include \"b/y.h\"\n"}, {"b/deep/y.cpp", "  # include \"a/x.h\"\n"},
              {"b/y.h", ""}},
          {{"a", {{"b", "a/x.h:2: #include \"b/y.h\""}}},
              {"b", {{"a", "b/deep/y.cpp:1:   # include \"a/x.h\""}}}},
          2},
      {"a cycle through three folders beside a folder outside it",
          {{"a/x.h", "#include \"b/y.h\"\n"}, {"b/y.h", "#include \"c/z.h\"\n"},
              {"c/z.h", "#include \"a/x.h\"\n#include \"d/w.h\"\n"}, {"d/w.h", ""}},
          {{"a", {{"b", "a/x.h:1: #include \"b/y.h\""}}},
              {"b", {{"c", "b/y.h:1: #include \"c/z.h\""}}},
              {"c", {{"a", "c/z.h:1: #include \"a/x.h\""}, {"d", "c/z.h:2: #include \"d/w.h\""}}},
              {"d", {}}},
          3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestFolder root;
    for (const auto& [name, text] : c.files) WriteFile(root / name, text);
    const FolderGraph graph = IncludeGraph(root.path());
    EXPECT_EQ(graph, c.graph);
    EXPECT_EQ(FindCycle(graph).size(), c.cycleSteps) << Joined(FindCycle(graph));
  }
}

TEST(FolderLayers, TheCoreFoldersIncludeOneAnotherOneWayOnly) {
  const FolderGraph graph = IncludeGraph(FRONTEND_CORE_DIR);
  ASSERT_TRUE(graph.count("text") && graph.count("table")) << "not the core's folders";
  const std::vector<std::string> cycle = FindCycle(graph);
  EXPECT_TRUE(cycle.empty()) << "folders that include each other, through:" << Joined(cycle);
}

}  // namespace
}  // namespace fe::testing
