/*
 * Runs the pop-ups that hand out a chest's or a bag's award, from the draw through a timed show to
 * the items being added. For each, a template builds the objects and gives the view raw component
 * pointers, the view switches props and animator states, and the presenter decides when. SetUp
 * comes before OnShowGetItemUI, and time passes only through OnUpdate. The chest follows fixed
 * times in a scheduler; the bag re-arms one timer from step to step, so its length depends on how
 * many props were drawn. Both turn shooting off at the start and on again in OnGetUIShowOver_.
 */
#include "pinball/luckygame/treasure_awards.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"
#include "pinball/core/player_control.h"
#include "pinball/luckygame/items.h"

namespace GameLogic::PinBall {

namespace {

// The chest's view and both templates' state lists use these names. The bag's view keeps its own
// strings with the same words, so a renamed state has to change there too.
constexpr const char* kTreasureShow = "Show";
constexpr const char* kTreasureHide = "Hide";
constexpr const char* kTreasureLoop = "Loop";
constexpr const char* kTreasureOpen = "Open";

void SetTreasurePropActive(Engine::Animator* prop, bool active) {
  if (prop != nullptr) prop->GetGameObject().SetActive(active);
}

// The object is switched on before the fade because props are left off by SetUpHook_ and
// PlayBagHideAnim; in the other order the fade would be asked of an object that is still off.
void OpenTreasureProp(Engine::Animator* prop, const std::string& state, float crossFade) {
  if (prop == nullptr) return;
  prop->GetGameObject().SetActive(true);
  prop->CrossFade(state, crossFade);
}

// Makes a named child with one animator of a single layer. The views store the returned pointer
// raw and do not own it.
Engine::Animator* AddTreasurePart(Engine::GameObject& parent, const std::string& name,
                                  std::vector<Engine::AnimatorStateSettings> states) {
  Engine::GameObject& object = parent.CreateChild(name);
  object.AddComponent<Engine::RectTransform>();
  Engine::AnimatorSettings animation;
  animation.layers = {{"Base Layer", std::move(states)}};
  return object.AddComponent<Engine::Animator>(std::move(animation));
}

// Shared by the chest and the bag. The views fade to Show, Loop and Hide by name, so these entries
// must keep matching the names they pass.
std::vector<Engine::AnimatorStateSettings> TreasureBagStates() {
  return {{"Idle", 1.0f, "", true},
          {kTreasureShow, 1.0f},
          {kTreasureLoop, 1.0f, "", true},
          {kTreasureHide, 1.0f}};
}

std::vector<Engine::AnimatorStateSettings> TreasurePropStates() {
  return {{"Idle", 1.0f, "", true}, {kTreasureOpen, 1.0f}};
}

// Builds one number with two digit images, NumberImage0 and NumberImage1, under the object that
// carries the UINumber.
GameFramework::Numbers::UINumber* AddTreasureNumber(Engine::GameObject& parent, const std::string& name) {
  Engine::GameObject& number = parent.CreateChild(name);
  number.AddComponent<Engine::RectTransform>();
  for (int digit = 0; digit < 2; ++digit)
    number.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
  return number.AddComponent<GameFramework::Numbers::UINumber>();
}

}  // namespace

// The parts are checked before they are first used, so SetParts must have run by now. The chest's
// own object stays on and its props go off; after that the whole view is hidden until the
// presenter shows it.
void GetRedTreasureItemView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(parts_.treasureAnimator);
  GameFramework::ObjectChecker::CheckNull(parts_.multipleShootAnimator);
  GameFramework::ObjectChecker::CheckNull(parts_.doubleShootAnimator);
  parts_.treasureAnimator->GetGameObject().SetActive(true);
  SetTreasurePropActive(parts_.multipleShootAnimator, false);
  SetTreasurePropActive(parts_.doubleShootAnimator, false);
  for (GameFramework::Numbers::UINumber* number : parts_.numbers) {
    GameFramework::ObjectChecker::CheckNull(number);
    number->SetUp();
  }
  Hide();
}

// Every number in the parts gets the same value: with a count of 3, both numbers_0 and numbers_1
// are set to 3.
void GetRedTreasureItemView::SetAwardNumber(int number) {
  for (GameFramework::Numbers::UINumber* shown : parts_.numbers) shown->SetNumber(number);
}

void GetRedTreasureItemView::PlayBagShowAnim() {
  parts_.treasureAnimator->CrossFade(kTreasureShow, crossFadeTime_);
}

