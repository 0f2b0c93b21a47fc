/*
 * Keeps a fixed stock of cup objects and rebuilds the visible row from it for each layout. The
 * provider creates the cups, and the repository lends them from idle lists to the nine slots and
 * takes them back at the next rebuild. A rearrangement goes from presenter to view, which stores
 * the layout and schedules three timed steps: start the animation, swap the cups, report the end.
 * The end event returns to the presenter, which clears its busy flag and tells its own listeners.
 * SetUp has to run before the row is used, and the steps advance only through the view's OnUpdate.
 */
#include "pinball/cups/cup_group.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/exceptions.h"
#include "framework/timer/time_event.h"
#include "pinball/core/pin_ball_sound.h"
#include "pinball/cups/cup_arrangement_tables.h"
#include "pinball/cups/cup_procedure.h"
#include "pinball/cups/golden_cup_size_table.h"
#include "pinball/luckygame/items.h"

namespace GameLogic::PinBall {

namespace {

using Type = CupData::Type;

// A vector of derived pointers does not convert to a vector of base pointers, so the pointers are
// copied one by one; the cups themselves stay shared.
template <class From>
std::vector<CupView*> AsViews(const std::vector<From*>& cups) {
  return std::vector<CupView*>(cups.begin(), cups.end());
}

}  // namespace

// Spring and golden cups are held twice. The CupView lists shrink and grow as cups are lent out,
// while springs_, funnels_ and goldenCups_ keep the full typed set, so that calls meant for all of
// them also reach cups now in the row. That is why these two vectors are copied and the others
// moved.
CupRepository::CupRepository(Cups cups,
                             std::shared_ptr<MagicFunnelItemCountPresenter> magicFunnelItemCountPresenter,
                             std::shared_ptr<Engine::Random> random)
    : emptyCups_(AsViews(cups.emptyCups)),
      scoreCups_(std::move(cups.scoreCups)),
      noScoreCups_(std::move(cups.noScoreCups)),
      heartCups_(std::move(cups.heartCups)),
      goldCups_(AsViews(cups.goldCups)),
      rainbowCups_(std::move(cups.rainbowCups)),
      springs_(cups.emptyCups),
      funnels_(cups.goldCups),
      goldenCups_(cups.goldCups),
      magicFunnelItemCountPresenter_(std::move(magicFunnelItemCountPresenter)),
      random_(std::move(random)) {
  // Uses the members, as the parameters have been moved from by now.
  for (SpringCup* spring : springs_) {
    spring->SetMagicFunnelItemSlot(magicFunnelItemCountPresenter_);
    spring->SetRandom(random_);
  }
}

// Walks the idle lists only, so it has to run before the first rebuild; a cup already in the row
// would be missed.
void CupRepository::AttachAllCupViewToParent(Engine::Transform& parent) {
  for (auto* list : {&emptyCups_, &scoreCups_, &noScoreCups_, &heartCups_, &goldCups_, &rainbowCups_})
    for (CupView* cup : *list) cup->AttachToParent(parent);
}

// Like the attachment, this reaches idle cups only and has to be called while none is in use.
Engine::Subscription CupRepository::RegisterBallInEventToAllCup(
    const std::function<void(const CupData&)>& listener) {
  // The closure owns the single subscriptions through this shared vector, so clearing it destroys
  // them all together.
  auto subscriptions = std::make_shared<std::vector<Engine::Subscription>>();
  for (auto* list : {&emptyCups_, &scoreCups_, &noScoreCups_, &heartCups_, &goldCups_, &rainbowCups_})
    for (CupView* cup : *list) subscriptions->push_back(cup->RegisterBallInEvent(listener));
  return Engine::Subscription([subscriptions] { subscriptions->clear(); });
}

std::vector<CupView*>& CupRepository::IdleList_(Type type) {
  switch (type) {
    case Type::FAIL:
      return emptyCups_;
    case Type::SCORE:
      return scoreCups_;
    case Type::BIG_PRIZE:
      return goldCups_;
    case Type::RAINBOW:
      return rainbowCups_;
    case Type::NoScore:
      return noScoreCups_;
    case Type::Heart:
      return heartCups_;
  }
  // A value outside the enum ends here.
  return goldCups_;
}

// The cast only lets the non-const lookup be reused; the list is read for its size and not
// changed.
int CupRepository::GetIdleCount(Type type) const {
  return static_cast<int>(const_cast<CupRepository*>(this)->IdleList_(type).size());
}

// The list a cup goes back to follows from the type in its data, read after Reset. Cups join at
// the back in slot order, while most kinds are taken from the front, so the stock rotates.
void CupRepository::ReturnAllCups_() {
  for (CupView* cup : usingCups_) {
    cup->Reset();
    IdleList_(cup->GetCupData().type).push_back(cup);
  }
  usingCups_.clear();
}

// Cups in the row count as available, because ReturnAllCups_ frees them before new ones are taken.
// With 3 golden cups idle and 2 in the row, a layout with 4 passes. It changes nothing itself, so
// a refused layout leaves the present row standing. The arrays are indexed by the enum's value and
// need one entry per kind.
void CupRepository::CheckPools_(const std::vector<Type>& kinds) const {
  std::array<int, 6> needed{};
  for (Type kind : kinds) ++needed[static_cast<std::size_t>(kind)];
  std::array<int, 6> available{};
  for (int type = 0; type < 6; ++type) available[type] = GetIdleCount(static_cast<Type>(type));
  for (const CupView* cup : usingCups_) ++available[static_cast<std::size_t>(cup->GetCupData().type)];
  for (int type = 0; type < 6; ++type) {
    if (needed[type] > available[type])
      throw GameFramework::InvalidOperationException(std::string("CupRepository: no idle cup of kind ") +
                                                     CupTypeName(static_cast<Type>(type)) +
                                                     " is left for the layout");
  }
}

CupView* CupRepository::GetCup_(Type type) {
  std::vector<CupView*>& list = IdleList_(type == Type::RAINBOW ? Type::BIG_PRIZE : type);
  if (list.empty())
    throw GameFramework::InvalidOperationException(std::string("CupRepository: no idle cup of kind ") +
                                                   CupTypeName(type) + " is left");
  // Score cups come in random colours.
  const std::size_t index =
      type == Type::SCORE ? static_cast<std::size_t>(random_->Range(0, static_cast<int>(list.size()))) : 0;
  // The random index is used as it comes, so this relies on Range leaving out its upper bound.
  CupView* cup = list[index];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return cup;
}

// Rainbow cups come in list order, not at random. If a first layout uses 5 of the 7, those go to
// the back when returned, and the next layout starts with the sixth cup created.
CupView* CupRepository::GetNextRainbowCup_() {
  if (rainbowCups_.empty())
    throw GameFramework::InvalidOperationException("CupRepository: no idle cup of kind RAINBOW is left");
  CupView* cup = rainbowCups_.front();
  rainbowCups_.erase(rainbowCups_.begin());
  return cup;
}

// Callers go through slots 0 to 8 after the row was emptied, so a cup's position in usingCups_
// equals its slot.
void CupRepository::Show_(CupView* cup, const CupData& data) {
  cup->SetCupData(data);
  cup->ShowCup(data.index);
  usingCups_.push_back(cup);
}

void CupRepository::RebuildCupGroupView(const ArrangementData& layout) {
  std::vector<Type> kinds;
  for (const CupData& cell : layout.cupGroupData) {
    // A cup worth nothing is shown with a cup from the empty pool. Three X cells and two zeros
    // therefore need 5 of the 10 empty cups.
    const Type kind = cell.type == Type::NoScore ? Type::FAIL : cell.type;
    // Kinds a layout file cannot hold take a golden cup.
    const bool known =
        kind == Type::FAIL || kind == Type::SCORE || kind == Type::BIG_PRIZE || kind == Type::Heart;
    kinds.push_back(known ? kind : Type::BIG_PRIZE);
  }
  // Checked before the old row is taken down, so that a layout asking for too many cups throws
  // with the row intact.
  CheckPools_(kinds);
  ReturnAllCups_();
  for (int slot = 0; slot < ArrangementData::CupCount; ++slot) {
    const CupData& cell = layout.cupGroupData[static_cast<std::size_t>(slot)];
    const Type kind = cell.type == Type::NoScore ? Type::FAIL : cell.type;
    // The cup gets fresh data with the converted kind, so listeners hear FAIL and not NoScore for
    // a zero cell.
    Show_(GetCup_(kind), CupData{slot, kind, cell.score});
  }
  goldenCupIndex_ = layout.goldCupIndex;
}

// Golden, score and zero cells all become rainbow cups and keep their scores; only empty and heart
// cells stay what they are. Cells X, 5, 0, H, 20 turn into FAIL, RAINBOW, RAINBOW, Heart, RAINBOW.
// The loader's limit for rainbow layouts counts cells by the same rule.
void CupRepository::BuildRainbowMode(const ArrangementData& layout) {
  std::vector<Type> kinds;
  for (const CupData& cell : layout.cupGroupData)
    kinds.push_back(cell.type == Type::FAIL || cell.type == Type::Heart ? cell.type : Type::RAINBOW);
  CheckPools_(kinds);
  ReturnAllCups_();
  for (int slot = 0; slot < ArrangementData::CupCount; ++slot) {
    const CupData& cell = layout.cupGroupData[static_cast<std::size_t>(slot)];
    const Type kind = kinds[static_cast<std::size_t>(slot)];
    Show_(kind == Type::RAINBOW ? GetNextRainbowCup_() : GetCup_(kind), CupData{slot, kind, cell.score});
  }
  goldenCupIndex_ = layout.goldCupIndex;
}

// Covers idle springs as well as those in the row.
void CupRepository::UpdateSpringIndex() {
  for (SpringCup* spring : springs_) spring->UpdateIndex();
}

void CupRepository::EnableFunnel() {
  for (GoldCupView* cup : funnels_) cup->EnableFunnel();
}

void CupRepository::DisableFunnel() {
  for (GoldCupView* cup : funnels_) cup->DisableFunnel();
}

// Reaches all golden cups, so those still idle already have the level when a later rebuild takes
// them.
void CupRepository::SetGoldenCupLevel(int level) {
  for (GoldCupView* cup : goldenCups_) cup->SetCupLevel(level);
}

// Each template has to hold the component type that Create asks for: GoldCupView for the golden
// cup, SpringCup for the fail cup, CupView for the rest. Otherwise CreateCup_ throws.
CupRepositorySetting DefaultCupRepositorySetting() {
  CupRepositorySetting setting;
  setting.orangeCupViewData = MakeCupViewData(ScoreCupTemplate("OrangeCup"));
  setting.greenCupViewData = MakeCupViewData(ScoreCupTemplate("GreenCup"));
  setting.blueCupViewData = MakeCupViewData(ScoreCupTemplate("BlueCup"));
  setting.indigoViewData = MakeCupViewData(ScoreCupTemplate("IndigoCup"));
  setting.redCupViewData = MakeCupViewData(ScoreCupTemplate("RedCup"));
  setting.goldenCupViewData = MakeCupViewData(GoldCupViewTemplate("GoldenCup"));
  setting.yellowCupViewData = MakeCupViewData(ScoreCupTemplate("YellowCup"));
  setting.noScoreCupViewData = MakeCupViewData(SpringCupTemplate("NoScoreCup"));
  setting.heartCupViewData = MakeCupViewData(FishCupTemplate("HeartCup"));
  setting.failCupViewData = MakeCupViewData(SpringCupTemplate("FailCup"));
  return setting;
}

CupRepositoryProvider::CupRepositoryProvider(
    std::shared_ptr<const CupRepositorySetting> setting, std::shared_ptr<PinBallGameSoundPlayer> soundPlayer,
    std::shared_ptr<MagicFunnelItemCountPresenter> magicFunnelItemCountPresenter,
    std::shared_ptr<Engine::Random> random, std::shared_ptr<Engine::Runtime> runtime)
    : setting_(std::move(setting)),
      soundPlayer_(std::move(soundPlayer)),
      magicFunnelItemCountPresenter_(std::move(magicFunnelItemCountPresenter)),
      random_(std::move(random)),
      runtime_(std::move(runtime)) {}

namespace {

Engine::MaterialPropertyBlock Face(const Engine::Texture& texture) {
  Engine::MaterialPropertyBlock block;
  block.SetTexture("_MainTex", texture);
  return block;
}

}  // namespace

// Instantiates the template and prepares one cup. The component is checked before use, so a
// template paired with the wrong view type fails with its name in the message.
template <class View>
View* CupRepositoryProvider::CreateCup_(const CupViewData& data) {
  Engine::GameObject& object = data.cupView.Instantiate(*runtime_);
  auto* cup = object.GetComponent<View>();
  if (cup == nullptr) {
    throw GameFramework::InvalidOperationException("CupRepositoryProvider: the template " +
                                                   data.cupView.Name() +
                                                   " holds no cup of the kind it is used for");
  }
  cup->SetSoundPlayer(soundPlayer_);
  cup->SetOriginalFaceMaterialBlock(Face(data.originalFace));
  cup->SetCollisionFaceMaterialBlock(Face(data.collisionFace));
  cup->SetScoreFaceMaterialBlock(Face(data.scoreFace));
  // Set up while its parts are live, so that its number finds its digits; then hidden.
  cup->SetUp();
  cup->Reset();
  return cup;
}

template <class View>
std::vector<View*> CupRepositoryProvider::CreateCupsWithSameMaterial_(const CupViewData& data, int count) {
  // One set of faces for the whole batch.
  const Engine::MaterialPropertyBlock original = Face(data.originalFace);
  const Engine::MaterialPropertyBlock collision = Face(data.collisionFace);
  const Engine::MaterialPropertyBlock score = Face(data.scoreFace);
  std::vector<View*> cups;
  for (int i = 0; i < count; ++i) {
    View* cup = CreateCup_<View>(data);
    // CreateCup_ has already given the cup blocks of its own; the batch's blocks replace them, and
    // the cup is reset again afterwards.
    cup->SetOriginalFaceMaterialBlock(original);
    cup->SetCollisionFaceMaterialBlock(collision);
    cup->SetScoreFaceMaterialBlock(score);
    cup->Reset();
    cups.push_back(cup);
  }
  return cups;
}

// Every call builds a whole new stock of cups, so the module binds the repository as a singleton.
// The numbers of score, rainbow and golden cups are the limits the layout loader checks against;
// changing one means changing the other.
std::shared_ptr<CupRepository> CupRepositoryProvider::Create() {
  const CupRepositorySetting& s = *setting_;
  CupRepository::Cups cups;
  // Seven cups in five colours: orange and green come twice, so with all seven idle each of these
  // two is picked with a chance of 2 in 7.
  for (const CupViewData* data :
       {&s.orangeCupViewData, &s.greenCupViewData, &s.blueCupViewData, &s.orangeCupViewData,
        &s.redCupViewData, &s.indigoViewData, &s.greenCupViewData})
    cups.scoreCups.push_back(CreateCup_<CupView>(*data));
  // The order matters here, as rainbow cups are handed out from the front. Yellow stands where the
  // score cups have their second orange.
  for (const CupViewData* data :
       {&s.orangeCupViewData, &s.greenCupViewData, &s.blueCupViewData, &s.yellowCupViewData,
        &s.redCupViewData, &s.greenCupViewData, &s.indigoViewData})
    cups.rainbowCups.push_back(CreateCup_<CupView>(*data));
  // Ten of a kind cover a layout that fills all nine slots with it.
  cups.noScoreCups = CreateCupsWithSameMaterial_<CupView>(s.noScoreCupViewData, 10);
  cups.heartCups = CreateCupsWithSameMaterial_<CupView>(s.heartCupViewData, 10);
  cups.goldCups = CreateCupsWithSameMaterial_<GoldCupView>(s.goldenCupViewData, 5);
  cups.emptyCups = CreateCupsWithSameMaterial_<SpringCup>(s.failCupViewData, 10);
  return std::make_shared<CupRepository>(std::move(cups), magicFunnelItemCountPresenter_, random_);
}

// Pin i stands between slots i and i + 1 and is shown only when neither is empty. For SCORE,
// SCORE, FAIL pin 0 is on and pin 1 off. The second bound keeps i + 1 inside the layout even with
// more pins than gaps.
void HiddenPinGroup::RebuildHiddenPins(const ArrangementData& layout) {
  for (std::size_t i = 0; i < hiddenPins_.size() && i + 1 < layout.cupGroupData.size(); ++i) {
    const bool shown =
        layout.cupGroupData[i].type != Type::FAIL && layout.cupGroupData[i + 1].type != Type::FAIL;
    hiddenPins_[i]->SetActive(shown);
  }
}

namespace {
constexpr const char* kInitialState = "Initial";
constexpr const char* kRearrangeState = "Rearrange";
// All three delays count from the same moment, so they have to stay in rising order: the animation
// starts, the cups are swapped while it runs, then the end is reported.
constexpr float kRearrangeAnimationDelay = 0.1f;
constexpr float kRebuildDelay = 0.5f;
constexpr float kRearrangeEndDelay = 1.0f;
}  // namespace

// Attaches the cups while they are all idle and keeps the list that GetCupWorldPosition reads.
void CupGroupView::SetUp() {
  cupRepository_->AttachAllCupViewToParent(GetTransform());
  sceneCupViews_ = &cupRepository_->GetSceneCups();
}

void CupGroupView::Initialize() {
  // Pending steps are dropped first; otherwise an earlier rebuild could still fire after the row
  // was put back to its initial state.
  eventInvoker_->CancelAllInvoke();
  if (animator_ != nullptr) animator_->Play(kInitialState, -1, 0.0f);
}

Engine::Subscription CupGroupView::RegisterBallInEvent(const std::function<void(const CupData&)>& listener) {
  return cupRepository_->RegisterBallInEventToAllCup(listener);
}

// Shared by both modes, which differ only in the rebuild step passed in.
void CupGroupView::Schedule_(const GameFramework::Timer::Action& rebuild) {
  using GameFramework::Timer::Action;
  eventInvoker_->Invoke(Action::Of<&CupGroupView::PlayRearrange_>(this), kRearrangeAnimationDelay);
  eventInvoker_->Invoke(rebuild, kRebuildDelay);
  eventInvoker_->Invoke(Action::Of<&CupGroupView::RearrangeCupFinished_>(this), kRearrangeEndDelay);
}

void CupGroupView::PlayRearrangementAnimation(const ArrangementData& layout) {
  // Stored because the rebuild runs half a second later, when the caller's layout may be gone.
  arrangementData_ = layout;
  Schedule_(GameFramework::Timer::Action::Of<&CupGroupView::ReBuildCups_>(this));
}

void CupGroupView::BuildRainbowMode(const ArrangementData& layout) {
  arrangementData_ = layout;
  Schedule_(GameFramework::Timer::Action::Of<&CupGroupView::ReBuildRainbowCups_>(this));
}

void CupGroupView::PlayRearrange_() {
  if (animator_ != nullptr) animator_->Play(kRearrangeState, -1, 0.0f);
}

// Springs are updated after the cups have their new slots. The event comes last, so listeners find
// cups and pins in place; if the repository refuses the layout, its exception keeps the event from
// being raised.
void CupGroupView::ReBuildCups_() {
  cupRepository_->RebuildCupGroupView(arrangementData_);
  cupRepository_->UpdateSpringIndex();
  if (hiddenPinGroup_ != nullptr) hiddenPinGroup_->RebuildHiddenPins(arrangementData_);
  onCupMoveToBottom_.Invoke();
}

// Same order as the normal rebuild, but onCupMoveToBottom_ is not raised.
void CupGroupView::ReBuildRainbowCups_() {
  cupRepository_->BuildRainbowMode(arrangementData_);
  cupRepository_->UpdateSpringIndex();
  if (hiddenPinGroup_ != nullptr) hiddenPinGroup_->RebuildHiddenPins(arrangementData_);
}

void CupGroupView::RearrangeCupFinished_() { onAnimationEnd_.Invoke(); }

void CupGroupView::EnableFunnel() { cupRepository_->EnableFunnel(); }

void CupGroupView::DisableFunnel() { cupRepository_->DisableFunnel(); }

void CupGroupView::SetGoldenCupLevel(int level) { cupRepository_->SetGoldenCupLevel(level); }

// Needs SetUp first, which sets the list. The at call throws for a slot past its end, and a
// negative slot becomes a huge index and throws as well.
Engine::Vector3 CupGroupView::GetCupWorldPosition(int slot) const {
  return sceneCupViews_->at(static_cast<std::size_t>(slot))->GetWorldPosition();
}

// Drives the scheduled steps; without this call a rearrangement neither swaps the cups nor ends.
void CupGroupView::OnUpdate(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

Engine::ObjectTemplate CupGroupViewTemplate() {
  return Engine::ObjectTemplate("CupGroupView", [](Engine::GameObject& row) {
    auto* view = row.AddComponent<CupGroupView>();
    auto* pins = row.AddComponent<HiddenPinGroup>();
    std::vector<Engine::GameObject*> hiddenPins;
    // Nine slots have eight gaps. The pins are collected in this order, and RebuildHiddenPins
    // relies on it.
    for (int i = 0; i + 1 < ArrangementData::CupCount; ++i) {
      Engine::GameObject& pin = row.CreateChild("HiddenPin" + std::to_string(i));
      // The integer division gives 4, so pin 0 lies at -3.5 cup widths and pin 7 at 3.5, evenly
      // about the row's centre.
      const float x = CupView::width * (static_cast<float>(i - ArrangementData::CupCount / 2) + 0.5f);
      pin.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
      // On top of the two walls between neighbouring cups, so that no ball rests there.
      Engine::Shape2D top = Engine::Shape2D::Circle(0.012f, {0.0f, 0.06f});
      top.restitution = 0.5f;
      pin.AddComponent<Engine::Rigidbody2D>()->AddShape(top);
      hiddenPins.push_back(&pin);
    }
    pins->SetHiddenPins(std::move(hiddenPins));
    Engine::AnimatorSettings animation;
    // The state names have to be the ones PlayRearrange_ and Initialize ask for.
    animation.layers = {{"Base Layer", {{kInitialState, 1.0f}, {kRearrangeState, 1.0f}}}};
    view->SetParts(pins, row.AddComponent<Engine::Animator>(std::move(animation)));
  });
}

CupGroupPresenter::CupGroupPresenter(std::shared_ptr<CupGroupView> view,
                                     std::shared_ptr<GoldenCupSizeTable> goldenCupSizeTable,
                                     std::shared_ptr<PinBallGameSoundPlayer> soundPlayer)
    : view_(std::move(view)),
      goldenCupSizeTable_(std::move(goldenCupSizeTable)),
      soundPlayer_(std::move(soundPlayer)) {}

void CupGroupPresenter::SetUp() {
  view_->SetUp();
  // The callback captures this, so the subscription is kept as a member and must not outlive the
  // presenter.
  animationEnd_ = view_->RegisterAnimationEndEvent([this] { OnRearrangeAnimationEnd_(); });
}

void CupGroupPresenter::Initialize() { view_->Initialize(); }

// The busy flag is raised at once and stays up until the end event. The golden cup level is also
// set now, ahead of the delayed swap.
void CupGroupPresenter::Rearrange(const ArrangementData& layout) {
  cupRearranging_ = true;
  view_->PlayRearrangementAnimation(layout);
  AdjustGoldenCupSize_();
}

void CupGroupPresenter::BuildRainbowMode(const ArrangementData& layout) {
  cupRearranging_ = true;
  view_->BuildRainbowMode(layout);
  AdjustGoldenCupSize_();
}

void CupGroupPresenter::AdjustGoldenCupSize_() {
  // Asks the size table anew for each rearrangement; index 0 becomes level 1.
  view_->SetGoldenCupLevel(goldenCupSizeTable_->GetGoldenSizeIndexByProbability() + 1);
}

void CupGroupPresenter::OnRearrangeAnimationEnd_() {
  // Cleared before the listeners run, so one that starts the next rearrangement right away keeps
  // its flag; clearing it afterwards would wipe that flag.
  cupRearranging_ = false;
  soundPlayer_->Play(PinBallSoundClip::CupRearranged);
  onCupRearranged_.Invoke();
}

CupGroupModule::CupGroupModule()
    : cupGroupViewTemplate_(CupGroupViewTemplate()),
      cupRepositorySetting_(std::make_shared<CupRepositorySetting>(DefaultCupRepositorySetting())) {}

void CupGroupModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  k.Bind<CupGroupPresenter>().ToSelf().InSingletonScope();
  k.Bind<CupArranger>().ToSelf().InSingletonScope();
  k.Bind<CupRepositorySetting>().ToConstant(cupRepositorySetting_);
  k.Bind<CupRepositoryProvider>().ToSelf().InSingletonScope();
  // Built through the provider on first request; the singleton scope makes everyone share one
  // stock of cups.
  k.Bind<CupRepository>()
      .ToMethod([](Engine::DI::Context& context) {
        return context.GetKernel().Get<CupRepositoryProvider>()->Create();
      })
      .InSingletonScope();
  ToTemplate(k.Bind<CupGroupView>(), cupGroupViewTemplate_).InSingletonScope();
  k.Bind<CupRecorder>().ToSelf().InSingletonScope();
}

ENGINE_DI_FACTORY(CupRepositoryProvider)
ENGINE_DI_FACTORY(CupGroupPresenter)

}  // namespace GameLogic::PinBall
