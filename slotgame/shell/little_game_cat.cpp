/*
 * Animates the cat of the mini-games, with one model per rarity. Each model carries two animators
 * over the same engine animator and skin: one for feeding, where a timed state hands over to the
 * next through a stored callback, and one for pin ball, whose steps arm each other by delayed
 * calls. The view holds the models in parallel lists indexed by rarity, and the presenter chooses
 * the active one. Time enters through the presenter's OnUpdate and goes down to every animator, so
 * no timed step advances unless that is called.
 */
#include "slotgame/shell/little_game_cat.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "apparel/customize/pet_customize.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"
#include "framework/logging/game_logger.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/animation/pet_skin_material.h"

namespace GameLogic::LittlePirrinGame {
namespace {

using State = FeedRoomPetStateType;
using Emotion = FeedRoomPetEmotionType;
using GameFramework::Timer::Action;

struct StateRow {
  State state;
  const char* name;       // of the enumeration value, for the log
  const char* animation;  // animator state
  Emotion emotion;
};
// Looked up by position: row n must belong to the state whose value is n, and a new state needs
// its row at the matching place. The animator state can differ from the name, as with
// UpgradeWaiting, which plays UpgradeSit.
constexpr std::array<StateRow, 13> kStates = {{
    {State::Waiting, "Waiting", "FeedWaiting", Emotion::Normal},
    {State::EatFruit1, "EatFruit1", "FeedEating1", Emotion::Sweet},
    {State::EatFruit2, "EatFruit2", "FeedEating2", Emotion::Happy},
    {State::EatFruit3, "EatFruit3", "FeedEating3", Emotion::Giggle},
    {State::NotEat1, "NotEat1", "FeedNotEat1", Emotion::Sad},
    {State::NotEat2, "NotEat2", "FeedNotEat2", Emotion::Shock},
    {State::UseItem, "UseItem", "FeedUseItem", Emotion::Happy},
    {State::Bonus1, "Bonus1", "FeedBonus1", Emotion::Bring},
    {State::Bonus2, "Bonus2", "FeedBonus2", Emotion::Sweet},
    {State::UpgradeWaiting, "UpgradeWaiting", "UpgradeSit", Emotion::Sweet},
    {State::UpgradeHappy, "UpgradeHappy", "UpgradeHappy", Emotion::Bring},
    {State::DoubleHeart1, "DoubleHeart1", "DoubleHeart1", Emotion::Bring},
    {State::DoubleHeart2, "DoubleHeart2", "DoubleHeart2", Emotion::Happy},
}};

const StateRow& Row(State state) { return kStates[static_cast<std::size_t>(state)]; }

// When no eat-fruit state was ever chosen.
constexpr float kDefaultEatFruitCheckSeconds = 2.0f;

// The pointers are borrowed from the renderers, so they hold only as long as those do.
std::vector<Engine::Material*> MaterialsOf(const std::vector<Engine::Renderer*>& renderers) {
  std::vector<Engine::Material*> materials;
  for (auto* renderer : renderers) {
    GameFramework::ObjectChecker::CheckNull(renderer);
    materials.push_back(&renderer->GetMaterial());
  }
  return materials;
}

void SetFaces(const std::vector<Engine::Material*>& materials, const PetEmotionSettingTable& table,
              Emotion emotion) {
  const Engine::Texture& face = table.GetTexture(emotion);
  for (auto* material : materials) material->SetTexture(kFaceTextureSlot, face);
}

// Runs a copy: the listener may replace itself while it runs.
void Call(const std::function<void()>& listener) {
  auto copy = listener;
  copy();
}

}  // namespace

void LittlePirrinCatAnimator::SetParts(std::vector<Engine::Renderer*> petSkinRenderer,
                                       Engine::Animator* animatorView,
                                       std::vector<LittlePirrinAnimData> littlePirrinAnimData) {
  petSkinRenderer_ = std::move(petSkinRenderer);
  animatorView_ = animatorView;
  littlePirrinAnimData_ = std::move(littlePirrinAnimData);
}

void LittlePirrinCatAnimator::SetUp() {
  GameFramework::ObjectChecker::CheckNull(animatorView_);
  petMaterials_ = MaterialsOf(petSkinRenderer_);
  catStateTypes_.clear();
  for (const auto& row : kStates) catStateTypes_.push_back({row.state, row.emotion});
  animatorTimer_.SetRepeat(false);
  animatorTimer_.SetIntervalEvent([this] { RunTimedReturn_(); });
  animatorTimer_.Stop();
  // Set without playing anything, so a PlayAnimation_(Waiting) right after is a no-op. Waiting in
  // prevEatFruitType_ means that no fruit state has been chosen yet.
  currentTriggerType_ = State::Waiting;
  prevEatFruitType_ = State::Waiting;
}

void LittlePirrinCatAnimator::SetCatEmotionTexture(const PetEmotionSettingTable& table) {
  petEmotionSettingTable_ = table;
  // Forced, since the cat may already be in Waiting; PlayAnimation_ would then return early and
  // leave the face from the old table.
  ForcePlayAnimation_(State::Waiting);
}

void LittlePirrinCatAnimator::SetCatSkinTexture(const Engine::Texture& texture) {
  for (auto* material : petMaterials_) material->SetTexture(kMainTextureSlot, texture);
}

bool LittlePirrinCatAnimator::IsEatFruit_(State type) {
  return type == State::EatFruit1 || type == State::EatFruit2 || type == State::EatFruit3;
}

void LittlePirrinCatAnimator::PlayEatFruitAnim() {
  if (IsEatFruit_(currentTriggerType_)) return;
  std::vector<State> candidates;
  // Leaves out the last choice, so no fruit state is chosen twice running: after EatFruit2 the
  // candidates are EatFruit1 and EatFruit3, and at first, with Waiting stored, all three. The list
  // is therefore never empty.
  for (State s : {State::EatFruit1, State::EatFruit2, State::EatFruit3})
    if (s != prevEatFruitType_) candidates.push_back(s);
  auto& random = GetRuntime().GetRandom();
  const State chosen =
      candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
  prevEatFruitType_ = chosen;
  PlayAnimationWithReturn_(chosen, [this] {
    // The eat state is still current when the listener is called, so PlayEatFruitAnim called from
    // there does nothing.
    InvokeTheLastEatFruitAnimEnd_();
    PlayAnimation_(State::Waiting);
  });
}

void LittlePirrinCatAnimator::PlayNotEatAnim() {
  // The upper end of Range is excluded, so this draws 0 or 1. Unlike the fruit states, the same
  // one may come again.
  const State chosen = GetRuntime().GetRandom().Range(0, 2) == 0 ? State::NotEat1 : State::NotEat2;
  PlayAnimationWithReturn_(chosen, [this] {
    Call(playNotEatAnimEndEvent_);
    PlayAnimation_(State::Waiting);
  });
}

void LittlePirrinCatAnimator::PlayUseItemAnim() {
  PlayAnimationWithReturn_(State::UseItem, [this] { PlayAnimation_(State::Waiting); });
}

void LittlePirrinCatAnimator::PlayDoubleHeartAnim() {
  // DoubleHeart2 has no timed return, so the cat stays in it until another play.
  PlayAnimationWithReturn_(State::DoubleHeart1, [this] { PlayAnimation_(State::DoubleHeart2); });
}

void LittlePirrinCatAnimator::PlayGainBonusAnim() {
  // Two timed steps in a chain. With the sample clips Bonus1 runs 1.5 s and Bonus2 2 s, so the cat
  // waits again after about 3.5 s. Another timed play in between replaces the stored callback and
  // ends the chain.
  PlayAnimationWithReturn_(State::Bonus1, [this] {
    PlayAnimationWithReturn_(State::Bonus2, [this] { PlayAnimation_(State::Waiting); });
  });
}

void LittlePirrinCatAnimator::PlayUpgradeHappyAnim() {
  // Without this a repeated call would restart the timer and put off the change to UpgradeWaiting.
  if (currentTriggerType_ == State::UpgradeHappy) return;
  PlayAnimationWithReturn_(State::UpgradeHappy, [this] { PlayAnimation_(State::UpgradeWaiting); });
}

void LittlePirrinCatAnimator::StartCheckTheLastEatFruitAnimEnd() {
  // Takes the clip length of the last chosen fruit state, 1.4 s for EatFruit2 in the sample data.
  // The call waits in eventInvoker_, apart from animatorTimer_, so a timed play that replaces the
  // eat animation's callback does not stop it.
  const float seconds =
      IsEatFruit_(prevEatFruitType_) ? GetClipLength_(prevEatFruitType_) : kDefaultEatFruitCheckSeconds;
  eventInvoker_.Invoke(Action::Of<&LittlePirrinCatAnimator::InvokeTheLastEatFruitAnimEnd_>(this), seconds);
}

void LittlePirrinCatAnimator::OnUpdate(float deltaTime) {
  animatorTimer_.AddTime(deltaTime);
  eventInvoker_.OnUpdate(deltaTime);
}

void LittlePirrinCatAnimator::PlayAnimation_(State type) {
  if (type == currentTriggerType_) return;
  ForcePlayAnimation_(type);
}

void LittlePirrinCatAnimator::ForcePlayAnimation_(State type) {
  // at() throws std::out_of_range for an unknown state, or when SetUp has not filled the list,
  // before anything is changed.
  const FeedRoomCatState& state = catStateTypes_.at(static_cast<std::size_t>(type));
  animatorView_->Play(Row(type).animation);
  SetFaces(petMaterials_, petEmotionSettingTable_, state.EmotionType);
  currentTriggerType_ = type;
}

// Plays type and runs then after its clip length. There is one slot for the callback, so a new
// timed play drops the earlier one's. For the state already current only the timer starts afresh;
// the clip is not replayed.
void LittlePirrinCatAnimator::PlayAnimationWithReturn_(State type, std::function<void()> then) {
  timedReturn_ = std::move(then);
  animatorTimer_.SetIntervalTime(GetClipLength_(type));
  animatorTimer_.Initial();
  animatorTimer_.Start();
  PlayAnimation_(type);
}

// The first clip listed for the state wins; a missing one gives 0. States that are played without
// a timed return, like Waiting, need no entry.
float LittlePirrinCatAnimator::GetClipLength_(State type) const {
  for (const auto& data : littlePirrinAnimData_)
    if (data.animationType == type) return data.animation.length;
  Logging::GameLogger::Log(
      Logging::LogLevelEnum::Warn,
      fmt::format("LittlePirrinCatAnimator: no animation clip for the state {}, it returns at once.",
                  Row(type).name));
  return 0.0f;
}

void LittlePirrinCatAnimator::RunTimedReturn_() {
  // Taken out first: the return may start the next timed play.
  auto action = std::move(timedReturn_);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly. Doing this
  // after the call would wipe a callback the action had just stored, as the end of Bonus1 does for
  // Bonus2.
  timedReturn_ = nullptr;
  if (action) action();
}

void PinBallCatAnimator::SetParts(PinBallAnimClipsData pinBallAnimClipsData,
                                  std::vector<Engine::Renderer*> petSkinRenderer,
                                  Engine::Animator* animatorView) {
  pinBallAnimClipsData_ = std::move(pinBallAnimClipsData);
  petSkinRenderer_ = std::move(petSkinRenderer);
  animatorView_ = animatorView;
}

void PinBallCatAnimator::SetUp() {
  GameFramework::ObjectChecker::CheckNull(animatorView_);
  petMaterials_ = MaterialsOf(petSkinRenderer_);
  // Listed up front, later steps first: a step armed by the one before it then starts counting in the
  // next frame instead of taking the current frame's time twice.
  for (const Action& step :
       {Action::Of<&PinBallCatAnimator::End_>(this), Action::Of<&PinBallCatAnimator::PlayLittleHappy2_>(this),
        Action::Of<&PinBallCatAnimator::PlayIdle2_>(this)}) {
    eventInvoker_.AddTimeEvent(std::make_shared<GameFramework::Timer::TimeEvent>(step, 0.0f));
  }
}

// Runs the first clip loopTimes times, then the second once, then End_: with the sample lengths 3
// loops take 3 * 2 = 6 s and the end comes after about 9 s.
void PinBallCatAnimator::PlayPinBallIdleAnim(int loopTimes) {
  SetFace_(Emotion::Normal);
  animatorView_->SetTrigger("PinBallIdleTrigger");
  eventInvoker_.Invoke(Action::Of<&PinBallCatAnimator::PlayIdle2_>(this),
                       static_cast<float>(loopTimes) * pinBallAnimClipsData_.PinBallIdle1.length);
}

void PinBallCatAnimator::PlayIdle2_() {
  SetFace_(Emotion::Normal);
  animatorView_->Play("PinBallIdle2");
  eventInvoker_.Invoke(Action::Of<&PinBallCatAnimator::End_>(this),
                       pinBallAnimClipsData_.PinBallIdle2.length);
}

void PinBallCatAnimator::PlayPinBallLittleHappyAnim() {
  SetFace_(Emotion::Bring);
  animatorView_->SetTrigger("PinBallLittleHappyTrigger");
  // Drops the pending steps of an earlier animation, whose End_ would otherwise reset the face and
  // call the listener in the middle of this one.
  eventInvoker_.CancelAllInvoke();
  eventInvoker_.Invoke(Action::Of<&PinBallCatAnimator::PlayLittleHappy2_>(this),
                       pinBallAnimClipsData_.PinBallLittleHappy1.length);
}

void PinBallCatAnimator::PlayLittleHappy2_() {
  SetFace_(Emotion::Happy);
  animatorView_->Play("PinBallLittleHappy2");
  eventInvoker_.CancelAllInvoke();
  // Time for three runs of the clip: 3 * 0.5 = 1.5 s in the sample data, so the whole sequence
  // ends about 2.5 s after it began.
  eventInvoker_.Invoke(Action::Of<&PinBallCatAnimator::End_>(this),
                       3.0f * pinBallAnimClipsData_.PinBallLittleHappy2.length);
}

void PinBallCatAnimator::PlayPinBallBigHappyAnim() {
  SetFace_(Emotion::Happy);
  animatorView_->SetTrigger("PinBallBigHappyTrigger");
  eventInvoker_.CancelAllInvoke();
  eventInvoker_.Invoke(Action::Of<&PinBallCatAnimator::End_>(this),
                       pinBallAnimClipsData_.PinBallBigHappy.length);
}

void PinBallCatAnimator::End_() {
  // The face goes first, so a listener that starts the next animation keeps the face it sets.
  SetFace_(Emotion::Normal);
  Call(playPinBallAnimEndEvent_);
}

void PinBallCatAnimator::SetFace_(Emotion emotion) {
  SetFaces(petMaterials_, petEmotionSettingTable_, emotion);
}

// Places root, turns it about y and scales it evenly for one of three scenes; a position it does
// not know leaves root as it is.
void LittleGameCatPointChanger::SetCatObjectInformation(Engine::Transform& root,
                                                        LittleGameCatPosition position) const {
  struct Placement {
    Engine::Vector3 position;
    float rotation;
    float scale;
  };
  Placement placement;
  switch (position) {
    case LittleGameCatPosition::LittlePirrinGame:
      placement = {{0, -1.55f, 62}, 180, 8.6f};
      break;
    case LittleGameCatPosition::GameResult:
      placement = {{-0.2f, 29.41f, 23}, 157, 5.5f};
      break;
    case LittleGameCatPosition::PinBallGame:
      placement = {{-0.422f, 0.6768f, 0.303f}, 180, 0.8f};
      break;
    default:
      return;
  }
  root.SetLocalPosition(placement.position);
  root.SetEulerAngles({0, placement.rotation, 0});
  root.SetLocalScale({placement.scale, placement.scale, placement.scale});
}

// The three lists are filled in one pass, so entry n of each belongs to rarityPets_[n]. Each model
// must therefore bring all three components.
void LittleGameCatView::SetUpHook_() {
  rarityCustomizes_.clear();
  littlePirrinCatAnimators_.clear();
  pinBallCatAnimators_.clear();
  for (auto* pet : rarityPets_) {
    GameFramework::ObjectChecker::CheckNull(pet);
    auto* customize = pet->GetComponentInChildren<ApparelSystem::PetCustomize>(true);
    auto* feed = pet->GetComponentInChildren<LittlePirrinCatAnimator>(true);
    auto* pinBall = pet->GetComponentInChildren<PinBallCatAnimator>(true);
    GameFramework::ObjectChecker::CheckNull(customize);
    GameFramework::ObjectChecker::CheckNull(feed);
    GameFramework::ObjectChecker::CheckNull(pinBall);
    rarityCustomizes_.push_back(customize);
    feed->SetUp();
    pinBall->SetUp();
    littlePirrinCatAnimators_.push_back(feed);
    pinBallCatAnimators_.push_back(pinBall);
  }
  Hide();
}

std::size_t LittleGameCatView::Index_(PetRarity rarity) const {
  const auto index = static_cast<std::size_t>(rarity);
  // One size stands for all the lists, since they grow together. A negative value casts to a huge
  // index, and before set-up the size is 0, so both cases throw here.
  if (index >= littlePirrinCatAnimators_.size()) {
    throw GameFramework::IndexOutOfRangeException(fmt::format(
        "LittleGameCatView: no model of rarity {} among {}", index, littlePirrinCatAnimators_.size()));
  }
  return index;
}

void LittleGameCatView::SetActivePet(PetRarity rarity) {
  // Resolved before any model is switched off, so an unknown rarity throws and leaves the models
  // as they were.
  const std::size_t index = Index_(rarity);
  for (auto* pet : rarityPets_) pet->SetActive(false);
  rarityPets_[index]->SetActive(true);
}

void LittleGameCatView::SetCatObjectInformation(PetRarity rarity, LittleGameCatPosition position) {
  GameFramework::ObjectChecker::CheckNull(pointChanger_.get());
  pointChanger_->SetCatObjectInformation(GetCustomize(rarity)->GetTransform(), position);
}

ApparelSystem::PetCustomize* LittleGameCatView::GetCustomize(PetRarity rarity) const {
  return rarityCustomizes_[Index_(rarity)];
}

LittlePirrinCatAnimator& LittleGameCatView::GetLittlePirrinCatAnimator(PetRarity rarity) const {
  return *littlePirrinCatAnimators_[Index_(rarity)];
}

PinBallCatAnimator& LittleGameCatView::GetPinBallCatAnimator(PetRarity rarity) const {
  return *pinBallCatAnimators_[Index_(rarity)];
}

void LittleGameCatView::PlayCatCapturedSound() {
  GameFramework::ObjectChecker::CheckNull(gameSoundPlayer_.get());
  gameSoundPlayer_->Play(GameFramework::Audio::SoundClip::CatCaptured);
}

void LittleGameCatView::PlayEatFruitSound() {
  GameFramework::ObjectChecker::CheckNull(gameSoundPlayer_.get());
  gameSoundPlayer_->Play(GameFramework::Audio::SoundClip::CatEatFruit);
}

void LittleGameCatView::OnUpdate(float deltaTime) {
  // Covers all models, not just the active one, so a timed step begun before a change of rarity
  // still runs to its end.
  for (auto* animator : littlePirrinCatAnimators_) animator->OnUpdate(deltaTime);
  for (auto* animator : pinBallCatAnimators_) animator->OnUpdate(deltaTime);
}

namespace {

// Sample clip lengths of the shipped models, in seconds.
std::vector<LittlePirrinAnimData> SampleLittlePirrinAnimData() {
  // Waiting, UpgradeWaiting and DoubleHeart2 have no entries: they are not played with a timed
  // return.
  return {{State::EatFruit1, {"FeedEating1", 1.2f}},     {State::EatFruit2, {"FeedEating2", 1.4f}},
          {State::EatFruit3, {"FeedEating3", 1.6f}},     {State::NotEat1, {"FeedNotEat1", 1.5f}},
          {State::NotEat2, {"FeedNotEat2", 1.5f}},       {State::UseItem, {"FeedUseItem", 2.0f}},
          {State::Bonus1, {"FeedBonus1", 1.5f}},         {State::Bonus2, {"FeedBonus2", 2.0f}},
          {State::UpgradeHappy, {"UpgradeHappy", 2.0f}}, {State::DoubleHeart1, {"DoubleHeart1", 1.5f}}};
}

PinBallAnimClipsData SamplePinBallAnimClips() {
  return {{"PinBallIdle1", 2.0f},
          {"PinBallIdle2", 3.0f},
          {"PinBallLittleHappy1", 1.0f},
          {"PinBallLittleHappy2", 0.5f},
          {"PinBallBigHappy", 2.5f}};
}

Engine::AnimatorSettings CatAnimatorSettings() {
  Engine::AnimatorSettings settings;
  Engine::AnimatorLayerSettings layer;
  // Feed states get a flat length of 1 here; their timed returns use the clip data passed to
  // SetParts instead. The last field is true for Waiting only.
  for (const auto& row : kStates) layer.states.push_back({row.animation, 1, "", row.state == State::Waiting});
  const auto clips = SamplePinBallAnimClips();
  for (const auto& clip : {clips.PinBallIdle1, clips.PinBallIdle2, clips.PinBallLittleHappy1,
                           clips.PinBallLittleHappy2, clips.PinBallBigHappy})
    layer.states.push_back({clip.name, clip.length});
  settings.layers.push_back(layer);
  // Only the first clip of each sequence has a trigger; PinBallIdle2 and PinBallLittleHappy2 are
  // entered by name through Play.
  const std::pair<const char*, const char*> triggers[] = {
      {"PinBallIdleTrigger", "PinBallIdle1"},
      {"PinBallLittleHappyTrigger", "PinBallLittleHappy1"},
      {"PinBallBigHappyTrigger", "PinBallBigHappy"}};
  for (const auto& [trigger, to] : triggers) {
    settings.parameters.push_back({trigger, Engine::AnimatorParameterType::Trigger});
    settings.transitions.push_back({0, "", trigger, to});
  }
  return settings;
}

}  // namespace

Engine::ObjectTemplate LittleGameCatViewTemplate() {
  return Engine::ObjectTemplate("LittleGameCatView", [](Engine::GameObject& root) {
    auto* view = root.AddComponent<LittleGameCatView>();
    std::vector<Engine::GameObject*> pets;
    // Stars 1 to 5 become list entries 0 to 4, and Index_ uses the rarity's value as that entry.
    for (int star = 1; star <= 5; ++star) {
      auto& model = root.CreateChild(fmt::format("PetStar{}Model", star));
      auto* animator = model.AddComponent<Engine::Animator>(CatAnimatorSettings());
      std::vector<Engine::Renderer*> skins = {model.CreateChild("Body").AddComponent<Engine::Renderer>(),
                                              model.CreateChild("Face").AddComponent<Engine::Renderer>()};
      auto* customize = model.AddComponent<ApparelSystem::PetCustomize>();
      customize->SetParts({std::make_shared<PetRoomSystem::PetSkinMaterial>()});
      ApparelSystem::AddCatSkeleton(model, *customize);
      // Both animators get the same engine animator and skin renderers, so whichever plays last
      // decides the pose and the face.
      model.AddComponent<LittlePirrinCatAnimator>()->SetParts(skins, animator, SampleLittlePirrinAnimData());
      model.AddComponent<PinBallCatAnimator>()->SetParts(SamplePinBallAnimClips(), skins, animator);
      pets.push_back(&model);
    }
    view->SetParts(std::move(pets));
  });
}

void LittleGameCatPresenter::SetCurrentPetRarity(PetRarity rarity) {
  currentPetRarity_ = rarity;
  view_->SetActivePet(rarity);
}

void LittleGameCatPresenter::SetCatEmotionTexture(const PetEmotionSettingTable& table) {
  // Each animator sets faces from a table of its own, so both need it. The feed one goes second
  // and also forces Waiting with its face.
  PinBall_().SetCatEmotionTexture(table);
  Feed_().SetCatEmotionTexture(table);
}

void LittleGameCatPresenter::UnRegisterTheLastEatFruitAnimEnd() {
  // Goes through every model, since the rarity may have changed after the listener was registered.
  for (auto* animator : view_->GetLittlePirrinCatAnimators()) animator->UnRegisterTheLastEatFruitAnimEnd();
}

void LittleGameCatPresenter::UnRegisterPlayNotEatAnimEnd() {
  for (auto* animator : view_->GetLittlePirrinCatAnimators()) animator->UnRegisterPlayNotEatAnimEnd();
}

void LittleGameCatPresenter::DelayPlayCatCapturedSound(float delay) {
  eventInvoker_.Invoke(Action::Of<&LittleGameCatPresenter::PlayCatCapturedSound_>(this), delay);
}

void LittleGameCatPresenter::DelayPlayEatFruitSound(float delay) {
  eventInvoker_.Invoke(Action::Of<&LittleGameCatPresenter::PlayEatFruitSound_>(this), delay);
}

void LittleGameCatPresenter::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  view_->OnUpdate(deltaTime);
}

void LittleGameCatModule::Load() {
  // Bound as single instances, so all users share one current rarity and one set of models.
  kernel_->Bind<LittleGameCatPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<LittleGameCatPointChanger>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<LittleGameCatView>(), littleGameCatView_).InSingletonScope();
}

ENGINE_DI_FACTORY(LittleGameCatPointChanger)
ENGINE_DI_FACTORY(LittleGameCatPresenter)

}  // namespace GameLogic::LittlePirrinGame
