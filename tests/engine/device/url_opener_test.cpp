#include "engine/device/url_opener.h"

#include <gtest/gtest.h>

#include "engine/core/console.h"

TEST(UrlOpener, OpensOnlyWebAddressesAndRecordsEveryRequest) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://forms.example.com/a?b=1", true},
      {"HTTP://example.com", true},
      {"http://", false},
      {"https:///path", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"https://exa mple.com", false},
      {"https://example.com/\nrm", false},
      {"", false},
  };
  Engine::Console console;
  Engine::UrlOpener opener(&console);
  for (const auto& c : cases) EXPECT_EQ(opener.OpenURL(c.url), c.opens) << c.url;
  ASSERT_EQ(opener.Requests().size(), std::size(cases));
  EXPECT_EQ(opener.Requests()[2].url, "http://");
  EXPECT_FALSE(opener.Requests()[2].opened);
  EXPECT_EQ(opener.LastOpened(), "HTTP://example.com");
  EXPECT_TRUE(console.Contains("Refused to open a non-web address: file:///etc/passwd"));
}
