// The store kept whole in one text slot (the browser's): every commit leaves a whole save in the
// slot, awkward keys and texts come back exactly, and a slot whose text does not read is kept
// aside while the game starts on defaults.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/slot_key_value_store.h"

namespace sk {
namespace {

// Opens a store on a slot that starts with `text` (none: an empty slot); `slot` stays readable.
std::unique_ptr<SlotKeyValueStore> OpenOn(std::optional<std::string> text, MemoryTextSlot*& slot) {
  auto owned = std::make_unique<MemoryTextSlot>();
  owned->text = std::move(text);
  // Taken before the move, which leaves owned null. The pointer does not own the slot, so use it
  // only while the store is alive.
  slot = owned.get();
  return SlotKeyValueStore::Open(std::move(owned));
}

TEST(SlotStore, AwkwardKeysAndValuesComeBackExactlyAfterAReopen) {
  MemoryTextSlot* slot = nullptr;
  auto store = OpenOn(std::nullopt, slot);
  // The explicit length keeps the embedded NUL and the "end" after it; without it the string would
  // stop at 14 characters. A real newline stands next to a backslash followed by n, two things
  // that unescaping must not confuse.
  const std::string awkward("back\\slash\t\n\\n\0end", 18);
  store->SetString("tab\tand\nline", awkward);
  store->SetString("empty", "");
  store->SetString("Türkçe", "Oyunu sürdür");
  store->SetInt("min", INT_MIN);
  store->SetInt("max", INT_MAX);
  // A third needs nine significant digits to come back as the same float, and 1e-38 lies below the
  // smallest normal float, so short or flushed output would fail here.
  store->SetFloat("third", 1.0f / 3.0f);
  store->SetFloat("tiny", 1e-38f);
  store->SetFloat("nan", std::nanf(""));
  ASSERT_TRUE(store->Commit());
  ASSERT_TRUE(slot->text.has_value());

  MemoryTextSlot* again = nullptr;
  // A second slot gets a copy of the text, so the values can come only from what was written.
  auto reopened = OpenOn(slot->text, again);
  EXPECT_EQ(reopened->GetString("tab\tand\nline"), awkward);
  // The type shows that the key was really stored, which comparing with an empty text might not.
  EXPECT_EQ(reopened->TypeOf("empty"), KeyValueStore::E_ValueType::String);
  EXPECT_EQ(reopened->GetString("Türkçe"), "Oyunu sürdür");
  EXPECT_EQ(reopened->GetInt("min"), INT_MIN);
  EXPECT_EQ(reopened->GetInt("max"), INT_MAX);
  EXPECT_EQ(reopened->GetFloat("third"), 1.0f / 3.0f);
  EXPECT_EQ(reopened->GetFloat("tiny"), 1e-38f);
  EXPECT_TRUE(std::isnan(reopened->GetFloat("nan")));
  // A NaN is not a valid saved number: the checked read gives the default.
  LogCapture log;
  EXPECT_EQ(reopened->ReadFloat("nan", 2.0f, 0.0f, 5.0f), 2.0f);
  EXPECT_EQ(reopened->Values().size(), 8u);
}

TEST(SlotStore, EachCommitWritesTheWholeSaveOnceAndDeletionsStayDeleted) {
  MemoryTextSlot* slot = nullptr;
  auto store = OpenOn(std::nullopt, slot);
  store->SetInt("Money", 10);
  store->SetInt("Level", 2);
  ASSERT_TRUE(store->Commit());
  EXPECT_EQ(slot->writes, 1);
  EXPECT_TRUE(store->Commit());  // nothing changed: nothing written
  EXPECT_EQ(slot->writes, 1);
  // A deletion alone counts as a change and causes the second write.
  store->DeleteKey("Level");
  ASSERT_TRUE(store->Commit());
  store->DeleteAll();
  // Set after DeleteAll and within the same commit, so the wipe must not take this key with it.
  store->SetInt("Fresh", 1);
  ASSERT_TRUE(store->Commit());
  EXPECT_EQ(slot->writes, 3);

  MemoryTextSlot* again = nullptr;
  auto reopened = OpenOn(slot->text, again);
  EXPECT_FALSE(reopened->HasKey("Money"));
  EXPECT_FALSE(reopened->HasKey("Level"));
  EXPECT_EQ(reopened->GetInt("Fresh"), 1);
}

TEST(SlotStore, AFullStorageKeepsTheWritesPendingAndTheOldSaveWhole) {
  MemoryTextSlot* slot = nullptr;
  auto store = OpenOn(std::nullopt, slot);
  store->SetInt("Money", 10);
  ASSERT_TRUE(store->Commit());
  // A copy, so that the later check compares against the text from before the failed write.
  const std::string saved = *slot->text;
  slot->failWith = "the storage is full";
  store->SetInt("Money", 20);
  LogCapture log;
  EXPECT_FALSE(store->Commit());
  EXPECT_TRUE(store->SaveFailing());
  EXPECT_EQ(*slot->text, saved);
  EXPECT_TRUE(log.Contains("the storage is full"));
  slot->failWith.clear();
  // Flush tries at once, whereas a Commit after a failure may wait out the retry gap.
  EXPECT_TRUE(store->Flush());
  EXPECT_FALSE(store->SaveFailing());
  MemoryTextSlot* again = nullptr;
  // The temporary store ends with this statement, so again must not be read afterwards.
  EXPECT_EQ(OpenOn(slot->text, again)->GetInt("Money"), 20);
}

TEST(SlotStore, AnUnreadableSlotIsKeptAsideAndTheGameStartsOnDefaults) {
  const std::string header = "steel-karma-store 1\n";
  struct Case {
    const char* what;
    std::string text;
    const char* named;  // what the log line must name
  };
  const std::vector<Case> cases = {
      {"empty text", "", "line 1"},
      {"another program's text", "{\"Money\": 5}\n", "line 1"},
      {"cut off mid-line", header + "i\tMoney\t12", "line 2: cut off"},
      {"unknown kind", header + "x\tMoney\t12\n", "line 2: expected the kind"},
      {"missing value", header + "i\tMoney\n", "line 2: expected <kind>"},
      {"text for a number", header + "i\tMoney\t1 2\n", "\"Money\": expected a whole number"},
      {"number too large", header + "i\tMoney\t99999999999\n", "\"Money\": expected a whole number"},
      {"bad float", header + "i\tA\t1\nf\tVolume\tloud\n", "line 3: \"Volume\": expected a number"},
      {"bad escape", header + "s\tName\ta\\qb\n", "line 2: a backslash"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    MemoryTextSlot* slot = nullptr;
    auto store = OpenOn(c.text, slot);
    EXPECT_TRUE(store->Values().empty());
    ASSERT_TRUE(slot->asideText.has_value());
    EXPECT_EQ(*slot->asideText, c.text);
    // Stops the case here if nothing was logged, since the next check's message reads Lines()[0].
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(c.named)) << log.Lines()[0];
    EXPECT_TRUE(log.Contains("the memory slot"));
  }
}

}  // namespace
}  // namespace sk
