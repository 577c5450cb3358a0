// What a rebinding screen relies on: targets by name, swaps inside a group, the stored table, key
// names from the host's layout.
#include <gtest/gtest.h>

#include <array>

#include "platform/input/input.h"
#include "platform/input/key_names.h"
#include "platform/input/stored_bindings.h"
#include "platform/key_value_store.h"
#include "platform/log.h"

namespace sk {
namespace {

using B = E_VirtualButton;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. An unknown name
// marks the test as failed and hands back whatever the target holds.
BindingTarget T(const char* name) {
  BindingTarget t;
  EXPECT_TRUE(FindBindingTarget(name, t)) << name;
  return t;
}

TEST(Rebinding, TargetsAreNamedAsTheTextFormNamesThem) {
  BindingTarget t;
  ASSERT_TRUE(FindBindingTarget("Vertical+", t));
  EXPECT_TRUE(t.isAxis && t.positive && t.axis == E_VirtualAxis::Vertical);
  ASSERT_TRUE(FindBindingTarget("Dodge", t));
  EXPECT_TRUE(!t.isAxis && t.button == B::Dodge);
  // An axis needs its sign and a button must not have one, so "Vertical" and "Dodge+" both fail,
  // as do a sign alone and an empty name.
  for (const char* bad : {"", "Jump", "Vertical", "Vertical~", "Dodge+", "+"}) EXPECT_FALSE(FindBindingTarget(bad, t)) << bad;
}

TEST(Rebinding, AKeyTakenFromAnotherActionOfTheGroupIsSwapped) {
  // The group mixes buttons with one direction of an axis, since a key can be taken from either.
  const std::array<BindingTarget, 4> fight = {T("AttackX"), T("AttackO"), T("Dodge"), T("Horizontal-")};
  struct Case {
    const char* target;
    E_Scancode key;
    const char* other;         // the action that had the key, or null
    E_Scancode targetFirst;    // then: the target's first key
    E_Scancode otherGets;      // and what the other has where the key was
  } cases[] = {
      {"AttackX", kScanK, "AttackO", kScanK, kScanJ},          // J and K trade places
      {"Dodge", kScanLeft, "Horizontal-", kScanLeft, kScanSpace},  // from an axis's second slot
      {"AttackX", kScanL, nullptr, kScanL, kScanNone},          // a free key: nobody else changes
      {"AttackX", kScanJ, nullptr, kScanJ, kScanNone},          // its own key: nothing changes
  };
  for (const Case& c : cases) {
    // Each case starts from the defaults again, so the swap of one row cannot change the next.
    InputBindings t = InputBindings::Defaults();
    const InputBindings before = t;
    BindingTarget target = T(c.target);
    int slot = -1;
    // The slot has to be found before rebinding, because afterwards the key is no longer there.
    // For Dodge and Left it is the second slot of "Horizontal-", and Space must turn up in that
    // same slot.
    if (c.other)
      for (int i = 0; i < ButtonBinding::kKeySlots; ++i)
        if (t.Slots(T(c.other)).keys[i] == c.key) slot = i;
    t.RebindKey(target, c.key, fight);
    EXPECT_EQ(t.Slots(target).keys[0], c.targetFirst) << c.target << " " << c.key;
    if (c.other) {
      // If the defaults stop giving this key to the other action, slot stays -1; stopping here
      // keeps it from being used as an index.
      ASSERT_GE(slot, 0);
      EXPECT_EQ(t.Slots(T(c.other)).keys[slot], c.otherGets) << c.target << " " << c.key;
    }
    // No two actions of the group share a key afterwards.
    for (const BindingTarget& a : fight) {
      for (const BindingTarget& b : fight) {
        if (a == b) continue;
        for (E_Scancode k : t.Slots(a).keys) EXPECT_FALSE(HasKey(t.Slots(b), k)) << c.target << " " << k;
      }
    }
    // Picks out the last row only. Comparing the saved text covers the whole table, not just the
    // group.
    if (!c.other && c.key == kScanJ) {
      EXPECT_EQ(t.Save(), before.Save());
    }
  }
}

TEST(Rebinding, PadButtonsSwapInsideTheGroupAndShareAcrossGroups) {
  InputBindings t = InputBindings::Defaults();
  const std::array<BindingTarget, 2> fight = {T("Dodge"), T("Use")};
  // Dodge had A and Use had B. Giving B to Dodge must hand A to Use, while Continue keeps its own
  // A.
  t.RebindPadButton(T("Dodge"), kPadB, fight);
  EXPECT_EQ(t.Button(B::Dodge).pads[0], kPadB);
  EXPECT_EQ(t.Button(B::Use).pads[0], kPadA);
  EXPECT_TRUE(HasPadButton(t.Button(B::Continue), kPadA)) << "outside the group: left as it was";
  t.RebindPadButton(T("Dodge"), kPadNone, fight);
  EXPECT_EQ(t.Button(B::Dodge).pads[0], kPadB) << "clearing is not rebinding";
}

TEST(Rebinding, TheStoredTableAppliesAndABadOneKeepsTheDefaultsAndTheText) {
  MemoryKeyValueStore store;
  Input in;
  InputBindings custom = InputBindings::Defaults();
  // L is not a default key of Dodge, so the press further down works only if the table went
  // through the store.
  custom.BindKey(B::Dodge, 0, kScanL);
  in.SetBindings(custom);
  StoreBindings(in, store);

  Input fresh;
  ApplyStoredBindings(fresh, store);
  fresh.Feed(InputEvent::Key(kScanL, true));
  EXPECT_TRUE(fresh.GetButton(B::Dodge));

  LogCapture log;
  // The input still holds the custom table at this point. Ending with the defaults shows that a
  // bad text resets the bindings and does not just leave the last ones in place.
  store.SetString(kStoredBindingsKey, "Dodge=k999");
  ApplyStoredBindings(fresh, store);
  EXPECT_EQ(fresh.Bindings().Save(), InputBindings::Defaults().Save());
  EXPECT_EQ(log.Count("InputBindings"), 1);
  EXPECT_EQ(store.GetString(kStoredBindingsKey), "Dodge=k999") << "kept for a version that reads it";
  // A value of the wrong kind counts as a bad table too, not as a missing one. The capture is
  // still the same, so the count goes from 1 to 2.
  store.SetInt(kStoredBindingsKey, 3);
  ApplyStoredBindings(fresh, store);
  EXPECT_EQ(log.Count("InputBindings"), 2);
}

TEST(Rebinding, KeyNamesFollowTheHostsLayoutWithBuiltInNamesBehind) {
  // Names only the two keys it swaps and returns null for the rest, which makes KeyName fall back
  // to the built-in names.
  struct Azerty : KeyNameSource {
    const char* KeyName(E_Scancode key) const override { return key == kScanA ? "Q" : key == kScanQ ? "A" : nullptr; }
  } azerty;
  EXPECT_STREQ(KeyName(kScanA), "A");
  EXPECT_STREQ(KeyName(kScanSpace), "Space");
  SetKeyNameSource(&azerty);
  EXPECT_STREQ(KeyName(kScanA), "Q");
  EXPECT_STREQ(KeyName(kScanQ), "A");
  EXPECT_STREQ(KeyName(kScanReturn), "Enter") << "what the layout does not name keeps ours";
  // Takes the local source out before it goes out of scope; later callers get the built-in names
  // again.
  SetKeyNameSource(nullptr);
  EXPECT_STREQ(KeyName(kScanA), "A");
  // A value outside the known keys or pad buttons gives a printable "?", so a caller has no null
  // to handle.
  EXPECT_STREQ(KeyName(static_cast<E_Scancode>(300)), "?");
  EXPECT_STREQ(PadButtonName(kPadDpadUp), "D-pad up");
  EXPECT_STREQ(PadButtonName(static_cast<E_PadButton>(19)), "?");
}

}  // namespace
}  // namespace sk
