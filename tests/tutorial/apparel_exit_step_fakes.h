/*
 * Lets the last apparel-room tutorial step be built and run without a real apparel room, music
 * player or award draw. BindApparelExitStepFakes is the entry point: it builds the fakes on one
 * shared recorder and binds them as constants, so their calls land in a single log whose order a
 * test can compare. Most overrides just log, while the drawer and the apparel finder also return
 * fixed data: the draw yields an award index and the finder turns an id into a full apparel
 * record. The request objects bound after them satisfy the types a step asks the kernel for. Tests
 * may also skip the kernel and construct the fakes directly from a recorder.
 */
#pragma once
// Fakes of what the pin-ball section's last apparel-room step and its scripted draw drive, writing
// "<Class>.<Operation>" on the test's call log.
#include <fmt/format.h>

#include <memory>
#include <string>

#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/pet_apparel_define.h"
#include "apparel/hints/new_apparel_hints.h"
#include "apparel/room/apparel_room.h"
#include "engine/container/kernel.h"
#include "framework/audio/audio_players.h"
#include "network/commands/apparel_commands.h"
#include "network/commands/currency_commands.h"
#include "network/protocol/net_protocol_requester.h"
#include "network/queued/queued_steps.h"
#include "petroom/pet_room_queue_commands.h"
#include "rewards/definitions/store_item_define.h"
#include "rewards/definitions/treasure_box_definitions.h"
#include "rewards/levelup/pet_level_up_panel.h"
#include "rewards/special_award_card_presenter.h"
#include "rewards/treasure/treasure_box_check_out.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "support/fake_network_panel_view.h"
#include "support/fakes.h"
#include "support/shipped_texts.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/network/pet_room_block.h"

