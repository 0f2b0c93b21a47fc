#pragma once
// What a touch at a screen point hits first: the UI's raycast targets in draw order (live canvases by
// sorting order, parents below their children, later siblings above earlier ones). A target is a live
// image or text with its raycast flag on, or a live button or toggle, whose rectangle holds the point.
// Rectangles are plain values in screen pixels (origin bottom left, as touches and cameras use them): a
// canvas that is no other canvas's child covers the whole screen, and each object below is laid out in its
// parent's rectangle by its rect transform's anchors, anchored position and size delta. A rectangle with
// no area is hit by nothing.
#include <map>
#include <string>

#include "engine/core/math.h"

namespace Engine {
class GameObject;
class Runtime;
}  // namespace Engine

namespace Engine::UI {

struct ScreenRect {
  Vector2 center;
  Vector2 size;
  bool Contains(Vector2 point) const;
};

ScreenRect RectOnScreen(const GameObject& object);
// Where a screen point lies in the object's rectangle, from the rectangle's centre (the point a child
// anchored at the centre takes as its anchored position to be drawn there).
Vector2 ScreenPointToLocalPointInRectangle(const GameObject& object, Vector2 screenPoint);
// The topmost target at the point, or nullptr.
GameObject* HitAt(Runtime& runtime, Vector2 point);
// The topmost target drawn above the object that holds the object's centre, unless a touch there would
// reach the object itself or one of its children first. nullptr when nothing covers it (or the object is
// not drawn at all).
GameObject* CoverOf(Runtime& runtime, GameObject& object);
class Image;

// Makes the object a cover of its parent's whole rectangle (a touch blocker, a modal dialog's backdrop): its
// rect transform (added when missing) stretches to the parent's, and an image that takes touches is added.
// On a view placed on a canvas it covers the screen. Returns the image.
Image* MakeCover(GameObject& object);

// Whether the object is drawn: live, on a live canvas.
bool IsDrawn(Runtime& runtime, const GameObject& object);

// Every live button and toggle that something covers, as CoverOf finds it: the control's path to the cover's.
std::map<std::string, std::string> CoveredControls(Runtime& runtime);

}  // namespace Engine::UI
