/*
 * Drives TextFrontEnd against a small scene built in memory and checks what it prints, what it
 * returns and what the game sees. Commands go in either one at a time through ParseCommand and
 * Execute, or as a whole script through Run; the front end then steps the runtime, so input
 * reaches components in their Update. The fixture observes this from three sides: the text in out,
 * the click counter in the button's listener, and the probe's record of keys and touches. The
 * ScreenTextTest cases need no runtime and check the line-writing functions on hand-made values.
 * Tests that bind services use the kernel behind KernelInitializer::GetInstance and call
 * InitialKernel before and after.
 */
#include "app/front_end.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/commands.h"
#include "app/screen_text.h"
#include "engine/camera/camera.h"
#include "engine/container/kernel.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/selectables.h"
#include "engine/ui/visible_screen.h"
#include "framework/kernel/kernel_initializer.h"
#include "network/account/account_info.h"
#include "petroom/views/pet_presenter.h"
#include "support/room_cats.h"
#include "ui/cameras/pet_room_camera.h"
#include "ui/widgets/loading_bar.h"

using CatGame::TextFrontEnd;
using Engine::GameObject;

namespace {

// Records, per frame, what the game would see of the player's input.
struct InputProbe : Engine::Component {
  // Entries are added in the order seen and kept until a test clears them, so a comparison with
  // the whole vector also proves that no other input arrived.
  std::vector<std::string> seen;
  // A key or touch held over several frames is seen anew in each Update. The phase is written as
  // its number: in the tests below 0 is the finger going down, 1 moving and 3 lifted. Positions
  // are cut to whole pixels, not rounded.
  void Update() override {
    auto& input = GetRuntime().GetInput();
    if (input.GetKeyDown(Engine::KeyCode::Escape)) seen.push_back("back down");
    if (input.GetKeyUp(Engine::KeyCode::Escape)) seen.push_back("back up");
    for (int i = 0; i < input.TouchCount(); ++i) {
      const auto& t = input.GetTouch(i);
      seen.push_back("touch " + std::to_string(static_cast<int>(t.phase)) + " at " +
                     std::to_string(static_cast<int>(t.position.x)) + "," +
                     std::to_string(static_cast<int>(t.position.y)));
    }
  }
};

// Each test gets a fresh runtime with one canvas, a title and a login button, plus a probe. Tests
// add their own objects on top of it, and the expected paths and listings depend on the names
// given here.
class FrontEndTest : public testing::Test {
 protected:
  // The order of creation shows in the expected listing: Title first, then the button, then the
  // button's Label. The canvas keeps its default sorting order, which is listed as 0, so a test
  // can place another canvas above it with a positive one.
  FrontEndTest() {
    GameObject& canvasObject = rt.CreateObject("LoginCanvas");
    canvasObject.AddComponent<Engine::RectTransform>();
    canvasObject.AddComponent<Engine::UI::Canvas>();
    canvasObject.CreateChild("Title").AddComponent<Engine::UI::Text>()->SetText("Welcome");
    GameObject& page = canvasObject.CreateChild("LoginPageView");
    GameObject& login = page.CreateChild("localLoginBtn_");
    login.AddComponent<Engine::UI::Button>()->OnClick().AddListener([this] {
      // Counting inside the listener proves that the button's action ran, not just that the
      // command reported success.
      ++clicks;
      if (quitOnClick) rt.RequestQuit();
    });
    login.CreateChild("Label").AddComponent<Engine::UI::Text>()->SetText("Log in");
    probe = rt.CreateObject("Probe").AddComponent<InputProbe>();
  }

  // Returns the front end's result: 0 when the commands ran through or were ended by quit or by
  // the game, 1 when a script stopped at a failure. Without interactive, the first mistake ends
  // the run.
  int Run(const std::string& script, bool interactive = false) {
    std::istringstream in(script);
    return frontEnd.Run(in, interactive);
  }

  // rt and out must stay declared before frontEnd, which is constructed from both; members are
  // built in this order and destroyed in reverse.
  Engine::Runtime rt;
  std::ostringstream out;
  TextFrontEnd frontEnd{rt, out};
  InputProbe* probe = nullptr;
  int clicks = 0;
  bool quitOnClick = false;
};

}  // namespace

