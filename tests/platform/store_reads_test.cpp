// Checked reads of saved values: nothing stored gives the default quietly; a wrong type, NaN or a
// value out of range gives the default or the nearest bound with one log line naming the key.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/saturating.h"

namespace sk {
namespace {

TEST(StoreReads, NumbersAndChoicesLoadAsTheNearestValidValueWithOneLine) {
  const float nan = std::nanf("");
  // Both steps are functions and results are compared as text, so integers, floats and choices
  // share one table.
  struct Case {
    const char* what;
    std::function<void(KeyValueStore&)> put;
    std::function<std::string(const KeyValueStore&)> read;
    std::string expected;
    bool logged;
  };
  // The default 1 lies strictly between the bounds 0 and 2, so the result shows whether the read
  // fell back or clamped. The float read does the same with -10 between -80 and 0.
  auto readInt = [](const KeyValueStore& s) { return std::to_string(s.ReadInt("k", 1, 0, 2)); };
  auto readFloat = [](const KeyValueStore& s) { return std::to_string(s.ReadFloat("k", -10, -80, 0)); };
  // The default is the second choice, so falling back to the first in the list would fail.
  auto readChoice = [](const KeyValueStore& s) { return s.ReadChoice("k", "OtuzFps", {"AtmisFps", "OtuzFps"}); };
  // A wrong type or NaN has no nearest bound and gives the default; an infinite or huge number
  // still has one, so 1e30 read as an integer gives 2. An integer read as a float is accepted
  // without a log line. Expected floats go through std::to_string because the reads do, which
  // makes -20 the text "-20.000000".
  const std::vector<Case> cases = {
      {"int absent", [](KeyValueStore&) {}, readInt, "1", false},
      {"int in range", [](KeyValueStore& s) { s.SetInt("k", 2); }, readInt, "2", false},
      {"int 99", [](KeyValueStore& s) { s.SetInt("k", 99); }, readInt, "2", true},
      {"int -1", [](KeyValueStore& s) { s.SetInt("k", -1); }, readInt, "0", true},
      {"int INT_MIN", [](KeyValueStore& s) { s.SetInt("k", INT_MIN); }, readInt, "0", true},
      {"int as text", [](KeyValueStore& s) { s.SetString("k", "loud"); }, readInt, "1", true},
      {"int as NaN", [=](KeyValueStore& s) { s.SetFloat("k", nan); }, readInt, "1", true},
      {"int as huge float", [](KeyValueStore& s) { s.SetFloat("k", 1e30f); }, readInt, "2", true},
      {"float in range", [](KeyValueStore& s) { s.SetFloat("k", -20); }, readFloat, std::to_string(-20.0f), false},
      {"float NaN", [=](KeyValueStore& s) { s.SetFloat("k", nan); }, readFloat, std::to_string(-10.0f), true},
      {"float infinite", [](KeyValueStore& s) { s.SetFloat("k", INFINITY); }, readFloat, std::to_string(0.0f), true},
      {"float too low", [](KeyValueStore& s) { s.SetFloat("k", -1e30f); }, readFloat, std::to_string(-80.0f), true},
      {"float as text", [](KeyValueStore& s) { s.SetString("k", "loud"); }, readFloat, std::to_string(-10.0f), true},
      {"float stored as int", [](KeyValueStore& s) { s.SetInt("k", -5); }, readFloat, std::to_string(-5.0f), false},
      {"choice known", [](KeyValueStore& s) { s.SetString("k", "AtmisFps"); }, readChoice, "AtmisFps", false},
      {"choice unknown", [](KeyValueStore& s) { s.SetString("k", "fast"); }, readChoice, "OtuzFps", true},
      {"choice as number", [](KeyValueStore& s) { s.SetInt("k", 60); }, readChoice, "OtuzFps", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryKeyValueStore store;
    c.put(store);
    // Capture starts after the value is stored, so only lines from the read are counted.
    LogCapture log;
    EXPECT_EQ(c.read(store), c.expected);
    EXPECT_EQ(log.Lines().size(), c.logged ? 1u : 0u);
    if (c.logged && !log.Lines().empty()) {
      EXPECT_TRUE(log.Contains("\"k\""));
    }
  }
}

// Plain int addition past either end, or casting 1e300 or NaN to int, is undefined behaviour in
// C++, so these helpers must settle such cases before they add or convert. Within the range the
// fraction is cut off, not rounded: 25.9 gives 25.
TEST(StoreReads, SumsStopAtTheEndsOfTheRange) {
  EXPECT_EQ(SaturatingAdd(INT_MAX, 3), INT_MAX);
  EXPECT_EQ(SaturatingAdd(INT_MIN, -3), INT_MIN);
  EXPECT_EQ(SaturatingAdd(5, -7), -2);
  EXPECT_EQ(ClampToInt(1e300), INT_MAX);
  EXPECT_EQ(ClampToInt(-1e300), INT_MIN);
  EXPECT_EQ(ClampToInt(std::nan("")), 0);
  EXPECT_EQ(ClampToInt(25.9), 25);
}

}  // namespace
}  // namespace sk
