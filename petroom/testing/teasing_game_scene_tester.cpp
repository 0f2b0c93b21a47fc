/*
 * Assembles a playable teasing game in a container of its own. Start binds the services, view
 * templates and test players, places the views on the canvas and only then resolves and sets up
 * the game. Update passes the frame time on, and GameStart begins a round with fixed test values.
 * Both do nothing until Start has created the game.
 */
#include "petroom/testing/teasing_game_scene_tester.h"

#include "bubbles/teasing/pet_bubble_teasing_game.h"
#include "bubbles/views/pet_conversation_content_view.h"
#include "bubbles/views/room_bubble_stand_in_views.h"
#include "bubbles/watching/bubble_game_timer.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "framework/call_recorder.h"
#include "framework/logging/game_logger.h"
#include "framework/templates/template_binding.h"
#include "ui/canvases/game_canvas.h"

namespace GameLogic::PetRoomSystem {

namespace Bubbles = PetBubbleSystem;

namespace {
// Passed along with each template binding to name the class that made it.
constexpr const char* kCaller = "TeasingGameSceneTester";
constexpr int kTestPetId = 0;
constexpr int kTestPetSlot = 0;

Engine::ObjectTemplate CanvasTemplate() {
  return Engine::ObjectTemplate("canvasObject_", [](Engine::GameObject& object) {
    object.AddComponent<Engine::UI::Canvas>();
    // The GameCanvas is handed its RectTransform here, while the object is being built, so it is
    // complete when the container delivers it.
    object.AddComponent<GameUI::GameCanvas>()->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  });
}

// The sample view template under the tester's field name.
template <class View>
Engine::ObjectTemplate ViewTemplate(const char* name) {
  return GameFramework::StandInViewTemplate<View>(name);
}
}  // namespace

TeasingGameSceneTester::Settings TeasingGameSceneTester::SampleSettings(Engine::UI::Text* resultText) {
  // The order follows the fields of Settings, since this is aggregate initialization. Two entries
  // take only the factory of a sample template and wrap it under the tester's own field name.
  return {
      CanvasTemplate(),
      Engine::ObjectTemplate("petConversationObject_",
                             Bubbles::PetConversationContentViewTemplate().GetFactory()),
      Engine::ObjectTemplate("bubbleGameTimerObject_", Bubbles::BubbleGameTimerViewTemplate().GetFactory()),
      ViewTemplate<Bubbles::TeasingGameBarView>("teasingBar_"), resultText};
}

TeasingGameSceneTester::TeasingGameSceneTester(Settings settings) : settings_(std::move(settings)) {}

TeasingGameSceneTester::~TeasingGameSceneTester() = default;

void TeasingGameSceneTester::Start() {
  Logging::GameLogger::Initialize();
  kernel_ = std::make_shared<Engine::DI::Kernel>();
  auto& k = *kernel_;
  using Binder = GameFramework::TemplateBindingExtension;
  // The runtime is owned elsewhere, so the container gets a pointer that must not delete it.
  k.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&GetRuntime()));
  k.Bind<GameFramework::CallRecorder>().ToConstant(std::make_shared<GameFramework::CallRecorder>());
  // Singleton scope matters for the canvas and the views: the objects fetched and set up below
  // must be the same ones that later requests to this container return.
  Binder::ToTemplate(k.Bind<GameUI::GameCanvas>(), settings_.canvasObject, kCaller).InSingletonScope();
  Binder::ToTemplate(k.Bind<Bubbles::PetConversationContentView>(), settings_.petConversationObject, kCaller)
      .InSingletonScope();
  Binder::ToTemplate(k.Bind<Bubbles::BubbleGameTimerView>(), settings_.bubbleGameTimerObject, kCaller)
      .InSingletonScope();
  Binder::ToTemplate(k.Bind<Bubbles::TeasingGameBarView>(), settings_.teasingBar, kCaller).InSingletonScope();
  k.Bind<Bubbles::PetBubbleTeasingGame>().ToSelf().InSingletonScope();
  // The test players are bound under their own types and, like the game, created once per
  // container.
  k.Bind<Bubbles::MockTeasingGamePetAnimPlayer>().ToSelf().InSingletonScope();
  k.Bind<Bubbles::MockTeasingGameConversationPlayer>().ToSelf().InSingletonScope();

  auto canvas = k.Get<GameUI::GameCanvas>();
  // Collected as base pointers so that the three different views can go through the same two
  // steps.
  std::shared_ptr<GameFramework::SceneObjectViewBase> views[] = {k.Get<Bubbles::PetConversationContentView>(),
                                                                 k.Get<Bubbles::BubbleGameTimerView>(),
                                                                 k.Get<Bubbles::TeasingGameBarView>()};
  for (const auto& view : views) {
    // Each view is attached to the canvas before its SetUp, so SetUp already finds it in its place
    // in the hierarchy.
    canvas->AddChild(*view);
    view->SetUp();
  }
  // Resolved after the loop, so the views are on the canvas and set up before the game's own SetUp
  // runs.
  teasingGame_ = k.Get<Bubbles::PetBubbleTeasingGame>();
  teasingGame_->SetUp();
  gameEnd_ = teasingGame_->RegisterBubbleGameEndEvent([this](bool won) {
    // The text is optional: with a null pointer the round still plays and its result is simply not
    // shown.
    if (settings_.resultText)
      settings_.resultText->SetText(std::string("Result : ") + (won ? "True" : "False"));
  });
}

void TeasingGameSceneTester::Update() {
  // The null check covers frames before Start has finished.
  if (teasingGame_) teasingGame_->OnUpdate(GetRuntime().GetTime().DeltaTime());
}

void TeasingGameSceneTester::GameStart() {
  // A button press before Start is ignored for the same reason as in Update.
  if (teasingGame_) teasingGame_->GameStart(kTestPetId, kTestPetSlot);
}

}  // namespace GameLogic::PetRoomSystem
