#include "server/command_line.h"

#include "engine/cli/command_line.h"
#include "server/server_data.h"

namespace LocalServer {

const char* ServerUsageText() {
  return "usage: catgame-server [--port N] [--db FILE] [--data DIR] [--assets DIR] [--host ADDRESS]\n"
         "                      [--identity-key-file FILE]\n"
         "  --port    port to listen on (default 8087; 0 takes any free port)\n"
         "  --db      SQLite file of the player state (default catgame-server.db)\n"
         "  --data    folder of the served definitions (default the sample data of the source tree)\n"
         "  --assets  the client's asset folder, whose tables name the valid ids (default the repository's "
         "assets/)\n"
         "  --host    address to listen on (default 127.0.0.1)\n"
         "  --identity-key-file  key shared with the third-party logins; without it bindings are refused\n";
}

ServerCommandLine ParseServerCommandLine(const std::vector<std::string>& args) {
  ServerCommandLine parsed;
  parsed.options.databasePath = "catgame-server.db";
  parsed.options.dataFolder = DefaultDataFolder();
  parsed.options.assetFolder = DefaultAssetFolder();
  Engine::CommandLineReader reader(args);
  while (auto arg = reader.Next()) {
    if (*arg == "--help" || *arg == "-h") {
      parsed.help = true;
      return parsed;
    } else if (*arg == "--port") {
      if (auto port = reader.WholeNumber(65535, "a port number from 0 to 65535")) parsed.port = *port;
    } else if (*arg == "--db") {
      reader.ValueInto(parsed.options.databasePath);
    } else if (*arg == "--data") {
      reader.ValueInto(parsed.options.dataFolder);
    } else if (*arg == "--assets") {
      reader.ValueInto(parsed.options.assetFolder);
    } else if (*arg == "--identity-key-file") {
      reader.ValueInto(parsed.identityKeyFile);
    } else if (*arg == "--host") {
      reader.ValueInto(parsed.options.host);
    } else {
      reader.Fail("unknown argument \"" + *arg + "\"");
    }
  }
  parsed.error = reader.Error();
  return parsed;
}

}  // namespace LocalServer
