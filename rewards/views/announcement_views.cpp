/*
 * Builds and drives the announcement board, its rows and the detail page of a post. Each template
 * function creates the objects and hands them to the view as Parts; the view's SetUpHook_ then
 * checks the parts, sets up its buttons and, for the board and the page, hides the view. The
 * board's hook also measures a row, and that height places the rows and sizes the list later, so
 * set-up has to come before building rows. Titles and page texts both go through
 * SplitOnLineBreakMark, which turns the written break mark into separate pieces.
 */
#include "rewards/views/announcement_views.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_clips.h"
#include "framework/toolkit/object_checker.h"
#include "rewards/announcements/announcement_definitions.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::RewardSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

namespace {

// A backslash followed by the letter n, two characters of plain text and not a newline.
// SplitOnLineBreakMark steps over it with a fixed 2, so the two must change together.
constexpr const char* kLineBreakMark = "\\n";
constexpr float kUnitHeight = 160.0f;
constexpr float kListWidth = 600.0f;

Engine::UI::Text* MakeText(Engine::GameObject& parent, const std::string& name) {
  return parent.CreateChild(name).AddComponent<Engine::UI::Text>();
}

// A red dot that reads "New" on the screen; hidden until an award waits.
Engine::GameObject* MakeHint(Engine::GameObject& parent, const std::string& name) {
  Engine::GameObject& hint = parent.CreateChild(name);
  hint.AddComponent<Engine::UI::Text>()->SetText("New");
  hint.SetActive(false);
  return &hint;
}

// The Image on the button's own object is the one handed over with the selected and unselected
// sprites, so a tab needs no child picture.
GameUI::UIButtonSpriteView* MakeTab(Engine::GameObject& parent, const std::string& name) {
  auto* tab = GameUI::CreateUIButton<GameUI::UIButtonSpriteView>(parent, name);
  tab->SetParts(Engine::Sprite("AnnouncementTabSelected"), Engine::Sprite("AnnouncementTabUnselected"),
                tab->GetGameObject().GetComponent<Engine::UI::Image>());
  return tab;
}

}  // namespace

// Cuts the text at each mark and drops the marks. The result always has one piece more than there
// are marks: "a\nb\n", with written marks, gives "a", "b" and "", and an empty text gives one
// empty piece. Callers can therefore count lines by the number of pieces.
std::vector<std::string> SplitOnLineBreakMark(const std::string& text) {
  std::vector<std::string> pieces;
  std::string::size_type from = 0;
  for (auto at = text.find(kLineBreakMark); at != std::string::npos; at = text.find(kLineBreakMark, from)) {
    pieces.push_back(text.substr(from, at - from));
    // Continues behind the two characters of the mark. Without this step the next search would
    // find the same mark again and the loop would not end.
    from = at + 2;
  }
  // What follows the last mark, or the whole text if there was none.
  pieces.push_back(text.substr(from));
  return pieces;
}

// Needs SetParts to have run, since the parts are null until then. The checks stand before the
// button's SetUp, which goes through one of those pointers.
void AnnouncementUnitView::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.unitRectTransform);
  ObjectChecker::CheckNull(parts_.enterDetailButton);
  ObjectChecker::CheckNull(parts_.eventNewsTypeText);
  ObjectChecker::CheckNull(parts_.eventNewsTitleText);
  ObjectChecker::CheckNull(parts_.eventNewsDateText);
  ObjectChecker::CheckNull(parts_.backgroundImage);
  ObjectChecker::CheckNull(parts_.awardHintObject);
  parts_.enterDetailButton->SetUp();
}

// Reads only the rect, so the board can measure a row on which SetUp has not been called.
float AnnouncementUnitView::GetHeight() const { return parts_.unitRectTransform->SizeDelta().y; }

Engine::Subscription AnnouncementUnitView::RegisterEnterDetailButtonClickEvent(std::function<void()> action) {
  return parts_.enterDetailButton->RegisterOnClick(std::move(action));
}

