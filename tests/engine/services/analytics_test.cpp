/*
 * Checks that the fake keeps each custom event in call order, with its name, parameters and the
 * result it answered, and that SetResult() decides the answer of later calls.
 */
#include "engine/services/analytics.h"

#include <gtest/gtest.h>

TEST(FakeAnalyticsService, RecordsEventsWithParametersAndScriptedResult) {
  Engine::FakeAnalyticsService analytics;
  EXPECT_EQ(analytics.CustomEvent("account id", {{"AccountID", std::string("42")}}),
            Engine::AnalyticsResult::Ok);
  analytics.SetResult(Engine::AnalyticsResult::TooManyRequests);
  // The name-only call is recorded with hasParameters false, which keeps it apart from a call that
  // passed some.
  EXPECT_EQ(analytics.CustomEvent("Draw35Pet"), Engine::AnalyticsResult::TooManyRequests);

  ASSERT_EQ(analytics.Events().size(), 2u);
  const auto& first = analytics.Events()[0];
  EXPECT_EQ(first.name, "account id");
  EXPECT_TRUE(first.hasParameters);
  const auto* id = Engine::FindParameter(first.parameters, "AccountID");
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(std::get<std::string>(*id), "42");
  EXPECT_EQ(Engine::FindParameter(first.parameters, "Other"), nullptr);

  const auto draws = analytics.EventsNamed("Draw35Pet");
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_FALSE(draws[0].hasParameters);
  EXPECT_EQ(draws[0].result, Engine::AnalyticsResult::TooManyRequests);
  EXPECT_STREQ(Engine::AnalyticsResultName(draws[0].result), "TooManyRequests");
}
