/*
 * Turns a feeding into intimacy: IncreaseIntimacyHandler scales the amount, flies a number, adds
 * the amount to the holder and refreshes the displayed figure, then repeats this for the candy's
 * extra while that effect lasts. Its SetUp has to come before the first increase, because it gives
 * both number presenters their pool and root; OnUpdate then passes time on to the flying numbers.
 * Around this sit two end-of-feeding tests, the heart effect, the front block and the skip path of
 * the level-up panel. The modules bind their presenters as singletons, so users share one state.
 */
#include "slotgame/game/feeding_intimacy.h"

#include <cmath>

#include "achievements/records/lamp_recorders.h"
#include "engine/container/factory.h"
#include "framework/pools/object_pool.h"
#include "framework/pools/pool_bind_helpers.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "rewards/levelup/pet_level_up_panel.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/game/feed_room_effect_views.h"
#include "slotgame/items/item_effect_presenters.h"
#include "slotgame/items/item_presenters_handler.h"
#include "slotgame/shell/little_game_dialogs.h"
#include "ui/canvases/canvas_tags.h"
#include "ui/canvases/view_templates.h"
#include "ui/items/intimacy_plus_view.h"
#include "ui/items/item_views.h"
#include "ui/tips/screen_frames.h"

namespace GameLogic::LittlePirrinGame {

namespace {
// Applies to each of the two pools separately: 30 normal numbers and 30 extra ones.
constexpr int kIntimacyPlusPoolCapacity = 30;
constexpr float kIntimacyPlusFlyingSeconds = 1.0f;
}  // namespace

EndFeedingModeChecker::EndFeedingModeChecker(
    std::shared_ptr<BetRatioPresenter> betRatioPresenter,
    std::shared_ptr<LittlePirrinGameCreditPresenter> littlePirrinGameCreditPresenter,
    std::shared_ptr<GameSystem::LittleGameMaxIntimacySetting> littleGameMaxIntimacySetting,
    std::shared_ptr<AchievementSystem::FeedAwardScoreRecorder> feedAwardScoreRecorder)
    : betRatioPresenter_(std::move(betRatioPresenter)),
      littlePirrinGameCreditPresenter_(std::move(littlePirrinGameCreditPresenter)),
      littleGameMaxIntimacySetting_(std::move(littleGameMaxIntimacySetting)),
      feedAwardScoreRecorder_(std::move(feedAwardScoreRecorder)) {}

// Strictly less, so credits that exactly cover one bet still allow a round: with a ratio of 10, 10
// credits give false and 9 give true.
bool EndFeedingModeChecker::IsGameCreditIsNotEnoughOneBet() const {
  return littlePirrinGameCreditPresenter_->GetCurrentCredits() < betRatioPresenter_->GetBetRatio();
}

// Reaching the limit already counts: with a limit of 500, a score of 500 gives true and 499 gives
// false. The score comes from the feed award recorder, not from the intimacy that
// IncreaseIntimacyHandler adds.
bool EndFeedingModeChecker::IsIntimacyMoreThanMaxValueInOnceGame() const {
  return feedAwardScoreRecorder_->GetTotalAwardScore() >=
         littleGameMaxIntimacySetting_->MaxIntimacyInOnceGame;
}

bool CandyExtraIntimacyCalculator::IsCandyEffectActivation() const {
  return bigBigIntimacyCandyPresenter_->GetRemainSkillRounds() > 0;
}

// Yields 0 once no skill rounds remain, the same condition under which IsCandyEffectActivation is
// false, so it can also be called without asking first.
int CandyExtraIntimacyCalculator::GetCandyIntimacy(int amount) const {
  if (bigBigIntimacyCandyPresenter_->GetRemainSkillRounds() < 1) return 0;
  // The product is single precision; its rounding (halves to even) in double.
  const float product = static_cast<float>(amount) * bigBigIntimacyCandyPresenter_->GetIncreasedPercent();
  // Under the default rounding mode halves go to the even neighbour: at a factor of 0.5, an amount
  // of 5 gives 2.5 and then 2, while 7 gives 3.5 and then 4. A plain cast would cut both down.
  return static_cast<int>(std::nearbyint(static_cast<double>(product)));
}

// Must run before PlayIncreasePlus, which uses the pool and the root without a test. The pool's
// objects are instantiated here, ahead of the first number.
void IntimacyPlusPresenter::SetSceneObjectPoolWithRoot(std::shared_ptr<GameFramework::SceneObjectPool> pool,
                                                       std::shared_ptr<GameUI::IntimacyViewRootObject> root) {
  intimacyPlusPool_ = std::move(pool);
  root_ = std::move(root);
  intimacyPlusPool_->InstantiatePoolObject();
}

// A pooled view may still carry the position and values of an earlier flight, so all of them are
// set again before Play starts the new one.
void IntimacyPlusPresenter::PlayIncreasePlus(int amount) {
  auto view = intimacyPlusPool_->Get<GameUI::IntimacyPlusView>();
  root_->AddChild(*view);
  view->ResetPosition();
  view->SetFlyingDuration(flyingDuration_);
  view->SetRandomPosXRange(randomPosXRange_);
  view->SetHurtNumber(amount);
  view->Play();
  intimacyPlusViews_.push_back(std::move(view));
}

// The loop walks the same container that PlayIncreasePlus appends to. A view's update must
// therefore not lead back to that call, since growing the container may invalidate the iteration.
void IntimacyPlusPresenter::OnUpdate(float deltaTime) {
  for (const auto& view : intimacyPlusViews_) view->OnUpdate(deltaTime);
}

IncreaseIntimacyHandler::IncreaseIntimacyHandler(
    std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
    std::shared_ptr<GameUI::IntimacyUIPresenter> intimacyUiPresenter,
    std::shared_ptr<IntimacyPlusPresenter> normalIntimacyPlusPresenter,
    std::shared_ptr<IntimacyPlusPresenter> extraIntimacyPlusPresenter,
    std::shared_ptr<GameFramework::SceneObjectPool> normalIntimacyPlusPool,
    std::shared_ptr<GameFramework::SceneObjectPool> extraIntimacyPlusPool,
    std::shared_ptr<GameUI::IntimacyViewRootObject> intimacyObjectRoot,
    std::shared_ptr<CandyExtraIntimacyCalculator> candyExtraIntimacyCalculator)
    : increasePetIntimacyHolder_(std::move(increasePetIntimacyHolder)),
      intimacyUiPresenter_(std::move(intimacyUiPresenter)),
      normalIntimacyPlusPresenter_(std::move(normalIntimacyPlusPresenter)),
      extraIntimacyPlusPresenter_(std::move(extraIntimacyPlusPresenter)),
      normalIntimacyPlusPool_(std::move(normalIntimacyPlusPool)),
      extraIntimacyPlusPool_(std::move(extraIntimacyPlusPool)),
      intimacyObjectRoot_(std::move(intimacyObjectRoot)),
      candyExtraIntimacyCalculator_(std::move(candyExtraIntimacyCalculator)) {}

// The two horizontal ranges lie on opposite sides of zero, 50 to 100 for the normal number and
// -100 to -50 for the extra one, so numbers played together do not get the same offset. Both
// presenters hang their views under the same root.
void IncreaseIntimacyHandler::SetUp() {
  normalIntimacyPlusPresenter_->SetSceneObjectPoolWithRoot(normalIntimacyPlusPool_, intimacyObjectRoot_);
  normalIntimacyPlusPresenter_->SetRandonPosXRange({50.0f, 100.0f});
  normalIntimacyPlusPresenter_->SetFlyingDuration(kIntimacyPlusFlyingSeconds);
  extraIntimacyPlusPresenter_->SetSceneObjectPoolWithRoot(extraIntimacyPlusPool_, intimacyObjectRoot_);
  extraIntimacyPlusPresenter_->SetRandonPosXRange({-100.0f, -50.0f});
  extraIntimacyPlusPresenter_->SetFlyingDuration(kIntimacyPlusFlyingSeconds);
}

void IncreaseIntimacyHandler::Init() {
  normalIntimacyPlusPresenter_->Initialize();
  extraIntimacyPlusPresenter_->Initialize();
}

// Rounds up, so a positive product never shrinks to nothing: with a factor of 0.25, an amount of
// 10 becomes 2.5 and then 3. The rounded value is also what the candy's extra is computed from.
void IncreaseIntimacyHandler::IncreaseIntimacyOf(int amount) {
  IncreaseAmountOf_(static_cast<int>(std::ceil(static_cast<float>(amount) * percentageOfIntimacy_)));
}

// Without an active candy the method ends after the normal part. With one, the extra is added on
// top as a second entry: at a candy factor of 0.5, an amount of 3 gives 1.5, rounded to 2, and the
// holder receives 3 and then 2.
void IncreaseIntimacyHandler::IncreaseAmountOf_(int amount) {
  normalIntimacyPlusPresenter_->PlayIncreasePlus(amount);
  increasePetIntimacyHolder_->AddIntimacy(amount);
  ShowGainedIntimacy_();
  if (!candyExtraIntimacyCalculator_->IsCandyEffectActivation()) return;
  const int extra = candyExtraIntimacyCalculator_->GetCandyIntimacy(amount);
  extraIntimacyPlusPresenter_->PlayIncreasePlus(extra);
  increasePetIntimacyHolder_->AddIntimacy(extra);
  ShowGainedIntimacy_();
}

// Shows the figure read back from the holder, not the amount just added, so it has to follow
// AddIntimacy.
void IncreaseIntimacyHandler::ShowGainedIntimacy_() {
  intimacyUiPresenter_->SetShowingIntimacyNumber(increasePetIntimacyHolder_->GetIncreaseIntimacyAmount());
}

void IncreaseIntimacyHandler::OnUpdate(float deltaTime) {
  normalIntimacyPlusPresenter_->OnUpdate(deltaTime);
  extraIntimacyPlusPresenter_->OnUpdate(deltaTime);
}

void LittlePirrinCatHeartEffectPresenter::SetUp() { littlePirrinCatHeartEffectView_->SetUp(); }
void LittlePirrinCatHeartEffectPresenter::PlayEffect() { littlePirrinCatHeartEffectView_->PlayEffect(); }

void FeedRoomFrontBlockPresenter::Open() { blockView_->Show(); }
void FeedRoomFrontBlockPresenter::Close() { blockView_->Hide(); }

PetLevelUpgradeSetter::PetLevelUpgradeSetter(
    std::shared_ptr<RewardSystem::PetLevelUpPanelPresenter> petLevelUpPanelPresenter,
    std::shared_ptr<RewardSystem::SkipPetLevelUpgradeHandler> skipPetLevelUpgradeHandler,
    std::shared_ptr<RewardSystem::LevelAwardHandler> levelAwardHandler)
    : petLevelUpPanelPresenter_(std::move(petLevelUpPanelPresenter)),
      skipPetLevelUpgradeHandler_(std::move(skipPetLevelUpgradeHandler)),
      levelAwardHandler_(std::move(levelAwardHandler)) {}

// The panel is set up before the skip handler is registered on it. The handler captures this, so
// the setter must outlive any click that can still reach it.
void PetLevelUpgradeSetter::SetUp() {
  petLevelUpPanelPresenter_->SetUp();
  skipSubscription_ = petLevelUpPanelPresenter_->RegisterOnSkipProcessButtonClickEvent([this] { OnSkip_(); });
}

// The order matters: the running performance is stopped and its pending calls are cancelled before
// the award handlers run, so the two do not overlap. The exit button opens only after the skip
// handler has returned, and the skip button is then switched off.
void PetLevelUpgradeSetter::OnSkip_() {
  petLevelUpPanelPresenter_->Stop();
  petLevelUpPanelPresenter_->CancelInvoke();
  levelAwardHandler_->Initialize();
  skipPetLevelUpgradeHandler_->SkipLevelAwardPerformance();
  petLevelUpPanelPresenter_->OpenExitBtn();
  petLevelUpPanelPresenter_->SetPetLevelUpSkipButtonActive(false);
}

void PetLevelUpgradeSetter::OnUpdate(float deltaTime) { petLevelUpPanelPresenter_->OnUpdate(deltaTime); }

// Declares how the container builds the feeding objects. Views come from object templates, while
// the presenters and helpers are bound to themselves.
void LittlePirrinGameIntimacyModule::Load() {
  auto& kernel = *kernel_;
  // The game's end test; its limit is bound with the game's dialogs.
  kernel.Bind<EndFeedingModeChecker>().ToSelf().InSingletonScope();
  kernel.Bind<LittlePirrinCatHeartEffectPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel.Bind<LittlePirrinCatHeartEffectView>(), LittlePirrinCatHeartEffectViewTemplate())
      .InSingletonScope();
  ToTemplate(kernel.Bind<GameUI::IIntimacyUIView>(), GameUI::IntimacyUiViewTemplate()).InSingletonScope();
  kernel.Bind<GameUI::IntimacyUIPresenter>().ToSelf().InSingletonScope();
  kernel.Bind<CandyExtraIntimacyCalculator>().ToSelf().InSingletonScope();
  // Two tagged singletons of one class: each keeps its own pool, offset range and list of flying
  // views, which is why the normal and extra numbers can be configured apart.
  kernel.Bind<IntimacyPlusPresenter>()
      .ToSelf()
      .WhenTargetHas<NormalIncreaseIntimacyPresenterTag>()
      .InSingletonScope();
  kernel.Bind<IntimacyPlusPresenter>()
      .ToSelf()
      .WhenTargetHas<ExtraIncreaseIntimacyPresenterTag>()
      .InSingletonScope();
  kernel.Bind<IncreaseIntimacyHandler>().ToSelf().InSingletonScope();
  // The scene build places one bonus number of its own; the pools' numbers are named apart from it.
  const Engine::ObjectTemplate extraIntimacyPlusView =
      GameUI::IntimacyPlusViewTemplate("ExtraIntimacyPlusView");
  const Engine::ObjectTemplate normalIntimacyPlusView =
      GameUI::IntimacyPlusViewTemplate("NormalIntimacyPlusView");
  // This single view and the extra pool below carry the same tag but are bound under different
  // types, so the two requests do not collide.
  ToTemplate(kernel.Bind<GameUI::IntimacyPlusView>(), GameUI::IntimacyPlusViewTemplate())
      .WhenTargetHas<GameUI::ExtraIntimacyPlusTag>()
      .InSingletonScope();
  ToTemplate(kernel.Bind<GameUI::IntimacyViewRootObject>(), GameUI::IntimacyViewRootObjectTemplate())
      .InSingletonScope();
  // Shared by both pools, so normal and extra numbers go through the same set-up when the pool
  // activates them.
  const auto setUpView = [](const GameFramework::PoolObject& object) {
    object.As<GameUI::IntimacyPlusView>()->SetUp();
  };
  // Both pools are bound as SceneObjectPool, and IncreaseIntimacyHandler takes one of each, so the
  // inject target tag is what keeps the extra pool from being handed over as the normal one.
  ToSceneObjectPool<GameUI::IntimacyPlusView>(kernel.Bind<GameFramework::SceneObjectPool>(),
                                              extraIntimacyPlusView)
      .CreatePoolRepository<GameUI::UIRepositoryRoot>("ExtraIntimacyNumber")
      .SetPoolCapacity(kIntimacyPlusPoolCapacity)
      .OnPoolObjectActivation(setUpView)
      .SetInjectTarget<GameUI::ExtraIntimacyPlusTag>();
  ToSceneObjectPool<GameUI::IntimacyPlusView>(kernel.Bind<GameFramework::SceneObjectPool>(),
                                              normalIntimacyPlusView)
      .CreatePoolRepository<GameUI::UIRepositoryRoot>("NormalIntimacyNumber")
      .SetPoolCapacity(kIntimacyPlusPoolCapacity)
      .OnPoolObjectActivation(setUpView)
      .SetInjectTarget<NormalIntimacyPlusPoolTag>();
}

// The view is a singleton, so each FeedRoomFrontBlockPresenter call to Open or Close acts on the
// same layer.
void FeedRoomFrontBlockModule::Load() {
  ToTemplate(kernel_->Bind<IFeedRoomFrontBlockView>(), FeedRoomFrontBlockViewTemplate()).InSingletonScope();
  kernel_->Bind<FeedRoomFrontBlockPresenter>().ToSelf().InSingletonScope();
}

ENGINE_DI_FACTORY(EndFeedingModeChecker)
ENGINE_DI_FACTORY(CandyExtraIntimacyCalculator)
ENGINE_DI_FACTORY(IntimacyPlusPresenter)
ENGINE_DI_FACTORY(IncreaseIntimacyHandler)
ENGINE_DI_FACTORY(LittlePirrinCatHeartEffectPresenter)
ENGINE_DI_FACTORY(FeedRoomFrontBlockPresenter)
ENGINE_DI_FACTORY(PetLevelUpgradeSetter)

}  // namespace GameLogic::LittlePirrinGame