// Fills the whole row from one definition, so a row can be given another post by calling this
// again; the award dot is switched off as well as on.
void AnnouncementUnitView::SetEventNewsMessage(const AnnouncementDefinition& definition) {
  parts_.eventNewsTypeText->SetText(definition.TypeLocalization);
  std::string title;
  // Empty for the first piece and a newline from then on, so breaks stand only between pieces: "A"
  // and "B" become two lines with no empty line after them.
  const char* separator = "";
  for (const std::string& piece : SplitOnLineBreakMark(definition.Title)) {
    title += separator + piece;
    separator = "\n";
  }
  parts_.eventNewsTitleText->SetText(title);
  parts_.eventNewsDateText->SetText(definition.Date);
  parts_.backgroundImage->SetSprite(definition.TopImageSprite);
  parts_.awardHintObject->SetActive(definition.NotReceiveAward);
}

// The same rect serves as the view's own transform and as the part whose height is measured, so
// changing kUnitHeight here also changes the spacing of the rows on the board.
Engine::ObjectTemplate AnnouncementUnitViewTemplate() {
  return Engine::ObjectTemplate("AnnouncementUnitView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<AnnouncementUnitView>();
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({kListWidth, kUnitHeight});
    view->SetRectTransform(rect);
    AnnouncementUnitView::Parts parts;
    parts.unitRectTransform = rect;
    parts.backgroundImage = object.CreateChild("backgroundImage_").AddComponent<Engine::UI::Image>();
    parts.eventNewsTypeText = MakeText(object, "eventNewsTypeText_");
    parts.eventNewsTitleText = MakeText(object, "eventNewsTitleText_");
    parts.eventNewsDateText = MakeText(object, "eventNewsDateText_");
    parts.awardHintObject = MakeHint(object, "awardHintObject_");
    parts.enterDetailButton = GameUI::CreateUIButton(object, "enterDetailButton_");
    view->SetParts(parts);
  });
}

// Runs the checks first, then sets up the buttons, measures a row and hides the board.
// BuildAnnouncementUnitViews depends on the measured height.
void AnnouncementView::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.closeButton);
  ObjectChecker::CheckNull(parts_.contentRect);
  ObjectChecker::CheckNull(parts_.allEventNewsButton);
  ObjectChecker::CheckNull(parts_.activityEventNewsButton);
  ObjectChecker::CheckNull(parts_.systemEventNewsButton);
  ObjectChecker::CheckNull(parts_.hintObject);
  parts_.closeButton->SetUp();
  parts_.allEventNewsButton->SetUp();
  parts_.activityEventNewsButton->SetUp();
  parts_.systemEventNewsButton->SetUp();
  // The row template's height: one made, measured and dropped.
  Engine::GameObject& probe = parts_.newsUnitView.Instantiate(GetGameObject());
  auto* probeView = probe.GetComponent<AnnouncementUnitView>();
  // The height must be read before the probe is destroyed, because the view belongs to the probe.
  // A template without the row component gives 0 here.
  unitHeight_ = probeView != nullptr ? probeView->GetHeight() : 0.0f;
  probe.DestroyImmediate();
  // Checked only after the probe is destroyed, so the temporary row does not stay on the board
  // when the check fails.
  ObjectChecker::CheckNull(probeView);
  Hide();
}

Engine::Subscription AnnouncementView::RegisterOnCloseButtonClickEvent(std::function<void()> action) {
  return parts_.closeButton->RegisterOnClick(std::move(action));
}

Engine::Subscription AnnouncementView::RegisterOnAllAnnouncementTagClickEvent(std::function<void()> action) {
  return parts_.allEventNewsButton->RegisterOnClick(std::move(action));
}

Engine::Subscription AnnouncementView::RegisterOnActivityTagClickEvent(std::function<void()> action) {
  return parts_.activityEventNewsButton->RegisterOnClick(std::move(action));
}

