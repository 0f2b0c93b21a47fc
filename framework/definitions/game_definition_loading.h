#pragma once
// The main scene's one load of every definition table. The game layer joins the features' tables; the
// procedure whose set-up runs the load first reaches it through this interface.

namespace GameFramework {

class IGameDefinitionLoader {
 public:
  virtual ~IGameDefinitionLoader() = default;
  // Loads every table in step order, once; the first failure ends it and propagates.
  virtual void SetUp() = 0;
};

}  // namespace GameFramework
