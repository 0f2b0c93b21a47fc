/*
 * Checks the small parts around the cats of the room: text filling and time texts, paging, stacked
 * labels, behaviour callbacks, audio muting, the cat guide and the notice mark. The tests are
 * independent of one another, and those that need engine objects build their own runtime.
 * Listeners are mostly counters or lists of words, which makes the number and order of callbacks
 * visible. Time is passed in by hand through OnUpdate, so nothing waits for a real clock.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"
#include "framework/localdata/audio_mute_records.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/audio_mute_handler.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/models/pet_behaviour_models.h"
#include "petroom/movement/face_target.h"
#include "petroom/movement/pet_moving_presenters.h"
#include "petroom/texts/remain_time_former.h"
#include "petroom/views/pet_view.h"
#include "petroom/widgets/auto_sort_text_view.h"
#include "petroom/widgets/new_pet_presenter.h"
#include "petroom/widgets/panel_index_holder.h"
#include "petroom/widgets/show_notice_presenter.h"
#include "support/shipped_texts.h"
#include "tutorial/views/teaching_views.h"

namespace {

using namespace GameLogic::PetRoomSystem;
using GameFramework::MakeDateTime;

// Only the exact forms {0} to {3} are replaced, and a number may occur more than once. Unclosed
// braces, letters and {4} stay as written, and so does {{0}}: its inner part is not filled, which
// a plain search and replace would do.
TEST(FillNumberedPlaceholdersTest, FillsZeroToThreeAndLeavesOtherBracesAlone) {
  const std::vector<std::string> values{"a", "b", "c", "d"};
  struct Case {
    const char* text;
    const char* shown;
  } cases[] = {
      {"{0}-{1}-{2}-{3}", "a-b-c-d"}, {"{3}{3}", "dd"}, {"none", "none"}, {"{4}", "{4}"},
      {"{x} {0}", "{x} {0}"},         {"{0", "{0"},     {"0}", "0}"},     {"{{0}}", "{{0}}"},
  };
  for (const auto& c : cases) EXPECT_EQ(FillNumberedPlaceholders(c.text, values), c.shown) << c.text;
  // With only one value for two placeholders nothing is filled, not even {0}, so a player does not
  // see a half-filled text.
  EXPECT_EQ(FillNumberedPlaceholders("{0}:{1}", {"x"}), "{0}:{1}");  // a value missing
}

TEST(RemainTimeFormerTest, RemainingAndResetTimesInThePlayersLanguage) {
  const RemainTimeFormer former(TestSupport::ShippedEnglishTexts());
  // The first case holds one of each unit. Negative time counts as zero. 7199 seconds is one
  // second short of two hours, and the short form cuts it to 1h instead of rounding up.
  struct Seconds {
    long long seconds;
    const char* full;
    const char* hours;
  } cases[] = {
      {86400 + 3600 + 60 + 1, "1d 1h 1m 1s", "1d 1h"},
      {-5, "0d 0h 0m 0s", "0d 0h"},
      {7199, "0d 1h 59m 59s", "0d 1h"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(former.ParseRemainSecondTime(c.seconds), c.full) << c.seconds;
    EXPECT_EQ(former.ParseRemainHourTime(c.seconds), c.hours) << c.seconds;
  }
  // The label changes from AM to PM at 12, but the hour stays in 24-hour form: 15:30 reads "PM
  // 15:00". Minutes are dropped and shown as 00, and midnight is a single 0.
  struct Reset {
    int hour, minute;
    const char* text;
  } resets[] = {{11, 59, "AM 11:00"}, {12, 0, "PM 12:00"}, {15, 30, "PM 15:00"}, {0, 5, "AM 0:00"}};
  for (const auto& r : resets) {
    EXPECT_EQ(former.ParseLocalizationTime(MakeDateTime(2021, 5, 1, r.hour, r.minute)), r.text) << r.hour;
  }
}

TEST(PanelIndexHolderTest, PagesOfTheEntriesWrapAndSwitchingStaysInRange) {
  struct Case {
    // With six entries to a page, 12 entries fill pages 0 and 1, and a 13th opens page 2. No
    // entries still leave page 0, so the index stays valid on an empty list.
    int entries, lastPage;
  } cases[] = {{12, 1}, {13, 2}, {6, 0}, {0, 0}};
  for (const auto& c : cases) {
    PanelIndexHolder holder;
    holder.SetIndexRange(6, c.entries);
    EXPECT_EQ(holder.GetCurrentIndex(), 0);
    // Going back from page 0 wraps to the last page, which reveals the page count; Next wraps to 0
    // again. With a single page both stay at 0.
    holder.Prev();
    EXPECT_EQ(holder.GetCurrentIndex(), c.lastPage) << c.entries;
    holder.Next();
    EXPECT_EQ(holder.GetCurrentIndex(), 0) << c.entries;
  }
  PanelIndexHolder holder;
  holder.SetIndexRange(6, 13);
  holder.SwitchToPage(2);
  EXPECT_EQ(holder.GetCurrentIndex(), 2);
  // 13 entries give pages 0 to 2. A page outside them is ignored, not clamped or wrapped; the
  // result alone could be a clamp, but the move to 1 next shows the holder still switches
  // normally.
  holder.SwitchToPage(5);
  EXPECT_EQ(holder.GetCurrentIndex(), 2);
  holder.SwitchToPage(1);
  EXPECT_EQ(holder.GetCurrentIndex(), 1);
  holder.SwitchToPage(1);
  EXPECT_EQ(holder.GetCurrentIndex(), 1);
  // The holder stands on page 1, which would also be valid for 12 entries. It returns to 0 all the
  // same, so a new range is a fresh start.
  holder.SetIndexRange(6, 12);
  EXPECT_EQ(holder.GetCurrentIndex(), 0);
  // The first argument is the page size, by which the entries are divided into pages, so zero is
  // refused.
  EXPECT_THROW(holder.SetIndexRange(0, 12), GameFramework::ArgumentOutOfRangeException);
}

// Builds a sorting view with three labels. The runtime owns the objects and the rig keeps plain
// pointers to their parts, so these are valid only as long as the rig lives.
struct SortRig {
  SortRig() {
    Engine::GameObject& root = runtime.CreateObject("AutoSortTextView");
    std::vector<SortTextView*> labels;
    for (int i = 0; i < 3; ++i) {
      Engine::GameObject& label = root.CreateChild("Label" + std::to_string(i));
      texts.push_back(label.AddComponent<Engine::UI::Text>());
      rects.push_back(label.AddComponent<Engine::RectTransform>());
      labels.push_back(label.AddComponent<SortTextView>());
      // Each label is given its text and rectangle before the sorting view receives the labels,
      // and SetUp comes after both.
      labels.back()->SetParts(texts.back(), rects.back());
    }
    view = root.AddComponent<AutoSortTextView>();
    view->SetTexts(labels);
    view->SetUp();
    // The distance from one row to the next. It is negative because the rows grow downwards: the
    // first is at 0, the second at -50.
    view->SetAlignmentYAxisOffset(-50);
  }
  Engine::Runtime runtime;
  std::vector<Engine::UI::Text*> texts;
  std::vector<Engine::RectTransform*> rects;
  AutoSortTextView* view = nullptr;
};

TEST(AutoSortTextViewTest, LabelsStackInTheOrderOfTheirFirstText) {
  SortRig rig;
  // After SetUp the labels are hidden; a label appears once it is given a text.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(rig.texts[i]->GetGameObject().ActiveSelf());
  std::vector<std::string> events;
  rig.view->RegisterOnTxtChange(2, [&] { events.push_back("text"); });
  rig.view->RegisterOnTxtPositionChange(2, [&] { events.push_back("position"); });
  // Label 2 gets its text first and takes the top row; label 0 follows at -50. The place depends
  // on the order of the calls, neither on the label's index nor on the number shown.
  rig.view->SetText(2, "7");
  rig.view->SetText(0, "30");
  EXPECT_EQ(rig.rects[2]->LocalPosition(), (Engine::Vector3{0, 0, 0}));
  EXPECT_EQ(rig.rects[0]->LocalPosition(), (Engine::Vector3{0, -50, 0}));
  EXPECT_EQ(rig.texts[2]->GetText(), "7");
  EXPECT_TRUE(rig.texts[0]->GetGameObject().ActiveSelf());
  EXPECT_FALSE(rig.texts[1]->GetGameObject().ActiveSelf());
  // Both listeners belong to label 2, and the list covers the two SetText calls together. The
  // repeats are part of the expectation, so a listener has to bear being called more than once.
  EXPECT_EQ(events, (std::vector<std::string>{"position", "text", "text", "position"}));

  events.clear();
  rig.view->SetText(2, "8");  // keeps its place
  EXPECT_EQ(rig.texts[2]->GetText(), "8");
  EXPECT_EQ(rig.rects[2]->LocalPosition(), (Engine::Vector3{0, 0, 0}));
  // New text on a label already in the stack leaves its position alone, so only the text listener
  // runs, twice for the one call.
  EXPECT_EQ(events, (std::vector<std::string>{"text", "text"}));

  // Closing clears and hides the labels and also forgets their order. That is why label 1 can take
  // the top row next and label 0, formerly second, comes below it.
  rig.view->CloseAll();
  EXPECT_EQ(rig.texts[0]->GetText(), "");
  EXPECT_FALSE(rig.texts[0]->GetGameObject().ActiveSelf());
  rig.view->SetText(1, "1");
  rig.view->SetText(0, "2");
  EXPECT_EQ(rig.rects[1]->LocalPosition(), (Engine::Vector3{0, 0, 0}));
  EXPECT_EQ(rig.rects[0]->LocalPosition(), (Engine::Vector3{0, -50, 0}));
  // The rig has labels 0 to 2, so index 3 is one past the end.
  EXPECT_THROW(rig.view->SetText(3, "x"), GameFramework::ArgumentOutOfRangeException);
}

TEST(PetBehaviourModelsTest, SituationCallbackRunsOnEverySetAndTheDockTriggerOnce) {
  PetMovingSituationModel situation;
  int sets = 0;
  situation.RegisterOnSetPetMovingSituation([&] { ++sets; });
  situation.SetPetMovingSituation(PetMovingSituation::Touching);
  // The same situation is set again. The callback reports every set and not only changes, so the
  // count reaches 2.
  situation.SetPetMovingSituation(PetMovingSituation::Touching);
  EXPECT_EQ(sets, 2);
  EXPECT_EQ(situation.GetPetMovingSituation(), PetMovingSituation::Touching);

  PetPersonalityModel personality;
  int arrivals = 0;
  personality.RegisterOnBlendMovingDockEndEvent([&] { ++arrivals; });
  // The trigger starts closed, so a check before OpenTrigger does nothing.
  personality.CheckOnBlendMovingDockEndEvent();
  EXPECT_EQ(arrivals, 0);
  personality.OpenTrigger();
  personality.CheckOnBlendMovingDockEndEvent();
  // The first check closed the trigger again, so this second one no longer counts. Every arrival
  // needs its own OpenTrigger.
  personality.CheckOnBlendMovingDockEndEvent();
  EXPECT_EQ(arrivals, 1);
  personality.OpenTrigger();
  // Releasing drops the listener itself. The trigger is opened once more afterwards to prove that:
  // had only the trigger been closed, the check would call the listener again.
  personality.ReleaseBlendingDockEvent();
  personality.OpenTrigger();
  personality.CheckOnBlendMovingDockEndEvent();
  EXPECT_EQ(arrivals, 1);
}

// Connects the mute handler to two real audio sources and a record held in memory. The record is
// created by its member initialiser, before the constructor body passes it on, and the test keeps
// it to see what was stored.
struct MuteRig {
  MuteRig() {
    Engine::GameObject& music = runtime.CreateObject("Music");
    bgmSource = music.AddComponent<Engine::AudioSource>();
    // The players are components of runtime objects, so the shared pointers made from them further
    // down do not own them. The handler is declared after the runtime and is therefore destroyed
    // first.
    auto* bgm = music.AddComponent<GameFramework::Audio::BGMPlayer>(bgmSource);
    Engine::GameObject& effects = runtime.CreateObject("Effects");
    effectSource = effects.AddComponent<Engine::AudioSource>();
    auto* sound = effects.AddComponent<GameFramework::Audio::SoundPlayer>(effectSource);
    handler = std::make_unique<AudioMuteHandler>(
        std::make_shared<GameFramework::Audio::GameBGMPlayer>(
            Engine::DI::NonOwning(bgm), std::make_shared<GameFramework::Audio::BGMPackage>()),
        std::make_shared<GameFramework::Audio::GameSoundPlayer>(
            Engine::DI::NonOwning(sound), std::make_shared<GameFramework::Audio::SoundPackage>()),
        std::make_shared<GameFramework::AudioMuteLocalTxtHolder>(record));
  }
  Engine::Runtime runtime;
  Engine::AudioSource* bgmSource = nullptr;
  Engine::AudioSource* effectSource = nullptr;
  std::shared_ptr<GameFramework::AudioMuteLocalTempReader> record =
      std::make_shared<GameFramework::AudioMuteLocalTempReader>();
  std::unique_ptr<AudioMuteHandler> handler;
};

TEST(AudioMuteHandlerTest, TheTemporaryMuteNeverOverridesThePlayersSetting) {
  MuteRig rig;
  rig.handler->SetBGMMuteTemporarily(true);
  EXPECT_TRUE(rig.bgmSource->Mute());
  EXPECT_FALSE(rig.record->GetBgmMuteStatus());  // nothing stored
  rig.handler->SetBGMMuteTemporarily(false);
  EXPECT_FALSE(rig.bgmSource->Mute());

  rig.handler->SetBgmAudioPlayerMuteFromSetting(true);
  EXPECT_TRUE(rig.record->GetBgmMuteStatus());
  // Lifting the temporary mute falls back to the player's setting instead of simply switching the
  // sound on. The setting is muted now, so the music stays silent; in the first round it was not,
  // and the same call unmuted it.
  rig.handler->SetBGMMuteTemporarily(false);
  EXPECT_TRUE(rig.bgmSource->Mute());

  rig.handler->SetEffectAudioPlayerMuteStatus(true);
  EXPECT_TRUE(rig.effectSource->Mute());
  EXPECT_TRUE(rig.record->GetEffectMuteStatus());
  // The sources are unmuted directly, past the handler, so the record still says muted.
  // InitializeMuteStatus then has to restore both from the record.
  rig.bgmSource->SetMute(false);
  rig.effectSource->SetMute(false);
  rig.handler->InitializeMuteStatus();
  EXPECT_TRUE(rig.bgmSource->Mute());
  EXPECT_TRUE(rig.effectSource->Mute());
}

}  // namespace

namespace {

TEST(NewPetPresenterTest, AStepShowsThePlacedTextOrHidesTheGuide) {
  using namespace GameLogic::TutorialSystem;
  Engine::Runtime runtime;
  auto& object = CatGuideViewTemplate().Instantiate(runtime);
  auto* view = object.GetComponent<CatGuideView>();
  view->SetUp();
  auto* animator = object.GetComponent<Engine::Animator>();
  auto* text = object.GetComponentInChildren<Engine::UI::Text>(true);
  auto* rect = object.GetComponent<Engine::RectTransform>();
  NewPetPresenter presenter(Engine::DI::NonOwning(view));
  EXPECT_FALSE(view->IsActive()) << "hidden at set-up";
  // Leaves the animator in another state first, so that finding it in "Init" afterwards proves
  // that showing the guide started the animation anew.
  animator->Play("Flash");
  // The offset is added to the base of the chosen place: the bottom lies at -500, so 40 gives
  // -460.
  presenter.DisplayByData({true, false, VerticalBlockPosition::Bottom, 40, "Meow"});
  EXPECT_TRUE(view->IsActive());
  EXPECT_TRUE(rect->AnchoredPosition() == Engine::Vector2(0, -460));
  EXPECT_EQ(text->GetText(), "Meow");
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Init") << "appearing";
  // When the first field is false the guide is only hidden. The rest of the data is skipped, so
  // the old text remains.
  presenter.DisplayByData({false, false, VerticalBlockPosition::Top, 0, "ignored"});
  EXPECT_FALSE(view->IsActive());
  EXPECT_EQ(text->GetText(), "Meow");
  // Flash shows the guide by itself, even though the step before had hidden it.
  presenter.Flash();
  EXPECT_TRUE(view->IsActive());
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Flash");
  presenter.Close();
  EXPECT_FALSE(view->IsActive());
}

TEST(CatGuideViewTest, PlacesAndLineBreaksAndTheGainLength) {
  using namespace GameLogic::TutorialSystem;
  Engine::Runtime runtime;
  auto& object = CatGuideViewTemplate().Instantiate(runtime);
  auto* view = object.GetComponent<CatGuideView>();
  auto* text = object.GetComponentInChildren<Engine::UI::Text>(true);
  auto* rect = object.GetComponent<Engine::RectTransform>();
  struct Place {
    VerticalBlockPosition position;
    float offset;
    Engine::Vector2 at;
  };
  // The bases are 500, 0 and -500, and a positive offset moves the guide up: the top with -20 is
  // 480, the centre with 5 is 5.
  for (const Place& p :
       {Place{VerticalBlockPosition::Top, -20, {0, 480}}, Place{VerticalBlockPosition::Center, 5, {0, 5}},
        Place{VerticalBlockPosition::Bottom, 0, {0, -500}}}) {
    view->SetVerticalPosition(p.position, p.offset);
    EXPECT_TRUE(rect->AnchoredPosition() == p.at) << static_cast<int>(p.position);
  }
  // In the source this is a backslash followed by the letter n, two characters, which the view
  // turns into one line break.
  view->SetNewPetHintText("A\\nB");
  EXPECT_EQ(text->GetText(), "A\nB") << "the two-character form shows as a line break";
  view->SetNewPetHintText("A\nB");
  EXPECT_EQ(text->GetText(), "A\nB") << "a real line break stays one";
  EXPECT_FLOAT_EQ(view->GetGainAnimationDuration(), 1.5f);
  // A view added by hand has none of the parts the template supplies, and SetUp reports this at
  // once with an exception.
  auto* bare = runtime.CreateObject("Bare").AddComponent<CatGuideView>();
  EXPECT_THROW(bare->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace

namespace {

TEST(ShowNoticePresenterTest, TheMarkHidesAfterItsParticlesLengthThenTellsItsListener) {
  Engine::Runtime runtime;
  // The length of 1.5 seconds decides how long the mark stays, as the updates below show.
  auto* particle = runtime.CreateObject("noticeParticle_")
                       .AddComponent<Engine::ParticleSystem>(Engine::ParticleSystemSettings{1.5f});
  PetView view;
  PetViewParts viewParts;
  viewParts.noticeParticle = particle;
  view.SetParts(viewParts);
  // A cat walking and running away.
  Engine::GameObject& catObject = runtime.CreateObject("Cat");
  Engine::AnimatorSettings animation;
  // The cat needs states and triggers for both ways of moving: the trigger "Walk" leads to
  // "WalkState" and "Run" to "RunState".
  animation.layers.push_back({"Base Layer", {{"Base", 1}, {"WalkState", 1}, {"RunState", 1}}});
  for (const char* trigger : {"Walk", "Run"}) {
    animation.parameters.push_back({trigger, Engine::AnimatorParameterType::Trigger});
    animation.transitions.push_back({0, "", trigger, std::string(trigger) + "State"});
  }
  auto* animatorView = catObject.AddComponent<PetAnimatorView>();
  animatorView->SetParts(catObject.AddComponent<Engine::Animator>(animation));
  animatorView->SetUp();
  Engine::Transform* cat = &catObject.GetTransform();
  FaceTarget face;
  face.SetTransform(cat);
  PetActivitySetting activity;
  // Both movers share these parts, so they move the same cat. The animator view is passed as a
  // function that returns it.
  PetMovingParts parts{cat, &face, &activity, nullptr, [animatorView] { return animatorView; }, [](bool) {}};
  auto walking = std::make_shared<PetWalkingPresenter>(std::make_shared<Engine::Random>(1));
  auto running = std::make_shared<PetRunningPresenter>(std::make_shared<Engine::Random>(2));
  int ended = 0;
  for (PetStraightMovingPresenter* mover :
       std::initializer_list<PetStraightMovingPresenter*>{walking.get(), running.get()}) {
    mover->SetParts(parts);
    // Counts the regular end of a movement for both movers; the last check relies on it staying 0.
    mover->RegisterAnimEndEvent([&] { ++ended; });
  }
  // The two goals lie ten units away in opposite directions, so both movers have a way to go when
  // they are stopped.
  walking->WalkToPosition({0, 0, 10});
  running->RunToPosition({0, 0, -10});
  ShowNoticePresenter presenter;
  // The presenter gets a plain pointer to the view, which is a local variable declared earlier and
  // so outlives it.
  presenter.SetView(&view);
  presenter.SetWalkingPresenter(walking);
  presenter.SetRunningPresenter(running);
  int hidden = 0;
  presenter.RegisterOnNoticeEffectHideEvent([&] { ++hidden; });

  presenter.ShowNotice();
  EXPECT_TRUE(view.IsNoticeShown());
  EXPECT_TRUE(view.IsFaceTargetActive());
  EXPECT_TRUE(particle->IsPlaying());
  // One second is short of the 1.5, so the mark stays; the next half second reaches the length
  // exactly and hides it.
  presenter.OnUpdate(1.0f);
  EXPECT_TRUE(view.IsNoticeShown());
  EXPECT_EQ(hidden, 0);
  presenter.OnUpdate(0.5f);
  EXPECT_FALSE(view.IsNoticeShown());
  EXPECT_EQ(hidden, 1);
  // The listener is told once per notice, however much time passes afterwards.
  presenter.OnUpdate(5.0f);
  EXPECT_EQ(hidden, 1);

  presenter.StopInPlace();
  // Taken after the stop, so any movement in the two updates that follow would show as a
  // difference.
  const Engine::Vector3 stoppedAt = cat->Position();
  walking->OnUpdate(1);
  running->OnUpdate(1);
  EXPECT_TRUE(cat->Position() == stoppedAt) << "both presenters stopped";
  // Stopping in place is not an arrival: the end listeners stay silent, so code waiting for the
  // end of a walk or run is not told by StopInPlace.
  EXPECT_EQ(ended, 0);
}

}  // namespace
