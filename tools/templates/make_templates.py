#!/usr/bin/env python3
"""Writes the actor templates of content/templates: the hero, every enemy kind and their dead-body
props. The tuning lives in the tables below; run this after changing them:
    python3 tools/templates/make_templates.py
The output is plain JSON that can also be retuned by hand, but the next run overwrites it."""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "templates")

STEPS = ["Sfx/step1", "Sfx/step2", "Sfx/step3", "Sfx/step4"]
SWISH = ["Sfx/swish1", "Sfx/swish2", "Sfx/swish3", "Sfx/swish4"]
HITS = ["Sfx/hit1", "Sfx/hit2", "Sfx/hit3", "Sfx/hit4"]
CLASH = ["Sfx/clash1", "Sfx/clash2", "Sfx/clash3"]
ROLLS = ["Sfx/roll1", "Sfx/roll2"]

# name, enemy type, clip table component, clip library, state machine, weapon, weapon kind,
# palette (cloth, armor, skin), blackboard tuning, experience
ENEMIES = [
    ("EnemySwordsMan", "SwordsMan", "AnimSetEnemySwordsMan", "SwordsMan", "Swordsman", "Katana", "Sword",
     ([0.22, 0.24, 0.3], [0.5, 0.12, 0.1], [0.84, 0.66, 0.5]),
     {"MaxHealth": 100, "WeaponRange": 2.0, "CombatRange": 4.0, "MaxRunSpeed": 3.6, "MaxWalkSpeed": 1.5,
      "RageMin": 0, "RageMax": 1, "RageModificator": 0.05, "BerserkMin": 0, "BerserkMax": 1,
      "BerserkModificator": 0.02}, 30),
    ("EnemySwordsManEasy", "SwordsManLow", "AnimSetEnemySwordsMan", "SwordsMan", "Swordsman", "Katana", "Sword",
     ([0.3, 0.3, 0.28], [0.35, 0.3, 0.22], [0.84, 0.66, 0.5]),
     {"MaxHealth": 60, "WeaponRange": 2.0, "CombatRange": 4.0, "MaxRunSpeed": 3.2, "MaxWalkSpeed": 1.4,
      "RageMin": 0, "RageMax": 1, "RageModificator": 0.03}, 20),
    ("EnemyPeasant", "Peasant", "AnimSetEnemyPeasant", "Peasant", "Peasant", "Katana", "Sword",
     ([0.45, 0.38, 0.25], [0.4, 0.33, 0.2], [0.8, 0.62, 0.46]),
     {"MaxHealth": 50, "WeaponRange": 1.8, "CombatRange": 3.5, "MaxRunSpeed": 3.8, "MaxWalkSpeed": 1.5,
      "FearMin": 0, "FearMax": 1, "FearInjuryModificator": 0.3, "RageMin": 0, "RageMax": 1,
      "RageInjuryModificator": 0.2, "FearAttackModificator": 0.1}, 15),
    ("EnemyPeasantEasy", "PeasantLow", "AnimSetEnemyPeasant", "Peasant", "Peasant", "Katana", "Sword",
     ([0.5, 0.44, 0.3], [0.42, 0.36, 0.24], [0.8, 0.62, 0.46]),
     {"MaxHealth": 35, "WeaponRange": 1.8, "CombatRange": 3.5, "MaxRunSpeed": 3.4, "MaxWalkSpeed": 1.4}, 10),
    ("EnemyDoubleSwordsman", "TwoSwordsMan", "AnimSetEnemyDoubleSwordsman", "DoubleSwordsMan", "DoubleSwordsman",
     "Katana", "TwoSwords", ([0.12, 0.12, 0.14], [0.55, 0.45, 0.12], [0.82, 0.64, 0.48]),
     {"MaxHealth": 140, "WeaponRange": 2.2, "CombatRange": 4.5, "MaxRunSpeed": 4.0, "MaxWalkSpeed": 1.6,
      "BerserkMin": 0, "BerserkMax": 1, "BerserkModificator": 0.04}, 50),
    ("EnemyBowman", "Bowman", "AnimSetEnemyArcher", "Archer", "Archer", "Bow", "Bow",
     ([0.2, 0.32, 0.2], [0.3, 0.25, 0.15], [0.82, 0.64, 0.48]),
     {"MaxHealth": 45, "WeaponRange": 12.0, "CombatRange": 14.0, "MaxRunSpeed": 3.6, "MaxWalkSpeed": 1.5,
      "FearMin": 0, "FearMax": 1, "FearModificator": 0.02, "FearInjuryModificator": 0.3,
      "RageMin": 0, "RageMax": 1, "RageModificator": 0.02}, 25),
    ("EnemyMiniBoss", "MiniBoss01", "AnimSetEnemyMiniBoss", "MiniBoss", "MiniBoss01", "Katana", "Sword",
     ([0.35, 0.08, 0.08], [0.2, 0.2, 0.22], [0.78, 0.6, 0.45]),
     {"MaxHealth": 400, "WeaponRange": 2.4, "CombatRange": 5.0, "MaxRunSpeed": 4.2, "MaxWalkSpeed": 1.6,
      "CriticalAllowed": False, "KnockDown": False, "KnockDownDamageDeadly": False}, 200),
    ("EnemyBossOrochi", "BossOrochi", "AnimSetEnemyBossOrochi", "Orochi", "BossOrochi", "Katana", "TwoSwords",
     ([0.08, 0.1, 0.08], [0.2, 0.45, 0.25], [0.6, 0.7, 0.55]),
     {"MaxHealth": 1200, "WeaponRange": 3.0, "CombatRange": 6.0, "MaxRunSpeed": 3.5, "MaxWalkSpeed": 1.5,
      "CriticalAllowed": False, "KnockDown": False, "Invulnerable": False}, 1000),
]

