// The gacha room: its carousel (layout, turns, tween, drags, the tutorial's hold), the prices read at each
// opening, the machines' buttons and the probability window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/graphics.h"
#include "framework/localization/localization_text_handler.h"
#include "network/records/store_records.h"
#include "network/serverdata/persistent_data_steps.h"
#include "shop/gacha/draw_goods_panel_handler.h"
#include "shop/gacha/gasha_pon_animator.h"
#include "shop/gacha/gasha_pon_panels.h"
#include "shop/gacha/gasha_pon_probability_tables_presenter.h"
#include "shop/gacha/gasha_pon_room.h"
#include "shop/gasha_pon_room_services.h"
#include "shop/views/gasha_pon_probability_tables_view.h"
#include "shop/views/gasha_pon_room_views.h"
#include "support/call_recorder.h"
#include "support/captured_log.h"
#include "support/fakes.h"
#include "support/heard_sounds.h"
#include "support/shipped_texts.h"
#include "tutorial/tutorial_section.h"
#include "tutorial/tutorial_services.h"
#include "ui/backkey/escape_observers.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameLogic::IAPSystem;
using Strings = std::vector<std::string>;

// The draw buttons' handler: records the machine and the button.
class FakeDrawGoodsPanelHandler : public TestSupport::Fake<DrawGoodsPanelHandler> {
 public:
  using Fake::Fake;
  void SetGaShaPonState(int drawGoodsId, GaShaPonType type) override {
    // The machine type is recorded as its number, and the expected calls below read it so: 0
    // diamond apparel, 1 diamond cat, 2 yarn apparel, 3 yarn cat.
    NoteCall_("SetGaShaPonState", drawGoodsId, static_cast<int>(type));
  }
  void OnClickOnceButtonEvent() override { Note_("OnClickOnceButtonEvent"); }
  void OnClickTenTimesButtonEvent() override { Note_("OnClickTenTimesButtonEvent"); }
  // Left empty so that the updates of each frame do not fill the call list.
  void OnUpdate(float) override {}
};

class FakeDrawApparelResultPresenter : public TestSupport::NullBuilt<DrawApparelResultPresenter> {
 public:
  // The presenter is built on null parts, so its set-up is replaced by one that touches none of
  // them.
  void SetUp() override {}
};

// The returned pointer owns nothing: it is made from an empty owner and a bare component address.
// The object belongs to the runtime, so the pointer is good only as long as the runtime lives, and
// copies of it do not extend that life.
template <class View>
std::shared_ptr<View> Placed(Engine::Runtime& runtime, const Engine::ObjectTemplate& made) {
  Engine::GameObject& object = made.Instantiate(runtime.CreateObject(made.Name() + "Parent"));
  return {std::shared_ptr<void>{}, object.GetComponent<View>()};
}

GameNetwork::ItemObject Goods(int goodsId, int payment, float price, float premium = 0) {
  GameNetwork::ItemObject item;
  item.GoodsID = goodsId;
  item.PaymentType = payment;
  item.Price = price;
  item.Premium = premium;
  return item;
}

