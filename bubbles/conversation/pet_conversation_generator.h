/*
 * Splits the choice of a line into small injected classes: PetConversationGenerator asks a drawer
 * for the kind and hands over to one of two builders, each builder uses a finder for the position,
 * and the level finder uses a checker to clamp first. The classes keep only shared pointers to
 * tables, settings and progress holders, so their instances carry no position of their own. Asking
 * for a line is a write as well as a read, because the finders advance the stored progress.
 */
#pragma once
// Which line a cat says now: an innate or a level line by the kinds' weights, then the cat's next line of
// that kind, its stored progress moved on.
#include <memory>
#include <string>

#include "engine/container/deps.h"

namespace Engine {
class Random;
}
namespace GameLogic::PetRoomSystem {
class PetInfoTable;
}

namespace GameLogic::PetBubbleSystem {

// Names are enough here: shared_ptr members can be held and released without the full types, which
// keeps the table and record headers out of this one.
class IInnateConversationProgressLocalTxtHolder;
class IInnateConversationTableHolder;
class ILevelConversationProgressLocalTxtHolder;
class ILevelConversationTableHolder;
class PetConversationIntervalTableHolder;
// Returned by value below. Declaring such a method works with the bare name, but code that calls
// or defines it needs the full struct.
struct LevelConversationIndexData;

// Designer weights of the two kinds; they must add up to 1.
struct PetConversationTypeProbabilitySetting {
  // Also serves as the default constructor, giving 0.3 and 0.7. Throws std::invalid_argument when
  // the sum is off by more than 0.00001. The fields stay writable, and later changes are not
  // checked here.
  explicit PetConversationTypeProbabilitySetting(float innate = 0.3f, float level = 0.7f);
  float Innate;
  float Level;
};

// The generator tests for levelConversation only, so a further value would be treated as innate
// until GetConversation handles it.
enum class ConversationType { innateConversation = 0, levelConversation = 1 };

// Lets the generator take a kind without knowing how it was drawn, so another drawer can be bound
// in its place.
class IPetConversationTypeDrawer {
 public:
  virtual ~IPetConversationTypeDrawer() = default;
  virtual ConversationType DrawResult() = 0;
};

// The draw and the decision are separate: DrawResult fetches the random number, and ResultOf maps
// it without changing anything, so the borders can be checked with a chosen r.
class PetConversationTypeDrawer : public IPetConversationTypeDrawer {
 public:
  using Inject = Engine::DI::Deps<PetConversationTypeProbabilitySetting, Engine::Random>;
  PetConversationTypeDrawer(std::shared_ptr<PetConversationTypeProbabilitySetting> setting,
                            std::shared_ptr<Engine::Random> random)
      : setting_(std::move(setting)), random_(std::move(random)) {}
  // r in [0, 1]: innate up to and with the innate weight, else level while within both.
  ConversationType DrawResult() override;
  // The kind for a drawn r.
  ConversationType ResultOf(float r) const;

 private:
  // Read again for each result, so the weights in force are those the shared setting holds at that
  // moment.
  std::shared_ptr<PetConversationTypeProbabilitySetting> setting_;
  std::shared_ptr<Engine::Random> random_;
};
ENGINE_DI_FACTORY_DECL(PetConversationTypeDrawer)

class IInnateConversationIndexFinder {
 public:
  virtual ~IInnateConversationIndexFinder() = default;
  // The cat's stored index, first clamped into the lines.
  virtual int GetIndex(int petId, int conversationId) = 0;
  // The next index, back to 0 after the last line.
  virtual void UpdateCurrentIndexForNextCall(int petId, int conversationId) = 0;
};

// Holds no index itself. Both methods work on the progress holder, and GetIndex writes to it too
// when the stored index is past the last line.
class InnateConversationIndexFinder : public IInnateConversationIndexFinder {
 public:
  using Inject = Engine::DI::Deps<IInnateConversationTableHolder, IInnateConversationProgressLocalTxtHolder>;
  InnateConversationIndexFinder(std::shared_ptr<IInnateConversationTableHolder> table,
                                std::shared_ptr<IInnateConversationProgressLocalTxtHolder> progress)
      : table_(std::move(table)), progress_(std::move(progress)) {}
  int GetIndex(int petId, int conversationId) override;
  void UpdateCurrentIndexForNextCall(int petId, int conversationId) override;

 private:
  // Gives the number of lines, the limit for both the clamp and the wrap.
  std::shared_ptr<IInnateConversationTableHolder> table_;
  // Keeps one index per cat, not per conversation id, which is why the index has to be clamped
  // against the id passed in.
  std::shared_ptr<IInnateConversationProgressLocalTxtHolder> progress_;
};
ENGINE_DI_FACTORY_DECL(InnateConversationIndexFinder)

class InnateConversationBuilder {
 public:
  using Inject = Engine::DI::Deps<IInnateConversationTableHolder, IInnateConversationIndexFinder,
                                  PetRoomSystem::PetInfoTable>;
  InnateConversationBuilder(std::shared_ptr<IInnateConversationTableHolder> table,
                            std::shared_ptr<IInnateConversationIndexFinder> finder,
                            std::shared_ptr<PetRoomSystem::PetInfoTable> pets)
      : table_(std::move(table)), finder_(std::move(finder)), pets_(std::move(pets)) {}
  // Each call uses up a line, so call it once per line shown. Throws std::invalid_argument when
  // the cat has no row in the cat table.
  std::string GetConversation(int petId);