# The enemy component that makes each template its kind; every enemy also gets its eyes and the
# link through which its agent asks whether a camera sees it.
ENEMY_COMPONENTS = {
    "EnemySwordsMan": "ComponentEnemySwordsman", "EnemySwordsManEasy": "ComponentEnemySwordsman",
    "EnemyPeasant": "ComponentEnemyPeasant", "EnemyPeasantEasy": "ComponentEnemyPeasant",
    "EnemyDoubleSwordsman": "ComponentEnemyDoubleSwordsman", "EnemyBowman": "ComponentEnemyArcher",
    "EnemyMiniBoss": "ComponentEnemyMiniBoss", "EnemyBossOrochi": "ComponentEnemyBossOrochi",
}

# Dead-body kinds and which rig bones each prop keeps (the rest of the body was cut away).
BODY_KINDS = {
    "HLegs": ["pelvis", "thighL", "thighR", "shinL", "shinR", "footL", "footR"],
    "HHead": ["head"],
    "HBody": ["spine", "chest", "neck", "head", "upperArmL", "upperArmR", "lowerArmL", "lowerArmR", "handL", "handR"],
    "VFront": None,  # a whole body sliced front to back: two halves
    "VSide": None,
    "H": ["spine", "chest", "neck", "head", "upperArmL", "upperArmR", "lowerArmL", "lowerArmR"],
    "V": None,
}
DEAD_BODIES = {
    "SwordsMan": ("DeadSwordsman", ["HLegs", "HHead", "HBody", "VFront", "VSide"]),
    "Peasant": ("DeadPeasant", ["HLegs", "HHead", "HBody", "VFront", "VSide"]),
    "TwoSwordsMan": ("DeadTwoSwordsman", ["HLegs", "HHead", "HBody", "VFront", "VSide"]),
    "Bowman": ("DeadBowman", ["H", "V"]),
    "PeasantLow": ("DeadPeasantLow", ["HLegs", "HHead", "HBody", "VFront", "VSide"]),
    "SwordsManLow": ("DeadSwordsmanLow", ["HLegs", "HHead", "HBody", "VFront", "VSide"]),
}


# Actors draw opaque while alive and alpha-blended while they fade in or out (the agent and the
# body pieces swap these by name). Every actor template defines them, so any scene has them.
ACTOR_MATERIALS = {"type": "MaterialLibrary", "materials": [
    {"name": "actorOpaque", "blend": "Opaque"}, {"name": "actorFade", "blend": "Alpha"}]}


def palette(cloth, armor, skin):
    return {"type": "BodyPalette", "slots": [
        {"slot": "skin", "color": skin}, {"slot": "cloth", "color": cloth}, {"slot": "armor", "color": armor},
        {"slot": "leather", "color": [0.3, 0.2, 0.12]}, {"slot": "hair", "color": [0.08, 0.06, 0.05]},
        {"slot": "metal", "color": [0.75, 0.77, 0.8]}]}


