#pragma once
// Binds the holder, file reader and in-memory reader of every record in the features' joined record list,
// for a container without the records' feature modules (the login scene). In "Main" a feature's module
// that binds its own records has them left out here.
#include <set>
#include <typeindex>

#include "framework/kernel/scene_module.h"

namespace GameFramework {

class GameLocalTxtHolderModule : public SceneModule {
 public:
  void Load() override;
  // Leaves a record to another module of the scene that binds it (holder interface, or the holder class
  // where it has none): a container never holds both bindings of one record.
  template <class IHolder>
  GameLocalTxtHolderModule& LeaveOut() {
    leftOut_.insert(typeid(IHolder));
    return *this;
  }

 private:
  std::set<std::type_index> leftOut_;
};

}  // namespace GameFramework
