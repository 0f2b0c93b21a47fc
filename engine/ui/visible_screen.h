#pragma once
// What the screen shows, as data: live canvases in draw order with their live texts, images, buttons,
// toggles and drawn numbers in hierarchy order. The text front end prints it; tests assert on it.
#include <string>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Engine::UI {

class Canvas;

enum class VisibleKind { Text, Image, Button, Toggle, Number };

// A component that draws a number by other means (a row of digit pictures) tells the screen listing the
// number it shows.
class IShownNumber {
 public:
  virtual ~IShownNumber() = default;
  virtual int ShownNumber() const = 0;
};

struct VisibleElement {
  VisibleKind kind = VisibleKind::Text;
  std::string name;          // the object's name
  std::string path;          // the object's path from its root
  std::string text;          // texts: the string; images: the sprite name; numbers: the number
  bool interactable = true;  // buttons and toggles
  bool isOn = false;         // toggles
};

struct VisibleCanvas {
  std::string name;
  std::string path;
  int sortingOrder = 0;
  std::vector<VisibleElement> elements;
};

// The live canvases: those a camera renders, then the overlays; each group by sorting order, ties in
// hierarchy order (the active scene, then the kept scene).
std::vector<Canvas*> CanvasesInDrawOrder(Runtime& runtime);
// Canvases by sorting order, ties in hierarchy order (the active scene, then the kept scene). A canvas
// inside another canvas is listed on its own, and its elements only there.
std::vector<VisibleCanvas> ListVisible(Runtime& runtime);
// The texts of every visible canvas in draw order (a shortcut for tests).
std::vector<std::string> VisibleTexts(Runtime& runtime);

}  // namespace Engine::UI
