// The join performance on the room's cats and cameras: what is closed from its start, what comes back
// exactly 4 s later, and the cat facing the camera between the two.
#include "petslots/joining/change_pet_slot_effect_facade.h"

#include <gtest/gtest.h>

#include "framework/audio/audio_modules.h"
#include "framework/audio/audio_players.h"
#include "framework/templates/template_binding.h"
#include "petroom/movement/face_target.h"
#include "petslots/joining/change_pet_slot_effect_views.h"
#include "petslots/recording_strip.h"
#include "support/recording_change_pet_slot_effect.h"
#include "support/room_cats.h"
#include "support/touch_switch.h"
#include "ui/backkey/escape_observers.h"
#include "ui/cameras/camera_rig.h"

namespace {

using namespace GameLogic::PetSlotSystem;
using Calls = std::vector<std::string>;

// Puts real views, cats and cameras around the facade, but replaces the touch switch, the rolling
// lock and the room UI handler with recorders. They and the three event callbacks write to one
// recorder, so a single list shows the order among them.
class ChangePetSlotEffectFacadeTest : public ::testing::Test {
 protected:
  ChangePetSlotEffectFacadeTest() {
    // Both audio bindings have to exist before the game sound player is taken from the kernel
    // below.
    GameFramework::TemplateBindingExtension::ToTemplate(rig_.kernel.Bind<GameFramework::Audio::SoundPlayer>(),
                                                        GameFramework::Audio::SoundPlayerTemplate(), "test");
    rig_.kernel.Bind<GameFramework::Audio::SoundPackage>().ToConstant(
        std::make_shared<GameFramework::Audio::SoundPackage>());
    parent_ =
        ChangePetSlotParentViewTemplate().Instantiate(rig_.runtime).GetComponent<ChangePetSlotParentView>();
    // A spot away from the origin, so that a cat moved to the entrance can be told from one left
    // at zero.
    parent_->GetTransform().SetPosition({1, 0, 2});
    parent_->SetGameSoundPlayer(rig_.kernel.Get<GameFramework::Audio::GameSoundPlayer>());
    effect_ =
        ChangePetSlotEffectViewTemplate().Instantiate(rig_.runtime).GetComponent<ChangePetSlotEffectView>();
    facade_ = std::make_shared<ChangePetSlotEffectFacade>(
        Engine::ComponentHandle<ChangePetSlotParentView>(parent_).Share(),
        Engine::ComponentHandle<ChangePetSlotEffectView>(effect_).Share(), cats_.container,
        TestSupport::RecordingTouchSwitch(recorder_,
                                          std::make_shared<TestSupport::RecordingRolling>(recorder_)),
        std::make_shared<TestSupport::RecordingChangePetSlotEffectHandler>(recorder_), petCamera_, cameras_,
        escape_);
    facade_->SetUp();
    gained_ = escape_->RegisterGainPetEvent([this] { recorder_->Record("GainPetEvent"); });
    started_ = facade_->RegisterOnPerformanceStartEvent([this] { recorder_->Record("Start"); });
    ended_ = facade_->RegisterOnPerformanceEndEvent([this] { recorder_->Record("End"); });
  }
  // Clears the recorder first, so the answer holds the calls of this update and not those of
  // earlier ones.
  Calls Frame(float deltaTime) {
    recorder_->Clear();
    facade_->OnUpdate(deltaTime);
    return recorder_->Calls();
  }
  // Dereferences what the container returns, so the slot must hold a cat; the tests use 0 to 2.
  GameLogic::PetRoomSystem::PetPresenter& Cat(int slot) const {
    return *cats_.container->GetPetOfSlotIndex(slot);
  }
  Engine::Vector3 LookTarget(int slot) const { return Cat(slot).GetPetView()->GetFaceTarget().LookTarget(); }

  // Stands first because the cameras and the cats below are initialized from it, and members are
  // built in declaration order.
  TestSupport::CameraRig rig_;
  std::shared_ptr<GameUI::CameraSwitcher> cameras_ = TestSupport::ReadyCameraSwitcher(rig_);
  std::shared_ptr<GameUI::PetCamera> petCamera_ = rig_.kernel.Get<GameUI::PetCamera>();
  TestSupport::RoomCats cats_{rig_.runtime, 3};
  std::shared_ptr<TestSupport::CallRecorder> recorder_ = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GameUI::MainPetRoomEscapeObserver> escape_ =
      std::make_shared<GameUI::MainPetRoomEscapeObserver>();
  ChangePetSlotParentView* parent_ = nullptr;
  ChangePetSlotEffectView* effect_ = nullptr;
  std::shared_ptr<ChangePetSlotEffectFacade> facade_;
  Engine::Subscription gained_, started_, ended_;
};

}  // namespace

