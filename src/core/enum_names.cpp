/*
 * Supplies the name and value tables behind the data-file reading of the shared enumerations. Each
 * EnumEntries specialisation returns a view of one constant table, which ReadNamedEnum uses to
 * list the accepted names when a value is refused. The numbers are written out because several
 * enumerations don't start at 0 or have gaps, so an entry's position says nothing about its value.
 * A change to an enumeration has to be repeated in its table here.
 */
#include "core/enum_names.h"

namespace sk {

template <>
std::span<const EnumEntry> EnumEntries<E_HardwareType>() {
  // Static storage keeps the table alive after the return; the span only points at it and owns
  // nothing. The other tables rely on the same thing.
  static constexpr EnumEntry kTable[] = {{"iPhone3G", 0}, {"iPhone4G", 1}, {"iPad", 2}, {"Max", 3}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_WeaponType>() {
  // Starts at -1, so Katana is 0 although it is the second entry. A refused value is reported with
  // this list as "None (-1), Katana (0)" and so on.
  static constexpr EnumEntry kTable[] = {{"None", -1}, {"Katana", 0}, {"Body", 1}, {"Bow", 2}, {"Max", 3}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_BlockState>() {
  static constexpr EnumEntry kTable[] = {{"None", -1}, {"Start", 0}, {"Loop", 1}, {"End", 2}, {"HitBlocked", 3}, {"Failed", 4}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_KnockdownState>() {
  static constexpr EnumEntry kTable[] = {{"None", -1}, {"Down", 0}, {"Loop", 1}, {"Up", 2}, {"Fatality", 3}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_WeaponState>() {
  static constexpr EnumEntry kTable[] = {{"NotInHands", 0}, {"Ready", 1}, {"Attacking", 2}, {"Reloading", 3}, {"Empty", 4}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_AttackType>() {
  // None is -1 here as well, and is what Reset stores in DesiredAttackType; 0 would mean attack X.
  static constexpr EnumEntry kTable[] = {{"None", -1}, {"X", 0}, {"O", 1}, {"BossBash", 2}, {"Fatality", 3}, {"Counter", 4}, {"Berserk", 5}, {"Max", 6}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_EnemyType>() {
  // The notUsed entries fill 7 to 9, which keeps BossOrochi at 10. Removing them must not renumber
  // it, or data that stores the integer would change meaning.
  static constexpr EnumEntry kTable[] = {{"None", -1}, {"SwordsMan", 0}, {"Peasant", 1}, {"TwoSwordsMan", 2}, {"Bowman", 3}, {"PeasantLow", 4}, {"MiniBoss01", 5}, {"SwordsManLow", 6}, {"notUsed03", 7}, {"notUsed04", 8}, {"notUsed05", 9}, {"BossOrochi", 10}, {"Max", 11}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_DamageType>() {
  // "Enviroment" is the name data has to use, spelled just like this.
  static constexpr EnumEntry kTable[] = {{"Front", 0}, {"Back", 1}, {"BreakBlock", 2}, {"InKnockdown", 3}, {"Enviroment", 4}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_CriticalHitType>() {
  static constexpr EnumEntry kTable[] = {{"None", 0}, {"Vertical", 1}, {"Horizontal", 2}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_DeadBodyType>() {
  static constexpr EnumEntry kTable[] = {{"None", -1}, {"Legs", 0}, {"Beheaded", 1}, {"HalfBody", 2}, {"SliceFrontBack", 3}, {"SliceLeftRight", 4}, {"Max", 5}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_RotationType>() {
  static constexpr EnumEntry kTable[] = {{"Left", 0}, {"Right", 1}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_MotionType>() {
  static constexpr EnumEntry kTable[] = {{"None", 0}, {"Walk", 1}, {"Run", 2}, {"Sprint", 3}, {"Roll", 4}, {"Attack", 5}, {"Block", 6}, {"BlockingAttack", 7}, {"Injury", 8}, {"Knockdown", 9}, {"Death", 10}, {"AnimationDrive", 11}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_MoveType>() {
  // Forward is 1 here but 0 in E_Direction, so integers can't be carried from one to the other,
  // though the names agree.
  static constexpr EnumEntry kTable[] = {{"None", 0}, {"Forward", 1}, {"Backward", 2}, {"StrafeLeft", 3}, {"StrafeRight", 4}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_LookType>() {
  static constexpr EnumEntry kTable[] = {{"None", 0}, {"TrackTarget", 1}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_InteractionObjects>() {
  static constexpr EnumEntry kTable[] = {{"None", 0}, {"UseLever", 1}, {"Trigger", 2}, {"UseExperience", 3}, {"TriggerAnim", 4}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_InteractionType>() {
  // None is 0 here, not -1 as in the weapon and attack tables.
  static constexpr EnumEntry kTable[] = {{"None", 0}, {"On", 1}, {"Off", 2}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_EventTypes>() {
  static constexpr EnumEntry kTable[] = {{"None", 0}, {"EnemyStep", 1}, {"EnemySee", 2}, {"EnemyLost", 3}, {"Hit", 4}, {"Died", 5}, {"ImInPain", 6}, {"HitBlocked", 7}, {"Knockdown", 8}, {"FriendInjured", 9}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_Direction>() {
  static constexpr EnumEntry kTable[] = {{"Forward", 0}, {"Backward", 1}, {"Left", 2}, {"Right", 3}, {"Up", 4}, {"Down", 5}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_GameState>() {
  static constexpr EnumEntry kTable[] = {{"MainMenu", 0}, {"IngameMenu", 1}, {"Game", 2}, {"SaleScreen", 3}, {"Tutorial", 4}, {"Shop", 5}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_GameType>() {
  // SaleScreen is 5 here but 3 in E_GameState, so an integer only makes sense together with its
  // enumeration.
  static constexpr EnumEntry kTable[] = {{"SinglePlayer", 0}, {"ChapterOnly", 1}, {"Survival", 2}, {"FirstTimeTutorial", 3}, {"Tutorial", 4}, {"SaleScreen", 5}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_GameDifficulty>() {
  static constexpr EnumEntry kTable[] = {{"Easy", 0}, {"Normal", 1}, {"Hard", 2}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_ComboLevel>() {
  // Levels count from 1, so 0 has no entry. Max repeats the value of the top level: "Three" and
  // "Max" both stand for 3.
  static constexpr EnumEntry kTable[] = {{"One", 1}, {"Two", 2}, {"Three", 3}, {"Max", 3}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_ComboLevelPrice>() {
  // The values are prices rather than ranks, so the integer for Two is 1000, and 2 matches
  // nothing.
  static constexpr EnumEntry kTable[] = {{"One", 0}, {"Two", 1000}, {"Three", 2000}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_SwordLevel>() {
  // Max must move along with the top level; adding a sixth level means changing both entries.
  static constexpr EnumEntry kTable[] = {{"One", 1}, {"Two", 2}, {"Three", 3}, {"Four", 4}, {"Five", 5}, {"Max", 5}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_SwordLevelPrice>() {
  // Has one price for each level of E_SwordLevel, matched by name, and no Max entry.
  static constexpr EnumEntry kTable[] = {{"One", 0}, {"Two", 1000}, {"Three", 1500}, {"Four", 2000}, {"Five", 3000}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_HealthLevel>() {
  // RealMaxHealth compares these numbers directly: 2 adds 25 to the hero's health and 3 adds 50.
  static constexpr EnumEntry kTable[] = {{"One", 1}, {"Two", 2}, {"Three", 3}, {"Max", 3}};
  return kTable;
}

template <>
std::span<const EnumEntry> EnumEntries<E_HealtLevelPrice>() {
  // Prices again, matched by name to E_HealthLevel: Two there is 2, here it is 1500.
  static constexpr EnumEntry kTable[] = {{"One", 0}, {"Two", 1500}, {"Three", 3000}};
  return kTable;
}

}  // namespace sk
