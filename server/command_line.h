#pragma once
// The command line of catgame-server.
#include <string>
#include <vector>

#include "server/game_server.h"

namespace LocalServer {

struct ServerCommandLine {
  GameServerOptions options;  // the database file, data and asset folders and host
  int port = 8087;
  std::string identityKeyFile;  // key shared with the third-party logins; empty: bindings are refused
  bool help = false;
  std::string error;  // what is wrong with the command line; empty when it is fine
};

// Arguments without the program name.
ServerCommandLine ParseServerCommandLine(const std::vector<std::string>& args);
const char* ServerUsageText();

}  // namespace LocalServer