namespace TutorialStepFakes {

using TestSupport::Fake;

// The inherited constructor takes the recorder, which is what lets BindApparelExit and the server
// test build a fake from that one argument. A fake that declares its own constructor must keep
// accepting it.
class ApparelUIFacade : public Fake<GameLogic::ApparelSystem::ApparelUIFacade> {
 public:
  using Fake::Fake;
  void SavePetApparel() override { Note_("SavePetApparel"); }
  void CloseApparelRoomState() override { Note_("CloseApparelRoomState"); }
};

class GameBGMPlayer : public Fake<GameFramework::Audio::GameBGMPlayer> {
 public:
  using Fake::Fake;
  // The clip is logged as its integer value, so a test expects text such as
  // GameBGMPlayer.PlayBGM(1), and renumbering the enum changes the expected logs.
  void PlayBGM(GameFramework::Audio::BGMClip clip) override { NoteCall_("PlayBGM", static_cast<int>(clip)); }
};

class OpenSelectPetNewApparelHintHandler
    : public Fake<GameLogic::ApparelSystem::OpenSelectPetNewApparelHintHandler> {
 public:
  using Fake::Fake;
  void CheckPetRoomUIApparelHint() override { Note_("CheckPetRoomUIApparelHint"); }
};

// Implements the interface directly instead of deriving from Fake, so it keeps its own recorder
// and spells out the class prefix by hand. Renaming the class does not change the logged text.
class PetRoomBlock : public GameUI::IPetRoomBlock {
 public:
  explicit PetRoomBlock(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void Show() override { recorder_->Record("PetRoomBlock.Show"); }
  void Hide() override { recorder_->Record("PetRoomBlock.Hide"); }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

class LevelAwardHandler : public Fake<GameLogic::RewardSystem::LevelAwardHandler> {
 public:
  using Fake::Fake;
  void ResetStartCountAndCoinCount() override { Note_("ResetStartCountAndCoinCount"); }
};

// Draws apparel 10001 from any setting; records the setting's award index.
class TreasureAwardDrawer : public Fake<GameLogic::RewardSystem::TreasureAwardDrawer> {
 public:
  using Fake::Fake;
  // The type is logged before the award index: a setting of type 0 and index 0 gives
  // TreasureAwardDrawer.SetAwardBox(0,0). The setting is not stored, so Draw cannot depend on it,
  // and a wrong box shows up in the log alone.
  void SetAwardBox(GameLogic::RewardSystem::AwardBoxSetting setting) override {
    NoteCall_("SetAwardBox", setting.type, setting.awardIndex);
  }
  // Builds a new award per call and leaves its other fields at their defaults. The draw itself is
  // not logged, so expected call lists show SetAwardBox with no entry for Draw.
  std::shared_ptr<const GameLogic::RewardSystem::StoreItemDefine> Draw() override {
    auto award = std::make_shared<GameLogic::RewardSystem::StoreItemDefine>();
    award->awardIndex = 10001;
    return award;
  }
};

// Every apparel a hat of its id.
class PetApparelInfoFinder : public Fake<GameLogic::ApparelSystem::PetApparelInfoFinder> {
 public:
  using Fake::Fake;
  // No id is unknown here: 10001 comes back as apparel 10001 of type Head, and so would any other
  // number. A test therefore sees which id was looked up through the define's apparelId, while a
  // missing apparel cannot be tried with this fake.
  GameLogic::ApparelSystem::PetApparelDefine FindApparelDefine(int apparelId) const override {
    GameLogic::ApparelSystem::PetApparelDefine define;
    define.apparelId = apparelId;
    define.apparelType = GameLogic::ApparelSystem::ApparelType::Head;
    define.apparelName = "Straw hat";
    define.apparelSprite = Engine::Sprite("hat");
    define.ApparelRarity = GameLogic::ApparelSystem::ApparelRarity::Star3;
    return define;
  }
};

// T is the type the step asks for and F the fake that answers for it. The cast gives the binding a
// pointer of type T, and it fails to compile when the two classes are unrelated.
template <class T, class F>
void BindApparelExit(Engine::DI::Kernel& kernel, const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  kernel.Bind<T>().ToConstant(std::static_pointer_cast<T>(std::make_shared<F>(recorder)));
}

// Pass the recorder the test reads its calls from; with another one the fakes still work but their
// entries do not reach the test's log. In the pairs below the qualified name is the real class and
// the unqualified one is the fake from this namespace.
inline void BindApparelExitStepFakes(Engine::DI::Kernel& k,
                                     const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  namespace Apparel = GameLogic::ApparelSystem;
  BindApparelExit<Apparel::ApparelUIFacade, ApparelUIFacade>(k, recorder);
  BindApparelExit<GameFramework::Audio::GameBGMPlayer, GameBGMPlayer>(k, recorder);
  BindApparelExit<Apparel::OpenSelectPetNewApparelHintHandler, OpenSelectPetNewApparelHintHandler>(k,
                                                                                                   recorder);
  BindApparelExit<GameUI::IPetRoomBlock, PetRoomBlock>(k, recorder);
  BindApparelExit<GameLogic::RewardSystem::LevelAwardHandler, LevelAwardHandler>(k, recorder);
  BindApparelExit<GameLogic::RewardSystem::TreasureAwardDrawer, TreasureAwardDrawer>(k, recorder);
  BindApparelExit<Apparel::PetApparelInfoFinder, PetApparelInfoFinder>(k, recorder);
  // The step's requests: none of the tests of the rig reaches them.
  k.Bind<GameNetwork::SwitchPlayerPetApparelsQueueCommand>().ToConstant(
      std::make_shared<TestSupport::NullBuilt<GameNetwork::SwitchPlayerPetApparelsQueueCommand>>());
  k.Bind<GameLogic::PetRoomSystem::GetPetRoomInfoQueueCommand>().ToConstant(
      std::make_shared<TestSupport::NullBuilt<GameLogic::PetRoomSystem::GetPetRoomInfoQueueCommand>>());
  k.Bind<GameNetwork::UpdateCurrencyDisplayQueueCommand>().ToConstant(
      std::make_shared<TestSupport::NullBuilt<GameNetwork::UpdateCurrencyDisplayQueueCommand>>());
  // Commands listen on a requester from their start: one that sends nothing.
  auto requester = std::make_shared<GameNetwork::NetProtocolRequester>(nullptr, nullptr);
  // Both commands share the one requester made above, which has null for both of its own
  // dependencies. They exist so that a step can be constructed, not to carry a request.
  k.Bind<GameNetwork::AddPlayerPetOwnedApparelsCommand>().ToConstant(
      std::make_shared<GameNetwork::AddPlayerPetOwnedApparelsCommand>(requester, nullptr));
  k.Bind<GameNetwork::AddPlayerCreditCommand>().ToConstant(
      std::make_shared<GameNetwork::AddPlayerCreditCommand>(requester, nullptr));
  // The presenter gets a fake view and an EventInvoker created here, not one taken from the
  // kernel, so time advanced on another invoker does not reach it.
  k.Bind<GameUI::NetworkConnectionPresenter>().ToConstant(
      std::make_shared<GameUI::NetworkConnectionPresenter>(
          std::make_shared<TestSupport::FakeNetworkPanelView>(),
          std::make_shared<GameFramework::Timer::EventInvoker>(), TestSupport::ShippedEnglishTexts()));
  // No box is added here. A test that needs a draw has to fill treasureBoxSetting_ itself, as the
  // server test does for its own instance.
  k.Bind<GameLogic::TutorialSystem::TreasureBoxSettingContents>().ToConstant(
      std::make_shared<GameLogic::TutorialSystem::TreasureBoxSettingContents>());
}

}  // namespace TutorialStepFakes
