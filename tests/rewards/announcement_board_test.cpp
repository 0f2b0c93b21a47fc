// The announcement board over its real views and presenters: the tabs and rows, a post's detail page and
// its award's claim, and the close, whose first run past the pin-ball tutorial claims the day's login reward.
#include "rewards/announcements/announcement_board.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "facilities/build_facility_setting_table.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "framework/localization/localization_text_handler.h"
#include "network/records/login_award_records.h"
#include "network/records/pet_records.h"
#include "network/serverdata/persistent_data_steps.h"
#include "petroom/awards/gain_award_tip_presenter.h"
#include "petroom/awards/treasure_handlers.h"
#include "petroom/function/function_button_model.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/function/function_ui_view.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "rewards/announcement_facade.h"
#include "rewards/announcements/announcement_definitions.h"
#include "rewards/daily_reward_facade.h"
#include "rewards/localdata/reward_records.h"
#include "rewards/reward_initializers.h"
#include "rewards/reward_room_setters.h"
#include "rewards/views/announcement_views.h"
#include "support/fakes.h"
#include "support/heard_sounds.h"
#include "support/reward_fakes.h"
#include "support/shipped_texts.h"
#include "support/touch_switch.h"
#include "tutorial/tutorial_services.h"
#include "ui/backkey/escape_observers.h"
#include "ui/network/pet_room_block.h"
#include "ui/widgets/ui_button_view.h"

namespace {

namespace Rewards = GameLogic::RewardSystem;
namespace PetRoom = GameLogic::PetRoomSystem;
using Rewards::AnnouncementType;
using Strings = std::vector<std::string>;

// The picture id is set to the post's id, so post 3 is expected to show "row 3" on the board and
// "top 3" on its page. The date is the same for all posts, so it cannot tell them apart.
GameNetwork::Post MakePost(int id, int kind, const std::string& award, int number = 0, int item = 0) {
  GameNetwork::Post post;
  post.ID = id;
  post.AncType = kind;
  post.AwardType = award;
  post.Number = number;
  post.ItemID = item;
  post.ImgID = id;
  post.PostTime = "2026-12-20-10:00:00";
  post.Title = "title " + std::to_string(id);
  post.Content = "text " + std::to_string(id);
  return post;
}

// The grant: records what it is asked and finishes when the test says.
class FakeGrant : public TestSupport::Fake<PetRoom::AwardAcquiredHandler> {
 public:
  using Fake::Fake;
  // Keeps one action only: a later registration replaces the earlier one.
  void RegisterOnIncreasedFinishedEvent(std::function<void()> action) override {
    finished_ = std::move(action);
  }
  // This and the three grants below only note the call with its arguments, such as
  // "AwardAcquiredHandler.AddCoin(500)". None of them reports completion, which lets a test look
  // at the state between the request and Finish().
  void AddCoin(int amount) override { NoteCall_("AddCoin", amount); }
  void AddDiamond(int amount) override { NoteCall_("AddDiamond", amount); }
  void AddItem(int item, int amount) override { NoteCall_("AddItem", item, amount); }
  void AddFacility(int facilityId) override { NoteCall_("AddFacility", facilityId); }
  void Finish() const { finished_(); }

 private:
  // Starts as an action that does nothing, because calling an empty std::function would throw if
  // Finish() ran before a registration.
  std::function<void()> finished_ = [] {};
};

// The day's claim: its answer comes when the test says.
class FakeDailyReward : public TestSupport::Fake<Rewards::DailyRewardFacade> {
 public:
  using Fake::Fake;
  Engine::Subscription RegisterOnReceivedPlayerDailyAwardEvent(std::function<void()> action) override {
    return received_.Register(std::move(action));
  }
  // Notes the request and leaves it open. The board's state while the claim is on its way can be
  // checked until the test calls Answer().
  void StartReceivedPlayerDailyAward() override { Note_("StartReceivedPlayerDailyAward"); }
  void Answer() const { received_.Invoke(); }

