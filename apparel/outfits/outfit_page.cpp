/*
 * Runs the outfit page, where a player pages through outfits on a preview cat and may put one on
 * the selected cat. A click travels from the view to the presenter, which plays a sound and raises
 * an event, and on to the setter, which turns the page, leaves or wears the outfit. The browsing
 * facade holds the page index and turns the current definition into piece data, texts and the
 * preview's clothes. The index range has to be set before a page is shown, and the number of
 * pieces decides which prepared group of anchors displays them.
 */
#include "apparel/outfits/outfit_page.h"

#include <string>

#include "apparel/apparel_bag.h"
#include "apparel/customize/pet_dress_upper.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/outfit_definition.h"
#include "apparel/hints/new_apparel_hints.h"
#include "apparel/outfits/outfit_dress_up_own_apparel_facade.h"
#include "apparel/room/apparel_room.h"
#include "apparel/views/apparel_room_pets.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_clips.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/pet_info_finder.h"
#include "petroom/texts/remain_time_former.h"
#include "petslots/select_pet_content.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::ApparelSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

// --- pieces ---

void OutfitContentView::OwnedOutfitContent(const Engine::Sprite& sprite) {
  // Both states set the block and the owned mark, because the same view is reused from page to
  // page and may still show the other state.
  apparelImage_->SetSprite(sprite);
  blockImage_->GetGameObject().SetActive(false);
  ownedObject_->SetActive(true);
}

void OutfitContentView::BlockOutfitContent(const Engine::Sprite& sprite) {
  apparelImage_->SetSprite(sprite);
  // The block carries the piece's own sprite, so it covers the icon with the same outline.
  blockImage_->SetSprite(sprite);
  blockImage_->GetGameObject().SetActive(true);
  ownedObject_->SetActive(false);
}

// --- the page's view ---

Engine::Subscription OutfitUiView::RegisterOnPrevPageButtonClickEvent(Action action) {
  return parts_.prevPageButtonView_->RegisterOnClick(std::move(action));
}
Engine::Subscription OutfitUiView::RegisterOnNextPageButtonClickEvent(Action action) {
  return parts_.nextPageButtonView_->RegisterOnClick(std::move(action));
}
Engine::Subscription OutfitUiView::RegisterOnExitButtonClickEvent(Action action) {
  return parts_.exitButtonView_->RegisterOnClick(std::move(action));
}
Engine::Subscription OutfitUiView::RegisterOnSuitUpOutfitButtonClickEvent(Action action) {
  return parts_.suitUpOutfitButtonView_->RegisterOnClick(std::move(action));
}
void OutfitUiView::SetOutfitName(const std::string& name) { parts_.outfitNameText_->SetText(name); }
void OutfitUiView::SetPageNumber(const std::string& page) { parts_.pageNumberText_->SetText(page); }

// Shows the anchor group made for this number of pieces and hides the others. With 4 pieces only
// OutfitGroup4 stays active; a number without a group hides them all.
void OutfitUiView::OpenOutfitGroup(int dataLength) {
  for (const auto& setting : parts_.anchorSettings_) {
    setting.AnchorParent->SetActive(static_cast<int>(setting.AnchorRectTransforms.size()) == dataLength);
  }
}

// Fills the first group whose size equals the data's, entry by entry, and leaves the others alone.
// It finds its group by the same count as OpenOutfitGroup, so the group filled is the one opened.
// When no group fits, nothing changes.
void OutfitUiView::SetOutfitContent(const std::vector<OutfitContentViewData>& data) {
  for (const auto& group : outfitContentData_) {
    if (group.ContentViews.size() != data.size()) continue;
    for (std::size_t i = 0; i < data.size(); ++i) {
      if (data[i].IsOwnedOutfitContent)
        group.ContentViews[i]->OwnedOutfitContent(data[i].OutfitSprite);
      else
        group.ContentViews[i]->BlockOutfitContent(data[i].OutfitSprite);
    }
    return;
  }
}

void OutfitUiView::SwitchDressUpOutfitButton(bool active) {
  parts_.suitUpOutfitButtonView_->SetActive(active);
}
void OutfitUiView::PlayOpenWindowSound() { Play_(SoundClip::ScaleUI); }
void OutfitUiView::PlayClickChangePageButtonSound() { Play_(SoundClip::Icon); }
void OutfitUiView::PlayClickExitButtonSound() { Play_(SoundClip::No); }
void OutfitUiView::PlayClickSuitUpOutfitButtonSound() { Play_(SoundClip::Yes); }