TEST(ScreenTextTest, ListsTextsButtonsAndTogglesOfEachCanvas) {
  Engine::UI::VisibleCanvas canvas;
  canvas.path = "Shop";
  canvas.sortingOrder = 3;
  // The defaults describe a control that can be clicked and is off, so a row names only what
  // differs, like false for Shop/Sold.
  auto element = [](Engine::UI::VisibleKind kind, std::string path, std::string text,
                    bool interactable = true, bool isOn = false) {
    Engine::UI::VisibleElement e;
    e.kind = kind;
    e.path = std::move(path);
    e.text = std::move(text);
    e.interactable = interactable;
    e.isOn = isOn;
    return e;
  };
  using K = Engine::UI::VisibleKind;
  // Two of these must leave no line in the result: the text that is empty and the image. The
  // buttons are listed although their text is empty.
  canvas.elements = {
      element(K::Text, "Shop/Title", "Two\r\nlines"), element(K::Text, "Shop/Empty", ""),
      element(K::Image, "Shop/Icon", "CoinSprite"),   element(K::Button, "Shop/Buy", ""),
      element(K::Button, "Shop/Sold", "", false),     element(K::Toggle, "Shop/Sound", "", true, true),
      element(K::Number, "Shop/Price", "120")};
  // A text's line break starts an indented line; a control says when it cannot be clicked, and why.
  std::vector<std::string> expected = {"canvas Shop (order 3)",
                                       "  text Shop/Title: Two",
                                       "    lines",
                                       "  button Shop/Buy (blocked by Tips/QuitDialogView)",
                                       "  button Shop/Sold (not interactable)",
                                       "  toggle Shop/Sound: on",
                                       "  number Shop/Price: 120"};
  // The second argument pairs a blocked element's path with the path of what covers it; only
  // Shop/Buy is in it, so only that line gets the remark.
  EXPECT_EQ(CatGame::ScreenLines({canvas}, {{"Shop/Buy", "Tips/QuitDialogView"}}), expected);
  EXPECT_EQ(CatGame::ScreenLines({}), std::vector<std::string>{"(nothing visible)"});
}

TEST_F(FrontEndTest, ShowPrintsTheSceneFrameAndVisibleScreen) {
  // Two frames at sixty a second are 0.033 s, printed as 0.03.
  frontEnd.Advance(2);
  frontEnd.Show();
  EXPECT_EQ(out.str(),
            "--- no scene, frame 2, 0.03 s ---\n"
            "canvas LoginCanvas (order 0)\n"
            "  text LoginCanvas/Title: Welcome\n"
            "  button LoginCanvas/LoginPageView/localLoginBtn_\n"
            "  text LoginCanvas/LoginPageView/localLoginBtn_/Label: Log in\n");
}

TEST_F(FrontEndTest, ClickRunsTheButtonAndOneFrame) {
  // A button may be named alone or with its parent, and the parent may be joined by a slash or a
  // dot.
  for (const char* name :
       {"localLoginBtn_", "LoginPageView/localLoginBtn_", "LoginPageView.localLoginBtn_"}) {
    // The count is read anew for each spelling, since every successful click moves the game on by
    // one frame.
    int frame = rt.GetTime().FrameCount();
    auto outcome = frontEnd.Execute(CatGame::ParseCommand(std::string("click ") + name).command);
    EXPECT_TRUE(outcome.ok) << name << ": " << outcome.message;
    EXPECT_EQ(rt.GetTime().FrameCount(), frame + 1) << name;
  }
  EXPECT_EQ(clicks, 3);

  // A refused click must leave the counter at the 3 reached above, which the last line of the test
  // checks.
  rt.Find("localLoginBtn_")->GetComponent<Engine::UI::Button>()->SetInteractable(false);
  auto refused = frontEnd.Execute(CatGame::ParseCommand("click localLoginBtn_").command);
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.message, "click localLoginBtn_: not interactable");
  EXPECT_EQ(frontEnd.Execute(CatGame::ParseCommand("click Nowhere.btn_").command).message,
            "click Nowhere.btn_: not found; visible buttons: LoginCanvas/LoginPageView/localLoginBtn_");
  EXPECT_EQ(clicks, 3);
}

