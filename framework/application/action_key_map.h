#pragma once
// The developer key map of the toolkit; an empty stand-in until the developer keys land.
namespace GameFramework {

class ActionKeyMap {};

}  // namespace GameFramework
