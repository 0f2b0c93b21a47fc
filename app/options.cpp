#include "app/options.h"

#include <cstdlib>
#include <string_view>

#include "engine/http/http_client.h"

namespace CatGame {
namespace {

// Whole text as a non-negative int, no sign, no trailing characters.
std::optional<int> ParseCount(const std::string& text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The game talks to its server over https; plain http only to this machine. Empty when the URL is fine.
std::string ServerUrlProblem(const std::string& url) {
  const bool https = url.rfind("https://", 0) == 0;
  const bool http = url.rfind("http://", 0) == 0;
  if (!https && !http) return "--server needs an https:// URL (or http:// to this machine), not \"" + url + "\"";
  std::string rest = url.substr(url.find("://") + 3);
  std::string authority = rest.substr(0, rest.find_first_of("/?#"));
  std::string host = authority;
  if (!host.empty() && host.front() == '[') {
    host = host.substr(0, host.find(']') + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  if (host.empty() || authority.find('@') != std::string::npos) return "--server has no plain host in \"" + url + "\"";
  if (http && !Engine::IsLoopbackHost(host)) {
    return "--server may use plain http only to this machine; use https for " + host;
  }
  return {};
}

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

std::string DefaultDataFolder() {
  if (std::string xdg = EnvOrEmpty("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/catgame";
  if (std::string home = EnvOrEmpty("HOME"); !home.empty()) return home + "/.local/share/catgame";
  return "catgame-data";
}

std::string DefaultAssetFolder() { return std::string(CATGAME_SOURCE_DIR) + "/assets"; }

const char* UsageText() {
  return "usage: catgame [options]\n"
         "  --server URL    use the game server at URL instead of the local one started in-process\n"
         "  --data DIR      persistent-data folder (default $XDG_DATA_HOME/catgame or\n"
         "                  ~/.local/share/catgame)\n"
         "  --assets DIR    asset folder (default the repository's assets/)\n"
         "  --script FILE   replay the commands in FILE instead of reading standard input\n"
         "  --log-file      write the game log to DIR/AccountData/GameLog.txt\n"
         "  --frames N      frames to run after start-up (default 1)\n"
         "  --headless      take no commands: run the start-up frames, show the screen, quit\n"
         "  --help          this text\n"
         "Commands: show, click NAME|PATH, back, touch X Y, wait SECONDS, expect TEXT, quit, help\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  RunnerOptions options;
  options.dataFolder = DefaultDataFolder();
  options.assetFolder = DefaultAssetFolder();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        parsed.error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      parsed.help = true;
      return parsed;
    } else if (arg == "--server") {
      if (!value(options.serverUrl)) return parsed;
      if (std::string problem = ServerUrlProblem(options.serverUrl); !problem.empty()) {
        parsed.error = problem;
        return parsed;
      }
    } else if (arg == "--data") {
      if (!value(options.dataFolder)) return parsed;
    } else if (arg == "--assets") {
      if (!value(options.assetFolder)) return parsed;
    } else if (arg == "--script") {
      if (!value(options.scriptFile)) return parsed;
    } else if (arg == "--frames") {
      std::string text;
      if (!value(text)) return parsed;
      auto count = ParseCount(text);
      if (!count) {
        parsed.error = "--frames needs a whole number of frames, not \"" + text + "\"";
        return parsed;
      }
      options.frames = *count;
    } else if (arg == "--log-file") {
      options.logFile = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else {
      parsed.error = "unknown argument \"" + arg + "\"";
      return parsed;
    }
  }
  if (options.headless && !options.scriptFile.empty()) {
    parsed.error = "--headless takes no commands, so it cannot replay --script";
    return parsed;
  }
  parsed.options = std::move(options);
  return parsed;
}

}  // namespace CatGame
