#pragma once
// The engine's one owner: console, time, scenes, random, device clock, main-thread queue, and the frame
// driver. Everything reaches it from a GameObject or Component; tests make their own.
//
// One frame (Step):
//   1. time advances (frame count, unscaled and scaled delta)
//   2. EarlyUpdate hooks (input state for the frame)
//   3. scene loading: pending loads progress, an allowed activation replaces the active scene
//   4. main-thread queue drained (work pushed by other threads)
//   5. Start of every live component not yet started
//      then physics: trigger enter/exit calls
//   6. Update of every live started component (hierarchy order, active scene then kept scene)
//   7. Update hooks (tweens, streams)
//   8. LateUpdate of every live started component
//   9. LateUpdate hooks
//  10. objects destroyed during the frame are taken apart (OnDisable, OnDestroy, freed)
//  11. EndOfFrame hooks
//  12. the frame's input edges cleared (keys down/up, ended touches, axes)
// An exception escaping a component callback, a hook or queued work is logged on the console as an error
// ("<type>: <message>") and the frame goes on.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace Engine {

class Device;
class Input;
class Physics;

enum class FramePhase { EarlyUpdate, Update, LateUpdate, EndOfFrame };

class Runtime {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  // A null clock means the machine's clock.
  explicit Runtime(std::shared_ptr<IDeviceClock> clock = nullptr, std::uint32_t seed = 5489u);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Console& GetConsole() { return console_; }
  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  Random& GetRandom() { return random_; }
  IDeviceClock& GetClock() { return *clock_; }
  MainThreadQueue& GetMainThreadQueue() { return queue_; }
  SceneManager& GetSceneManager() { return *scenes_; }
  // Input state of the frame (cleared after the EndOfFrame hooks), the device, and physics-lite
  // (trigger calls after Start, before Update).
  Input& GetInput() { return *input_; }
  Device& GetDevice() { return *device_; }
  Physics& GetPhysics() { return *physics_; }

  // A new active object; a root of the active scene (or of the scene being built) when parent is null.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // See SceneManager::Find. Find skips inactive objects, FindAny does not.
  GameObject* Find(const std::string& nameOrPath) const { return scenes_->Find(nameOrPath, false); }
  GameObject* FindAny(const std::string& nameOrPath) const { return scenes_->Find(nameOrPath, true); }
  // Every match FindAny could answer, inactive ones included, in search order.
  std::vector<GameObject*> FindAllAny(const std::string& nameOrPath) const {
    return scenes_->FindAll(nameOrPath, true);
  }

  // One frame of kFixedStep seconds, or of the given unscaled delta.
  void Step() { Step(kFixedStep); }
  void Step(float unscaledDelta);
  bool InFrame() const { return inFrame_; }
  // Inside a component callback, a hook or other Guarded work.
  bool InCallback() const { return callbackDepth_ > 0; }

  // Code run at a fixed point of every frame (see the frame order above). Returns an id for removal.
  int AddFrameHook(FramePhase phase, std::function<void()> hook);
  void RemoveFrameHook(int id);

  // Application events, delivered to every live component.
  void SetApplicationPaused(bool paused);
  void SetApplicationFocused(bool focused);
  // OnApplicationQuit to every live component, then every object is destroyed (OnDisable, OnDestroy).
  void Quit();
  bool HasQuit() const { return quit_; }
  // The game asks to end; the runner reads this and calls Quit.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // One instance of T per runtime, made on first use (from the runtime when T takes one) and owned by the
  // runtime until it ends, after every object. Engine modules keep their per-runtime state here.
  template <class T>
  T& Extension() {
    auto it = extensions_.find(std::type_index(typeid(T)));
    if (it == extensions_.end()) {
      std::shared_ptr<T> made;
      if constexpr (std::is_constructible_v<T, Runtime&>) {
        made = std::make_shared<T>(*this);
      } else {
        made = std::make_shared<T>();
      }
      it = extensions_.emplace(std::type_index(typeid(T)), std::move(made)).first;
    }
    return *static_cast<T*>(it->second.get());
  }

  // Runs f, logging an escaping exception as an error line instead of letting it through.
  template <class F>
  void Guarded(F&& f) {
    struct Depth {
      int& depth;
      explicit Depth(int& d) : depth(d) { ++depth; }
      ~Depth() { --depth; }
    } depth(callbackDepth_);
    try {
      f();
    } catch (const std::exception& e) {
      ReportException_(e);
    }
  }

  // While a build scope is open, lifecycle calls wait; closing the outermost scope runs them for the given
  // roots first (hierarchy order), then for everything else touched meanwhile. Templates and scene builders
  // use it so that Awake sees the whole subtree with its settings.
  void BeginBuild();
  void EndBuild(const std::vector<GameObject*>& roots);

 private:
  friend class Component;
  friend class GameObject;
  friend class SceneManager;

  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
    bool removed = false;
  };

  void ReportException_(const std::exception& e);
  void RunHooks_(FramePhase phase);
  // The live components in hierarchy order (the transforms left out). The list is kept between frames and
  // walked afresh only after something that can change it: a component going live or not, an object
  // switched on or off, destroyed, moved in the hierarchy, or a scene replaced.
  void CollectLive_(std::vector<Component*>& out);
  void CollectLive_();
  void LiveListChanged_() { liveListStale_ = true; }
  // The live list's parts a frame calls, in its order: the components not started yet, and those whose
  // Update or LateUpdate may do something (not known to be the base's empty one).
  void SplitLive_();
  void ForEachLive_(const std::function<void(Component&)>& call);
  void DestroyLater_(GameObject& object);
  // Disables and destroys the subtree's components now and takes it out of the hierarchy; freed later.
  void DestroyNow_(GameObject& object);
  // OnDisable over the whole subtrees, then OnDestroy.
  void TakeApart_(const std::vector<GameObject*>& all);
  // Takes apart everything destroyed so far, including what its callbacks destroy.
  void FlushDestroyed_();

  Console console_;
  Time time_;
  Random random_;
  std::shared_ptr<IDeviceClock> clock_;
  MainThreadQueue queue_;
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  int hookDepth_ = 0;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<std::unique_ptr<GameObject>> takenApart_;  // destroyed at once, freed at the frame's end
  int buildDepth_ = 0;
  std::vector<GameObject*> deferredSync_;
  std::vector<Component*> liveList_;
  std::vector<Component*> toStart_, toUpdate_, toLateUpdate_;  // see SplitLive_
  bool splitStale_ = true;
  std::vector<Component*> frameStart_, frameUpdate_, frameLateUpdate_;  // the frame's own copies
  std::vector<GameObject*> walked_;  // the walk's scratch, kept for its capacity
  bool liveListStale_ = true;
  bool inFrame_ = false;
  int callbackDepth_ = 0;
  bool quit_ = false;
  bool quitRequested_ = false;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<Physics> physics_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> extensions_;
  // Last: its objects go first when the runtime ends, while the services above still exist.
  std::unique_ptr<SceneManager> scenes_;
};

}  // namespace Engine
