/*
 * Moves the back key from screen to screen by looking up a named transition from the current
 * state, and builds the states and the table behind that lookup. The provider takes each state
 * from the kernel, adds it, stores the first one as current and fills the table. SetUp and
 * EnterInitState are left to the caller, which needs them in that order if handlers are to be in
 * place before the first state is entered. After that, a state's handler calls Transit_, which
 * goes through a weak back pointer into Transit, and Transit finishes leave, switch and enter
 * before it returns.
 */
#include "ui/backkey/escape_state_machine.h"

#include <algorithm>

#include "engine/core/console.h"
#include "ui/backkey/escape_states.h"

namespace GameUI {

// Reaches the machine through the weak pointer that AddState sets. If the state was never added,
// or its machine is gone, the lock gives null and the request is dropped without a warning.
void EscapeState::Transit_(const std::string& transName) const {
  if (auto machine = stateMachine_.lock()) machine->Transit(transName);
}

// The state must not be null, because its back pointer is written here. List order matters as
// well, since SetUp walks the same list.
void EscapeStateMachine::AddState(const std::shared_ptr<EscapeState>& state) {
  // Compares pointers, so two separate objects of the same class do not count as duplicates.
  if (std::find(states_.begin(), states_.end(), state) != states_.end())
    console_->LogWarning("state " + state->name_ + " already added.");
  states_.push_back(state);
  // Works only if a shared_ptr already owns the machine, as with make_shared in the provider.
  // Otherwise weak_from_this is empty and the state's Transit_ does nothing. The pointer is weak
  // because the machine holds its states strongly, and a strong one would keep both alive forever.
  state->stateMachine_ = weak_from_this();
}

void EscapeStateMachine::AddTransition(const std::shared_ptr<EscapeState>& fromState,
                                       const std::string& transName,
                                       const std::shared_ptr<EscapeState>& toState) {
  // The key is the pair of from-state and name, not the name alone: "OpenStore" may leave both the
  // room and the settings, but only once from each.
  const bool known = std::any_of(transitionMap_.begin(), transitionMap_.end(), [&](const auto& transition) {
    return transition.Name() == transName && transition.FromState() == fromState;
  });
  if (known) console_->LogWarning("Transition " + transName + " already added.");
  transitionMap_.emplace_back(fromState, transName, toState);
}

// Enters the state stored by SetInitState, with no OnLeave before it. Without an initial state it
// does nothing.
void EscapeStateMachine::EnterInitState() {
  if (currentState_) currentState_->OnEnter();
}

// Runs in the order of the AddState calls. The current state plays no part, so states that are not
// on top get their handlers too.
void EscapeStateMachine::SetUp() {
  for (const auto& state : states_) state->SetUp();
}

void EscapeStateMachine::OnUpdate() {
  if (currentState_) currentState_->OnUpdate();
}

// Can be called again from within an OnLeave or OnEnter, because handlers run in the same call. A
// nested call completes its own move before the outer one goes on.
void EscapeStateMachine::Transit(const std::string& transName) {
  // Only warns and carries on. With no current state the lookup below finds no row made from a
  // real state, so a second warning follows and the call ends there.
  if (!currentState_) WarnNoCurrentState_();
  // Takes the first match in insertion order, which is why an earlier row wins over a later one
  // with the same key.
  const auto found = std::find_if(transitionMap_.begin(), transitionMap_.end(), [&](const auto& transition) {
    return transition.Name() == transName && transition.FromState() == currentState_;
  });
  if (found == transitionMap_.end()) {
    console_->LogWarning("Transit failed! FromState:" + (currentState_ ? currentState_->ClassName() : "") +
                         " transitName:" + transName);
    return;
  }
  // Copies: a state's leave or enter step may add transitions.
  const auto from = found->FromState();
  const auto to = found->ToState();
  // The old state is still current during its OnLeave, while OnEnter below already sees the new
  // one. A transition fired from OnEnter is therefore looked up from the state just entered. For
  // example, "BackToSettingUI" from the shop leaves the shop, makes the settings current and then
  // enters them.
  from->OnLeave();
  currentState_ = to;
  to->OnEnter();
}

// May return null after the warning, so callers have to check the result.
std::shared_ptr<EscapeState> EscapeStateMachine::GetCurrentState() const {
  if (!currentState_) WarnNoCurrentState_();
  return currentState_;
}

void EscapeStateMachine::WarnNoCurrentState_() const {
  console_->LogWarning("Current State is null, initState not set?");
}

// Makes a new machine on each call and does not use the context argument.
std::shared_ptr<EscapeStateMachine> EscapeStateMachineProvider::CreateInstance(Engine::DI::Context&) {
  Engine::DI::Kernel& k = *kernel_;
  auto machine = std::make_shared<EscapeStateMachine>(k.Get<Engine::Console>());
  // Each state is held as a pointer to the base class, not to its own type, so that the list below
  // and the Row pointers share one type.
  const std::shared_ptr<EscapeState> none = k.Get<NoneEscapeState>();
  const std::shared_ptr<EscapeState> room = k.Get<MainPetRoomEscapeState>();
  const std::shared_ptr<EscapeState> exitGame = k.Get<MainSceneExitGameEscapeState>();
  const std::shared_ptr<EscapeState> announcement = k.Get<AnnouncementEscapeState>();
  const std::shared_ptr<EscapeState> content = k.Get<AnnouncementContentEscapeState>();
  const std::shared_ptr<EscapeState> setting = k.Get<SettingUIEscapeState>();
  const std::shared_ptr<EscapeState> daily = k.Get<DailyRewardPanelEscapeState>();
  const std::shared_ptr<EscapeState> selectPet = k.Get<SelectPetEscapeState>();
  const std::shared_ptr<EscapeState> apparel = k.Get<ApparelRoomEscapeState>();
  const std::shared_ptr<EscapeState> selectGame = k.Get<SelectGameEscapeState>();
  const std::shared_ptr<EscapeState> feedRoom = k.Get<FeedRoomEscapeState>();
  const std::shared_ptr<EscapeState> pinBall = k.Get<PinBallGameEscapeState>();
  const std::shared_ptr<EscapeState> advertising = k.Get<AdvertisingEscapeState>();
  const std::shared_ptr<EscapeState> store = k.Get<StoreEscapeState>();
  const std::shared_ptr<EscapeState> milestone = k.Get<MilestoneEscapeState>();
  const std::shared_ptr<EscapeState> bubble = k.Get<BubbleGameEscapeState>();
  const std::shared_ptr<EscapeState> tutorial = k.Get<TutorialEscapeState>();
  const std::shared_ptr<EscapeState> achievement = k.Get<AchievementEscapeState>();
  const std::shared_ptr<EscapeState> facility = k.Get<FacilityEscapeState>();
  const std::shared_ptr<EscapeState> gaShaPon = k.Get<GaShaPonEscapeState>();
  const std::shared_ptr<EscapeState> changePet = k.Get<ChangePetSlotEscapeState>();
  const std::shared_ptr<EscapeState> takePhoto = k.Get<TakePhotoEscapeState>();
  const std::shared_ptr<EscapeState> seasonPass = k.Get<SeasonPassEscapeState>();
  // The order in which SetUp reaches the states.
  for (const auto& state :
       {none,     room,        exitGame, announcement, content,     daily,     setting,   selectPet,
        apparel,  selectGame,  feedRoom, pinBall,      advertising, store,     milestone, bubble,
        tutorial, achievement, facility, gaShaPon,     changePet,   takePhoto, seasonPass})
    machine->AddState(state);
  // Stored but not entered: no OnEnter has run when the machine is handed out.
  machine->SetInitState(none);

  // Points at the local shared_ptrs above instead of copying them, so a Row is valid only inside
  // this function.
  struct Row {
    const std::shared_ptr<EscapeState>* from;
    const char* name;
    const std::shared_ptr<EscapeState>* to;
  };
  // The names must match, letter for letter, the strings the states fire; a mismatch compiles and
  // shows up only as the "Transit failed!" warning at run time. No pair of from-state and name
  // occurs twice, so the order of rows does not affect the result. A new exit from a screen needs
  // both a row here and a handler that fires it.
  const Row rows[] = {
      {&room, "ExitGame", &exitGame},
      {&room, "OpenDailyRewardPanel", &daily},
      {&room, "OpenSettingUI", &setting},
      {&room, "OpenAnnouncement", &announcement},
      {&room, "SelectPet", &selectPet},
      {&room, "OpenAdvertising", &advertising},
      {&room, "OpenStore", &store},
      {&room, "OpenMileStone", &milestone},
      {&room, "StartBubbleGame", &bubble},
      {&room, "StartTutorial", &tutorial},
      {&room, "OpenAchievement", &achievement},
      {&room, "OpenFacility", &facility},
      {&room, "OpenGaShaPonRoom", &gaShaPon},
      {&room, "OpenTakePhotoUI", &takePhoto},
      {&room, "OpenSeasonPassUI", &seasonPass},
      {&room, "OpenChangePetSlotDialog", &changePet},
      {&exitGame, "BackToMainScene", &room},
      {&none, "OpenAnnouncement", &announcement},
      {&none, "OpenDailyRewardPanel", &daily},
      {&none, "BackToMainScene", &room},
      {&none, "StartTutorial", &tutorial},
      {&announcement, "HideFirstTime", &none},
      {&announcement, "BackToMainScene", &room},
      {&announcement, "BackToSelectPet", &selectPet},
      {&announcement, "OpenAnnouncementContent", &content},
      {&announcement, "OpenStore", &store},
      {&content, "BackToAnnouncement", &announcement},
      {&content, "OpenStore", &store},
      {&daily, "BackToMainScene", &room},
      {&daily, "BackToSelectPet", &selectPet},
      {&daily, "OpenStore", &store},
      {&setting, "BackToMainScene", &room},
      {&setting, "BackToSelectPet", &selectPet},
      {&setting, "OpenStore", &store},
      {&selectPet, "BackToMainScene", &room},
      {&selectPet, "OpenAnnouncement", &announcement},
      {&selectPet, "OpenApparelRoom", &apparel},
      {&selectPet, "OpenSelectGameUI", &selectGame},
      {&selectPet, "OpenDailyRewardPanel", &daily},
      {&selectPet, "OpenSettingUI", &setting},
      {&selectPet, "OpenAdvertising", &advertising},
      {&selectPet, "OpenStore", &store},
      {&selectPet, "OpenMileStone", &milestone},
      {&selectPet, "StartBubbleGame", &bubble},
      {&selectPet, "StartTutorial", &tutorial},
      {&selectPet, "OpenAchievement", &achievement},
      {&selectPet, "OpenFacility", &facility},
      {&selectPet, "OpenGaShaPonRoom", &gaShaPon},
      {&selectPet, "OpenChangePetSlotDialog", &changePet},
      {&selectPet, "OpenTakePhotoUI", &takePhoto},
      {&selectPet, "OpenSeasonPassUI", &seasonPass},
      {&takePhoto, "BackToMainScene", &room},
      {&takePhoto, "BackToSelectPet", &selectPet},
      {&seasonPass, "BackToMainScene", &room},
      {&seasonPass, "BackToSelectPet", &selectPet},
      {&changePet, "BackToSelectPet", &selectPet},
      {&changePet, "BackToMainScene", &room},
      {&apparel, "BackToSelectPet", &selectPet},
      {&selectGame, "BackToSelectPet", &selectPet},
      {&selectGame, "EnterFeedRoom", &feedRoom},
      {&selectGame, "EnterPinBallGame", &pinBall},
      {&selectGame, "OpenStore", &store},
      {&feedRoom, "BackToSelectPet", &selectPet},
      {&feedRoom, "OpenStore", &store},
      {&pinBall, "BackToSelectPet", &selectPet},
      {&advertising, "BackToMainScene", &room},
      {&advertising, "BackToSelectPet", &selectPet},
      {&advertising, "OpenStore", &store},
      {&store, "BackToMainScene", &room},
      {&store, "BackToSelectPet", &selectPet},
      {&store, "BackToSettingUI", &setting},
      {&store, "BackToAnnouncement", &announcement},
      {&store, "BackToAnnouncementContent", &content},
      {&store, "BackToDailyRewardPanel", &daily},
      {&store, "BackToSelectGameUI", &selectGame},
      {&store, "BackToFeedRoom", &feedRoom},
      {&store, "BackToAdvertising", &advertising},
      {&store, "BackToMileStone", &milestone},
      {&store, "BackToAchievement", &achievement},
      {&store, "BackToFacility", &facility},
      {&store, "BackToGaShaPonRoom", &gaShaPon},
      {&milestone, "BackToMainScene", &room},
      {&milestone, "BackToSelectPet", &selectPet},
      {&milestone, "OpenStore", &store},
      {&milestone, "StartTutorial", &tutorial},
      {&bubble, "BackToSelectPet", &selectPet},
      {&tutorial, "BubbleGameTutorialEnd", &none},
      {&tutorial, "LittlePirrinGameTutorialEnd", &announcement},
      // The install-facility section's end would otherwise leave the back key stuck in the tutorial.
      {&tutorial, "InstallFacilityTutorialEnd", &room},
      {&achievement, "BackToMainScene", &room},
      {&achievement, "BackToSelectPet", &selectPet},
      {&achievement, "OpenStore", &store},
      {&facility, "BackToMainScene", &room},
      {&facility, "OpenStore", &store},
      {&gaShaPon, "BackToMainScene", &room},
      {&gaShaPon, "BackToSelectPet", &selectPet},
      {&gaShaPon, "OpenStore", &store},
  };
  // AddTransition stores its own copies of the pointers and the name, so nothing in the machine
  // refers to the table after the return.
  for (const Row& row : rows) machine->AddTransition(*row.from, row.name, *row.to);
  return machine;
}

}  // namespace GameUI