void OutfitUiView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  // The piece template is held as a value, not a pointer, so an empty one is reported by passing a
  // null object to the same check as the other parts.
  if (!parts_.outfitContentObject_) ObjectChecker::CheckNull(static_cast<Engine::GameObject*>(nullptr));
  ObjectChecker::CheckNull(parts_.prevPageButtonView_);
  ObjectChecker::CheckNull(parts_.nextPageButtonView_);
  ObjectChecker::CheckNull(parts_.exitButtonView_);
  ObjectChecker::CheckNull(parts_.suitUpOutfitButtonView_);
  ObjectChecker::CheckNull(parts_.outfitNameText_);
  ObjectChecker::CheckNull(parts_.pageNumberText_);
  for (auto* button : {parts_.prevPageButtonView_, parts_.nextPageButtonView_, parts_.exitButtonView_,
                       parts_.suitUpOutfitButtonView_})
    button->SetUp();
  // The list is rebuilt from empty, since SetOutfitContent takes the first group of the right size
  // and would otherwise pick the views of an earlier set-up.
  outfitContentData_.clear();
  for (const auto& setting : parts_.anchorSettings_) {
    GroupOutfitContentData group;
    for (std::size_t i = 0; i < setting.AnchorRectTransforms.size(); ++i) {
      // The pieces are created once, one per anchor, and later only change their sprites and
      // marks; turning a page creates no objects.
      Engine::GameObject& piece =
          parts_.outfitContentObject_.Instantiate(setting.AnchorRectTransforms[i]->GetGameObject());
      piece.SetName(parts_.outfitContentObject_.Name() + std::to_string(i));
      auto* view = piece.GetComponent<OutfitContentView>();
      ObjectChecker::CheckNull(view);
      group.ContentViews.push_back(view);
    }
    // Groups are added in the order of anchorSettings_, empty ones included, so group k holds the
    // views of anchor set k.
    outfitContentData_.push_back(std::move(group));
  }
  // The page stays hidden after set-up until the presenter's Open shows it.
  Hide();
}

namespace {

// The piece template: the icon, the block over it ("Locked") and the owned mark ("Owned").
Engine::ObjectTemplate OutfitContentViewTemplate() {
  return Engine::ObjectTemplate("OutfitContentView", [](Engine::GameObject& object) {
    auto* icon = object.AddComponent<Engine::UI::Image>();
    Engine::GameObject& block = object.CreateChild("blockImage_");
    auto* blockImage = block.AddComponent<Engine::UI::Image>();
    block.AddComponent<Engine::UI::Text>()->SetText("Locked");
    // The block and the owned mark both start hidden; a piece shows neither until its first data
    // arrives.
    block.SetActive(false);
    Engine::GameObject& owned = object.CreateChild("ownedObject_");
    owned.AddComponent<Engine::UI::Text>()->SetText("Owned");
    owned.SetActive(false);
    object.AddComponent<OutfitContentView>()->SetParts(icon, blockImage, &owned);
  });
}

// These limits decide which groups exist. An outfit may fill at most six slots, one per apparel
// type, and one with fewer than two pieces finds no group to show them in.
constexpr int kFewestPieces = 2;
constexpr int kMostPieces = 6;

}  // namespace

Engine::ObjectTemplate OutfitUiViewTemplate() {
  return Engine::ObjectTemplate("OutfitUiView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<OutfitUiView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // drawn over the dress-up panel, which cannot be touched meanwhile
    OutfitUiView::Parts parts;
    parts.outfitContentObject_ = OutfitContentViewTemplate();
    // Builds one group per size from 2 to 6, which makes five groups with 2 + 3 + 4 + 5 + 6 = 20
    // anchors, and as many piece views once the page is set up.
    for (int pieces = kFewestPieces; pieces <= kMostPieces; ++pieces) {
      OutfitContentAnchorSetting setting;
      setting.AnchorParent = &object.CreateChild("OutfitGroup" + std::to_string(pieces));
      for (int i = 0; i < pieces; ++i) {
        auto* anchor = setting.AnchorParent->CreateChild("Anchor" + std::to_string(i))
                           .AddComponent<Engine::RectTransform>();
        // Six anchors stand at x = -300, -180, -60, 60, 180 and 300, centred on the page. Smaller
        // groups start at the same left edge, so two pieces stand at -300 and -180.
        anchor->SetAnchoredPosition({-300.0f + 120.0f * static_cast<float>(i), -200.0f});
        setting.AnchorRectTransforms.push_back(anchor);
      }
      setting.AnchorParent->SetActive(false);
      parts.anchorSettings_.push_back(std::move(setting));
    }
    parts.outfitNameText_ = object.CreateChild("outfitNameText_").AddComponent<Engine::UI::Text>();
    parts.pageNumberText_ = object.CreateChild("pageNumberText_").AddComponent<Engine::UI::Text>();
    parts.prevPageButtonView_ = GameUI::CreateUIButton(object, "prevPageButtonView_");
    parts.nextPageButtonView_ = GameUI::CreateUIButton(object, "nextPageButtonView_");
    parts.exitButtonView_ = GameUI::CreateUIButton(object, "exitButtonView_");
    parts.suitUpOutfitButtonView_ = GameUI::CreateUIButton(object, "suitUpOutfitButtonView_");
    // Handed over last, when each part has been filled in, because SetUpHook_ checks them for null
    // and builds the pieces from the anchors.
    view->SetParts(std::move(parts));
  });
}

