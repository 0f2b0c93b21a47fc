#pragma once
// The command line of catgame-server.
#include <string>
#include <vector>

#include "server/game_server.h"

namespace LocalServer {

struct ServerCommandLine {
  GameServerOptions options;  // the database file, data folder and host
  int port = 8087;
  bool help = false;
  std::string error;  // what is wrong with the command line; empty when it is fine
};

// Arguments without the program name.
ServerCommandLine ParseServerCommandLine(const std::vector<std::string>& args);
const char* ServerUsageText();

}  // namespace LocalServer
