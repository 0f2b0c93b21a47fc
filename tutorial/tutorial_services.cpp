/*
 * Records which tutorial section runs and which are completed, and reads a player's tutorial stage
 * from the first cat's level and intimacy. The recorder holds the running section itself and hands
 * completions to the accesser, whose list of section numbers answers later questions about them.
 * The checks on the cat ask the pet list on each call and do not consult that record. A start
 * request takes a separate path, straight to the section object that handles it.
 */
#include "tutorial/tutorial_services.h"

#include <algorithm>
#include <string>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "network/records/pet_records.h"
#include "tutorial/sections/tutorial_sections.h"

namespace GameLogic::TutorialSystem {

namespace {
constexpr std::size_t kSectionCount = 5;
}  // namespace

// Reads and writes both come through here, so the optional is filled before it is dereferenced.
// Five entries are kept; a list of six is emptied.
std::vector<int>& TutorialLocalDataAccesser::Sections_() {
  if (!finishedTutorialSection_ || finishedTutorialSection_->size() > kSectionCount)
    finishedTutorialSection_ = std::vector<int>{};
  return *finishedTutorialSection_;
}

void TutorialLocalDataAccesser::SaveCompletedSection(TutorialSection section) {
  // Without this check repeated saves would lengthen the list past the limit at which Sections_
  // empties it.
  if (IsSectionCompleted(section)) return;
  Sections_().push_back(static_cast<int>(section));
}

bool TutorialLocalDataAccesser::IsSectionCompleted(TutorialSection section) {
  const auto& sections = Sections_();
  return std::find(sections.begin(), sections.end(), static_cast<int>(section)) != sections.end();
}

void TutorialProgressRecorder::WriteDefaultData() {
  tutorialLocalDataAccesser_->SaveDefaultSectionProgress();
}

void TutorialProgressRecorder::StartSection(TutorialSection section) {
  isTeaching_ = true;
  currentSection_ = section;
}

void TutorialProgressRecorder::CompleteSection(TutorialSection section) {
  tutorialLocalDataAccesser_->SaveCompletedSection(section);
  isTeaching_ = false;
}

bool TutorialProgressRecorder::IsSectionCompleted(TutorialSection section) const {
  return tutorialLocalDataAccesser_->IsSectionCompleted(section);
}

bool TutorialProgressChecker::IsPlayerCompletedPinBallGameTutorial() const {
  const auto pet = petList_->GetPetStateByPetId(0);
  return pet.Level > 2 || (pet.Level == 2 && pet.CurrentIntimacy > 1000);
}

bool TutorialProgressChecker::IsPlayerEnableStartPinBallGameTutorial() const {
  const auto pet = petList_->GetPetStateByPetId(0);
  return pet.Level == 2 && pet.CurrentIntimacy < 1000;
}

bool TutorialProgressChecker::IsPlayerInConversationTutorial() const {
  return petList_->GetPetStateByPetId(0).Level == 1;
}

bool TutorialProgressChecker::IsPlayerMeetingATutorial() const {
  const auto pet = petList_->GetPetStateByPetId(0);
  // Level 1 with 1 intimacy fails here, though IsPlayerInConversationTutorial still holds for that
  // cat.
  return (pet.Level == 1 && pet.CurrentIntimacy == 0) || IsPlayerEnableStartPinBallGameTutorial();
}

void TutorialChecker::CheckToStart(TutorialSection section) {
  switch (section) {
    case TutorialSection::PinBallGame:
      pinBallGameTutorialSection_->CheckToStart();
      return;
    case TutorialSection::BubbleGame:
      bubbleGameTutorialSection_->CheckToStart();
      return;
    // Milestone, LittlePirrinGame and InstallFacility end here.
    default:
      throw GameFramework::ArgumentOutOfRangeException(
          "section: " + std::to_string(static_cast<int>(section)) + " is not a section the game starts");
  }
}

ENGINE_DI_FACTORY(TutorialLocalDataAccesser)
ENGINE_DI_FACTORY(TutorialProgressRecorder)
ENGINE_DI_FACTORY(TutorialProgressChecker)
ENGINE_DI_FACTORY(TutorialChecker)

}  // namespace GameLogic::TutorialSystem
