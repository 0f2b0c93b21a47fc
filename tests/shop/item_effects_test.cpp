// The boost items' effects in the feed room, on their real views and frames of the game's scaled time: what
// each shows, when its change reaches the game, and how long it holds the touches and the item buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/container/kernel.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/timer/delay_event_trigger.h"
#include "shop/item_effect_presenters.h"
#include "shop/items_status_handler.h"
#include "shop/views/item_effect_views.h"
#include "slotgame/award/magnification_board.h"
#include "slotgame/award/magnification_modifiers.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/game/feed_room_effect_views.h"
#include "slotgame/game/feeding_intimacy.h"
#include "slotgame/views/feed_room_panel_views.h"
#include "support/heard_sounds.h"
#include "ui/widgets/ui_button_view.h"
#include "ui/world/effect_players.h"

namespace {

using namespace GameLogic::IAPSystem;
namespace Feed = GameLogic::LittlePirrinGame;
using GameNetwork::ItemEnum;
using Strings = std::vector<std::string>;

// One flag for whether touches are held; the tests read it to find the frame at which a show
// begins and ends its hold.
struct Block : Feed::IFeedRoomFrontBlockView {
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  bool shown = false;
};

// Both setters store the target number at once, so a test can compare the shown credit without
// waiting for a counting animation.
struct CreditNumber : Feed::ILittlePirrinGameCreditView {
  void OnUpdate(float) override {}
  void SetNumberWithoutAnimation(int number) override { shown = number; }
  void SetNumberWithIncreasingAnimation(int number) override { shown = number; }
  int shown = 0;
};

// The four item buttons' switch, seen as one flag.
struct Buttons : ItemsStatusHandler {
  // The base gets null and the two overrides only flip the flag, so a test needs no real item
  // buttons.
  Buttons() : ItemsStatusHandler(nullptr) {}
  void DisableAllBtnsAction() override { enabled = false; }
  void EnableAllBtnsAction() override { enabled = true; }
  bool enabled = true;
};

// Shared ground for the effect tests: a runtime stepped by hand, a canvas, the item pictures and a
// magnification board at its base values. Members are built in declaration order and the
// constructor body runs after them, so it can use kBase and board although they stand further
// down.
struct EffectRig : ::testing::Test {
  EffectRig() {
    Engine::GameObject& store = runtime.CreateObject("ItemSprites");
    sprites = store.AddComponent<GameUI::SpriteWareHouse>();
    // The pictures stand in the order of the item values, coin 0 to cheese 3. Changing the order
    // would give the effects the wrong icon.
    sprites->SetSprites({Engine::Sprite("Coin"), Engine::Sprite("Fruit"), Engine::Sprite("Firework"),
                         Engine::Sprite("Cheese")});
    // The board is given its base values and put back to them before the handler is set up, so
    // each test starts from kBase.
    board->SetInitMagnificationsLeftToRight(kBase);
    board->Revert();
    magnifications->SetUp();
  }
  template <class View>
  std::shared_ptr<View> Place(const Engine::ObjectTemplate& made) {
    // The view is created under the canvas and gets its sound player before SetUp, as the tests
    // listen from the first show on.
    auto* view = made.InstantiateAs<View>(canvas);
    view->SetGameSoundPlayer(sounds.sound);
    view->SetUp();
    // The returned pointer does not own the view, which lives as a component in the runtime; it
    // must not be used after the rig is gone.
    return Engine::DI::NonOwning(view);
  }
  std::shared_ptr<Feed::FeedRoomFrontBlockPresenter> FrontBlock() {
    return std::make_shared<Feed::FeedRoomFrontBlockPresenter>(block);
  }
  std::shared_ptr<GameUI::SpriteWareHouse> Sprites() { return Engine::DI::NonOwning(sprites); }
  // Each call makes a new trigger on the rig's runtime, so a delay moves on with the frames a test
  // steps and not with the clock of the machine.
  std::shared_ptr<GameFramework::Timer::DelayEventTrigger> Delay() {
    return std::make_shared<GameFramework::Timer::DelayEventTrigger>(runtime);
  }
  // The tests count 60 frames to a second of game time. With the time scale at 0 the frames still
  // run but the game's time stands still.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Step();
  }
  // An object counts as active only if its parents are too. A path that matches nothing also gives
  // false, so a false alone does not prove that the object exists and is hidden.
  bool Active(const std::string& path) {
    Engine::GameObject* object = runtime.FindAny(path);
    return object != nullptr && object->ActiveInHierarchy();
  }

