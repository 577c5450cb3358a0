// The shared enumerations: stable values, aliases, names and reading them from data files.
#include <gtest/gtest.h>

#include <type_traits>

#include "core/agent.h"
#include "core/core_registration.h"
#include "core/enum_names.h"
#include "core_fakes.h"
#include "platform/component_registry.h"
#include "platform/data_value.h"

namespace sk::test {
namespace {

TEST(SharedEnums, MaxAliasesTheLastLevel) {
  EXPECT_EQ(E_ComboLevel::Max, E_ComboLevel::Three);
  EXPECT_EQ(E_SwordLevel::Max, E_SwordLevel::Five);
  EXPECT_EQ(E_HealthLevel::Max, E_HealthLevel::Three);
  // Max and Three share one integer, so a lookup by value can give only one name, and it has to be
  // the real level's.
  EXPECT_EQ(EnumName(E_HealthLevel::Max), "Three");
  // The price list is a separate type whose integers are amounts: its Three is 3000, while the
  // level's Three is the same as Max.
  static_assert(!std::is_same_v<E_HealtLevelPrice, E_HealthLevel>);
  EXPECT_EQ(static_cast<int>(E_HealtLevelPrice::Three), 3000);
  EXPECT_EQ(static_cast<int>(E_SwordLevelPrice::Three), 1500);
}

// Every member of every table converts to its integer and back (a store round trip).
template <class E>
void RoundTrip(const char* name) {
  // Walks the enum's own table, so a new entry is covered without touching this test. The name is
  // checked by the integer it yields, which lets aliases pass.
  for (const EnumEntry& e : EnumEntries<E>()) {
    E out{};
    ASSERT_TRUE(EnumFromInt(e.value, out)) << name << "." << e.name;
    EXPECT_EQ(static_cast<int32_t>(out), e.value) << name << "." << e.name;
    E byName{};
    // A fatal check leaves only this function, so the other enums are still tested after one
    // fails.
    ASSERT_TRUE(EnumFromName(e.name, byName));
    EXPECT_EQ(static_cast<int32_t>(byName), e.value);
  }
}

TEST(SharedEnums, StoredIntegersReadBackAsTheSameMember) {
// SK_CORE_ENUMS applies the macro to its enums; #E turns the type into text, so a failure names
// the enum.
#define SK_ROUND_TRIP(E) RoundTrip<E>(#E);
  SK_CORE_ENUMS(SK_ROUND_TRIP)
#undef SK_ROUND_TRIP
  E_WeaponType w{};
  // 7 belongs to no weapon type, and the conversion must refuse it instead of casting it.
  EXPECT_FALSE(EnumFromInt(7, w));
}

TEST(SharedEnums, ValuesThatDataReliesOn) {
  EXPECT_EQ(static_cast<int>(E_WeaponType::None), -1);
  EXPECT_EQ(static_cast<int>(E_EnemyType::BossOrochi), 10);
  EXPECT_EQ(static_cast<int>(E_MotionType::AnimationDrive), 11);
  EXPECT_EQ(static_cast<int>(E_EventTypes::FriendInjured), 9);
  EXPECT_EQ(static_cast<int>(E_DamageType::Enviroment), 4);
  EXPECT_EQ(static_cast<int>(E_GameType::SaleScreen), 5);
  EXPECT_EQ(EnumName(E_EnemyType::None), "None");
  // A number outside the table gives an empty name.
  EXPECT_EQ(EnumName(static_cast<E_EnemyType>(42)), "");
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class TemplateFieldsTest : public CoreTest {};

TEST_F(TemplateFieldsTest, AgentAndBlackBoardFieldsReadFromATemplate) {
  RegisterCoreComponents();
  // Enums are given both ways here: EnemyType by name, LookType by number, where 1 must read as
  // TrackTarget.
  const char* text = R"({"Experience": 25, "EnemyType": "Bowman", "TransparentMaterial": "Materials/Fade",
    "BlackBoard": {"WeaponSelected": "None", "MaxHealth": 60, "RageMax": 0.9, "LookType": 1,
                   "GOAP_TeleportDelay": 3, "KnockDown": false}})";
  DataValue v;
  std::string error;
  ASSERT_TRUE(ParseJson(text, "Enemies/EnemyBowman.json", v, error)) << error;
  Agent* a = MakeActor("bowman");
  ReadContext ctx("Enemies/EnemyBowman.json");
  // Find has an entry for "Agent" only after RegisterCoreComponents, and its result is used
  // without a null check.
  ASSERT_TRUE(ComponentRegistry::Get().Find("Agent")->ReadFields(a, v, ctx)) << ctx.Error();
  EXPECT_EQ(a->Experience, 25);
  EXPECT_EQ(a->EnemyType, E_EnemyType::Bowman);
  EXPECT_EQ(a->TransparentMaterial, "Materials/Fade");
  EXPECT_EQ(a->BlackBoard.WeaponSelected, E_WeaponType::None);
  EXPECT_EQ(a->BlackBoard.MaxHealth, 60);
  EXPECT_FLOAT_EQ(a->BlackBoard.RageMax, 0.9f);
  EXPECT_EQ(a->BlackBoard.LookType, E_LookType::TrackTarget);
  EXPECT_EQ(a->BlackBoard.GOAP_TeleportDelay, 3);
  EXPECT_FALSE(a->BlackBoard.KnockDown);
  EXPECT_EQ(a->BlackBoard.WeaponRange, 2);  // untouched default
}

TEST_F(TemplateFieldsTest, AnUnknownMemberNameIsAFaultNamingTheField) {
  RegisterCoreComponents();
  DataValue v;
  std::string error;
  ASSERT_TRUE(ParseJson(R"({"EnemyType": "Dragon"})", "Enemies/Bad.json", v, error));
  Agent* a = MakeActor("bad");
  ReadContext ctx("Enemies/Bad.json");
  EXPECT_FALSE(ComponentRegistry::Get().Find("Agent")->ReadFields(a, v, ctx));
  EXPECT_NE(ctx.Error().find("Enemies/Bad.json"), std::string::npos) << ctx.Error();
  EXPECT_NE(ctx.Error().find("EnemyType"), std::string::npos) << ctx.Error();
  // "SwordsMan" is not in the input, so finding it shows that the message offers the accepted
  // names.
  EXPECT_NE(ctx.Error().find("SwordsMan"), std::string::npos) << ctx.Error();
  // The refused value leaves the field at its default.
  EXPECT_EQ(a->EnemyType, E_EnemyType::None);
}

}  // namespace
}  // namespace sk::test
