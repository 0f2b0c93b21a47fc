/*
 * Drives the frame: Step advances time, runs hooks, scene loading, queued work, Start, physics,
 * Update and LateUpdate, then frees what was destroyed. Components are called from lists kept
 * between frames; changes only mark these stale, and CollectLive_ and SplitLive_ remake them at
 * the next use. Destruction is either queued by DestroyLater_ or done at once by DestroyNow_; both
 * use TakeApart_ for the callbacks, and FlushDestroyed_ does the freeing. Callbacks, hooks and
 * queued work go through Guarded, so a standard exception is logged and the frame continues.
 */
#include "engine/core/runtime.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace Engine {

// ---- Time ----

void Time::SetTimeScale(float scale) {
  if (scale < 0.0f) throw std::invalid_argument("time scale must not be negative");
  timeScale_ = scale;
}

void Time::BeginFrame_(float unscaledDelta) {
  ++frameCount_;
  unscaledDeltaTime_ = unscaledDelta;
  // With a scale of 0.5, a frame of 0.02 seconds adds 0.01 to time_ and 0.02 to unscaledTime_; a
  // scale of 0 stops time_ alone.
  deltaTime_ = unscaledDelta * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
}

// ---- MainThreadQueue ----

void MainThreadQueue::Push(std::function<void()> work) {
  std::lock_guard<std::mutex> lock(mutex_);
  items_.push_back(std::move(work));
}

std::size_t MainThreadQueue::Pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return items_.size();
}

std::vector<std::function<void()>> MainThreadQueue::TakeAll() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::function<void()>> out;
  // The swap empties the queue under the lock and the caller runs the work after its release, so
  // work may push more, which waits for the next TakeAll.
  out.swap(items_);
  return out;
}

// ---- Runtime ----

Runtime::Runtime(std::shared_ptr<IDeviceClock> clock, std::uint32_t seed)
    : random_(seed),
      clock_(clock != nullptr ? std::move(clock) : std::make_shared<SystemClock>()),
      input_(std::make_unique<Input>()),
      device_(std::make_unique<Device>(DeviceSettings{}, &console_)),
      physics_(std::make_unique<Physics>(*this)),
      scenes_(std::make_unique<SceneManager>(*this)) {}

Runtime::~Runtime() {
  // Objects are freed without lifecycle calls; Quit() is the orderly way out.
  auto scenes = std::move(scenes_);
  scenes.reset();
  // Extensions may remove their frame hooks while they go.
  extensions_.clear();
}

GameObject& Runtime::CreateObject(std::string name, GameObject* parent) {
  if (parent != nullptr) return parent->CreateChild(std::move(name));
  auto object = std::make_unique<GameObject>(*this, std::move(name), GameObject::PassKey{});
  GameObject& ref = *object;
  ref.AttachTo_(nullptr, scenes_->active_.get(), std::move(object));
  ref.SyncSubtree_();
  return ref;
}

