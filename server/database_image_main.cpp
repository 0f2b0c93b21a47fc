// catgame-database-image OUTPUT: makes a new local server database file aside with the server's tables, as
// a first start would, and writes its bytes to OUTPUT as a C++ array for the server to write new files
// from. Run by the build.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "server/database_tables.h"
#include "server/sqlite_database.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc != 2) {
    std::cerr << "usage: catgame-database-image OUTPUT\n";
    return 2;
  }
  const fs::path output = argv[1];
  const fs::path folder = output.string() + ".made-" + std::to_string(getpid());
  try {
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string file = (folder / "image.db").string();
    {
      LocalServer::SqliteDatabase made(file, LocalServer::SqliteDatabase::Role::Writer,
                                       LocalServer::SqliteDatabase::NewFile::Aside,
                                       LocalServer::CreateTables);
    }
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) throw std::runtime_error("cannot read " + file);
    const fs::path partial = output.string() + ".partial";
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      out << "// A new local server database file with its tables, " << bytes.size()
          << " bytes; written by catgame-database-image.\n"
          << "constexpr unsigned char kNewDatabaseImage[] = {";
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 40 == 0) out << "\n";
        out << static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << ",";
      }
      out << "\n};\n";
      if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    fs::rename(partial, output);
    fs::remove_all(folder);
  } catch (const std::exception& error) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    std::cerr << "catgame-database-image: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
