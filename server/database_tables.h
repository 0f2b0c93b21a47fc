// The local server's tables: the statements that make them (and migrate older files), run at every start,
// and the bytes of a new database file that holds them.
#pragma once

#include <string_view>

namespace LocalServer {

class SqliteDatabase;

// The players' state: accounts, pets, items, rooms, purchases, rewards, the stored replies.
void CreatePlayerTables(SqliteDatabase& db);
// The login sessions' tokens.
void CreateSessionTables(SqliteDatabase& db);
// Both, the store's first.
void CreateTables(SqliteDatabase& db);

// A new database file as CreateTables makes it aside (the same bytes), written when the server was built, so
// that a first start writes the file instead of parsing and running the statements; empty where the build
// wrote none, and a new file is then made by running them.
std::string_view NewDatabaseImage();

}  // namespace LocalServer