TEST_F(ChangePetSlotEffectFacadeTest, TheEffectHangsHiddenAtTheEntranceSpot) {
  EXPECT_FALSE(effect_->IsActive());
  EXPECT_EQ(effect_->GetGameObject().Parent()->Name(), "gainNewPetEffectPivot_");
  EXPECT_EQ(effect_->GetTransform().LocalPosition(), (Engine::Vector3{0, 0, 0}));
}

TEST_F(ChangePetSlotEffectFacadeTest, TheRoomIsClosedForFourSecondsWhileTheCatFacesTheCamera) {
  facade_->PerformanceChangePetSlotFlow(1);
  // Recorded before any update has run: input is closed by the call itself, not by the first timed
  // step.
  EXPECT_EQ(recorder_->Calls(), (Calls{"TouchRayCast.DisableRayActive", "RollingPetPresenter.LockRolling",
                                       "ChangePetSlotEffectHandler.ClosePetRoomUI(1)"}));
  // Hidden and already moved to the entrance spot, so the cat appears there at 0.1 s.
  EXPECT_FALSE(Cat(1).IsActive());
  EXPECT_EQ(Cat(1).GetPetView()->GetTransform().Position(), (Engine::Vector3{1, 0, 2}));
  EXPECT_FALSE(petCamera_->IsPlayerControlEnabled());

  EXPECT_EQ(Frame(0.05f), Calls{});
  EXPECT_FALSE(Cat(1).IsActive());
  EXPECT_EQ(Frame(0.05f), Calls{"Start"});  // 0.1 s
  EXPECT_TRUE(Cat(1).IsActive());
  EXPECT_TRUE(effect_->IsActive());
  EXPECT_EQ(LookTarget(1), petCamera_->GetCameraWorldPosition());

  // Overwrites the target by hand; the next update has to put the camera position back, which a
  // target set once at the start would not do.
  Cat(1).GetPetView()->GetFaceTarget().SetFaceTarget({9, 9, 9});
  // 0.1 + 3.5 = 3.6 s, still short of the end.
  EXPECT_EQ(Frame(3.5f), Calls{});
  EXPECT_EQ(LookTarget(1), petCamera_->GetCameraWorldPosition()) << "every frame";
  EXPECT_FALSE(petCamera_->IsPlayerControlEnabled());
  // 3.6 + 0.4 = 4.0 s. Touch and rolling are free again before the two events fire, and the room
  // UI comes back last.
  EXPECT_EQ(Frame(0.4f),
            (Calls{"TouchRayCast.EnableRayActive", "RollingPetPresenter.UnlockRolling", "GainPetEvent", "End",
                   "ChangePetSlotEffectHandler.ShowPetRoomUIInformation"}));  // 4.0 s
  EXPECT_TRUE(petCamera_->IsPlayerControlEnabled());
  EXPECT_FALSE(effect_->IsActive());

  // The same overwrite after the end has to survive, even over a long update.
  Cat(1).GetPetView()->GetFaceTarget().SetFaceTarget({9, 9, 9});
  EXPECT_EQ(Frame(10.0f), Calls{});
  EXPECT_EQ(LookTarget(1), (Engine::Vector3{9, 9, 9})) << "the cat walks off on its own";
}

TEST_F(ChangePetSlotEffectFacadeTest, ASecondPerformanceReArmsThePendingSteps) {
  facade_->PerformanceChangePetSlotFlow(0);
  Frame(0.1f);
  Frame(3.0f);
  // Comes 3.1 s into the first performance, whose own end would be due 0.9 s later.
  facade_->PerformanceChangePetSlotFlow(2);
  EXPECT_EQ(Frame(0.1f), Calls{"Start"});
  // 3.6 s after the second start and 6.7 s after the first, so an end left over from the first
  // performance would show up here.
  EXPECT_EQ(Frame(3.5f), Calls{}) << "the end waits 3.9 s from the second start";
  EXPECT_EQ(Frame(0.4f).back(), "ChangePetSlotEffectHandler.ShowPetRoomUIInformation");
}
