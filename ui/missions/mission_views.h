#pragma once
// A chapter-mission window: the chapter's name and picture, one line per sub-mission with its progress
// and a passed look, a close and an enter button. Bound by the mission module; nothing opens it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "ui/widgets/object_view.h"

namespace Engine {
class Animator;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Outline;
class Text;
}  // namespace Engine::UI

namespace GameUI {

class UIButtonView;

// Moves a text's first number to a new line when it would cross a line of maxDigitsOfLine_ characters.
class StringNumberLineBreaker {
 public:
  void SetMaxDigitsOfLine(int maxDigitsOfLine) { maxDigitsOfLine_ = maxDigitsOfLine; }
  std::string CheckAndBreakLine(const std::string& text) const;

 private:
  int maxDigitsOfLine_ = 0;
};

// One sub-mission line.
class MissionContentView : public ObjectView {
 public:
  // The status picture is set by the template.
  void SetStatusImage(Engine::UI::Image* status) { status_ = status; }
  void SetUp() override;
  void SetDescription(const std::string& description);
  void SetRecord(const std::string& record);
  void SetStatus(const Engine::Sprite& sprite);
  // Passed: highlighted texts with black outlines; else black texts with white outlines.
  void SetComplete(bool isPass);
  void SetDescriptionOutlineColor(Engine::Color color);
  void SetRecordOutLine(Engine::Color color);

 private:
  Engine::UI::Image* status_ = nullptr;
  Engine::UI::Text* description_ = nullptr;
  Engine::UI::Text* record_ = nullptr;
  std::vector<Engine::UI::Outline*> descriptionOutlines_;
  std::vector<Engine::UI::Outline*> recordOutlines_;
  Engine::Color highLightedColor_;
  StringNumberLineBreaker lineBreaker_;
};

class MissionInfoView : public ObjectView {
 public:
  // Its lines, picture, name, animator and buttons; then hidden.
  void SetUp() override;
  // Showing plays "Show".
  void SetActive(bool active) override;
  // Out of range is an error.
  MissionContentView& GetMissionContent(int index) const;
  void SetChapterTitle(const Engine::Sprite& sprite);
  void SetMissionName(const std::string& name);
  void RegisterOnCloseEvent(std::function<void()> action);
  void RegisterOnEnterEvent(std::function<void()> action);

 private:
  std::vector<MissionContentView*> contentViews_;
  Engine::UI::Image* chapterTitle_ = nullptr;
  Engine::UI::Text* missionNameText_ = nullptr;
  Engine::Animator* animator_ = nullptr;
  UIButtonView* closeBtn_ = nullptr;
  UIButtonView* enterBtn_ = nullptr;
  Engine::Subscription onClose_;
  Engine::Subscription onEnter_;
};
// "MissionInfoView" with "ChapterTitle", "MissionName", "CloseBtn", "EnterBtn" and lineCount lines.
Engine::ObjectTemplate MissionInfoViewTemplate(int lineCount = 3);

}  // namespace GameUI
