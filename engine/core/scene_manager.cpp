#include "engine/core/scene_manager.h"

#include <stdexcept>

#include "engine/core/runtime.h"

namespace Engine {
namespace {

// Depth-first search for the first segment; inactive subtrees are pruned unless includeInactive.
GameObject* FindFirst(GameObject& o, const std::string& first, const std::string& rest,
                      bool includeInactive) {
  if (o.IsDestroyed() || (!includeInactive && !o.ActiveSelf())) return nullptr;
  if (o.Name() == first) {
    GameObject* hit = rest.empty() ? &o : o.FindChild(rest);
    if (hit != nullptr && (includeInactive || hit->ActiveInHierarchy())) return hit;
  }
  for (int i = 0; i < o.ChildCount(); ++i) {
    if (auto* hit = FindFirst(o.GetChild(i), first, rest, includeInactive)) return hit;
  }
  return nullptr;
}

}  // namespace

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

SceneManager::SceneManager(Runtime& runtime)
    : runtime_(runtime),
      active_(std::make_unique<Scene>("")),
      kept_(std::make_unique<Scene>(kKeptSceneName)) {}

SceneManager::~SceneManager() {
  // Objects die before the scenes' names, and the active scene's before the kept ones.
  active_->roots_.clear();
  kept_->roots_.clear();
}

void SceneManager::Register(const std::string& name, Builder builder) {
  builders_[name] = std::move(builder);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!IsRegistered(name)) throw std::invalid_argument("Scene '" + name + "' is not registered");
  auto operation = std::make_shared<AsyncOperation>(name);
  pending_.push_back(operation);
  return operation;
}

void SceneManager::LoadScene(const std::string& name) {
  auto operation = LoadSceneAsync(name);
  if (runtime_.InFrame() || runtime_.InCallback()) return;
  pending_.pop_back();
  Activate_(*operation);
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  if (active_->Name() == name) return active_.get();
  if (kept_->Name() == name) return kept_.get();
  return nullptr;
}

GameObject* SceneManager::Find(const std::string& nameOrPath, bool includeInactive) const {
  bool rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
  std::string path = rooted ? nameOrPath.substr(1) : nameOrPath;
  std::size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
  for (Scene* scene : GetLoadedScenes()) {
    for (const auto& root : scene->roots_) {
      if (rooted) {
        if (root->IsDestroyed() || root->Name() != first) continue;
        GameObject* hit = rest.empty() ? root.get() : root->FindChild(rest);
        if (hit != nullptr && (includeInactive || hit->ActiveInHierarchy())) return hit;
      } else if (auto* hit = FindFirst(*root, first, rest, includeInactive)) {
        return hit;
      }
    }
  }
  return nullptr;
}

void SceneManager::Tick_() {
  if (pending_.empty()) return;
  auto operation = pending_.front();
  if (operation->progress_ < 0.9f) operation->progress_ = 0.9f;
  if (!operation->allowSceneActivation) return;
  pending_.pop_front();
  Activate_(*operation);
}

void SceneManager::Activate_(AsyncOperation& operation) {
  Builder builder = builders_.at(operation.sceneName_);
  for (const auto& root : active_->roots_) root->Destroy();
  runtime_.FlushDestroyed_();
  active_ = std::make_unique<Scene>(operation.sceneName_);
  runtime_.BeginBuild();
  runtime_.Guarded([&] { builder(runtime_); });
  runtime_.EndBuild(active_->GetRootGameObjects());
  operation.progress_ = 1.0f;
  operation.done_ = true;
  if (operation.onCompleted_) runtime_.Guarded(operation.onCompleted_);
}

void SceneManager::UnloadAll_() {
  for (const auto& root : active_->roots_) root->Destroy();
  for (const auto& root : kept_->roots_) root->Destroy();
  runtime_.FlushDestroyed_();
}

}  // namespace Engine