TEST_F(FrontEndTest, AClickThatFindsNothingListsTheVisibleButtons) {
  // The name asked for below, loginBtn_, is the tail of both button names except for the case of
  // its first letter. It must still not match, so a near miss gives the list and not a click.
  GameObject& extra = rt.Find("LoginPageView")->CreateChild("guestLoginBtn_");
  extra.AddComponent<Engine::UI::Button>();
  EXPECT_EQ(frontEnd.Execute(CatGame::ParseCommand("click loginBtn_").command).message,
            "click loginBtn_: not found; visible buttons: LoginCanvas/LoginPageView/localLoginBtn_, "
            "LoginCanvas/LoginPageView/guestLoginBtn_");
  // Switching the canvas off hides the buttons under it, and the message changes from a list to a
  // plain statement.
  rt.Find("LoginCanvas")->SetActive(false);
  EXPECT_EQ(frontEnd.Execute(CatGame::ParseCommand("click loginBtn_").command).message,
            "click loginBtn_: not found; no button is visible");
}

TEST_F(FrontEndTest, BackAndTouchReachTheGameInTheFollowingFrames) {
  frontEnd.Execute(CatGame::ParseCommand("back").command);
  frontEnd.Execute(CatGame::ParseCommand("touch 540 960").command);
  // Each command takes two frames, one for down and one for up, so the key and the finger are
  // never both pressed and released within one frame. That makes the 4 frames checked next.
  EXPECT_EQ(probe->seen,
            (std::vector<std::string>{"back down", "back up", "touch 0 at 540,960", "touch 3 at 540,960"}));
  EXPECT_EQ(rt.GetTime().FrameCount(), 4);
}

TEST_F(FrontEndTest, ClickAndTouchHitWhatIsDrawnAboveTheButton) {
  // The button fills 100 x 50 around the screen's centre; the connection panel's blocker may cover the
  // screen.
  rt.Find("localLoginBtn_")->AddComponent<Engine::RectTransform>()->SetSizeDelta({100, 50});
  GameObject& panel = rt.CreateObject("NetworkPanelView");
  panel.AddComponent<Engine::RectTransform>();
  // Order 10 puts the panel above the login canvas, so its blocker is met first by a touch when it
  // is active.
  panel.AddComponent<Engine::UI::Canvas>()->SetSortingOrder(10);
  GameObject& block = panel.CreateChild("protocolBlockView_");
  block.AddComponent<Engine::RectTransform>()->SetSizeDelta({4000, 4000});
  block.AddComponent<Engine::UI::Image>();
  // ok and clicks are separate because a touch under the blocker succeeds as a command, yet
  // presses nothing; a click on a blocked button is refused with the blocker's path.
  struct Case {
    const char* command;
    bool blocked;
    bool ok;
    int clicks;
    const char* message;
  };
  // Around a centre of 540,960 the button spans x 490 to 590 and y 935 to 985. So 550,955 hits it,
  // while 600,960 is 60 to the right, past the half width of 50, and misses even with nothing in
  // the way.
  for (const Case& c :
       {Case{"click LoginPageView.localLoginBtn_", true, false, 0,
             "click LoginPageView.localLoginBtn_: blocked by NetworkPanelView/protocolBlockView_"},
        Case{"click localLoginBtn_", false, true, 1, ""}, Case{"touch 550 955", true, true, 0, ""},
        Case{"touch 550 955", false, true, 1, ""}, Case{"touch 600 960", false, true, 0, ""}}) {
    SCOPED_TRACE(std::string(c.command) + (c.blocked ? " blocked" : ""));
    // The rows share one scene, so the blocker is set for each row and the counter starts again
    // from zero.
    block.SetActive(c.blocked);
    clicks = 0;
    int frame = rt.GetTime().FrameCount();
    auto outcome = frontEnd.Execute(CatGame::ParseCommand(c.command).command);
    EXPECT_EQ(outcome.ok, c.ok);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_GT(rt.GetTime().FrameCount(), frame);  // the game saw the touch either way
  }
}

TEST_F(FrontEndTest, WaitRunsTheSecondsAtSixtyFramesASecond) {
  frontEnd.Execute(CatGame::ParseCommand("wait 1.5").command);
  EXPECT_EQ(rt.GetTime().FrameCount(), 90);
  // The time is the sum of 90 frame steps, hence the small tolerance instead of an exact
  // comparison.
  EXPECT_NEAR(rt.GetTime().UnscaledTimeSinceStart(), 1.5f, 1e-4f);
}

