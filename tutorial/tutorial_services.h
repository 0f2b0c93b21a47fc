#pragma once
// The tutorial's record of what runs and what was completed, the checks on the first cat, and the checker
// that starts the two sections the game starts.
#include <memory>
#include <optional>
#include <vector>

#include "engine/container/deps.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "tutorial/tutorial_section.h"

namespace GameLogic::TutorialSystem {

class BubbleGameTutorialSection;
class PinBallGameTutorialSection;

// The completed sections, in the order they were completed, held in memory only.
class TutorialLocalDataAccesser {
 public:
  using Inject = Engine::DI::Deps<>;
  void SaveDefaultSectionProgress() { finishedTutorialSection_ = std::vector<int>{}; }
  // Once per section.
  void SaveCompletedSection(TutorialSection section);
  bool IsSectionCompleted(TutorialSection section);

 private:
  // The list, replaced by an empty one while it is unset or longer than there are sections.
  std::vector<int>& Sections_();

  std::optional<std::vector<int>> finishedTutorialSection_;
};
ENGINE_DI_FACTORY_DECL(TutorialLocalDataAccesser)

// Whether a section runs now, which one, and which were completed; nothing of it is saved.
class TutorialProgressRecorder {
 public:
  using Inject = Engine::DI::Deps<TutorialLocalDataAccesser>;
  explicit TutorialProgressRecorder(std::shared_ptr<TutorialLocalDataAccesser> accesser)
      : tutorialLocalDataAccesser_(std::move(accesser)) {}
  virtual ~TutorialProgressRecorder() = default;
  // A new account: no section completed.
  virtual void WriteDefaultData();
  virtual void StartSection(TutorialSection section);
  virtual bool IsTeaching() const { return isTeaching_; }
  virtual bool IsNotTeaching() const { return !isTeaching_; }
  virtual bool IsSectionRunning(TutorialSection targetSection) const {
    return isTeaching_ && currentSection_ == targetSection;
  }
  // Records the section once and ends the running state; the current section keeps its value.
  virtual void CompleteSection(TutorialSection section);
  virtual bool IsSectionCompleted(TutorialSection section) const;

 private:
  bool isTeaching_ = false;
  TutorialSection currentSection_ = TutorialSection::Milestone;
  std::shared_ptr<TutorialLocalDataAccesser> tutorialLocalDataAccesser_;
};
ENGINE_DI_FACTORY_DECL(TutorialProgressRecorder)

// Tests on the first cat (pet id 0, as the server lists it; a player without it has a blank record).
class TutorialProgressChecker {
 public:
  using GetPlayerPetListProtocolHolder = PetRoomSystem::GetPlayerPetListProtocolHolder;
  using Inject = Engine::DI::Deps<GetPlayerPetListProtocolHolder>;
  explicit TutorialProgressChecker(std::shared_ptr<GetPlayerPetListProtocolHolder> petList)
      : petList_(std::move(petList)) {}
  // Above level 2, or at level 2 with more than 1000 intimacy.
  bool IsPlayerCompletedPinBallGameTutorial() const;
  // At level 2 with less than 1000 intimacy.
  bool IsPlayerEnableStartPinBallGameTutorial() const;
  // At level 1.
  bool IsPlayerInConversationTutorial() const;
  // A section starts for the cat now: a new cat (level 1, no intimacy) or one at the pin-ball start.
  bool IsPlayerMeetingATutorial() const;

 private:
  std::shared_ptr<GetPlayerPetListProtocolHolder> petList_;
};
ENGINE_DI_FACTORY_DECL(TutorialProgressChecker)

// Starts the two sections the game starts.
class TutorialChecker {
 public:
  using Inject = Engine::DI::Deps<BubbleGameTutorialSection, PinBallGameTutorialSection>;
  TutorialChecker(std::shared_ptr<BubbleGameTutorialSection> bubbleGameTutorialSection,
                  std::shared_ptr<PinBallGameTutorialSection> pinBallGameTutorialSection)
      : bubbleGameTutorialSection_(std::move(bubbleGameTutorialSection)),
        pinBallGameTutorialSection_(std::move(pinBallGameTutorialSection)) {}
  virtual ~TutorialChecker() = default;
  // The bubble-game or the pin-ball section checks whether it starts; any other section is refused.
  virtual void CheckToStart(TutorialSection section);

 private:
  std::shared_ptr<BubbleGameTutorialSection> bubbleGameTutorialSection_;
  std::shared_ptr<PinBallGameTutorialSection> pinBallGameTutorialSection_;
};
ENGINE_DI_FACTORY_DECL(TutorialChecker)

}  // namespace GameLogic::TutorialSystem
