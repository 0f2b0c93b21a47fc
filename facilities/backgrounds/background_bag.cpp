/*
 * Holds the bag's counts, drives its panel and builds that panel's object tree. The model keeps
 * shared entries in a full list and in per-type lists, and gives callers copies. The template
 * creates the buttons and passes them to the view as parts, which must happen before the view's
 * set-up hook uses them. The presenter forwards calls to model and view and keeps the click
 * subscriptions; it does not refresh the view when a count changes, so callers do both.
 */
#include "facilities/backgrounds/background_bag.h"

#include <string>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "facilities/facility/facility_bag_views.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::FacilitySystem {

// Replaces the whole content. Each definition is copied once into a shared entry that both lists
// point to, which is why a later count change needs no second update.
void BackgroundBagModel::SetBag(const std::vector<BackgroundBagDefinition>& bag) {
  bag_.clear();
  bagOfType_.clear();
  for (const auto& definition : bag) {
    auto entry = std::make_shared<BackgroundBagDefinition>(definition);
    bag_.push_back(entry);
    bagOfType_[definition.type].push_back(entry);
  }
  // Indexing the map creates an empty list for a type that has no entries and leaves filled lists
  // alone.
  for (int type = 1; type < kBackgroundObjectTypeAmount; ++type)
    bagOfType_[static_cast<BackgroundObjectType>(type)];
}

const std::vector<BackgroundBagModel::Entry>& BackgroundBagModel::List_(BackgroundObjectType type) const {
  // Static because the function returns a reference: the empty fallback has to outlive the call.
  static const std::vector<Entry> kNone;
  if (type == BackgroundObjectType::All) return bag_;
  const auto list = bagOfType_.find(type);
  return list == bagOfType_.end() ? kNone : list->second;
}

// Returns copies, so a caller may edit or keep the result without touching the bag's counts, and
// will not see later changes.
std::vector<BackgroundBagDefinition> BackgroundBagModel::GetBag(BackgroundObjectType type) const {
  std::vector<BackgroundBagDefinition> bag;
  for (const auto& entry : List_(type)) bag.push_back(*entry);
  return bag;
}

std::vector<BackgroundBagDefinition> BackgroundBagModel::GetBag() const {
  return GetBag(BackgroundObjectType::All);
}

int BackgroundBagModel::GetObjectVarietyAmount(BackgroundObjectType type) const {
  return static_cast<int>(List_(type).size());
}

// A linear search in which the first entry with the id wins. The reference points into bag_, so a
// later insertion may invalidate it; use it at once, as the callers here do.
BackgroundBagModel::Entry& BackgroundBagModel::Find_(int objectId) {
  for (auto& entry : bag_)
    if (entry->objectId == objectId) return entry;
  bag_.push_back(std::make_shared<BackgroundBagDefinition>(
      BackgroundBagDefinition{objectId, BackgroundObjectType::All, 0}));
  return bag_.back();
}

void BackgroundBagModel::AddBackground(int objectId, int amount) {
  // Without this check Find_ would create an entry for the "no object" id.
  if (objectId == objectNotExist_) return;
  Find_(objectId)->objectAmount += amount;
}

// With a count of 2 this returns true with 1 left; with 0 it returns false and changes no count.
// An entry that reaches 0 stays in the lists, so GetObjectVarietyAmount still includes it. An
// unknown id first gains a zero-count entry through Find_ and then takes the false path.
TakeOffBackgroundBag BackgroundBagModel::DecreaseBackground(int objectId) {
  BackgroundBagDefinition& entry = *Find_(objectId);
  if (entry.objectAmount <= 0) return {false, objectId, 0};
  --entry.objectAmount;
  return {true, objectId, entry.objectAmount};
}

void BackgroundBagView::SetUpHook_() {
  using GameFramework::ObjectChecker;
  // Every part is checked ahead of the first SetUp call, so SetParts has to come before this hook.
  ObjectChecker::CheckNull(parts_.cancelButton);
  ObjectChecker::CheckNull(parts_.prevPageButton);
  ObjectChecker::CheckNull(parts_.nextPageButton);
  ObjectChecker::CheckNull(parts_.exitButton);
  ObjectChecker::CheckNull(parts_.storeButton);
  ObjectChecker::CheckListNull(parts_.facilityButtons);
  ObjectChecker::CheckListNull(parts_.pageMarkButtonsView);
  parts_.cancelButton->SetUp();
  parts_.prevPageButton->SetUp();
  parts_.nextPageButton->SetUp();
  parts_.exitButton->SetUp();
  parts_.storeButton->SetUp();
  for (auto* button : parts_.facilityButtons) button->SetUp();
  for (auto* tab : parts_.pageMarkButtonsView) tab->SetUp();
  parts_.cancelButton->EnableClick();
  // The qualified name calls the base version directly, without virtual dispatch to an override.
  ScreenViewBase::Hide();
}