// --- presenter ---

void OutfitUIPresenter::SetUp() {
  // Clearing first means clicks_ holds exactly these four subscriptions after each set-up. The
  // handlers capture a bare this, so the presenter has to live as long as the buttons can call
  // them. Each one plays its sound before raising its event, since the event may close the page.
  clicks_.clear();
  clicks_.push_back(outfitUiView_->RegisterOnPrevPageButtonClickEvent([this] {
    outfitUiView_->PlayClickChangePageButtonSound();
    onPrevPageButtonClickEvent_();
  }));
  clicks_.push_back(outfitUiView_->RegisterOnNextPageButtonClickEvent([this] {
    outfitUiView_->PlayClickChangePageButtonSound();
    onNextPageButtonClickEvent_();
  }));
  clicks_.push_back(outfitUiView_->RegisterOnExitButtonClickEvent([this] {
    outfitUiView_->PlayClickExitButtonSound();
    onExitButtonClickEvent_();
  }));
  clicks_.push_back(outfitUiView_->RegisterOnSuitUpOutfitButtonClickEvent([this] {
    outfitUiView_->PlayClickSuitUpOutfitButtonSound();
    onDressUpOutfitButtonClickEvent_();
  }));
}

void OutfitUIPresenter::Open() {
  outfitUiView_->PlayOpenWindowSound();
  outfitUiView_->Show();
}
void OutfitUIPresenter::Close() { outfitUiView_->Hide(); }
void OutfitUIPresenter::SetOutfitPageNumber(const std::string& page) { outfitUiView_->SetPageNumber(page); }
void OutfitUIPresenter::SetOutfitName(const std::string& name) { outfitUiView_->SetOutfitName(name); }
void OutfitUIPresenter::SwitchDressUpOutfitButton(bool active) {
  outfitUiView_->SwitchDressUpOutfitButton(active);
}
// Opening and filling both choose the group by the size of data, so the two calls have to receive
// the same list.
void OutfitUIPresenter::SetOutfitContent(const std::vector<OutfitContentViewData>& data) {
  outfitUiView_->OpenOutfitGroup(static_cast<int>(data.size()));
  outfitUiView_->SetOutfitContent(data);
}

// --- browsing ---

