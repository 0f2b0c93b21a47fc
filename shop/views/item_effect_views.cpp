/*
 * Plays the effects shown when items are used: a fireworks backdrop, cheese sparkles, a coin, a
 * firework and a candy. Views start animator states by name, and the templates at the end build
 * those states from the same duration constants the views wait for, so names and lengths must
 * change on both sides together. Staggered steps run on a time event chain that is fed once a
 * frame, and single delays use a trigger created on first use. Parts must be set before set-up,
 * and set-up must run before anything plays.
 */
#include "shop/views/item_effect_views.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/container/kernel.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_clips.h"
#include "framework/exceptions.h"
#include "framework/timer/delay_event_trigger.h"
#include "framework/toolkit/object_checker.h"
#include "ui/world/effect_players.h"

namespace GameLogic::IAPSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;
using GameFramework::Timer::DelayEventTrigger;
using GameFramework::Timer::TimerEvent;

namespace {

// Used both as the length of a firework's "Show" state and as the time after which its player
// closes. If the two differed, the animation would be cut short or linger.
constexpr float kFireworkSeconds = 1.0f;
constexpr float kBackgroundEndSeconds = 1.0f;
// Sets how many particles the cheese template builds and which indexes set-up opens, 0 to 8. A
// larger number in one place only would make OpenMagEffectByIndex throw.
constexpr int kCheeseParticles = 9;

// The view keeps ownership through its unique_ptr; the returned reference is good until that
// pointer is reset. The runtime is used on the first call only.
DelayEventTrigger& OwnDelay(std::unique_ptr<DelayEventTrigger>& trigger, Engine::Runtime& runtime) {
  if (!trigger) trigger = std::make_unique<DelayEventTrigger>(runtime);
  return *trigger;
}

// An effect picture or caption is decoration: touches go through it to the game's controls.
template <class Graphic>
Graphic* Decoration(Engine::GameObject& parent, const std::string& name) {
  Engine::GameObject& object = parent.CreateChild(name);
  object.AddComponent<Engine::RectTransform>();
  auto* graphic = object.AddComponent<Graphic>();
  graphic->SetRaycastTarget(false);
  return graphic;
}

// An animator object with the given states (and "Show" / "End" triggers into them) and its player.
GameUI::AnimatorPlayer* AddAnimatorPlayer(Engine::GameObject& object,
                                          std::vector<std::pair<std::string, float>> states,
                                          const std::string& caption) {
  Engine::AnimatorSettings settings;
  // The layer rests in "Idle", so the effect waits there until one of the given states is asked
  // for.
  Engine::AnimatorLayerSettings layer{"Base Layer", {{"Idle", 1.0f}}, "Idle"};
  // Each state shares its name with the trigger that leads to it, so callers need one word for
  // both. Given "Show" and "End", the layer has three states with "Idle", and the settings have
  // two triggers and two transitions.
  for (const auto& [state, seconds] : states) {
    layer.states.push_back({state, seconds});
    settings.parameters.push_back({state, Engine::AnimatorParameterType::Trigger});
    settings.transitions.push_back({0, "", state, state});
  }
  // push_back stores a copy, so the layer is added only after the loop has filled in its states.
  settings.layers.push_back(layer);
  auto* player = object.AddComponent<GameUI::AnimatorPlayer>();
  player->SetParts(object.AddComponent<Engine::Animator>(settings));
  if (!caption.empty()) Decoration<Engine::UI::Text>(object, "caption_")->SetText(caption);
  return player;
}

template <class View>
View* AddScreenView(Engine::GameObject& object) {
  auto* view = object.AddComponent<View>();
  view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  return view;
}

}  // namespace

// Written so that it can run again: the chain is stopped, every particle is switched off and the
// frame subscription is renewed.
void MagUpgradeParticleEffect::SetUpHook_() {
  timeEventChain_.Stop();
  timeEventChain_.SetRepeat(false);
  for (Engine::GameObject* particle : childParticles_) {
    ObjectChecker::CheckNull(particle);
    particle->SetActive(false);
  }
  // The old subscription goes before the new one is made, so a second set-up does not leave two
  // callbacks advancing the effect in each frame.
  frameUpdate_.Dispose();
  frameUpdate_ =
      Engine::Streams::EveryUpdate(GetRuntime(), [this] { OnUpdate(GetRuntime().GetTime().DeltaTime()); });
  Hide();
}