FacilityBagButtonView& BackgroundBagView::Button_(int index) const {
  // Uses at(), so an index outside the page's buttons throws std::out_of_range instead of reading
  // past the list. The per-item methods below all go through here.
  return *parts_.facilityButtons.at(static_cast<std::size_t>(index));
}

Engine::Subscription BackgroundBagView::RegisterClickBgButton(int index, std::function<void()> action) {
  return Button_(index).RegisterOnClick(std::move(action));
}
Engine::Subscription BackgroundBagView::RegisterClickPageMarkButton(int index, std::function<void()> action) {
  return parts_.pageMarkButtonsView.at(static_cast<std::size_t>(index))->RegisterOnClick(std::move(action));
}
Engine::Subscription BackgroundBagView::RegisterClickCancelButton(std::function<void()> action) {
  return parts_.cancelButton->RegisterOnClick(std::move(action));
}
Engine::Subscription BackgroundBagView::RegisterClickPrevPageButton(std::function<void()> action) {
  return parts_.prevPageButton->RegisterOnClick(std::move(action));
}
Engine::Subscription BackgroundBagView::RegisterClickNextPageButton(std::function<void()> action) {
  return parts_.nextPageButton->RegisterOnClick(std::move(action));
}
Engine::Subscription BackgroundBagView::RegisterClickExitButton(std::function<void()> action) {
  return parts_.exitButton->RegisterOnClick(std::move(action));
}
Engine::Subscription BackgroundBagView::RegisterClickShopButton(std::function<void()> action) {
  return parts_.storeButton->RegisterOnClick(std::move(action));
}

void BackgroundBagView::OpenBgButton(int index) { Button_(index).SetActive(true); }
void BackgroundBagView::CloseBgButton(int index) { Button_(index).SetActive(false); }
void BackgroundBagView::SetBgAmount(int index, int amount) { Button_(index).SetFacilityAmount(amount); }
void BackgroundBagView::SetBgSprite(int index, const Engine::Sprite& sprite) {
  Button_(index).SetFacilitySprite(sprite);
}
// Leaves the other item buttons' hints as they are; moving a selection from one item to another
// also takes UnselectBg for the old one.
void BackgroundBagView::SelectedBg(int index) {
  Button_(index).OpenHint();
  parts_.cancelButton->CloseHint();
}
// Item hints stay on here, unlike SelectedBg, which does turn the cancel hint off.
void BackgroundBagView::SelectedCancelButton() { parts_.cancelButton->OpenHint(); }
void BackgroundBagView::UnselectBg(int index) { Button_(index).CloseHint(); }
void BackgroundBagView::UnselectAllButton() {
  for (auto* button : parts_.facilityButtons) button->CloseHint();
  parts_.cancelButton->CloseHint();
}
void BackgroundBagView::OpenPageButton() {
  parts_.prevPageButton->SetActive(true);
  parts_.nextPageButton->SetActive(true);
}
void BackgroundBagView::ClosePageButton() {
  parts_.prevPageButton->SetActive(false);
  parts_.nextPageButton->SetActive(false);
}
void BackgroundBagView::OpenPage(int page) {
  for (auto* tab : parts_.pageMarkButtonsView) tab->Unselected();
  // A page outside the tab range is accepted and leaves no tab selected.
  if (page >= 0 && page < static_cast<int>(parts_.pageMarkButtonsView.size()))
    parts_.pageMarkButtonsView[static_cast<std::size_t>(page)]->Selected();
}

namespace {

constexpr float kBagButtonSize = 140;
// Sets both how many item buttons are created and how wide the row is, so the paging buttons move
// with it.
constexpr int kBagPageButtons = 6;

GameUI::UIButtonView* BagButton(Engine::GameObject& parent, const std::string& name,
                                Engine::Vector2 position) {
  GameUI::UIButtonView* button = GameUI::CreateUIButton(parent, name);
  auto* rect = button->GetGameObject().AddComponent<Engine::RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta({kBagButtonSize, kBagButtonSize});
  return button;
}

}  // namespace

