// catgame-server: the local game server as a process.
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/services/identity_token.h"
#include "server/command_line.h"
#include "server/game_server.h"

// Runs the server as a foreground process. The command line gives the options, an optional key
// file adds the identity verifier to them, and the main thread then starts the server and sleeps
// until a stop signal. The exit status is 0 after help or a normal stop, 2 for a bad command line
// or key file, and 1 when an exception ends the run.
int main(int argc, char** argv) {
  LocalServer::ServerCommandLine parsed =
      LocalServer::ParseServerCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (parsed.help) {
    std::fputs(LocalServer::ServerUsageText(), stdout);
    return 0;
  }
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "catgame-server: %s\n%s", parsed.error.c_str(), LocalServer::ServerUsageText());
    return 2;
  }
  LocalServer::GameServerOptions& options = parsed.options;
  const int port = parsed.port;
  if (!parsed.identityKeyFile.empty()) {
    std::ifstream in(parsed.identityKeyFile);
    std::stringstream key;
    key << in.rdbuf();
    // Trailing line ends are not part of the key: "abc\r\n" becomes "abc", and a file of line ends
    // alone counts as empty.
    std::string text = key.str();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (!in || text.empty()) {
      std::fprintf(stderr, "catgame-server: cannot read an identity key from %s\n",
                   parsed.identityKeyFile.c_str());
      return 2;
    }
    // Shared, because std::function is copyable and its copies must use one signer that outlives
    // this block.
    auto signer = std::make_shared<const Engine::IdentityTokenSigner>(text);
    options.identityVerifier = [signer](const std::string& provider, const std::string& token) {
      return signer->Verify(provider, token);
    };
  }
  // The stop signals are taken by this thread only: blocked before the server's threads start.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  try {
    LocalServer::GameServer server(options);
    // The address printed below uses the port Start returns, not the one asked for.
    int bound = server.Start(port);
    std::printf("catgame-server: listening on http://%s:%d/\n", options.host.c_str(), bound);
    // Output to a pipe is block buffered, so without the flush the line could stay unseen while
    // sigwait blocks.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
    std::puts("catgame-server: stopped");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
