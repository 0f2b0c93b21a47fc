/*
 * Turns the command line into a RunnerOptions, or into an error text or a help request.
 * ParseOptions fills in the default folders first, then reads the arguments one by one, checking
 * values such as the server address and clock offset as they come. Rules that span two options
 * wait until the loop has ended, since the options may come in either order. The reader holds the
 * error state for the whole pass, and the options are handed over only when it is clear, so a
 * caller never gets a half-checked set.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "engine/cli/command_line.h"
#include "engine/http/http_client.h"
#include "engine/http/url.h"
#include "engine/services/ad_networks.h"
#include "game/scenes.h"

namespace CatGame {
namespace {

// The game talks to its server over https; plain http only to this machine. Empty when the URL is fine.
std::string ServerUrlProblem(const std::string& url) {
  // The checks go from the scheme to the host, so the message names the first thing wrong. An
  // address with an ftp scheme parses but stops at the scheme check, while one that fails to parse
  // for a reason other than a missing scheme gets the host message.
  const Engine::ParsedUrl parsed = Engine::ParseUrl(url);
  const bool web = parsed.scheme == "https" || parsed.scheme == "http";
  if (parsed.outcome == Engine::ParsedUrl::Outcome::NoScheme ||
      (parsed.outcome == Engine::ParsedUrl::Outcome::Parsed && !web)) {
    return "--server needs an https:// URL (or http:// to this machine), not \"" + url + "\"";
  }
  // A user name or password in front of the host is refused even though the address parsed.
  if (parsed.outcome != Engine::ParsedUrl::Outcome::Parsed || parsed.hasUserInfo) {
    return "--server has no plain host in \"" + url + "\"";
  }
  if (parsed.scheme == "http" && !Engine::IsLoopbackHost(parsed.host)) {
    return "--server may use plain http only to this machine; use https for " + parsed.host;
  }
  return {};
}

// A signed whole number of seconds within a thousand years; nothing for any other text.
std::optional<long long> ClockOffset(const std::string& text) {
  // 31,622,400,000 seconds, counting every year as 366 days. That is more than 32 bits hold, hence
  // the long long arithmetic.
  constexpr long long kLimit = 1000LL * 366 * 24 * 3600;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so the end must be checked too: "-3600"
  // gives -3600, but "12h" stops at the h and is refused. Empty text, a leading plus or space, and
  // numbers too large for long long are refused as well.
  if (error != std::errc() || end != text.data() + text.size() || value > kLimit || value < -kLimit) {
    return std::nullopt;
  }
  return value;
}

std::string EnvOrEmpty(const char* name) {
  // An unset variable and one set to nothing both come out empty, so DefaultDataFolder passes over
  // either and tries its next choice.
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

std::string DefaultDataFolder() {
  if (std::string xdg = EnvOrEmpty("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/catgame";
  if (std::string home = EnvOrEmpty("HOME"); !home.empty()) return home + "/.local/share/catgame";
  // With neither variable usable the folder is relative, so it depends on the directory the game
  // is started from.
  return "catgame-data";
}

// The path is fixed when the program is compiled; a binary run without that source tree needs
// --assets.
std::string DefaultAssetFolder() { return std::string(CATGAME_SOURCE_DIR) + "/assets"; }

// One string literal, so the pointer stays valid for the whole run. The option names, reasons and
// defaults are written out by hand here and must be changed together with ParseOptions and
// RunnerOptions.
const char* UsageText() {
  return "usage: catgame [options]\n"
         "  --server URL    use the game server at URL instead of the local one started in-process\n"
         "  --data DIR      persistent-data folder (default $XDG_DATA_HOME/catgame or\n"
         "                  ~/.local/share/catgame)\n"
         "  --assets DIR    asset folder (default the repository's assets/)\n"
         "  --script FILE   replay the commands in FILE instead of reading standard input\n"
         "  --scene NAME    start in the developer scene NAME (FacilityEditMode) instead of the login\n"
         "  --log-file      write the game log to DIR/AccountData/GameLog.txt\n"
         "  --frames N      frames to run after start-up (default 1)\n"
         "  --oldest-build N  the local server accepts client builds from N on (default its rules')\n"
         "  --server-data DIR  the local server's rules and tables (default the repository's server/data)\n"
         "  --seed N        seed the game's random generator (default a fixed seed)\n"
         "  --clock-offset SECONDS  move the device's and the local server's clocks by SECONDS (may be\n"
         "                  negative)\n"
         "  --ads-outcome finished|not-finished|fail-load|fail-show  what the fake ad networks do with "
         "every\n"
         "                  ad (default finished)\n"
         "  --store-fail REASON  the store fake's next purchase fails with REASON (PurchasingUnavailable,\n"
         "                  ExistingPurchasePending, ProductUnavailable, SignatureInvalid, UserCancelled,\n"
         "                  PaymentDeclined, DuplicateTransaction, Unknown); repeat for later purchases\n"
         "  --headless      take no commands: run the start-up frames, show the screen, quit\n"
         "  --help          this text\n"
         "Commands: show, click NAME|PATH, back, touch X Y, wait SECONDS, expect TEXT, quit, help\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  RunnerOptions options;
  options.dataFolder = DefaultDataFolder();
  options.assetFolder = DefaultAssetFolder();
  Engine::CommandLineReader reader(args);
  while (auto arg = reader.Next()) {
    if (*arg == "--help" || *arg == "-h") {
      // Help ends the parsing at once: later arguments are not looked at, and options stays empty,
      // so a caller has to test help before it takes empty options for an error.
      parsed.help = true;
      return parsed;
    } else if (*arg == "--server") {
      reader.ValueInto(options.serverUrl);
      // When the value itself is missing the reader has already failed, and the address check is
      // skipped so that it doesn't report a second problem.
      if (std::string problem = reader.Failed() ? "" : ServerUrlProblem(options.serverUrl);
          !problem.empty()) {
        reader.Fail(problem);
      }
    } else if (*arg == "--data") {
      reader.ValueInto(options.dataFolder);
    } else if (*arg == "--assets") {
      reader.ValueInto(options.assetFolder);
    } else if (*arg == "--script") {
      reader.ValueInto(options.scriptFile);
    } else if (*arg == "--scene") {
      if (auto name = reader.Value()) {
        if (std::find(std::begin(kDeveloperSceneNames), std::end(kDeveloperSceneNames), *name) !=
            std::end(kDeveloperSceneNames)) {
          options.startScene = *name;
        } else {
          reader.Fail("--scene takes a developer scene such as FacilityEditMode, not \"" + *name + "\"");
        }
      }
    } else if (*arg == "--frames") {
      // The limit passed is the largest int, because the result goes into an int field.
      if (auto count = reader.WholeNumber(std::numeric_limits<int>::max(), "a whole number of frames")) {
        options.frames = *count;
      }
    } else if (*arg == "--oldest-build") {
      if (auto build = reader.WholeNumber(std::numeric_limits<int>::max(), "a whole build number")) {
        options.oldestBuild = *build;
      }
    } else if (*arg == "--server-data") {
      reader.ValueInto(options.serverDataFolder);
    } else if (*arg == "--seed") {
      if (auto seed = reader.WholeNumber(std::numeric_limits<int>::max(), "a whole number")) {
        options.seed = static_cast<std::uint32_t>(*seed);
      }
    } else if (*arg == "--clock-offset") {
      if (auto text = reader.Value()) {
        // The offset stays unset unless the option is given, so an explicit 0 still differs from
        // no offset in the --server check below.
        if (auto offset = ClockOffset(*text)) {
          options.clockOffsetSeconds = *offset;
        } else {
          reader.Fail("--clock-offset needs a whole number of seconds, not \"" + *text + "\"");
        }
      }
    } else if (*arg == "--ads-outcome") {
      if (auto text = reader.Value()) {
        // Parsed only to check the word; the options carry the text itself.
        Engine::AdOutcome outcome;
        if (Engine::ParseAdOutcome(*text, outcome)) {
          options.adsOutcome = *text;
        } else {
          reader.Fail("--ads-outcome takes finished, not-finished, fail-load or fail-show, not \"" + *text +
                      "\"");
        }
      }
    } else if (*arg == "--store-fail") {
      if (auto text = reader.Value()) {
        static const char* const kReasons[] = {
            "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
            "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
        if (std::find(std::begin(kReasons), std::end(kReasons), *text) != std::end(kReasons)) {
          // Each use adds one entry, so "--store-fail Unknown --store-fail UserCancelled" fails
          // the next purchase with Unknown and the one after with UserCancelled. The match is
          // exact, including upper and lower case.
          options.storeFailures.push_back(*text);
        } else {
          reader.Fail("--store-fail takes a store failure reason such as UserCancelled, not \"" + *text +
                      "\"");
        }
      }
    } else if (*arg == "--log-file") {
      options.logFile = true;
    } else if (*arg == "--headless") {
      options.headless = true;
    } else {
      reader.Fail("unknown argument \"" + *arg + "\"");
    }
  }
  // This check and the two after it run only while no error is set, so an earlier error is the one
  // reported.
  if (!reader.Failed() && options.headless && !options.scriptFile.empty()) {
    reader.Fail("--headless takes no commands, so it cannot replay --script");
  }
  if (!reader.Failed() && !options.serverUrl.empty() && !options.serverDataFolder.empty()) {
    reader.Fail("--server-data is for the local server, so it cannot go with --server");
  }
  // Tests whether an offset was given, not its size, so "--clock-offset 0" is refused with
  // --server too.
  if (!reader.Failed() && !options.serverUrl.empty() && options.clockOffsetSeconds) {
    reader.Fail("--clock-offset moves the local server's clock too, so it cannot go with --server");
  }
  if (reader.Failed()) {
    parsed.error = reader.Error();
    return parsed;
  }
  // Reached only without an error, so filled options always come with an empty error text.
  parsed.options = std::move(options);
  return parsed;
}

}  // namespace CatGame