  const std::vector<int> kBase = {2, 5, 10, 10, 10, 20, 20, 20, 50, 100};
  Engine::Runtime runtime{nullptr, 7};
  TestSupport::HeardSounds sounds{runtime};
  // A reference into the runtime, which is why runtime is declared above it.
  Engine::GameObject& canvas = runtime.CreateObject("FeedRoomCanvas");
  GameUI::SpriteWareHouse* sprites = nullptr;
  std::shared_ptr<Block> block = std::make_shared<Block>();
  std::shared_ptr<Buttons> buttons = std::make_shared<Buttons>();
  std::shared_ptr<Feed::MagnificationPercentageParser> parser =
      std::make_shared<Feed::MagnificationPercentageParser>();
  std::shared_ptr<Feed::MockMagnificationPresenter> board =
      std::make_shared<Feed::MockMagnificationPresenter>();
  std::shared_ptr<Feed::MagnificationModifiedHandler> magnifications =
      std::make_shared<Feed::MagnificationModifiedHandler>(parser, board,
                                                           std::make_shared<Feed::ActionSchedule>());
};

struct CheeseRig : EffectRig {
  std::shared_ptr<HotCheeseEffectView> view = Place<HotCheeseEffectView>(HotCheeseEffectViewTemplate());
  // The presenter takes the view by value of its pointer, so view must be declared first; the
  // remaining parts come from the base, which is already complete at this point.
  HotCheeseEffectPresenter cheese{view, buttons, Sprites(), magnifications, Delay(), FrontBlock()};
  // The expected board after a raise by 2.0: 2 becomes 4, 5 becomes 10, and so on up to 100, which
  // becomes 200.
  std::vector<int> Doubled() const {
    std::vector<int> doubled;
    for (int value : kBase) doubled.push_back(value * 2);
    return doubled;
  }
  bool Sparkles() { return Active("HotCheeseEffectView/magUpgradeParticleEffect_"); }
  // Counts the active ones among nine numbered children, adding 1 for each true.
  int SparklesOn() {
    int on = 0;
    for (int i = 0; i < 9; ++i) on += Active("magUpgradeParticleEffect_/childParticles_" + std::to_string(i));
    return on;
  }
};

TEST_F(CheeseRig, TheRaiseComesAfterASecondAndTheSparklesAfterTwoWhileTouchesAndButtonsWait) {
  // The factor has to be known before the raise, because the raise reads it from the parser that
  // the handler shares.
  parser->SetPercentage(2.0f);
  cheese.Show(ItemEnum::Cheese);
  EXPECT_EQ(sounds.Heard(), Strings{"ItemCheese"});
  EXPECT_TRUE(Active("HotCheeseEffectView/animatorPlayer_/caption_"));
  EXPECT_EQ(runtime.FindAny("cheeseIcon_")->GetComponent<Engine::UI::Image>()->GetSprite().Name(), "Cheese");
  EXPECT_TRUE(block->shown);
  EXPECT_FALSE(buttons->enabled);
  // Both moments are framed from two frames before to two frames after: 58 and 62 around one
  // second, then 118 and 122 around two. A change that comes too early fails as surely as one that
  // comes too late.
  Frames(58);
  EXPECT_EQ(board->GetLeftToRightMagnifications(), kBase);
  Frames(4);
  EXPECT_EQ(board->GetLeftToRightMagnifications(), Doubled());
  Frames(56);
  EXPECT_FALSE(Sparkles());
  EXPECT_TRUE(block->shown);
  Frames(4);
  EXPECT_TRUE(Sparkles());
  EXPECT_EQ(SparklesOn(), 9);
  EXPECT_FALSE(Active("HotCheeseEffectView/animatorPlayer_"));
  EXPECT_FALSE(block->shown);
  EXPECT_TRUE(buttons->enabled);

  // Close must undo both results of the show, the sparkles and the raised values. Without the
  // return to kBase a second cheese would double numbers already doubled.
  cheese.Close();
  EXPECT_FALSE(Sparkles());
  EXPECT_EQ(board->GetLeftToRightMagnifications(), kBase);
  // A second cheese: raised again a second later; its sparkles come back with all nine on.
  cheese.Show(ItemEnum::Cheese);
  Frames(125);
  EXPECT_EQ(board->GetLeftToRightMagnifications(), Doubled());
  EXPECT_EQ(SparklesOn(), 9);
}

