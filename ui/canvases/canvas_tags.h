#pragma once
// Marker tags selecting which canvas or camera binding a builder receives.

namespace GameUI {

struct BattleCanvasTag {};
struct FeedRoomBgCanvasTag {};
struct FeedRoomUpperCanvasTag {};
struct LoginCanvasTag {};
struct UpperCanvasTag {};
struct PetRoomCanvasTag {};
struct PetRoomEffectCanvasTag {};
struct ApparelRoomCanvasTag {};
struct ApparelRoomBackgroundCanvasTag {};
// The extra intimacy number of the feed-room canvas.
struct ExtraIntimacyPlusTag {};
// The feed-room game camera (bound by the slot game).
struct LittlePirrinGameCameraTag {};

}  // namespace GameUI
