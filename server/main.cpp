// catgame-server: the local game server as a process.
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fstream>
#include <memory>
#include <sstream>

#include <fmt/format.h>

#include "engine/services/identity_token.h"

#include "server/game_server.h"
#include "server/server_data.h"

namespace {

void PrintUsage() {
  std::puts(
      "usage: catgame-server [--port N] [--db FILE] [--data DIR] [--assets DIR] [--host ADDRESS]\n"
      "  --port  port to listen on (default 8087; 0 takes any free port)\n"
      "  --db    SQLite file of the player state (default catgame-server.db)\n"
      "  --data  folder of the served definitions (default the sample data of the source tree)\n"
      "  --assets the client's asset folder, whose tables name the valid ids (default the repository's assets/)\n"
      "  --host  address to listen on (default 127.0.0.1)\n"
      "  --identity-key-file FILE  key shared with the third-party logins; without it bindings are refused");
}

}  // namespace

int main(int argc, char** argv) {
  LocalServer::GameServerOptions options;
  options.databasePath = "catgame-server.db";
  options.dataFolder = LocalServer::DefaultDataFolder();
  options.assetFolder = LocalServer::DefaultAssetFolder();
  int port = 8087;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--help" || arg == "-h") {
      PrintUsage();
      return 0;
    } else if (arg == "--port" && hasValue) {
      char* end = nullptr;
      long value = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || value < 0 || value > 65535) {
        std::fprintf(stderr, "catgame-server: bad port %s\n", argv[i]);
        return 2;
      }
      port = static_cast<int>(value);
    } else if (arg == "--db" && hasValue) {
      options.databasePath = argv[++i];
    } else if (arg == "--data" && hasValue) {
      options.dataFolder = argv[++i];
    } else if (arg == "--assets" && hasValue) {
      options.assetFolder = argv[++i];
    } else if (arg == "--identity-key-file" && hasValue) {
      std::ifstream in(argv[++i]);
      std::stringstream key;
      key << in.rdbuf();
      std::string text = key.str();
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      if (!in || text.empty()) {
        std::fprintf(stderr, "catgame-server: cannot read an identity key from %s\n", argv[i]);
        return 2;
      }
      auto signer = std::make_shared<const Engine::IdentityTokenSigner>(text);
      options.identityVerifier = [signer](const std::string& provider, const std::string& token) {
        return signer->Verify(provider, token);
      };
    } else if (arg == "--host" && hasValue) {
      options.host = argv[++i];
    } else {
      std::fprintf(stderr, "catgame-server: unknown argument %s\n", arg.c_str());
      PrintUsage();
      return 2;
    }
  }
  // The stop signals are taken by this thread only: blocked before the server's threads start.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  try {
    LocalServer::GameServer server(options);
    int bound = server.Start(port);
    std::printf("catgame-server: listening on http://%s:%d/\n", options.host.c_str(), bound);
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
