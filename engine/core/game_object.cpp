/*
 * Runs the scene tree: ownership of objects, component lifecycle calls and cached world
 * transforms. An object in the tree is owned by its parent's child list or its scene's root list,
 * and changes lists through Detach_ followed by AttachTo_. Changes to the active or enabled state
 * end in SyncComponent_, which compares the wanted state with live_ and makes the lifecycle calls.
 * While the runtime's buildDepth_ is above zero, syncs are queued in deferredSync_ instead. Moves
 * in the tree mark world values stale, and World_ recomputes them when asked.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/runtime.h"

namespace Engine {
namespace {

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The test is <= so that the text after a final slash counts as a part: "a/" gives "a" and "",
  // and an empty path gives one empty part.
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

}  // namespace

// ---- Component ----

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }
Runtime& Component::GetRuntime() const { return gameObject_->GetRuntime(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // No lifecycle call runs in the middle of a build. The queue holds objects, not components, and
  // may hold the same one several times.
  if (gameObject_->runtime_.buildDepth_ > 0) {
    gameObject_->runtime_.deferredSync_.push_back(gameObject_);
    return;
  }
  gameObject_->SyncComponent_(*this);
}

// live_ is the outcome of the last sync and MarkDestroyed_ does not clear it, so the flag is
// tested too.
bool Component::IsActiveAndEnabled() const { return live_ && !gameObject_->destroyed_; }

// ---- GameObject ----

GameObject::GameObject(Runtime& runtime, std::string name, PassKey)
    : runtime_(runtime), name_(std::move(name)), self_(std::make_shared<GameObject*>(this)) {
  if (runtime_.scenes_ != nullptr) runtime_.scenes_->AddNamed_(*this);
  // The transform must be the first component, because GetTransform casts the front one unchecked.
  // It is added directly, as AttachComponent_ could sync an object that has no place in the tree
  // yet.
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = this;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // The runtime's scenes go first when it ends: nothing is looked up by name after that.
  if (runtime_.scenes_ != nullptr) runtime_.scenes_->RemoveNamed_(*this);
  // From here on ObjectRef::Get returns nullptr, also when called from the component destructors
  // below.
  self_.reset();
  // Children first, so that a component destructor still finds its parents.
  children_.clear();
  components_.clear();
}

void GameObject::SetName(std::string name) {
  // Removed while name_ is still the name the object was registered under, then added again under
  // the new one.
  if (runtime_.scenes_ != nullptr) runtime_.scenes_->RemoveNamed_(*this);
  name_ = std::move(name);
  if (runtime_.scenes_ != nullptr) runtime_.scenes_->AddNamed_(*this);
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent the own flag changes nothing in the hierarchy, so the states before
  // and after are compared and the sync is skipped when they match.
  bool was = ActiveInHierarchy();
  activeSelf_ = active;
  runtime_.LiveListChanged_();
  if (was != ActiveInHierarchy()) SyncSubtree_();
}

void GameObject::Destroy() {
  if (destroyed_ || runtime_.scenes_ == nullptr) return;
  MarkDestroyed_();
  runtime_.DestroyLater_(*this);
}

// Unlike Destroy, this does not stop at destroyed_, so an object already flagged still goes on to
// DestroyNow_.
void GameObject::DestroyImmediate() {
  if (runtime_.scenes_ == nullptr) return;
  MarkDestroyed_();
  runtime_.DestroyNow_(*this);
}

// Every current descendant gets its own flag, since checks such as the one in SyncComponent_ look
// only at the object itself and not at its parents.
void GameObject::MarkDestroyed_() {
  destroyed_ = true;
  runtime_.LiveListChanged_();
  for (auto& child : children_) child->MarkDestroyed_();
}

void GameObject::DontDestroyOnLoad() {
  if (parent_ != nullptr) {
    runtime_.GetConsole().LogWarning(
        "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  Scene* kept = &runtime_.GetSceneManager().GetKeptScene();
  if (scene_ == kept) return;
  // Detach_ runs as an argument, so the object has left its old list before AttachTo_ puts it on
  // the new one.
  AttachTo_(nullptr, kept, Detach_());
}

// Decided by the root's scene, so a child of a kept root counts as kept too.
bool GameObject::IsKeptAcrossLoads() const {
  return GetScene() == &runtime_.GetSceneManager().GetKeptScene();
}

Scene* GameObject::GetScene() const {
  const GameObject* o = this;
  while (o->parent_ != nullptr) o = o->parent_;
  return o->scene_;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Meeting this object on the way up from the new parent would mean a cycle. The check comes
  // before any change, so a throw leaves the tree as it was.
  for (GameObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == this)
      throw std::invalid_argument("cannot parent '" + name_ + "' under itself or its descendant");
  }
  Transform& t = GetTransform();
  // World values are read before the move, because afterwards the same local values describe
  // another place.
  Vector3 position = t.Position();
  Quaternion rotation = t.Rotation();
  Vector3 scale = t.LossyScale();
  bool was = ActiveInHierarchy();
  // Detach_ clears scene_, so the scene is looked up first; an object turned into a root stays in
  // it.
  Scene* scene = GetScene();
  AttachTo_(parent, parent != nullptr ? nullptr : scene, Detach_());
  if (worldPositionStays) {
    // World scale 2 under a parent of scale 4 needs local scale 0.5. On an axis where the parent's
    // scale is 0 the old world value is used as it is.
    Vector3 parentScale = parent != nullptr ? parent->GetTransform().LossyScale() : Vector3::One();
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    t.SetLocalScale(
        {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    t.SetRotation(rotation);
    t.SetPosition(position);
  }
  if (was != ActiveInHierarchy()) SyncSubtree_();
}

std::vector<GameObject*> GameObject::GetChildren() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

int GameObject::GetSiblingIndex() const {
  // Needs an attached object: between Detach_ and AttachTo_ both parent_ and scene_ are null.
  const auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  int from = GetSiblingIndex();
  // The index is the final position. Moving A to 2 in A B C D first leaves B C D, then inserts at
  // 2 to give B C A D.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from < 0 || from == to) return;
  // Taken out of its slot first, since erasing a slot that still owns the object would free it.
  auto self = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(self));
  runtime_.LiveListChanged_();
}

GameObject& GameObject::CreateChild(std::string name) {
  auto child = std::make_unique<GameObject>(runtime_, std::move(name), PassKey{});
  GameObject& ref = *child;
  ref.AttachTo_(this, nullptr, std::move(child));
  // Synced only once attached, so Awake already sees the parent and the right active state.
  ref.SyncSubtree_();
  return ref;
}

GameObject* GameObject::FindDescendant(const std::string& name) const {
  for (const auto& c : children_) {
    // A destroyed child is passed over together with its whole subtree.
    if (c->destroyed_) continue;
    if (c->name_ == name) return c.get();
    if (GameObject* found = c->FindDescendant(name)) return found;
  }
  return nullptr;
}

GameObject* GameObject::FindChild(const std::string& path) const {
  const GameObject* current = this;
  // An empty path does not return this object; it looks for a child whose name is empty.
  for (const auto& part : SplitPath(path)) {
    const GameObject* next = nullptr;
    for (const auto& c : current->children_) {
      // Only the first match on a level is followed, without backtracking. With two children named
      // B and a C under the second only, "B/C" finds nothing.
      if (!c->destroyed_ && c->name_ == part) {
        next = c.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
  }
  return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* p = parent_; p != nullptr; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

Component* GameObject::AttachComponent_(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // Set before the sync below, because Awake may reach the transform or the runtime through it.
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  if (runtime_.buildDepth_ > 0) {
    runtime_.deferredSync_.push_back(this);
  } else {
    SyncComponent_(*c);
  }
  return c;
}

// Swaps the plain transform for a rectangle one, keeping its state; if there is one already, that
// is returned. The old transform is freed by the swap, so references to it must not be used
// afterwards.
RectTransform& GameObject::UseRectTransform_() {
  if (auto* rect = GetRectTransform()) return *rect;
  Transform& old = GetTransform();
  auto rect = std::make_unique<RectTransform>();
  rect->SetLocalPosition(old.LocalPosition());
  rect->SetLocalRotation(old.LocalRotation());
  rect->SetLocalScale(old.LocalScale());
  rect->gameObject_ = this;
  // The lifecycle flags are carried over so that the replacement is not awoken or enabled a second
  // time.
  rect->enabled_ = old.enabled_;
  rect->awoken_ = old.awoken_;
  rect->live_ = old.live_;
  rect->started_ = old.started_;
  // The world values stay what they were: so do their freshness and that of the children below.
  rect->world_ = old.world_;
  rect->worldStale_ = old.worldStale_;
  RectTransform& ref = *rect;
  components_.front() = std::move(rect);
  return ref;
}

// The starting object is always added, whatever its own flag; only children are filtered.
void GameObject::Walk_(const GameObject* from, std::vector<GameObject*>& out, bool includeInactive) {
  out.push_back(const_cast<GameObject*>(from));
  for (const auto& c : from->children_) {
    if (includeInactive || c->activeSelf_) Walk_(c.get(), out, includeInactive);
  }
}

void GameObject::CollectSubtree_(std::vector<GameObject*>& out, bool includeInactive) const {
  // Walk_ looks at the own flags of children only, so the start and its parents are checked here.
  if (!includeInactive && !ActiveInHierarchy()) return;
  Walk_(this, out, includeInactive);
}

void GameObject::SyncSubtree_() {
  if (runtime_.buildDepth_ > 0) {
    runtime_.deferredSync_.push_back(this);
    return;
  }
  // Objects switched off themselves neither gain nor lose live components when a parent changes.
  std::vector<GameObject*> objects;
  // Collected before any lifecycle call, as those calls may add, move or remove children.
  Walk_(this, objects, false);
  for (auto* o : objects) o->SyncComponents_();
}

void GameObject::SyncComponents_() {
  // Goes by index and rereads the size, because a lifecycle call may add a component and make the
  // vector reallocate. Components added that way are visited too.
  for (std::size_t i = 0; i < components_.size(); ++i) SyncComponent_(*components_[i]);
}

// Awake comes once, at the first sync with the object active, even for a disabled component.
// OnEnable and OnDisable then follow each change of "active and enabled".
void GameObject::SyncComponent_(Component& c) {
  bool active = !destroyed_ && ActiveInHierarchy();
  if (active && !c.awoken_) {
    // Set before the call, so a sync started from inside Awake does not run it again.
    c.awoken_ = true;
    runtime_.Guarded([&] { c.Awake(); });
    // Awake may have switched off or destroyed the object. enabled_ is also read only after it, so
    // a component that disables itself in Awake gets no OnEnable.
    active = !destroyed_ && ActiveInHierarchy();
  }
  bool want = active && c.enabled_;
  if (want && !c.live_) {
    // live_ changes before the callback; a nested sync then sees the new state, and
    // SetEnabled(false) inside OnEnable leads to OnDisable.
    c.live_ = true;
    runtime_.LiveListChanged_();
    runtime_.Guarded([&] { c.OnEnable(); });
  } else if (!want && c.live_) {
    c.live_ = false;
    runtime_.LiveListChanged_();
    runtime_.Guarded([&] { c.OnDisable(); });
  }
}

// Hands ownership to the caller: dropping the result frees the object. The object must be on the
// list that parent_ or scene_ points to.
std::unique_ptr<GameObject> GameObject::Detach_() {
  auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  scene_ = nullptr;
  GetTransform().WorldChanged_();
  runtime_.LiveListChanged_();
  return self;
}

// self must own this very object, already detached. scene is used only when parent is null, which
// keeps scene_ null on children.
void GameObject::AttachTo_(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self) {
  if (parent != nullptr) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    scene_ = scene;
    scene->roots_.push_back(std::move(self));
  }
  GetTransform().WorldChanged_();
  runtime_.LiveListChanged_();
}

// ---- Transform ----

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotation, then offset, repeated in each parent. With scale 2, no rotation and
  // position (1, 0, 0), the point (3, 0, 0) becomes (7, 0, 0) in the parent's space.
  Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
  const Transform* parent = Parent();
  return parent != nullptr ? parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* parent = Parent();
  // Undoes TransformPoint from the root down, then this transform's own steps in reverse: (7, 0,
  // 0) goes to (6, 0, 0) and back to (3, 0, 0).
  Vector3 p = parent != nullptr ? parent->InverseTransformPoint(world) : world;
  Vector3 r = localRotation_.Inverse() * (p - localPosition_);
  // A zero scale cannot be undone, so that axis gives 0.
  auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {divide(r.x, localScale_.x), divide(r.y, localScale_.y), divide(r.z, localScale_.z)};
}

const Transform::World& Transform::World_() const {
  if (!worldStale_) return world_;
  const Transform* parent = Parent();
  if (parent == nullptr) {
    world_ = {localPosition_, localRotation_, localScale_};
  } else {
    // The parent first: a transform is fresh only while every transform above it is.
    const World& above = parent->World_();
    // Through the chain, as a point of the parent's space, so the value is the same however it is reached.
    world_.position = parent->TransformPoint(localPosition_);
    // Normalised at each level so that rounding errors do not build up in deep hierarchies.
    world_.rotation = (above.rotation * localRotation_).Normalized();
    world_.scale = Vector3::Scale(above.scale, localScale_);
  }
  worldStale_ = false;
  return world_;
}

// The children's cached values are built on this one's, so they have to be told as well.
void Transform::MarkWorldStale_() {
  worldStale_ = true;
  for (const auto& child : GetGameObject().children_) child->GetTransform().WorldChanged_();
}

void Transform::SetPosition(Vector3 world) {
  const Transform* parent = Parent();
  SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
  const Transform* parent = Parent();
  // World rotation is parent * local, so the local one is the parent's inverse * world.
  SetLocalRotation(parent != nullptr ? parent->Rotation().Inverse() * world : world);
}

Transform* Transform::Parent() const {
  GameObject* p = GetGameObject().Parent();
  return p != nullptr ? &p->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GetGameObject().SetParent(parent != nullptr ? &parent->GetGameObject() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const { return GetGameObject().ChildCount(); }
Transform& Transform::GetChild(int index) const { return GetGameObject().GetChild(index).GetTransform(); }
int Transform::GetSiblingIndex() const { return GetGameObject().GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { GetGameObject().SetSiblingIndex(index); }
// The large index relies on the clamp in SetSiblingIndex: among 4 siblings it becomes 3.
void Transform::SetAsLastSibling() { GetGameObject().SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { GetGameObject().SetSiblingIndex(0); }

Transform* Transform::Find(const std::string& path) const {
  GameObject* o = GetGameObject().FindChild(path);
  return o != nullptr ? &o->GetTransform() : nullptr;
}

}  // namespace Engine
