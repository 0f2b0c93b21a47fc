#pragma once
// The apparel each cat wears, six ids by slot (-1 for an empty slot), as the client keeps it while the
// player dresses cats; the confirm sends the selected cat's set to the server.
#include <memory>
#include <vector>

#include "apparel/apparel_types.h"
#include "engine/container/deps.h"

namespace GameLogic::ApparelSystem {

class ApparelTypeConverter;
class IApparelDefineTableHolder;

struct PetApparelInfo {
  int petId = 0;
  std::vector<int> petApparelIndexIds = std::vector<int>(kApparelTypeCount, kNoneApparelId);
};

class IPetApparelInfoTempHolder {
 public:
  virtual ~IPetApparelInfoTempHolder() = default;
  // The six worn ids of a cat; six -1 for a cat without a record, or (after a Fatal line) when the record
  // holds an id no apparel record has.
  virtual std::vector<int> GetPetApparelsId(int petId) const = 0;
  // A record of six -1 unless the cat has one.
  virtual void AddPet(int petId) = 0;
  // Stores one slot; a whole-body coat and pants never stay together (the one put on last remains).
  virtual void SetApparelId(int petId, int apparelId, ApparelType apparelType) = 0;
  virtual int GetApparelId(int petId, ApparelType apparelType) const = 0;
  // No coat, or a whole-body coat.
  virtual bool IsWholeCoat(int petId) const = 0;
};

class PetApparelInfoTempHolder : public IPetApparelInfoTempHolder {
 public:
  using Inject = Engine::DI::Deps<IApparelDefineTableHolder, ApparelTypeConverter>;
  PetApparelInfoTempHolder(std::shared_ptr<const IApparelDefineTableHolder> apparelDefineTableHolder,
                           std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter)
      : apparelDefineTableHolder_(std::move(apparelDefineTableHolder)),
        apparelTypeConverter_(std::move(apparelTypeConverter)) {}
  std::vector<int> GetPetApparelsId(int petId) const override;
  void AddPet(int petId) override;
  // An id no apparel record has, or one of another slot, is logged at Fatal and stored as -1.
  void SetApparelId(int petId, int apparelId, ApparelType apparelType) override;
  int GetApparelId(int petId, ApparelType apparelType) const override;
  bool IsWholeCoat(int petId) const override;

 private:
  bool IsKnown_(int apparelId) const;
  // Whether the id in the coat slot is a whole-body coat's; ids of other records are not coats.
  bool IsWholeBodyCoat_(int coatId) const;
  PetApparelInfo* Find_(int petId);
  const PetApparelInfo* Find_(int petId) const;

  static constexpr int undressId_ = kNoneApparelId;
  std::vector<PetApparelInfo> petApparelInfos_;
  std::shared_ptr<const IApparelDefineTableHolder> apparelDefineTableHolder_;
  std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter_;
};
ENGINE_DI_FACTORY_DECL(PetApparelInfoTempHolder)

}  // namespace GameLogic::ApparelSystem