 private:
  std::shared_ptr<IInnateConversationTableHolder> table_;
  // Should count on the same table that the builder reads from, or a clamped index could still
  // miss the builder's lines.
  std::shared_ptr<IInnateConversationIndexFinder> finder_;
  std::shared_ptr<PetRoomSystem::PetInfoTable> pets_;
};
ENGINE_DI_FACTORY_DECL(InnateConversationBuilder)

// Brings a cat's stored band and index back into the tables, writing the clamps.
class LevelConversationIndexOutTableChecker {
 public:
  using Inject = Engine::DI::Deps<ILevelConversationProgressLocalTxtHolder, ILevelConversationTableHolder,
                                  PetConversationIntervalTableHolder>;
  LevelConversationIndexOutTableChecker(std::shared_ptr<ILevelConversationProgressLocalTxtHolder> progress,
                                        std::shared_ptr<ILevelConversationTableHolder> table,
                                        std::shared_ptr<PetConversationIntervalTableHolder> bands)
      : progress_(std::move(progress)), table_(std::move(table)), bands_(std::move(bands)) {}
  // Writes only when the stored band is above the highest one.
  void CheckInterval(int petId);
  // Run CheckInterval before this: the index is measured against the lines of the band stored at
  // that time.
  void CheckIndex(int petId, int conversationId);

 private:
  std::shared_ptr<ILevelConversationProgressLocalTxtHolder> progress_;
  std::shared_ptr<ILevelConversationTableHolder> table_;
  std::shared_ptr<PetConversationIntervalTableHolder> bands_;
};
ENGINE_DI_FACTORY_DECL(LevelConversationIndexOutTableChecker)

class LevelConversationIndexFinder {
 public:
  using Inject =
      Engine::DI::Deps<LevelConversationIndexOutTableChecker, ILevelConversationProgressLocalTxtHolder,
                       ILevelConversationTableHolder, PetConversationIntervalTableHolder>;
  LevelConversationIndexFinder(std::shared_ptr<LevelConversationIndexOutTableChecker> checker,
                               std::shared_ptr<ILevelConversationProgressLocalTxtHolder> progress,
                               std::shared_ptr<ILevelConversationTableHolder> table,
                               std::shared_ptr<PetConversationIntervalTableHolder> bands)
      : checker_(std::move(checker)),
        progress_(std::move(progress)),
        table_(std::move(table)),
        bands_(std::move(bands)) {}
  // May write clamps before it reads. The result is a copy, so it does not follow a later
  // UpdateCurrentIndexForNextCall.
  LevelConversationIndexData GetLevelIndexData(int petId, int conversationId);
  // The next line; a used-up band moves up one band when the cat is past its top level and a higher band
  // exists, else back two bands (never below band 1).
  void UpdateCurrentIndexForNextCall(int petId, int petLevel, int conversationId);

 private:
  // Has to share its progress holder with progress_, since the finder reads the clamped values
  // from there rather than from the checker.
  std::shared_ptr<LevelConversationIndexOutTableChecker> checker_;
  std::shared_ptr<ILevelConversationProgressLocalTxtHolder> progress_;
  std::shared_ptr<ILevelConversationTableHolder> table_;
  std::shared_ptr<PetConversationIntervalTableHolder> bands_;
};
ENGINE_DI_FACTORY_DECL(LevelConversationIndexFinder)

class LevelConversationBuilder {
 public:
  using Inject = Engine::DI::Deps<LevelConversationIndexFinder, ILevelConversationTableHolder,
                                  PetRoomSystem::PetInfoTable>;
  LevelConversationBuilder(std::shared_ptr<LevelConversationIndexFinder> finder,
                           std::shared_ptr<ILevelConversationTableHolder> table,
                           std::shared_ptr<PetRoomSystem::PetInfoTable> pets)
      : finder_(std::move(finder)), table_(std::move(table)), pets_(std::move(pets)) {}
  // The level does not choose the line returned now, which comes from the stored band and index.
  // It only decides where the cat goes once that band is used up, so a level gained takes effect
  // after the band's last line.
  std::string GetConversation(int petId, int petLevel);

 private:
  std::shared_ptr<LevelConversationIndexFinder> finder_;
  std::shared_ptr<ILevelConversationTableHolder> table_;
  std::shared_ptr<PetRoomSystem::PetInfoTable> pets_;
};
ENGINE_DI_FACTORY_DECL(LevelConversationBuilder)

class PetConversationGenerator {
 public:
  using Inject =
      Engine::DI::Deps<IPetConversationTypeDrawer, InnateConversationBuilder, LevelConversationBuilder>;
  PetConversationGenerator(std::shared_ptr<IPetConversationTypeDrawer> drawer,
                           std::shared_ptr<InnateConversationBuilder> innate,
                           std::shared_ptr<LevelConversationBuilder> level)
      : drawer_(std::move(drawer)), innate_(std::move(innate)), level_(std::move(level)) {}
  // Together with the virtual GetConversation, this allows a derived generator to be held and
  // deleted through this type.
  virtual ~PetConversationGenerator() = default;
  // The cat's next line, as the table holds it; the cat's progress moves on.
  virtual std::string GetConversation(int petId, int petLevel);

 private:
  // Asked once per line; only the builder of the drawn kind runs, so the other kind's progress
  // stays where it was.
  std::shared_ptr<IPetConversationTypeDrawer> drawer_;
  std::shared_ptr<InnateConversationBuilder> innate_;
  std::shared_ptr<LevelConversationBuilder> level_;
};
ENGINE_DI_FACTORY_DECL(PetConversationGenerator)

}  // namespace GameLogic::PetBubbleSystem
