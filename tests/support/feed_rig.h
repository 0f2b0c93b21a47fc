#pragma once
// The feeding module over a ring, its symbols and a recording intimacy, as the feed room wires it; frames
// run the way the game runs them.
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "slotgame/animation/lamp_animator_setter.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/feed_room_rig.h"
#include "slotgame/game/feeding_intimacy.h"
#include "slotgame/lamps/lamp_converters.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/shell/feeding.h"
#include "slotgame/show_services.h"
#include "support/call_recorder.h"
#include "ui/tips/screen_frames.h"
#include "ui/widgets/ui_button_view.h"

namespace TestSupport {

namespace Feed = GameLogic::LittlePirrinGame;

// The game's intimacy as a call log.
class RecordingIntimacy : public Feed::IncreaseIntimacyHandler {
 public:
  explicit RecordingIntimacy(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : IncreaseIntimacyHandler(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
        recorder_(std::move(recorder)) {}
  void Init() override { recorder_->Record("IncreaseIntimacyHandler.Init"); }
  void IncreaseIntimacyOf(int amount) override {
    recorder_->Record(fmt::format("IncreaseIntimacyHandler.IncreaseIntimacyOf({})", amount));
  }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

class FeedRig : public FeedRoomTest::ViewRig {
 public:
  // withAwardShows: the ring and the award shows as the main scene binds them, and a real award setter.
  explicit FeedRig(Feed::FeedingSetting setting, bool withAwardShows = false) {
    auto& k = *kernel;
    k.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    k.Bind<Engine::Random>().ToConstant(random);
    k.Bind<TestSupport::CallRecorder>().ToConstant(recorder);
    k.Bind<GameFramework::Audio::GameSoundPlayer>().ToConstant(sound);
    k.Bind<Feed::IncreaseIntimacyHandler>().ToConstant(std::make_shared<RecordingIntimacy>(recorder));
    repository = runtime.CreateObject("UIRepositoryRoot").AddComponent<GameUI::UIRepositoryRoot>();
    k.Bind<GameUI::UIRepositoryRoot>().ToConstant(Engine::DI::NonOwning(repository));
    auto* sprites = runtime.CreateObject("WheelSprites").AddComponent<GameUI::SpriteWareHouse>();
    std::vector<Engine::Sprite> symbols;
    for (int lamp = 0; lamp < Feed::kLampEnumCount; ++lamp) symbols.emplace_back(fmt::format("Lamp{}", lamp));
    sprites->SetSprites(symbols);
    k.Bind<GameUI::SpriteWareHouse>()
        .ToConstant(Engine::DI::NonOwning(sprites))
        .WhenTargetHas<GameUI::WheelSpriteWareHouseTag>();
    if (withAwardShows) {
      SlotGameTest::BindShowServices(k, runtime);
      SlotGameTest::LoadShowModules(kernel, runtime, true);
      k.Bind<Feed::DrawAwardDataStack>().ToSelf().InSingletonScope();
      k.Bind<Feed::AwardDataSetter>().ToSelf().InSingletonScope();
      k.Get<Feed::IBrightLampsView>()->SetUp();
      k.Get<GameLogic::AnimationSystem::LampAnimatorSetter>()->SetUp();
    } else {
      k.Bind<Feed::PositionConverter>()
          .ToConstant(Feed::PositionConverterProvider().Create())
          .Named("WheelPositionConvert");
      k.Bind<Feed::PositionIdAndLampEnumConverter>().ToConstant(
          std::make_shared<Feed::PositionIdAndLampEnumConverter>(random));
      // No round has been drawn: the setter holds no award.
      k.Bind<Feed::AwardDataSetter>().ToConstant(std::make_shared<Feed::AwardDataSetter>(
          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    }
    auto* module = runtime.CreateObject("Modules").AddComponent<Feed::FeedModule>();
    module->SetFeedingSetting(setting);
    module->SetKernel(kernel);
    module->Load();
    k.Get<Feed::WheelLampSpriteSetter>()->SetUp();
    facade = k.Get<Feed::FeedingAwardFacade>();
    sequence = k.Get<Feed::FeedingSequenceHandler>();
    lamps = k.Get<Feed::FeedingLampFacade>();
    facade->SetUp();
    moment = facade->RegisterOnFeedingMoment([this] {
      HeardToCalls_();
      recorder->Record("FeedingMoment");
    });
    end = facade->RegisterOnFeedingEnd([this] {
      HeardToCalls_();
      recorder->Record("FeedingEnd");
    });
  }
  // One frame as the game runs it: the feed room's update, then the engine's streams move the flyers.
  void Frame(float deltaTime) {
    sequence->OnUpdate(deltaTime);
    runtime.Step(deltaTime);
  }
  void Fly(std::vector<Feed::FeedingLamp> flying) {
    sequence->SetFlyingLamps(std::move(flying));
    sequence->Start();
  }
  // Calls and sounds since the last look, in the order they happened.
  std::vector<std::string> Seen() {
    HeardToCalls_();
    std::vector<std::string> seen = recorder->Calls();
    recorder->Clear();
    return seen;
  }
  Engine::GameObject& Repository(const std::string& name) const {
    return *repository->GetGameObject().FindChild(name);
  }

  // Sounds go to their own log; moved into the call log before each listener records.
  void HeardToCalls_() {
    for (const auto& sound : Heard()) recorder->Record("Sound." + sound);
  }

  std::shared_ptr<Engine::DI::Kernel> kernel = std::make_shared<Engine::DI::Kernel>();
  std::shared_ptr<Engine::Random> random = std::make_shared<Engine::Random>(7u);
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  GameUI::UIRepositoryRoot* repository = nullptr;
  std::shared_ptr<Feed::FeedingAwardFacade> facade;
  std::shared_ptr<Feed::FeedingSequenceHandler> sequence;
  std::shared_ptr<Feed::FeedingLampFacade> lamps;
  Engine::Subscription moment, end;
};

}  // namespace TestSupport