// The props vanish at once while the chest fades to its closing state over crossFadeTime_.
void GetRedTreasureItemView::PlayBagHideAnim() {
  SetTreasurePropActive(parts_.multipleShootAnimator, false);
  SetTreasurePropActive(parts_.doubleShootAnimator, false);
  parts_.treasureAnimator->CrossFade(kTreasureHide, crossFadeTime_);
}

void GetRedTreasureItemView::PlayBagLoopAnim() {
  parts_.treasureAnimator->CrossFade(kTreasureLoop, crossFadeTime_);
}

void GetRedTreasureItemView::PlayDoubleShootShowAnim() {
  OpenTreasureProp(parts_.doubleShootAnimator, kTreasureOpen, crossFadeTime_);
}

void GetRedTreasureItemView::PlayMultipleShootShowAnim() {
  OpenTreasureProp(parts_.multipleShootAnimator, kTreasureOpen, crossFadeTime_);
}

Engine::ObjectTemplate GetRedTreasureItemViewTemplate() {
  return Engine::ObjectTemplate("GetRedTreasureItemView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<GetRedTreasureItemView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    GetRedTreasureItemView::Parts parts;
    parts.treasureAnimator = AddTreasurePart(object, "treasureAnim_", TreasureBagStates());
    parts.multipleShootAnimator = AddTreasurePart(object, "multipleShootAnim_", TreasurePropStates());
    parts.doubleShootAnimator = AddTreasurePart(object, "doubleShootAnim_", TreasurePropStates());
    parts.numbers = {AddTreasureNumber(object, "numbers_0"), AddTreasureNumber(object, "numbers_1")};
    view->SetParts(std::move(parts));
  });
}

// itemManager_ is inherited, so it is assigned in the body and not in the initializer list. The
// scheduler is stopped here and is started by OnShowGetItemUI.
GetRedTreasureItemPresenter::GetRedTreasureItemPresenter(
    std::shared_ptr<GetRedTreasureItemView> view, std::shared_ptr<RedTreasureAwardController> controller,
    std::shared_ptr<PlayerControlPresenter> playerControlPresenter, std::shared_ptr<ItemManager> itemManager)
    : view_(std::move(view)),
      controller_(std::move(controller)),
      playerControlPresenter_(std::move(playerControlPresenter)) {
  itemManager_ = std::move(itemManager);
  scheduler_.Stop();
}

// Registers the three steps of the show once; they are reused for each chest. Nothing here clears
// the scheduler first, so SetUp is meant to run a single time.
void GetRedTreasureItemPresenter::SetUp() {
  using GameFramework::Timer::TimerEvent;
  scheduler_.AddTimeEvent(std::make_shared<TimerEvent>(kPropShowTime, [this] { ShowProp_(); }));
  scheduler_.AddTimeEvent(std::make_shared<TimerEvent>(kGrantTime, [this] { Grant_(); }));
  scheduler_.AddTimeEvent(std::make_shared<TimerEvent>(kEndTime, [this] { OnGetUIShowOver_(); }));
  view_->SetUp();
}

// The award is drawn and stored before anything is shown, and the later steps read only the stored
// values. A TripleShoot slot with count 3 gives MULTIPLE_SHOOT and 3, so the prop opens at 2 s,
// three MultipleShoot are added at 4 s and the view closes at 5 s. Any other type counts as a
// double shoot.
void GetRedTreasureItemPresenter::OnShowGetItemUI() {
  isEnd_ = false;
  currentTreasureAward_ = controller_->GetAwardsDataByProbability();
  targetItem_ = currentTreasureAward_.awardType == RedTreasureChestAwardsData::AwardType::TripleShoot
                    ? ePropsType::MULTIPLE_SHOOT
                    : ePropsType::DOUBLE_SHOOT;
  itemCount_ = currentTreasureAward_.count;
  // Rewinds the scheduler before starting it, so that a second chest runs through the same steps
  // from time zero.
  scheduler_.Initial();
  scheduler_.Start();
  view_->Show();
  view_->PlayBagShowAnim();
  playerControlPresenter_->EnableShoot(false);
}

void GetRedTreasureItemPresenter::ShowProp_() {
  view_->SetAwardNumber(itemCount_);
  if (targetItem_ == ePropsType::MULTIPLE_SHOOT)
    view_->PlayMultipleShootShowAnim();
  else
    view_->PlayDoubleShootShowAnim();
}

