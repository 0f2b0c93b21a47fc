#pragma once
// Scenes registered by name with a builder, loaded one at a time in single mode.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class GameObject;
class Runtime;

// A loaded scene: its root objects in order.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  const std::string& Name() const { return name_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int RootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Runtime;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// An asynchronous load, polled per frame. Loading takes one frame (progress 0.9); activation then waits for
// allowSceneActivation and happens in the scene phase of a frame, after which isDone is true.
class AsyncOperation {
 public:
  explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}
  bool allowSceneActivation = true;
  bool isDone() const { return done_; }
  float progress() const { return progress_; }
  const std::string& SceneName() const { return sceneName_; }
  // Runs once, right after activation.
  void SetOnCompleted(std::function<void()> action) { onCompleted_ = std::move(action); }

 private:
  friend class SceneManager;
  std::string sceneName_;
  bool done_ = false;
  float progress_ = 0.0f;
  std::function<void()> onCompleted_;
};

class SceneManager {
 public:
  // Builds the scene's objects; objects created without a parent go into the scene being built.
  using Builder = std::function<void(Runtime&)>;
  static constexpr const char* kKeptSceneName = "DontDestroyOnLoad";

  explicit SceneManager(Runtime& runtime);
  ~SceneManager();

  // A second registration under the same name replaces the first.
  void Register(const std::string& name, Builder builder);
  bool IsRegistered(const std::string& name) const { return builders_.count(name) != 0; }
  // Queues a single-mode load; loads run one after another. Throws std::invalid_argument for an unknown name.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // Outside a frame: loads and activates now. Inside a frame or a callback (Awake of a scene's object, a
  // click handler): the same as an async load that is allowed to activate (it completes in the next frame),
  // so that the caller's object is not taken apart under it.
  void LoadScene(const std::string& name);

  Scene& GetActiveScene() const { return *active_; }
  Scene& GetKeptScene() const { return *kept_; }
  // The active scene, then the kept scene.
  std::vector<Scene*> GetLoadedScenes() const { return {active_.get(), kept_.get()}; }
  Scene* GetSceneByName(const std::string& name) const;
  // By name, or by path "A/B/C" (first segment anywhere in the loaded scenes, depth first, then one
  // child per segment; a leading '/' ties the first segment to a root). Destroyed objects are skipped, and
  // inactive ones unless includeInactive.
  GameObject* Find(const std::string& nameOrPath, bool includeInactive = false) const;
  // Every object Find could answer, in the order it searches.
  std::vector<GameObject*> FindAll(const std::string& nameOrPath, bool includeInactive = false) const;

 private:
  friend class Runtime;
  friend class GameObject;
  void Tick_();
  void Activate_(AsyncOperation& operation);
  void UnloadAll_();
  // Every object by name, so a search by name looks at the objects of that name only, not the whole scene.
  void AddNamed_(GameObject& object);
  void RemoveNamed_(GameObject& object);
  // Where the depth-first search meets the object (the scene, then the sibling index of each object from
  // the root down), or nothing when it does not: an object on the way destroyed, or switched off unless
  // includeInactive, or the root outside the loaded scenes.
  std::optional<std::vector<int>> SearchPlace_(const GameObject& object, bool includeInactive) const;
  // The objects the search by that name or path (not rooted) answers, in the order it meets them.
  std::vector<GameObject*> NamedHits_(const std::string& first, const std::string& rest, bool includeInactive,
                                      bool firstOnly) const;

  Runtime& runtime_;
  std::map<std::string, Builder> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> kept_;
  std::deque<std::shared_ptr<AsyncOperation>> pending_;
  std::unordered_map<std::string, std::vector<GameObject*>> named_;
};

}  // namespace Engine
