/*
 * Runs each tween as a state shared by its handles and the runner's list. The factories fill in
 * closures that read the start, set a value in between and set the end. The frame hook spends a
 * frame's time on the delay first, then reads the start once and applies eased progress until the
 * duration is reached. Ending a tween marks its state as finished, and the list drops it only
 * after a walk, so callbacks may start or kill tweens in the middle of one.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/ui/graphics.h"

namespace Engine {
namespace Detail {

// finished means no more ticks, whether by completion, a kill or a lost target; completed is set
// only after the end value was applied. capture, apply and applyEnd are called without a check for
// emptiness, so a factory has to fill all three.
struct TweenState {
  float duration = 0.0f;
  float delay = 0.0f;
  float waited = 0.0f;
  float elapsed = 0.0f;
  Ease ease = Ease::OutQuad;
  bool ignoreTimeScale = false;
  bool started = false;
  bool finished = false;
  bool completed = false;
  int createdFrame = 0;
  ObjectRef target;  // empty for value tweens
  bool hasTarget = false;
  std::function<void(GameObject*)> capture;       // reads the start value
  std::function<void(GameObject*, float)> apply;  // eased progress in 0..1
  std::function<void(GameObject*)> applyEnd;      // the exact end value
  std::function<void()> onComplete;
  Runtime* runtime = nullptr;

  GameObject* Target() const { return target.Get(); }
  bool TargetGone() const { return hasTarget && Target() == nullptr; }

  // Shared by the tick and by a completing Kill. A tween ended during its delay still has its
  // start read first. finished is set before onComplete runs, so a Kill from inside the completion
  // does nothing.
  void Complete() {
    if (!started) {
      started = true;
      capture(Target());
    }
    applyEnd(Target());
    finished = true;
    completed = true;
    if (onComplete) runtime->Guarded(onComplete);
  }
};

}  // namespace Detail

using Detail::TweenState;

// ---- Tween ----

Tween& Tween::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // A negative delay counts as none.
  if (state_) state_->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
  if (state_) state_->onComplete = std::move(action);
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  if (state_) state_->ignoreTimeScale = ignore;
  return *this;
}

void Tween::Kill(bool complete) {
  if (!state_ || state_->finished) return;
  // With the target gone there is nothing to set the end value on, so even a completing kill just
  // stops the tween and runs no completion.
  if (complete && !state_->TargetGone()) {
    state_->Complete();
  } else {
    state_->finished = true;
  }
}

bool Tween::IsActive() const { return state_ && !state_->finished; }
bool Tween::IsComplete() const { return state_ && state_->completed; }

// ---- Tweens ----

Tweens::Tweens(Runtime& runtime) : runtime_(runtime) {
  hook_ = runtime_.AddFrameHook(FramePhase::Update, [this] { Tick_(); });
}

Tweens::~Tweens() { runtime_.RemoveFrameHook(hook_); }

Tween Tweens::Add_(std::shared_ptr<TweenState> state) {
  state->runtime = &runtime_;
  state->createdFrame = runtime_.GetTime().FrameCount();
  if (!runtime_.InFrame()) state->createdFrame = -1;  // made between frames: runs in the next one
  tweens_.push_back(state);
  return Tween(std::move(state));
}

namespace {

// capture and apply are separate closures, so the start value sits in a shared cell that one fills
// and the other reads. They are handed the object at each call, after the caller has checked that
// it still exists. V has to offer LerpUnclamped, because back and elastic curves go beyond the end
// value.
template <class V, class Get, class Set>
std::shared_ptr<TweenState> MakeState(GameObject& object, V end, float duration, Get get, Set set) {
  auto state = std::make_shared<TweenState>();
  auto start = std::make_shared<V>();
  // A zero duration completes on the first tick past the delay, as the elapsed time already
  // reaches it, so the division by the duration is not made.
  state->duration = std::max(duration, 0.0f);
  state->target = ObjectRef(object);
  state->hasTarget = true;
  state->capture = [start, get](GameObject* o) { *start = get(*o); };
  state->apply = [start, end, set](GameObject* o, float t) { set(*o, V::LerpUnclamped(*start, end, t)); };
  state->applyEnd = [end, set](GameObject* o) { set(*o, end); };
  return state;
}

}  // namespace

Tween Tweens::Move(Transform& target, Vector3 end, float duration) {
  GameObject& o = target.GetGameObject();
  return o.GetRuntime().Extension<Tweens>().Add_(MakeState(
      o, end, duration, [](GameObject& g) { return g.GetTransform().Position(); },
      [](GameObject& g, Vector3 v) { g.GetTransform().SetPosition(v); }));
}

Tween Tweens::LocalMove(Transform& target, Vector3 end, float duration) {
  GameObject& o = target.GetGameObject();
  return o.GetRuntime().Extension<Tweens>().Add_(MakeState(
      o, end, duration, [](GameObject& g) { return g.GetTransform().LocalPosition(); },
      [](GameObject& g, Vector3 v) { g.GetTransform().SetLocalPosition(v); }));
}

Tween Tweens::AnchorMove(RectTransform& target, Vector2 end, float duration) {
  GameObject& o = target.GetGameObject();
  return o.GetRuntime().Extension<Tweens>().Add_(MakeState(
      o, end, duration, [](GameObject& g) { return g.GetRectTransform()->AnchoredPosition(); },
      [](GameObject& g, Vector2 v) { g.GetRectTransform()->SetAnchoredPosition(v); }));
}

Tween Tweens::Scale(Transform& target, Vector3 end, float duration) {
  GameObject& o = target.GetGameObject();
  return o.GetRuntime().Extension<Tweens>().Add_(MakeState(
      o, end, duration, [](GameObject& g) { return g.GetTransform().LocalScale(); },
      [](GameObject& g, Vector3 v) { g.GetTransform().SetLocalScale(v); }));
}

Tween Tweens::Fade(UI::Graphic& target, float endAlpha, float duration) {
  GameObject& o = target.GetGameObject();
  UI::Graphic* graphic = &target;  // lives as long as its object, which the tween watches
  auto state = std::make_shared<TweenState>();
  auto start = std::make_shared<float>();
  state->duration = std::max(duration, 0.0f);
  state->target = ObjectRef(o);
  state->hasTarget = true;
  // Reads the colour anew and changes only its alpha, so changes others make to the colour during
  // the fade are kept.
  auto setAlpha = [graphic](float a) {
    Color c = graphic->GetColor();
    c.a = a;
    graphic->SetColor(c);
  };
  state->capture = [start, graphic](GameObject*) { *start = graphic->GetColor().a; };
  state->apply = [start, endAlpha, setAlpha](GameObject*, float t) {
    setAlpha(*start + (endAlpha - *start) * t);
  };
  state->applyEnd = [endAlpha, setAlpha](GameObject*) { setAlpha(endAlpha); };
  return o.GetRuntime().Extension<Tweens>().Add_(std::move(state));
}

Tween Tweens::Value(Runtime& runtime, float from, float to, float duration,
                    std::function<void(float)> setter) {
  auto state = std::make_shared<TweenState>();
  state->duration = std::max(duration, 0.0f);
  // The start is known already, but the runner calls capture regardless, and an empty
  // std::function would throw.
  state->capture = [](GameObject*) {};
  state->apply = [from, to, setter](GameObject*, float t) { setter(from + (to - from) * t); };
  state->applyEnd = [to, setter](GameObject*) { setter(to); };
  return runtime.Extension<Tweens>().Add_(std::move(state));
}

int Tweens::ActiveCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->finished; }));
}

void Tweens::KillAll() {
  // Neither end values nor completions: targets stay where the last tick left them.
  for (auto& s : tweens_) s->finished = true;
}

void Tweens::Tick_() {
  const Time& time = runtime_.GetTime();
  int frame = time.FrameCount();
  // By index over the tweens present now: completions may start new tweens, which wait for the next frame.
  std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenState> s = tweens_[i];
    if (s->finished || s->createdFrame == frame) continue;
    if (s->TargetGone()) {
      s->finished = true;
      continue;
    }
    float dt = s->ignoreTimeScale ? time.UnscaledDeltaTime() : time.DeltaTime();
    // The frame that ends the delay passes its surplus on: with a delay of 0.25 and frames of 0.1,
    // the third frame brings waited to 0.3 and advances the tween by 0.05.
    if (s->waited < s->delay) {
      s->waited += dt;
      if (s->waited < s->delay) continue;
      dt = s->waited - s->delay;
    }
    if (!s->started) {
      s->started = true;
      s->capture(s->Target());
    }
    s->elapsed += dt;
    if (s->elapsed >= s->duration) {
      s->Complete();
    } else {
      // Halfway through with OutQuad, progress 0.5 becomes 0.75, so a value going from 0 to 10 is
      // set to 7.5.
      s->apply(s->Target(), Evaluate(s->ease, s->elapsed / s->duration));
    }
  }
  std::erase_if(tweens_, [](const auto& s) { return s->finished; });
}

}  // namespace Engine
