#include "server/database_tables.h"

// Written by catgame-database-image when the server is built (see CMakeLists.txt); a build without it
// makes new files by running the statements.
#if __has_include("server/database_image.inc")
#include "server/database_image.inc"
#define CATGAME_HAS_DATABASE_IMAGE 1
#endif

namespace LocalServer {

std::string_view NewDatabaseImage() {
#ifdef CATGAME_HAS_DATABASE_IMAGE
  return {reinterpret_cast<const char*>(kNewDatabaseImage), sizeof kNewDatabaseImage};
#else
  return {};
#endif
}

}  // namespace LocalServer
