#pragma once
// The entries of the definition-table lists: each feature lists its tables once, each entry with the global
// step it loads at; the game layer joins the lists and loads them in step order.
#include <algorithm>
#include <cstddef>
#include <string>

#include "framework/application_folders.h"

namespace GameFramework {

// A path relative to the asset folder, as a template argument.
template <std::size_t N>
struct AssetPath {
  constexpr AssetPath(const char (&path)[N]) { std::copy_n(path, N, text); }  // NOLINT: implicit on purpose
  char text[N];
};

// A loader whose rows a feature reads after the load is bound as one instance, so the feature sees what
// the load filled; the others are made for the definition loader alone.
template <class Loader>
inline constexpr bool kSingleInstanceLoader = false;

// Step Step: Loader::Load(asset folder + Path).
template <int Step, class LoaderT, AssetPath Path>
struct LoadTable {
  static constexpr int kPosition = Step;
  static constexpr int kSteps = 1;
  static constexpr const char* kPath = Path.text;
  using Loader = LoaderT;
  static void Run(Loader& loader, const ApplicationFolders& folders) {
    loader.Load(folders.assetPath + kPath);
  }
};

// Step Step: Loader::Load(), for a loader that names its own files.
template <int Step, class LoaderT>
struct LoadOwnTables {
  static constexpr int kPosition = Step;
  static constexpr int kSteps = 1;
  using Loader = LoaderT;
  static void Run(Loader& loader, const ApplicationFolders&) { loader.Load(); }
};

}  // namespace GameFramework
