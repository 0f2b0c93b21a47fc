// catgame: the client runner with its text front end.
#include <openssl/crypto.h>
#include <unistd.h>

#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/options.h"
#include "app/runner.h"
#include "engine/core/runtime.h"

namespace {

// The HTTP server library's load has OpenSSL read its configuration files before main. Only a named server
// (--server) is reached over TLS, which that configuration is for: without one the files are not read. The
// executable's pre-initialisers run before any library's own initialisers.
void LeaveOutOpenSslConfiguration(int argc, char** argv, char** /*environment*/) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--server") == 0) return;
  }
  OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr);
}
[[gnu::section(".preinit_array"),
  gnu::used]] void (*const kBeforeTheLibraries)(int, char**, char**) = LeaveOutOpenSslConfiguration;

}  // namespace

int main(int argc, char** argv) {
  CatGame::ParsedOptions parsed;
  try {
    // A server address is checked with the HTTP library, which is opened here when it is not yet.
    parsed = CatGame::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    std::cerr << "catgame: " << error.what() << "\n";
    return 3;
  }
  if (parsed.help) {
    std::cout << CatGame::UsageText();
    return 0;
  }
  if (!parsed.options) {
    std::cerr << "catgame: " << parsed.error << "\n" << CatGame::UsageText();
    return 2;
  }
  const CatGame::RunnerOptions& options = *parsed.options;
  std::ifstream script;
  if (!options.scriptFile.empty()) {
    script.open(options.scriptFile);
    if (!script) {
      std::cerr << "catgame: cannot read the script " << options.scriptFile << "\n";
      return 2;
    }
  }

  CatGame::Runner runner(options, std::cerr);
  try {
    runner.Start();
  } catch (const std::exception& error) {
    std::cerr << "catgame: " << error.what() << "\n";
    return 3;
  }
  CatGame::TextFrontEnd frontEnd(runner.GetRuntime(), std::cout);
  frontEnd.Advance(options.frames);
  frontEnd.Show();
  int code = 0;
  if (options.headless) {
    code = 0;
  } else if (script.is_open()) {
    code = frontEnd.Run(script, false, options.scriptFile);
  } else {
    code = frontEnd.Run(std::cin, isatty(STDIN_FILENO) != 0, "input");
  }
  int frames = runner.GetRuntime().GetTime().FrameCount();
  runner.Stop();
  std::cerr << "catgame: ended after " << frames << " frames\n";
  return code;
}