Engine::Subscription AnnouncementView::RegisterOnSystemTagClickEvent(std::function<void()> action) {
  return parts_.systemEventNewsButton->RegisterOnClick(std::move(action));
}

// The index is the row's place in the list, not an id of the post. A row that is not there gives
// back an empty subscription and the action is dropped.
Engine::Subscription AnnouncementView::RegisterEnterDetailButtonClickEvent(int index,
                                                                           std::function<void()> action) {
  auto* row = Row_(index);
  if (row == nullptr) return {};
  return row->RegisterEnterDetailButtonClickEvent(std::move(action));
}

// Gives null both for an index outside the list and for a handle that no longer leads to a row;
// the callers treat null as nothing to do. The negative case is tested before the cast, which
// would otherwise turn -1 into a huge index.
AnnouncementUnitView* AnnouncementView::Row_(int index) const {
  if (index < 0 || index >= static_cast<int>(announcementUnitView_.size())) return nullptr;
  return announcementUnitView_[static_cast<std::size_t>(index)].Get();
}

// Three rows of height 160 make the content 480 high; the width stays as it was. Setting the
// position back to zero returns the list to its top, so a shorter list is not left scrolled past
// its end.
void AnnouncementView::SetContentHeight_(int rows) {
  auto* content = parts_.contentRect;
  content->SetSizeDelta({content->SizeDelta().x, static_cast<float>(rows) * unitHeight_});
  content->SetAnchoredPosition({0.0f, 0.0f});
}

// Call it after set-up: until then unitHeight_ is 0 and all rows would land on the same spot. A
// newsAmount of 0 leaves an empty list of height 0.
void AnnouncementView::BuildAnnouncementUnitViews(int newsAmount) {
  announcementUnitView_.clear();
  for (int i = 0; i < newsAmount; ++i) {
    Engine::GameObject& clone = parts_.newsUnitView.Instantiate(parts_.contentRect->GetGameObject());
    // Rows carry their place in the list, so that each can be named.
    clone.SetName(clone.Name() + std::to_string(i));
    auto* row = clone.GetComponent<AnnouncementUnitView>();
    ObjectChecker::CheckNull(row);
    // The row's hook checks its parts and sets up its detail button, so this comes before anyone
    // can register a click on it.
    row->SetUp();
    // Rows go downwards, so y is negative: with a height of 160, row 0 lies at 0, row 1 at -160
    // and row 2 at -320.
    row->SetAnchoredPosition({0.0f, -static_cast<float>(i) * unitHeight_});
    announcementUnitView_.emplace_back(row);
  }
  // Shows the new rows and sets the content height to match, which the loop itself does not do.
  SetEventNewsUnitActive(newsAmount);
}

// Rows are hidden, not removed, so their indexes and click handlers stay valid and a later call
// can show them again. With five rows and an activeAmount of 2, rows 0 and 1 are shown; 0 or less
// hides them all.
void AnnouncementView::SetEventNewsUnitActive(int activeAmount) {
  int shown = 0;
  for (int i = 0; i < static_cast<int>(announcementUnitView_.size()); ++i) {
    auto* row = Row_(i);
    if (row == nullptr) continue;
    if (i < activeAmount) {
      row->Show();
      ++shown;
    } else {
      row->Hide();
    }
  }
  // The height follows the rows really shown and not the amount asked for. With five rows of 160
  // and an activeAmount of 9, shown is 5 and the content is 800 high, without empty space below.
  SetContentHeight_(shown);
}

// Clearing all three tabs first means the caller need not know which one was selected before, and
// at most one is selected afterwards. It changes only the look of the tabs; which rows are shown
// is set by SetEventNewsUnitActive.
void AnnouncementView::SelectEventNewsButton(AnnouncementType type) {
  parts_.allEventNewsButton->Unselected();
  parts_.activityEventNewsButton->Unselected();
  parts_.systemEventNewsButton->Unselected();
  switch (type) {
    case AnnouncementType::All:
      parts_.allEventNewsButton->Selected();
      break;
    case AnnouncementType::Activity:
      parts_.activityEventNewsButton->Selected();
      break;
    case AnnouncementType::System:
      parts_.systemEventNewsButton->Selected();
      break;
  }
}