// Rounds that end inside the first second close the cheese before its raise: the raise is dropped.
TEST_F(CheeseRig, ACheeseClosedBeforeItsRaiseLeavesTheMagnificationsAsTheyWere) {
  parser->SetPercentage(2.0f);
  cheese.Show(ItemEnum::Cheese);
  // Half a second in, the raise is still waiting in its delay.
  Frames(30);
  cheese.Close();
  // 30 + 150 frames make three seconds, past both the raise at one second and the end of the show
  // at two. The close drops the raise but not the release of touches and buttons, which would
  // otherwise stay held.
  Frames(150);
  EXPECT_EQ(board->GetLeftToRightMagnifications(), kBase);
  EXPECT_FALSE(block->shown) << "its show still ends";
  EXPECT_TRUE(buttons->enabled);
}

// Groups switch on one after another, group i at i x 1 s after the one before; a paused game holds them.
TEST_F(EffectRig, SparkleGroupsOpenAtIntervalsTimesTheirIndexOnTheGamesTime) {
  Engine::GameObject& object = canvas.CreateChild("Sparkles");
  std::vector<Engine::GameObject*> particles;
  for (int i = 0; i < 4; ++i) particles.push_back(&object.CreateChild("particle" + std::to_string(i)));
  auto* effect = object.AddComponent<MagUpgradeParticleEffect>();
  effect->SetParts(particles);
  effect->SetUp();
  EXPECT_FALSE(object.ActiveSelf());
  // The waits add up: group 0 opens at once, group 1 after 1 s, and group 2 another 2 s later, so
  // particle 3 is due at 3 s or frame 180.
  effect->SetOpenGroup({ParticleOpenGroup(0), ParticleOpenGroup({1, 2}), ParticleOpenGroup(3)});
  effect->PlayEffect();
  auto on = [&] {
    std::vector<bool> flags;
    for (auto* particle : particles) flags.push_back(particle->ActiveSelf());
    return flags;
  };
  Frames(1);
  EXPECT_EQ(on(), (std::vector<bool>{true, false, false, false}));
  Frames(57);
  EXPECT_EQ(on(), (std::vector<bool>{true, false, false, false}));
  Frames(4);
  EXPECT_EQ(on(), (std::vector<bool>{true, true, true, false}));
  runtime.GetTime().SetTimeScale(0);
  // Five seconds of frames at scale 0, longer than the two seconds still to wait, so a timer on
  // unscaled time would open the last group here.
  Frames(300);
  EXPECT_FALSE(particles[3]->ActiveSelf());
  runtime.GetTime().SetTimeScale(1);
  // The paused frames do not count: 1 + 57 + 4 + 116 = 178, two short of the 180 due, and the next
  // four pass it.
  Frames(116);
  EXPECT_FALSE(particles[3]->ActiveSelf());
  Frames(4);
  EXPECT_TRUE(particles[3]->ActiveSelf());
  // The four particles have indexes 0 to 3, so 4 is the first one out of range.
  EXPECT_THROW(effect->OpenMagEffectByIndex(4), GameFramework::ArgumentOutOfRangeException);
}

