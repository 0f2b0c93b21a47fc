/*
 * Builds the chapter-mission window from a template and fills its lines with text, colours and
 * pictures. The template creates children under fixed names, and the SetUp methods find them again
 * by those names, so both sides must change together. MissionInfoView::SetUp sets up its lines
 * first, and after that callers reach a line by index through GetMissionContent.
 */
#include "ui/missions/mission_views.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/sprite.h"
#include "framework/exceptions.h"
#include "ui/widgets/ui_button_view.h"

namespace GameUI {

namespace {

// The component T of the named child; a missing child or component is a null reference.
template <class T>
T& ChildPart(const Engine::GameObject& object, const std::string& name) {
  Engine::GameObject* child = object.FindChild(name);
  T* part = child ? child->GetComponent<T>() : nullptr;
  // One test covers both a missing child and a child without the component, so the returned
  // reference is valid.
  if (!part)
    throw GameFramework::NullReferenceException(fmt::format("{} has no part \"{}\"", object.Name(), name));
  return *part;
}

}  // namespace

std::string StringNumberLineBreaker::CheckAndBreakLine(const std::string& text) const {
  // The cast matters because std::isdigit is undefined for negative values, which non-ASCII bytes
  // give where char is signed.
  const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  std::size_t start = 0;
  while (start < text.size() && !isDigit(text[start])) ++start;
  // Text without a digit, including empty text, comes back unchanged.
  if (start == text.size()) return text;
  std::size_t end = start;
  while (end < text.size() && isDigit(text[end])) ++end;
  const std::size_t m = static_cast<std::size_t>(maxDigitsOfLine_);
  // Compares the columns where the number starts and ends. With a limit of 10, "Collect 1500
  // coins" has start 8 and end 12, giving columns 8 and 2, so a break goes in before 1500. "Feed
  // 20 pets" gives 5 and 7 and stays as it is. A limit of 0 skips the modulo, and since start is
  // below end no break is made.
  const std::size_t first = m == 0 ? start : start % m;
  const std::size_t last = m == 0 ? end : end % m;
  if (first > last) return text.substr(0, start) + "\r\n" + text.substr(start);
  return text;
}

void MissionContentView::SetUp() {
  lineBreaker_ = StringNumberLineBreaker();
  // The breaker starts with a limit of 0, which never breaks, so this has to be set before
  // SetDescription is used.
  lineBreaker_.SetMaxDigitsOfLine(10);
  description_ = &ChildPart<Engine::UI::Text>(GetGameObject(), "Description");
  record_ = &ChildPart<Engine::UI::Text>(GetGameObject(), "Record");
  // A text may carry several outlines or none; the colour setters loop over whatever is found
  // here.
  descriptionOutlines_ = description_->GetGameObject().GetComponents<Engine::UI::Outline>();
  recordOutlines_ = record_->GetGameObject().GetComponents<Engine::UI::Outline>();
  // The float literals keep the division from being an integer one, where 225 / 255 would be 0.
  highLightedColor_ = Engine::Color(1.0f, 225.0f / 255, 70.0f / 255, 1.0f);
}

void MissionContentView::SetDescription(const std::string& description) {
  description_->SetText(lineBreaker_.CheckAndBreakLine(description));
}

void MissionContentView::SetRecord(const std::string& record) { record_->SetText(record); }

void MissionContentView::SetStatus(const Engine::Sprite& sprite) { status_->SetSprite(sprite); }

void MissionContentView::SetComplete(bool isPass) {
  const Engine::Color text = isPass ? highLightedColor_ : Engine::Color::Black();
  description_->SetColor(text);
  record_->SetColor(text);
  const Engine::Color outline = isPass ? Engine::Color::Black() : Engine::Color::White();
  SetDescriptionOutlineColor(outline);
  SetRecordOutLine(outline);
}

void MissionContentView::SetDescriptionOutlineColor(Engine::Color color) {
  for (auto* outline : descriptionOutlines_) outline->SetEffectColor(color);
}

void MissionContentView::SetRecordOutLine(Engine::Color color) {
  for (auto* outline : recordOutlines_) outline->SetEffectColor(color);
}

void MissionInfoView::SetUp() {
  // The order of this list is the index order that GetMissionContent uses.
  contentViews_ = GetGameObject().GetComponentsInChildren<MissionContentView>();
  for (auto* line : contentViews_) line->SetUp();
  chapterTitle_ = &ChildPart<Engine::UI::Image>(GetGameObject(), "ChapterTitle");
  missionNameText_ = &ChildPart<Engine::UI::Text>(GetGameObject(), "MissionName");
  // Unlike the parts above and below, the animator may be missing; SetActive tests for it.
  animator_ = GetGameObject().GetComponent<Engine::Animator>();
  closeBtn_ = &ChildPart<UIButtonView>(GetGameObject(), "CloseBtn");
  enterBtn_ = &ChildPart<UIButtonView>(GetGameObject(), "EnterBtn");
  closeBtn_->SetUp();
  enterBtn_->SetUp();
  SetActive(false);
}

void MissionInfoView::SetActive(bool active) {
  // The object is activated first, so "Show" starts on an active object. Calling this with true on
  // a window already shown plays it again.
  ObjectView::SetActive(active);
  if (active && animator_) animator_->Play("Show");
}

MissionContentView& MissionInfoView::GetMissionContent(int index) const {
  // With three lines the valid indices are 0 to 2. The size is cast to int so that the comparison
  // stays signed.
  if (index < 0 || index >= static_cast<int>(contentViews_.size()))
    throw GameFramework::ArgumentOutOfRangeException(
        fmt::format("mission line {} of {}", index, contentViews_.size()));
  return *contentViews_[index];
}

void MissionInfoView::SetChapterTitle(const Engine::Sprite& sprite) { chapterTitle_->SetSprite(sprite); }

void MissionInfoView::SetMissionName(const std::string& name) { missionNameText_->SetText(name); }

void MissionInfoView::RegisterOnCloseEvent(std::function<void()> action) {
  // The view holds the subscription itself, so callers get nothing to keep.
  onClose_ = closeBtn_->RegisterOnClick(std::move(action));
}

void MissionInfoView::RegisterOnEnterEvent(std::function<void()> action) {
  onEnter_ = enterBtn_->RegisterOnClick(std::move(action));
}

Engine::ObjectTemplate MissionInfoViewTemplate(int lineCount) {
  // lineCount is captured by value because the builder can run after this function has returned.
  return Engine::ObjectTemplate("MissionInfoView", [lineCount](Engine::GameObject& object) {
    object.AddComponent<Engine::RectTransform>();
    Engine::AnimatorSettings settings;
    // The state name has to match the one MissionInfoView::SetActive plays.
    settings.layers.push_back({.states = {{.name = "Show", .length = 0.25f}}});
    object.AddComponent<Engine::Animator>(settings);
    object.CreateChild("ChapterTitle").AddComponent<Engine::UI::Image>();
    object.CreateChild("MissionName").AddComponent<Engine::UI::Text>();
    for (int i = 0; i < lineCount; ++i) {
      Engine::GameObject& line = object.CreateChild("MissionContentView" + std::to_string(i));
      auto* view = line.AddComponent<MissionContentView>();
      // The status picture sits on the line's own object, so it is handed over here instead of
      // being looked up by child name.
      view->SetStatusImage(line.AddComponent<Engine::UI::Image>());
      // MissionContentView::SetUp looks up these two names and reads the outlines from the same
      // objects.
      for (const char* name : {"Description", "Record"}) {
        Engine::GameObject& text = line.CreateChild(name);
        text.AddComponent<Engine::UI::Text>();
        text.AddComponent<Engine::UI::Outline>();
      }
    }
    CreateUIButton(object, "CloseBtn");
    CreateUIButton(object, "EnterBtn");
    object.AddComponent<MissionInfoView>();
  });
}

}  // namespace GameUI