// An index without a row is ignored, so more posts than built rows do no harm here, but the
// surplus posts are not displayed.
void AnnouncementView::SetEventNewsUnitViewData(int index, const AnnouncementDefinition& definition) {
  if (auto* row = Row_(index)) row->SetEventNewsMessage(definition);
}

void AnnouncementView::SetAnnouncementHintActive(bool active) { parts_.hintObject->SetActive(active); }

void AnnouncementView::PlayOpenWindowSound() { Play_(SoundClip::ScaleUI); }

void AnnouncementView::PlayOnClickIconButtonSound() { Play_(SoundClip::Icon); }

void AnnouncementView::PlayOnClickCloseButtonEvent() { Play_(SoundClip::No); }

Engine::ObjectTemplate AnnouncementViewTemplate() {
  return Engine::ObjectTemplate("AnnouncementView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<AnnouncementView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // the board takes the touches over the room
    AnnouncementView::Parts parts;
    // Only the template of a row is stored; rows come into being when the board measures one and
    // when it builds the list.
    parts.newsUnitView = AnnouncementUnitViewTemplate();
    parts.closeButton = GameUI::CreateUIButton(object, "closeButton_");
    parts.allEventNewsButton = MakeTab(object, "allEventNewsButton_");
    parts.activityEventNewsButton = MakeTab(object, "activityEventNewsButton_");
    parts.systemEventNewsButton = MakeTab(object, "systemEventNewsButton_");
    parts.hintObject = MakeHint(object, "hintObject_");
    parts.contentRect = object.CreateChild("contentRect_").AddComponent<Engine::RectTransform>();
    // The height starts at 0 because it depends on the number of rows, and SetContentHeight_ sets
    // it once they are built. The width set here is kept by that method.
    parts.contentRect->SetSizeDelta({kListWidth, 0.0f});
    view->SetParts(parts);
  });
}

// The page starts hidden; its texts and pictures can be filled in before Show, since the setters
// need only the parts.
void AnnouncementContentView::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.contentRectTransform);
  ObjectChecker::CheckNull(parts_.scrollBarTransform);
  ObjectChecker::CheckNull(parts_.alreadyRewardObject);
  ObjectChecker::CheckNull(parts_.awardObject);
  ObjectChecker::CheckNull(parts_.contentText);
  ObjectChecker::CheckNull(parts_.awardImage);
  ObjectChecker::CheckNull(parts_.awardAmountText);
  ObjectChecker::CheckNull(parts_.rewardButton);
  ObjectChecker::CheckNull(parts_.exitButton);
  ObjectChecker::CheckNull(parts_.topImage);
  parts_.rewardButton->SetUp();
  parts_.exitButton->SetUp();
  Hide();
}

Engine::Subscription AnnouncementContentView::RegisterOnExitButtonClickEvent(std::function<void()> action) {
  return parts_.exitButton->RegisterOnClick(std::move(action));
}

Engine::Subscription AnnouncementContentView::RegisterOnRewardButtonClickEvent(std::function<void()> action) {
  return parts_.rewardButton->RegisterOnClick(std::move(action));
}

// Switches the claimed mark alone. The reward button is not touched and stays as it is.
void AnnouncementContentView::SetAlreadyRewardObjectActive(bool active) {
  parts_.alreadyRewardObject->SetActive(active);
}

// Hiding the award gives its room to the text: with the default settings the scroll area is 400
// high without an award and 360 with one. The reward button and the claimed mark are not children
// of the award object, so they do not follow this switch.
void AnnouncementContentView::SetAwardObjectActive(bool active) {
  parts_.awardObject->SetActive(active);
  auto* scroll = parts_.scrollBarTransform;
  const int height = active ? settings_.contentScrollWithAwardHeight : settings_.contentScrollHeight;
  scroll->SetSizeDelta({scroll->SizeDelta().x, static_cast<float>(height)});
}

