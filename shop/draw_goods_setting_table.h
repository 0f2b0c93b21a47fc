#pragma once
// The gacha machines' settings: which store goods a machine charges, the weight form it draws with, its
// kind and its pictures; read from "/Shop/DrawGoodsSetting.csv" and held as one constant table.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"

namespace Engine::DI {
class Kernel;
}

namespace GameLogic::IAPSystem {

// Values 0 and 2 are apparel machines, 1 and 3 cat machines.
enum class GaShaPonType { DiamondDrawApparel = 0, DiamondDrawPet = 1, YarnDrawApparel = 2, YarnDrawPet = 3 };
enum class DrawTimesType { Once = 0, TenTimes = 1 };

inline bool IsPetMachine(GaShaPonType type) { return (static_cast<int>(type) | 2) == 3; }

struct DrawGoodsSetting {
  int DrawGoodsId = 0;
  std::string Description;
  // Store goods ids (the catalogue's GoodsID) charged for one draw and for ten.
  int DrawOnceCostId = 0;
  int DrawTenTimesCostId = 0;
  int UsingProbabilityIndex = 0;
  IAPSystem::GaShaPonType GaShaPonType = IAPSystem::GaShaPonType::DiamondDrawApparel;
  Engine::Sprite ProductIcon;
  Engine::Sprite UpperIcon;
  Engine::Sprite LowerIcon;
};

class DrawGoodsSettingTable {
 public:
  DrawGoodsSettingTable() = default;
  explicit DrawGoodsSettingTable(std::vector<DrawGoodsSetting> settings) : setting_(std::move(settings)) {}
  // The first setting with the id; none when no setting has it.
  const DrawGoodsSetting* GetDrawGoodsSetting(int goodsId) const;
  // The first setting that charges the store goods id for one draw or for ten; none when none does.
  const DrawGoodsSetting* GetDrawGoodsSettingByServerGoodsId(int goodsId) const;
  // The kind of the setting that charges the id; an Error line and YarnDrawPet when none does.
  GaShaPonType GetShaPonType(int goodsId) const;
  // Once or TenTimes by the first setting whose once, then ten, cost id is the id; an Error line and Once
  // when none is.
  DrawTimesType GetDrawTimesType(int goodsId) const;
  const std::vector<DrawGoodsSetting>& GetAll() const { return setting_; }

 private:
  std::vector<DrawGoodsSetting> setting_;
};
ENGINE_DI_FACTORY_DECL(DrawGoodsSettingTable)

inline constexpr const char* kDrawGoodsSettingFile = "/Shop/DrawGoodsSetting.csv";

// Reads the table: a header line, then "DrawGoodsId,Description,DrawOnceCostId,DrawTenTimesCostId,
// UsingProbabilityIndex,GaShaPonType,ProductIcon,UpperIcon,LowerIcon" rows. A missing file or a row that
// does not read is logged at Error; the row is left out.
DrawGoodsSettingTable ReadDrawGoodsSettingTable(const std::string& path);

// Binds the table as the scene's constant: the given one, else the asset file's.
void BindDrawGoodsSettingTable(Engine::DI::Kernel& kernel, std::shared_ptr<DrawGoodsSettingTable> table);

}  // namespace GameLogic::IAPSystem
