#pragma once
// The apparel room's two canvas builders; photo mode's views, which the upper canvas's builder places.
#include <memory>

#include "apparel/outfits/outfit_page.h"
#include "apparel/photos/photo_mode.h"
#include "apparel/views/apparel_ui_view.h"
#include "engine/container/deps.h"
#include "ui/canvases/canvas_tags.h"

namespace GameUI {
class GameCanvas;
}

namespace GameLogic::ApparelSystem {

// Places the dress-up and outfit views; the canvas keeps its template's values until the room is set up.
class ApparelRoomCanvasBuilder {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<GameUI::GameCanvas, GameUI::ApparelRoomCanvasTag>,
                                  IApparelUIView, IOutfitUIView>;
  ApparelRoomCanvasBuilder(std::shared_ptr<GameUI::GameCanvas> canvas,
                           std::shared_ptr<IApparelUIView> apparelUIView,
                           std::shared_ptr<IOutfitUIView> outfitUIView);
  void Build();

 private:
  std::shared_ptr<GameUI::GameCanvas> canvas_;
  std::shared_ptr<IApparelUIView> apparelUIView_;
  std::shared_ptr<IOutfitUIView> outfitUIView_;
};
ENGINE_DI_FACTORY_DECL(ApparelRoomCanvasBuilder)

class ApparelRoomBackgroundCanvasBuilder {
 public:
  using Inject =
      Engine::DI::Deps<Engine::DI::Tagged<GameUI::GameCanvas, GameUI::ApparelRoomBackgroundCanvasTag>,
                       ApparelUIBackgroundView>;
  ApparelRoomBackgroundCanvasBuilder(std::shared_ptr<GameUI::GameCanvas> canvas,
                                     std::shared_ptr<ApparelUIBackgroundView> backgroundView);
  void Build();

 private:
  std::shared_ptr<GameUI::GameCanvas> canvas_;
  std::shared_ptr<ApparelUIBackgroundView> backgroundView_;
};
ENGINE_DI_FACTORY_DECL(ApparelRoomBackgroundCanvasBuilder)

}  // namespace GameLogic::ApparelSystem