TEST_F(FrontEndTest, ScriptPassesWhenEveryExpectationIsShown) {
  // An expectation may include the kind word of a listing line, as in "button LoginCanvas/...".
  // The last line could not be met, so a result of 0 also shows that quit ends the script before
  // it.
  EXPECT_EQ(Run("# log in\nexpect Welcome\nexpect button LoginCanvas/LoginPageView/localLoginBtn_\n"
                "click LoginPageView.localLoginBtn_\nquit\nexpect never reached\n"),
            0);
  EXPECT_EQ(clicks, 1);
  // A passing script prints just its commands: the comment line is not echoed and no screen
  // listing follows.
  EXPECT_EQ(out.str(),
            "> expect Welcome\n> expect button LoginCanvas/LoginPageView/localLoginBtn_\n"
            "> click LoginPageView.localLoginBtn_\n> quit\n");
}

TEST_F(FrontEndTest, ScriptStopsAtTheFirstFailureNamingItsLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"expect Welcome\n\nexpect Goodbye\nclick localLoginBtn_\n",
       "script line 3: expected \"Goodbye\" on the screen, but it is not shown\n"},
      {"click Missing\n",
       "script line 1: click Missing: not found; visible buttons: "
       "LoginCanvas/LoginPageView/localLoginBtn_\n"},
      {"wait soon\n", "script line 1: wait needs a number of seconds from 0 to 3600\n"},
  };
  for (const auto& c : cases) {
    // Empties the collected output so that the searches below cannot find text left by the row
    // before.
    out.str("");
    EXPECT_EQ(Run(c.script), 1) << c.script;
    EXPECT_NE(out.str().find(c.message), std::string::npos) << out.str();
    // The screen is shown after the failure, to see what was there instead.
    EXPECT_NE(out.str().find("text LoginCanvas/Title: Welcome"), std::string::npos) << out.str();
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(FrontEndTest, InteractiveGoesOnAfterMistakesAndShowsTheScreenAfterActing) {
  // Interactive use returns 0 in spite of two mistakes, and the click after them still runs.
  EXPECT_EQ(Run("jump\nexpect Goodbye\nclick localLoginBtn_\n", true), 0);
  EXPECT_EQ(clicks, 1);
  const std::string text = out.str();
  // Input is not echoed here, so the answer stands directly after the prompt sign.
  EXPECT_NE(text.find("> unknown command \"jump\" (try help)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("> expected \"Goodbye\" on the screen, but it is not shown\n"), std::string::npos)
      << text;
  // Frame 1 shows that neither the unknown command nor the failed expectation ran a frame; only
  // the click did.
  EXPECT_NE(text.find("--- no scene, frame 1"), std::string::npos) << text;
}

TEST_F(FrontEndTest, AGameThatAsksToEndStopsTheCommands) {
  quitOnClick = true;
  // The result is 0 although the next expectation could not be met: the request to quit made
  // inside the click is noticed before another command is read.
  EXPECT_EQ(Run("click localLoginBtn_\nexpect never checked\n"), 0);
  EXPECT_NE(out.str().find("the game asked to end"), std::string::npos);
  EXPECT_EQ(clicks, 1);
}

TEST(ScreenTextTest, NamesTheTopmostOpenDialogAndWritesTheCurrencies) {
  using K = Engine::UI::VisibleKind;
  // Only text elements get a text, so the tests below depend on kinds and paths and not on
  // wording.
  auto canvas = [](std::string path, std::vector<std::pair<K, std::string>> elements) {
    Engine::UI::VisibleCanvas c;
    c.path = path;
    for (auto& [kind, elementPath] : elements) {
      Engine::UI::VisibleElement e;
      e.kind = kind;
      e.path = path + "/" + elementPath;
      e.text = kind == K::Text ? "some text" : "";
      c.elements.push_back(e);
    }
    return c;
  };
  const auto page = canvas("MainCanvas", {{K::Button, "PetRoomView/menuBtn_"}});
  const auto tips = canvas("UpperCanvas", {{K::Text, "SimpleTipView/titleTxt_"},
                                           {K::Button, "ItemQueryTipView/confirmBtn_"},
                                           {K::Image, "UnlockTipView/icon_"}});
  // A page without a dialog gives an empty string, not a line saying there is none.
  EXPECT_EQ(CatGame::TopDialogLine({page}), "");
  // Of the three views on this canvas the one with a button is named, not the text-only
  // SimpleTipView before it nor the image-only UnlockTipView after it. The next check shows that a
  // button is not always needed: NetworkPanelView is named with a text alone. In both, the path is
  // cut after the view's name.
  EXPECT_EQ(CatGame::TopDialogLine({tips, page}), "dialog on top: UpperCanvas/ItemQueryTipView");
  EXPECT_EQ(CatGame::TopDialogLine(
                {canvas("Panel", {{K::Text, "NetworkPanelView/networkMessagePanel_/descriptionTxt_"}})}),
            "dialog on top: Panel/NetworkPanelView");
  EXPECT_EQ(CatGame::CurrencyLine(1200, 30, 4, 0),
            "currencies: coins 1200, diamonds 30, yarn 4, silver vine 0");
}

TEST_F(FrontEndTest, TheListingStartsWithTheCurrenciesOnceThePlayerIsKnown) {
  auto& initializer = GameFramework::KernelInitializer::GetInstance();
  // The initializer is reached through GetInstance and is not part of the fixture, so what is
  // bound here could reach other tests. InitialKernel is therefore called before binding and again
  // at the end.
  initializer.InitialKernel();
  auto account = std::make_shared<GameNetwork::AccountInfo>();
  initializer.GetKernel()->Bind<GameNetwork::AccountInfo>().ToConstant(account);
  // The empty string leaves playerId as AccountInfo starts it, and "-1" also counts as not known.
  // The currency line may appear only for "42", directly above the first canvas.
  for (const char* id : {"", "-1", "42"}) {
    if (*id) account->playerId = id;
    account->CurrentCredits = 500;
    account->CurrentSilverVines = 3;
    out.str("");
    frontEnd.Show();
    const bool known = std::string(id) == "42";
    EXPECT_EQ(
        out.str().find("\ncurrencies: coins 500, diamonds 0, yarn 0, silver vine 3\ncanvas LoginCanvas") !=
            std::string::npos,
        known)
        << id << out.str();
  }
  // The account still has id 42 from the last round, so expect can match the currency line like
  // any text on the screen.
  EXPECT_EQ(Run("expect currencies: coins 500\n"), 0);
  initializer.InitialKernel();
}

TEST(ScreenTextTest, ACatLineNamesItsSlotSituationStateAndTouchPoint) {
  // The touch point is rounded to whole pixels: 399.6, 120.2 becomes 400 120.
  EXPECT_EQ(CatGame::CatLine("Pet0", 0, "RandomMoving", "Walk", Engine::Vector2(399.6f, 120.2f)),
            "cat Pet0: slot 0, RandomMoving, animator Walk, touch 400 120");
  // Without a point the line says off screen in place of the touch part; the clothes, when given,
  // come after either.
  EXPECT_EQ(CatGame::CatLine("Pet3", 3, "Facility", "IdleSit", std::nullopt),
            "cat Pet3: slot 3, Facility, animator IdleSit, off screen");
  EXPECT_EQ(
      CatGame::CatLine("Pet1", 1, "RandomMoving", "Walk", std::nullopt, {"Apparel_10001", "ClothMesh_40001"}),
      "cat Pet1: slot 1, RandomMoving, animator Walk, off screen, wearing Apparel_10001 ClothMesh_40001");
}

TEST_F(FrontEndTest, ShownCatsAreListedWithAPointWhereATouchHitsThem) {
  auto& initializer = GameFramework::KernelInitializer::GetInstance();
  initializer.InitialKernel();
  TestSupport::RoomCats room(rt, 3);
  // Pet1 is hidden and must be missing from the listing, while Pet2 is moved and given another
  // situation so that its line differs from that of Pet0.
  room.container->GetPetOfSlotIndex(1)->Hide();
  room.container->GetPetOfSlotIndex(2)->SetWorldPosition({2, 0, 1});
  room.container->GetPetOfSlotIndex(2)->SetPetMovingSituation(
      GameLogic::PetRoomSystem::PetMovingSituation::Facility);
  auto* camera =
      GameUI::PetRoomCameraTemplate().InstantiateAs<GameUI::PetRoomCamera>(rt.CreateObject("Cameras"));
  camera->SetUp();
  // From 4 up and 6 back, tilted down by 30 degrees, the middle of the view meets the floor about
  // 4 / tan 30 = 6.9 ahead, near z 0.9. That keeps Pet2, at z 1, in the picture.
  camera->GetTransform().SetPosition({0, 4, -6});
  camera->GetTransform().SetEulerAngles({30, 0, 0});
  initializer.GetKernel()->Bind<GameLogic::PetRoomSystem::CompositePetViewContainer>().ToConstant(
      room.container);
  // The camera is a component of an object in the runtime, so the kernel gets a pointer that does
  // not own it.
  initializer.GetKernel()->Bind<GameUI::PetRoomCamera>().ToConstant(Engine::DI::NonOwning(camera));
  frontEnd.Show();
  const std::string shown = out.str();
  EXPECT_NE(shown.find("cat Pet0: slot 0, RandomMoving, animator IdleStand, touch "), std::string::npos)
      << shown;
  EXPECT_EQ(shown.find("cat Pet1"), std::string::npos) << "hidden";
  const auto at = shown.find("cat Pet2: slot 2, Facility, animator IdleStand, touch ");
  ASSERT_NE(at, std::string::npos) << shown;
  // The search starts at Pet2's line, since Pet0's line has a touch point too, and 6 skips the
  // letters and blank of "touch ".
  std::istringstream point(shown.substr(shown.find("touch ", at) + 6));
  float x = 0, y = 0;
  point >> x >> y;
  // Sends the printed point back through the camera into the scene: the listing is right only if a
  // ray from that pixel meets the cat.
  auto hit = rt.GetPhysics().Raycast(camera->GetCamera()->ScreenPointToRay({x, y, 0}));
  ASSERT_TRUE(hit.has_value());
  // The ray hits a child object of the cat, so the name is read from its parent.
  EXPECT_EQ(hit->GetGameObject().Parent()->Name(), "Pet2");
  initializer.InitialKernel();
}

TEST_F(FrontEndTest, TheLoadingBarShowsItsTexts) {
  GameObject& bar = GameUI::LoadingBarTemplate().Instantiate(rt);
  bar.SetParent(rt.Find("LoginCanvas"), false);
  auto* view = bar.GetComponent<GameUI::LoadingBarView>();
  // SetUp comes before the bar is shown and given its values.
  view->SetUp();
  view->Show();
  // The bar takes a fraction and writes it as a percentage with one decimal: 0.7 becomes 70.0 %.
  view->SetProgressPercentage(0.7f);
  view->SetProgressAmount("7/10");
  frontEnd.Show();
  EXPECT_NE(out.str().find("text LoginCanvas/LoadingBarView/percentageText_: 70.0 %"), std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("text LoginCanvas/LoadingBarView/amountText_: 7/10"), std::string::npos)
      << out.str();
}

TEST_F(FrontEndTest, HelpAndMistakesAreOneLineAnswersInInteractiveUse) {
  EXPECT_EQ(Run("help\nclick Missing\nfly away\nclick localLoginBtn_\n", true), 0);
  const std::string text = out.str();
  // Each usage must start a line or follow the prompt, as the first line of the help does. The
  // blank added after it makes sure the whole usage was matched and not the start of a longer
  // word.
  for (const char* command :
       {"show", "click NAME|PATH", "back", "touch X Y", "wait SECONDS", "expect TEXT", "quit", "help"})
    EXPECT_TRUE(text.find(std::string("\n") + command + " ") != std::string::npos ||
                text.find(std::string("> ") + command + " ") != std::string::npos)
        << command;
  EXPECT_NE(
      text.find("> click Missing: not found; visible buttons: LoginCanvas/LoginPageView/localLoginBtn_\n"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("> unknown command \"fly\" (try help)\n"), std::string::npos) << text;
  EXPECT_EQ(clicks, 1);                                   // the session went on after both
  EXPECT_EQ(Run("fly away\nclick localLoginBtn_\n"), 1);  // a script stops at it
  // The counter still holds the 1 from the interactive run, so this shows that the script did not
  // reach its click.
  EXPECT_EQ(clicks, 1);
}

TEST_F(FrontEndTest, DragAndPinchMoveFingersAcrossFrames) {
  // 0.05 s is 3 frames at sixty a second, so the 60 pixels across and 60 down are covered in steps
  // of 20.
  frontEnd.Execute(CatGame::ParseCommand("drag 100 100 160 40 0.05").command);
  // Down for a frame, three moving frames to the end point, then lifted.
  EXPECT_EQ(probe->seen,
            (std::vector<std::string>{"touch 0 at 100,100", "touch 1 at 120,80", "touch 1 at 140,60",
                                      "touch 1 at 160,40", "touch 3 at 160,40"}));
  // Starts the record again, so that index 0 below is the first touch of the pinch.
  probe->seen.clear();
  frontEnd.Execute(CatGame::ParseCommand("pinch 500 800 2").command);
  // Guards the indexing below, which needs at least the two fingers going down and the two being
  // lifted. The number of moving frames between is left open.
  ASSERT_GE(probe->seen.size(), 4u);
  // The two fingers start 100 pixels to either side of x 500, so 200 apart. A scale of 2 doubles
  // that, leaving them at 300 and 700.
  EXPECT_EQ(probe->seen[0], "touch 0 at 400,800");
  EXPECT_EQ(probe->seen[1], "touch 0 at 600,800");
  // The fingers end 400 pixels apart, then lift together.
  EXPECT_EQ(probe->seen[probe->seen.size() - 2], "touch 3 at 300,800");
  EXPECT_EQ(probe->seen.back(), "touch 3 at 700,800");
}

TEST_F(FrontEndTest, ABlockedButtonIsListedSoAndAnAmbiguousNameListsTheMatches) {
  GameObject& tips = rt.CreateObject("Tips");
  tips.AddComponent<Engine::UI::Canvas>()->SetSortingOrder(5);
  GameObject& dialog = tips.CreateChild("QuitDialogView");
  Engine::UI::MakeCover(dialog);
  // This second button has the same name but no listener, so the counter staying at 0 after the
  // click shows which of the two was pressed.
  dialog.CreateChild("localLoginBtn_").AddComponent<Engine::UI::Button>();
  frontEnd.Show();
  EXPECT_NE(
      out.str().find("  button LoginCanvas/LoginPageView/localLoginBtn_ (blocked by Tips/QuitDialogView)\n"),
      std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("  button Tips/QuitDialogView/localLoginBtn_\n"), std::string::npos) << out.str();
  // The dialog's own button is the one a touch reaches.
  EXPECT_TRUE(frontEnd.Execute(CatGame::ParseCommand("click localLoginBtn_").command).ok);
  EXPECT_EQ(clicks, 0);
  // With the dialog gone the login button is no longer covered, and the new button on Tips is free
  // as well. Two reachable buttons now share the name, so the click is refused with both paths.
  dialog.SetActive(false);
  tips.CreateChild("localLoginBtn_").AddComponent<Engine::UI::Button>();
  EXPECT_EQ(frontEnd.Execute(CatGame::ParseCommand("click localLoginBtn_").command).message,
            "click localLoginBtn_: several shown buttons have that name, give the path: "
            "LoginCanvas/LoginPageView/localLoginBtn_, Tips/localLoginBtn_");
}

TEST_F(FrontEndTest, TheCameraThatDrawsTheWorldHasALine) {
  auto addCamera = [this](const char* name, int mask, float depth) {
    GameObject& o = rt.CreateObject(name);
    auto* camera = o.AddComponent<Engine::Camera>();
    camera->SetCullingMask(mask);
    camera->SetDepth(depth);
    return camera;
  };
  // A mask with the bit of the UI layer alone, against -1 below, which has every bit set and so
  // draws all layers.
  const int ui = 1 << Engine::LayerMask::NameToLayer("UI");
  // It has the highest depth of the three cameras but must not be the one listed, as it leaves the
  // world out.
  addCamera("UICamera", ui, 5);  // draws only the interface
  auto* room = addCamera("PetRoomCamera", -1, 1);
  room->GetTransform().SetPosition({1, 2.5f, -3});
  room->SetFieldOfView(40);
  frontEnd.Show();
  EXPECT_NE(out.str().find("\ncamera PetRoomCamera: position (1.00, 2.50, -3.00), field of view 40.00\n"),
            std::string::npos)
      << out.str();
  // Depth 2 is above the room camera's 1, so this one now draws the world on top and takes over
  // the line.
  auto* map = addCamera("MapCamera", -1, 2);
  map->SetOrthographic(true);
  map->SetOrthographicSize(7.5f);
  out.str("");
  frontEnd.Show();
  EXPECT_NE(out.str().find("\ncamera MapCamera: position (0.00, 0.00, 0.00), orthographic size 7.50\n"),
            std::string::npos)
      << out.str();
  // Only one camera is listed at a time, even though the room camera is still active.
  EXPECT_EQ(out.str().find("camera PetRoomCamera"), std::string::npos) << out.str();
}
