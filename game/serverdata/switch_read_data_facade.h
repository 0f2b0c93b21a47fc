#pragma once
// Decides once per scene where the local records and cached server replies come from: with a server data
// version other than 0 from their files; with 0 from the shipped copies and memory only, so that nothing
// is fetched for them or saved on the device.
#include <memory>

#include "engine/container/deps.h"
#include "network/serverdata/read_data_switch.h"

namespace GameNetwork {

class ReadPersistentDataFromFileHandler;
class ReadPersistentDataFromAssetHandler;
class ReadClientDataFromFileHandler;
class ReadClientDataFromTempHandler;
class ReadAchievementDataFromFileHandler;
class ReadAchievementDataFromTempHandler;
class RecordServerVersionTool;

class SwitchReadDataFacade : public ISwitchReadDataFacade {
 public:
  using Inject = Engine::DI::Deps<ReadPersistentDataFromFileHandler, ReadPersistentDataFromAssetHandler,
                                  ReadClientDataFromFileHandler, ReadClientDataFromTempHandler,
                                  ReadAchievementDataFromFileHandler, ReadAchievementDataFromTempHandler,
                                  RecordServerVersionTool>;
  SwitchReadDataFacade(std::shared_ptr<ReadPersistentDataFromFileHandler> readPersistentDataFromFileHandler,
                       std::shared_ptr<ReadPersistentDataFromAssetHandler> readPersistentDataFromAssetHandler,
                       std::shared_ptr<ReadClientDataFromFileHandler> readClientDataFromFileHandler,
                       std::shared_ptr<ReadClientDataFromTempHandler> readClientDataFromTempHandler,
                       std::shared_ptr<ReadAchievementDataFromFileHandler> readAchievementDataFromFileHandler,
                       std::shared_ptr<ReadAchievementDataFromTempHandler> readAchievementDataFromTempHandler,
                       std::shared_ptr<RecordServerVersionTool> recordServerVersionTool)
      : readPersistentDataFromFileHandler_(std::move(readPersistentDataFromFileHandler)),
        readPersistentDataFromAssetHandler_(std::move(readPersistentDataFromAssetHandler)),
        readClientDataFromFileHandler_(std::move(readClientDataFromFileHandler)),
        readClientDataFromTempHandler_(std::move(readClientDataFromTempHandler)),
        readAchievementDataFromFileHandler_(std::move(readAchievementDataFromFileHandler)),
        readAchievementDataFromTempHandler_(std::move(readAchievementDataFromTempHandler)),
        recordServerVersionTool_(std::move(recordServerVersionTool)) {}
  ~SwitchReadDataFacade();
  // Installs the matching reader in every record holder and cached-reply object; running it again
  // installs the same readers. Raises NullReferenceException without the "ServerVersionRecorder" object.
  void SetUp() override;

 private:
  std::shared_ptr<ReadPersistentDataFromFileHandler> readPersistentDataFromFileHandler_;
  std::shared_ptr<ReadPersistentDataFromAssetHandler> readPersistentDataFromAssetHandler_;
  std::shared_ptr<ReadClientDataFromFileHandler> readClientDataFromFileHandler_;
  std::shared_ptr<ReadClientDataFromTempHandler> readClientDataFromTempHandler_;
  std::shared_ptr<ReadAchievementDataFromFileHandler> readAchievementDataFromFileHandler_;
  std::shared_ptr<ReadAchievementDataFromTempHandler> readAchievementDataFromTempHandler_;
  std::shared_ptr<RecordServerVersionTool> recordServerVersionTool_;
};
ENGINE_DI_FACTORY_DECL(SwitchReadDataFacade)

}  // namespace GameNetwork
