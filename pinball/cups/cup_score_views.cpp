/*
 * Runs the life of a pooled pop-up from its creation to its return. CupUIModule binds one pool for
 * each kind of view and has new views named, set up and hidden. A user places a view with
 * SetPosition and starts it with ShowScore or ShowHeart, which rewind its timer; Update feeds that
 * timer frame time until it calls Return, which hides the view and hands it back to its pool. The
 * position converter and the return helper are injected, and both must be in place before a view
 * is used.
 */
#include "pinball/cups/cup_score_views.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/exceptions.h"
#include "framework/numbers/ui_number.h"
#include "framework/pools/pool_bind_helpers.h"
#include "pinball/core/pin_ball_game_camera.h"
#include "pinball/cups/cup_procedure.h"
#include "ui/canvases/game_canvas.h"

namespace GameLogic::PinBall {

CupUIPositionConverter::CupUIPositionConverter(std::shared_ptr<PinBallGameCamera> camera,
                                               std::shared_ptr<GameUI::GameCanvas> canvas)
    : camera_(std::move(camera)), canvas_(std::move(canvas)) {}

Engine::Vector2 CupUIPositionConverter::ConvertToUIPosition(Engine::Vector3 scenePosition) const {
  // The result also carries a depth, which is dropped: the canvas point needs x and y alone.
  const Engine::Vector3 screen = camera_->GetCamera()->WorldToScreenPoint(scenePosition);
  return Engine::UI::ScreenPointToLocalPointInRectangle(canvas_->GetGameObject(), {screen.x, screen.y});
}

void CupPopUpView::SetPosition(Engine::Vector3 scenePosition) {
  SetAnchoredPosition(cupUIPositionConverter_->ConvertToUIPosition(scenePosition));
}

void CupPopUpView::Return() {
  Hide();
  // The helper comes from the pool, so a view made outside one can't return itself. By the time
  // this throws, the view is already hidden.
  if (autoReturn_ == nullptr)
    throw GameFramework::NullReferenceException(GetGameObject().Name() +
                                                ": returned before its pool gave it a return helper");
  autoReturn_->ReturnToPool(this);
}

void CupScorePopUpView::SetUpHook_() {
  if (cupScoreNumber_ != nullptr) {
    cupScoreNumber_->SetUp();
    cupScoreNumber_->SetNumber(0);
  }
  timer_.SetIntervalEvent([this] { Return(); });
  // The timer is given hideTime_ here and nowhere else in the class, so a changed value must be
  // set before set-up to count.
  timer_.SetIntervalTime(hideTime_);
}

void CupScorePopUpView::ShowScore(int score) {
  Show();
  if (cupScoreNumber_ != nullptr) cupScoreNumber_->SetNumber(score);
  // A pooled view is used again and again; rewinding gives each showing its full time instead of
  // what the last one left.
  timer_.Initial();
  timer_.Start();
}

void CupScorePopUpView::Update() { timer_.AddTime(GetRuntime().GetTime().DeltaTime()); }

void GoldCupScoreView::ShowScore(int score) {
  // The base call shows the object first, so the animator is started on a visible view.
  CupScorePopUpView::ShowScore(score);
  score_ = score;
  if (animator_ != nullptr) animator_->Play("Show", -1, 0.0f);
}

void CupHeartView::SetUpHook_() {
  // The two events share one clock: the glide starts at 1 s and the return comes at 2 s, which
  // leaves about one second of movement.
  scheduler_.AddTimeEvent(
      std::make_shared<GameFramework::Timer::TimerEvent>(1.0f, [this] { StartMoveToDestination_(); }));
  scheduler_.AddTimeEvent(std::make_shared<GameFramework::Timer::TimerEvent>(2.0f, [this] { Return(); }));
}

void CupHeartView::ShowHeart() {
  Show();
  scheduler_.Initial();
  scheduler_.Start();
  // The last flight left the view shrunk, so a reused heart has to be put back to full size.
  GetTransform().SetLocalScale(Engine::Vector3::One());
}

void CupHeartView::SetDestination(Engine::Vector3 point) {
  // The point is converted once, here; the heart flies to that place on the canvas even if the
  // camera moves later.
  destination_ = cupUIPositionConverter_->ConvertToUIPosition({point.x, point.y, 0.0f});
}

void CupHeartView::Return() {
  CupPopUpView::Return();
  // The flag is cleared before the listener runs, so a listener that takes this view out of the
  // pool again finds it at rest. Left set, it would make the next heart glide without its
  // one-second wait.
  moveToDestination_ = false;
  onReachDestination_.Invoke();
}

void CupHeartView::Update() {
  const float deltaTime = GetRuntime().GetTime().DeltaTime();
  // The scheduler goes first: the event at 1 s lets the heart move in the same frame, and the
  // return at 2 s clears the flag that the next line tests.
  scheduler_.AddTime(deltaTime);
  if (!moveToDestination_ || rectTransform_ == nullptr) return;
  const Engine::Vector2 at = rectTransform_->AnchoredPosition();
  const float move = moveSpeed_ * deltaTime;
  // Each frame covers a share of the distance left, so the heart slows as it nears its goal. With
  // frames of 0.02 s the share is 3.5 * 0.02 = 0.07: a heart 100 away moves 7, then 6.51, and
  // after a second has covered about 97 of the 100. Arrival is therefore decided by the clock and
  // not by distance.
  rectTransform_->SetAnchoredPosition(at + (destination_ - at) * move);
  const Engine::Vector3 scale = GetTransform().LocalScale();
  const float shrink = scaleSpeed_ * deltaTime;
  // Shrinks in the same way, to about 0.22 of full size after a second of such frames; z keeps its
  // scale.
  GetTransform().SetLocalScale({scale.x - scale.x * shrink, scale.y - scale.y * shrink, scale.z});
}

namespace {

constexpr int kPopUpDigits = 6;

GameFramework::Numbers::UINumber* AddNumber(Engine::GameObject& view, const std::string& name) {
  Engine::GameObject& number = view.CreateChild(name);
  number.AddComponent<Engine::RectTransform>();
  for (int digit = 0; digit < kPopUpDigits; ++digit)
    number.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
  return number.AddComponent<GameFramework::Numbers::UINumber>();
}

template <class View>
View* AddView(Engine::GameObject& object) {
  auto* view = object.AddComponent<View>();
  view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  return view;
}

}  // namespace

Engine::ObjectTemplate CupScoreViewPoolTemplate() {
  return Engine::ObjectTemplate("CupScoreViewPool",
                                [](Engine::GameObject& object) { AddView<CupScoreViewPool>(object); });
}

Engine::ObjectTemplate CupScoreViewTemplate() {
  return Engine::ObjectTemplate("CupScoreView", [](Engine::GameObject& object) {
    AddView<CupScoreView>(object)->SetParts(AddNumber(object, "cupScoreNumber_"));
  });
}

Engine::ObjectTemplate GoldCupScoreViewTemplate() {
  return Engine::ObjectTemplate("GoldCupScoreView", [](Engine::GameObject& object) {
    auto* view = AddView<GoldCupScoreView>(object);
    GameFramework::Numbers::UINumber* number = AddNumber(object, "cupScoreNumber_");
    Engine::AnimatorSettings animation;
    // "Show" lasts as long as the default hideTime_, 1.5, so the view goes back to the pool as the
    // state ends.
    animation.layers = {{"Base Layer", {{"Idle", 1.0f}, {"Show", 1.5f}}}};
    view->SetParts(number, object.AddComponent<Engine::Animator>(std::move(animation)));
  });
}

Engine::ObjectTemplate CupHeartViewTemplate() {
  return Engine::ObjectTemplate("CupHeartView", [](Engine::GameObject& object) {
    AddView<CupHeartView>(object);
    object.AddComponent<Engine::UI::Image>()->SetSprite(Engine::Sprite("CupHeart"));
  });
}

CupUIModule::CupUIModule()
    : cupScoreViewPool_(CupScoreViewPoolTemplate()),
      cupScoreView_(CupScoreViewTemplate()),
      cupHeartView_(CupHeartViewTemplate()),
      goldCupScoreView_(GoldCupScoreViewTemplate()) {}

namespace {

// Set up and hidden at once; named after its class with its index in the pool.
template <class View>
std::function<void(const GameFramework::PoolObject&)> SetUpPooled(const std::string& name) {
  // The count is shared by all copies of the returned function, while each call of SetUpPooled
  // starts its own. The names in each pool therefore run from 0, as in "CupHeartView0",
  // "CupHeartView1".
  auto made = std::make_shared<int>(0);
  return [made, name](const GameFramework::PoolObject& object) {
    auto view = object.As<View>();
    view->GetGameObject().SetName(name + std::to_string((*made)++));
    // Set-up comes before hiding because a number finds its digits only while they are shown.
    view->SetUp();
    view->Hide();
  };
}

}  // namespace

void CupUIModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  // A singleton, so that the three pools below keep their views under one and the same canvas
  // object.
  ToTemplate(k.Bind<CupScoreViewPool>(), cupScoreViewPool_).InSingletonScope();
  k.Bind<CupUIPositionConverter>().ToSelf().InSingletonScope();
  // The three pools are bound as the same type, SceneObjectPool, and are told apart by the tag in
  // SetInjectTarget alone; a new pool needs a tag of its own.
  ToSceneObjectPool<CupScoreView>(k.Bind<GameFramework::SceneObjectPool>(), cupScoreView_)
      .GetPoolRepositoryFromObject<CupScoreViewPool>()
      .SetPoolCapacity(10)
      .OnPoolObjectActivation(SetUpPooled<CupScoreView>("CupScoreView"))
      .SetInjectTarget<CupScoreViewPoolTag>();
  ToSceneObjectPool<CupHeartView>(k.Bind<GameFramework::SceneObjectPool>(), cupHeartView_)
      .GetPoolRepositoryFromObject<CupScoreViewPool>()
      .SetPoolCapacity(6)
      .OnPoolObjectActivation(SetUpPooled<CupHeartView>("CupHeartView"))
      .SetInjectTarget<CupHeartViewPoolTag>();
  ToSceneObjectPool<GoldCupScoreView>(k.Bind<GameFramework::SceneObjectPool>(), goldCupScoreView_)
      .GetPoolRepositoryFromObject<CupScoreViewPool>()
      .SetPoolCapacity(7)
      .OnPoolObjectActivation(SetUpPooled<GoldCupScoreView>("GoldCupScoreView"))
      .SetInjectTarget<GoldCupScoreViewPoolTag>();
}

ENGINE_DI_FACTORY(CupUIPositionConverter)

}  // namespace GameLogic::PinBall
