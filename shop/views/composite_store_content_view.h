#pragma once
// The shop's one page list under the page's slogan: the store rows three to a line, or the gift rows in one
// column.
#include <string>
#include <vector>

#include "engine/core/component_handle.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "network/records/store_records.h"

namespace Engine {
class RectTransform;
}
namespace Engine::UI {
class Text;
}

namespace GameLogic::IAPSystem {

class StoreContentView;
class StoreExtensionContentView;
struct StoreExtensionContentViewStatus;

class CompositeStoreContentView : public GameFramework::ScreenViewBase {
 public:
  struct Parts {
    Engine::ObjectTemplate storeContentView;           // one product row
    Engine::ObjectTemplate storeExtensionContentView;  // one gift row
    Engine::RectTransform* productTemplate = nullptr;  // sized as one product row
    Engine::RectTransform* giftTemplate = nullptr;     // sized as one gift row
    Engine::RectTransform* drawTemplate = nullptr;     // sized as one draw row
    Engine::RectTransform* contentRect = nullptr;      // the rows' parent, sized to fit them
    Engine::UI::Text* slogan = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  // Drops the rows shown, then makes `counts` rows: gift rows in one column for the gift-pack and apparel
  // pages, else rows "StoreContentView<i>" in a three-column grid (an empty page keeps one row's height).
  virtual void Produce(GameNetwork::StoreEnum store, int counts);
  // Drops the rows shown, then makes `counts` gift rows "StoreExtensionContentView<i>" in one column,
  // elementHeight apart.
  virtual void ProduceContents_(int counts, float elementHeight);
  float GetGiftRowHeight() const { return giftHeight_; }
  // Scrolled to the top and shown.
  virtual void Open();
  virtual void SetSlogan(const std::string& slogan);
  virtual StoreContentView& GetByIndex(int index);
  virtual void ReturnAllContent();
  // Gift row `index`: the message shown with a sale period, the buy button, the message, the purchases
  // left and whether they show.
  virtual void SetExtensionContentViewStatus(int index, const StoreExtensionContentViewStatus& status);
  virtual void SetExtensionContentRemainTime(int index, const std::string& text);
  virtual void SetExtensionPurchaseButtonActive(int index, bool active);
  int Count() const { return static_cast<int>(rows_.size()); }

 protected:
  void SetUpHook_() override;

 private:
  StoreExtensionContentView& GiftRow_(int index);
  void PlaceRow_(StoreContentView& row, float x, float y);

  Parts parts_;
  std::vector<Engine::ComponentHandle<StoreContentView>> rows_;
  float productHeight_ = 0;
  float productWidth_ = 0;
  float giftHeight_ = 0;
  float drawHeight_ = 0;
};

// "CompositeStoreContentView": the slogan "slogan_", the row-sized "productTemplate_", "giftTemplate_" and
// "drawTemplate_", and the rows' parent "contentRect_".
Engine::ObjectTemplate CompositeStoreContentViewTemplate();

}  // namespace GameLogic::IAPSystem