// Replaces the whole schedule. Group i gets the time i * openInterval_, so group 0 gets 0 and
// group 2 gets two intervals. The events capture the group's number and look the group up in
// openGroups_ when they fire, so both lists must be replaced together, as here.
void MagUpgradeParticleEffect::SetOpenGroup(std::vector<ParticleOpenGroup> groups) {
  openGroups_ = std::move(groups);
  timeEventChain_.RemoveAllTimeEvent();
  for (std::size_t i = 0; i < openGroups_.size(); ++i) {
    const int group = static_cast<int>(i);
    timeEventChain_.AddTimeEvent(std::make_shared<TimerEvent>(static_cast<float>(group) * openInterval_,
                                                              [this, group] { OpenGroup(group); }));
  }
}

// Rewinds the chain and shows the object before starting, so the particles open under a visible
// parent. With no groups the object is shown but no chain is started.
void MagUpgradeParticleEffect::PlayEffect() {
  timeEventChain_.Initial();
  Show();
  if (!openGroups_.empty()) timeEventChain_.Start();
}

// The entries of magIndex are positions in childParticles_; a bad one throws partway through,
// after the earlier ones have opened.
void MagUpgradeParticleEffect::OpenGroup(int group) {
  for (int index : openGroups_.at(static_cast<std::size_t>(group)).magIndex) OpenMagEffectByIndex(index);
}

// The range is tested while the index is still signed, before the cast. With nine particles, 0 to
// 8 open and 9 throws "no sparkle at index 9 of 9".
void MagUpgradeParticleEffect::OpenMagEffectByIndex(int index) {
  if (index < 0 || index >= static_cast<int>(childParticles_.size()))
    throw GameFramework::ArgumentOutOfRangeException("no sparkle at index " + std::to_string(index) + " of " +
                                                     std::to_string(childParticles_.size()));
  childParticles_[static_cast<std::size_t>(index)]->SetActive(true);
}

void FireworkBgAnimationPlayer::SetUpHook_() {
  for (GameUI::AnimatorPlayer* firework : animatorPlayers_) ObjectChecker::CheckNull(firework);
  // Created here rather than in the constructor because it needs the runtime's random source,
  // which it uses without owning.
  randomSequence_.emplace(Engine::DI::NonOwning(&GetRuntime().GetRandom()));
  frameUpdate_.Dispose();
  frameUpdate_ = Engine::Streams::EveryUpdate(GetRuntime(), [this] { OnUpdate(); });
  CloseAllFirework();
  timeEventChain_.Stop();
}

// The frame callback and the delayed start both capture this, so both are released before the
// object goes away.
void FireworkBgAnimationPlayer::OnDestroy() {
  frameUpdate_.Dispose();
  delayEventTrigger_.reset();
}

DelayEventTrigger& FireworkBgAnimationPlayer::Delay_() { return OwnDelay(delayEventTrigger_, GetRuntime()); }

// The chain has no clock of its own; without this call no firework event would come due.
void FireworkBgAnimationPlayer::OnUpdate() { timeEventChain_.AddTime(GetRuntime().GetTime().DeltaTime()); }

// Fires the first batch at once and sets isPlaying_, which makes each firework schedule another
// batch.
void FireworkBgAnimationPlayer::StartFirework() {
  isPlaying_ = true;
  StartFireworkEvents();
}

// Leaves isPlaying_ as it is: EmitPlayFirework uses this form to continue a show that is already
// running.
void FireworkBgAnimationPlayer::StartFirework(float delay) {
  Delay_().TriggerPreemptDelayEvent([this] { StartFireworkEvents(); }, delay);
}

// Has to run before a new batch is filled. A leftover index would start partway into the new list,
// and leftover events would add to the new ones.
void FireworkBgAnimationPlayer::Init() {
  currentFireworkIndex_ = 0;
  timeEventChain_.RemoveAllTimeEvent();
}

// The sequence exists only after set-up, so an earlier call throws instead of reading an empty
// optional.
std::vector<GameUI::AnimatorPlayer*> FireworkBgAnimationPlayer::GetRandomPlayer(int count) const {
  if (!randomSequence_) throw GameFramework::InvalidOperationException("the fireworks are not set up");
  return randomSequence_->Randomize(animatorPlayers_, count);
}