// Unlike a row's title, each piece here ends with a newline, the last one too. The height is the
// start height plus one line height per piece: with the defaults, three pieces give 30 + 3 * 32 =
// 126, and an empty text, being one empty piece, gives 62. The scroll position is left alone, so
// ResetScrollBarPositionY is a separate call.
void AnnouncementContentView::SetAnnouncementContent(const std::string& content) {
  parts_.contentText->SetText("");
  const std::vector<std::string> pieces = SplitOnLineBreakMark(content);
  std::string text;
  for (const std::string& piece : pieces) text += piece + "\n";
  parts_.contentText->SetText(text);
  auto* rect = parts_.contentRectTransform;
  rect->SetSizeDelta({rect->SizeDelta().x,
                      static_cast<float>(settings_.contentStartHeight +
                                         static_cast<int>(pieces.size()) * settings_.textPerLineHeight)});
}

void AnnouncementContentView::SetAwardSprite(const Engine::Sprite& sprite) {
  parts_.awardImage->SetSprite(sprite);
}

void AnnouncementContentView::SetTopSprite(const Engine::Sprite& sprite) {
  parts_.topImage->SetSprite(sprite);
}

void AnnouncementContentView::SetAwardAmount(int amount) {
  parts_.awardAmountText->SetText("X " + std::to_string(amount));
}

// Moves the text back to its top; without it a newly filled page keeps the offset of the one read
// before.
void AnnouncementContentView::ResetScrollBarPositionY() {
  parts_.contentRectTransform->SetAnchoredPosition({0.0f, 0.0f});
}

void AnnouncementContentView::PlayExitButtonClickSound() { Play_(SoundClip::No); }

Engine::ObjectTemplate AnnouncementContentViewTemplate() {
  return Engine::ObjectTemplate("AnnouncementContentView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<AnnouncementContentView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // the page covers the board and the room
    // One set of defaults sizes the objects below and is then given to the view, so the first
    // layout agrees with the sizes the view computes later.
    const AnnouncementContentView::Settings settings;
    AnnouncementContentView::Parts parts;
    parts.topImage = object.CreateChild("topImage_").AddComponent<Engine::UI::Image>();
    Engine::GameObject& scroll = object.CreateChild("scrollBarTransform_");
    parts.scrollBarTransform = scroll.AddComponent<Engine::RectTransform>();
    parts.scrollBarTransform->SetSizeDelta({kListWidth, static_cast<float>(settings.contentScrollHeight)});
    // The text's rect is a child of the scroll area: the outer rect changes with the award, the
    // inner one with the length of the text.
    Engine::GameObject& content = scroll.CreateChild("contentRectTransform_");
    parts.contentRectTransform = content.AddComponent<Engine::RectTransform>();
    parts.contentRectTransform->SetSizeDelta({kListWidth, static_cast<float>(settings.contentStartHeight)});
    parts.contentText = MakeText(content, "contentText_");
    Engine::GameObject& award = object.CreateChild("awardObject_");
    parts.awardObject = &award;
    parts.awardImage = award.CreateChild("awardImage_").AddComponent<Engine::UI::Image>();
    parts.awardAmountText = MakeText(award, "awardAmountText_");
    // The button and the claimed mark over it stand on the page itself, so the page names them.
    parts.rewardButton = GameUI::CreateUIButton(object, "rewardButton_");
    parts.alreadyRewardObject = &object.CreateChild("alreadyRewardObject_");
    parts.alreadyRewardObject->AddComponent<Engine::UI::Text>()->SetText("Claimed");
    // The mark starts hidden and appears only through SetAlreadyRewardObjectActive.
    parts.alreadyRewardObject->SetActive(false);
    parts.exitButton = GameUI::CreateUIButton(object, "exitButton_");
    view->SetParts(parts);
    view->SetSettings(settings);
  });
}

}  // namespace GameLogic::RewardSystem