struct FireworkRig : EffectRig {
  std::shared_ptr<ShinningFireworkEffectView> view =
      Place<ShinningFireworkEffectView>(ShinningFireworkEffectViewTemplate());
  // This must stay above firework, whose initializer calls Background() and uses this pointer.
  ItemEffectBgView* background = ItemEffectBgViewTemplate().InstantiateAs<ItemEffectBgView>(canvas);
  ShinningFireworkEffectPresenter firework{view, Background(), buttons, Sprites(), FrontBlock()};
  // It also sets the background up, so it is meant for the one call in the initializer above and
  // not as a plain getter.
  std::shared_ptr<IItemEffectBgView> Background() {
    background->SetUp();
    return Engine::DI::NonOwning<IItemEffectBgView>(background);
  }
  FireworkBgAnimationPlayer& Player() {
    return *runtime.FindAny("fireworkBgAnimationPlayer_")->GetComponent<FireworkBgAnimationPlayer>();
  }
  // The indexes of the fireworks lit at this moment, out of six.
  std::set<int> Lit() {
    std::set<int> lit;
    for (int i = 0; i < 6; ++i)
      if (Active("fireworks_" + std::to_string(i))) lit.insert(i);
    return lit;
  }
  // The frames at which a firework starts, over the given frames.
  std::vector<int> Firings(int frames) {
    std::vector<int> starts;
    std::set<int> before = Lit();
    for (int frame = 1; frame <= frames; ++frame) {
      runtime.Step();
      const std::set<int> now = Lit();
      for (int firework : now)
        if (before.count(firework) == 0) starts.push_back(frame);
      before = now;
    }
    return starts;
  }
  bool BackgroundShown() { return Active("ItemEffectBgView/shinningFireworkBgAnimator_"); }
};

TEST_F(FireworkRig, TheIconShowsForASecondAndTheBackgroundFiresBatchesUntilTheClose) {
  EXPECT_FALSE(BackgroundShown());
  EXPECT_TRUE(Lit().empty());
  firework.Show(ItemEnum::ShinningFirework);
  EXPECT_TRUE(runtime.GetConsole().Contains("show shinning firework"));
  EXPECT_EQ(sounds.Heard(), Strings{"ItemFireworks"});
  EXPECT_TRUE(Active("ShinningFireworkEffectView/fireWorkEffectPlayer/caption_"));
  EXPECT_EQ(runtime.FindAny("img_")->GetComponent<Engine::UI::Image>()->GetSprite().Name(), "Firework");
  EXPECT_TRUE(BackgroundShown());
  EXPECT_TRUE(block->shown);
  EXPECT_FALSE(buttons->enabled);
  // Slightly more than one second: the icon, the block and the button lock end, while the
  // background goes on until Close.
  Frames(63);
  EXPECT_FALSE(Active("ShinningFireworkEffectView/fireWorkEffectPlayer"));
  EXPECT_FALSE(block->shown);
  EXPECT_TRUE(buttons->enabled);
  EXPECT_TRUE(BackgroundShown());

  // Twelve seconds of fireworks: 0.5 s between the firings of a batch of one to three, then a pause of
  // 0.5 to 1.5 s before the next batch's first firing half a second later.
  const std::vector<int> starts = Firings(720);
  ASSERT_GE(starts.size(), 6u);
  int batch = 1;
  int batches = 1;
  for (std::size_t i = 1; i < starts.size(); ++i) {
    const int gap = starts[i] - starts[i - 1];
    // Half a second is 30 frames, with one frame of tolerance for rounding. Such a gap means the
    // same batch goes on.
    if (std::abs(gap - 30) <= 1) {
      ++batch;
    } else {
      // Between batches the pause of 0.5 to 1.5 s and the half second before the next firing add
      // up to 1 to 2 s, or 60 to 120 frames, widened by one frame on both sides.
      EXPECT_GE(gap, 59) << i;
      EXPECT_LE(gap, 121) << i;
      EXPECT_LE(batch, 3);
      batch = 1;
      ++batches;
    }
  }
  // The last batch has no longer gap after it to close it in the loop, so its size is checked
  // here.
  EXPECT_LE(batch, 3);
  // A full round takes at most about 30 + 30 + 120 = 180 frames, so 720 frames leave room for
  // about four; fewer than three would mean the batches stopped coming.
  EXPECT_GE(batches, 3);

  firework.Close();
  EXPECT_TRUE(Lit().empty()) << "every firework off at once";
  EXPECT_TRUE(BackgroundShown()) << "the background plays its end";
  Frames(63);
  EXPECT_FALSE(BackgroundShown());
  // A batch already waiting may still fire once; then nothing more.
  const std::vector<int> after = Firings(300);
  EXPECT_LE(after.size(), 3u);
  EXPECT_TRUE(Firings(600).empty());
  EXPECT_FALSE(Player().IsPlaying());
}

