/*
 * Declares the one object that drives the eight step loaders, the two tab loaders and the five
 * record holders through a single Load call, so its caller needs neither the file paths nor the
 * order. The loaded rows stay in those shared objects, where lookups given the same loaders can
 * read them.
 */
#pragma once
// Loads the achievement definitions once per main scene: the eight kinds' steps and the two tab tables;
// then it prepares the claimed-flag records, sized by the tabs, and today's pin-ball record.
#include <memory>

#include "engine/container/deps.h"

namespace GameFramework {
// Load reads the two path members, so the source file includes the full definition; a declaration
// is enough for the pointer here.
struct ApplicationFolders;
}  // namespace GameFramework

namespace GameLogic::AchievementSystem {

// These types appear here only as template arguments, so incomplete types are enough. The source
// file includes their headers before calling them; a newly added loader needs both.
class ConsumedTreasureAchievementLoader;
class DailyAchievementSettingLoader;
class IBubbleGameAchievementRecordLocalTxtHolder;
class IDailyAchievementRecordLocalTxtHolder;
class IDailyPinBallGameLocalTxtHolder;
class IInteractiveAchievementRecordLocalTxtHolder;
class IPetLevelAchievementRecordLocalTxtHolder;
class IntimacyScoreAchievementLoader;
class InteractiveAndPetAchievementSettingLoader;
class LampCountAchievementLoader;
class PetBubbleGameAchievementLoader;
class PetInteractiveAchievementLoader;
class PetLevelAchievementLoader;
class PetRoomLevelAchievementLoader;
class PinBallGameAchievementLoader;

// Keeps no rows itself: once Load has returned, the results live on in the loaders and holders for
// as long as someone shares them.
class AchievementCsvLoader {
 public:
  using Inject =
      Engine::DI::Deps<GameFramework::ApplicationFolders, LampCountAchievementLoader,
                       IntimacyScoreAchievementLoader, ConsumedTreasureAchievementLoader,
                       PetInteractiveAchievementLoader, PetLevelAchievementLoader,
                       PetBubbleGameAchievementLoader, PetRoomLevelAchievementLoader,
                       PinBallGameAchievementLoader, InteractiveAndPetAchievementSettingLoader,
                       DailyAchievementSettingLoader, IDailyAchievementRecordLocalTxtHolder,
                       IInteractiveAchievementRecordLocalTxtHolder, IPetLevelAchievementRecordLocalTxtHolder,
                       IBubbleGameAchievementRecordLocalTxtHolder, IDailyPinBallGameLocalTxtHolder>;
  // The parameters stand in the same order as the types in Inject; keep both lists in step when
  // one is added or removed.
  AchievementCsvLoader(
      std::shared_ptr<const GameFramework::ApplicationFolders> folders,
      std::shared_ptr<LampCountAchievementLoader> lampCount,
      std::shared_ptr<IntimacyScoreAchievementLoader> intimacyScore,
      std::shared_ptr<ConsumedTreasureAchievementLoader> consumedTreasure,
      std::shared_ptr<PetInteractiveAchievementLoader> petInteractive,
      std::shared_ptr<PetLevelAchievementLoader> petLevel,
      std::shared_ptr<PetBubbleGameAchievementLoader> petBubbleGame,
      std::shared_ptr<PetRoomLevelAchievementLoader> petRoomLevel,
      std::shared_ptr<PinBallGameAchievementLoader> pinBallGame,
      std::shared_ptr<InteractiveAndPetAchievementSettingLoader> tabs,
      std::shared_ptr<DailyAchievementSettingLoader> dailyTab,
      std::shared_ptr<IDailyAchievementRecordLocalTxtHolder> dailyAchievementRecord,
      std::shared_ptr<IInteractiveAchievementRecordLocalTxtHolder> interactiveAchievementRecord,
      std::shared_ptr<IPetLevelAchievementRecordLocalTxtHolder> petLevelAchievementRecord,
      std::shared_ptr<IBubbleGameAchievementRecordLocalTxtHolder> bubbleGameAchievementRecord,
      std::shared_ptr<IDailyPinBallGameLocalTxtHolder> dailyPinBallGame);
  // The ten tables, the four claimed-flag records, then today's pin-ball record.
  void Load();

 private:
  // Read-only, and used when Load builds its paths, not at construction.
  std::shared_ptr<const GameFramework::ApplicationFolders> folders_;
  // The eight loaders are held by their concrete types because the base class AchievementLoader
  // declares no Load; a list of base pointers could not be used to load them.
  std::shared_ptr<LampCountAchievementLoader> lampCountAchievementLoader_;
  std::shared_ptr<IntimacyScoreAchievementLoader> intimacyScoreAchievementLoader_;
  std::shared_ptr<ConsumedTreasureAchievementLoader> consumedTreasureAchievementLoader_;
  std::shared_ptr<PetInteractiveAchievementLoader> petInteractiveAchievementLoader_;
  std::shared_ptr<PetLevelAchievementLoader> petLevelAchievementLoader_;
  std::shared_ptr<PetBubbleGameAchievementLoader> petBubbleGameAchievementLoader_;
  std::shared_ptr<PetRoomLevelAchievementLoader> petRoomLevelAchievementLoader_;
  std::shared_ptr<PinBallGameAchievementLoader> pinBallGameAchievementLoader_;
  // Asked twice more after its own Load, for the number of tag 1 and tag 2 slots.
  std::shared_ptr<InteractiveAndPetAchievementSettingLoader> interactiveAndPetAchievementSettingLoader_;
  // Puts its slots into a separate table holder, so they are not read back through this pointer.
  std::shared_ptr<DailyAchievementSettingLoader> dailyAchievementSettingLoader_;
  std::shared_ptr<IDailyAchievementRecordLocalTxtHolder> dailyAchievementRecordLocalTxtHolder_;
  // This holder and the next two are driven alike: path, total, then load.
  std::shared_ptr<IInteractiveAchievementRecordLocalTxtHolder> interactiveAchievementRecordLocalTxtHolder_;
  std::shared_ptr<IPetLevelAchievementRecordLocalTxtHolder> petLevelAchievementRecordLocalTxtHolder_;
  std::shared_ptr<IBubbleGameAchievementRecordLocalTxtHolder> bubbleGameAchievementRecordLocalTxtHolder_;
  // Used last, and given no path by this class.
  std::shared_ptr<IDailyPinBallGameLocalTxtHolder> dailyPinBallGameLocalTxtHolder_;
};
ENGINE_DI_FACTORY_DECL(AchievementCsvLoader)

}  // namespace GameLogic::AchievementSystem
