#pragma once
// Binds every per-player record's holder, file reader and in-memory reader, for a container without the
// records' feature modules (the login scene). In "Main" each feature's module binds its own records.
#include "framework/kernel/scene_module.h"

namespace GameFramework {

class GameLocalTxtHolderModule : public SceneModule {
 public:
  void Load() override;

 private:
  template <class IHolder, class Holder, class IReader, class FileReader, class TempReader>
  void BindRecord_();
  template <class IHolder, class Holder, class IReader, class FileReader, class TempReader, class Tag>
  void BindTaggedRecord_();
};

}  // namespace GameFramework
