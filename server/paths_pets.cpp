// Paths of the boost items, the cats, the pet slots, the room's level, apparel and treasure awards.
#include <algorithm>
#include <optional>

#include "network/records/apparel_records.h"
#include "network/records/item_records.h"
#include "network/records/pet_records.h"
#include "network/records/server_paths.h"
#include "server/path_table.h"
#include "server/player_store.h"
#include "server/request_error.h"

namespace LocalServer {

namespace {

using namespace GameNetwork;
namespace Paths = GameNetwork::ServerPaths;

// Registers the handlers for boost items, cats, room slots, room experience, apparel and treasure
// awards. A handler authorizes the player, copies the request's ids into the answer, and then
// reads or changes that player's rows through the store. Changes to a cat's intimacy, slot or
// apparel first check that the player owns the cat. A refusal expected in play returns early and
// leaves the result field at its initial or current value, while a malformed request throws and
// sends no answer record. ToPetState turns a stored cat row into the form the client's list
// carries.
PetState ToPetState(const PetRow& pet) {
  PetState state;
  state.PetID = pet.petId;
  state.Level = pet.level;
  state.CurrentIntimacy = pet.intimacy;
  state.InteractCount = pet.interactCount;
  state.RoomSlot = pet.roomSlot;
  state.Apparels = pet.worn;
  return state;
}

// The cat a request names, or nothing (logged) when the player lacks it: a stale client list, no error.
std::optional<PetRow> OwnedPet(RequestContext& c, std::int64_t player, int petId) {
  auto pet = c.store.OwnedPet(player, petId);
  // Decline only logs and does not throw, so the caller must test the returned optional and stop
  // by itself before it changes anything.
  if (!pet) c.Decline("cat not owned");
  return pet;
}

// Ownership is per cat: a piece owned by another cat of the same player does not count.
bool OwnsApparel(RequestContext& c, std::int64_t player, int petId, int apparelId) {
  for (const auto& owned : c.store.PetApparels(player, petId)) {
    if (owned.itemId == apparelId) return true;
  }
  return false;
}

void AddItemPaths(PathTable& table, const ServerData& data) {
  // Parsed once at registration and shared with the handler, which keeps it alive through the
  // captured pointer.
  auto descriptions = ShippedDefinition<GetItemDescriptionResultPackage>(data, Paths::GetItemDescription);

  AddPath<GetPlayerItemCountPackage, GetPlayerItemCountResultPackage>(
      table, Paths::GetPlayerItemCount, Effect::Read,
      [descriptions](RequestContext& c, const GetPlayerItemCountPackage& r,
                     GetPlayerItemCountResultPackage& a) {
        std::vector<int> counts = c.store.ItemCounts(c.Authorize(r.PlayerID));
        // Listed in item order: element i is item i.
        for (int i = 0; i < static_cast<int>(counts.size()); ++i) {
          Item item;
          item.id = i;
          // The counts decide the length of the list, not the descriptions. With 6 counts and 4
          // descriptions, items 4 and 5 still appear with id and count, but their name and
          // description stay unset.
          if (i < static_cast<int>(descriptions->ItemDescriptions.size())) {
            item.name = descriptions->ItemDescriptions[i].Name;
            item.description = descriptions->ItemDescriptions[i].Description;
          }
          item.Count = counts[i];
          // The index also serves as item type and sprite id, so the stored counts, the shipped
          // descriptions and the ItemEnum values must keep the same order.
          item.itemType = static_cast<ItemEnum>(i);
          item.spriteId = i;
          a.Items.push_back(item);
        }
      });

  AddPath<AddCountPackage, AddCountResultPackage>(
      table, Paths::AddItem, Effect::Change,
      [](RequestContext& c, const AddCountPackage& r, AddCountResultPackage& a) {
        std::int64_t player = c.Authorize(r.PlayerID);
        // This record carries the player id as a number, where most answers in this group echo the
        // request's text.
        a.PlayerID = static_cast<int>(player);
        a.ItemID = r.ItemID;
        a.CurrentCount = c.store.AddItem(player, r.ItemID, r.AddCount);
      });

  AddPath<PlayerUseItemPackage, PlayerUseItemResultPackage>(
      table, Paths::PlayerUseItem, Effect::Change,
      [](RequestContext& c, const PlayerUseItemPackage& r, PlayerUseItemResultPackage& a) {
        std::int64_t player = c.Authorize(r.PlayerID);
        a.PlayerID = r.PlayerID;
        a.ItemID = r.ItemID;
        std::vector<int> counts = c.store.ItemCounts(player);
        // The range test must come before the lookup. With counts {3, 0}, item 1 is declined,
        // while items -1 and 5 are not looked up and go on to UseItem.
        if (r.ItemID >= 0 && r.ItemID < static_cast<int>(counts.size()) && counts[r.ItemID] <= 0) {
          c.Decline("no item left to use");
          return;
        }
        c.store.UseItem(player, r.ItemID);
        // Set only after UseItem returns, so the declined path above leaves it unset and an
        // exception sends no answer record at all.
        a.Result = true;
      });

  // Serves the same shipped table that names the items in the list above, so both answers agree on
  // the texts.
  AddDefinitionPath<GetItemDescriptionPackage, GetItemDescriptionResultPackage>(table, data,
                                                                                Paths::GetItemDescription);
}

void AddCatPaths(PathTable& table, const ServerData& data) {
  const ServerRules& rules = data.Rules();

  AddPath<GetPlayerPetListPackage, GetPlayerPetListResultPackage>(
      table, Paths::GetPlayerPetList, Effect::Read,
      [](RequestContext& c, const GetPlayerPetListPackage& r, GetPlayerPetListResultPackage& a) {
        a.PlayerID = r.PlayerID;
        for (const auto& pet : c.store.Pets(c.Authorize(r.PlayerID))) a.PetStates.push_back(ToPetState(pet));
      });

  AddPath<AddNewPetPackage, AddNewPetResultPackage>(
      table, Paths::AddNewPet, Effect::Change,
      [](RequestContext& c, const AddNewPetPackage& r, AddNewPetResultPackage& a) {
        a.PlayerID = r.PlayerID;
        a.PetID = r.PetID;
        // The ids are copied before authorization, but nothing leaks: Authorize runs before
        // AddPet, and if it throws, the half-filled answer is dropped.
        a.Result = c.store.AddPet(c.Authorize(r.PlayerID), r.PetID);  // false for a cat already owned
      });

  AddPath<AddPlayerPetIntimacyPackage, AddPlayerPetIntimacyResultPackage>(
      table, Paths::AddPlayerPetIntimacy, Effect::Change,
      [](RequestContext& c, const AddPlayerPetIntimacyPackage& r, AddPlayerPetIntimacyResultPackage& a) {
        std::int64_t player = c.Authorize(r.PlayerID);
        a.PlayerID = r.PlayerID;
        a.PetID = r.PetID;
        // The check keeps AddIntimacy from being called for a cat the player lacks; the echoed ids
        // still go back.
        if (!OwnedPet(c, player, r.PetID)) return;  // level 0: no such cat
        PetRow pet = c.store.AddIntimacy(player, r.PetID, r.Intimacy);
        // Both values come from the row AddIntimacy returned, because the row found by the
        // ownership check was read before the addition.
        a.Level = pet.level;
        a.CurrentIntimacy = pet.intimacy;
      });

  AddPath<AddPlayerPetIntimacyCountPackage, AddPlayerPetIntimacyCountResultPackage>(
      table, Paths::AddPlayerPetIntimacyCount, Effect::Change,
      [](RequestContext& c, const AddPlayerPetIntimacyCountPackage& r,
         AddPlayerPetIntimacyCountResultPackage& a) {
        std::int64_t player = c.Authorize(r.PlayerID);
        a.PlayerID = r.PlayerID;
        a.PetID = r.PetID;
        if (!OwnedPet(c, player, r.PetID)) return;
        a.InteractCount = c.store.AddInteractCount(player, r.PetID);
      });

  AddPath<EnterLevelPackage, EnterLevelResultPackage>(
      table, Paths::EnterLevel, Effect::Read,
      [&rules](RequestContext& c, const EnterLevelPackage& r, EnterLevelResultPackage& a) {
        std::int64_t player = c.Authorize(r.PlayerID);
        a.PlayerID = static_cast<int>(player);
        // The level's settings are filled in whether or not entry is allowed, so a client must go
        // by Allow and not by the presence of these values.
        a.LevelCredits = rules.levelCredits;
        a.MagnificationTableID = rules.magnificationTableId;
        a.NormalAwardTableID = rules.normalAwardTableId;
        a.AdditionalAwardTableID = rules.additionalAwardTableId;
        a.BarAwardID = rules.barAwardId;
        a.CoinAwardID = rules.coinAwardId;
        a.TrainAwardID = rules.trainAwardId;
        a.FruitAwardID = rules.fruitAwardId;
        // Asks the store directly instead of through OwnedPet, so entering a level without its cat
        // answers false and logs no refusal.
        a.Allow = c.store.Pet(player, r.ChapterID).has_value();  // the chapter is the cat
      });

  AddPath<UpdatePlayerPetSlotPackage, UpdatePlayerPetSlotResultPackage>(
      table, Paths::UpdatePlayerPetSlot, Effect::Change,
      [](RequestContext& c, const UpdatePlayerPetSlotPackage& r, UpdatePlayerPetSlotResultPackage& a) {
        std::int64_t player = c.Authorize(r.PlayerID);
        a.PlayerID = r.PlayerID;
        a.PetID = r.PetID;
        // Stays -1 only when the player lacks the cat. A locked slot answers the cat's present
        // slot, and a successful move answers the new one.
        a.RoomSlot = -1;
        auto pet = OwnedPet(c, player, r.PetID);
        if (!pet) return;
        // A locked slot keeps the cat where it stands; a slot no room has is an error of the store.
        std::vector<bool> slots = c.store.SlotStates(player);
        // With slots {open, open, locked}, a move to 2 is declined and a move to 1 goes ahead.
        // Slots 3 and -1 fail the range test, so they are not looked up here and reach SetPetSlot.
        if (r.RoomSlot >= 0 && r.RoomSlot < static_cast<int>(slots.size()) && !slots[r.RoomSlot]) {
          c.Decline("room slot locked");
          a.RoomSlot = pet->roomSlot;
          return;
        }
        c.store.SetPetSlot(player, r.PetID, r.RoomSlot);
        a.RoomSlot = r.RoomSlot;
      });

  AddPath<GetPetSlotStatusPackage, GetPetSlotStatusResultPackage>(
      table, Paths::GetPetSlotStatus, Effect::Read,
      [](RequestContext& c, const GetPetSlotStatusPackage& r, GetPetSlotStatusResultPackage& a) {
        a.PlayerID = r.PlayerID;
        a.States = c.store.SlotStates(c.Authorize(r.PlayerID));
      });

  AddPath<UnlockPetSlotPackage, UnlockPetSlotResultPackage>(
      table, Paths::UnlockPetSlot, Effect::Change,
      [](RequestContext& c, const UnlockPetSlotPackage& r, UnlockPetSlotResultPackage& a) {
        a.PlayerID = r.PlayerID;
        a.SlotID = r.SlotID;
        // A slot that is already open is no error, so a client with an old list can ask again and
        // only gets false.
        a.Result = c.store.UnlockSlot(c.Authorize(r.PlayerID), r.SlotID);  // false when already open
      });

  AddPath<AddPetRoomEXPPackage, AddPetRoomEXPResultPackage>(
      table, Paths::AddPetRoomEXP, Effect::Change,
      [](RequestContext& c, const AddPetRoomEXPPackage& r, AddPetRoomEXPResultPackage& a) {
        // Authorize is the argument, so a refused request throws before experience is added. Level
        // and experience come from the same call and belong together.
        auto [level, exp] = c.store.AddRoomExp(c.Authorize(r.PlayerID), r.AddEXP);
        a.PlayerID = r.PlayerID;
        a.Level = level;
        a.CurrentEXP = exp;
      });

  AddPath<GetPetRoomInfoPackage, GetPetRoomInfoResultPackage>(
      table, Paths::GetPetRoomInfo, Effect::Read,
      [](RequestContext& c, const GetPetRoomInfoPackage& r, GetPetRoomInfoResultPackage& a) {
        auto [level, exp] = c.store.RoomInfo(c.Authorize(r.PlayerID));
        a.PlayerID = r.PlayerID;
        a.Level = level;
        a.CurrentEXP = exp;
      });
}

// Takes no ServerData because these handlers read the rules through the request context.
void AddApparelPaths(PathTable& table) {
  AddPath<GetSpecificPlayerPetApparelsPackage, GetSpecificPlayerPetApparelsResultPackage>(
      table, Paths::GetSpecificPlayerPetApparels, Effect::Read,
      [](RequestContext& c, const GetSpecificPlayerPetApparelsPackage& r,
         GetSpecificPlayerPetApparelsResultPackage& a) {
        std::int64_t player = c.Authorize(r.PlayerID);
        a.PlayerID = r.PlayerID;
        a.PetID = r.PetID;
        // For a cat the player lacks, the answer keeps its ids and has an empty list.
        if (!OwnedPet(c, player, r.PetID)) return;
        for (const auto& owned : c.store.PetApparels(player, r.PetID)) {
          a.PetItemList.push_back(PetItemDefine{owned.itemType, owned.itemId});
        }
      });

  AddPath<SwitchPlayerPetApparelsPackage, SwitchPlayerPetApparelsResultPackage>(
      table, Paths::SwitchPlayerPetApparels, Effect::Change,
      [](RequestContext& c, const SwitchPlayerPetApparelsPackage& r,
         SwitchPlayerPetApparelsResultPackage& a) {
        std::int64_t player = c.Authorize(r.PlayerID);
        a.PlayerID = r.PlayerID;
        a.PetID = r.PetID;
        // A correct client sends one entry per slot, each empty or a piece of that slot.
        const auto& slots = c.data.Rules().apparelTypes;
        // The position in the list is the slot number, so a short or long list could not be
        // matched to slots. Checking the length first gives the loop below its meaning.
        if (static_cast<int>(r.Apparels.size()) != c.data.Rules().wornSlotCount) {
          throw BadRequest("one worn entry per slot");
        }
        for (std::size_t slot = 0; slot < r.Apparels.size(); ++slot) {
          const int apparel = r.Apparels[slot];
          if (apparel == -1) continue;
          // Comes before the lookup because at() throws std::out_of_range for an id missing from
          // the table.
          c.store.RequireApparel(apparel);
          // The table gives the one slot a piece fits. For {5, -1, 9}, piece 5 must belong to slot
          // 0 and piece 9 to slot 2, while -1 leaves slot 1 empty.
          if (slots.at(apparel) != static_cast<int>(slot)) throw BadRequest("apparel worn in another slot");
        }
        // Ownership comes after the format checks, so a malformed outfit is an error even when the
        // cat is not owned.
        auto pet = OwnedPet(c, player, r.PetID);
        if (!pet) return;
        // Only pieces the cat owns are worn; otherwise it keeps what it wears.
        for (int apparel : r.Apparels) {
          if (apparel == -1) continue;
          c.store.RequireApparel(apparel);
          // Every piece is checked before SetWorn is called, so a single piece the cat lacks
          // leaves the whole outfit as it was. The answer then carries what the cat still wears,
          // which lets the client put its display right.
          if (!OwnsApparel(c, player, r.PetID, apparel)) {
            c.Decline("apparel not owned by the cat");
            a.Apparels = pet->worn;
            return;
          }
        }
        c.store.SetWorn(player, r.PetID, r.Apparels);
        a.Apparels = r.Apparels;
        a.Result = true;
      });

  AddPath<AddPlayerPetOwnedApparelsPackage, AddPlayerPetOwnedApparelsResultPackage>(
      table, Paths::AddPlayerPetOwnedApparels, Effect::Change,
      [](RequestContext& c, const AddPlayerPetOwnedApparelsPackage& r,
         AddPlayerPetOwnedApparelsResultPackage& a) {
        a.PlayerID = r.PlayerID;
        a.PetID = r.PetID;
        a.ItemType = r.ItemType;
        a.ItemID = r.ItemID;
        std::int64_t player = c.Authorize(r.PlayerID);
        // The piece id is checked before cat ownership, so a bad id is not hidden behind an
        // ordinary refusal.
        c.store.RequireApparel(r.ItemID);
        if (!OwnedPet(c, player, r.PetID)) return;
        a.Result = c.store.AddApparel(player, r.PetID, r.ItemID);  // false when owned
      });

  AddPath<AddPlayerPetItemsAndCurrencyPackage, AddPlayerPetItemsAndCurrencyResultPackage>(
      table, Paths::AddPlayerPetItemsAndCurrency, Effect::Change,
      [](RequestContext& c, const AddPlayerPetItemsAndCurrencyPackage& r,
         AddPlayerPetItemsAndCurrencyResultPackage& a) {
        std::int64_t player = c.Authorize(r.PlayerID);
        a.PlayerID = r.PlayerID;
        a.PetID = r.PetID;
        // These fields echo the request even when the draw is refused; only Result tells whether
        // anything was given.
        a.Apparels = r.Apparels;
        a.Credits = r.Credits;
        a.Diamonds = r.Diamonds;
        // All or nothing: a piece the cat already owns refuses the whole draw result.
        for (int apparel : r.Apparels) c.store.RequireApparel(apparel);
        if (!OwnedPet(c, player, r.PetID)) return;
        std::vector<int> seen;
        for (int apparel : r.Apparels) {
          // A piece repeated inside the draw refuses it too: {4, 7, 4} stops at the second 4 with
          // nothing given.
          if (std::find(seen.begin(), seen.end(), apparel) != seen.end()) return;
          seen.push_back(apparel);
        }
        for (const auto& owned : c.store.PetApparels(player, r.PetID)) {
          // One owned piece is enough to refuse the draw, its credits and diamonds included.
          if (std::find(seen.begin(), seen.end(), owned.itemId) != seen.end()) return;
        }
        // Writing starts only here. The refusals above return instead of throwing, so a write
        // placed before them would not be undone by an exception.
        for (int apparel : r.Apparels) c.store.AddApparel(player, r.PetID, apparel);
        c.store.Grant(player, Currency::Credits, r.Credits);
        c.store.Grant(player, Currency::Diamonds, r.Diamonds);
        a.Result = true;
      });

  AddPath<GetPetsWithSpecificApparelPackage, GetPetsWithSpecificApparelResultPackage>(
      table, Paths::GetPetsWithSpecificApparel, Effect::Read,
      [](RequestContext& c, const GetPetsWithSpecificApparelPackage& r,
         GetPetsWithSpecificApparelResultPackage& a) {
        a.PlayerID = r.PlayerID;
        a.ApparelID = r.ApparelID;
        a.Pets = c.store.PetsWithApparel(c.Authorize(r.PlayerID), r.ApparelID);
      });

  AddPath<AddTreasureAwardPackage, AddTreasureAwardResultPackage>(
      table, Paths::AddTreasureAward, Effect::Change,
      [](RequestContext& c, const AddTreasureAwardPackage& r, AddTreasureAwardResultPackage& a) {
        std::int64_t player = c.Authorize(r.PlayerID);
        a.PlayerID = r.PlayerID;
        // Preset for the currency and item cases, which either finish or throw. Only the apparel
        // case can turn it to false.
        a.Result = true;
        // The type decides which request fields matter: type 0 with count 250 grants 250 credits
        // and ignores ItemID and PetID, type 2 also reads ItemID, and type 3 reads both ids.
        switch (r.TreasureItemType) {
          case 0:
            c.store.Grant(player, Currency::Credits, r.TreasureItemCount);
            break;
          case 1:
            c.store.Grant(player, Currency::Diamonds, r.TreasureItemCount);
            break;
          case 2:
            c.store.AddItem(player, r.ItemID, r.TreasureItemCount);
            break;
          case 3:
            // The count is not used, yet no correct client sends a negative one.
            if (r.TreasureItemCount < 0) throw BadRequest("negative treasure count");
            c.store.RequireApparel(r.ItemID);
            // The && stops at a cat the player lacks, so AddApparel runs only for an owned one.
            // The result is false for a missing cat and for a piece the cat already has.
            a.Result = OwnedPet(c, player, r.PetID) && c.store.AddApparel(player, r.PetID, r.ItemID);
            break;
          default:
            // Throwing drops the answer, so the preset true is not sent for an unknown type.
            throw BadRequest("unknown treasure type");
        }
      });
}

}  // namespace

// AddPath assigns by path text, so the order of the groups would matter only if two of them
// registered the same path; the later one would then replace the earlier.
void AddPetPaths(PathTable& table, const ServerData& data) {
  AddItemPaths(table, data);
  AddCatPaths(table, data);
  AddApparelPaths(table);
}

}  // namespace LocalServer