// Picks a batch at random and gives each chosen player one event. With the amounts {1, 3} the draw
// is Range(1, 4), so a batch asks for 1, 2 or 3 fireworks.
void FireworkBgAnimationPlayer::StartFireworkEvents() {
  Init();
  // Both ends of the amount range are batch sizes.
  const int count = GetRuntime().GetRandom().Range(amountRange_.min, amountRange_.max + 1);
  currentPlayingAnimators_ = GetRandomPlayer(count);
  // The events are identical; which firework plays is decided by currentFireworkIndex_ when one
  // fires. Counting the players returned, not the number asked for, keeps events and players
  // equal.
  for (std::size_t i = 0; i < currentPlayingAnimators_.size(); ++i)
    timeEventChain_.AddTimeEvent(std::make_shared<TimerEvent>(interval_, [this] { EmitPlayFirework(); }));
  timeEventChain_.Initial();
  if (currentPlayingAnimators_.empty()) return;  // a chain without events cannot run
  timeEventChain_.Start();
}

void FireworkBgAnimationPlayer::EmitPlayFirework() {
  // An event beyond the end of the batch does nothing and schedules nothing.
  if (currentFireworkIndex_ >= static_cast<int>(currentPlayingAnimators_.size())) return;
  currentPlayingAnimators_[static_cast<std::size_t>(currentFireworkIndex_)]->PlayAndClosedWhenEnd(
      "Show", kFireworkSeconds, [] {});
  ++currentFireworkIndex_;
  // This keeps the show going: while isPlaying_ holds, each firework asks for a new batch after a
  // random delay.
  if (isPlaying_) StartFirework(GetRuntime().GetRandom().Range(delayOfFiring_.min, delayOfFiring_.max));
}

// Clearing isPlaying_ keeps EmitPlayFirework from asking for further batches. Set-up uses this
// too, to begin with every firework off.
void FireworkBgAnimationPlayer::CloseAllFirework() {
  timeEventChain_.Stop();
  timeEventChain_.RemoveAllTimeEvent();
  isPlaying_ = false;
  for (GameUI::AnimatorPlayer* firework : animatorPlayers_) firework->SetActive(false);
}

void ItemEffectBgView::SetUpHook_() {
  ObjectChecker::CheckNull(shinningFireworkBgAnimator_);
  ObjectChecker::CheckNull(fireworkBgAnimationPlayer_);
  shinningFireworkBgAnimator_->SetUp();
  fireworkBgAnimationPlayer_->SetUp();
  fireworkBgAnimationPlayer_->SetFiringAmounts({1, 3});
  fireworkBgAnimationPlayer_->SetIntervalDuration(0.5f);
  fireworkBgAnimationPlayer_->SetDelayOfFiring({0.5f, 1.5f});
  shinningFireworkBgAnimator_->SetActive(false);
}

// Does nothing while the backdrop is active, so repeated calls do not restart the animation or the
// fireworks.
void ItemEffectBgView::PlayShinningFireworkBg() {
  if (shinningFireworkBgAnimator_->IsActive()) return;
  shinningFireworkBgAnimator_->SetActive(false);
  shinningFireworkBgAnimator_->Trigger("Show");
  fireworkBgAnimationPlayer_->StartFirework();
}

// The backdrop leaves through its "End" animation, passing the same length the template gives that
// state, while the firework objects are switched off at once.
void ItemEffectBgView::CloseShinningEffect() {
  shinningFireworkBgAnimator_->Trigger("End", kBackgroundEndSeconds);
  fireworkBgAnimationPlayer_->CloseAllFirework();
}

// Switches the backdrop off directly, with no "End" animation; the firework player is not touched
// here.
void ItemEffectBgView::CloseAllBgEffect() { shinningFireworkBgAnimator_->SetActive(false); }

void HotCheeseEffectView::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.magUpgradeParticleEffect);
  ObjectChecker::CheckNull(parts_.cheeseIcon);
  ObjectChecker::CheckNull(parts_.animatorPlayer);
  parts_.magUpgradeParticleEffect->SetUp();
  // Puts indexes 0 to 8 into a single group, so all nine sparkles open on one event, at time 0 *
  // openInterval_ = 0.
  std::vector<int> all(kCheeseParticles);
  for (int i = 0; i < kCheeseParticles; ++i) all[static_cast<std::size_t>(i)] = i;
  parts_.magUpgradeParticleEffect->SetOpenGroup({ParticleOpenGroup(all)});
  parts_.animatorPlayer->SetActive(false);
}

DelayEventTrigger& HotCheeseEffectView::Delay_() { return OwnDelay(delayEventTrigger_, GetRuntime()); }

// The icon's closing time and the delay are the same constant, so the sparkles begin as the icon
// goes.
void HotCheeseEffectView::ShowUseItem() {
  parts_.animatorPlayer->PlayAndClosedWhenEnd("Show", kShowSeconds, [] {});
  Delay_().TriggerPreemptDelayEvent([this] { ShowMag_(); }, kShowSeconds);
}