// Closes the chest and adds the drawn count in one call. Shooting is switched off again here, so
// it stays off for the last second even if something turned it on during the show.
void GetRedTreasureItemPresenter::Grant_() {
  view_->PlayBagHideAnim();
  playerControlPresenter_->EnableShoot(false);
  itemManager_->AddItem(
      targetItem_ == ePropsType::MULTIPLE_SHOOT ? LuckyGameAward::MultipleShoot : LuckyGameAward::DoubleShoot,
      itemCount_);
}

// Ends the show: isEnd_ goes back to true, and only here does this presenter allow shooting again.
// Anything that cuts the show short has to come through here, or shooting stays off.
void GetRedTreasureItemPresenter::OnGetUIShowOver_() {
  isEnd_ = true;
  scheduler_.Stop();
  view_->Hide();
  playerControlPresenter_->EnableShoot(true);
}

void GetBlueTreasureItemView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(parts_.bagAnimator);
  parts_.bagAnimator->GetGameObject().SetActive(true);
  // All four entries must be filled, because PlayPropShowAnim_ picks one by its enum value.
  for (Engine::Animator* prop : parts_.propAnimators) {
    GameFramework::ObjectChecker::CheckNull(prop);
    SetTreasurePropActive(prop, false);
  }
  Hide();
}

void GetBlueTreasureItemView::PlayBagShowAnim() {
  parts_.bagAnimator->CrossFade(bagShowState_, crossFadeTime_);
}

// Props opened earlier stay on while later ones appear; this is where they all go off together.
void GetBlueTreasureItemView::PlayBagHideAnim() {
  for (Engine::Animator* prop : parts_.propAnimators) SetTreasurePropActive(prop, false);
  parts_.bagAnimator->CrossFade(bagHideState_, crossFadeTime_);
}

void GetBlueTreasureItemView::PlayBagLoopAnim() {
  parts_.bagAnimator->CrossFade(bagLoopState_, crossFadeTime_);
}

// The enum value is the array index, with no range check, so ePropsType must stay within 0 to
// kPropCount - 1 and in the order of propAnimators.
void GetBlueTreasureItemView::PlayPropShowAnim_(ePropsType prop) {
  OpenTreasureProp(parts_.propAnimators[static_cast<int>(prop)], propOpenState_, crossFadeTime_);
}

Engine::ObjectTemplate GetBlueTreasureItemViewTemplate() {
  return Engine::ObjectTemplate("GetBlueTreasureItemView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<GetBlueTreasureItemView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    GetBlueTreasureItemView::Parts parts;
    parts.bagAnimator = AddTreasurePart(object, "bagAnim_", TreasureBagStates());
    // The order follows ePropsType: magicFunnelAnim_ sits at index 1 because MAGIC_FUNNEL is 1.
    // Swapping two names would open the wrong prop for a granted item.
    const char* props[GetBlueTreasureItemView::kPropCount] = {"springAnim_", "magicFunnelAnim_",
                                                              "multipleShootAnim_", "doubleShootAnim_"};
    for (int prop = 0; prop < GetBlueTreasureItemView::kPropCount; ++prop)
      parts.propAnimators[prop] = AddTreasurePart(object, props[prop], TreasurePropStates());
    view->SetParts(parts);
  });
}

GetBlueTreasureItemPresenter::GetBlueTreasureItemPresenter(
    std::shared_ptr<GetBlueTreasureItemView> view, std::shared_ptr<BlueTreasureAwardController> controller,
    std::shared_ptr<PlayerControlPresenter> playerControlPresenter, std::shared_ptr<ItemManager> itemManager)
    : view_(std::move(view)),
      controller_(std::move(controller)),
      playerControlPresenter_(std::move(playerControlPresenter)) {
  itemManager_ = std::move(itemManager);
  // Each wait fires once; a step that wants another one after it must call Restart_.
  timer_.SetRepeat(false);
  // One event for every step: the step to run is kept, not the timer's action swapped while it runs.
  timer_.SetIntervalEvent([this] { RunStep_(); });
  timer_.Stop();
}

// The timer's event was set in the constructor, so this only empties the list and sets up the
// view.
void GetBlueTreasureItemPresenter::SetUp() {
  awardsList_.clear();
  view_->SetUp();
}

