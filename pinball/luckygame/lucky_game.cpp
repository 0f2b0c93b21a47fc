/*
 * Turns hearts caught in cups into prize draws. The presenter counts hearts in flight and arrived;
 * once five have arrived, the procedure's update starts a draw, and the view plays a roller on
 * named timers. The roller's end goes back from view to presenter to procedure, which shows the
 * pop-up registered for the award and puts it in the queue. Pop-ups advance separately from draws,
 * so a new draw can run while earlier awards still wait. SetUp has to come before Initialize and
 * the updates, since it registers the timers and listeners the rest relies on.
 */
#include "pinball/luckygame/lucky_game.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/sprite_renderer.h"
#include "engine/core/transform.h"
#include "framework/numbers/sprite_number.h"
#include "framework/pools/object_pool.h"
#include "pinball/core/pin_ball_sound.h"
#include "pinball/cups/cup_group.h"
#include "pinball/cups/cup_procedure.h"
#include "pinball/cups/cup_score_views.h"
#include "pinball/luckygame/items.h"
#include "pinball/luckygame/lucky_game_award_tables.h"

#ifdef CATGAME_DEVELOPER_HOTKEYS
#include "engine/input/input.h"
#endif

namespace GameLogic::PinBall {

namespace {

constexpr const char* kMainTexture = "_MainTex";
// Timer names: the same key is used to register, start and cancel a callback on an invoker.
constexpr const char* kHideEffect = "HideEffect";
constexpr const char* kPlayRoller = "PlayRoller";
constexpr const char* kEndRoller = "EndRoller";

// The animator state to play and the seconds until the draw counts as ended.
struct Roller {
  const char* state;
  float time;
};

// The roller of an award; none for a value no table may hold.
const Roller* RollerOf(LuckyGameAward award) {
  // Ordered by the award's numeric value, not by the number in the state name: value 3 plays
  // GAME_HASH_5, value 4 GAME_HASH_6 and value 5 GAME_HASH_4. A change to the enum's order needs
  // the same change here.
  static const Roller rollers[7] = {{LuckyGameView::GAME_HASH_1, LuckyGameView::GAME_TIME_1},
                                    {LuckyGameView::GAME_HASH_2, LuckyGameView::GAME_TIME_2},
                                    {LuckyGameView::GAME_HASH_3, LuckyGameView::GAME_TIME_3},
                                    {LuckyGameView::GAME_HASH_5, LuckyGameView::GAME_TIME_5},
                                    {LuckyGameView::GAME_HASH_6, LuckyGameView::GAME_TIME_6},
                                    {LuckyGameView::GAME_HASH_4, LuckyGameView::GAME_TIME_4},
                                    {LuckyGameView::GAME_HASH_7, LuckyGameView::GAME_TIME_7}};
  const int index = static_cast<int>(award);
  return index >= 0 && index < 7 ? &rollers[index] : nullptr;
}

}  // namespace

// Registers the hide callback as well, so it has to run before the first ShowEffect. The pointers
// are borrowed, and the docks must be in slot order.
void LuckyGameHeartEffect::SetParts(Engine::GameObject* effect, Engine::Animator* effectAnim,
                                    std::vector<Engine::Transform*> docks) {
  effect_ = effect;
  effectAnim_ = effectAnim;
  dockPositions_ = std::move(docks);
  invoker_.Register(kHideEffect, [this] {
    if (effect_ != nullptr) effect_->SetActive(false);
  });
}

// Takes the count of filled slots, not a slot index: 3 flashes on dock 2, the third slot. A count
// of 0 or one beyond the docks leaves a running flash and its timer untouched.
void LuckyGameHeartEffect::ShowEffect(int index) {
  if (index <= 0 || effect_ == nullptr || index > static_cast<int>(dockPositions_.size())) return;
  effect_->SetActive(true);
  Engine::Transform& transform = effect_->GetTransform();
  transform.SetParent(dockPositions_[static_cast<std::size_t>(index - 1)], false);
  // Position and rotation are set again after each change of parent, so the flash lands on the new
  // dock whatever its old offset was.
  transform.SetLocalPosition({0.0f, 0.0f, -0.01f});
  transform.SetLocalRotation(Engine::Quaternion::Identity());
  if (effectAnim_ != nullptr) effectAnim_->Play("Show", -1, 0.0f);
  // Drops the hide still pending from the previous heart. With hearts at 0 s and 0.5 s, the old
  // timer would otherwise end the second flash at 0.8 s, after just 0.3 s.
  invoker_.CancelInvoke(kHideEffect);
  invoker_.Invoke(kHideEffect, kHideDelay);
}

// Advances the hide timer; without this call the flash would stay on.
void LuckyGameHeartEffect::Update() { invoker_.OnUpdate(GetRuntime().GetTime().DeltaTime()); }

// Prepares the two property blocks the slots switch between and names the timer callbacks, which
// must exist before PlayAnimation starts one.
void LuckyGameView::SetUp() {
  fullHeartMaterial_.SetTexture(kMainTexture, parts_.fillFishTexture);
  emptyHeartMaterial_.SetTexture(kMainTexture, parts_.emptyFishTexture);
  invoker_.Register(kPlayRoller, [this] { PlayRoller_(); });
  invoker_.Register(kEndRoller, [this] { OnAnimationEnd_(); });
  if (parts_.fishBufferNumber != nullptr) parts_.fishBufferNumber->SetUp();
  HideBufferNumber();
}

void LuckyGameView::Initialize() {
  // A draw cut off by a restart must not fire its roller or its end into the new round. Cancelling
  // means no end event comes, so the presenter clears its own playing flag.
  invoker_.CancelInvoke(kPlayRoller);
  invoker_.CancelInvoke(kEndRoller);
  if (parts_.animator != nullptr) parts_.animator->Play("None", -1, 0.0f);
  SetHeartNumber(0);
  SetFishBufferNumber(0);
  HideBufferNumber();
}

// Counts above the slots are allowed: 7 becomes 5, which fills the whole row and flashes on the
// last slot. A count of 0 empties the row without a flash.
void LuckyGameView::SetHeartNumber(int number) {
  const int n = std::clamp(number, 0, MAX_HEART_NUMBER);
  if (parts_.heartEffect != nullptr) parts_.heartEffect->ShowEffect(n);
  for (int i = 0; i < MAX_HEART_NUMBER && i < static_cast<int>(parts_.fishRenderers.size()); ++i)
    parts_.fishRenderers[static_cast<std::size_t>(i)]->SetPropertyBlock(i < n ? fullHeartMaterial_
                                                                              : emptyHeartMaterial_);
}

// Reads the state back from the texture on the renderer, as no separate flag is kept. Unlike
// GetHeartPosition, an index outside the slots throws here, through at().
bool LuckyGameView::IsFishFilled(int index) const {
  const Engine::Renderer* renderer = parts_.fishRenderers.at(static_cast<std::size_t>(index));
  return renderer->GetPropertyBlock().GetTexture(kMainTexture) == parts_.fillFishTexture;
}

void LuckyGameView::SetFishBufferNumber(int number) {
  if (parts_.fishBufferNumber != nullptr) parts_.fishBufferNumber->SetNumber(number);
}

void LuckyGameView::ShowBufferNumber() {
  if (parts_.fishBufferNumber != nullptr) parts_.fishBufferNumber->GetGameObject().SetActive(true);
}

void LuckyGameView::HideBufferNumber() {
  if (parts_.fishBufferNumber != nullptr) parts_.fishBufferNumber->GetGameObject().SetActive(false);
}

bool LuckyGameView::IsBufferNumberShown() const {
  return parts_.fishBufferNumber != nullptr && parts_.fishBufferNumber->GetGameObject().ActiveSelf();
}

// Index 5 is a normal input: the presenter passes it for hearts that have no free slot, and they
// fly to the buffer count. Without a buffer count the view's own position serves.
Engine::Vector3 LuckyGameView::GetHeartPosition(int index) const {
  if (index >= 0 && index < static_cast<int>(parts_.fishRenderers.size()))
    return parts_.fishRenderers[static_cast<std::size_t>(index)]->GetTransform().Position();
  return parts_.fishBufferNumber != nullptr ? parts_.fishBufferNumber->GetTransform().Position()
                                            : GetTransform().Position();
}

// The award is stored first because PlayRoller_ reads it when the delay is over. For award value 0
// the end comes 0.5 + 8.433 = 8.933 s after this call, give or take a frame.
void LuckyGameView::PlayAnimation(LuckyGameAward award) {
  award_ = award;
  invoker_.Invoke(kPlayRoller, kRollerDelay);
}

void LuckyGameView::PlayRoller_() {
  if (soundPlayer_ != nullptr) soundPlayer_->Play(PinBallSoundClip::LGStart);
  const Roller* roller = RollerOf(award_);
  // A value no table may hold has no roller: the draw ends at once, without an award.
  if (roller == nullptr) {
    OnAnimationEnd_();
    return;
  }
  if (parts_.animator != nullptr) parts_.animator->Play(roller->state, -1, 0.0f);
  // The end hangs on this timer, not on the animator, so a draw finishes even when the view has no
  // animator. The times in the table must therefore match the animations.
  invoker_.Invoke(kEndRoller, roller->time);
}

// Listeners run in the order they were added. None may register another from inside its call, as
// growing the vector would invalidate this loop.
void LuckyGameView::OnAnimationEnd_() {
  if (soundPlayer_ != nullptr) soundPlayer_->Play(PinBallSoundClip::LGEnd);
  for (const auto& listener : onAnimationEnd_) listener();
}

void LuckyGameView::PlayGetFishSound() {
  if (soundPlayer_ != nullptr) soundPlayer_->Play(PinBallSoundClip::LGAddFish);
}

// Drives both the roller's delay and its end; a draw stands still while this is not called.
void LuckyGameView::Update() { invoker_.OnUpdate(GetRuntime().GetTime().DeltaTime()); }

Engine::ObjectTemplate LuckyGameViewTemplate() {
  return Engine::ObjectTemplate("LuckyGameView", [](Engine::GameObject& object) {
    object.GetTransform().SetLocalPosition({0.0f, 2.05f, 0.0f});
    auto* view = object.AddComponent<LuckyGameView>();
    LuckyGameView::Parts parts;
    Engine::AnimatorSettings animation;
    // The state names and lengths come from the same constants as the roller table, so the name
    // PlayRoller_ asks for exists here and its timer matches the state's length.
    animation.layers = {{"Base Layer",
                         {{"None", 1.0f, "", true},
                          {LuckyGameView::GAME_HASH_1, LuckyGameView::GAME_TIME_1},
                          {LuckyGameView::GAME_HASH_2, LuckyGameView::GAME_TIME_2},
                          {LuckyGameView::GAME_HASH_3, LuckyGameView::GAME_TIME_3},
                          {LuckyGameView::GAME_HASH_4, LuckyGameView::GAME_TIME_4},
                          {LuckyGameView::GAME_HASH_5, LuckyGameView::GAME_TIME_5},
                          {LuckyGameView::GAME_HASH_6, LuckyGameView::GAME_TIME_6},
                          {LuckyGameView::GAME_HASH_7, LuckyGameView::GAME_TIME_7}}}};
    parts.animator = object.AddComponent<Engine::Animator>(std::move(animation));
    std::vector<Engine::Transform*> docks;
    for (int i = 0; i < LuckyGameView::MAX_HEART_NUMBER; ++i) {
      Engine::GameObject& slot = object.CreateChild("FishSlot" + std::to_string(i));
      // Centres the row on the view: x runs -0.30, -0.15, 0, 0.15, 0.30. The buffer count at 0.45
      // continues the same spacing.
      slot.GetTransform().SetLocalPosition({0.15f * static_cast<float>(i - 2), 0.0f, 0.0f});
      parts.fishRenderers.push_back(slot.AddComponent<Engine::Renderer>());
      // Docks and renderers are filled in the same order, so one index means the same slot in
      // both.
      docks.push_back(&slot.GetTransform());
    }
    parts.fillFishTexture = Engine::Texture("FishFill");
    parts.emptyFishTexture = Engine::Texture("FishEmpty");
    Engine::GameObject& buffer = object.CreateChild("fishBufferNumber_");
    buffer.GetTransform().SetLocalPosition({0.45f, 0.0f, 0.0f});
    for (int digit = 0; digit < 2; ++digit)
      buffer.CreateChild("NumberSprite" + std::to_string(digit)).AddComponent<Engine::SpriteRenderer>();
    parts.fishBufferNumber = buffer.AddComponent<GameFramework::Numbers::SpriteNumber>();
    Engine::GameObject& effect = object.CreateChild("heartEffect");
    // The component sits on the parent and not on the flash it switches off, so its hide timer
    // does not depend on the flash being active.
    auto* heartEffect = effect.AddComponent<LuckyGameHeartEffect>();
    Engine::GameObject& flash = effect.CreateChild("effectAnim_");
    Engine::AnimatorSettings flashAnimation;
    flashAnimation.layers = {{"Base Layer", {{"Idle", 1.0f, "", true}, {"Show", 0.8f}}}};
    heartEffect->SetParts(&flash, flash.AddComponent<Engine::Animator>(std::move(flashAnimation)), docks);
    flash.SetActive(false);
    parts.heartEffect = heartEffect;
    view->SetParts(std::move(parts));
  });
}

// The caller has just shown the pop-up, so this presenter's next end is still unclaimed. The flag
// is written before the pointer is moved into the queue.
void LuckyGameAwardQueue::AddAward(std::shared_ptr<GetLuckyGameAwardPresenter> award) {
  endTaken_[award.get()] = false;
  awardQueue_.push_back(std::move(award));
}

// Makes the front entry current, or marks everything as passed when none is left.
void LuckyGameAwardQueue::PassToNextAward_() {
  if (awardQueue_.empty()) {
    isAllAwardPassed_ = true;
    currentAward_ = nullptr;
    return;
  }
  currentAward_ = awardQueue_.front();
  awardQueue_.pop_front();
  // An earlier entry took this presenter's end: this draw gets its own pop-up.
  if (currentAward_->IsEnd() && endTaken_[currentAward_.get()]) {
    currentAward_->OnShowGetItemUI();
    endTaken_[currentAward_.get()] = false;
  }
}

// Passes at most one finished pop-up per call; the entry that follows gets its first time step on
// the next call.
void LuckyGameAwardQueue::OnUpdate(float deltaTime) {
  if (!awardQueue_.empty() && currentAward_ == nullptr) {
    // Stays false until PassToNextAward_ finds the queue empty, which is what IsLuckyGameRunOver
    // waits for.
    isAllAwardPassed_ = false;
    PassToNextAward_();
  }
  if (currentAward_ == nullptr) return;
  currentAward_->OnUpdate(deltaTime);
  if (currentAward_->IsEnd()) {
    // Must be set before moving on, because PassToNextAward_ reads it when the next entry is the
    // same presenter.
    endTaken_[currentAward_.get()] = true;
    PassToNextAward_();
  }
}

LuckyGamePresenter::LuckyGamePresenter(std::shared_ptr<LuckyGameView> view,
                                       std::shared_ptr<LuckyGameAwardController> awards,
                                       std::shared_ptr<GameFramework::SceneObjectPool> heartPool,
                                       std::shared_ptr<CupGroupPresenter> cupGroupPresenter)
    : view_(std::move(view)),
      awards_(std::move(awards)),
      heartPool_(std::move(heartPool)),
      cupGroupPresenter_(std::move(cupGroupPresenter)) {
  // Done in the constructor and not in SetUp, since the view adds listeners without replacing old
  // ones and a second registration would report each end twice. The view keeps the captured
  // pointer, so the presenter must outlive any draw the view can still end.
  view_->RegisterAnimationEndEvent([this] { OnAnimationEnd_(); });
}

void LuckyGamePresenter::SetUp() {
  view_->SetUp();
  // The flying hearts are made in advance.
  heartPool_->InstantiatePoolObject();
}

void LuckyGamePresenter::Initialize() {
  heartNumber_ = 0;
  hiddenHeartNumber_ = 0;
  isPlaying_ = false;
  // Lets go of the listeners of hearts still in the air, whose arrival belongs to the previous
  // round and its counters.
  flying_.clear();
  view_->Initialize();
}

// Sends one pooled heart towards the place it will fill. It counts as hidden until it lands.
void LuckyGamePresenter::AddHeart(int cupIndex) {
  CupHeartView* heart = heartPool_->Get<CupHeartView>().get();
  // Kept until the heart flies again: its listener is replaced then, never while it runs.
  flying_[heart] = heart->RegisterOnReachDestinationEvent([this] { OnHeartArrived_(); });
  heart->SetPosition(cupGroupPresenter_->GetCupWorldPosition(cupIndex) + cupUIOffset_);
  heart->ShowHeart();
  // Hearts in flight reserve their slots: with 2 arrived and 1 flying the next one heads for index
  // 3. During a draw the row is taken, so index 5 sends it to the buffer count.
  const int slot = isPlaying_ ? heartLimit_ : heartNumber_ + hiddenHeartNumber_;
  const Engine::Vector3 target = view_->GetHeartPosition(slot);
  heart->SetDestination({target.x, target.y, 0.0f});
  ++hiddenHeartNumber_;
}

// Moves one heart from hidden to arrived, so their sum stays the same. During a draw the row is
// left alone and OnAnimationEnd_ brings it up to date.
void LuckyGamePresenter::OnHeartArrived_() {
  ++heartNumber_;
  --hiddenHeartNumber_;
  if (!isPlaying_) {
    view_->SetHeartNumber(heartNumber_);
    view_->PlayGetFishSound();
  }
  TriggerHeartNumberChangeEvent_();
}

// Outside a draw the row itself shows up to five hearts, so the number appears from 6 on. During a
// draw it shows any surplus, even 1.
void LuckyGamePresenter::TriggerHeartNumberChangeEvent_() {
  if ((heartNumber_ > 0 && isPlaying_) || heartNumber_ > heartLimit_)
    view_->ShowBufferNumber();
  else
    view_->HideBufferNumber();
  view_->SetFishBufferNumber(heartNumber_);
}

// Pays five hearts and fixes the award before the roller starts: 7 hearts leave 2. It does not
// check for a running draw; the caller has to.
void LuckyGamePresenter::StartGame() {
  if (heartNumber_ < heartLimit_) return;
  award_ = awards_->GetAwardsDataByProbability();
  heartNumber_ -= heartLimit_;
  // Set before the update of the count, which would otherwise hide a remainder such as 2.
  isPlaying_ = true;
  TriggerHeartNumberChangeEvent_();
  view_->PlayAnimation(award_);
}

void LuckyGamePresenter::OnAnimationEnd_() {
  // Cleared before the end event, so the listener already sees the draw as over.
  isPlaying_ = false;
  // Shows the hearts that landed during the draw: with 2 of them the row drops from five filled to
  // two.
  view_->SetHeartNumber(heartNumber_);
  if (heartNumber_ < heartLimit_) view_->HideBufferNumber();
  onLuckyGameEnd_(award_);
}

LuckyGameProcedure::LuckyGameProcedure(std::shared_ptr<LuckyGamePresenter> presenter,
                                       std::shared_ptr<LuckyGameAwardQueue> queue,
                                       std::shared_ptr<ItemManager> itemManager,
                                       std::shared_ptr<Engine::Runtime> runtime)
    : presenter_(std::move(presenter)),
      queue_(std::move(queue)),
      itemManager_(std::move(itemManager)),
      runtime_(std::move(runtime)) {}

// The first presenter registered for an award wins; a later one for the same award is dropped.
void LuckyGameProcedure::RegisterAward(LuckyGameAward awardType,
                                       std::shared_ptr<GetLuckyGameAwardPresenter> award) {
  for (const auto& [type, presenter] : luckyAwardMap_)
    if (type == awardType) return;
  luckyAwardMap_.emplace_back(awardType, std::move(award));
}

void LuckyGameProcedure::SetUp() {
  // Has to come first: the loop at the end sets up just those awards that are registered by then.
  registration_();
  // Replaced by an empty call so that a second SetUp does not register again and whatever the
  // callback captured is released.
  registration_ = [] {};
  itemManager_->SetUp();
  presenter_->SetUp();
  presenter_->RegisterLuckyGameEndEvent([this](LuckyGameAward award) { OnLuckyGameEnd_(award); });
  for (const auto& [type, award] : luckyAwardMap_) award->SetUp();
}

void LuckyGameProcedure::Initialize() {
  // Drops the waiting entries; a pop-up that is already current still runs to its end.
  queue_->Clear();
  presenter_->Initialize();
  itemManager_->Initialize();
}

void LuckyGameProcedure::OnUpdate(float deltaTime) {
  queue_->OnUpdate(deltaTime);
  CheckForStartLuckyGame_();
  HotKeyScript_();
}

// While awards are disabled hearts keep adding up, and once enabled again the surplus is spent in
// one draw after another.
void LuckyGameProcedure::CheckForStartLuckyGame_() {
  if (enableAward_ && !presenter_->IsPlaying() && presenter_->GetHeartNumber() >= presenter_->GetHeartLimit())
    presenter_->StartGame();
}

// The pop-up is shown as soon as it is won, but its OnUpdate is not called until the queue reaches
// it. Showing comes before AddAward, which relies on that. An award without a registered presenter
// ends here with no effect.
void LuckyGameProcedure::OnLuckyGameEnd_(LuckyGameAward award) {
  for (const auto& [type, presenter] : luckyAwardMap_) {
    if (type != award) continue;
    presenter->OnShowGetItemUI();
    queue_->AddAward(presenter);
    return;
  }
}

void LuckyGameProcedure::AddHeart() { presenter_->AddHeart(0); }

void LuckyGameProcedure::CheckItemCount() { itemManager_->CheckItemCount(); }

bool LuckyGameProcedure::IsLuckyGameRunOver() const {
  // Four is one less than the price of a draw. With 3 arrived and 2 in flight the sum is 5, so
  // another draw is still to come and the game is not over.
  return !presenter_->IsPlaying() && presenter_->GetHeartNumber() + presenter_->GetHiddenHeartNumber() <= 4 &&
         queue_->AllAwardPassed();
}

// Does nothing unless CATGAME_DEVELOPER_HOTKEYS is defined. The keys then add items directly,
// without hearts, draw or pop-up.
void LuckyGameProcedure::HotKeyScript_() {
#ifdef CATGAME_DEVELOPER_HOTKEYS
  const Engine::Input& input = runtime_->GetInput();
  if (input.GetKeyDown(Engine::KeyCode::Alpha1)) itemManager_->AddItem(LuckyGameAward::DoubleShoot, 1);
  if (input.GetKeyDown(Engine::KeyCode::Alpha2)) itemManager_->AddItem(LuckyGameAward::MultipleShoot, 1);
  if (input.GetKeyDown(Engine::KeyCode::Alpha3)) itemManager_->AddItem(LuckyGameAward::Funnel, 1);
#endif
}

ENGINE_DI_FACTORY(LuckyGameAwardQueue)
ENGINE_DI_FACTORY(LuckyGamePresenter)
ENGINE_DI_FACTORY(LuckyGameProcedure)

}  // namespace GameLogic::PinBall