 private:
  Engine::SingleListener<> received_;
};

// Writes into the recorder shared with the other fakes, so a test can check that the block is
// shown before the grant is asked for and hidden after the tip has played.
class RecordingBlock : public GameUI::IPetRoomBlock {
 public:
  explicit RecordingBlock(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void Show() override { recorder_->Record("PetRoomBlock.Show"); }
  void Hide() override { recorder_->Record("PetRoomBlock.Hide"); }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// The board as the room's set-up and the loading's end leave it, the first cat at the given level.
struct BoardRig {
  // The reply, the empty claim record and the cat are in place before the set-up calls run, and
  // the event listeners are registered before them too. The initializer comes last, since it turns
  // the reply into rows and dots and needs the wired views.
  explicit BoardRig(const std::vector<GameNetwork::Post>& posts, int catLevel = 3, int catIntimacy = 0) {
    auto reply = std::make_shared<GameNetwork::GetAnnouncementInfoResultPackage>();
    reply->Posts = posts;
    replies->SetNetProtocolPackage(reply);
    records->WriteDefaultData();
    SetCat(catLevel, catIntimacy);
    auto keep = [this](Engine::Subscription s) { subscriptions.push_back(std::move(s)); };
    // The inner lambda copies the pointer and not the text. That holds because the names passed in
    // are string literals, which live as long as the program.
    auto note = [this](const char* event) { return [this, event] { events.push_back(event); }; };
    keep(escape->RegisterOpenAnnouncementFirstTime(note("open first")));
    keep(escape->RegisterOpenAnnouncementAfterFirstTimeEvent(note("open after")));
    keep(escape->RegisterHideAnnouncementFirstTimeEvent(note("hide first")));
    keep(escape->RegisterHideAnnouncementAfterFirstTimeEvent(note("hide after")));
    keep(escape->RegisterEnterAnnouncementContentEvent(note("detail")));
    keep(contentEscape->RegisterBackToAnnouncement(note("back to board")));
    setter->SetUp();
    contentPresenter->SetUp();
    initializer->InitializeAnnouncementInfoData();
    // Heard() hands over the sounds and empties the list, so a test starts without those of the
    // set-up.
    sounds.Heard();
  }
  // Replaces the whole pet list by one cat with id 0. It can be called again in the middle of a
  // test to move the cat past the tutorial.
  void SetCat(int level, int intimacy) {
    GameNetwork::GetPlayerPetListResultPackage cats;
    GameNetwork::PetState cat;
    cat.PetID = 0;
    cat.Level = level;
    cat.CurrentIntimacy = intimacy;
    cats.PetStates.push_back(cat);
    petList->SetPetList(cats);
  }
  // Creates the view's object in the runtime and gives it the sound player before SetUp(). The
  // returned pointer owns nothing and must not outlive the runtime.
  template <class View>
  View* Make(const Engine::ObjectTemplate& from) {
    auto* view = from.Instantiate(runtime).GetComponent<View>();
    view->SetGameSoundPlayer(sounds.sound);
    view->SetUp();
    return view;
  }
  template <class I>
  static std::shared_ptr<I> Handle(I* view) {
    // The aliasing constructor with an empty owner gives a shared_ptr that points at the view but
    // never deletes it. The presenters can then take their interface while the view stays with its
    // object in the runtime.
    return std::shared_ptr<I>(std::shared_ptr<void>{}, view);
  }
  // Throws on an unknown path, so a mistyped or renamed object ends the test with its path in the
  // message and not with a null dereference.
  Engine::GameObject& Object(const std::string& path) const {
    auto* found = runtime.FindAny(path);
    if (found == nullptr) throw std::runtime_error("no " + path);
    return *found;
  }
  // True only if the object and all its parents are active. Anything on the board therefore reads
  // as not shown while the board is closed; checks that must not depend on that use ActiveSelf().
  bool Shown(const std::string& path) const { return Object(path).ActiveInHierarchy(); }
  std::string Text(const std::string& path) const {
    return Object(path).GetComponent<Engine::UI::Text>()->GetText();
  }
  std::string Picture(const std::string& path) const {
    return Object(path).GetComponent<Engine::UI::Image>()->GetSprite().Name();
  }
  float Height(const std::string& path) const {
    return Object(path).GetComponent<Engine::RectTransform>()->SizeDelta().y;
  }
  // Calls the button's handler directly and does not check that the button is shown, so a test can
  // also click what a player could not reach.
  void Click(const std::string& path) const {
    Object(path).GetComponent<GameUI::UIButtonView>()->InvokeOnClick();
  }
  // The rows shown, each as its post's title and "*" while its award waits.
  Strings Rows() const {
    Strings rows;
    // Row objects are numbered from 0 without gaps, and the first missing number ends the search.
    // A row that exists but is hidden is passed over, not taken as the end. With the board closed
    // the result is empty.
    for (int i = 0; runtime.FindAny("AnnouncementUnitView" + std::to_string(i)) != nullptr; ++i) {
      const std::string row = "AnnouncementUnitView" + std::to_string(i);
      if (!Shown(row)) continue;
      rows.push_back(Text(row + "/eventNewsTitleText_") + (Shown(row + "/awardHintObject_") ? "*" : ""));
    }
    return rows;
  }
  // Reads and clears in one step, so each check sees just the calls made since the one before.
  // Calling it without using the result drops what has been recorded so far.
  Strings Calls() {
    Strings calls = recorder->Calls();
    recorder->Clear();
    return calls;
  }
  // Taken from the same text handler the board uses, so the expected tip follows the shipped
  // wording.
  std::string GainedText() const { return texts->GetTextByKey("GainAwardSuccessfullyFromAnnouncement"); }

  // Members are built in the order they are declared and destroyed in reverse. The runtime comes
  // first because the views are created in it, and it must still be there when everything that
  // points at them goes.
  Engine::Runtime runtime;
  // Has to stand before the views, because Make() hands them its player.
  TestSupport::HeardSounds sounds{runtime};
  // One recorder serves the grant, the room block, the tip view, the daily reward and the touch
  // switch, so their calls form a single list in order of time.
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  Rewards::AnnouncementView* boardView = Make<Rewards::AnnouncementView>(Rewards::AnnouncementViewTemplate());
  Rewards::AnnouncementContentView* contentView =
      Make<Rewards::AnnouncementContentView>(Rewards::AnnouncementContentViewTemplate());
  PetRoom::FunctionUIView* functionView =
      PetRoom::FunctionUIViewTemplate().InstantiateAs<PetRoom::FunctionUIView>(
          runtime.CreateObject("Canvas"));
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts = TestSupport::ShippedEnglishTexts();
  std::shared_ptr<GameNetwork::GetAnnouncementInfoProtocolHolder> replies =
      std::make_shared<GameNetwork::GetAnnouncementInfoProtocolHolder>();
  std::shared_ptr<Rewards::AnnouncementAwardLocalTxtHolder> records =
      std::make_shared<Rewards::AnnouncementAwardLocalTxtHolder>(
          std::make_shared<Rewards::AnnouncementAwardLocalTempReader>());
  std::shared_ptr<Rewards::AnnouncementAwardHandler> awards =
      std::make_shared<Rewards::AnnouncementAwardHandler>(records, replies);
  // Runs while the rig is being built and reads texts and awards, so both must be declared above
  // it. The ten picture pairs cover the ids 0 to 9, which include each post id used in these
  // tests.
  std::shared_ptr<Rewards::AnnouncementDefinitionHandler> definitions = [this] {
    auto pictures = std::make_shared<Rewards::AnnouncementSettingTable>();
    for (int id = 0; id < 10; ++id) {
      pictures->settings_.push_back(
          {id, Engine::Sprite("row " + std::to_string(id)), Engine::Sprite("top " + std::to_string(id))});
    }
    return std::make_shared<Rewards::AnnouncementDefinitionHandler>(
        texts, pictures, std::make_shared<GameFramework::RegulateDateTimeParser>(), awards);
  }();
  // Names each picture after the list and its index, so a check can tell which list and which
  // place a picture came from: Pictures("pay", 5) gives "pay0" to "pay4".
  std::shared_ptr<GameUI::SpriteWareHouse> Pictures(const char* name, int count) {
    auto* list = runtime.CreateObject(name).AddComponent<GameUI::SpriteWareHouse>();
    std::vector<Engine::Sprite> sprites;
    for (int i = 0; i < count; ++i) sprites.emplace_back(std::string(name) + std::to_string(i));
    list->SetSprites(sprites);
    return Engine::ComponentHandle<GameUI::SpriteWareHouse>(list).Share();
  }
  std::shared_ptr<GameUI::AnnouncementEscapeObserver> escape =
      std::make_shared<GameUI::AnnouncementEscapeObserver>();
  std::shared_ptr<GameUI::AnnouncementEscapeContentObserver> contentEscape =
      std::make_shared<GameUI::AnnouncementEscapeContentObserver>();
  std::shared_ptr<Rewards::AnnouncementPresenter> presenter =
      std::make_shared<Rewards::AnnouncementPresenter>(Handle<Rewards::IAnnouncementView>(boardView));
  std::shared_ptr<Rewards::AnnouncementContentPresenter> contentPresenter =
      std::make_shared<Rewards::AnnouncementContentPresenter>(
          Handle<Rewards::IAnnouncementContentView>(contentView), contentEscape);
  // Takes the shared recorder but answers nothing by itself; the tests reach it through this
  // member to call Finish().
  std::shared_ptr<FakeGrant> grant = std::make_shared<FakeGrant>(recorder);
  std::shared_ptr<PetRoom::FunctionButtonPresenter> functionButtons =
      std::make_shared<PetRoom::FunctionButtonPresenter>(std::make_shared<PetRoom::FunctionButtonModel>(),
                                                         Engine::DI::NonOwning(functionView));
  // The facility table holds a single entry with index 7, the item id that the "F" post carries,
  // and its icon is what that post's award must show. The tip view is a fake on the shared
  // recorder.
  std::shared_ptr<Rewards::AnnouncementUIHandler> uiHandler =
      std::make_shared<Rewards::AnnouncementUIHandler>(
          presenter, contentPresenter, definitions, grant, std::make_shared<RecordingBlock>(recorder), awards,
          Pictures("pay", 5), Pictures("item", 4),
          std::make_shared<GameLogic::FacilitySystem::BuildFacilitySettingTable>(
              std::vector<GameLogic::FacilitySystem::BuildFacilitySetting>{
                  {.index = 7, .Name = "Bed", .icon = Engine::Sprite("facility7"), .facilityObject = {}}}),
          std::make_shared<PetRoom::GainAwardTipPresenter>(
              std::make_shared<TestSupport::FakeMileStoneTipView>(recorder)),
          texts, escape, functionButtons);
  std::shared_ptr<Rewards::AnnouncementFacade> facade =
      std::make_shared<Rewards::AnnouncementFacade>(presenter, uiHandler, escape);
  std::shared_ptr<FakeDailyReward> daily = std::make_shared<FakeDailyReward>(recorder);
  std::shared_ptr<PetRoom::GetPlayerPetListProtocolHolder> petList =
      std::make_shared<PetRoom::GetPlayerPetListProtocolHolder>();
  // Joins the board's close to the daily claim. The tutorial checker is given the list that
  // SetCat() writes, so changing the cat changes how the next close behaves.
  std::shared_ptr<Rewards::AnnouncementSetter> setter = std::make_shared<Rewards::AnnouncementSetter>(
      facade, daily, TestSupport::RecordingTouchSwitch(recorder), escape,
      std::make_shared<GameLogic::TutorialSystem::TutorialProgressChecker>(petList));
  std::shared_ptr<Rewards::AnnouncementInitializer> initializer =
      std::make_shared<Rewards::AnnouncementInitializer>(replies, presenter, definitions, functionButtons,
                                                         awards);
  // Declared after the observers, so the subscriptions are released before the observers they came
  // from.
  std::vector<Engine::Subscription> subscriptions;
  Strings events;
};

const char* const kBoardDot = "AnnouncementView/hintObject_";
// The paths below are built from this string while the program starts. Their order matters: within
// one file such constants are initialised from top to bottom.
const std::string kDetail = "AnnouncementContentView";
const std::string kRewardButton = kDetail + "/rewardButton_";
const std::string kTextRect = kDetail + "/scrollBarTransform_/contentRectTransform_";
const std::string kText = kTextRect + "/contentText_";
// The dot on the room's own button, outside the board. It is read with ActiveSelf(), so only its
// own switch counts.
const char* const kRoomDot = "announcementButton_/announcementHintObject_";

// The reply newest last: the board lists 1, 2, 3; post 4's kind is never shown, yet its award waits.
std::vector<GameNetwork::Post> ThreeShownPosts() {
  auto first = MakePost(1, 0, "C", 500);
  first.Title = "Big\\nnews";
  return {MakePost(4, 2, "I", 1, 1), MakePost(3, 0, "D", 30), MakePost(2, 1, "N"), first};
}

TEST(AnnouncementBoard, OpensOnTabAllAndEachTabListsItsKindFromTheTop) {
  BoardRig b(ThreeShownPosts());
  EXPECT_FALSE(b.Shown("AnnouncementView"));
  // The initializer alone lights the room's dot, before the board has ever been opened.
  EXPECT_TRUE(b.Object(kRoomDot).ActiveSelf());
  b.facade->ForceReplayShowAnimForFirstTimeEnterGame();
  EXPECT_TRUE(b.Shown("AnnouncementView"));
  EXPECT_EQ(b.sounds.Heard(), Strings{"ScaleUI"});
  EXPECT_EQ(b.events, Strings{"open first"});
  // The reply is listed from its end: 1, 2, 3. Posts 1 and 3 carry awards and get the star, post 2
  // has the code "N" and gets none, and post 4 has no row at all.
  EXPECT_EQ(b.Rows(), (Strings{"Big\nnews*", "title 2", "title 3*"}));
  EXPECT_EQ(b.Text("AnnouncementUnitView0/eventNewsTypeText_"), "Event");
  EXPECT_EQ(b.Text("AnnouncementUnitView1/eventNewsTypeText_"), "System");
  EXPECT_EQ(b.Text("AnnouncementUnitView0/eventNewsDateText_"), "2026/12/20");
  EXPECT_EQ(b.Picture("AnnouncementUnitView2/backgroundImage_"), "row 3");
  EXPECT_TRUE(b.Shown(kBoardDot));
  // The row height is asked of the view and not written down here. It has to be above zero, or the
  // comparisons with its multiples below would also hold for a list that never got a size.
  const float row = b.boardView->GetUnitHeight();
  EXPECT_GT(row, 0.0f);
  EXPECT_EQ(b.Height("AnnouncementView/contentRect_"), 3 * row);
  // Rows are laid out downwards from the top, so the third one sits at minus two row heights.
  EXPECT_EQ(b.Object("AnnouncementUnitView2").GetComponent<Engine::RectTransform>()->AnchoredPosition().y,
            -2 * row);

  struct Case {
    const char* tab;
    Strings rows;
  };
  // The board is already on All, so that tab comes last: clicking it then has to bring back the
  // row that the other two left out.
  for (const Case& c : {Case{"activityEventNewsButton_", {"Big\nnews*", "title 3*"}},
                        Case{"systemEventNewsButton_", {"title 2"}},
                        Case{"allEventNewsButton_", {"Big\nnews*", "title 2", "title 3*"}}}) {
    // Scrolls the list away from the top before each click. Without this the check for position 0
    // would pass even if changing tabs left the scrolling alone.
    b.Object("AnnouncementView/contentRect_")
        .GetComponent<Engine::RectTransform>()
        ->SetAnchoredPosition({0, 99});
    b.Click(std::string("AnnouncementView/") + c.tab);
    EXPECT_EQ(b.sounds.Heard(), Strings{"Icon"}) << c.tab;
    EXPECT_EQ(b.Rows(), c.rows) << c.tab;
    EXPECT_EQ(b.Height("AnnouncementView/contentRect_"), static_cast<float>(c.rows.size()) * row) << c.tab;
    EXPECT_EQ(
        b.Object("AnnouncementView/contentRect_").GetComponent<Engine::RectTransform>()->AnchoredPosition().y,
        0.0f)
        << c.tab;
    // Looks at all three tabs after each click, so a tab that stays marked from the click before
    // is noticed too.
    for (const char* tab : {"allEventNewsButton_", "activityEventNewsButton_", "systemEventNewsButton_"}) {
      EXPECT_EQ(b.Picture(std::string("AnnouncementView/") + tab),
                tab == std::string(c.tab) ? "AnnouncementTabSelected" : "AnnouncementTabUnselected")
          << c.tab << " " << tab;
    }
  }
  // The room's button opens it as a later opening.
  b.facade->HideAnnouncement();
  // Cleared after the hide, so that only what the second opening reports is compared.
  b.events.clear();
  b.facade->ShowAnnouncement();
  EXPECT_EQ(b.events, Strings{"open after"});
  EXPECT_EQ(b.Rows().size(), 3u);
}

// No post shown: every tab is empty; the dots follow every post of the reply and the claimed record.
TEST(AnnouncementBoard, WithNoPostShownTheTabsAreEmptyAndTheDotsFollowTheRecord) {
  struct Case {
    std::vector<GameNetwork::Post> posts;
    std::vector<int> claimed;
    bool dots;
  };
  // In turn: an empty reply; a post without a row whose award waits, which lights the dots; the
  // same post with id 4 in the record, which puts them out; and a post with the code "N", which
  // has nothing to claim.
  for (const Case& c :
       {Case{{}, {}, false}, Case{{MakePost(4, 2, "I", 1, 1)}, {}, true},
        Case{{MakePost(4, 2, "I", 1, 1)}, {4}, false}, Case{{MakePost(5, 3, "N")}, {}, false}}) {
    BoardRig b(c.posts);
    // The rig's constructor has already run the initializer with an empty record. The record is
    // therefore written now and the initializer run once more, so that the dots are worked out
    // from it.
    b.records->WriteGainAnnouncementAward(c.claimed);
    b.initializer->InitializeAnnouncementInfoData();
    b.facade->ShowAnnouncement();
    const std::string what = std::to_string(c.posts.size()) + "/" + std::to_string(c.claimed.size());
    for (const char* tab : {"activityEventNewsButton_", "systemEventNewsButton_", "allEventNewsButton_"}) {
      b.Click(std::string("AnnouncementView/") + tab);
      EXPECT_TRUE(b.Rows().empty()) << what << " " << tab;
      EXPECT_EQ(b.Height("AnnouncementView/contentRect_"), 0.0f) << what;
    }
    // The board was opened above, so Shown() reflects the dot itself here and not a closed board.
    EXPECT_EQ(b.Shown(kBoardDot), c.dots) << what;
    EXPECT_EQ(b.Object(kRoomDot).ActiveSelf(), c.dots) << what;
  }
}

// Each award code: the award area, the scroll area's height, the picture and what the reward button grants.
TEST(AnnouncementDetail, ShowsEachCodesAwardAndClaimsOnlyTheFourGrantsOnce) {
  struct Case {
    GameNetwork::Post post;
    bool area;
    const char* grant;    // "" grants nothing
    const char* picture;  // "" shows none
  };
  // The meaning of the numbers depends on the code. For "I" with Number 4 and ItemID 2 the grant
  // is AddItem(2,4) and the picture "item2"; for "F" the ItemID 7 picks the facility and the
  // Number is only displayed. "A" and "Q" open the award area but have neither picture nor grant.
  const Case cases[] = {
      {MakePost(1, 0, "N"), false, "", ""},
      {MakePost(1, 0, "C", 500), true, "AwardAcquiredHandler.AddCoin(500)", "pay2"},
      {MakePost(1, 0, "D", 30), true, "AwardAcquiredHandler.AddDiamond(30)", "pay1"},
      {MakePost(1, 0, "I", 4, 2), true, "AwardAcquiredHandler.AddItem(2,4)", "item2"},
      {MakePost(1, 1, "F", 1, 7), true, "AwardAcquiredHandler.AddFacility(7)", "facility7"},
      {MakePost(1, 0, "A", 9), true, "", ""},
      {MakePost(1, 0, "Q", 9), true, "", ""},
  };
  for (const Case& c : cases) {
    const std::string code = c.post.AwardType;
    // A new rig for each code, so a claim made for one case is not in the record of the next,
    // although all posts use id 1.
    BoardRig b({c.post});
    b.facade->ShowAnnouncement();
    b.sounds.Heard();
    b.events.clear();
    b.Click("AnnouncementUnitView0/enterDetailButton_");
    EXPECT_EQ(b.sounds.Heard(), Strings{"Icon"}) << code;
    EXPECT_EQ(b.events, Strings{"detail"}) << code;
    EXPECT_TRUE(b.Shown("AnnouncementContentView")) << code;
    EXPECT_EQ(b.Shown(kDetail + "/awardObject_"), c.area) << code;
    // The award area takes 40 from the text: the scroll area is 360 high with it and 400 without.
    EXPECT_EQ(b.Height(kDetail + "/scrollBarTransform_"), c.area ? 360.0f : 400.0f) << code;
    EXPECT_EQ(b.Picture(kDetail + "/awardObject_/awardImage_"), c.picture) << code;
    // The amount is written even when the area is hidden: the "N" post has Number 0 and reads "X
    // 0".
    EXPECT_EQ(b.Text(kDetail + "/awardObject_/awardAmountText_"), "X " + std::to_string(c.post.Number))
        << code;
    EXPECT_EQ(b.Picture(kDetail + "/topImage_"), "top 1") << code;
    EXPECT_EQ(b.Text(kText), "text 1\n") << code;
    EXPECT_FALSE(b.Object(kDetail + "/alreadyRewardObject_").ActiveSelf()) << code;
    // Drops the calls made up to here, so that the next check holds only those of the reward
    // button.
    b.Calls();

    b.Click(kRewardButton);
    EXPECT_TRUE(b.sounds.Heard().empty()) << code;
    // Codes without a grant must not even show the room block, since no finish would ever come to
    // hide it again.
    if (std::string(c.grant).empty()) {
      EXPECT_TRUE(b.Calls().empty()) << code;
      continue;
    }
    // The block goes up before the grant is asked for, so the room is already closed to input
    // while the award is being added.
    EXPECT_EQ(b.Calls(), (Strings{"PetRoomBlock.Show", c.grant})) << code;
    // Until the grant has finished nothing is recorded and the room stays blocked.
    EXPECT_FALSE(b.awards->IsAlreadyGainAnnouncementAward(1)) << code;
    // Runs the action registered with the grant. It fills and plays the tip and hides the block
    // last, and the claim is in the record once it returns.
    b.grant->Finish();
    EXPECT_EQ(b.Calls(), (Strings{"MileStoneTipView.SetSuccessHintText(" + b.GainedText() + ")",
                                  "MileStoneTipView.SetAwardStatus(" + std::to_string(c.post.Number) + "," +
                                      c.picture + ")",
                                  "MileStoneTipView.OpenSuccessHint", "MileStoneTipView.PlayObtainAwardSound",
                                  "MileStoneTipView.ShowAnim", "PetRoomBlock.Hide"}))
        << code;
    EXPECT_EQ(b.records->GetAlreadyGainAnnouncementAward(), std::vector<int>{1}) << code;
    EXPECT_TRUE(b.Object(kDetail + "/alreadyRewardObject_").ActiveSelf()) << code;
    // The post claimed is the only one in the reply, so nothing waits any more and both dots go
    // out, as does the mark on its row.
    EXPECT_FALSE(b.Shown(kBoardDot)) << code;
    EXPECT_FALSE(b.Object(kRoomDot).ActiveSelf()) << code;
    EXPECT_FALSE(b.Shown("AnnouncementUnitView0/awardHintObject_")) << code;
    // Claimed: the button pays nothing again, also after the page is opened anew.
    b.Click(kRewardButton);
    b.Click(kDetail + "/exitButton_");
    b.Click("AnnouncementUnitView0/enterDetailButton_");
    EXPECT_TRUE(b.Object(kDetail + "/alreadyRewardObject_").ActiveSelf()) << code;
    b.Click(kRewardButton);
    // The calls were not read between the two clicks on the reward button, so this one check
    // covers the page still open after the claim and the page opened anew.
    EXPECT_TRUE(b.Calls().empty()) << code;
    EXPECT_EQ(b.records->GetAlreadyGainAnnouncementAward(), std::vector<int>{1}) << code;
  }
}

// The text gets one line per piece between the marks, and its height follows: 30 and 32 a line.
TEST(AnnouncementDetail, TheTextHasALinePerPieceAndItsHeightFollows) {
  struct Case {
    const char* content;
    const char* shown;
    float height;
  };
  // The height is 30 plus 32 for each piece. The third text splits into "a", an empty piece, "b"
  // and another empty piece, so four lines give 30 + 4 * 32 = 158. An empty text still counts as
  // one piece: 30 + 32 = 62.
  for (const Case& c : {Case{"snow\\nfalls", "snow\nfalls\n", 94.0f}, Case{"", "\n", 62.0f},
                        Case{"a\\n\\nb\\n", "a\n\nb\n\n", 158.0f}, Case{"no mark", "no mark\n", 62.0f}}) {
    auto post = MakePost(1, 0, "N");
    post.Content = c.content;
    BoardRig b({post});
    b.facade->ShowAnnouncement();
    // Moves the text away from its top before the page opens, so the last check proves that
    // opening a post scrolls back to 0.
    b.Object(kTextRect).GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, 50});
    b.Click("AnnouncementUnitView0/enterDetailButton_");
    EXPECT_EQ(b.Text(kText), c.shown) << c.content;
    EXPECT_EQ(b.Height(kTextRect), c.height) << c.content;
    EXPECT_EQ(b.Object(kTextRect).GetComponent<Engine::RectTransform>()->AnchoredPosition().y, 0.0f);
  }
}

TEST(AnnouncementDetail, TheExitButtonClosesThePageWithItsSoundAndTheBoardStays) {
  BoardRig b(ThreeShownPosts());
  b.facade->ShowAnnouncement();
  // Row 1 is post 2, which has no award, so leaving the page involves no claim.
  b.Click("AnnouncementUnitView1/enterDetailButton_");
  b.sounds.Heard();
  b.events.clear();
  b.Click(kDetail + "/exitButton_");
  EXPECT_EQ(b.sounds.Heard(), Strings{"No"});
  // Comes from the page's own observer. No event of the board is heard with it, since the board
  // was not closed.
  EXPECT_EQ(b.events, Strings{"back to board"});
  EXPECT_FALSE(b.Shown("AnnouncementContentView"));
  EXPECT_TRUE(b.Shown("AnnouncementView"));
}

// Past the pin-ball tutorial the first close claims the day: the board hides when the answer comes, once;
// every later close is plain.
TEST(AnnouncementSetter, TheFirstCloseAfterThePinBallTutorialClaimsTheDayOnceThenClosesPlainly) {
  // The default cat, at level 3, counts as past the tutorial.
  BoardRig b(ThreeShownPosts());
  b.facade->ForceReplayShowAnimForFirstTimeEnterGame();
  // Opens a post's page over the board, so that the answer further down has to close both.
  b.Click("AnnouncementUnitView0/enterDetailButton_");
  b.sounds.Heard();
  b.events.clear();
  b.Calls();
  b.Click("AnnouncementView/closeButton_");
  EXPECT_EQ(b.sounds.Heard(), Strings{"No"});
  // The claim is the only call: the room's touch is not switched on here, and the board stays open
  // until the answer arrives.
  EXPECT_EQ(b.Calls(), Strings{"DailyRewardFacade.StartReceivedPlayerDailyAward"});
  EXPECT_TRUE(b.Shown("AnnouncementView"));
  // A second close while the claim is open must not send a second request.
  b.facade->OnCloseButtonClickEvent();  // the back key while the claim is on its way
  EXPECT_TRUE(b.Calls().empty());
  b.daily->Answer();
  EXPECT_FALSE(b.Shown("AnnouncementView"));
  EXPECT_FALSE(b.Shown("AnnouncementContentView"));
  EXPECT_EQ(b.events, Strings{"hide first"});
  EXPECT_TRUE(b.Calls().empty()) << "the daily reward opens the room's touch";

  b.facade->ShowAnnouncement();
  b.events.clear();
  b.facade->OnCloseButtonClickEvent();
  // The sounds were last read right after the click on the close button. This single one therefore
  // covers the hide on the answer, the new opening and the plain close together.
  EXPECT_EQ(b.sounds.Heard(), Strings{"ScaleUI"});
  EXPECT_FALSE(b.Shown("AnnouncementView"));
  // A plain close gives the room its touch back itself, whereas the claiming close leaves that to
  // the daily reward.
  EXPECT_EQ(b.Calls(), Strings{"TouchRayCast.EnableRayActive"});
  EXPECT_EQ(b.events, Strings{"hide after"});
  b.daily->Answer();  // a late answer changes nothing
  EXPECT_EQ(b.events, Strings{"hide after"});
}

TEST(AnnouncementSetter, BeforeThePinBallTutorialIsCompleteEveryCloseIsPlain) {
  // Level 2 with an intimacy of 1000 is the last value that still counts as before the end of the
  // tutorial; 1001, set further down, is past it.
  BoardRig b(ThreeShownPosts(), 2, 1000);
  b.facade->ShowAnnouncementAfterTutorial();
  b.events.clear();
  b.Calls();
  b.facade->OnCloseButtonClickEvent();
  EXPECT_FALSE(b.Shown("AnnouncementView"));
  EXPECT_EQ(b.Calls(), Strings{"TouchRayCast.EnableRayActive"});
  EXPECT_EQ(b.events, Strings{"hide after"});
  // Completed later in the run: the next close is the first one that claims.
  b.SetCat(2, 1001);
  b.facade->ShowAnnouncementAfterTutorial();
  b.facade->OnCloseButtonClickEvent();
  // The plain close above did not use up the claim: only a close that really asks for the day's
  // reward counts as the first.
  EXPECT_EQ(b.Calls(), Strings{"DailyRewardFacade.StartReceivedPlayerDailyAward"});
}

}  // namespace
