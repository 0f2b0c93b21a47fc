// fuzz-sources: framework network/records engine/core engine/container facilities/localdata
// Arbitrary bytes as a per-player record file, read with repair, and as date and number texts. A read
// must always leave a file that reads back cleanly; only the game's own failures may come out elsewhere.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "facilities/localdata/facility_hint_records.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/localdata/audio_mute_records.h"
#include "framework/localdata/json_helper.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "framework/logging/game_logger.h"
#include "framework/logging/loggers.h"
#include "fuzz/fuzz_temp_folder.h"

namespace {

using namespace GameFramework;

struct Fixture {
  Fixture() {
    root = temp.Root();
    folders = std::make_shared<ApplicationFolders>();
    folders->persistentDataPath = root;
    path = root + "/AccountData/AudioMute.txt";
    std::filesystem::create_directories(root + "/AccountData");
    sink = std::make_shared<Logging::MemoryLogger>();
    Logging::GameLoggerSettings settings;
    settings.clock = std::make_shared<Engine::FakeClock>();
    settings.extraSinks.push_back(sink);
    Logging::GameLogger::Configure(settings);
    Logging::GameLogger::Initialize();
  }
  std::shared_ptr<AudioMuteLocalTxtReader> Reader() const {
    return std::make_shared<AudioMuteLocalTxtReader>(std::make_shared<LocalDataLoader>(folders),
                                                     std::make_shared<LocalDataSaver>(), folders);
  }
  FuzzSupport::TempFolder temp;
  std::string root;
  std::string path;
  std::shared_ptr<ApplicationFolders> folders;
  std::shared_ptr<Logging::MemoryLogger> sink;
};

template <class F>
void Expect(F read) {
  try {
    read();
  } catch (const GameFramework::Exception&) {
  } catch (const GameNetwork::RecordParseError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fixture fixture;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(fixture.path, std::ios::binary | std::ios::trunc) << bytes;
  fixture.sink->Clear();
  auto reader = fixture.Reader();
  bool effect = reader->GetEffectMuteStatus();
  const bool repaired = !fixture.sink->Lines().empty();
  // After the read the file is sound: a fresh reader reads it without a repair and sees the same value.
  fixture.sink->Clear();
  if (fixture.Reader()->GetEffectMuteStatus() != effect || !fixture.sink->Lines().empty()) std::abort();
  if (repaired && effect) std::abort();
  reader->WriteBgmAudioIsMute();
  if (!fixture.Reader()->GetBgmMuteStatus() || fixture.Reader()->GetEffectMuteStatus() != effect)
    std::abort();

  RegulateDateTimeParser parser;
  Expect([&] { parser.ConvertDateTimeToString(parser.ConvertTextToDateTime(bytes)); });
  Expect([&] { parser.ParseRecordText(bytes); });
  Expect([&] { JsonHelper::ItemInts(bytes); });
  Expect([&] { JsonHelper::FromJson<AudioMuteStatusData>(bytes); });

  // The facility hints: any file reads without a crash; a broken new-facility file is kept as it is, a
  // broken area-mark file is rewritten so that it reads back cleanly.
  using namespace GameLogic::FacilitySystem;
  const std::string hintFolder = fixture.root + "/AccountData";
  std::ofstream(hintFolder + "/NewFacilityHintStatus.txt", std::ios::binary | std::ios::trunc) << bytes;
  std::ofstream(hintFolder + "/NewFacilityAreaHintStatus.txt", std::ios::binary | std::ios::trunc) << bytes;
  auto loader = std::make_shared<LocalDataLoader>(fixture.folders);
  NewFacilityHintLocalTxtReader(loader, std::make_shared<LocalDataSaver>(), fixture.folders)
      .GetNewFacilityIds();
  NewFacilityAreaHintLocalTxtReader areas(loader, std::make_shared<LocalDataSaver>(), fixture.folders);
  const auto marks = areas.GetNewFacilityHintStatus(3);
  fixture.sink->Clear();
  NewFacilityAreaHintLocalTxtReader again(loader, std::make_shared<LocalDataSaver>(), fixture.folders);
  if (!(again.GetNewFacilityHintStatus(3) == marks) || !fixture.sink->Lines().empty()) std::abort();
  return 0;
}
