/*
 * Plays the lamp ring's animations on key presses. The root resolves TestProcedure after the
 * modules are loaded, sets it up once and calls it every frame; it passes the frame time on to the
 * spin-and-shots procedure and then to the two emitter checks. Each procedure first reads its
 * keys, which may load and start an animation, and then advances its animations whether or not a
 * key was pressed. SetUp therefore has to come before the first update.
 */
#include "slotgame/testing/test_procedures.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "slotgame/animation/animation_sounds.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/award/award_records.h"
#include "slotgame/award/lamp_animation_updater.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/lamps/one_continuous_animator_set.h"
#include "slotgame/lamps/shooting_animator_set.h"
#include "slotgame/lamps/shooting_animators.h"
#include "slotgame/lamps/shooting_records.h"

namespace GameLogic::LittlePirrinGame {

namespace Shows = AnimationSystem;

namespace {
// Ring positions a test shot or spin may land on.
constexpr int kFirstTestLamp = 0;
// The last position is included, so the random draws pass this plus one as their upper bound.
constexpr int kLastTestLamp = 22;
// Start position handed to the fixed award creator when O is pressed.
constexpr int kOnceMoreStartPosition = 8;

// Makes a new ShootingInfo on every call, so shots in one load do not share state; fields other
// than the two set here keep their defaults.
std::shared_ptr<Shows::ShootingInfo> Shot(int destination, bool isClockwise) {
  auto shot = std::make_shared<Shows::ShootingInfo>();
  shot->destination = destination;
  shot->isClockwise = isClockwise;
  return shot;
}
}  // namespace

EmitterTestProcedure::EmitterTestProcedure(
    std::shared_ptr<Shows::DoubleShootingAnimator> doubleShootingEmitter,
    std::shared_ptr<Shows::SingleShootingAnimator> singleShootingEmmiter,
    std::shared_ptr<Engine::Runtime> runtime, std::shared_ptr<Engine::Random> random)
    : doubleShootingEmitter_(std::move(doubleShootingEmitter)),
      singleShootingEmmiter_(std::move(singleShootingEmmiter)),
      runtime_(std::move(runtime)),
      random_(std::move(random)) {}

void EmitterTestProcedure::SetUp() {
  singleShootingEmmiter_->SetUp();
  doubleShootingEmitter_->SetUp();
  // The three callbacks do nothing. Their subscriptions are stored in members so that they outlast
  // SetUp.
  endOfMove_ = singleShootingEmmiter_->RegisterOnEndOfMove([] {});
  endOfFirstEmit_ = doubleShootingEmitter_->RegisterOnEndOfEmitOnce([] {});
  endOfSecondEmit_ = doubleShootingEmitter_->RegisterOnEndOfEmitTwice([] {});
}

void EmitterTestProcedure::CheckSingleShooting(float deltaTime) {
  const Engine::Input& input = runtime_->GetInput();
  if (input.GetKey(Engine::KeyCode::S) && input.GetKeyDown(Engine::KeyCode::T)) {
    // Loads a list of one shot to a position from 0 to 22, with the clockwise flag off. Loading
    // comes before Emit, which takes no arguments of its own.
    singleShootingEmmiter_->Load({Shot(random_->Range(kFirstTestLamp, kLastTestLamp + 1), false)});
    singleShootingEmmiter_->Emit();
  }
  // Outside the key check, because a shot needs further frames after the one in which the keys
  // were pressed.
  singleShootingEmmiter_->AnimationUpdate(deltaTime);
}

void EmitterTestProcedure::CheckDoubleShooting(float deltaTime) {
  const Engine::Input& input = runtime_->GetInput();
  if (input.GetKey(Engine::KeyCode::D) && input.GetKeyDown(Engine::KeyCode::T)) {
    // Resets the emitter before loading, so a press during an earlier pair begins again with these
    // two shots.
    doubleShootingEmitter_->Reset();
    doubleShootingEmitter_->Load({Shot(1, true), Shot(10, false)});
    doubleShootingEmitter_->Emit();
  }
  doubleShootingEmitter_->AnimationUpdate(deltaTime);
}

// Use either this or the two checks in a frame. TestProcedure calls the checks directly, so
// calling this as well would advance both emitters twice.
void EmitterTestProcedure::OnUpdate(float deltaTime) {
  CheckSingleShooting(deltaTime);
  CheckDoubleShooting(deltaTime);
}

ENGINE_DI_FACTORY(EmitterTestProcedure)

AdditionalAwardAnimationProcedure::AdditionalAwardAnimationProcedure(
    std::shared_ptr<Shows::ShootingAnimatorSet> shootingAnimatorSet,
    std::shared_ptr<Shows::AnimatorSetContainer> animatorSetContainer,
    std::shared_ptr<Shows::MockDrawAwardDataCreator> drawAwardDataCreator,
    std::shared_ptr<Shows::OneContinuousAnimatorSet> oneContinuousAnimatorSet,
    std::shared_ptr<Shows::AnimatorResetCommand> animatorResetCommand,
    std::shared_ptr<Shows::LampAnimatorSetUpdator> lampAnimatorSetUpdator,
    std::shared_ptr<Engine::Runtime> runtime)
    : shootingAnimatorSet_(std::move(shootingAnimatorSet)),
      animatorSetContainer_(std::move(animatorSetContainer)),
      drawAwardDataCreator_(std::move(drawAwardDataCreator)),
      oneContinuousAnimatorSet_(std::move(oneContinuousAnimatorSet)),
      animatorResetCommand_(std::move(animatorResetCommand)),
      lampAnimatorSetUpdator_(std::move(lampAnimatorSetUpdator)),
      runtime_(std::move(runtime)) {}

void AdditionalAwardAnimationProcedure::SetUp() {
  // Set ahead of SetUp, so the pattern is already in place when the animator set prepares itself.
  shootingAnimatorSet_->SetEmitPattern({1, 2});
  shootingAnimatorSet_->SetUp();
  oneContinuousAnimatorSet_->SetUp();
}

void AdditionalAwardAnimationProcedure::OnUpdate(float deltaTime) {
  const Engine::Input& input = runtime_->GetInput();
  if (input.GetKeyDown(Engine::KeyCode::O)) {
    // The append order is the playing order: the spin first, then the shots. The award is handed
    // over before PlayBack starts them.
    animatorSetContainer_->AppendAnimatorSet(oneContinuousAnimatorSet_);
    animatorSetContainer_->AppendAnimatorSet(shootingAnimatorSet_);
    // Also kept in the member, so GetDrawAwardData returns the award of the latest O press, and
    // null before the first one.
    drawAwardData_ = drawAwardDataCreator_->CreateAdditionalAwardsWithStartPosition(kOnceMoreStartPosition);
    animatorSetContainer_->SetDrawAwardData(drawAwardData_);
    animatorSetContainer_->PlayBack();
  }
  // Tested after O, so with both keys down in one frame the reset comes after the playback has
  // been started.
  if (input.GetKeyDown(Engine::KeyCode::L)) animatorResetCommand_->Execute();
  // The animator sets are not advanced directly here; the frame time goes in through this updater.
  lampAnimatorSetUpdator_->OnUpdate(deltaTime);
}

ENGINE_DI_FACTORY(AdditionalAwardAnimationProcedure)

OneContinuousAnimationProcedure::OneContinuousAnimationProcedure(
    std::shared_ptr<Shows::OneContinuousAnimatorSet> continuousAnimatorSet,
    std::shared_ptr<Engine::Runtime> runtime, std::shared_ptr<Engine::Random> random)
    : continuousAnimatorSet_(std::move(continuousAnimatorSet)),
      runtime_(std::move(runtime)),
      random_(std::move(random)) {}

void OneContinuousAnimationProcedure::SetUp() { continuousAnimatorSet_->SetUp(); }

void OneContinuousAnimationProcedure::OnUpdate(float deltaTime) {
  if (runtime_->GetInput().GetKeyDown(Engine::KeyCode::Z)) {
    // A new award for every press, with only its AwardID chosen, from 0 to 22. It has to be set
    // before Start.
    auto award = std::make_shared<DrawAwardData>();
    award->AwardID = random_->Range(kFirstTestLamp, kLastTestLamp + 1);
    continuousAnimatorSet_->SetDrawAward(award);
    continuousAnimatorSet_->Start();
  }
  continuousAnimatorSet_->AnimatorUpdate(deltaTime);
}

ENGINE_DI_FACTORY(OneContinuousAnimationProcedure)

TestProcedure::TestProcedure(std::shared_ptr<EmitterTestProcedure> emitterTestProcedure,
                             std::shared_ptr<AdditionalAwardAnimationProcedure> onceMoreAnimationProcedure,
                             std::shared_ptr<IBrightLampsView> brightLampsView,
                             std::shared_ptr<OneContinuousAnimationProcedure>)
    : emitterTestProcedure_(std::move(emitterTestProcedure)),
      onceMoreAnimationProcedure_(std::move(onceMoreAnimationProcedure)),
      brightLampsView_(std::move(brightLampsView)) {}

// The lamp board is set up first, before the procedures that animate it.
// OneContinuousAnimationProcedure gets no SetUp here.
void TestProcedure::SetUp() {
  brightLampsView_->SetUp();
  emitterTestProcedure_->SetUp();
  onceMoreAnimationProcedure_->SetUp();
}

void TestProcedure::OnUpdate(float deltaTime) {
  onceMoreAnimationProcedure_->OnUpdate(deltaTime);
  // Calls the two checks rather than the emitter procedure's OnUpdate; each emitter advances once
  // per frame.
  emitterTestProcedure_->CheckSingleShooting(deltaTime);
  emitterTestProcedure_->CheckDoubleShooting(deltaTime);
}

ENGINE_DI_FACTORY(TestProcedure)

void TestProcedureModule::Load() {
  kernel_->Bind<TestProcedure>().ToSelf().InSingletonScope();
  kernel_->Bind<EmitterTestProcedure>().ToSelf().InSingletonScope();
  kernel_->Bind<AdditionalAwardAnimationProcedure>().ToSelf().InSingletonScope();
  // Bound because TestProcedure lists it in Inject, so building TestProcedure asks for it even
  // though it is not kept.
  kernel_->Bind<OneContinuousAnimationProcedure>().ToSelf().InSingletonScope();
  // The fixed award the O key plays.
  kernel_->Bind<Shows::MockDrawAwardDataCreator>().ToSelf().InSingletonScope();
  kernel_->Bind<Shows::INormalAnimationSoundPlayer>()
      .To<Shows::MockNormalAnimationSoundPlayer>()
      .Named(kSilentPlayerName)
      .InSingletonScope();
}

void TestCompositionRoot::OnModuleLoaded_() {
  // Resolving this one type also builds the procedures it depends on, so it has to wait until the
  // module's bindings exist.
  testProcedure_ = kernel_->Get<TestProcedure>();
  testProcedure_->SetUp();
}

void TestCompositionRoot::Update() {
  // Frames that arrive before OnModuleLoaded_ has run find no procedure and do nothing.
  if (testProcedure_) testProcedure_->OnUpdate(GetRuntime().GetTime().DeltaTime());
}

}  // namespace GameLogic::LittlePirrinGame