OutfitDisplayFacade::OutfitDisplayFacade(
    std::shared_ptr<const OutfitDefinitionTable> outfitDefinitionTable,
    std::shared_ptr<const PetApparelInfoFinder> petApparelInfoFinder,
    std::shared_ptr<OutfitUIPresenter> outfitUiPresenter,
    std::shared_ptr<const GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<PetDressUpper> petDressUpper, std::shared_ptr<OutfitPetPresenter> outfitPetPresenter,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<const PetRoomSystem::PetInfoTable> petInfoTable,
    std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
    std::shared_ptr<PetApparelBagProtocolHolder> petApparelBagProtocolHolder)
    : outfitDefinitionTable_(std::move(outfitDefinitionTable)),
      petApparelInfoFinder_(std::move(petApparelInfoFinder)),
      outfitUiPresenter_(std::move(outfitUiPresenter)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      petDressUpper_(std::move(petDressUpper)),
      outfitPetPresenter_(std::move(outfitPetPresenter)),
      selectPetContent_(std::move(selectPetContent)),
      petInfoTable_(std::move(petInfoTable)),
      petInfoFinder_(std::move(petInfoFinder)),
      petApparelBagProtocolHolder_(std::move(petApparelBagProtocolHolder)) {}

// Has to be true before paging starts: with no outfits SetOriginOutfitDataIndex would set the
// range 0 to -1, which contains no index. An empty table is logged as an error.
bool OutfitDisplayFacade::HasOutfits() const {
  if (outfitDefinitionTable_->GetOutfitAmount() > 0) return true;
  Logging::GameLogger::Log(Logging::LogLevelEnum::Error, "The outfit table holds no outfit.");
  return false;
}

void OutfitDisplayFacade::SetOriginOutfitDataIndex() {
  // The upper bound is the last index, not the amount: 12 outfits give 0 to 11.
  indexIterator_.SetRange(0, outfitDefinitionTable_->GetOutfitAmount() - 1);
}

// The page index doubles as the outfit's id, so the ids have to run from 0 to the amount minus 1
// without gaps. An id the table does not know gives a default-built definition instead of a
// failure.
OutfitDefinition OutfitDisplayFacade::GetCurrentDefinition() const {
  return outfitDefinitionTable_->GetDefinitionById(indexIterator_.CurrentIndex())
      .value_or(OutfitDefinition{});
}

// Lists the outfit's pieces from head to pants, each with its sprite and whether the selected cat
// owns it. An outfit with only a head, a coat and pants gives three entries and so appears in
// OutfitGroup3.
std::vector<OutfitContentViewData> OutfitDisplayFacade::PieceData_(const OutfitDefinition& outfit) const {
  const int petId = selectPetContent_->GetSelectPetID();
  std::vector<OutfitContentViewData> data;
  for (int id : {outfit.outfitHeadId, outfit.outfitEyesId, outfit.outfitMouthId, outfit.outfitBodyId,
                 outfit.outfitCoatId, outfit.outfitPantsId}) {
    // Empty slots are dropped rather than shown blank, because the length of the list picks the
    // anchor group.
    if (id == kNoneApparelId) continue;
    // Ownership is asked for the selected cat, so the same outfit can be complete for one cat and
    // blocked for another.
    data.push_back({petApparelBagProtocolHolder_->IsApparelContain(petId, id),
                    petApparelInfoFinder_->FindApparelDefine(id).apparelSprite});
  }
  return data;
}

void OutfitDisplayFacade::SetCurrentOutfitContent() {
  const OutfitDefinition outfit = GetCurrentDefinition();
  // Players count pages from 1 while the index starts at 0: index 0 of 12 outfits fills the
  // placeholders with 1 and 12.
  outfitUiPresenter_->SetOutfitPageNumber(PetRoomSystem::FillNumberedPlaceholders(
      kPageFormat, {std::to_string(indexIterator_.CurrentIndex() + 1),
                    std::to_string(outfitDefinitionTable_->GetOutfitAmount())}));
  outfitUiPresenter_->SetOutfitContent(PieceData_(outfit));
  outfitUiPresenter_->SetOutfitName(localizationTextHandler_->GetTextByKey(outfit.outfitName));
  const auto info = petInfoTable_->Get(selectPetContent_->GetSelectPetID());
  // The rarity is set before GetCurrentCustomize is called below, so the outfit goes onto the
  // customize that suits this cat; in the other order it could land on the previous cat's. A cat
  // missing from the table counts as Star1.
  outfitPetPresenter_->SetUsingCustomize(info ? info->Rarity : PetRoomSystem::PetRarity::Star1);
  petDressUpper_->DressUpOutfitPet(outfit, outfitPetPresenter_->GetCurrentCustomize());
}

// Shows the wear button only when no piece is missing: owned, missing, owned hides it. Wear_
// relies on this and does not ask about ownership again. A list without pieces leaves allOwned
// true.
void OutfitDisplayFacade::SetDressUpOutfitButton() {
  bool allOwned = true;
  for (const auto& piece : PieceData_(GetCurrentDefinition()))
    allOwned = allOwned && piece.IsOwnedOutfitContent;
  outfitUiPresenter_->SwitchDressUpOutfitButton(allOwned);
}

void OutfitDisplayFacade::SetNextOutfitContent() {
  // The index moves first, because the content and the button are both worked out from the current
  // index.
  indexIterator_.Next();
  SetCurrentOutfitContent();
  SetDressUpOutfitButton();
}

void OutfitDisplayFacade::SetPrevOutfitContent() {
  indexIterator_.Prev();
  // The button is updated on each turn as well, or it would keep the answer for the outfit just
  // left.
  SetCurrentOutfitContent();
  SetDressUpOutfitButton();
}

// Gives the preview cat the selected cat's fur and its normal face. Paging changes only the
// clothes and the customize, so this has to run again when another cat has been selected.
void OutfitDisplayFacade::SwitchPetMaterial() {
  const int petId = selectPetContent_->GetSelectPetID();
  outfitPetPresenter_->OpenPet();
  outfitPetPresenter_->SetPetTexture(petInfoFinder_->FindTexture(petId));
  outfitPetPresenter_->SetFaceTexture(petInfoFinder_->FindEmotionSettingTable(petId).GetTexture(
      PetRoomSystem::FeedRoomPetEmotionType::Normal));
}

// --- the page's buttons ---

OutfitUISetter::OutfitUISetter(std::shared_ptr<OutfitUIPresenter> outfitUiPresenter,
                               std::shared_ptr<OutfitDisplayFacade> outfitDisplayFacade,
                               std::shared_ptr<OutfitDressUpOwnApparelFacade> outfitDressUpOwnApparelFacade,
                               std::shared_ptr<ApparelRoomFacade> apparelRoomFacade,
                               std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter,
                               std::shared_ptr<OutfitPetPresenter> outfitPetPresenter,
                               std::shared_ptr<NewApparelHintFacade> newApparelHintFacade)
    : outfitUiPresenter_(std::move(outfitUiPresenter)),
      outfitDisplayFacade_(std::move(outfitDisplayFacade)),
      outfitDressUpOwnApparelFacade_(std::move(outfitDressUpOwnApparelFacade)),
      apparelRoomFacade_(std::move(apparelRoomFacade)),
      apparelRoomPetPresenter_(std::move(apparelRoomPetPresenter)),
      outfitPetPresenter_(std::move(outfitPetPresenter)),
      newApparelHintFacade_(std::move(newApparelHintFacade)) {}

// Sets up both presenters, then connects the page's events: the two paging events go straight to
// the browsing facade, while leaving and wearing also involve the stage cat and are handled here.
void OutfitUISetter::SetUp() {
  outfitUiPresenter_->SetUp();
  outfitPetPresenter_->SetUp();
  outfitUiPresenter_->RegisterOnExitButtonClickEvent([this] { Leave_(); });
  outfitUiPresenter_->RegisterOnNextPageButtonClickEvent(
      [this] { outfitDisplayFacade_->SetNextOutfitContent(); });
  outfitUiPresenter_->RegisterOnPrevPageButtonClickEvent(
      [this] { outfitDisplayFacade_->SetPrevOutfitContent(); });
  outfitUiPresenter_->RegisterOnDressUpOutfitButtonClickEvent([this] { Wear_(); });
}

void OutfitUISetter::OnUpdate(float deltaTime) { outfitPetPresenter_->OnUpdate(deltaTime); }

// Nothing has to be undone: browsing dressed only the preview cat, so the worn set and the
// new-apparel marks are as they were before the page opened.
void OutfitUISetter::Leave_() {
  outfitUiPresenter_->Close();
  BackToStage_();
}

// Puts the outfit of the current page on the selected cat and returns to the stage. The definition
// is fetched once, so the clothes worn and the marks cleared belong to the same outfit.
void OutfitUISetter::Wear_() {
  const OutfitDefinition outfit = outfitDisplayFacade_->GetCurrentDefinition();
  outfitDressUpOwnApparelFacade_->DressUpOutfit(outfit);
  newApparelHintFacade_->InitializeNewApparelHint(outfit);
  outfitUiPresenter_->Close();
  // Comes after the worn set and the marks have changed, so that selecting the head tab works from
  // the new state.
  apparelRoomFacade_->SelectApparelType(ApparelType::Head);
  BackToStage_();
}

// The shared way out for leaving and wearing: the stage cat takes the preview cat's place. The
// preview's rotation is switched off before the stage cat's is switched on, so the two do not both
// end up turning.
void OutfitUISetter::BackToStage_() {
  apparelRoomPetPresenter_->OpenPet();
  outfitPetPresenter_->ClosePet();
  outfitPetPresenter_->DisableRotate();
  apparelRoomPetPresenter_->EnableRotate();
}

ENGINE_DI_FACTORY(OutfitUIPresenter)
ENGINE_DI_FACTORY(OutfitDisplayFacade)
ENGINE_DI_FACTORY(OutfitUISetter)

}  // namespace GameLogic::ApparelSystem
