#pragma once
// The shop's one page list: the rows of the page shown, three to a line, under the page's slogan.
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

class CompositeStoreContentView : public GameFramework::ScreenViewBase {
 public:
  struct Parts {
    Engine::ObjectTemplate storeContentView;           // one product row
    Engine::RectTransform* productTemplate = nullptr;  // sized as one product row
    Engine::RectTransform* contentRect = nullptr;      // the rows' parent, sized to fit them
    Engine::UI::Text* slogan = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  // Drops the rows shown, then makes `counts` rows "StoreContentView<i>" in a three-column grid; an empty
  // page keeps one row's height.
  virtual void Produce(GameNetwork::StoreEnum store, int counts);
  // Scrolled to the top and shown.
  virtual void Open();
  virtual void SetSlogan(const std::string& slogan);
  virtual StoreContentView& GetByIndex(int index);
  virtual void ReturnAllContent();
  int Count() const { return static_cast<int>(rows_.size()); }

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
  std::vector<Engine::ComponentHandle<StoreContentView>> rows_;
  float productHeight_ = 0;
  float productWidth_ = 0;
};

// "CompositeStoreContentView": the slogan "slogan_", the row-sized "productTemplate_" and the rows' parent
// "contentRect_".
Engine::ObjectTemplate CompositeStoreContentViewTemplate();

}  // namespace GameLogic::IAPSystem
