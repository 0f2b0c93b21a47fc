// The include order of the house: engine <- framework <- network and the features <- game <- app, server;
// app/ reaches the features only through game/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Both the rule checks and the folder scan read this set. A feature folder missing here is skipped
// by the scan, and as a source in Violation it falls through to the last return, which allows
// everything.
const std::set<std::string> kFeatures = {"network", "ui",           "petroom", "petslots", "slotgame",
                                         "pinball", "facilities",   "bubbles", "apparel",  "rewards",
                                         "shop",    "achievements", "ads",     "tutorial"};

// The layer a root-relative path belongs to: its top folder, with the protocol records apart from network.
std::string LayerOf(const std::string& path) {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. It
  // has to run before the split below, which would turn "network/records/pet_records.h" into
  // "network" and give the records the rules of a feature.
  if (path.rfind("network/records/", 0) == 0) return "records";
  const auto slash = path.find('/');
  // A bare name such as "runtime.h" has no layer. As a target, the empty string is refused by the
  // rules that list what is allowed, and passes those of game/ and app/, which list what is
  // forbidden.
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// A feature's procedure (or loop) is what game/ composes; other features reach it through its facade.
bool IsProcedure(const std::string& path) {
  const std::string name = fs::path(path).filename().string();
  auto endsWith = [&](const std::string& tail) {
    // The length check must come first: the sizes are unsigned, so for a name shorter than the
    // tail the subtraction would wrap and compare would throw.
    return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
  };
  // The underscore is part of the suffix: "pin_ball_game_loop.h" counts, "procedure_module.h" does
  // not.
  return endsWith("_procedure.h") || endsWith("_game_loop.h");
}

// Why `from` may not include `to`, or "" when the include runs down (or sideways as allowed).
std::string Violation(const std::string& from, const std::string& to) {
  const std::string a = LayerOf(from);
  const std::string b = LayerOf(to);
  // Tests the target's layer b; the source's layer a picks the rule below.
  auto oneOf = [&](std::initializer_list<const char*> allowed) {
    for (const char* layer : allowed)
      if (b == layer) return true;
    return false;
  };
  if (a == "engine") return oneOf({"engine"}) ? "" : "engine/ includes only engine/";
  if (a == "framework")
    return oneOf({"engine", "framework"}) ? "" : "framework/ includes only engine/ and framework/";
  if (a == "records")
    return oneOf({"engine", "framework", "records"})
               ? ""
               : "protocol records include only engine/, framework/ and records";
  if (kFeatures.count(a) != 0) {
    // Refuses game/, app/ and server/, and also any folder that is neither a lower layer nor a
    // feature.
    if (!oneOf({"engine", "framework", "records"}) && kFeatures.count(b) == 0)
      return "a feature includes nothing above the features";
    // A feature may include its own procedure, so slotgame/ reaches
    // slotgame/little_pirrin_game_procedure.h. Records are not in kFeatures, so this check does
    // not touch them.
    if (b != a && kFeatures.count(b) != 0 && IsProcedure(to))
      return "a feature reaches another feature through its facade, not its procedure";
    return "";
  }
  // Here the list names what is forbidden, so the two results are swapped compared with the rules
  // above.
  if (a == "game") return oneOf({"app", "server"}) ? "game/ includes nothing of app/ and server/" : "";
  // The records need naming of their own, because LayerOf has taken them out of "network" and
  // kFeatures does not hold them.
  if (a == "app")
    return kFeatures.count(b) != 0 || b == "records"
               ? "app/ includes no feature header: it reaches the game through game/"
               : "";
  if (a == "server")
    return oneOf({"engine", "framework", "records", "server"})
               ? ""
               : "server/ builds on the protocol records only";
  // Reached only by a source whose top folder has no rule, which may include anything.
  return "";
}

// Violation works on the text of the paths alone, so the pairs need not exist on disk. Only
// allowed or refused is compared, not the wording of the reason.
TEST(HouseLayers, RuleTable) {
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  const Case cases[] = {
      {"engine/core/runtime.cpp", "engine/core/runtime.h", true},
      {"engine/core/runtime.cpp", "framework/exceptions.h", false},
      {"framework/timer/timers.h", "engine/core/component.h", true},
      {"framework/kernel/x.cpp", "network/account/account_info.h", false},
      {"framework/kernel/x.cpp", "game/procedure_module.h", false},
      {"network/records/pet_records.h", "framework/records/record_json.h", true},
      {"network/records/pet_records.h", "network/protocol/web_url.h", false},
      {"network/protocol/web_requester.h", "ui/network/network_connection_presenter.h", true},
      {"network/queued/x.h", "petroom/pet_room_system_procedure.h", false},
      {"slotgame/x.cpp", "slotgame/little_pirrin_game_procedure.h", true},
      {"ui/x.cpp", "pinball/pin_ball_game_loop.h", false},
      {"petroom/x.h", "game/procedures/main_game_loop.h", false},
      {"shop/x.h", "app/scenes.h", false},
      {"game/procedures/main_game_loop.cpp", "ads/ads_system_procedure.h", true},
      {"game/composition_roots.cpp", "app/scenes.h", false},
      {"app/scenes.cpp", "game/composition_roots.h", true},
      {"app/runner.cpp", "game/scenes.h", true},
      {"app/runner.cpp", "ui/canvases/game_canvas.h", false},
      {"app/front_end.cpp", "network/records/store_records.h", false},
      {"server/game_server.cpp", "network/records/store_records.h", true},
      {"server/game_server.cpp", "network/protocol/web_url.h", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Violation(c.from, c.to).empty(), c.allowed) << c.from << " -> " << c.to;
  }
}

// Every #include "..." of the sources (not tests, benchmarks or fuzz targets) runs down the layers.
TEST(HouseLayers, NoIncludeRunsBackUp) {
  const fs::path root = CATGAME_SOURCE_DIR;
  const std::set<std::string> sourceFolders = {"engine", "framework", "game", "app", "server"};
  // Angle-bracket includes do not match, nor does an include behind a comment sign on its line.
  // The backslash before the last quote keeps the raw string from ending there, since a closing
  // parenthesis followed directly by a quote is its terminator.
  const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<std::string> violations;
  int scanned = 0;
  for (const auto& top : fs::directory_iterator(root)) {
    const std::string folder = top.path().filename().string();
    // Folders outside both sets are passed over, which is what keeps tests out of the scan.
    if (!top.is_directory() || (sourceFolders.count(folder) == 0 && kFeatures.count(folder) == 0)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      // The generic form has forward slashes on every platform, and LayerOf splits on those.
      const std::string from = fs::relative(entry.path(), root).generic_string();
      std::ifstream in(entry.path());
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        // The match points into the current line, so its text must be taken before getline
        // overwrites it.
        const std::string why = Violation(from, match[1].str());
        if (!why.empty())
          violations.push_back(from + ":" + std::to_string(number) + " includes " + match[1].str() + " (" +
                               why + ")");
      }
      ++scanned;
    }
  }
  // With a wrong root or empty folders there would be no violations and the test would pass, so a
  // minimum number of files is required.
  EXPECT_GT(scanned, 100);
  for (const std::string& v : violations) ADD_FAILURE() << v;
}

}  // namespace