// Starts the sparkles before telling the listener, so a listener that calls Close hides an effect
// already begun. The local copy lets the action register its replacement while it runs.
void HotCheeseEffectView::ShowMag_() {
  parts_.magUpgradeParticleEffect->PlayEffect();
  auto action = onEndOfIconAnim_;
  action();
}

void HotCheeseEffectView::SetCheeseIcon(const Engine::Sprite& sprite) {
  parts_.cheeseIcon->SetSprite(sprite);
}

// Hides the sparkles only, because the icon closes by itself at the end of "Show".
void HotCheeseEffectView::Close() { parts_.magUpgradeParticleEffect->Hide(); }

void HotCheeseEffectView::PlayUseItemSound() { Play_(SoundClip::ItemCheese); }

// The view itself stays shown and only the animator's object is switched on and off, so playing
// needs no Show call.
void LuckyCoinEffectView::SetUpHook_() {
  ObjectChecker::CheckNull(animatorPlayer_);
  ObjectChecker::CheckNull(iconImage_);
  animatorPlayer_->SetActive(false);
  animatorPlayer_->SetUp();
  Show();
}

void LuckyCoinEffectView::SetLuckyCoinIcon(const Engine::Sprite& sprite) { iconImage_->SetSprite(sprite); }

// The player closes the coin and then reports the end through this callback, so no separate delay
// is needed. The action is copied first, as it may register another one.
void LuckyCoinEffectView::CloseEffectAfterPlayedShowAnim() {
  animatorPlayer_->PlayAndClosedWhenEnd("Show", kShowSeconds, [this] {
    auto action = onAnimationEnd_;
    action();
  });
}

void LuckyCoinEffectView::PlayShowingSound() { Play_(SoundClip::ItemGold); }

void ShinningFireworkEffectView::SetUpHook_() {
  ObjectChecker::CheckNull(fireWorkEffectPlayer_);
  ObjectChecker::CheckNull(img_);
  Show();
  fireWorkEffectPlayer_->SetActive(false);
}

DelayEventTrigger& ShinningFireworkEffectView::Delay_() { return OwnDelay(delayEventTrigger_, GetRuntime()); }

// The closing of the picture and the end notice are timed separately with the same constant.
// CloseShinningEffect switches off the player and does not touch this delay.
void ShinningFireworkEffectView::PlayShinningEffect() {
  GetRuntime().GetConsole().Log("show shinning firework");
  Play_(SoundClip::ItemFireworks);
  fireWorkEffectPlayer_->PlayAndClosedWhenEnd("Show", kShowSeconds, [] {});
  Delay_().TriggerPreemptDelayEvent(
      [this] {
        auto action = onEndOfIconAnim_;
        action();
      },
      kShowSeconds);
}

void ShinningFireworkEffectView::CloseShinningEffect() { fireWorkEffectPlayer_->SetActive(false); }

void ShinningFireworkEffectView::SetIconImg(const Engine::Sprite& sprite) { img_->SetSprite(sprite); }

void IntimacyCandyEffectView::SetUpHook_() {
  ObjectChecker::CheckNull(animator_);
  ObjectChecker::CheckNull(effectImg_);
  Hide();
}

void IntimacyCandyEffectView::SetEffectSprite(const Engine::Sprite& sprite) { effectImg_->SetSprite(sprite); }

// Plays without an automatic close, so the candy stays up after "Show" until
// CloseAfterPlayedExitAnim is called.
void IntimacyCandyEffectView::PlayShowAnim() {
  Play_(SoundClip::ItemCandy);
  animator_->Play("Show");
}

// kExitSeconds is also the length the template gives "Exit", so the object closes when that
// animation is over.
void IntimacyCandyEffectView::CloseAfterPlayedExitAnim() {
  animator_->PlayAndClosedWhenEnd("Exit", kExitSeconds, [] {});
}

// The count is captured by value for the builder. Each firework gets its own animator with one
// "Show" state and no caption, and the list order gives the players their index.
Engine::ObjectTemplate ItemEffectBgViewTemplate(int fireworkCount) {
  return Engine::ObjectTemplate("ItemEffectBgView", [fireworkCount](Engine::GameObject& object) {
    auto* view = AddScreenView<ItemEffectBgView>(object);
    Engine::GameObject& background = object.CreateChild("shinningFireworkBgAnimator_");
    background.AddComponent<Engine::RectTransform>();
    auto* backgroundPlayer =
        AddAnimatorPlayer(background, {{"Show", 1.0f}, {"End", kBackgroundEndSeconds}}, "Fireworks");
    Engine::GameObject& fireworks = object.CreateChild("fireworkBgAnimationPlayer_");
    auto* player = fireworks.AddComponent<FireworkBgAnimationPlayer>();
    std::vector<GameUI::AnimatorPlayer*> players;
    for (int i = 0; i < fireworkCount; ++i) {
      Engine::GameObject& firework = fireworks.CreateChild("fireworks_" + std::to_string(i));
      firework.AddComponent<Engine::RectTransform>();
      players.push_back(AddAnimatorPlayer(firework, {{"Show", kFireworkSeconds}}, ""));
      firework.AddComponent<Engine::ParticleSystem>();
    }
    player->SetParts(std::move(players));
    view->SetParts(backgroundPlayer, player);
  });
}