Engine::ObjectTemplate BackgroundBagViewTemplate() {
  return Engine::ObjectTemplate("BackgroundBagView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<BackgroundBagView>();
    auto* rect = object.AddComponent<Engine::RectTransform>();
    // A strip along the bottom of the screen, its tabs above it.
    rect->SetAnchors({0, 0}, {1, 0});
    // The anchors span the parent's full width, so a zero x size delta means exactly that width;
    // the height is 240.
    rect->SetAnchoredPosition({0, 120});
    rect->SetSizeDelta({0, 240});
    view->SetRectTransform(rect);
    BackgroundBagView::Parts parts;
    // Cancel and six items take seven steps of 140: left is -7 * 140 / 2 = -490, where cancel
    // sits, and the items run from -350 to 350.
    const float left = -(kBagPageButtons + 1) * kBagButtonSize / 2;
    parts.cancelButton = CreateFacilityBagButton(object, "cancelButton_", {left, 0});
    for (int i = 0; i < kBagPageButtons; ++i) {
      parts.facilityButtons.push_back(CreateFacilityBagButton(
          object, "BackgroundBagButtonView" + std::to_string(i), {left + (i + 1) * kBagButtonSize, 0}));
    }
    // The first free place after the items, -490 + 980 = 490, goes to the next-page button. The
    // shop button follows at 630 and exit at 770, while previous-page sits left of cancel at -630.
    const float right = left + (kBagPageButtons + 1) * kBagButtonSize;
    parts.prevPageButton = BagButton(object, "prevPageButton_", {left - kBagButtonSize, 0});
    parts.nextPageButton = BagButton(object, "nextPageButton_", {right, 0});
    parts.storeButton = BagButton(object, "storeButton_", {right + kBagButtonSize, 0});
    parts.exitButton = BagButton(object, "exitButton_", {right + 2 * kBagButtonSize, 0});
    // Tabs are created in type order because OpenPage and the tab click registration find them by
    // position. They start above the cancel button and share the row's 140 step.
    for (int type = 0; type < kBackgroundObjectTypeAmount; ++type) {
      auto* tab = GameUI::CreateUIButton<GameUI::UIButtonSpriteView>(
          object, "pageMarkButtonsView_" + std::to_string(type));
      auto* tabRect = tab->GetGameObject().AddComponent<Engine::RectTransform>();
      tabRect->SetAnchoredPosition({left + type * kBagButtonSize, kBagButtonSize});
      tabRect->SetSizeDelta({kBagButtonSize, kBagButtonSize / 2});
      tab->SetParts(Engine::Sprite("TabFocus"), Engine::Sprite("TabBlur"),
                    tab->GetGameObject().GetComponent<Engine::UI::Image>());
      parts.pageMarkButtonsView.push_back(tab);
    }
    // Handed over last, once every list is filled, since the parts are moved into the view.
    view->SetParts(std::move(parts));
  });
}

// The returned subscription is stored under the button's index, so registering index 2 again
// overwrites only that slot. The new listener is registered before the old subscription is
// overwritten. An index the view rejects throws before any stored subscription is replaced.
void BackgroundBagPresenter::RegisterClickBgButton(int index, std::function<void()> action) {
  bgButtons_[index] = view_->RegisterClickBgButton(index, std::move(action));
}
void BackgroundBagPresenter::RegisterClickPageMarkButton(int index, std::function<void()> action) {
  pageMarks_[index] = view_->RegisterClickPageMarkButton(index, std::move(action));
}
// Buttons that exist once keep their subscription in a single member instead of a map, with the
// same replacement on a second call.
void BackgroundBagPresenter::RegisterClickCancelButton(std::function<void()> action) {
  cancel_ = view_->RegisterClickCancelButton(std::move(action));
}
void BackgroundBagPresenter::RegisterClickPrevPageButton(std::function<void()> action) {
  prev_ = view_->RegisterClickPrevPageButton(std::move(action));
}
void BackgroundBagPresenter::RegisterClickNextPageButton(std::function<void()> action) {
  next_ = view_->RegisterClickNextPageButton(std::move(action));
}
void BackgroundBagPresenter::RegisterClickExitButton(std::function<void()> action) {
  exit_ = view_->RegisterClickExitButton(std::move(action));
}
void BackgroundBagPresenter::RegisterClickShopButton(std::function<void()> action) {
  shop_ = view_->RegisterClickShopButton(std::move(action));
}

// The presenter depends on the IBackgroundBagView interface, so the container has to supply a view
// under that type, not just as BackgroundBagView.
ENGINE_DI_FACTORY(BackgroundBagModel)
ENGINE_DI_FACTORY(BackgroundBagPresenter)

}  // namespace GameLogic::FacilitySystem
