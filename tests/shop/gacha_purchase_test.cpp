// A gacha draw from its charge to its cards: the requests of bought and free draws against the embedded
// local server, the refusals that charge nothing, a refused result that keeps no false new mark, and the
// capsule, cards and list timed by explicit frames.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "apparel/apparel_bag.h"
#include "apparel/apparel_definition_tables.h"
#include "apparel/apparel_type_converter.h"
#include "apparel/hints/new_apparel_hints.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/logging/loggers.h"
#include "network/account/account_info.h"
#include "network/queued/queued_steps.h"
#include "network/records/protocol_headers.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "shop/gacha/gasha_pon_animator.h"
#include "shop/gacha/gasha_pon_data_processor.h"
#include "shop/gacha/goods_id_drawer.h"
#include "shop/purchase_draw_store_performer.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "support/call_recorder.h"
#include "support/fakes.h"
#include "support/heard_sounds.h"
#include "support/main_scene_runner.h"
#include "support/reward_fakes.h"
#include "ui/tips/tip_presenters.h"

namespace {

using Strings = std::vector<std::string>;
using GameLogic::IAPSystem::DrawGoodsSetting;
using GameLogic::IAPSystem::DrawGoodsSettingTable;
using GameLogic::IAPSystem::DrawTimesType;
using GameLogic::IAPSystem::GaShaPonAwardType;
using GameLogic::IAPSystem::GaShaPonType;
using GameLogic::IAPSystem::PerformanceGaShaPonData;
using GameLogic::IAPSystem::PurchaseDrawStorePerformer;

// The main scene on its embedded server, with the request paths it sends.
class GachaScene {
 public:
  // The folder name joins the test's own name and the process id, so scenes of different tests, or
  // of test programs running at the same time, do not share files. A start that fails returns
  // early with kernel_ still null, so a test has to assert Started() before it calls Get.
  explicit GachaScene(const std::string& name) {
    folder_ = std::filesystem::temp_directory_path() / ("catgame-gacha-" + name + std::to_string(::getpid()));
    TestSupport::SceneStart start;
    start.petLevel = 2;
    start.petIntimacy = 1000;  // past both tutorials
    start.startDiamonds = 1000;
    started_ = TestSupport::StartInMainScene(runner_, folder_, status_, log_, nullptr, start);
    if (!started_) return;
    for (int i = 0; i < 120; ++i) Rt().Step();
    TestSupport::AnswerDownload(Rt());
    kernel_ = GameFramework::KernelInitializer::GetInstance().GetKernel();
  }
  ~GachaScene() {
    // The scene gives up its own share of the kernel before the runner stops, so this object does
    // not keep the container alive through the shutdown. A failed start can leave runner_ empty,
    // hence the check on the next line.
    kernel_.reset();
    if (runner_) TestSupport::StopMainScene(runner_, folder_);
  }
  bool Started() const { return started_; }
  // The text written while starting, streamed behind the assertion on Started() to tell why a
  // scene did not come up.
  std::string Status() const { return status_.str(); }
  // "http://127.0.0.1:PORT/" of the embedded server.
  std::string ServerAddress() const { return runner_->ServerBaseAddress(); }
  Engine::Runtime& Rt() { return runner_->GetRuntime(); }
  template <class T>
  std::shared_ptr<T> Get() {
    // Resolves through the kernel of the running scene, taken at the end of a successful start.
    // After a failed start the pointer is null and this call must not be made.
    return kernel_->Get<T>();
  }
  void Frames(int count) {
    // Frames run on the calling thread, so the scene stands still between two calls. That lets a
    // test step in at a chosen moment, for example between a draw and the sending of its results.
    for (int i = 0; i < count; ++i) Rt().Step();
  }
  // Forgets the requests sent so far.
  void ClearSent() { log_->Clear(); }
  // The paths of the requests sent since the last clear, in order.
  Strings Sent() const {
    Strings paths;
    for (const auto& line : log_->Lines()) {
      const auto status = line.text.find("[Status]:Send [URL]:");
      if (status == std::string::npos) continue;
      const auto content = line.text.find(" [Content]:", status);
      // The marker searched for above is 20 characters long, so the address starts at status + 20
      // and runs up to the content mark. If the marker's wording changes, both 20s have to change
      // with it.
      const std::string url = line.text.substr(status + 20, content - status - 20);
      paths.push_back(url.substr(url.rfind('/') + 1));
    }
    return paths;
  }
  bool Logged(const std::string& text) const { return log_->Contains(text); }
  // The log's warnings and errors, for a failed check's message.
  std::string Problems() const {
    std::string problems;
    for (const auto& line : log_->Lines())
      if (line.level >= Logging::LogLevelEnum::Warn) problems += line.text + "\n";
    return problems;
  }
  bool Shown(const std::string& path) {
    Engine::GameObject* object = Rt().Find(path);
    // An object that does not exist counts as not shown, and so does one whose parent is switched
    // off, because the check covers the whole hierarchy above it.
    return object != nullptr && object->ActiveInHierarchy();
  }
  std::string TextOf(const std::string& path) {
    Engine::GameObject* object = Rt().Find(path);
    // A missing object reads as empty text, but an object that is found must carry a Text
    // component, as the result is used without a check.
    return object == nullptr ? "" : object->GetComponent<Engine::UI::Text>()->GetText();
  }
  bool Click(const std::string& path) {
    // The click goes through the event system by path, so any result other than Clicked comes back
    // as false. Tests assert on it where the next steps depend on the click.
    return Rt().Extension<Engine::UI::EventSystem>().Click(path) == Engine::UI::ClickResult::Clicked;
  }
  // Presses the award card's button while it shows; the number of cards closed.
  int CloseCards() {
    int closed = 0;
    // The bound of 20 ends the loop if a card never goes away, and a button that cannot be clicked
    // ends it too. Either way the returned count differs from the number a test expects, so the
    // failure shows there.
    while (Shown("SpecialAwardCardView") && closed < 20) {
      Frames(150);  // the exchange panel holds the button off for a while
      if (!Click("SpecialAwardCardView/goToHouseButton_")) break;
      ++closed;
      Frames(2);
    }
    return closed;
  }

