// The loading end's re-dressing: 20 room cats stripped and dressed with six pieces each from their worn
// sets. Goal: median under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "apparel/apparel_type_converter.h"
#include "apparel/customize/pet_customize.h"
#include "apparel/customize/pet_customize_apparel_updater.h"
#include "apparel/customize/pet_customizers.h"
#include "apparel/customize/pet_dress_upper.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/pet_apparel_records.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "network/records/pet_records.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/views/pet_view_templates.h"
#include "petslots/select_pet_content.h"

namespace {

namespace Apparel = GameLogic::ApparelSystem;

// The worn sets, the cat list and the cat models are all built once, untimed. The slot number ties
// them together: slot 7 is the eighth entry in `reply`, the pet 7 in `worn` and cats[7], so the
// three must be filled in step.
void BM_RedressTwentyRoomCatsWithSixPiecesEach(benchmark::State& state) {
  // Owns the cat objects, so it has to outlive the raw component pointers kept in `cats`.
  Engine::Runtime runtime;
  const auto catalogue = Apparel::BuildApparelCatalogue(Apparel::ShippedApparelCatalogueEntries());
  auto converter = std::make_shared<Apparel::ApparelTypeConverter>();
  auto tables = std::make_shared<Apparel::ApparelDefineTableHolder>(catalogue.decorations, catalogue.clothes,
                                                                    converter);
  auto worn = std::make_shared<Apparel::PetApparelInfoTempHolder>(tables, converter);
  auto list = std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
  GameNetwork::GetPlayerPetListResultPackage reply;
  std::vector<Apparel::PetCustomize*> cats;
  for (int slot = 0; slot < 20; ++slot) {
    reply.PetStates.push_back({slot, 1, 0, 0, slot, {}});
    worn->AddPet(slot);
    // A half-body coat and pants, so that all six pieces stay on.
    for (int id : {10001, 20001, 30001, 90001, 40001, 60001})
      worn->SetApparelId(slot, id, converter->ConvertApparelIdToType(id));
    // Each slot gets its own model from the same template, so the cats differ in slot only and
    // every one costs the same to dress.
    auto& model = GameLogic::PetRoomSystem::PetModelTemplate(GameLogic::PetRoomSystem::PetRarity::Star1)
                      .Instantiate(runtime);
    cats.push_back(model.GetComponent<Apparel::PetCustomize>());
  }
  // Handed over after the loop, when the reply holds all 20 cats.
  list->SetPetList(reply);
  auto dressUpper = std::make_shared<Apparel::PetDressUpper>(
      std::make_shared<Apparel::PetDecorationCustomizer>(), std::make_shared<Apparel::PetClothCustomizer>(),
      tables, converter);
  Apparel::PetCustomizeApparelUpdater updater(
      worn, std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>(), list, dressUpper, nullptr);
  for (auto _ : state) {
    // One iteration re-dresses all 20 cats, 20 x 6 = 120 pieces, so the reported time is for the
    // whole set and not for one cat.
    for (int slot = 0; slot < 20; ++slot) updater.InitializePetCustomizeFromClient(cats[slot], slot);
    // The engine step is needed between iterations, or the removed pieces would pile up in the
    // runtime, but it is not part of the re-dressing and so is left out of the time.
    state.PauseTiming();
    runtime.Step(1.0f / 60);  // frees what the re-dressing took off
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RedressTwentyRoomCatsWithSixPiecesEach)->Unit(benchmark::kMicrosecond);

}  // namespace
