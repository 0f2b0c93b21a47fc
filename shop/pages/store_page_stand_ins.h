/*
 * Generates two page classes from one macro, so both meet the INavigationContent contract in the
 * same way. The page container can drive them like real pages, while the shared CallRecorder
 * receives what was called. Frame updates are ignored and leave no record.
 */
#pragma once
// The gift-pack and apparel pages until their own features build them. Stand-ins: each records its opening
// and closing and shows nothing.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "shop/pages/store_pages.h"

namespace GameLogic::IAPSystem {

// #Class turns the macro argument into text, so GiftPackPagePresenter hands RecordingService the
// name "GiftPackPagePresenter" without it being typed twice.
#define CATGAME_STAND_IN_STORE_PAGE(Class)                                          \
  class Class : public INavigationContent, public GameFramework::RecordingService { \
   public:                                                                          \
    using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;                   \
    explicit Class(std::shared_ptr<GameFramework::CallRecorder> recorder)           \
        : RecordingService(#Class, std::move(recorder)) {}                          \
    void Open() override { Record_("Open"); }                                       \
    void Close() override { Record_("Close"); }                                     \
    void OnUpdate(float) override {}                                                \
  };                                                                                \
  ENGINE_DI_FACTORY_DECL(Class)

CATGAME_STAND_IN_STORE_PAGE(GiftPackPagePresenter)
CATGAME_STAND_IN_STORE_PAGE(ApparelPagePresenter)

#undef CATGAME_STAND_IN_STORE_PAGE

}  // namespace GameLogic::IAPSystem
