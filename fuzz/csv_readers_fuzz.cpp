// fuzz-sources: framework network/weblinks engine/core engine/container
// Arbitrary bytes as a table file, read through every text and CSV reader on both routes. Only the
// game's own exceptions may come out; anything else (or a sanitizer report) is a finding.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/files/csv_loader.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/int_parser.h"
#include "framework/files/serial_value_set.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/content_builder.h"
#include "fuzz/fuzz_temp_folder.h"
#include "network/weblinks/web_address_table.h"

namespace {

using namespace GameFramework;

// Folders and paths shared by all inputs of a process. The same file name exists under the asset
// root and under the persistent root, so a reader can be driven along either route.
struct Fixture {
  Fixture() {
    root = temp.Root();
    folders = std::make_shared<ApplicationFolders>();
    folders->assetPath = root + "/Assets";
    folders->persistentDataPath = root + "/Data";
    std::filesystem::create_directories(folders->assetPath);
    std::filesystem::create_directories(folders->persistentDataPath);
    assetFile = folders->assetPath + "/Table.csv";
    diskFile = folders->persistentDataPath + "/Table.csv";
  }
  // Builds a new loader with its own table and scanners, so nothing read for an earlier input or
  // route carries over; only the folders are shared.
  std::shared_ptr<CsvTableLoader> MakeLoader() const {
    auto transpose = std::make_shared<CSVTransposeHandler>(std::make_shared<FileScanner>(folders),
                                                           std::make_shared<Logging::CsvContentBuilder>());
    return std::make_shared<CsvTableLoader>(std::make_shared<FileScanner>(folders), transpose,
                                            std::make_shared<CsvTable>());
  }
  // Declared first, so it is destroyed last, after the members that hold paths into it.
  FuzzSupport::TempFolder temp;
  std::string root;
  std::shared_ptr<ApplicationFolders> folders;
  std::string assetFile;
  std::string diskFile;
};

// Runs one reader; the game's defined failures are expected answers to bad input.
void Expect(const std::function<void()>& read) {
  // Catches the common base of the game's exceptions; a std:: exception passes through and stops
  // the fuzzer.
  try {
    read();
  } catch (const GameFramework::Exception&) {
  }
}

// Walks each row through the cell, segment, integer and keyed-set readers. A failure of the load
// itself is left to the caller's Expect and skips the walk.
void ReadTable(CsvTableLoader& loader, const std::string& path) {
  auto table = loader.Load(path, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    RowDataSet row = table->GetRowDataSet(i);
    // Runs one past the last cell on purpose: a row of 3 is asked for cells 0 to 3. Each cell has
    // its own Expect, so one refusal does not hide the rest.
    for (int cell = 0; cell <= row.GetTotal(); ++cell) Expect([&] { row.Get(cell); });
    // The second argument is 2 for a row of 3, 0 for a row of 1 and -1 for an empty row, which
    // covers the boundary cases.
    Expect([&] { row.GetSegmentData(1, row.GetTotal() - 1); });
    Expect([&] { IntParser().Parse(row.GetSegmentData(0, row.GetTotal())); });
    // New for each row, so a key repeated in another row cannot clash here. The lookup of 0 runs
    // even if the row was refused.
    SerialValueSetTable keyed;
    Expect([&] { keyed.AddNewSet(table->GetRowData(i)); });
    Expect([&] { keyed.GetValueSet(0); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built on the first input only; later ones reuse the directories and overwrite the two files.
  static Fixture fixture;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const std::string& path : {fixture.assetFile, fixture.diskFile}) {
    // Truncation matters: a shorter input must not keep the tail of a longer one before it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    auto loader = fixture.MakeLoader();
    Expect([&] { GameFileLoader(fixture.folders).LoadFile(path); });
    Expect([&] { ReadTable(*loader, path); });
    // The same file is transposed with two argument pairs, 1, 1 and 0, 0, on the loader that has
    // just read it plainly, so state left by earlier reads is exercised as well.
    Expect([&] { loader->LoadTranspose(path, 1, 1); });
    Expect([&] { loader->LoadTranspose(path, 0, 0); });
    Expect([&] { CSVLoader(fixture.folders).LoadCSVFile(path); });
    Expect([&] {
      auto keyed = RawSerialValueSetLoader(fixture.folders).Load(path);
      // An input that loads without any set is a valid outcome, so the lookup is made only when
      // there is one.
      if (keyed->Count() > 0) keyed->GetValueSet(0);
    });
    Expect([&] {
      LocalizationTextHandler texts(loader);
      texts.SetLanguage(Language::English);
      texts.Load(path);
      // The key is fixed, so an input without it exercises the lookup of a missing key.
      texts.GetTextByKey("Key");
    });
    Expect([&] {
      auto links = std::make_shared<GameNetwork::WebAddressTable>();
      GameNetwork::WebAddressLoader(loader, links).Load(path);
      links->Get("PlayStore");
    });
  }
  return 0;
}