TEST_F(FireworkRig, ASecondFireworkPlaysItsIconAgainWithoutRestartingTheBackground) {
  firework.Show(ItemEnum::ShinningFirework);
  // Far enough for the first icon to be gone and the background animation to be under way, so that
  // a restart would show in its state or time.
  Frames(90);
  auto* animator = runtime.FindAny("shinningFireworkBgAnimator_")->GetComponent<Engine::Animator>();
  const Engine::AnimatorStateInfo before = animator->GetCurrentAnimatorStateInfo(0);
  const auto batch = Player().GetCurrentPlayingAnimators();
  // Reading the heard sounds also empties the list; this drops the first show's sound so that the
  // next check sees the second alone.
  sounds.Heard();
  firework.Show(ItemEnum::ShinningFirework);
  EXPECT_EQ(sounds.Heard(), Strings{"ItemFireworks"});
  EXPECT_TRUE(Active("ShinningFireworkEffectView/fireWorkEffectPlayer/caption_"));
  EXPECT_EQ(Player().GetCurrentPlayingAnimators(), batch);
  const Engine::AnimatorStateInfo now = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(now.name, before.name);
  // No frame is stepped between the two readings, so the time must be equal; a restarted animation
  // would not carry on from the same point.
  EXPECT_FLOAT_EQ(now.normalizedTime, before.normalizedTime);
}

TEST_F(FireworkRig, TheSameSeedFiresTheSameFireworks) {
  firework.Show(ItemEnum::ShinningFirework);
  const std::vector<int> first = Firings(600);
  // The fixture is abstract until TestBody is defined, so an empty one is needed to create a
  // second rig by hand. It has its own runtime, built with the same arguments as the first, and
  // equal firing frames show that the random choices depend on nothing outside it.
  struct Again : FireworkRig {
    void TestBody() override {}
  } again;
  again.firework.Show(ItemEnum::ShinningFirework);
  EXPECT_EQ(again.Firings(600), first);
}

// The credit presenter is real and only its number display is a double, so the tests can compare
// the stored credit with the shown one.
struct CoinRig : EffectRig {
  std::shared_ptr<CreditNumber> number = std::make_shared<CreditNumber>();
  std::shared_ptr<Feed::LittlePirrinGameCreditPresenter> credit =
      std::make_shared<Feed::LittlePirrinGameCreditPresenter>(number);
  std::shared_ptr<LuckyCoinEffectView> view = Place<LuckyCoinEffectView>(LuckyCoinEffectViewTemplate());
  LuckCoinEffectPresenter coin{credit, view, Delay(), buttons, Sprites(), FrontBlock()};
};

TEST_F(CoinRig, TheCreditArrivesAfterItsDelayOnTheGamesTimeAndTheButtonsWaitForTheShow) {
  credit->SetEnterFeedRoomCredits(1000);
  coin.ShowEffect(ItemEnum::LuckyCoin, 150);
  EXPECT_EQ(sounds.Heard(), Strings{"ItemGold"});
  EXPECT_TRUE(Active("LuckyCoinEffectView/animatorPlayer_/caption_"));
  EXPECT_EQ(runtime.FindAny("iconImage_")->GetComponent<Engine::UI::Image>()->GetSprite().Name(), "Coin");
  EXPECT_TRUE(block->shown);
  EXPECT_FALSE(buttons->enabled);
  Frames(60);
  runtime.GetTime().SetTimeScale(0);  // the use question of another item would stop the game
  // Four seconds of frames at scale 0, longer than the whole show, so a delay on unscaled time
  // would already have paid the 150.
  Frames(240);
  EXPECT_EQ(credit->GetCurrentCredits(), 1000);
  runtime.GetTime().SetTimeScale(1);
  // 60 + 14 = 74 frames of game time have passed, and the credit is now 1000 + 150. The display
  // must have received the same number.
  Frames(14);
  EXPECT_EQ(credit->GetCurrentCredits(), 1150);
  EXPECT_EQ(number->shown, 1150);
  // The show lasts 3.4 s of the game's time.
  Frames(128);
  EXPECT_FALSE(buttons->enabled);
  EXPECT_TRUE(block->shown);
  Frames(4);
  EXPECT_TRUE(buttons->enabled);
  EXPECT_FALSE(block->shown);
  EXPECT_FALSE(Active("LuckyCoinEffectView/animatorPlayer_"));
  // Checked again at the end so that a second payment when the show finishes would be noticed.
  EXPECT_EQ(credit->GetCurrentCredits(), 1150);
}