 private:
  std::filesystem::path folder_;
  std::ostringstream status_;
  std::unique_ptr<CatGame::Runner> runner_;
  std::shared_ptr<Logging::MemoryLogger> log_ = std::make_shared<Logging::MemoryLogger>();
  std::shared_ptr<Engine::DI::Kernel> kernel_;
  bool started_ = false;
};

// The diamonds the server holds, asked anew.
int Diamonds(GachaScene& scene) {
  // Asking sends a GetAccountInfo request of its own. Tests therefore call this before ClearSent,
  // or after they have compared Sent(), or the extra request would land in the list they check.
  // The five frames give the answer time to reach AccountInfo, which is read afterwards.
  auto ask = scene.Get<GameNetwork::GetAccountInfoQueueCommand>();
  ask->Execute();
  scene.Frames(5);
  return scene.Get<GameNetwork::AccountInfo>()->CurrentDiamonds;
}

// One scene runs three draws in turn: a yarn one that the balance cannot pay, a bought diamond one
// and a free diamond one. They share the cat's bag and the balance, so the later two read the
// balance anew instead of assuming the starting 1000.
TEST(PurchaseDrawStorePerformer, AnApparelDrawIsChargedDrawnGrantedAndShownAndAFreeOneIsNotCharged) {
  GachaScene scene("apparel");
  ASSERT_TRUE(scene.Started()) << scene.Status();
  auto performer = scene.Get<PurchaseDrawStorePerformer>();
  auto processor = scene.Get<GameLogic::IAPSystem::GaShaPonDataProcessor>();
  auto bag = scene.Get<GameLogic::ApparelSystem::GetSpecificPlayerPetApparelsHolder>();
  ASSERT_EQ(Diamonds(scene), 1000);

  // Twenty yarn do not pay a yarn ten-draw: one request, the tip, nothing else.
  scene.ClearSent();
  performer->PurchaseApparelDrawGoods(0, 13000, DrawTimesType::TenTimes, GaShaPonType::YarnDrawApparel);
  scene.Frames(30);
  EXPECT_EQ(scene.Sent(), Strings{"PurchaseStoreItem"});
  EXPECT_TRUE(scene.Shown("SimpleTipView"));
  EXPECT_EQ(scene.TextOf("SimpleTipView/title_"), "金幣不足");
  EXPECT_FALSE(scene.Shown("DrawUnboxView"));
  // A refused purchase has to leave the performer idle, since a draw asked for while another is
  // still running is turned away without a request.
  EXPECT_FALSE(performer->IsDrawing());
  ASSERT_TRUE(scene.Click("SimpleTipView/confirmBtn_"));

  // A bought diamond ten-draw: charged, the cat's bag read, the results granted, the bag read again.
  struct Draw {
    std::function<void()> start;
    bool bought;
  };
  // The same checks run for both ways in. The first goes through the purchase and the second
  // enters at DrawApparel, behind the charge, so the two differ in the first request, the logged
  // goods name and the price taken.
  for (const Draw& draw : {Draw{[&] {
                                  performer->PurchaseApparelDrawGoods(0, 11000, DrawTimesType::TenTimes,
                                                                      GaShaPonType::DiamondDrawApparel);
                                },
                                true},
                           Draw{[&] {
                                  performer->DrawApparel(0, 11000, DrawTimesType::TenTimes,
                                                         GaShaPonType::DiamondDrawApparel);
                                },
                                false}}) {
    // Read before the log is cleared, because the question is a request itself. With a balance of
    // 1000 and repeats worth 5 diamonds, the bought draw has to end at 1000 - 270 + 5 = 735; a
    // free draw from 735 with the same repeats ends at 740.
    const int before = Diamonds(scene);
    scene.ClearSent();
    draw.start();
    scene.Frames(30);
    // The draw is random, so the expectation is built from what the processor says it granted. It
    // is read after the frames have run, when the draw of this pass has been made.
    const auto& granted = processor->GetDrawApparelProtocolData();
    Strings expected;
    if (draw.bought) expected.push_back("PurchaseStoreItem");
    for (const char* path :
         {"GetAccountInfo", "GetSpecificPlayerPetApparels", "GetAccountInfo", "AddPlayerPetItemsAndCurrency"})
      expected.push_back(path);
    // Diamonds travel with the apparel in one request, while yarn and silver vine each have their
    // own, sent only for an amount above zero. One more GetAccountInfo follows if either was sent.
    // A bought draw that owes yarn alone thus makes eight requests: the purchase, the four fixed
    // ones, AddPlayerYarn, GetAccountInfo and the final bag read.
    const auto& owed = granted.AddCurrencyAmountData;
    if (owed.Yarn > 0) expected.push_back("AddPlayerYarn");
    if (owed.SilverVine > 0) expected.push_back("AddPlayerSilverVine");
    if (owed.Yarn > 0 || owed.SilverVine > 0) expected.push_back("GetAccountInfo");
    expected.push_back("GetSpecificPlayerPetApparels");
    EXPECT_EQ(scene.Sent(), expected);
    // ClearSent emptied the log at the start of this pass, so the goods name left by the bought
    // draw cannot be found again in the free one.
    EXPECT_EQ(scene.Logged("Draw35Cloth"), draw.bought);
    // The server took the new apparel into the cat's bag.
    for (int id : granted.AddNewApparelId) {
      const auto& items = bag->GetPetItemDefines();
      EXPECT_TRUE(std::any_of(items.begin(), items.end(), [id](const auto& item) {
        return item.ItemID == id;
      })) << id;
    }
    // The capsule opens, then ten cards, then the list of the ten in draw order.
    EXPECT_TRUE(scene.Shown("DrawUnboxView"));
    EXPECT_TRUE(performer->IsDrawing());
    // The draw is still on its capsule after the 30 frames above. These 150 carry it past the
    // opening clip to the first card.
    scene.Frames(150);
    EXPECT_FALSE(scene.Shown("DrawUnboxView"));
    EXPECT_EQ(scene.CloseCards(), 10);
    ASSERT_TRUE(scene.Shown("DrawApparelResultView"));
    const auto& results = processor->GetPerformanceDrawGaShaPonData();
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(scene.TextOf("DrawApparelResultView/apparelInfo_" + std::to_string(i) + "/apparelName_"),
                results[static_cast<std::size_t>(i)].PetApparelDefine.apparelName);
    // The list is still open here, yet the draw already counts as over: IsDrawing covers the
    // capsule and the cards but not the list.
    EXPECT_FALSE(performer->IsDrawing());
    ASSERT_TRUE(scene.Click("DrawApparelResultView/confirmButtonView_"));
    scene.Frames(2);
    EXPECT_FALSE(scene.Shown("DrawApparelResultView"));
    // The server holds the price taken and the repeats' diamonds given.
    EXPECT_EQ(Diamonds(scene), before - (draw.bought ? 270 : 0) + owed.Diamond);
  }
}

// Another session of the same player (the player's second phone), straight on the embedded server.
class SecondSession {
 public:
  SecondSession(const std::string& address, const std::string& deviceId)
      : client_("127.0.0.1", std::stoi(address.substr(std::string("http://127.0.0.1:").size()))) {
    // This first request goes out without an authorization header because the token is still
    // empty; its answer supplies the token that later requests carry.
    auto answer = Post("GetPlayerID", nlohmann::json{{"DeviceID", deviceId}});
    playerId_ = answer.value("PlayerID", "");
    token_ = answer.value(GameNetwork::ProtocolHeaders::kSessionTokenMember, "");
  }
  // Gives the cat the apparel; the server's Result.
  bool GiveApparel(int petId, int apparelId) {
    // The braces around the id make a JSON array of one element. An answer without a Result, or no
    // usable answer, counts as false, so the caller's assertion fails instead of going on with an
    // apparel that was not given.
    return Post("AddPlayerPetItemsAndCurrency", nlohmann::json{{"PlayerID", playerId_},
                                                               {"PetID", petId},
                                                               {"Apparels", {apparelId}},
                                                               {"Credits", 0},
                                                               {"Diamonds", 0}})
        .value("Result", false);
  }

