/*
 * Builds fresh copies of an object subtree: both Instantiate overloads go through Build_, which
 * runs the shared factory on a new root inside a build scope, so lifecycle calls wait until the
 * copy is complete.
 */
#include "engine/core/object_template.h"

#include <stdexcept>

#include "engine/core/runtime.h"

namespace Engine {

ObjectTemplate::ObjectTemplate(std::string name, Factory factory)
    : shared_(std::make_shared<const Shared>(Shared{std::move(name), std::move(factory)})) {}

const std::string& ObjectTemplate::Name() const {
  // Static, because the returned reference must outlive the call.
  static const std::string empty;
  return shared_ != nullptr ? shared_->name : empty;
}

const ObjectTemplate::Factory& ObjectTemplate::GetFactory() const {
  if (shared_ == nullptr) throw std::logic_error("an empty object template has no factory");
  return shared_->factory;
}

GameObject& ObjectTemplate::Instantiate(GameObject& parent) const {
  return Build_(parent.GetRuntime(), &parent);
}

GameObject& ObjectTemplate::Instantiate(Runtime& runtime) const { return Build_(runtime, nullptr); }

GameObject& ObjectTemplate::Build_(Runtime& runtime, GameObject* parent) const {
  if (shared_ == nullptr) throw std::logic_error("cannot instantiate an empty object template");
  runtime.BeginBuild();
  GameObject* root = nullptr;
  try {
    root = &runtime.CreateObject(shared_->name, parent);
    if (shared_->factory) shared_->factory(*root);
  } catch (...) {
    // No half-built copy is left behind: it is destroyed before anything could wake it.
    if (root != nullptr) root->Destroy();
    // The scope is closed on failure too: left open, it would keep later lifecycle calls waiting.
    runtime.EndBuild({});
    throw;
  }
  runtime.EndBuild({root});
  return *root;
}

}  // namespace Engine