// Turns the drawn mask into a list of bit numbers and starts the chain of steps. Mask 1010 (10)
// gives the list 1, 3: magic funnel, then double shoot. With the default waits the funnel opens at
// 2 s, is granted at 4 s as the double shoot opens, that one is granted at 6 s as the bag closes,
// and the show ends at 7 s.
void GetBlueTreasureItemPresenter::OnShowGetItemUI() {
  isEnd_ = false;
  const LuckyBagAwardsData bag = controller_->GetAwardsDataByProbability();
  awardsList_.clear();
  // Lowest bit first; bits above the four props are not props.
  for (int bit = 0; bit < GetBlueTreasureItemView::kPropCount; ++bit)
    if ((bag.byteArray >> bit) & 1) awardsList_.push_back(bit);
  // An empty mask leaves a count of 0: the first step then closes the bag straight away at 2 s and
  // the show ends at 3 s with nothing granted.
  targetAwardsCount_ = static_cast<int>(awardsList_.size());
  getAwardsCount_ = 0;
  Restart_(waitBagShowTime_, Step::NextProps);
  view_->Show();
  view_->PlayBagShowAnim();
  playerControlPresenter_->EnableShoot(false);
}

// Also called from inside the timer's own event, when one step arms the next. The step is stored
// before the timer starts, so RunStep_ finds the right one when the wait is over.
void GetBlueTreasureItemPresenter::Restart_(float interval, Step step) {
  nextStep_ = step;
  timer_.SetIntervalTime(interval);
  timer_.Initial();
  timer_.Start();
}

// nextStep_ is read once, at the switch; the step may then overwrite it through Restart_ without a
// second case running in this call.
void GetBlueTreasureItemPresenter::RunStep_() {
  switch (nextStep_) {
    case Step::NextProps:
      ShowNextProps_();
      break;
    case Step::PropsShowed:
      OnPropsShowed_();
      break;
    case Step::End:
      OnGetUIShowOver_();
      break;
  }
}

// Opens the next prop and waits, or closes the bag once the list is used up. getAwardsCount_
// counts the props opened so far and so is also the index of the next one.
void GetBlueTreasureItemPresenter::ShowNextProps_() {
  if (getAwardsCount_ < targetAwardsCount_) {
    // The list holds bit numbers from 0 to 3, which the clamp leaves unchanged; it keeps the cast
    // below within the enum.
    const int prop = std::clamp(awardsList_[static_cast<std::size_t>(getAwardsCount_)], 0,
                                GetBlueTreasureItemView::kPropCount - 1);
    currentPropsIndex_ = static_cast<ePropsType>(prop);
    switch (currentPropsIndex_) {
      case ePropsType::SPRING:
        view_->PlaySpringShowAnim();
        break;
      case ePropsType::MAGIC_FUNNEL:
        view_->PlayMagicFunnelShowAnim();
        break;
      case ePropsType::MULTIPLE_SHOOT:
        view_->PlayMultipleShootShowAnim();
        break;
      case ePropsType::DOUBLE_SHOOT:
        view_->PlayDoubleShootShowAnim();
        break;
    }
    ++getAwardsCount_;
    Restart_(waitPropsShowTime_, Step::PropsShowed);
    return;
  }
  view_->PlayBagHideAnim();
  Restart_(waitBagHideTime_, Step::End);
}

// Grants the prop opened by the previous ShowNextProps_ call, one item each. A spring takes the
// same wait as the others but adds nothing.
void GetBlueTreasureItemPresenter::OnPropsShowed_() {
  playerControlPresenter_->EnableShoot(false);
  switch (currentPropsIndex_) {
    // There is no spring item: the spring prop is only shown.
    case ePropsType::SPRING:
      break;
    case ePropsType::MAGIC_FUNNEL:
      itemManager_->AddItem(LuckyGameAward::Funnel, 1);
      break;
    case ePropsType::MULTIPLE_SHOOT:
      itemManager_->AddItem(LuckyGameAward::MultipleShoot, 1);
      break;
    case ePropsType::DOUBLE_SHOOT:
      itemManager_->AddItem(LuckyGameAward::DoubleShoot, 1);
      break;
  }
  // This has to come last: it overwrites currentPropsIndex_, so calling it before the grant would
  // skip the current prop and grant the next one early.
  ShowNextProps_();
}

// Reached one waitBagHideTime_ after the bag began to close. No step is armed after it, so the
// chain rests until the next OnShowGetItemUI.
void GetBlueTreasureItemPresenter::OnGetUIShowOver_() {
  isEnd_ = true;
  timer_.Stop();
  view_->Hide();
  playerControlPresenter_->EnableShoot(true);
}

ENGINE_DI_FACTORY(GetRedTreasureItemPresenter)
ENGINE_DI_FACTORY(GetBlueTreasureItemPresenter)

}  // namespace GameLogic::PinBall
