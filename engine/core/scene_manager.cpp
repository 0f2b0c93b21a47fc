/*
 * Loads scenes by running registered builders and finds objects by name or path. Requests wait in
 * pending_ until Tick_ takes the front one, or LoadScene activates its own at once outside frames
 * and callbacks; both end in Activate_, which replaces the active scene and leaves the kept one
 * alone. Unrooted searches start from the named_ index, which has no useful order, so each hit
 * gets a place in the hierarchy and the places are compared. Rooted searches walk the scenes'
 * roots directly.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/runtime.h"

namespace Engine {
namespace {

// A name or path split for the search: "/A/B" is rooted, with first "A" and rest "B".
struct SearchPath {
  bool rooted = false;
  std::string first;
  std::string rest;
};

SearchPath SplitSearchPath(const std::string& nameOrPath) {
  SearchPath path;
  path.rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
  const std::string text = path.rooted ? nameOrPath.substr(1) : nameOrPath;
  const std::size_t slash = text.find('/');
  // Without a slash the count is npos, so first takes the whole text: "A" gives first "A" and an
  // empty rest, while "A/B/C" gives "A" and "B/C".
  path.first = text.substr(0, slash);
  path.rest = slash == std::string::npos ? "" : text.substr(slash + 1);
  return path;
}

GameObject* RootedHit(GameObject& root, const SearchPath& path, bool includeInactive) {
  if (root.IsDestroyed() || root.Name() != path.first) return nullptr;
  // Only the object at the path's end is tested for being active, which also covers its ancestors.
  GameObject* hit = path.rest.empty() ? &root : root.FindChild(path.rest);
  return hit != nullptr && (includeInactive || hit->ActiveInHierarchy()) ? hit : nullptr;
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
  // Inside a frame or callback the request stays queued for Tick_, since replacing the scene now
  // would free objects whose code may still be running.
  if (runtime_.InFrame() || runtime_.InCallback()) return;
  // Takes back the entry just pushed, so this load goes ahead of older pending ones and does not
  // look at allowSceneActivation.
  pending_.pop_back();
  Activate_(*operation);
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  if (active_->Name() == name) return active_.get();
  if (kept_->Name() == name) return kept_.get();
  return nullptr;
}

GameObject* SceneManager::Find(const std::string& nameOrPath, bool includeInactive) const {
  const SearchPath path = SplitSearchPath(nameOrPath);
  if (!path.rooted) {
    const auto hits = NamedHits_(path.first, path.rest, includeInactive, true);
    return hits.empty() ? nullptr : hits.front();
  }
  for (Scene* scene : GetLoadedScenes()) {
    for (const auto& root : scene->roots_) {
      if (GameObject* hit = RootedHit(*root, path, includeInactive)) return hit;
    }
  }
  return nullptr;
}

std::vector<GameObject*> SceneManager::FindAll(const std::string& nameOrPath, bool includeInactive) const {
  const SearchPath path = SplitSearchPath(nameOrPath);
  if (!path.rooted) return NamedHits_(path.first, path.rest, includeInactive, false);
  std::vector<GameObject*> out;
  for (Scene* scene : GetLoadedScenes()) {
    for (const auto& root : scene->roots_) {
      if (GameObject* hit = RootedHit(*root, path, includeInactive)) out.push_back(hit);
    }
  }
  return out;
}

void SceneManager::AddNamed_(GameObject& object) { named_[object.Name()].push_back(&object); }

void SceneManager::RemoveNamed_(GameObject& object) {
  // The lookup uses the current name, so an object must be removed before it is renamed and added
  // again after.
  auto it = named_.find(object.Name());
  if (it == named_.end()) return;
  auto& list = it->second;
  auto at = std::find(list.begin(), list.end(), &object);
  if (at == list.end()) return;
  *at = list.back();
  // The last entry has filled the gap, so the list loses its order; NamedHits_ relies on places
  // instead.
  list.pop_back();
  if (list.empty()) named_.erase(it);
}

std::optional<std::vector<int>> SceneManager::SearchPlace_(const GameObject& object,
                                                           bool includeInactive) const {
  std::vector<int> place;
  const GameObject* o = &object;
  for (;; o = o->parent_) {
    // One destroyed ancestor, or an inactive one when those are excluded, rules the object out.
    if (o->destroyed_ || (!includeInactive && !o->activeSelf_)) return std::nullopt;
    if (o->parent_ == nullptr) break;
    place.push_back(o->GetSiblingIndex());
  }
  const std::vector<Scene*> scenes = GetLoadedScenes();
  const auto scene = std::find(scenes.begin(), scenes.end(), o->scene_);
  if (scene == scenes.end()) return std::nullopt;
  place.push_back(o->GetSiblingIndex());
  place.push_back(static_cast<int>(scene - scenes.begin()));
  // Collected from the object upwards, so reversed to put the scene first: child 2 of root 1 in
  // scene 0 is gathered as 2, 1, 0 and becomes {0, 1, 2}.
  std::reverse(place.begin(), place.end());
  return place;
}

std::vector<GameObject*> SceneManager::NamedHits_(const std::string& first, const std::string& rest,
                                                  bool includeInactive, bool firstOnly) const {
  auto named = named_.find(first);
  if (named == named_.end()) return {};
  // What a depth-first search over the loaded scenes answers, in the order it meets them.
  std::vector<std::pair<std::vector<int>, GameObject*>> hits;
  for (GameObject* o : named->second) {
    auto place = SearchPlace_(*o, includeInactive);
    if (!place) continue;
    GameObject* hit = rest.empty() ? o : o->FindChild(rest);
    // The start object passed SearchPlace_, but the path below it may lead through inactive
    // children, so the hit is tested itself.
    if (hit == nullptr || !(includeInactive || hit->ActiveInHierarchy())) continue;
    hits.emplace_back(std::move(*place), hit);
  }
  // Vectors compare element by element and a prefix comes first, so a parent at {0, 1} precedes
  // its child at {0, 1, 2}, as in a depth-first walk.
  auto earlier = [](const auto& a, const auto& b) { return a.first < b.first; };
  std::vector<GameObject*> out;
  if (hits.empty()) return out;
  if (firstOnly) {
    out.push_back(std::min_element(hits.begin(), hits.end(), earlier)->second);
    return out;
  }
  std::sort(hits.begin(), hits.end(), earlier);
  out.reserve(hits.size());
  for (const auto& h : hits) out.push_back(h.second);
  return out;
}

void SceneManager::Tick_() {
  if (pending_.empty()) return;
  auto operation = pending_.front();
  // Progress rests at 0.9 until activation is allowed; meanwhile the front operation also holds
  // back those queued behind it.
  if (operation->progress_ < 0.9f) operation->progress_ = 0.9f;
  if (!operation->allowSceneActivation) return;
  // Removed before activation, so loads requested by the builder or the completion callback queue
  // up normally; the local pointer keeps the operation alive.
  pending_.pop_front();
  Activate_(*operation);
}

void SceneManager::Activate_(AsyncOperation& operation) {
  // A copy, so the builder may register its own name again while it runs.
  Builder builder = builders_.at(operation.sceneName_);
  for (const auto& root : active_->roots_) root->Destroy();
  // The old objects get their callbacks and are freed while their scene still exists and before
  // the new one is built.
  runtime_.FlushDestroyed_();
  active_ = std::make_unique<Scene>(operation.sceneName_);
  runtime_.LiveListChanged_();
  runtime_.BeginBuild();
  // A standard exception from the builder is logged here, so the scope is still closed and the
  // operation still completes.
  runtime_.Guarded([&] { builder(runtime_); });
  runtime_.EndBuild(active_->GetRootGameObjects());
  operation.progress_ = 1.0f;
  operation.done_ = true;
  // Called last, so the callback sees the operation done and the new scene already synced.
  if (operation.onCompleted_) runtime_.Guarded(operation.onCompleted_);
}

void SceneManager::UnloadAll_() {
  for (const auto& root : active_->roots_) root->Destroy();
  // Unlike a scene change, this empties the kept scene too; both Scene objects themselves remain.
  for (const auto& root : kept_->roots_) root->Destroy();
  runtime_.FlushDestroyed_();
}

}  // namespace Engine
