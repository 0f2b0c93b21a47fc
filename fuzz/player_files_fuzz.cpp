// clang-format off
// fuzz-sources: framework engine network/records network/serverdata petslots/localdata petslots/definitions achievements/localdata achievements/records
// clang-format on
// Arbitrary bytes as each of these per-player files: the cats' coin-yield cycles, the selected boost items,
// today's cleared games, the last login time, the server data version, and a cached server reply checked
// before it is used. Each reader either takes the file or repairs it; after a read a fresh reader takes the
// file without a repair and sees the same values (round trip); a cache file that passes the check reads
// and writes back as one that passes; no read crashes or leaks.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "achievements/localdata/daily_level_cleared_record.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "framework/logging/content_builder.h"
#include "framework/logging/game_logger.h"
#include "framework/logging/loggers.h"
#include "fuzz/fuzz_temp_folder.h"
#include "network/serverdata/client_login_time.h"
#include "network/serverdata/device_time.h"
#include "network/serverdata/persistent_data.h"
#include "network/serverdata/persistent_data_records.h"
#include "network/serverdata/server_version.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "petslots/localdata/pet_award_credit_records.h"
#include "petslots/localdata/pet_slot_records.h"

namespace {

using namespace GameFramework;

struct Fixture {
  Fixture() {
    folders = std::make_shared<ApplicationFolders>();
    folders->persistentDataPath = temp.Root();
    std::filesystem::create_directories(temp.Root() + "/AccountData/ServerData");
    std::filesystem::create_directories(temp.Root() + "/AccountData/Achievement/DailyRecords");
    sink = std::make_shared<Logging::MemoryLogger>();
    Logging::GameLoggerSettings settings;
    settings.clock = std::make_shared<Engine::FakeClock>();
    settings.extraSinks.push_back(sink);
    Logging::GameLogger::Configure(settings);
    Logging::GameLogger::Initialize();
    runtime = std::make_shared<Engine::Runtime>(std::make_shared<Engine::FakeClock>());
    table = std::make_shared<GameLogic::PetSlotSystem::PetAwardCreditTable>();
    table->Add({1, 60, std::vector<int>(100, 5)});
    table->Add({2, 90, std::vector<int>(100, 7)});
  }
  std::string Path(const std::string& relative) const { return temp.Root() + relative; }
  void Store(const std::string& relative, const std::string& bytes) const {
    std::ofstream(Path(relative), std::ios::binary | std::ios::trunc) << bytes;
  }
  std::shared_ptr<LocalDataLoader> Loader() const { return std::make_shared<LocalDataLoader>(folders); }
  std::shared_ptr<CsvTableLoader> CsvLoader() const {
    auto transpose = std::make_shared<CSVTransposeHandler>(std::make_shared<FileScanner>(folders),
                                                           std::make_shared<Logging::CsvContentBuilder>());
    return std::make_shared<CsvTableLoader>(std::make_shared<FileScanner>(folders), transpose,
                                            std::make_shared<CsvTable>());
  }
  // Runs the read twice on fresh readers: the second must need no repair and agree with the first.
  template <class Read>
  void RoundTrip(const Read& read) const {
    auto first = read();
    sink->Clear();
    if (!(read() == first) || !sink->Lines().empty()) std::abort();
  }

  FuzzSupport::TempFolder temp;
  std::shared_ptr<ApplicationFolders> folders;
  std::shared_ptr<Logging::MemoryLogger> sink;
  std::shared_ptr<Engine::Runtime> runtime;
  std::shared_ptr<GameLogic::PetSlotSystem::PetAwardCreditTable> table;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fixture fixture;
  const Fixture& f = fixture;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  auto parser = std::make_shared<RegulateDateTimeParser>();

  using namespace GameLogic::PetSlotSystem;
  f.Store("/AccountData/PetsAwardCreditStatus.txt", bytes);
  std::vector<GameNetwork::PetState> pets(2);
  pets[0].PetID = 1;
  pets[1].PetID = 2;
  f.RoundTrip([&] {
    PetAwardCreditStatusLocalTxtReader reader(f.Loader(), std::make_shared<LocalDataSaver>(), parser,
                                              f.folders, f.table, f.runtime);
    reader.ReadData(pets, DateTime{});
    std::vector<std::tuple<int, DateTime, bool, DateTime>> entries;
    for (const auto& s : reader.GetPetsAwardCreditStatus())
      entries.emplace_back(s.petId, s.remainUpdateTime, s.isStop, s.startStopTime);
    return entries;
  });

  f.Store("/AccountData/PlayerSelectedInteractiveItem.txt", bytes);
  f.RoundTrip([&] {
    return PetCardSelectedStatusLocalTxtReader(f.Loader(), std::make_shared<LocalDataSaver>(), f.folders)
        .GetSelectedItems();
  });

  using namespace GameLogic::AchievementSystem;
  const std::string daily = "/AccountData/Achievement/DailyRecords/DailyLevelClearedCounts.csv";
  f.Store(daily, bytes);
  f.RoundTrip([&] {
    DailyLevelClearedRecordLocalCSVReader reader(f.CsvLoader(), std::make_shared<LocalDataSaver>(),
                                                 std::make_shared<LocalDataSaver>());
    reader.SetFilePath(f.Path(daily));
    reader.SetTotalRows(1);
    reader.SetTotalLevelCounts(6);
    reader.Load();
    std::vector<int> counts;
    for (int level = 0; level < 6; ++level) counts.push_back(reader.GetClearCount(level));
    return counts;
  });

  // The login-time file: the reader takes a time or writes the device's time in its place.
  f.Store("/AccountData/PlayerLoginTime.txt", bytes);
  f.RoundTrip([&] {
    return GameNetwork::ClientLoginTimeLocalTxtReader(std::make_shared<LocalDataSaver>(), f.Loader(), parser,
                                                      f.folders, f.runtime)
        .GetLoginDateTime();
  });

  f.Store("/AccountData/ServerLastUpdateVersion.txt", bytes);
  f.RoundTrip([&] {
    return GameNetwork::ClientLastUpdateTimeLocalTxtReader(f.Loader(), std::make_shared<LocalDataSaver>(),
                                                           f.folders)
        .GetUpdateDataVersion();
  });

  // A cache file that passes the check reads as its reply, and writing that reply back passes again.
  auto io =
      std::make_shared<GameNetwork::ReceivePackageIOHandler>(f.Loader(), std::make_shared<LocalDataSaver>());
  GameNetwork::GetStoreInfoLocalTxtReader cache(io, f.folders);
  f.Store("/AccountData/ServerData/StoreInfo.txt", bytes);
  if (cache.IsValidate()) {
    auto reply = cache.GetLocalTxtFileData();
    cache.SaveToFile(reply);
    if (!cache.IsValidate()) std::abort();
  }
  return 0;
}
