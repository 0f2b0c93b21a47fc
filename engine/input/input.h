#pragma once
// Input state of one frame: keys, touches, mouse and named axes. The front end and tests set it before a
// frame; the game reads it during the frame; the frame driver calls EndFrame after it.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Mouse axes are the pointer's movement in pixels times this sensitivity.
  static constexpr float kMouseAxisSensitivity = 0.1f;

  // Reading.
  bool GetKeyDown(KeyCode key) const { return keysDown_.count(key) > 0; }  // went down this frame
  bool GetKey(KeyCode key) const { return keysHeld_.count(key) > 0; }      // held this frame
  bool GetKeyUp(KeyCode key) const { return keysUp_.count(key) > 0; }      // released this frame
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // Touch by index in the order the fingers went down; std::out_of_range outside 0..TouchCount()-1.
  const Touch& GetTouch(int index) const;
  bool GetMouseButtonDown(int button) const { return mouseDown_.count(button) > 0; }
  bool GetMouseButton(int button) const { return mouseHeld_.count(button) > 0; }
  bool GetMouseButtonUp(int button) const { return mouseUp_.count(button) > 0; }
  Vector3 MousePosition() const { return mousePosition_; }
  // "Mouse X", "Mouse Y" (pointer movement), "Mouse ScrollWheel", or a value set with SetAxis; 0 otherwise.
  float GetAxis(const std::string& name) const;
  // True for the three mouse axes and axes given a value this frame.
  bool HasAxis(const std::string& name) const;

  // Whether the first touch also acts as mouse button 0 and the mouse position (on by default, as on phones).
  void SetMouseMirrorsFirstTouch(bool mirror) { mirrorTouch_ = mirror; }
  bool MouseMirrorsFirstTouch() const { return mirrorTouch_; }

  // Writing, for the coming frame.
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  void BeginTouch(int fingerId, Vector2 position);
  // Moves a finger; a move to the same place leaves it stationary. Unknown fingers are ignored.
  void MoveTouch(int fingerId, Vector2 position);
  void EndTouch(int fingerId);
  void CancelTouch(int fingerId);
  void PressMouseButton(int button);
  void ReleaseMouseButton(int button);
  void SetMousePosition(Vector3 position);
  void Scroll(float amount) { scroll_ += amount; }
  // Gives a named axis a value for the coming frame.
  void SetAxis(const std::string& name, float value) { axes_[name] = value; }

  // After the frame: edges cleared, ended touches gone, the rest stationary, movement and axes back to 0.
  void EndFrame();

 private:
  Touch* FindTouch_(int fingerId);
  void FinishTouch_(int fingerId, TouchPhase phase);
  std::set<KeyCode> keysDown_, keysHeld_, keysUp_;
  std::set<int> mouseDown_, mouseHeld_, mouseUp_;
  std::vector<Touch> touches_;
  std::map<std::string, float> axes_;
  Vector3 mousePosition_;
  Vector3 mouseDelta_;
  float scroll_ = 0;
  bool mirrorTouch_ = true;
  std::optional<int> mirroredFinger_;
};

}  // namespace Engine
