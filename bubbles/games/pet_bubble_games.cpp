/*
 * Draws a game type for a room slot, prepares the room for it and plays the game to its end. Slot
 * and type have to be stored through SetBubbleGameState in both the handler and the preparing
 * processor before either is started. The processor then signals its listener, at once or after
 * the camera zoom plus a delay, and the handler's GameStart plays the stored game. The SetUp calls
 * come first: one fills the drawer's two weight lists, the other connects the games' end reports.
 */
#include "bubbles/games/pet_bubble_games.h"

#include "achievements/localdata/achievement_records.h"
#include "bubbles/pet_bubble_presenter.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/holders/pet_room_ui_switcher.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petslots/selecting/select_pet_handler.h"
#include "tutorial/bubble_tutorial_settings.h"
#include "tutorial/tutorial_services.h"
#include "ui/cameras/camera_switcher.h"
#include "ui/cameras/pet_camera.h"

namespace GameLogic::PetBubbleSystem {

PetBubbleGameDrawer::PetBubbleGameDrawer(
    std::shared_ptr<PetBubbleGameProbabilitySetting> setting,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews,
    std::shared_ptr<TutorialSystem::TutorialProgressChecker> tutorialChecker,
    std::shared_ptr<TutorialSystem::BubbleGameTutorialSequence> tutorialSequence,
    std::shared_ptr<Engine::Random> random)
    : setting_(std::move(setting)),
      petViews_(std::move(petViews)),
      tutorialChecker_(std::move(tutorialChecker)),
      tutorialSequence_(std::move(tutorialSequence)),
      random_(std::move(random)) {}

// Copies the configured weights, so a later change to the setting takes effect only after another
// SetUp. Until this has run both lists are empty, and a weighted draw gives the talking game.
void PetBubbleGameDrawer::SetUp() {
  petBubbleGames_ = setting_->PetBubbleGameProbabilities;
  // The loop below appends, so without this clear a second SetUp would double the talking entries.
  petBubbleGamesOnlyTalkGame_.clear();
  for (const auto& entry : petBubbleGames_)
    if (entry.GameType == PetBubbleGameType::TalkingGame) petBubbleGamesOnlyTalkGame_.push_back(entry);
}

PetBubbleGameType PetBubbleGameDrawer::DrawPetBubbleGame(int petSlotIndex) {
  const auto& sequence = tutorialSequence_->Sequence;
  // The step advances with each tutorial draw, whether or not that game is then played. With a
  // sequence of three, the draws return entries 0, 1 and 2, and the fourth falls through to the
  // weighted draw.
  if (tutorialChecker_->IsPlayerInConversationTutorial() &&
      interactiveBubbleGameTutorialStep_ < static_cast<int>(sequence.size())) {
    return sequence[static_cast<std::size_t>(interactiveBubbleGameTutorialStep_++)];
  }
  // Only this path looks at the cat, so a tutorial draw does not depend on how the cat moves.
  const auto situation = petViews_->GetPetOfSlotIndex(petSlotIndex)->GetPetMovingSituation();
  return Draw_(situation == PetRoomSystem::PetMovingSituation::RandomMoving ? petBubbleGames_
                                                                            : petBubbleGamesOnlyTalkGame_);
}

PetBubbleGameType PetBubbleGameDrawer::Draw_(const std::vector<PetBubbleGameProbability>& games) {
  // An empty list has nothing to weigh: the talking game always exists.
  if (games.empty()) return PetBubbleGameType::TalkingGame;
  // The draw spans the sum of the weights, so they need no normalising. With 0.4, 0.2, 0.2, 0.2
  // and r = 0.5, the running sum is 0.4 after the first entry, too low, then 0.6 after the second,
  // which is returned.
  float sum = 0;
  for (const auto& entry : games) sum += entry.Probability;
  const float r = random_->Range(0.0f, sum);
  float running = 0;
  for (const auto& entry : games) {
    running += entry.Probability;
    if (running >= r) return entry.GameType;
  }
  // Reached when no running sum got to r; the last entry then stands in, so every path returns a
  // type.
  return games.back().GameType;
}

PetBubbleGameHandler::PetBubbleGameHandler(
    std::shared_ptr<PetBubbleGameList> games,
    std::shared_ptr<AchievementSystem::IDailyPetBubbleGameLocalTxtHolder> dailyRecord,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList)
    : games_(std::move(games)), dailyRecord_(std::move(dailyRecord)), petList_(std::move(petList)) {}

void PetBubbleGameHandler::SetUp() {
  for (const auto& game : games_->games) {
    game->SetUp();
    // Each game holds one end listener, so this registration takes the place of an earlier one.
    // Guard ties the callback, which captures this, to lifetime_.
    game->RegisterBubbleGameEndEvent(lifetime_.Guard([this](bool result) { OnGameEnd_(result); }));
  }
}

// The cat's id is looked up here and not at GameStart, so a change of the slot's cat in between is
// not noticed.
void PetBubbleGameHandler::SetBubbleGameState(int petSlotIndex, PetBubbleGameType type) {
  petId_ = petList_->GetSlotPetId(petSlotIndex);
  petSlotIndex_ = petSlotIndex;
  petBubbleGameType_ = type;
}

// When no built game has the stored type, nothing starts and no end is reported.
void PetBubbleGameHandler::GameStart() {
  for (const auto& game : games_->games)
    if (game->GetBubbleGameType() == petBubbleGameType_) game->GameStart(petId_, petSlotIndex_);
}

void PetBubbleGameHandler::OnUpdate(float deltaTime) {
  for (const auto& game : games_->games) game->OnUpdate(deltaTime);
}

// The type is read after the listener returns, so it must still be that of the finished game for
// the count to go to the right one.
void PetBubbleGameHandler::OnGameEnd_(bool result) {
  onPetBubbleGameEndEvent_.Invoke(result);
  if (result) dailyRecord_->IncreaseBubbleGameTimes(petBubbleGameType_);
}

PreparingPetBubbleGameStartProcessor::PreparingPetBubbleGameStartProcessor(
    std::shared_ptr<PetBubblePresenter> petBubblePresenter,
    std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher,
    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews,
    std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher, std::shared_ptr<GameUI::PetCamera> petCamera,
    std::shared_ptr<PetSlotSystem::SelectPetHandler> selectPetHandler,
    std::shared_ptr<PetConversationPerformanceTime> performanceTime)
    : petBubblePresenter_(std::move(petBubblePresenter)),
      petRoomUISwitcher_(std::move(petRoomUISwitcher)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)),
      petViews_(std::move(petViews)),
      cameraSwitcher_(std::move(cameraSwitcher)),
      petCamera_(std::move(petCamera)),
      selectPetHandler_(std::move(selectPetHandler)),
      performanceTime_(std::move(performanceTime)) {}

