#pragma once
// The outfit page over the dress-up panel: one outfit at a time on the outfit cat, its pieces (owned or
// blocked), its name and place, and the wear button when the cat owns every piece.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"
#include "framework/toolkit/ranges.h"
#include "ui/tips/tip_views.h"

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine
namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameUI {
class UIButtonView;
}
namespace GameLogic::PetRoomSystem {
class PetInfoFinder;
class PetInfoTable;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
}

namespace GameLogic::ApparelSystem {

class ApparelRoomFacade;
class ApparelRoomPetPresenter;
class NewApparelHintFacade;
class OutfitDefinitionTable;
class OutfitDressUpOwnApparelFacade;
class OutfitPetPresenter;
class PetApparelBagProtocolHolder;
class PetApparelInfoFinder;
class PetDressUpper;
struct OutfitDefinition;

struct OutfitContentViewData {
  bool IsOwnedOutfitContent = false;
  Engine::Sprite OutfitSprite;
};

// One piece of the outfit: its icon, with the owned mark or the block over it.
class OutfitContentView : public Engine::Component {
 public:
  void SetParts(Engine::UI::Image* apparelImage, Engine::UI::Image* blockImage,
                Engine::GameObject* ownedObject) {
    apparelImage_ = apparelImage;
    blockImage_ = blockImage;
    ownedObject_ = ownedObject;
  }
  void OwnedOutfitContent(const Engine::Sprite& sprite);
  void BlockOutfitContent(const Engine::Sprite& sprite);

 private:
  Engine::UI::Image* apparelImage_ = nullptr;
  Engine::UI::Image* blockImage_ = nullptr;
  Engine::GameObject* ownedObject_ = nullptr;
};

// One layout group: it lays out as many pieces as it has anchors.
struct OutfitContentAnchorSetting {
  Engine::GameObject* AnchorParent = nullptr;
  std::vector<Engine::RectTransform*> AnchorRectTransforms;
};

struct GroupOutfitContentData {
  std::vector<OutfitContentView*> ContentViews;
};

class IOutfitUIView {
 public:
  using Action = std::function<void()>;
  virtual ~IOutfitUIView() = default;
  // Each replaces its button's click listener.
  virtual Engine::Subscription RegisterOnPrevPageButtonClickEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnNextPageButtonClickEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnExitButtonClickEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnSuitUpOutfitButtonClickEvent(Action action) = 0;
  virtual void SetOutfitName(const std::string& name) = 0;
  virtual void SetPageNumber(const std::string& page) = 0;
  // Only the group of that many pieces shown.
  virtual void OpenOutfitGroup(int dataLength) = 0;
  // Fills the first group of that size; nothing when no group has it.
  virtual void SetOutfitContent(const std::vector<OutfitContentViewData>& data) = 0;
  virtual void SwitchDressUpOutfitButton(bool active) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void PlayOpenWindowSound() = 0;
  virtual void PlayClickChangePageButtonSound() = 0;
  virtual void PlayClickExitButtonSound() = 0;
  virtual void PlayClickSuitUpOutfitButtonSound() = 0;
};

class OutfitUiView : public GameFramework::ScreenViewBase, public IOutfitUIView, public GameUI::SoundingView {
 public:
  struct Parts {
    Engine::ObjectTemplate outfitContentObject_;
    std::vector<OutfitContentAnchorSetting> anchorSettings_;
    GameUI::UIButtonView* prevPageButtonView_ = nullptr;
    GameUI::UIButtonView* nextPageButtonView_ = nullptr;
    GameUI::UIButtonView* exitButtonView_ = nullptr;
    GameUI::UIButtonView* suitUpOutfitButtonView_ = nullptr;
    Engine::UI::Text* outfitNameText_ = nullptr;
    Engine::UI::Text* pageNumberText_ = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  Engine::Subscription RegisterOnPrevPageButtonClickEvent(Action action) override;
  Engine::Subscription RegisterOnNextPageButtonClickEvent(Action action) override;
  Engine::Subscription RegisterOnExitButtonClickEvent(Action action) override;
  Engine::Subscription RegisterOnSuitUpOutfitButtonClickEvent(Action action) override;
  void SetOutfitName(const std::string& name) override;
  void SetPageNumber(const std::string& page) override;
  void OpenOutfitGroup(int dataLength) override;
  void SetOutfitContent(const std::vector<OutfitContentViewData>& data) override;
  void SwitchDressUpOutfitButton(bool active) override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void PlayOpenWindowSound() override;
  void PlayClickChangePageButtonSound() override;
  void PlayClickExitButtonSound() override;
  void PlayClickSuitUpOutfitButtonSound() override;

 protected:
  // Checks the parts, sets the buttons up, makes one piece view per anchor of every group, hides the page.
  void SetUpHook_() override;

 private:
  Parts parts_;
  std::vector<GroupOutfitContentData> outfitContentData_;
};

// "OutfitUiView": groups "OutfitGroup2".."OutfitGroup6" (k anchors each, the pieces made in them as
// "OutfitContentView0"..), the four buttons and the two texts.
Engine::ObjectTemplate OutfitUiViewTemplate();

class OutfitUIPresenter {
 public:
  using Action = std::function<void()>;
  using Inject = Engine::DI::Deps<IOutfitUIView>;
  explicit OutfitUIPresenter(std::shared_ptr<IOutfitUIView> outfitUiView)
      : outfitUiView_(std::move(outfitUiView)) {}
  virtual ~OutfitUIPresenter() = default;
  // The view's four buttons play their sound, then run the registered action.
  void SetUp();
  // Each replaces the earlier action.
  void RegisterOnPrevPageButtonClickEvent(Action action) { onPrevPageButtonClickEvent_ = std::move(action); }
  void RegisterOnNextPageButtonClickEvent(Action action) { onNextPageButtonClickEvent_ = std::move(action); }
  void RegisterOnExitButtonClickEvent(Action action) { onExitButtonClickEvent_ = std::move(action); }
  void RegisterOnDressUpOutfitButtonClickEvent(Action action) {
    onDressUpOutfitButtonClickEvent_ = std::move(action);
  }
  virtual void Open();
  virtual void Close();
  void SetOutfitPageNumber(const std::string& page);
  void SetOutfitName(const std::string& name);
  void SwitchDressUpOutfitButton(bool active);
  void SetOutfitContent(const std::vector<OutfitContentViewData>& data);