struct RoomRig {
  explicit RoomRig(std::vector<DrawGoodsSetting> settings = ShippedMachines()) {
    // The catalogue has to be in the store before the room opens, since the prices are read at
    // that moment. Some of the prices carry fractions to show that they are cut and not rounded.
    auto package = std::make_shared<GameNetwork::GetStoreInfoResultPackage>();
    package->Stores.push_back({"",
                               "Cloth",
                               {Goods(3001, 1, 30.0f), Goods(3002, 1, 270.7f, 300.9f), Goods(3003, 1, 12.9f),
                                Goods(3004, 3, 10), Goods(3005, 3, 90, 100), Goods(3006, 3, 30)}});
    store->SetNetProtocolPackage(package);
    table = std::make_shared<DrawGoodsSettingTable>(std::move(settings));
    for (GameUI::SoundingView* view : std::initializer_list<GameUI::SoundingView*>{
             roomView.get(), diamondApparelView.get(), diamondPetView.get(), yarnApparelView.get(),
             yarnPetView.get()})
      view->SetGameSoundPlayer(sounds.sound);
    // These numbers are the carousel slots that the tests compare: 0 the diamond cat, 1 the yarn
    // cat, 2 the diamond apparel and 3 the yarn apparel. Changing the order here changes each
    // expected middle and dot.
    roomView->SetPanel(*diamondPetView, 0);
    roomView->SetPanel(*yarnPetView, 1);
    roomView->SetPanel(*diamondApparelView, 2);
    roomView->SetPanel(*yarnApparelView, 3);
    roomView->AddChild(*tablesView);
    // The room is set up after its panels and the tables window have been put into it, and the
    // panels follow with their own set-up.
    roomView->SetUp();
    for (GameFramework::ScreenViewBase* panel : std::initializer_list<GameFramework::ScreenViewBase*>{
             diamondApparelView.get(), diamondPetView.get(), yarnApparelView.get(), yarnPetView.get(),
             tablesView.get()})
      panel->SetUp();
    auto paymentObject = Placed<GameUI::SpriteWareHouse>(
        runtime, Engine::ObjectTemplate("Payments", [](Engine::GameObject& object) {
          // The place in this list is the payment type of a catalogue row. Payment 1 therefore
          // shows Diamond and payment 3 shows Yarn, so the order must be kept.
          object.AddComponent<GameUI::SpriteWareHouse>()->SetSprites(
              {Engine::Sprite("USD"), Engine::Sprite("Diamond"), Engine::Sprite("Coin"),
               Engine::Sprite("Yarn")});
        }));
    facade = std::make_shared<GaShaPonFacade>(
        room, std::make_shared<DiamondDrawApparelPanelPresenter>(diamondApparelView, texts),
        std::make_shared<DiamondDrawPetPanelPresenter>(diamondPetView),
        std::make_shared<YarnDrawApparelPanelPresenter>(yarnApparelView),
        std::make_shared<YarnDrawPetPanelPresenter>(yarnPetView),
        std::make_shared<GaShaPonProbabilityTablesPresenter>(tablesView), draws,
        std::make_shared<FakeDrawApparelResultPresenter>(), table, store, paymentObject, escape);
    facade->SetUp();
    // The escape events and the room's exit write into one recorder, which lets a test check their
    // order as well. The lambdas hold this rig's address, so a rig must stay where it was built.
    escapeOpen = escape->RegisterEnterGaShaPonRoomEvent([this] { recorder->Record("Escape", "Open"); });
    escapeClose = escape->RegisterCloseGaShaPonRoomEvent([this] { recorder->Record("Escape", "Close"); });
    facade->RegisterExitGaShaPonRoomEvent([this] { recorder->Record("Room", "Exit"); });
  }
  // Static, so that a test can take the list, remove a machine and build a rig from the rest. The
  // cat machines name the same goods for both draws, as their panels have one button.
  static std::vector<DrawGoodsSetting> ShippedMachines() {
    auto machine = [](int id, int once, int ten) {
      DrawGoodsSetting setting;
      setting.DrawGoodsId = id;
      setting.DrawOnceCostId = once;
      setting.DrawTenTimesCostId = ten;
      return setting;
    };
    return {machine(11000, 3001, 3002), machine(11100, 3003, 3003), machine(13000, 3004, 3005),
            machine(11101, 3006, 3006)};
  }
  Engine::GameObject& Part(const std::string& path) {
    // The path must exist under the room, because the result of the search is used without a
    // check.
    return roomView->GetTransform().Find(path)->GetGameObject();
  }
  // The active slots with their x, left to right as laid out.
  std::vector<std::pair<int, float>> Showing() {
    std::vector<std::pair<int, float>> showing;
    for (int i = 0; i < 4; ++i) {
      Engine::GameObject& slot = Part("allPanels_" + std::to_string(i));
      // The active flag picks the panels and the sort puts them in order of position, so an
      // expected value reads like the screen, from left to right.
      if (slot.ActiveSelf()) showing.push_back({i, slot.GetRectTransform()->AnchoredPosition().x});
    }
    std::sort(showing.begin(), showing.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return showing;
  }
  int LitDot() {
    // Gives the number of the lit dot, -1 if none is lit and -2 if more than one is. Comparing the
    // result with a slot number thus also proves that the other dots are dark.
    int lit = -1;
    for (int i = 0; i < 4; ++i)
      if (Part("pageLocationPoints_" + std::to_string(i)).ActiveSelf()) lit = lit == -1 ? i : -2;
    return lit;
  }
  // Calls the button's own handler without a pointer position, so the click reaches a button even
  // where its panel is not the one in the middle.
  void Click(Engine::GameObject& object) { object.GetComponent<GameUI::UIButtonView>()->InvokeOnClick(); }
  void Click(const std::string& path) { Click(Part(path)); }
  // One frame: the input of the frame, then the room's update.
  void Frame(float seconds = 1.0f / 60) {
    // The update comes first so that it still sees the presses and moves a test has set for this
    // frame; the input frame is closed after it.
    facade->OnUpdate(seconds);
    runtime.GetInput().EndFrame();
  }
  int Middle() {
    // The comparison with zero is exact on purpose. A panel still sliding is not in the middle, so
    // -1 comes back until the turn has fully ended.
    for (auto [slot, x] : Showing())
      if (x == 0) return slot;
    return -1;
  }

  // Declared before the views, which are objects inside it and are built by the initializers
  // below.
  Engine::Runtime runtime;
  TestSupport::HeardSounds sounds{runtime};
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GaShaPonRoomView> roomView = Placed<GaShaPonRoomView>(runtime, GaShaPonRoomViewTemplate());
  std::shared_ptr<DiamondDrawApparelPanelView> diamondApparelView =
      Placed<DiamondDrawApparelPanelView>(runtime, DiamondDrawApparelPanelViewTemplate());
  std::shared_ptr<DiamondDrawPetPanelView> diamondPetView =
      Placed<DiamondDrawPetPanelView>(runtime, DiamondDrawPetPanelViewTemplate());
  std::shared_ptr<YarnDrawApparelPanelView> yarnApparelView =
      Placed<YarnDrawApparelPanelView>(runtime, YarnDrawApparelPanelViewTemplate());
  std::shared_ptr<YarnDrawPetPanelView> yarnPetView =
      Placed<YarnDrawPetPanelView>(runtime, YarnDrawPetPanelViewTemplate());
  std::shared_ptr<GaShaPonProbabilityTablesView> tablesView =
      Placed<GaShaPonProbabilityTablesView>(runtime, GaShaPonProbabilityTablesViewTemplate());
  std::shared_ptr<GameLogic::TutorialSystem::TutorialProgressRecorder> tutorial =
      std::make_shared<GameLogic::TutorialSystem::TutorialProgressRecorder>(nullptr);
  std::shared_ptr<GaShaPonRoomPresenter> room = std::make_shared<GaShaPonRoomPresenter>(
      roomView, std::make_shared<GaShaPonRoomModel>(std::make_shared<GaShaPonPanelSetting>()), tutorial);
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts = TestSupport::ShippedEnglishTexts();
  std::shared_ptr<GameNetwork::GetStoreInfoProtocolHolder> store =
      std::make_shared<GameNetwork::GetStoreInfoProtocolHolder>();
  std::shared_ptr<DrawGoodsSettingTable> table;
  std::shared_ptr<FakeDrawGoodsPanelHandler> draws = std::make_shared<FakeDrawGoodsPanelHandler>(recorder);
  std::shared_ptr<GameUI::GaShaPonEscapeObserver> escape = std::make_shared<GameUI::GaShaPonEscapeObserver>();
  std::shared_ptr<GaShaPonFacade> facade;
  // Kept as members so that the two subscriptions last as long as the rig and do not end with its
  // constructor.
  Engine::Subscription escapeOpen, escapeClose;
};

using Showing = std::vector<std::pair<int, float>>;

TEST(GaShaPonRoom, OpensAtTheDiamondCatMachineAndTurnsBothWaysAroundTheFour) {
  RoomRig rig;
  EXPECT_FALSE(rig.roomView->IsActive()) << "hidden after the set-up";
  // Reading the sounds also empties them, so what the set-up may have played does not count as the
  // opening's.
  rig.sounds.Heard();
  rig.facade->OpenGaShaPonRoomUI();
  EXPECT_TRUE(rig.roomView->IsActive());
  // Three of the four panels are laid out 840 apart, and slot 2, opposite the middle, is hidden.
  // Slot 3 on the left shows that the row wraps around.
  EXPECT_EQ(rig.Showing(), (Showing{{3, -840}, {0, 0}, {1, 840}}));
  EXPECT_EQ(rig.LitDot(), 0);
  EXPECT_EQ(rig.sounds.Heard(), Strings{"ScaleUI"});
  EXPECT_EQ(rig.recorder->Calls(), Strings{"Escape.Open"});

  struct Case {
    const char* arrow;
    int turns;
    int middle;
  };
  // The right arrow brings the machine on the left into the middle.
  for (const Case& c : {Case{"turnRightButton_", 1, 3}, Case{"turnRightButton_", 2, 2},
                        Case{"turnLeftButton_", 1, 1}, Case{"turnLeftButton_", 4, 0}}) {
    // Opening again puts slot 0 back in the middle, so each case counts its turns from there: two
    // to the right give 3 and then 2, and four to the left come round to 0.
    rig.facade->OpenGaShaPonRoomUI();
    for (int i = 0; i < c.turns; ++i) {
      rig.Click(c.arrow);
      // Half a second is the full length of a turn. With a shorter frame the next arrow would be
      // ignored and the count would be off.
      rig.Frame(0.5f);
    }
    EXPECT_EQ(rig.Middle(), c.middle) << c.arrow << " " << c.turns;
    EXPECT_EQ(rig.LitDot(), c.middle);
  }
}

TEST(GaShaPonRoom, ATurnSlidesThePanelsOverHalfASecondAndIgnoresArrowsMeanwhile) {
  RoomRig rig;
  rig.facade->OpenGaShaPonRoomUI();
  rig.sounds.Heard();
  rig.Click("turnLeftButton_");
  EXPECT_EQ(rig.sounds.Heard(), Strings{"ChangeGashapon"});
  EXPECT_EQ(rig.LitDot(), 1) << "the dot moves at once";
  rig.Frame(0.25f);
  // Ease-out quartic at half time: 1 - 0.5^4 = 0.9375 of -840.
  EXPECT_EQ(rig.Showing(), (Showing{{3, -1627.5f}, {0, -787.5f}, {1, 52.5f}}));
  // Both arrows are pressed in mid-slide. Had one been taken or stored up, slot 1 would not be
  // resting in the middle with a single dot lit after the next quarter second.
  rig.Click("turnLeftButton_");
  rig.Click("turnRightButton_");
  rig.Frame(0.25f);
  // When the slide ends, slot 3 has left on the left side and slot 2 has come in on the right, so
  // three panels are showing again.
  EXPECT_EQ(rig.Showing(), (Showing{{0, -840}, {1, 0}, {2, 840}}));
  EXPECT_EQ(rig.LitDot(), 1);
  rig.Click("turnRightButton_");
  rig.Frame(0.5f);
  EXPECT_EQ(rig.Middle(), 0) << "turning is on again after the tween";
}

// The cases sit on both sides of the limit: exactly 100 stays and 101 turns. A drag to the left
// brings in slot 1 from the right, and one to the right brings in slot 3.
TEST(GaShaPonRoom, ADragOfMoreThanAHundredPixelsByMouseOrOneFingerTurns) {
  struct Case {
    const char* how;
    float distance;  // negative: to the left
    int middle;
  };
  for (const Case& c :
       {Case{"mouse", -100, 0}, Case{"mouse", -101, 1}, Case{"mouse", 101, 3}, Case{"touch", 100, 0},
        Case{"touch", 101, 3}, Case{"touch", -101, 1}, Case{"two touches", -300, 0}}) {
    // Each case gets a new room and new input, so a finger or a turn of the last case cannot carry
    // over.
    RoomRig rig;
    rig.facade->OpenGaShaPonRoomUI();
    Engine::Input& input = rig.runtime.GetInput();
    const std::string how = c.how;
    if (how == "mouse") {
      input.SetMousePosition({500, 300, 0});
      input.PressMouseButton(0);
      // Press, move and release each get a frame of their own, so the room sees a drag develop
      // instead of one jump within a single update.
      rig.Frame();
      input.SetMousePosition({500 + c.distance, 300, 0});
      rig.Frame();
      input.ReleaseMouseButton(0);
      rig.Frame();
    } else {
      input.SetMouseMirrorsFirstTouch(false);  // the fingers alone
      const bool two = how == "two touches";
      input.BeginTouch(1, {500, 300});
      // With a second finger down even a move of 300 must not turn the room, although it is three
      // times the limit.
      if (two) input.BeginTouch(2, {100, 100});
      rig.Frame();
      input.MoveTouch(1, {500 + c.distance, 300});
      rig.Frame();
      input.EndTouch(1);
      if (two) input.EndTouch(2);
      rig.Frame();
    }
    // Lets a turn run to its end. In mid-slide Middle() would give -1 whichever way the room was
    // going.
    rig.Frame(0.5f);
    EXPECT_EQ(rig.Middle(), c.middle) << c.how << " " << c.distance;
  }
}

TEST(GaShaPonRoom, TurningStaysOffAfterATurnWhileThePinBallTutorialRuns) {
  RoomRig rig;
  rig.facade->OpenGaShaPonRoomUI();
  // The section starts before the turn, because it is at the end of the slide that turning is
  // normally allowed again.
  rig.tutorial->StartSection(GameLogic::TutorialSystem::TutorialSection::PinBallGame);
  rig.facade->CalledTurnRightTriggerWithTutorial();
  rig.Frame(0.5f);
  EXPECT_EQ(rig.Middle(), 3);
  // The slide has finished, yet the arrows remain off. The click that follows would otherwise
  // bring slot 2 into the middle.
  EXPECT_FALSE(rig.roomView->IsChangePanelEnabled());
  rig.Click("turnRightButton_");
  rig.Frame(0.5f);
  EXPECT_EQ(rig.Middle(), 3);
  // The tutorial leaves without a sound, the back key told.
  rig.sounds.Heard();
  // The opening has left its own entry in the recorder, so it is cleared for the order of the exit
  // calls to be compared alone.
  rig.recorder->Clear();
  rig.facade->ExitGaShaPonRoomWithTutorial();
  EXPECT_FALSE(rig.roomView->IsActive());
  EXPECT_TRUE(rig.sounds.Heard().empty());
  EXPECT_EQ(rig.recorder->Calls(), (Strings{"Escape.Close", "Room.Exit"}));
}

// The part must exist in the panel and carry a Text component; neither is checked.
std::string TextOf(Engine::GameObject& panel, const std::string& part) {
  return panel.GetTransform().Find(part)->GetGameObject().GetComponent<Engine::UI::Text>()->GetText();
}

TEST(GaShaPonRoom, PricesAreTheCatalogueRowsCutToWholeNumbersAndEachButtonDrawsOnItsMachine) {
  RoomRig rig;
  rig.facade->OpenGaShaPonRoomUI();
  Engine::GameObject& diamondApparel = rig.diamondApparelView->GetGameObject();
  EXPECT_EQ(TextOf(diamondApparel, "consumeOnceCurrencyText_"), "30");
  // The row holds 270.7 and its premium 300.9. Rounding would give 271 and 301, so these two and
  // the 12 from 12.9 tell cutting from rounding.
  EXPECT_EQ(TextOf(diamondApparel, "consumeTenTimesCurrencyText_"), "270");
  EXPECT_EQ(TextOf(diamondApparel, "premiumNumber_"), "300");
  EXPECT_EQ(TextOf(diamondApparel, "guaranteedText_"), "Ten draws: one rare apparel guaranteed.");
  EXPECT_EQ(TextOf(rig.diamondPetView->GetGameObject(), "consumeCurrencyText_"), "12");
  EXPECT_EQ(TextOf(rig.yarnPetView->GetGameObject(), "consumeCurrencyText_"), "30");
  // The icon follows the payment type of the catalogue row, here 1, through the sprite list that
  // the rig placed.
  EXPECT_EQ(diamondApparel.GetTransform()
                .Find("consumeOnceCurrencyIcon_")
                ->GetGameObject()
                .GetComponent<Engine::UI::Image>()
                ->GetSprite()
                .Name(),
            "Diamond");
  EXPECT_EQ(rig.yarnApparelView->GetGameObject()
                .GetTransform()
                .Find("consumeTenTimesCurrencyIcon_")
                ->GetGameObject()
                .GetComponent<Engine::UI::Image>()
                ->GetSprite()
                .Name(),
            "Yarn");

  // Clears what the opening recorded and played, so the lists below hold the five clicks alone.
  rig.recorder->Clear();
  rig.sounds.Heard();
  rig.Click(
      rig.diamondApparelView->GetGameObject().GetTransform().Find("drawOneTimeButton_")->GetGameObject());
  rig.Click(
      rig.diamondApparelView->GetGameObject().GetTransform().Find("drawTenTimeButton_")->GetGameObject());
  rig.Click(rig.diamondPetView->GetGameObject().GetTransform().Find("drawButton_")->GetGameObject());
  rig.Click(rig.yarnApparelView->GetGameObject().GetTransform().Find("drawTenTimeButton_")->GetGameObject());
  rig.Click(rig.yarnPetView->GetGameObject().GetTransform().Find("drawButton_")->GetGameObject());
  // Each click first tells the handler its machine and then presses the button. In the other order
  // the draw would go to the machine chosen before. The single button of a cat machine uses the
  // event for one draw.
  EXPECT_EQ(rig.recorder->Calls(), (Strings{"DrawGoodsPanelHandler.SetGaShaPonState(11000,0)",
                                            "DrawGoodsPanelHandler.OnClickOnceButtonEvent",
                                            "DrawGoodsPanelHandler.SetGaShaPonState(11000,0)",
                                            "DrawGoodsPanelHandler.OnClickTenTimesButtonEvent",
                                            "DrawGoodsPanelHandler.SetGaShaPonState(11100,1)",
                                            "DrawGoodsPanelHandler.OnClickOnceButtonEvent",
                                            "DrawGoodsPanelHandler.SetGaShaPonState(13000,2)",
                                            "DrawGoodsPanelHandler.OnClickTenTimesButtonEvent",
                                            "DrawGoodsPanelHandler.SetGaShaPonState(11101,3)",
                                            "DrawGoodsPanelHandler.OnClickOnceButtonEvent"}));
  EXPECT_EQ(rig.sounds.Heard(), Strings(5, "BestYes"));
}

TEST(GaShaPonRoom, AMachineWithoutItsSettingShowsNoPriceAndDrawsNothingWhileTheOthersWork) {
  // Set up ahead of the room so that an error logged at any point from its building onwards is
  // caught.
  TestSupport::CapturedLog log;
  auto machines = RoomRig::ShippedMachines();
  // Position 1 in the list is machine 11100. The other three keep their settings.
  machines.erase(machines.begin() + 1);  // no cat machine 11100
  RoomRig rig(machines);
  rig.facade->OpenGaShaPonRoomUI();
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Gacha machine 11100 has no draw goods setting."), 1);
  EXPECT_EQ(TextOf(rig.diamondPetView->GetGameObject(), "consumeCurrencyText_"), "");
  rig.recorder->Clear();
  rig.Click(rig.diamondPetView->GetGameObject().GetTransform().Find("drawButton_")->GetGameObject());
  // Not even SetGaShaPonState is recorded, so the handler cannot be left pointing at a machine
  // that has no setting.
  EXPECT_TRUE(rig.recorder->Calls().empty());
  rig.Click("turnRightButton_");
  rig.Frame(0.5f);
  EXPECT_EQ(rig.Middle(), 3) << "the room still turns";
}

TEST(GaShaPonRoom, AProbabilityTableHoldsTheCarouselAndTheExitLeavesWithItsSound) {
  RoomRig rig;
  rig.facade->OpenGaShaPonRoomUI();
  rig.Click(
      rig.yarnPetView->GetGameObject().GetTransform().Find("openProbabilityTableButton_")->GetGameObject());
  Engine::GameObject& tables = rig.tablesView->GetGameObject();
  EXPECT_TRUE(tables.GetTransform().Find("yarnDrawPetProbabilityTable_")->GetGameObject().ActiveSelf());
  // The open window holds the carousel, so a drag over the table does not turn the room behind it;
  // closing the window lets go of it again.
  EXPECT_FALSE(rig.roomView->IsChangePanelEnabled());
  rig.Click(tables.GetTransform()
                .Find("yarnDrawPetProbabilityTable_/yarnDrawPetProbabilityTableExitButton_")
                ->GetGameObject());
  EXPECT_TRUE(rig.roomView->IsChangePanelEnabled());
  rig.recorder->Clear();
  rig.sounds.Heard();
  rig.Click("exitButton_");
  EXPECT_FALSE(rig.roomView->IsActive());
  // Turning is switched off with the room as well, so it has to be allowed again by the next
  // opening.
  EXPECT_FALSE(rig.roomView->IsChangePanelEnabled());
  EXPECT_EQ(rig.recorder->Calls(), (Strings{"Escape.Close", "Room.Exit"}));
  // The player's own exit has a sound, unlike the tutorial's, while the back key and the exit
  // listeners are told in the same order by both.
  EXPECT_EQ(rig.sounds.Heard(), Strings{"No"});
}

}  // namespace