 private:
  nlohmann::json Post(const std::string& path, const nlohmann::json& body) {
    httplib::Headers headers;
    if (!token_.empty())
      headers.emplace(GameNetwork::ProtocolHeaders::kAuthorization,
                      GameNetwork::ProtocolHeaders::kBearerPrefix + token_);
    // The call blocks until the server has replied, and the scene takes no frame meanwhile. The
    // gift is therefore complete before the draw under test can send its results.
    auto reply =
        client_.Post(("/" + path).c_str(), headers, body.dump(), "application/x-www-form-urlencoded");
    // No connection and a status other than 200 both become an empty object, so the value() calls
    // of the callers fall back to their defaults.
    if (!reply || reply->status != 200) return nlohmann::json::object();
    // With exceptions switched off, a malformed body gives a discarded value instead of throwing
    // out of the parser.
    return nlohmann::json::parse(reply->body, nullptr, false);
  }

  httplib::Client client_;
  std::string playerId_, token_;
};

// The refusal is made real rather than faked: the draw is stopped between its making and its
// sending, a second session gives the cat one of the drawn apparels, and the server then turns
// down the whole request.
TEST(PurchaseDrawStorePerformer, AResultTheServerRefusesLeavesNoNewMarkOnApparelTheCatDoesNotHave) {
  GachaScene scene("refused");
  ASSERT_TRUE(scene.Started()) << scene.Status();
  auto performer = scene.Get<PurchaseDrawStorePerformer>();
  auto processor = scene.Get<GameLogic::IAPSystem::GaShaPonDataProcessor>();
  scene.ClearSent();
  performer->PurchaseApparelDrawGoods(0, 11000, DrawTimesType::TenTimes, GaShaPonType::DiamondDrawApparel);
  // Charged, the bag read and the draw made: the balances are asked before the results go.
  const Strings drawn{"PurchaseStoreItem", "GetAccountInfo", "GetSpecificPlayerPetApparels",
                      "GetAccountInfo"};
  // Frames are taken one at a time so that the loop ends as soon as the fourth request is out,
  // before the results are sent. A larger step could run past that gap and the second session
  // would come too late. After 60 frames it gives up and the next assertion prints the log's
  // problems.
  for (int frame = 0; frame < 60 && scene.Sent().size() < drawn.size(); ++frame) scene.Frames(1);
  ASSERT_EQ(scene.Sent(), drawn) << scene.Problems();
  // Copied by value, because the scene goes on running and the checks below need the ids as they
  // were drawn.
  const std::vector<int> fresh = processor->GetDrawApparelProtocolData().AddNewApparelId;
  // Two new apparels are the least that can show the difference: one that the cat comes to own
  // through the other session, and one that it does not.
  ASSERT_GE(fresh.size(), 2u);
  // Meanwhile the player's other phone gives the cat the first of them, so the server refuses the lot.
  SecondSession phone(scene.ServerAddress(), scene.Rt().GetDevice().DeviceUniqueIdentifier());
  // The first new id is the one handed over, so fresh.front() marks the kept apparel in the checks
  // below.
  ASSERT_TRUE(phone.GiveApparel(0, fresh.front()));
  scene.Frames(30);
  const Strings sent = scene.Sent();
  // The four requests compared above fill places 0 to 3, so the refused grant is expected at place
  // 4. This assertion also keeps that index inside the list.
  ASSERT_GE(sent.size(), 5u);
  EXPECT_EQ(sent[4], "AddPlayerPetItemsAndCurrency");
  EXPECT_EQ(sent.back(), "GetSpecificPlayerPetApparels") << "the bag is read back";

  // Only the apparel the cat really has keeps its mark and its place in the bag.
  auto marks = scene.Get<GameLogic::ApparelSystem::NewApparelHintStatusHandler>();
  auto bag = scene.Get<GameLogic::ApparelSystem::PetApparelBagProtocolHolder>();
  GameLogic::ApparelSystem::ApparelTypeConverter converter;
  // Turns an apparel id into the number of its slot in the apparel room, the same number that ends
  // the panel's name in the last loop.
  auto slot = [&](int id) { return static_cast<int>(converter.ConvertApparelIdToType(id)); };
  // One flag for each slot, all off at first. Several new apparels can fall into one slot, so the
  // marks are checked by id here and by slot later on.
  std::vector<bool> marked(GameLogic::ApparelSystem::kApparelTypeCount, false);
  for (int id : fresh) {
    const bool kept = id == fresh.front();
    EXPECT_EQ(marks->IsContainApparelData(0, slot(id), id), kept) << id;
    EXPECT_EQ(bag->IsApparelContain(0, id), kept) << id;
    if (kept) marked[static_cast<std::size_t>(slot(id))] = true;
  }

  // The cards still play; then the cat's apparel room shows a new mark on that one slot only.
  scene.Frames(150);
  // A refused grant does not cut the show short: the ten drawn results still get their ten cards.
  EXPECT_EQ(scene.CloseCards(), 10);
  ASSERT_TRUE(scene.Click("DrawApparelResultView/confirmButtonView_"));
  scene.Frames(2);
  ASSERT_TRUE(scene.Click("PetSlotButton0/uiButtonView_"));
  scene.Frames(60);
  ASSERT_TRUE(scene.Click("ActivityMenuView/enterApparelRoomButton_"));
  // Opening the room takes an unknown number of frames, so the test polls for the view and stops
  // after 300 at the latest.
  for (int frame = 0; frame < 300 && !scene.Shown("ApparelUIView"); ++frame) scene.Frames(1);
  ASSERT_TRUE(scene.Shown("ApparelUIView")) << scene.Problems();
  scene.Frames(10);
  // Every slot is checked, not just the marked one, so a mark left behind by a refused apparel
  // would show up in its own slot.
  for (int s = 0; s < GameLogic::ApparelSystem::kApparelTypeCount; ++s)
    EXPECT_EQ(scene.Shown("ApparelUIView/ApparelPanelButtonView" + std::to_string(s) + "/newApparelHint_"),
              marked[static_cast<std::size_t>(s)])
        << "slot " << s;
}

// Which cat comes out is random, so each of the three draws works out from the granted data which
// of the two paths it took and builds its expected requests to match.
TEST(PurchaseDrawStorePerformer, ACatDrawJoinsANewCatOrPaysARepeatAndEndsOnItsOneCard) {
  GachaScene scene("cat");
  ASSERT_TRUE(scene.Started()) << scene.Status();
  auto performer = scene.Get<PurchaseDrawStorePerformer>();
  auto processor = scene.Get<GameLogic::IAPSystem::GaShaPonDataProcessor>();
  auto pets = scene.Get<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
  for (int draw = 0; draw < 3; ++draw) {
    const int before = Diamonds(scene);
    scene.ClearSent();
    performer->PurchasePetDrawGoods(11100, GaShaPonType::DiamondDrawPet);
    scene.Frames(30);
    const auto& granted = processor->GetDrawPetProtocolData();
    Strings expected{"PurchaseStoreItem"};
    // A new cat is added and the list of cats is read again before the account. A repeat has no
    // cat to add: if it pays silver vine that is sent and the account read, and then one more
    // account read follows. Such a repeat makes four requests and one without silver vine makes
    // two.
    if (!granted.AddNewPetId.empty()) {
      expected.insert(expected.end(), {"AddNewPet", "GetPlayerPetList", "GetAccountInfo"});
      EXPECT_TRUE(pets->IsPlayerOwnedPet(granted.AddNewPetId.front()));
    } else {
      if (granted.AddCurrencyAmountData.SilverVine > 0)
        expected.insert(expected.end(), {"AddPlayerSilverVine", "GetAccountInfo"});
      expected.push_back("GetAccountInfo");
    }
    EXPECT_EQ(scene.Sent(), expected) << "draw " << draw;
    EXPECT_TRUE(scene.Logged("Draw35Pet"));
    scene.Frames(150);
    EXPECT_EQ(scene.CloseCards(), 1) << scene.Problems();
    EXPECT_FALSE(scene.Shown("DrawApparelResultView")) << "one result ends with its card";
    EXPECT_FALSE(performer->IsDrawing());
    // A cat draw costs 100 and returns no diamonds on either path, so three draws take the balance
    // from 1000 to 900, 800 and 700.
    EXPECT_EQ(Diamonds(scene), before - 100);
  }
}

// The animation as the performer sees it: it plays until told otherwise.
class FakeGaShaPonAnimator : public TestSupport::NullBuilt<GameLogic::IAPSystem::GaShaPonAnimator> {
 public:
  bool IsPlaying() const override { return playing; }
  // No method here turns the flag off again, so a draw that got as far as its animation would
  // leave IsDrawing true and fail the last check of a case that began idle.
  void StartAnimation() override { playing = true; }
  bool playing = false;
};

struct RecordingTipView : GameUI::ISimpleTipView {
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  void SetTitle(const std::string& text) override { title = text; }
  void PlaySound(GameFramework::Audio::SoundClip) override {}
  // The title is noted when the tip is shown, not when it is set, so a tip that is prepared but
  // not opened leaves no entry.
  void Show() override { opened.push_back(title); }
  void Hide() override {}
  std::string title;
  Strings opened;
  Engine::SingleListener<> confirm;
};

TEST(PurchaseDrawStorePerformer, ADrawThatCannotBeDrawnOrStartsDuringTheAnimationSendsNothing) {
  // The flag bought picks the way in. A machine that cannot draw gives the tip "Purchase error."
  // to a buyer and stays silent for a free draw, and a draw asked for while another plays is
  // silent in both.
  struct Case {
    int settingId;
    bool animating;
    bool bought;
    Strings tips;
  };
  // Setting 1 draws on weight form 3, which has no weights; 2 is missing; 4 is fine but the last draw's
  // cards still show.
  for (const Case& c : {Case{1, false, true, {"Purchase error."}}, Case{2, false, true, {"Purchase error."}},
                        Case{1, false, false, {}}, Case{4, true, true, {}}, Case{4, true, false, {}}}) {
    // Each case builds its own machines, drawer and animator, so a flag or tip from one case
    // cannot reach the next.
    auto machine = [](int id, int form) {
      DrawGoodsSetting setting;
      setting.DrawGoodsId = id;
      setting.DrawOnceCostId = 3001;
      setting.DrawTenTimesCostId = 3002;
      setting.UsingProbabilityIndex = form;
      return setting;
    };
    auto table =
        std::make_shared<DrawGoodsSettingTable>(std::vector<DrawGoodsSetting>{machine(1, 3), machine(4, 0)});
    auto apparels = std::make_shared<GameLogic::ApparelSystem::ApparelDefinitionTable>();
    apparels->AddApparelDefinition({});
    apparels->AddDrawGoodsProbability(0, 1, 1, 1);
    auto drawer = std::make_shared<GameLogic::IAPSystem::GoodsIDDrawer>(
        apparels, std::make_shared<GameLogic::PetRoomSystem::DrawPetProbabilityTable>(), nullptr);
    auto animator = std::make_shared<FakeGaShaPonAnimator>();
    animator->playing = c.animating;
    auto tipView = std::make_shared<RecordingTipView>();
    // Every command is missing: a request would fail the test.
    PurchaseDrawStorePerformer performer(table, drawer, nullptr, nullptr, nullptr, animator, nullptr, nullptr,
                                         nullptr, nullptr,
                                         std::make_shared<GameUI::SimpleTipViewPresenter>(tipView), nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr);
    if (c.bought)
      performer.PurchaseApparelDrawGoods(0, c.settingId, DrawTimesType::TenTimes,
                                         GaShaPonType::DiamondDrawApparel);
    else
      performer.DrawApparel(0, c.settingId, DrawTimesType::Once, GaShaPonType::DiamondDrawApparel);
    EXPECT_EQ(tipView->opened, c.tips) << c.settingId;
    // For the cases that begin idle this shows that no animation was started, and for the others
    // that the running one was left alone.
    EXPECT_EQ(performer.IsDrawing(), c.animating);
  }
}

// The unbox and the list as their presenters drive them.
struct RecordingUnboxView : GameLogic::IAPSystem::IDrawUnboxView {
  explicit RecordingUnboxView(std::shared_ptr<TestSupport::CallRecorder> r) : recorder(std::move(r)) {}
  void SetSpriteData(const GameLogic::IAPSystem::DrawUnboxSpriteData& data) override {
    // The sprites are recorded by name, which lets the test see that upper and lower were not
    // swapped.
    recorder->Record("Unbox",
                     "SetSpriteData(" + data.UpperSprite.Name() + "," + data.LowerSprite.Name() + ")");
  }
  // The animator test counts on this second: two frames of 0.5 s reach the end of the clip
  // exactly.
  float GetUnboxAnimDurationTime() const override { return 1.0f; }
  void Show() override { recorder->Record("Unbox", "Show"); }
  void Hide() override { recorder->Record("Unbox", "Hide"); }
  void PlayOpenGaShaPonSound() override { recorder->Record("Unbox", "PlayOpenGaShaPonSound"); }
  std::shared_ptr<TestSupport::CallRecorder> recorder;
};

struct RecordingResultView : GameLogic::IAPSystem::IDrawApparelResultView {
  explicit RecordingResultView(std::shared_ptr<TestSupport::CallRecorder> r) : recorder(std::move(r)) {}
  void SetApparelInfo(int index, const Engine::Sprite&, const std::string& name) override {
    // Names are kept in their slots and not in the call list. An index beyond the four slots
    // throws here instead of passing unnoticed.
    names.at(static_cast<std::size_t>(index)) = name;
  }
  void ShowApparelInfo(int) override {}
  void HideApparelInfo(int) override {}
  void ShowConfirmButton() override {}
  void HideConfirmButton() override {}
  int GetApparelInfoAmount() const override { return static_cast<int>(names.size()); }
  void Show() override { recorder->Record("List", "Show"); }
  void Hide() override { recorder->Record("List", "Hide"); }
  void RegisterOnClickConfirmButton(std::function<void()> action) override { confirm = std::move(action); }
  void PlayOnClickConfirmButtonSound() override { recorder->Record("List", "PlayOnClickConfirmButtonSound"); }
  std::shared_ptr<TestSupport::CallRecorder> recorder;
  // The four slots start with a text that no result uses, so a slot the presenter leaves alone can
  // be told from one it has written.
  Strings names = Strings(4, "earlier");
  std::function<void()> confirm = [] {};
};

// The currency and the amount matter for an apparel that is already owned, where they are the
// refund. Apparel("Scarf", true, Diamond, 5) stands for a repeat that pays 5 diamonds.
PerformanceGaShaPonData Apparel(const std::string& name, bool owned,
                                GameUI::CurrencyType currency = GameUI::CurrencyType::Coin, int worth = 0) {
  PerformanceGaShaPonData result;
  result.PetApparelDefine.apparelName = name;
  result.PetApparelDefine.CurrencyType = currency;
  result.PetApparelDefine.CurrencyAmount = worth;
  result.IsAlreadyOwned = owned;
  return result;
}

struct AnimatorRig {
  AnimatorRig() {
    // The two counters start at different amounts, so a refund credited to the wrong one would be
    // seen: 5 diamonds must give 15 and 7 coins 107.
    list->SetUp();
    coins->SetNumber(100);
    diamonds->SetNumber(10);
  }
  // Advances the animator by one frame of the given seconds.
  void Frame(float seconds) { animator.OnUpdate(seconds); }
  // Sounds are appended after the calls, so the result does not tell how a sound and a call were
  // ordered in time. Both records are emptied by reading, and each expectation covers what
  // happened since the last call.
  Strings CallsAndSounds() {
    Strings calls = recorder->Calls();
    for (const auto& sound : sounds.Heard()) calls.push_back("sound " + sound);
    recorder->Clear();
    return calls;
  }