void Runtime::Step(float unscaledDelta) {
  if (inFrame_) throw std::logic_error("Step called inside a frame");
  if (unscaledDelta < 0.0f) throw std::invalid_argument("frame delta must not be negative");
  struct FrameScope {
    bool& flag;
    explicit FrameScope(bool& f) : flag(f) { flag = true; }
    ~FrameScope() { flag = false; }
  } scope(inFrame_);

  time_.BeginFrame_(unscaledDelta);
  RunHooks_(FramePhase::EarlyUpdate);
  scenes_->Tick_();
  for (auto& work : queue_.TakeAll()) Guarded(work);

  CollectLive_();
  if (splitStale_) SplitLive_();
  // Copies: what the frame calls may change the kept lists while the frame walks its own.
  frameStart_.assign(toStart_.begin(), toStart_.end());
  frameUpdate_.assign(toUpdate_.begin(), toUpdate_.end());
  frameLateUpdate_.assign(toLateUpdate_.begin(), toLateUpdate_.end());
  // Component::IsActiveAndEnabled, here where it runs for every component three times a frame.
  auto live = [](const Component* c) { return c->live_ && !c->gameObject_->destroyed_; };
  bool started = false;
  for (Component* c : frameStart_) {
    if (live(c) && !c->started_) {
      // Marked before the call, so a Start that throws is logged once and not tried again next
      // frame.
      c->started_ = true;
      started = true;
      Guarded([c] { c->Start(); });
    }
  }
  // The kept list is only remade at a frame's start, so it still holds what this frame started.
  if (started) std::erase_if(toStart_, [](const Component* c) { return c->started_; });
  physics_->Step();
  // A component that went live after the split is not in these copies and waits for the next
  // frame.
  for (Component* c : frameUpdate_) {
    if (c->started_ && live(c)) {
      Guarded([c] { c->Update(); });
      // The list held only components with ownUpdate_ set, so false here means it was cleared
      // since; the next frame's split then leaves the component out.
      if (!c->ownUpdate_) splitStale_ = true;
    }
  }
  RunHooks_(FramePhase::Update);
  for (Component* c : frameLateUpdate_) {
    if (c->started_ && live(c)) {
      Guarded([c] { c->LateUpdate(); });
      if (!c->ownLateUpdate_) splitStale_ = true;
    }
  }
  RunHooks_(FramePhase::LateUpdate);
  // Objects destroyed during the walks are kept until here, so the copied lists can still read
  // their components' flags.
  FlushDestroyed_();
  RunHooks_(FramePhase::EndOfFrame);
  input_->EndFrame();
}

int Runtime::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  int id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

void Runtime::RemoveFrameHook(int id) {
  for (auto& h : hooks_) {
    if (h.id == id) h.removed = true;
  }
  // While hooks run the entry is only flagged, since erasing it would shift later hooks under the
  // index in RunHooks_; the outermost RunHooks_ erases it.
  if (hookDepth_ == 0) std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
}

void Runtime::RunHooks_(FramePhase phase) {
  ++hookDepth_;
  // By index and by copy: a hook may add or remove hooks.
  for (std::size_t i = 0; i < hooks_.size(); ++i) {
    // The size is read afresh on each turn, so a hook added for the running phase is still called
    // in this pass.
    if (hooks_[i].removed || hooks_[i].phase != phase) continue;
    auto fn = hooks_[i].fn;
    Guarded(fn);
  }
  if (--hookDepth_ == 0) std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
}

void Runtime::CollectLive_(std::vector<Component*>& out) {
  CollectLive_();
  // A copy: what the caller calls may change the kept list while it walks its own.
  out.assign(liveList_.begin(), liveList_.end());
}

void Runtime::CollectLive_() {
  if (liveListStale_) {
    liveListStale_ = false;
    splitStale_ = true;
    liveList_.clear();
    walked_.clear();
    for (Scene* scene : scenes_->GetLoadedScenes()) {
      for (const auto& root : scene->roots_) {
        if (root->ActiveSelf()) GameObject::Walk_(root.get(), walked_, false);
      }
    }
    for (GameObject* o : walked_) {
      // An object queued by DestroyLater_ stays in the hierarchy until the flush, so the walk can
      // still meet it.
      if (o->destroyed_) continue;
      // The transform (always first) has no behaviour of its own.
      for (std::size_t i = 1; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->live_) liveList_.push_back(c);
      }
    }
  }
}

void Runtime::SplitLive_() {
  splitStale_ = false;
  toStart_.clear();
  toUpdate_.clear();
  toLateUpdate_.clear();
  // One component may land in all three lists; each list keeps the hierarchy order of liveList_.
  for (Component* c : liveList_) {
    if (!c->started_) toStart_.push_back(c);
    if (c->ownUpdate_) toUpdate_.push_back(c);
    if (c->ownLateUpdate_) toLateUpdate_.push_back(c);
  }
}

