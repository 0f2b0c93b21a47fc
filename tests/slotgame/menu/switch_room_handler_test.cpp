// The room switch in the running main scene: what each road into a mini-game hides, remembers and resets.
#include "slotgame/menu/switch_room_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "achievements/records/lamp_recorders.h"
#include "apparel/customize/pet_customize_apparel_updater.h"
#include "engine/ui/graphics.h"
#include "network/records/pet_records.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/increase_pet_room_level_holders.h"
#include "petroom/statemachine/pet_room_status.h"
#include "petslots/select_pet_content.h"
#include "petslots/switch_room_facade.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "slotgame/game/slot_game_rig.h"
#include "slotgame/game_system_builder.h"
#include "slotgame/shell/little_game_cat.h"
#include "ui/canvases/canvas_tags.h"
#include "ui/canvases/game_canvas.h"

namespace SlotGameTest {
namespace {

using GameLogic::AchievementSystem::FeedAwardScoreRecorder;
using GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder;
using GameLogic::PetRoomSystem::IncreasePetIntimacyHolder;
using GameLogic::PetRoomSystem::IncreasePetLevelHolder;
using GameLogic::RewardSystem::BeforeStatementPetStateHolder;

struct SwitchRoomRig : SlotGameRig {
  // The selected cat as the server knows it: level 3, intimacy 17, standing in room slot 2.
  void SetSelectedCat() {
    GameNetwork::PetState cat;
    cat.PetID = Get<GameLogic::PetSlotSystem::SelectPetContent>()->GetSelectPetID();
    cat.Level = 3;
    cat.CurrentIntimacy = 17;
    cat.RoomSlot = 2;
    GameNetwork::GetPlayerPetListResultPackage list;
    list.PetStates = {cat};
    Get<GetPlayerPetListProtocolHolder>()->SetPetList(list);
  }
  template <class T, class Tag>
  std::shared_ptr<T> Tagged() {
    Engine::DI::Request request;
    request.service = &typeid(T);
    request.tag = &typeid(Tag);
    return kernel->Resolve<T>(request);
  }
  // The four counters of the currency bar on screen.
  bool AnyCounterShown() {
    for (const char* counter : {"creditView_", "diamondView_", "yarnView_", "silverVineView_"})
      if (Rt().FindAny(counter)->ActiveSelf()) return true;
    return false;
  }
  std::string BarText(const std::string& child) {
    return Rt().FindAny("PetLevelProgressBarView/" + child)->GetComponent<Engine::UI::Text>()->GetText();
  }
};

struct Road {
  const char* name;
  std::function<void(SwitchRoomHandler&)> enter;
  bool slotGame;  // the slot game's road: feeding mode, level-up start, lamp records and game state reset
};

TEST_F(SwitchRoomRig, EachRoadHidesThePetRoomRemembersTheCatAndResetsWhatItsGameStartsFrom) {
  const Road roads[] = {
      {"slot game",
       [](SwitchRoomHandler& h) {
         h.LeavePetRoomToEnterFeedRoom();
         h.EnterFeedRoom();
       },
       true},
      {"pin-ball game", [](SwitchRoomHandler& h) { h.LeavePetRoomToPinBallRoom(); }, false},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    TearDown();
    SetUp();
    SetSelectedCat();
    auto handler = Get<SwitchRoomHandler>();
    int feedingModes = 0;
    const Engine::Subscription feeding = handler->RegisterOnEnterFeedingMode([&] { ++feedingModes; });
    Get<IncreasePetIntimacyHolder>()->AddIntimacy(40);
    Get<FeedAwardScoreRecorder>()->IncreaseAwardScore({90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Get<GameLogic::AchievementSystem::FeedAwardCountRecorder>()->IncreaseAwardAmount(
        {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Get<IncreasePetLevelHolder>()->SetAfterPetLevel(5);
    recorder->Clear();
    Get<GameCurrencyDisplayer>()->EnterPetRoom();  // as the room shows itself after login
    ASSERT_TRUE(AnyCounterShown());

    road.enter(*handler);
    Frames(1);

    EXPECT_FALSE((Tagged<GameUI::GameCanvas, GameUI::PetRoomCanvasTag>()->IsActive()));
    EXPECT_TRUE((Tagged<GameUI::GameCamera, GameLogic::GameSystem::LittleGameCamera>()->IsActive()));
    EXPECT_FALSE(AnyCounterShown());
    // The feed room's cat is dressed from the worn set of the cat in room slot 2.
    EXPECT_EQ(Get<GameLogic::ApparelSystem::PetCustomizeApparelUpdater>()->GetModifyingPetCustomize(),
              Get<LittleGameCatPresenter>()->GetCurrentCustomize());
    EXPECT_EQ(Get<BeforeStatementPetStateHolder>()->GetPetLevel(), 3);
    EXPECT_EQ(Get<BeforeStatementPetStateHolder>()->GetPetIntimacy(), 17);
    EXPECT_EQ(Get<IncreasePetLevelHolder>()->GetIncreasePetLevelAmount(), 2);
    EXPECT_EQ(Get<IncreasePetIntimacyHolder>()->GetIncreaseIntimacyAmount(), 0);

    EXPECT_EQ(feedingModes, road.slotGame ? 1 : 0);
    // The level-up panel's bar starts from the cat's server record.
    EXPECT_EQ(BarText("currentLevel_"), road.slotGame ? "Lv3" : "");
    EXPECT_EQ(BarText("currentIntimacyAmount_").rfind("17/", 0) == 0, road.slotGame);
    EXPECT_EQ(Get<GameLogic::AchievementSystem::FeedAwardCountRecorder>()->GetAwardAmounts()[0],
              road.slotGame ? 0 : 1);
    EXPECT_EQ(Get<FeedAwardScoreRecorder>()->GetTotalAwardScore(), road.slotGame ? 0 : 90);
    EXPECT_EQ(State(), road.slotGame ? "BetState" : "InitState");
  }
}

// The pet card's facade drives the same switch: the slot-game roads raise the pet room's feeding mode and
// start the game's machine, the pin-ball road does neither.
TEST_F(SwitchRoomRig, TheFacadesRoadsRunTheSwitch) {
  using GameLogic::PetSlotSystem::SwitchRoomFacade;
  struct Case {
    const char* name;
    void (SwitchRoomFacade::*enter)();
    int feedingModes;
    const char* state;
  };
  const Case cases[] = {
      {"feed room", &SwitchRoomFacade::EnterFeedRoom, 1, "BetState"},
      {"tutorial feed room", &SwitchRoomFacade::EnterFeedRoomWithoutEscapeObserver, 1, "BetState"},
      {"pin-ball room", &SwitchRoomFacade::EnterPinBallRoom, 0, "InitState"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    SetSelectedCat();
    auto facade = Get<SwitchRoomFacade>();
    int feedingModes = 0;
    const Engine::Subscription feeding = facade->RegisterOnEnterFeedingMode([&] { ++feedingModes; });
    ((*facade).*c.enter)();
    Frames(1);
    EXPECT_EQ(feedingModes, c.feedingModes);
    EXPECT_EQ(State(), c.state);
    EXPECT_FALSE((Tagged<GameUI::GameCanvas, GameUI::PetRoomCanvasTag>()->IsActive()));
    EXPECT_TRUE((Tagged<GameUI::GameCamera, GameLogic::GameSystem::LittleGameCamera>()->IsActive()));
  }
}

}  // namespace
}  // namespace SlotGameTest
