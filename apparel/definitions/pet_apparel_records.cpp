/*
 * Turns a flat list of catalogue entries into the cloth and decoration tables, and answers lookups
 * by slot kind and id. The slot is derived from the apparel id, and it decides which record type
 * is made and which list receives it. Lookups first build a list of base pointers for the kind and
 * then search it, so the lists are new on each call while the records in them are shared with the
 * table. A change made through a returned record is therefore seen by later lookups, except on the
 * default record given for an unknown id.
 */
#include "apparel/definitions/pet_apparel_records.h"

#include <string>

#include "apparel/apparel_type_converter.h"
#include "engine/core/game_object.h"

namespace GameLogic::ApparelSystem {
namespace {

// A vector of derived pointers does not convert to a vector of base pointers, so the range
// constructor converts element by element. Each new pointer shares ownership of the same record,
// which keeps its derived type for a later cast.
template <class Record, class Base>
std::vector<std::shared_ptr<Base>> AsBase(const std::vector<std::shared_ptr<Record>>& records) {
  return std::vector<std::shared_ptr<Base>>(records.begin(), records.end());
}

// The result is never null. On a miss it is a fresh record with index 0 and an empty name, so a
// caller tells a miss by comparing the index with the id it asked for. With duplicate ids the
// earliest in the list wins.
template <class Base>
std::shared_ptr<Base> FirstWithIndex(const std::vector<std::shared_ptr<Base>>& records, int id) {
  for (const auto& record : records) {
    if (record->index == id) return record;
  }
  return std::make_shared<Base>();
}

// The build callback adds nothing, so the template consists of its named root alone.
Engine::ObjectTemplate DecorationTemplate(int apparelId) {
  return Engine::ObjectTemplate("Apparel_" + std::to_string(apparelId), [](Engine::GameObject&) {});
}

// A cloth's template: a root with one skinned mesh under it, skinned to the template's own copy of the cat
// bones it follows (named as the cat's, so that dressing rebinds it to the cat's own).
Engine::ObjectTemplate ClothTemplate(int apparelId) {
  const std::string id = std::to_string(apparelId);
  // The id string is captured by value because the callback is handed to the template and may run
  // after this function has returned.
  return Engine::ObjectTemplate("Apparel_" + id, [id](Engine::GameObject& root) {
    auto* mesh = root.CreateChild("ClothMesh_" + id).AddComponent<Engine::SkinnedMeshRenderer>();
    auto& boneRoot = root.CreateChild("Bip_Root");
    auto& spine = boneRoot.CreateChild("Bip_Spine");
    auto& hip = spine.CreateChild("Bip_Hip");
    // The three bones form a chain, root to spine to hip, and are listed in that order.
    mesh->SetBones({&boneRoot.GetTransform(), &spine.GetTransform(), &hip.GetTransform()});
  });
}

// This is a template because cloth and decoration records each declare their own index and icon;
// their common interface has only getters.
template <class Record>
void FillCommon(Record& record, const ApparelCatalogueEntry& entry) {
  record.index = entry.apparelId;
  record.icon = Engine::Sprite("ApparelIcon_" + std::to_string(entry.apparelId));
}

}  // namespace

std::vector<std::shared_ptr<PetClothDefine>> PetClothDefineTable::GetPetClothDefine(
    ClothType clothType) const {
  switch (clothType) {
    case ClothType::Coat:
      return AsBase<PetCoatDefine, PetClothDefine>(petCoatDefines);
    case ClothType::Pants:
      // No conversion is needed, as pants are stored as the base kind already; the vector is still
      // copied.
      return petPantsDefines;
  }
  // Reached only by a value cast from outside the enumeration.
  return {};
}

std::shared_ptr<PetClothDefine> PetClothDefineTable::GetPetClothDefineById(int id,
                                                                           ClothType clothType) const {
  return FirstWithIndex(GetPetClothDefine(clothType), id);
}

std::vector<std::shared_ptr<PetDecorationDefine>> PetDecorationDefineTable::GetPetDecorationDefine(
    DecorationType decorationType) const {
  switch (decorationType) {
    case DecorationType::Head:
      return AsBase<PetHeadDecorationDefine, PetDecorationDefine>(headDefines);
    case DecorationType::Eye:
      return eyeDefines;
    case DecorationType::Mouth:
      return mouthDefines;
    case DecorationType::Body:
      return AsBase<PetBodyDecorationDefine, PetDecorationDefine>(bodyDefines);
  }
  return {};
}

std::shared_ptr<PetDecorationDefine> PetDecorationDefineTable::GetPetDecorationDefineById(
    int id, DecorationType decorationType) const {
  return FirstWithIndex(GetPetDecorationDefine(decorationType), id);
}

// Each list keeps the order of the entries, and a repeated id is stored again rather than
// rejected; lookups by id then find the first.
ApparelCatalogue BuildApparelCatalogue(const std::vector<ApparelCatalogueEntry>& entries) {
  ApparelCatalogue catalogue{std::make_shared<PetClothDefineTable>(),
                             std::make_shared<PetDecorationDefineTable>()};
  const ApparelTypeConverter converter;
  for (const auto& entry : entries) {
    const ApparelType slot = converter.ConvertApparelIdToType(entry.apparelId);
    if (slot == ApparelType::Coat || slot == ApparelType::Pants) {
      // Taking the base type lets coats and pants share this step; the coat adds its own field
      // afterwards.
      auto fill = [&](PetClothDefine& cloth) {
        FillCommon(cloth, entry);
        cloth.name = entry.nameKey;
        cloth.remainBodyPart = entry.remainBodyPart;
        cloth.clothObject = ClothTemplate(entry.apparelId);
        cloth.clothMaterial.SetTexture("_MainTex",
                                       Engine::Texture("ApparelTexture_" + std::to_string(entry.apparelId)));
      };
      if (slot == ApparelType::Coat) {
        auto coat = std::make_shared<PetCoatDefine>();
        fill(*coat);
        coat->coatInBody = entry.coatInBody;
        catalogue.clothes->petCoatDefines.push_back(coat);
      } else {
        auto pants = std::make_shared<PetClothDefine>();
        fill(*pants);
        catalogue.clothes->petPantsDefines.push_back(pants);
      }
      // Clothes are finished here; the code below handles decorations only.
      continue;
    }
    // Rotation, scale and material are not set from the entry, so they keep the record's defaults,
    // such as a scale of 1 on each axis.
    auto fill = [&](PetDecorationDefine& decoration) {
      FillCommon(decoration, entry);
      decoration.Name = entry.nameKey;
      decoration.offset = entry.offset;
      decoration.decorationObject = DecorationTemplate(entry.apparelId);
    };
    auto& table = *catalogue.decorations;
    switch (slot) {
      case ApparelType::Head: {
        auto head = std::make_shared<PetHeadDecorationDefine>();
        fill(*head);
        head->closeEars = entry.closeEars;
        table.headDefines.push_back(head);
        break;
      }
      case ApparelType::Body: {
        auto body = std::make_shared<PetBodyDecorationDefine>();
        fill(*body);
        body->dockPoint = entry.dockPoint;
        body->closeTail = entry.closeTail;
        table.bodyDefines.push_back(body);
        break;
      }
      // Eye and mouth need no fields beyond the base record. Any slot other than Eye that gets
      // this far lands in the mouth list, so a new slot kind needs its own case above.
      default: {
        auto decoration = std::make_shared<PetDecorationDefine>();
        fill(*decoration);
        (slot == ApparelType::Eye ? table.eyeDefines : table.mouthDefines).push_back(decoration);
        break;
      }
    }
  }
  return catalogue;
}

// The list is a function-local static: it is built on the first call and the returned reference
// stays valid for the rest of the program.
const std::vector<ApparelCatalogueEntry>& ShippedApparelCatalogueEntries() {
  // The name key follows the id, so 10001 gets "ApparelName_10001". The helpers below start from
  // this entry and set only the fields their kind uses.
  auto entry = [](int id) {
    ApparelCatalogueEntry e;
    e.apparelId = id;
    e.nameKey = "ApparelName_" + std::to_string(id);
    return e;
  };
  auto decoration = [&](int id, Engine::Vector3 offset, bool closeEars = false) {
    ApparelCatalogueEntry e = entry(id);
    e.offset = offset;
    e.closeEars = closeEars;
    return e;
  };
  auto body = [&](int id, DecorationDockPoint dockPoint, Engine::Vector3 offset) {
    ApparelCatalogueEntry e = entry(id);
    e.dockPoint = dockPoint;
    e.offset = offset;
    return e;
  };
  auto cloth = [&](int id, RemainBodyPart remain, CoatBody coatBody = CoatBody::WholeBody) {
    ApparelCatalogueEntry e = entry(id);
    e.remainBodyPart = remain;
    e.coatInBody = coatBody;
    return e;
  };
  static const std::vector<ApparelCatalogueEntry> entries = {
      decoration(10001, {0, 0.12f, 0}),
      decoration(10002, {0, 0.15f, 0}),
      decoration(10003, {0, 0.2f, 0}, true),
      decoration(20001, {0, 0.02f, 0.08f}),
      decoration(20002, {0, 0.02f, 0.08f}),
      decoration(30001, {0, -0.05f, 0.09f}),
      decoration(30002, {0, -0.03f, 0.1f}),
      body(90001, DecorationDockPoint::Body, {0, 0.05f, 0.05f}),
      body(90002, DecorationDockPoint::Cloak, {0, 0.05f, -0.1f}),
      cloth(40001, RemainBodyPart::Hip, CoatBody::HalfBody),
      cloth(40002, RemainBodyPart::None),
      cloth(50001, RemainBodyPart::None),
      cloth(60001, RemainBodyPart::Chest),
      cloth(60002, RemainBodyPart::Chest),
      cloth(70001, RemainBodyPart::Chest),
  };
  return entries;
}

}  // namespace GameLogic::ApparelSystem