void PreparingPetBubbleGameStartProcessor::SetBubbleGameState(int petSlotIndex, PetBubbleGameType type) {
  petSlotIndex_ = petSlotIndex;
  petBubbleGameType_ = type;
}

void PreparingPetBubbleGameStartProcessor::PreparingGameStart() {
  // Sampled before any step below can switch cameras; OnZoomEnd_ relies on this same value later.
  isCameraActive_ = petCamera_->GetGameObject().ActiveInHierarchy();
  if (petBubbleGameType_ != PetBubbleGameType::TalkingGame) {
    auto pet = petViews_->GetPetOfSlotIndex(petSlotIndex_);
    pet->ForceStop();
    // A cat without an animator view is still stopped, but gets no waiting pose. For the talking
    // game the cat is not touched here.
    if (auto* animator = pet->GetAnimatorView()) animator->SitWaiting();
  }
  selectPetHandler_->SelectPet(petSlotIndex_);
  touchScreenSwitcher_->CloseTouch();
  petRoomUISwitcher_->ClosePetRoomUI();
  petBubblePresenter_->PlayBubbleGameButtonClickedSound();
  // With the follow camera already on, the game starts now while the camera still zooms in.
  if (isCameraActive_) End_();
  petCamera_->DisablePlayerControl();
  // Registered before the zoom is requested, so that even a zoom ending at once is heard.
  zoomEnd_ = petCamera_->RegisterOnZoomToPetHeadEvent([this] { OnZoomEnd_(); });
  cameraSwitcher_->FocusToPetHead();
}

void PreparingPetBubbleGameStartProcessor::OnZoomEnd_() {
  // With the camera already on the cat the game started at once.
  if (isCameraActive_) return;
  // The delay runs on eventInvoker_, so End_ comes only if OnUpdate keeps being called after the
  // zoom.
  eventInvoker_.Invoke(GameFramework::Timer::Action::Of<&PreparingPetBubbleGameStartProcessor::End_>(this),
                       performanceTime_->ConversationUIAppearDelayTime);
}

ENGINE_DI_FACTORY(PetBubbleGameDrawer)
ENGINE_DI_FACTORY(PetBubbleGameHandler)
ENGINE_DI_FACTORY(PreparingPetBubbleGameStartProcessor)

}  // namespace GameLogic::PetBubbleSystem