void Runtime::ForEachLive_(const std::function<void(Component&)>& call) {
  std::vector<Component*> live;
  CollectLive_(live);
  for (Component* c : live) {
    // Checked again just before the call, as an earlier callback may have disabled or destroyed
    // this component.
    if (c->IsActiveAndEnabled()) Guarded([&] { call(*c); });
  }
}

void Runtime::SetApplicationPaused(bool paused) {
  ForEachLive_([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::SetApplicationFocused(bool focused) {
  ForEachLive_([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Runtime::Quit() {
  if (inFrame_) throw std::logic_error("Quit called inside a frame");
  if (quit_) return;
  // Set before the callbacks, so a Quit called from OnApplicationQuit returns at once.
  quit_ = true;
  ForEachLive_([](Component& c) { c.OnApplicationQuit(); });
  scenes_->UnloadAll_();
}

void Runtime::BeginBuild() { ++buildDepth_; }

void Runtime::EndBuild(const std::vector<GameObject*>& roots) {
  // With two scopes open, the inner call lowers the depth from 2 to 1 and returns without syncing
  // its roots; an unmatched call does nothing.
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  // Moved out first: lifecycle calls below may open a new build scope and fill deferredSync_ again
  // while this loop walks its own list.
  auto deferred = std::move(deferredSync_);
  deferredSync_.clear();
  for (GameObject* r : roots) r->SyncSubtree_();
  for (GameObject* o : deferred) o->SyncSubtree_();
}

void Runtime::DestroyLater_(GameObject& object) { pendingDestroy_.push_back(&object); }

void Runtime::TakeApart_(const std::vector<GameObject*>& all) {
  LiveListChanged_();
  // Two passes: the whole subtree is disabled before anything in it is destroyed.
  auto pass = [&](bool Component::*flag, void (Component::*call)()) {
    for (GameObject* o : all) {
      for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->*flag) {
          // Cleared before the call, so the callback is not repeated if it leads back here for the
          // same component.
          c->*flag = false;
          Guarded([c, call] { (c->*call)(); });
        }
      }
    }
  };
  pass(&Component::live_, &Component::OnDisable);
  // A component that was never awoken gets no OnDestroy.
  pass(&Component::awoken_, &Component::OnDestroy);
}

void Runtime::DestroyNow_(GameObject& object) {
  std::vector<GameObject*> all;
  GameObject::Walk_(&object, all, true);
  // A part destroyed earlier in the frame is taken apart here, not again at the frame's end.
  std::erase_if(pendingDestroy_,
                [&all](GameObject* o) { return std::find(all.begin(), all.end(), o) != all.end(); });
  TakeApart_(all);
  // Ownership is only parked here: the caller may be running inside this very object, so
  // FlushDestroyed_ frees it later.
  takenApart_.push_back(object.Detach_());
}

void Runtime::FlushDestroyed_() {
  // Repeats because OnDisable and OnDestroy may queue further objects; the swap gives those a new
  // list while this batch is handled.
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(pendingDestroy_);
    // An object under a destroyed parent goes with its parent.
    std::vector<GameObject*> roots;
    for (GameObject* o : batch) {
      if (o->parent_ == nullptr || !o->parent_->destroyed_) roots.push_back(o);
    }
    std::vector<GameObject*> all;
    for (GameObject* r : roots) GameObject::Walk_(r, all, true);
    TakeApart_(all);
    // The ownership Detach_ returns is dropped, which frees the subtree here, after the callbacks
    // of the whole batch have run.
    for (GameObject* r : roots) r->Detach_();
  }
  takenApart_.clear();
}

void Runtime::ReportException_(const std::exception& e) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
  std::string type = status == 0 && demangled != nullptr ? demangled : typeid(e).name();
  // The demangled name is allocated with malloc, so it is released with free, which accepts the
  // null of a failed call; type then holds the raw name.
  std::free(demangled);
  console_.LogError(type + ": " + e.what());
}

}  // namespace Engine