def actor(name, enemy_type, anim_set, library, fsm, weapon_type, weapon_kind, colors, tuning, experience,
          is_player=False):
    blackboard = {"IsPlayer": is_player, "WeaponSelected": weapon_type}
    blackboard.update(tuning)
    agent = {"type": "Agent", "Experience": experience, "BlackBoard": blackboard,
             "TransparentMaterial": "actorFade", "DiffuseMaterial": "actorOpaque",
             "StepSounds": STEPS, "RollSounds": ROLLS, "AttackMissSounds": SWISH, "AttackHitSounds": HITS,
             "AttackBlockSounds": CLASH, "WeaponOn": "Sfx/katana_on", "WeaponOff": "Sfx/katana_off",
             "SpawnSounds": ["Voice/shout1", "Voice/shout2"], "PrepareAttackSounds": ["Voice/grunt1", "Voice/grunt2"],
             "BerserkSounds": ["Voice/roar1", "Voice/roar2"]}
    if enemy_type:
        agent["EnemyType"] = enemy_type
    return {
        "name": name,
        "components": [
            {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.4, "height": 1.8,
             "stepOffset": 0.35, "slopeLimit": 45},
            {"type": "ClipPlayer", "libraries": [library], "clip": "idle", "rigRoot": "Rig"},
            {"type": anim_set},
            {"type": "AnimComponent", "TypeOfFSM": fsm},
            agent,
            # Full level out to the camera's distance from the fight, then falling off: the
            # fight's effects sit over the music; only what is off screen fades.
            {"type": "AudioSource", "spatialBlend": 1, "minDistance": 12, "maxDistance": 50},
            ACTOR_MATERIALS,
            # Enemies get their ground shadow from the level's sprite effects when a pool lends them out;
            # the hero keeps the renderer's own.
            {"type": "ActorRenderer", "weapon": weapon_kind, "weaponSocket": "weaponR", "shadowRadius": 0.45,
             "material": "actorOpaque", "blobShadow": enemy_type is None},
        ],
        "children": [{"name": "Rig", "template": "Rig/Humanoid", "components": [palette(*colors)]}],
    }


def dead_body(enemy_type, stem, kind, colors):
    bones = BODY_KINDS[kind]
    node = {"name": stem + kind, "components": [
        ACTOR_MATERIALS,
        {"type": "ActorRenderer", "weapon": "None", "blobShadow": False, "material": "actorOpaque"},
        {"type": "ComponentChoppedBody", "TransparentMaterial": "actorFade", "DiffuseMaterial": "actorOpaque"}],
            "children": [{"name": "Rig", "template": "Rig/Humanoid", "components": [palette(*colors)]}]}
    if bones is not None:
        # Parts the prop does not keep are hidden; the rig keeps its bones so clips still apply.
        node["children"][0]["components"][0]["overrides"] = [
            {"bone": b, "visible": False} for b in ALL_BONES if b not in bones]
    return node


ALL_BONES = ["pelvis", "spine", "chest", "neck", "head", "upperArmL", "lowerArmL", "handL", "upperArmR", "lowerArmR",
             "handR", "thighL", "shinL", "footL", "thighR", "shinR", "footR"]


def hero(node):
    """The player's own components, and its two groups of on-screen controls: combat (stick, light
    and heavy attack, roll) and use mode near a lever (stick, use, roll), switched by ComponentPlayer."""
    node["components"] += [
        {"type": "ComponentPlayer", "mobileInput": {"ref": "heroCombatControls"},
         "useModeOn": {"ref": "heroUseControls"}},
        {"type": "PlayerSensorEyes", "EyeRange": 6},
        {"type": "ActorRendererLink"},
    ]
    node["children"] += [
        {"id": "heroCombatControls", "name": "CombatControls",
         "components": [{"type": "OnScreenControls", "Stick": True, "Buttons": ["AttackX", "AttackO", "Dodge"]}]},
        {"id": "heroUseControls", "name": "UseControls", "active": False,
         "components": [{"type": "OnScreenControls", "Stick": True, "Buttons": ["Use", "Dodge"]}]},
    ]
    return node


def write(path, data):
    full = os.path.join(OUT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def main():
    colors_by_type = {}
    for e in ENEMIES:
        node = actor(*e)
        node["components"] += [{"type": ENEMY_COMPONENTS[e[0]]}, {"type": "SensorEyes"}, {"type": "ActorRendererLink"}]
        write("Enemies/" + e[0], node)
        colors_by_type[e[1]] = e[7]
    write("Player/Hero", hero(actor("Hero", None, "AnimSetPlayer", "Player", "Player", "Katana", "Sword",
                                    ([0.85, 0.85, 0.82], [0.15, 0.15, 0.18], [0.86, 0.67, 0.52]),
                                    {"MaxHealth": 100, "WeaponRange": 2.2, "CombatRange": 4.0, "MaxRunSpeed": 4.5,
                                     "MaxWalkSpeed": 1.5, "RollDistance": 4}, 0, is_player=True)))
    for enemy_type, (stem, kinds) in DEAD_BODIES.items():
        for kind in kinds:
            write("Enemies/" + stem + kind, dead_body(enemy_type, stem, kind, colors_by_type[enemy_type]))


if __name__ == "__main__":
    main()