Engine::ObjectTemplate HotCheeseEffectViewTemplate() {
  return Engine::ObjectTemplate("HotCheeseEffectView", [](Engine::GameObject& object) {
    auto* view = AddScreenView<HotCheeseEffectView>(object);
    HotCheeseEffectView::Parts parts;
    Engine::GameObject& sparkles = object.CreateChild("magUpgradeParticleEffect_");
    sparkles.AddComponent<Engine::RectTransform>();
    parts.magUpgradeParticleEffect = sparkles.AddComponent<MagUpgradeParticleEffect>();
    std::vector<Engine::GameObject*> particles;
    // The order of creation fixes each particle's index, which is the number the open groups refer
    // to.
    for (int i = 0; i < kCheeseParticles; ++i) {
      Engine::GameObject& particle = sparkles.CreateChild("childParticles_" + std::to_string(i));
      particle.AddComponent<Engine::ParticleSystem>();
      particles.push_back(&particle);
    }
    parts.magUpgradeParticleEffect->SetParts(std::move(particles));
    Engine::GameObject& icon = object.CreateChild("animatorPlayer_");
    icon.AddComponent<Engine::RectTransform>();
    parts.animatorPlayer = AddAnimatorPlayer(icon, {{"Show", HotCheeseEffectView::kShowSeconds}}, "Cheese");
    // The picture is a child of the animator's object, so it disappears with the icon when the
    // player closes.
    parts.cheeseIcon = Decoration<Engine::UI::Image>(icon, "cheeseIcon_");
    view->SetParts(parts);
  });
}

Engine::ObjectTemplate LuckyCoinEffectViewTemplate() {
  return Engine::ObjectTemplate("LuckyCoinEffectView", [](Engine::GameObject& object) {
    auto* view = AddScreenView<LuckyCoinEffectView>(object);
    Engine::GameObject& coin = object.CreateChild("animatorPlayer_");
    coin.AddComponent<Engine::RectTransform>();
    auto* player = AddAnimatorPlayer(coin, {{"Show", LuckyCoinEffectView::kShowSeconds}}, "Lucky Coin");
    // As a child of the coin's object, the picture is hidden along with the animator at set-up and
    // after "Show".
    view->SetParts(player, Decoration<Engine::UI::Image>(coin, "iconImage_"));
  });
}

Engine::ObjectTemplate ShinningFireworkEffectViewTemplate() {
  return Engine::ObjectTemplate("ShinningFireworkEffectView", [](Engine::GameObject& object) {
    auto* view = AddScreenView<ShinningFireworkEffectView>(object);
    Engine::GameObject& icon = object.CreateChild("fireWorkEffectPlayer");
    icon.AddComponent<Engine::RectTransform>();
    // The "Show" length is the constant PlayShinningEffect waits for, so the end notice comes when
    // the animation is done.
    auto* player =
        AddAnimatorPlayer(icon, {{"Show", ShinningFireworkEffectView::kShowSeconds}}, "Shinning Firework");
    view->SetParts(player, Decoration<Engine::UI::Image>(icon, "img_"));
  });
}

// The animator is the view's own object: the view hides itself at set-up and its show shows it again.
Engine::ObjectTemplate IntimacyCandyEffectViewTemplate() {
  return Engine::ObjectTemplate("IntimacyCandyEffectView", [](Engine::GameObject& object) {
    auto* view = AddScreenView<IntimacyCandyEffectView>(object);
    auto* player = AddAnimatorPlayer(
        object, {{"Show", 1.0f}, {"Exit", IntimacyCandyEffectView::kExitSeconds}}, "Intimacy Fruit");
    // With the player on the view's own object, closing after "Exit" takes the caption and picture
    // with it.
    view->SetParts(player, Decoration<Engine::UI::Image>(object, "effectImg_"));
  });
}

}  // namespace GameLogic::IAPSystem
