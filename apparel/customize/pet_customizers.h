#pragma once
// The dress-up customizers and their definition tables. Stand-ins: each customizer records the dressings it
// is asked for.
#include <string>
#include <vector>

namespace GameLogic::ApparelSystem {

class PetCustomize;

enum class ClothType { Coat = 0, Pants = 1 };
enum class DecorationType { Head = 0, Face = 1 };

struct PetClothDefine {
  int apparelId = 0;
};
struct PetClothDefineTable {
  std::vector<PetClothDefine> petCoatDefines;
};

struct PetDecorationDefine {
  int apparelId = 0;
};
struct PetDecorationDefineTable {
  std::vector<PetDecorationDefine> headDefines;
};

class PetClothCustomizer {
 public:
  void SwitchCloth(PetCustomize* petCustomize, const PetClothDefine& petClothDefine, ClothType clothType,
                   bool isWholeCoat);
  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  std::vector<std::string> calls_;
};

class PetDecorationCustomizer {
 public:
  void SwitchDecoration(PetCustomize* petCustomize, const PetDecorationDefine& petDecorationDefine,
                        DecorationType decorationType);
  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  std::vector<std::string> calls_;
};

}  // namespace GameLogic::ApparelSystem
