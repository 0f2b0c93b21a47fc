#pragma once
// Placeholders for framework services built elsewhere; each is replaced here when the real one lands.
namespace GameFramework {

// Developer key map of the toolkit.
class ActionKeyMap {};

}  // namespace GameFramework
