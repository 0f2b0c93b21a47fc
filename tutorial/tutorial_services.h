#pragma once
// The tutorial's services that the main scene's loading end uses. Stand-ins: each records its calls.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "network/records/pet_records.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "tutorial/tutorial_section.h"

namespace GameLogic::TutorialSystem {

// Whether the pin-ball tutorial is behind the player: pet 0 above level 2, or at level 2 with more than
// 1000 intimacy.
class TutorialProgressChecker {
 public:
  using GetPlayerPetListProtocolHolder = PetRoomSystem::GetPlayerPetListProtocolHolder;
  using Inject = Engine::DI::Deps<GetPlayerPetListProtocolHolder>;
  explicit TutorialProgressChecker(std::shared_ptr<GetPlayerPetListProtocolHolder> petList)
      : petList_(std::move(petList)) {}
  bool IsPlayerCompletedPinBallGameTutorial() const {
    auto pet = petList_->GetPetStateByPetId(0);
    return pet.Level > 2 || (pet.Level == 2 && pet.CurrentIntimacy > 1000);
  }
  // The first tutorial runs while pet 0 of the server's list is at level 1 (a player without pet 0 is never
  // in it).
  bool IsPlayerInConversationTutorial() const {
    for (const auto& pet : petList_->GetPetStates())
      if (pet.PetID == 0) return pet.Level == 1;
    return false;
  }
  // Whether the pin-ball tutorial may start now: as set, never by default.
  bool IsPlayerEnableStartPinBallGameTutorial() const { return enableStartPinBallGameTutorial_; }
  void SetEnableStartPinBallGameTutorial(bool enable) { enableStartPinBallGameTutorial_ = enable; }

 private:
  std::shared_ptr<GetPlayerPetListProtocolHolder> petList_;
  bool enableStartPinBallGameTutorial_ = false;
};
ENGINE_DI_FACTORY_DECL(TutorialProgressChecker)

class TutorialChecker : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TutorialChecker(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TutorialChecker", std::move(recorder)) {}
  virtual void CheckToStart(TutorialSection section) {
    Record_("CheckToStart(" + std::to_string(static_cast<int>(section)) + ")");
  }
};
ENGINE_DI_FACTORY_DECL(TutorialChecker)

// The completed sections, kept in memory.
class TutorialProgressRecorder : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TutorialProgressRecorder(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TutorialProgressRecorder", std::move(recorder)) {}
  virtual void WriteDefaultData() { Record_("WriteDefaultData"); }
  virtual bool IsSectionRunning(TutorialSection section) const {
    return runningSection_ == static_cast<int>(section);
  }
  // Which section the stand-in reports as running; none by default.
  virtual void SetRunningSection(TutorialSection section) { runningSection_ = static_cast<int>(section); }

 private:
  int runningSection_ = -1;
};
ENGINE_DI_FACTORY_DECL(TutorialProgressRecorder)

}  // namespace GameLogic::TutorialSystem
