// catgame: the client runner with its text front end.
#include <openssl/ssl.h>
#include <unistd.h>

#include <cstdlib>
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

// The HTTP server library's load has OpenSSL read its configuration files, load its error texts and list
// every cipher and digest by name before main. Only a named server (--server) is reached over TLS, which
// needs them: without one they are left out (the game's own hashing and signing use none of them).
void LeaveOutOpenSslSetUp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--server") == 0) return;
  }
  OPENSSL_init_ssl(OPENSSL_INIT_NO_LOAD_CONFIG | OPENSSL_INIT_NO_LOAD_CRYPTO_STRINGS |
                       OPENSSL_INIT_NO_LOAD_SSL_STRINGS | OPENSSL_INIT_NO_ADD_ALL_CIPHERS |
                       OPENSSL_INIT_NO_ADD_ALL_DIGESTS,
                   nullptr);
}

// libcurl brings GnuTLS along, through the libraries of two protocols the game never speaks (RTMP, LDAP);
// GnuTLS sets itself up as it loads (its configuration, its algorithms, the system's trust modules) unless
// told not to. Nothing here uses it: the game's HTTPS goes through OpenSSL. A value already set is kept.
// Set in main, before libcurl loads: a pre-initialiser runs before the C library has taken the
// environment, which then replaces what was set there.
void LeaveOutGnutlsSetUp() { setenv("GNUTLS_NO_IMPLICIT_INIT", "1", 0); }

// The executable's pre-initialisers run before any library's own initialisers, the process still on one
// thread. One entry: the section is a list of pointers that other parts of the program (a sanitizer's
// runtime) add to, and an array of two would be aligned past their end with a hole between.
void BeforeTheLibraries(int argc, char** argv, char** /*environment*/) { LeaveOutOpenSslSetUp(argc, argv); }
[[gnu::section(".preinit_array"), gnu::used]] void (*const kBeforeTheLibraries)(int, char**,
                                                                                char**) = BeforeTheLibraries;

}  // namespace

int main(int argc, char** argv) {
  LeaveOutGnutlsSetUp();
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
