/*
 * Puts the apparel room's views on their two canvases: the panel and the outfit page on one, the
 * backdrop on the other.
 */
#include "apparel/views/apparel_room_canvas_builders.h"

#include "engine/container/factory.h"
#include "ui/canvases/game_canvas.h"

namespace GameLogic::ApparelSystem {

ApparelRoomCanvasBuilder::ApparelRoomCanvasBuilder(std::shared_ptr<GameUI::GameCanvas> canvas,
                                                   std::shared_ptr<IApparelUIView> apparelUIView,
                                                   std::shared_ptr<IOutfitUIView> outfitUIView)
    : canvas_(std::move(canvas)),
      apparelUIView_(std::move(apparelUIView)),
      outfitUIView_(std::move(outfitUIView)) {}

// Both views share one canvas and are added in a fixed order, the dress-up panel before the outfit
// page. Each call also runs the view's set-up, so Build is meant to run once per canvas.
void ApparelRoomCanvasBuilder::Build() {
  GameUI::AddViewAndSetUp(*canvas_, apparelUIView_);
  GameUI::AddViewAndSetUp(*canvas_, outfitUIView_);
}

ApparelRoomBackgroundCanvasBuilder::ApparelRoomBackgroundCanvasBuilder(
    std::shared_ptr<GameUI::GameCanvas> canvas, std::shared_ptr<ApparelUIBackgroundView> backgroundView)
    : canvas_(std::move(canvas)), backgroundView_(std::move(backgroundView)) {}

void ApparelRoomBackgroundCanvasBuilder::Build() { GameUI::AddViewAndSetUp(*canvas_, backgroundView_); }

ENGINE_DI_FACTORY(ApparelRoomCanvasBuilder)
ENGINE_DI_FACTORY(ApparelRoomBackgroundCanvasBuilder)

}  // namespace GameLogic::ApparelSystem
