#pragma once
// The editor's apparel records: per apparel id its model template, material, icon, name key and placement,
// one list per slot kind. Records are shared: a list of the base kind still holds coat, head and body
// records, so a caller may read their own fields after a cast.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apparel/apparel_types.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/renderer.h"
#include "engine/ui/sprite.h"

namespace GameLogic::ApparelSystem {

class IPetApparelDefine {
 public:
  virtual ~IPetApparelDefine() = default;
  // The picture the lists show.
  virtual Engine::Sprite GetIcon() const = 0;
  virtual int GetApparelId() const = 0;
  // The localization key of the name.
  virtual std::string GetName() const = 0;
};

// A coat or pants: a skinned mesh bound to the cat's own skeleton.
struct PetClothDefine : IPetApparelDefine {
  int index = 0;
  std::string name;
  RemainBodyPart remainBodyPart = RemainBodyPart::None;
  Engine::ObjectTemplate clothObject;
  Engine::Material clothMaterial;
  Engine::Sprite icon;
  // Set by an editor preview; nothing in the game sets it.
  std::function<void(PetClothDefine&)> OnPreview;

  Engine::Sprite GetIcon() const override { return icon; }
  int GetApparelId() const override { return index; }
  std::string GetName() const override { return name; }
  // Hands this record to OnPreview, when one is set.
  void Preview() {
    if (OnPreview) OnPreview(*this);
  }
};

struct PetCoatDefine : PetClothDefine {
  CoatBody coatInBody = CoatBody::WholeBody;
};

// A head, eye, mouth or body object placed on a bone.
struct PetDecorationDefine : IPetApparelDefine {
  int index = 0;
  std::string Name;
  Engine::Vector3 offset;
  Engine::Vector3 rotation;  // Euler angles in degrees
  Engine::Vector3 scale{1.0f, 1.0f, 1.0f};
  Engine::ObjectTemplate decorationObject;
  Engine::Material decorationMaterial;
  Engine::Sprite icon;
  // Set by an editor preview; nothing in the game sets them.
  std::function<void(PetDecorationDefine&)> OnPreview;
  std::function<void(PetDecorationDefine&)> OnTransformChanged;

  Engine::Sprite GetIcon() const override { return icon; }
  int GetApparelId() const override { return index; }
  std::string GetName() const override { return Name; }
  // Each hands this record to its callback, when one is set.
  void Preview() {
    if (OnPreview) OnPreview(*this);
  }
  void TransformChanged() {
    if (OnTransformChanged) OnTransformChanged(*this);
  }
};

struct PetHeadDecorationDefine : PetDecorationDefine {
  bool closeEars = false;
};

struct PetBodyDecorationDefine : PetDecorationDefine {
  DecorationDockPoint dockPoint = DecorationDockPoint::Head;
  bool closeTail = false;
};

class PetClothDefineTable {
 public:
  std::vector<std::shared_ptr<PetCoatDefine>> petCoatDefines;
  std::vector<std::shared_ptr<PetClothDefine>> petPantsDefines;

  // The coats or the pants; a kind outside the enumeration gives an empty list.
  std::vector<std::shared_ptr<PetClothDefine>> GetPetClothDefine(ClothType clothType) const;
  // The first of that kind with the index, else a new default record.
  std::shared_ptr<PetClothDefine> GetPetClothDefineById(int id, ClothType clothType) const;
};

class PetDecorationDefineTable {
 public:
  std::vector<std::shared_ptr<PetHeadDecorationDefine>> headDefines;
  std::vector<std::shared_ptr<PetDecorationDefine>> eyeDefines;
  std::vector<std::shared_ptr<PetDecorationDefine>> mouthDefines;
  std::vector<std::shared_ptr<PetBodyDecorationDefine>> bodyDefines;

  std::vector<std::shared_ptr<PetDecorationDefine>> GetPetDecorationDefine(
      DecorationType decorationType) const;
  std::shared_ptr<PetDecorationDefine> GetPetDecorationDefineById(int id,
                                                                  DecorationType decorationType) const;
};

// One entry of the apparel catalogue: what the editor sets for an apparel id (the slot comes from the id).
struct ApparelCatalogueEntry {
  int apparelId = 0;
  std::string nameKey;
  // Clothes.
  RemainBodyPart remainBodyPart = RemainBodyPart::None;
  CoatBody coatInBody = CoatBody::WholeBody;
  // Decorations.
  bool closeEars = false;
  DecorationDockPoint dockPoint = DecorationDockPoint::Head;
  bool closeTail = false;
  Engine::Vector3 offset;
};

struct ApparelCatalogue {
  std::shared_ptr<PetClothDefineTable> clothes;
  std::shared_ptr<PetDecorationDefineTable> decorations;
};

// The two editor tables of the entries: templates named "Apparel_<id>" (a cloth's carries one skinned mesh
// under it), icons "ApparelIcon_<id>", cloth materials with the "_MainTex" "ApparelTexture_<id>".
ApparelCatalogue BuildApparelCatalogue(const std::vector<ApparelCatalogueEntry>& entries);
// The entries of every shipped apparel.
const std::vector<ApparelCatalogueEntry>& ShippedApparelCatalogueEntries();

}  // namespace GameLogic::ApparelSystem
