#pragma once
// What a touch at a screen point hits first: the UI's raycast targets in draw order (live canvases by
// sorting order, parents below their children, later siblings above earlier ones). A target is a live
// image or text with its raycast flag on, or a live button or toggle, whose rectangle holds the point.
// Rectangles are plain values: an object's centre is the sum of the anchored positions from its canvas
// down (the canvas's own origin is the screen's), its size is its size delta. A rectangle with no area
// is hit by nothing.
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
// The topmost target at the point, or nullptr.
GameObject* HitAt(Runtime& runtime, Vector2 point);
// The topmost target drawn above the object that holds the object's centre, unless a touch there would
// reach the object itself or one of its children first. nullptr when nothing covers it (or the object is
// not drawn at all).
GameObject* CoverOf(Runtime& runtime, GameObject& object);

}  // namespace Engine::UI
