#pragma once
// The apparel definitions by type and the apparel room's per-cat exclusions. Stand-ins: they hold what Add
// and Disable put in.
#include <utility>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::ApparelSystem {

// The kinds of apparel slot a cat wears (their number bounds the loops over every type).
enum class ApparelType { Type0, Type1, Type2, Type3, Type4, Type5 };
inline constexpr int kApparelTypeCount = 6;

class ApparelDefinitionTable {
 public:
  // The ids of one type, in table order.
  std::vector<int> GetApparelDefinitionsId(ApparelType apparelType) const {
    std::vector<int> ids;
    for (const auto& [type, id] : definitions_) {
      if (type == apparelType) ids.push_back(id);
    }
    return ids;
  }
  void Add(ApparelType apparelType, int apparelId) { definitions_.emplace_back(apparelType, apparelId); }

 private:
  std::vector<std::pair<ApparelType, int>> definitions_;
};
ENGINE_DI_FACTORY_DECL(ApparelDefinitionTable)

class ApparelRoomSettingTable {
 public:
  // Whether the apparel is kept from that cat.
  bool IsApparelDisable(int petId, int apparelId) const {
    for (const auto& disabled : disabled_) {
      if (disabled == std::make_pair(petId, apparelId)) return true;
    }
    return false;
  }
  void Disable(int petId, int apparelId) { disabled_.emplace_back(petId, apparelId); }

 private:
  std::vector<std::pair<int, int>> disabled_;
};
ENGINE_DI_FACTORY_DECL(ApparelRoomSettingTable)

}  // namespace GameLogic::ApparelSystem
