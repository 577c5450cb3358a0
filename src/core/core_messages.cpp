/*
 * Interns the names on the first Get and returns the same table afterwards; the initialisers are
 * positional, so their order must follow the struct's members.
 */
#include "core/core_messages.h"

namespace sk {

const CoreMessages& CoreMessages::Get() {
  static const CoreMessages ids{
      Intern("Activate"),          Intern("Deactivate"),       Intern("PrepareForStart"),
      Intern("SpawnBlood"),        Intern("SoundPlayStep"),    Intern("SoundPlayRoll"),
      Intern("SoundPlayBerserk"),  Intern("SoundPlayHit"),     Intern("SoundPlayMiss"),
      Intern("SoundPlayBlockHit"), Intern("SoundPlayPrepareAttack"), Intern("SoundPlayWeaponOff"),
      Intern("SoundPlayKnockdown")};
  return ids;
}

}  // namespace sk