  // Members are built in the order they are declared, and later ones use earlier ones: sounds
  // needs the runtime, card and listView need the recorder, and the animator needs nearly all of
  // them. Moving a member up can hand it something not built yet.
  Engine::Runtime runtime;
  TestSupport::HeardSounds sounds{runtime};
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<TestSupport::FakeSpecialAwardCardPresenter> card =
      std::make_shared<TestSupport::FakeSpecialAwardCardPresenter>(recorder);
  std::shared_ptr<RecordingResultView> listView = std::make_shared<RecordingResultView>(recorder);
  std::shared_ptr<GameLogic::IAPSystem::DrawApparelResultPresenter> list =
      std::make_shared<GameLogic::IAPSystem::DrawApparelResultPresenter>(listView);
  std::shared_ptr<GameLogic::LittlePirrinGame::GameCurrencyPresenter> coins =
      std::make_shared<GameLogic::LittlePirrinGame::GameCurrencyPresenter>();
  std::shared_ptr<GameLogic::LittlePirrinGame::GameCurrencyPresenter> diamonds =
      std::make_shared<GameLogic::LittlePirrinGame::GameCurrencyPresenter>();
  GameLogic::IAPSystem::GaShaPonAnimator animator{
      std::make_shared<GameLogic::PetRoomSystem::ApparelSpecialAwardCardPresenter>(card),
      list,
      coins,
      diamonds,
      std::make_shared<GameLogic::IAPSystem::DrawUnboxPresenter>(
          std::make_shared<RecordingUnboxView>(recorder)),
      sounds.sound,
      nullptr,
      std::make_shared<GameFramework::Timer::EventInvoker>()};
};

// Time moves in hand-made frames, so each boundary can be approached from just below and then
// reached: half the clip and then its end, 0.49 s and then 0.5 s before the sound.
TEST(GaShaPonAnimator, TheCapsuleOpensForItsClipThenOneCardPerResultAndTheListAfterMoreThanOne) {
  AnimatorRig rig;
  const std::vector<PerformanceGaShaPonData> results{Apparel("Hat", false),
                                                     Apparel("Scarf", true, GameUI::CurrencyType::Diamond, 5),
                                                     Apparel("Bell", true, GameUI::CurrencyType::Yarn, 3)};
  rig.animator.SetAnimationData(results);
  rig.animator.SetDrawSpriteData({Engine::Sprite("Upper"), Engine::Sprite("Lower")});
  rig.animator.StartAnimation();
  EXPECT_EQ(rig.CallsAndSounds(),
            (Strings{"Unbox.SetSpriteData(Upper,Lower)", "Unbox.PlayOpenGaShaPonSound", "Unbox.Show"}));
  rig.Frame(0.5f);
  EXPECT_TRUE(rig.CallsAndSounds().empty());
  // The clip lasts 1 s: the capsule goes and the first card comes; the second sound 0.5 s later.
  rig.Frame(0.5f);
  Strings calls = rig.CallsAndSounds();
  // The first three entries are read by index, so the test stops here if fewer were recorded.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], "Unbox.Hide");
  EXPECT_EQ(calls[1], "SpecialAwardCardPresenter.Open");
  EXPECT_EQ(calls[2], "SpecialAwardCardPresenter.SetAwardSprite()");
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SpecialAwardCardPresenter.SetAwardName(Hat)"),
            calls.end());
  // This wait counts from the moment the card opened, not from the start of the capsule, so 0.49 s
  // is still silent and the next 0.01 s completes the half second.
  rig.Frame(0.49f);
  EXPECT_TRUE(rig.CallsAndSounds().empty());
  rig.Frame(0.01f);
  EXPECT_EQ(rig.CallsAndSounds(), Strings{"sound Treasure"});
  EXPECT_TRUE(rig.animator.IsPlaying());

