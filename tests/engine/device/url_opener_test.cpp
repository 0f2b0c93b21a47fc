/*
 * Runs a table of addresses through one opener and then checks the traces a call leaves: its
 * return value, its entry in the request list and its console line. Refused addresses are recorded
 * too, so a row's position in the table is also its position in the list and on the console. The
 * last test reaches the opener through a runtime and finds the line on that runtime's console.
 */
#include "engine/device/url_opener.h"

#include <gtest/gtest.h>

#include "engine/core/console.h"
#include "engine/core/runtime.h"

TEST(UrlOpener, OpensOnlyWebAddressesAndRecordsEveryRequest) {
  struct Case {
    const char* url;
    bool opens;
  };
  // The checks after the loop pick rows by index: 2 has no host, 4 is the file scheme, 7 has a
  // space in the host. A row inserted before them shifts these numbers.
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
  // Row 1 is the last that opens, so the eight refusals after it must leave this value alone.
  EXPECT_EQ(opener.LastOpened(), "HTTP://example.com");
  // One console line a call, naming the address and, for a refusal, the reason.
  ASSERT_EQ(console.Lines().size(), std::size(cases));
  EXPECT_EQ(console.Lines()[0].text, "Opened the address https://forms.example.com/a?b=1");
  EXPECT_EQ(console.Lines()[2].text, "Refused to open the address http://: no host");
  EXPECT_EQ(console.Lines()[4].text,
            "Refused to open the address file:///etc/passwd: not an http or https address");
  EXPECT_EQ(console.Lines()[7].text,
            "Refused to open the address https://exa mple.com: spaces or control characters in it");
  EXPECT_EQ(console.Lines()[4].level, Engine::ConsoleLevel::Warning);
}

TEST(UrlOpener, TheRuntimesOwnOpenerWritesToItsConsole) {
  Engine::Runtime runtime;
  runtime.Extension<Engine::UrlOpener>().OpenURL("market://details?id=x");
  EXPECT_TRUE(runtime.GetConsole().Contains(
      "Refused to open the address market://details?id=x: not an http or https address"));
}
