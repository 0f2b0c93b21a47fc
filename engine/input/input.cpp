/*
 * Turns press, release, touch and pointer events into state the game can poll for one frame. Held
 * sets last across frames, while the down and up sets, movement, scroll and named axes gather
 * until EndFrame wipes them. Touches feed the mouse state too: one mirrored finger drives button 0
 * and the pointer through the same methods a real mouse would use.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

constexpr const char* kMouseX = "Mouse X";
constexpr const char* kMouseY = "Mouse Y";
constexpr const char* kScrollWheel = "Mouse ScrollWheel";

}  // namespace

const Touch& Input::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) throw std::out_of_range("touch index " + std::to_string(index));
  return touches_[static_cast<std::size_t>(index)];
}

float Input::GetAxis(const std::string& name) const {
  // Looked up first, so a value given with SetAxis replaces the mouse axis of the same name, even
  // when that value is 0.
  if (auto it = axes_.find(name); it != axes_.end()) return it->second;
  if (name == kMouseX) return mouseDelta_.x * kMouseAxisSensitivity;
  if (name == kMouseY) return mouseDelta_.y * kMouseAxisSensitivity;
  if (name == kScrollWheel) return scroll_;
  return 0;
}

bool Input::HasAxis(const std::string& name) const {
  return name == kMouseX || name == kMouseY || name == kScrollWheel || axes_.count(name) > 0;
}

void Input::PressKey(KeyCode key) {
  // Only a press that changes the held set counts as an edge, so key repeat gives no second down.
  // A press and release within one frame leave both edges set and the key not held.
  if (keysHeld_.insert(key).second) keysDown_.insert(key);
}

void Input::ReleaseKey(KeyCode key) {
  if (keysHeld_.erase(key) > 0) keysUp_.insert(key);
}

void Input::PressMouseButton(int button) {
  if (mouseHeld_.insert(button).second) mouseDown_.insert(button);
}

void Input::ReleaseMouseButton(int button) {
  if (mouseHeld_.erase(button) > 0) mouseUp_.insert(button);
}

void Input::SetMousePosition(Vector3 position) {
  // Adds up, because several moves can arrive in a frame: x going 0, 10, 15 gives 15, which
  // GetAxis reports as 1.5.
  mouseDelta_ += position - mousePosition_;
  mousePosition_ = position;
}

Touch* Input::FindTouch_(int fingerId) {
  auto it =
      std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  return it == touches_.end() ? nullptr : &*it;
}

void Input::BeginTouch(int fingerId, Vector2 position) {
  if (FindTouch_(fingerId)) return;
  touches_.push_back({fingerId, position, {}, TouchPhase::Began});
  if (mirrorTouch_ && touches_.size() == 1) {
    mirroredFinger_ = fingerId;
    // Written directly, not through SetMousePosition, so the jump to a new finger does not count
    // as mouse movement.
    mousePosition_ = {position.x, position.y, 0};
    PressMouseButton(0);
  }
}

void Input::MoveTouch(int fingerId, Vector2 position) {
  Touch* touch = FindTouch_(fingerId);
  if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return;
  touch->deltaPosition += position - touch->position;
  const bool moved = position.x != touch->position.x || position.y != touch->position.y;
  touch->position = position;
  // A touch that began this frame stays Began even if it moves, so the game does not miss its
  // start; the movement still shows in deltaPosition.
  if (moved && touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
  if (mirroredFinger_ == fingerId) SetMousePosition({position.x, position.y, 0});
}

void Input::FinishTouch_(int fingerId, TouchPhase phase) {
  Touch* touch = FindTouch_(fingerId);
  if (!touch) return;
  touch->phase = phase;
  // Tests the remembered finger and not mirrorTouch_, so button 0 is released even if mirroring
  // was switched off during the touch.
  if (mirroredFinger_ == fingerId) {
    ReleaseMouseButton(0);
    mirroredFinger_.reset();
  }
}

void Input::EndTouch(int fingerId) { FinishTouch_(fingerId, TouchPhase::Ended); }

void Input::CancelTouch(int fingerId) { FinishTouch_(fingerId, TouchPhase::Canceled); }

void Input::EndFrame() {
  keysDown_.clear();
  keysUp_.clear();
  mouseDown_.clear();
  mouseUp_.clear();
  // Must run before the loop below, which would turn ended touches into stationary ones and keep
  // them.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
  axes_.clear();
  mouseDelta_ = {};
  scroll_ = 0;
}

}  // namespace Engine