  // The diamond refund shows at once on its counter; the yarn one on none.
  rig.card->ClickButton();
  calls = rig.CallsAndSounds();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SpecialAwardCardPresenter.SetAwardName(Scarf)"),
            calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SpecialAwardCardPresenter.SetConversionTreasure(1,5)"),
            calls.end());
  // The counter held 10 and Scarf is worth 5. The new amount is there without another frame having
  // passed.
  EXPECT_EQ(rig.diamonds->GetCurrentAmount(), 15);
  rig.card->ClickButton();
  // Read and thrown away, so that the calls of the Bell card do not mix with those of the closing
  // one.
  rig.CallsAndSounds();
  EXPECT_EQ(rig.diamonds->GetCurrentAmount(), 15);
  EXPECT_EQ(rig.coins->GetCurrentAmount(), 100);
  // The last card closes into the list; the slot beyond the results keeps what it showed.
  rig.card->ClickButton();
  calls = rig.CallsAndSounds();
  EXPECT_EQ(calls.back(), "List.Show");
  EXPECT_EQ(rig.listView->names, (Strings{"Hat", "Scarf", "Bell", "earlier"}));
  // The animator is done once the list opens. Confirming the list afterwards is the list
  // presenter's work.
  EXPECT_FALSE(rig.animator.IsPlaying());
  rig.listView->confirm();
  EXPECT_EQ(rig.CallsAndSounds(), (Strings{"List.PlayOnClickConfirmButtonSound", "List.Hide"}));

  // One result ends with its card.
  const std::vector<PerformanceGaShaPonData> one{Apparel("Cap", true, GameUI::CurrencyType::Coin, 7)};
  // The same animator is used a second time, which also shows that the three earlier results do
  // not linger: with them still there, closing one card would not end the show.
  rig.animator.SetAnimationData(one);
  rig.animator.StartAnimation();
  // One frame covers the whole clip, so the card opens and the coin refund is added at once: 100 +
  // 7 = 107.
  rig.Frame(1.0f);
  EXPECT_EQ(rig.coins->GetCurrentAmount(), 107);
  rig.CallsAndSounds();
  rig.card->ClickButton();
  calls = rig.CallsAndSounds();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "List.Show"), 0);
  EXPECT_FALSE(rig.animator.IsPlaying());
}

}  // namespace