 private:
  std::shared_ptr<IOutfitUIView> outfitUiView_;
  Action onPrevPageButtonClickEvent_ = [] {};
  Action onNextPageButtonClickEvent_ = [] {};
  Action onExitButtonClickEvent_ = [] {};
  Action onDressUpOutfitButtonClickEvent_ = [] {};
  std::vector<Engine::Subscription> clicks_;
};
ENGINE_DI_FACTORY_DECL(OutfitUIPresenter)

// Browses the outfit table on the outfit cat of the selected cat.
class OutfitDisplayFacade {
 public:
  using Inject = Engine::DI::Deps<OutfitDefinitionTable, PetApparelInfoFinder, OutfitUIPresenter,
                                  GameFramework::LocalizationTextHandler, PetDressUpper, OutfitPetPresenter,
                                  PetSlotSystem::ISelectPetContent, PetRoomSystem::PetInfoTable,
                                  PetRoomSystem::PetInfoFinder, PetApparelBagProtocolHolder>;
  OutfitDisplayFacade(std::shared_ptr<const OutfitDefinitionTable> outfitDefinitionTable,
                      std::shared_ptr<const PetApparelInfoFinder> petApparelInfoFinder,
                      std::shared_ptr<OutfitUIPresenter> outfitUiPresenter,
                      std::shared_ptr<const GameFramework::LocalizationTextHandler> localizationTextHandler,
                      std::shared_ptr<PetDressUpper> petDressUpper,
                      std::shared_ptr<OutfitPetPresenter> outfitPetPresenter,
                      std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
                      std::shared_ptr<const PetRoomSystem::PetInfoTable> petInfoTable,
                      std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
                      std::shared_ptr<PetApparelBagProtocolHolder> petApparelBagProtocolHolder);
  virtual ~OutfitDisplayFacade() = default;
  static constexpr const char* kPageFormat = "{0}/{1}";

  // False, with one Error line, when the table holds no outfit: the page cannot open.
  bool HasOutfits() const;
  // The first outfit.
  void SetOriginOutfitDataIndex();
  void SetCurrentOutfitContent();
  void SetDressUpOutfitButton();
  void SetNextOutfitContent();
  void SetPrevOutfitContent();
  // The outfit cat of the selected cat's rarity shown, with the cat's textures.
  void SwitchPetMaterial();
  OutfitDefinition GetCurrentDefinition() const;

 private:
  std::vector<OutfitContentViewData> PieceData_(const OutfitDefinition& outfit) const;

  std::shared_ptr<const OutfitDefinitionTable> outfitDefinitionTable_;
  GameFramework::IndexIterator indexIterator_;
  std::shared_ptr<const PetApparelInfoFinder> petApparelInfoFinder_;
  std::shared_ptr<OutfitUIPresenter> outfitUiPresenter_;
  std::shared_ptr<const GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<PetDressUpper> petDressUpper_;
  std::shared_ptr<OutfitPetPresenter> outfitPetPresenter_;
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<const PetRoomSystem::PetInfoTable> petInfoTable_;
  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder_;
  std::shared_ptr<PetApparelBagProtocolHolder> petApparelBagProtocolHolder_;
};
ENGINE_DI_FACTORY_DECL(OutfitDisplayFacade)

// Wires the outfit page's buttons: browse, leave, and wear the outfit (then the panel's Head slot).
class OutfitUISetter {
 public:
  using Inject =
      Engine::DI::Deps<OutfitUIPresenter, OutfitDisplayFacade, OutfitDressUpOwnApparelFacade,
                       ApparelRoomFacade, ApparelRoomPetPresenter, OutfitPetPresenter, NewApparelHintFacade>;
  OutfitUISetter(std::shared_ptr<OutfitUIPresenter> outfitUiPresenter,
                 std::shared_ptr<OutfitDisplayFacade> outfitDisplayFacade,
                 std::shared_ptr<OutfitDressUpOwnApparelFacade> outfitDressUpOwnApparelFacade,
                 std::shared_ptr<ApparelRoomFacade> apparelRoomFacade,
                 std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter,
                 std::shared_ptr<OutfitPetPresenter> outfitPetPresenter,
                 std::shared_ptr<NewApparelHintFacade> newApparelHintFacade);
  virtual ~OutfitUISetter() = default;
  virtual void SetUp();
  // The outfit cat's turning.
  virtual void OnUpdate(float deltaTime);

 private:
  void Leave_();
  void Wear_();
  void BackToStage_();

  std::shared_ptr<OutfitUIPresenter> outfitUiPresenter_;
  std::shared_ptr<OutfitDisplayFacade> outfitDisplayFacade_;
  std::shared_ptr<OutfitDressUpOwnApparelFacade> outfitDressUpOwnApparelFacade_;
  std::shared_ptr<ApparelRoomFacade> apparelRoomFacade_;
  std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter_;
  std::shared_ptr<OutfitPetPresenter> outfitPetPresenter_;
  std::shared_ptr<NewApparelHintFacade> newApparelHintFacade_;
};
ENGINE_DI_FACTORY_DECL(OutfitUISetter)

}  // namespace GameLogic::ApparelSystem