TEST_F(EffectRig, TheFruitsPictureIsHiddenUntilShownAndLeavesAfterItsExit) {
  auto view = Place<IntimacyCandyEffectView>(IntimacyCandyEffectViewTemplate());
  EXPECT_FALSE(Active("IntimacyCandyEffectView"));
  view->SetEffectSprite(Engine::Sprite("Fruit"));
  view->PlayShowAnim();
  EXPECT_EQ(sounds.Heard(), Strings{"ItemCandy"});
  EXPECT_TRUE(Active("IntimacyCandyEffectView/caption_"));
  EXPECT_EQ(runtime.FindAny("effectImg_")->GetComponent<Engine::UI::Image>()->GetSprite().Name(), "Fruit");
  // Ten seconds pass without a close: unlike the other icons, this picture has no end of its own
  // and stays until it is told to leave.
  Frames(600);
  EXPECT_TRUE(Active("IntimacyCandyEffectView")) << "the show stays";
  view->CloseAfterPlayedExitAnim();
  auto* animator = runtime.FindAny("IntimacyCandyEffectView")->GetComponent<Engine::Animator>();
  // One frame lets the animator move into its exit state before the name is read.
  Frames(1);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Exit");
  // Still visible 46 frames after the close and gone by 50, so the object is switched off after
  // its exit has played and not at the call.
  Frames(45);
  EXPECT_TRUE(Active("IntimacyCandyEffectView"));
  Frames(4);
  EXPECT_FALSE(Active("IntimacyCandyEffectView"));
}

// The effect pictures and the fruit stand take no touch: the game's controls below them stay reachable.
TEST_F(EffectRig, EffectPicturesAndTheFruitStandTakeNoTouch) {
  auto* stand = Feed::FruteroUIViewTemplate().InstantiateAs<Feed::FruteroUIView>(canvas);
  stand->SetUp();
  Place<HotCheeseEffectView>(HotCheeseEffectViewTemplate());
  Place<LuckyCoinEffectView>(LuckyCoinEffectViewTemplate());
  Place<ShinningFireworkEffectView>(ShinningFireworkEffectViewTemplate());
  Place<IntimacyCandyEffectView>(IntimacyCandyEffectViewTemplate());
  ItemEffectBgViewTemplate().InstantiateAs<ItemEffectBgView>(canvas)->SetUp();
  int graphics = 0;
  std::vector<Engine::GameObject*> open = {&canvas};
  // Walks the whole tree below the canvas with a list of objects still to visit. It does not ask
  // whether an object is active, and it checks images and texts separately, naming the path of one
  // that takes touches.
  while (!open.empty()) {
    Engine::GameObject* object = open.back();
    open.pop_back();
    for (auto* child : object->GetChildren()) open.push_back(child);
    if (auto* image = object->GetComponent<Engine::UI::Image>()) {
      ++graphics;
      EXPECT_FALSE(image->RaycastTarget()) << object->Path();
    }
    if (auto* text = object->GetComponent<Engine::UI::Text>()) {
      ++graphics;
      EXPECT_FALSE(text->RaycastTarget()) << object->Path();
    }
  }
  // Without this lower bound the test would also pass on a tree in which no image or text was
  // found.
  EXPECT_GE(graphics, 10);
}

// A view without its parts stops at its set-up with the reason.
TEST_F(EffectRig, AViewMissingItsPartsFailsAtSetUp) {
  // Takes the view as auto because the six types are different. The throw has to come from SetUp
  // itself, so a view without parts is noticed there and not at its first show.
  auto bare = [](auto* view) { EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException); };
  bare(canvas.CreateChild("a").AddComponent<HotCheeseEffectView>());
  bare(canvas.CreateChild("b").AddComponent<LuckyCoinEffectView>());
  bare(canvas.CreateChild("c").AddComponent<ShinningFireworkEffectView>());
  bare(canvas.CreateChild("d").AddComponent<IntimacyCandyEffectView>());
  bare(canvas.CreateChild("e").AddComponent<ItemEffectBgView>());
  bare(canvas.CreateChild("f").AddComponent<Feed::FruteroUIView>());
}

}  // namespace
