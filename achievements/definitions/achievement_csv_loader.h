#pragma once
// The achievement tables' loader, a stand-in for the definitions: it reads the ten tables and parses
// nothing, then prepares the per-player claimed-flag records and today's pin-ball record.
#include <memory>

#include "engine/container/deps.h"
#include "framework/definitions/stand_in_loaders.h"

namespace GameLogic::AchievementSystem {

class IBubbleGameAchievementRecordLocalTxtHolder;
class IDailyAchievementRecordLocalTxtHolder;
class IDailyPinBallGameLocalTxtHolder;
class IInteractiveAchievementRecordLocalTxtHolder;
class IPetLevelAchievementRecordLocalTxtHolder;

class AchievementCsvLoader : public GameFramework::StandInFolderLoader {
 public:
  using Inject =
      Engine::DI::Deps<GameFramework::CsvTableLoader, GameFramework::StandInLoadRecorder,
                       GameFramework::ApplicationFolders, IDailyAchievementRecordLocalTxtHolder,
                       IInteractiveAchievementRecordLocalTxtHolder, IPetLevelAchievementRecordLocalTxtHolder,
                       IBubbleGameAchievementRecordLocalTxtHolder, IDailyPinBallGameLocalTxtHolder>;
  AchievementCsvLoader(
      std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
      std::shared_ptr<GameFramework::StandInLoadRecorder> recorder,
      std::shared_ptr<const GameFramework::ApplicationFolders> folders,
      std::shared_ptr<IDailyAchievementRecordLocalTxtHolder> dailyAchievementRecord,
      std::shared_ptr<IInteractiveAchievementRecordLocalTxtHolder> interactiveAchievementRecord,
      std::shared_ptr<IPetLevelAchievementRecordLocalTxtHolder> petLevelAchievementRecord,
      std::shared_ptr<IBubbleGameAchievementRecordLocalTxtHolder> bubbleGameAchievementRecord,
      std::shared_ptr<IDailyPinBallGameLocalTxtHolder> dailyPinBallGame);
  // Ten tables, then the per-player achievement records are prepared.
  void Load();

 private:
  std::shared_ptr<const GameFramework::ApplicationFolders> folders_;
  std::shared_ptr<IDailyAchievementRecordLocalTxtHolder> dailyAchievementRecordLocalTxtHolder_;
  std::shared_ptr<IInteractiveAchievementRecordLocalTxtHolder> interactiveAchievementRecordLocalTxtHolder_;
  std::shared_ptr<IPetLevelAchievementRecordLocalTxtHolder> petLevelAchievementRecordLocalTxtHolder_;
  std::shared_ptr<IBubbleGameAchievementRecordLocalTxtHolder> bubbleGameAchievementRecordLocalTxtHolder_;
  std::shared_ptr<IDailyPinBallGameLocalTxtHolder> dailyPinBallGameLocalTxtHolder_;
};
ENGINE_DI_FACTORY_DECL(AchievementCsvLoader)

}  // namespace GameLogic::AchievementSystem
