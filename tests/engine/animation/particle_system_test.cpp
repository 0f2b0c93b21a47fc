/*
 * Tests how a particle system starts, on awake or by Play, runs with the runtime's steps until its
 * duration ends or wraps, and passes Play and Stop on to the systems of child objects.
 */
#include "engine/animation/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"

using Engine::ParticleSystem;

TEST(ParticleSystem, PlaysOnAwakeAndStopsAfterItsDurationUnlessLooping) {
  Engine::Runtime runtime;
  auto& object = runtime.CreateObject("Sparkle");
  // The values are duration, looping and play on awake, in that order.
  auto* once = object.AddComponent<ParticleSystem>(Engine::ParticleSystemSettings{1.0f, false, true});
  EXPECT_TRUE(once->IsPlaying());
  // Five steps reach 0.75 s; the one after them brings 1.05 s, past the duration.
  for (int i = 0; i < 5; ++i) runtime.Step(0.15f);
  EXPECT_TRUE(once->IsPlaying());
  runtime.Step(0.3f);
  EXPECT_FALSE(once->IsPlaying());

  auto& looping = runtime.CreateObject("Smoke");
  auto* smoke = looping.AddComponent<ParticleSystem>(Engine::ParticleSystemSettings{1.0f, true, false});
  EXPECT_FALSE(smoke->IsPlaying());
  smoke->Play();
  runtime.Step(1.25f);
  EXPECT_TRUE(smoke->IsPlaying());
  EXPECT_FLOAT_EQ(smoke->Time(), 0.25f);
  smoke->Pause();
  runtime.Step(0.5f);
  EXPECT_FLOAT_EQ(smoke->Time(), 0.25f);
  smoke->Stop();
  EXPECT_FALSE(smoke->IsPlaying());
  EXPECT_FLOAT_EQ(smoke->Time(), 0);
}

TEST(ParticleSystem, PlayAndStopReachChildSystemsUnlessAskedNot) {
  Engine::Runtime runtime;
  Engine::ParticleSystemSettings quiet{2.0f, true, false};
  auto& root = runtime.CreateObject("Effect");
  auto* parent = root.AddComponent<ParticleSystem>(quiet);
  auto* child = root.CreateChild("Glow").AddComponent<ParticleSystem>(quiet);
  parent->Play();
  EXPECT_TRUE(child->IsPlaying());
  // False limits the call to this system. The plain Stop below still reaches the child although
  // the parent has already stopped.
  parent->Stop(false);
  EXPECT_FALSE(parent->IsPlaying());
  EXPECT_TRUE(child->IsPlaying());
  parent->Stop();
  EXPECT_FALSE(child->IsPlaying());
  root.SetActive(false);
  parent->Play(false);
  root.SetActive(true);  // no play on awake: stays as it was
  EXPECT_TRUE(parent->IsPlaying());
}
