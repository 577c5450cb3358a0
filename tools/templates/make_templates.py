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

# Combat moods run on a 0..100 scale: the step-back and block goals weigh fear and dodge by 0.01
# (full fear or dodge gives their whole ceiling), the kill goal weighs rage and berserk as shares
# of their maximum (a quarter at least). Rates are per second; the bowman's own rule adds its
# fear and rage once per physics step (0.02 s) instead. Difficulty scales rage and berserk rates
# by 0.8 (Easy) and 1.2 (Hard) and the enemies' blows by 1.2 on Hard.
#   swordsmen close in, strike every few seconds, block when the hero faces them and a blow
#     lands (dodge), and answer blocked blows with a counter once berserk passes 87.5 (the kill
#     goal must beat the running block's 0.7): one blocked blow adds 2 x BerserkBlockModificator;
#   peasants harass: quick rage, fear after each stroke makes them step back, then in again;
#   bowmen keep their distance: the hero within 3.5 m fills their fear in a second, and shoot;
#   double swordsmen strike and whirl when berserk passes 75;
#   the mini-boss strikes and rolls at the hero when berserk passes 75;
#   Orochi strikes, taunts and deals its berserk blow when berserk passes 75, and answers three
#     hits in one injury with its counter.
SWORDSMAN = {"RageMin": 0, "RageMax": 100, "RageModificator": 30, "RageInjuryModificator": 10,
             "DodgeMin": 0, "DodgeMax": 100, "DodgeModificator": 2.5, "DodgeInjuryModificator": 14,
             "DodgeAttackModificator": 4, "GOAP_BlockDelay": 4,
             "FearMin": 0, "FearMax": 100, "FearInjuryModificator": 12,
             "BerserkMin": 0, "BerserkMax": 100, "BerserkModificator": 1, "BerserkBlockModificator": 45,
             "BerserkAttackModificator": -30, "GOAP_KillTargetDelay": 3.4}
SWORDSMAN_EASY = dict(SWORDSMAN, RageModificator=18, DodgeModificator=1.5, DodgeInjuryModificator=10,
                      BerserkBlockModificator=40)
PEASANT = {"RageMin": 0, "RageMax": 100, "RageModificator": 35, "RageInjuryModificator": 30,
           "FearMin": 0, "FearMax": 100, "FearModificator": 4, "FearInjuryModificator": 35,
           "FearAttackModificator": 55, "GOAP_KillTargetDelay": 2.4}
PEASANT_EASY = dict(PEASANT, RageModificator=20, RageInjuryModificator=20, FearAttackModificator=60,
                    GOAP_KillTargetDelay=3.2)
BOWMAN = {"RageMin": 0, "RageMax": 100, "RageModificator": 0.5, "GOAP_KillTargetDelay": 4,
          "FearMin": 0, "FearMax": 100, "FearModificator": 2, "FearInjuryModificator": 40}
DOUBLE_SWORDSMAN = {"RageMin": 0, "RageMax": 100, "RageModificator": 28, "RageInjuryModificator": 10,
                    "FearMin": 0, "FearMax": 100, "FearInjuryModificator": 10,
                    "BerserkMin": 0, "BerserkMax": 100, "BerserkModificator": 7, "BerserkInjuryModificator": 12,
                    "GOAP_KillTargetDelay": 3.4}
MINI_BOSS = {"RageMin": 0, "RageMax": 100, "RageModificator": 15,
             "BerserkMin": 0, "BerserkMax": 100, "BerserkModificator": 9, "BerserkInjuryModificator": 5,
             "GOAP_KillTargetDelay": 3.5}
OROCHI = {"RageMin": 0, "RageMax": 100, "RageModificator": 15,
          "BerserkMin": 0, "BerserkMax": 100, "BerserkModificator": 6, "BerserkInjuryModificator": 3,
          "GOAP_KillTargetDelay": 3.5}


def tuned(base, moods):
    out = dict(base)
    out.update(moods)
    return out


# name, enemy type, clip table component, clip library, state machine, weapon, weapon kind,
# palette (cloth, armor, skin), blackboard tuning, experience
ENEMIES = [
    ("EnemySwordsMan", "SwordsMan", "AnimSetEnemySwordsMan", "SwordsMan", "Swordsman", "Katana", "Sword",
     ([0.22, 0.24, 0.3], [0.5, 0.12, 0.1], [0.84, 0.66, 0.5]),
     tuned({"MaxHealth": 70, "WeaponRange": 2.0, "CombatRange": 4.0, "MaxRunSpeed": 3.6, "MaxWalkSpeed": 1.5},
           SWORDSMAN), 30),
    ("EnemySwordsManEasy", "SwordsManLow", "AnimSetEnemySwordsMan", "SwordsMan", "Swordsman", "Katana", "Sword",
     ([0.3, 0.3, 0.28], [0.35, 0.3, 0.22], [0.84, 0.66, 0.5]),
     tuned({"MaxHealth": 45, "WeaponRange": 2.0, "CombatRange": 4.0, "MaxRunSpeed": 3.2, "MaxWalkSpeed": 1.4},
           SWORDSMAN_EASY), 20),
    ("EnemyPeasant", "Peasant", "AnimSetEnemyPeasant", "Peasant", "Peasant", "Katana", "Sword",
     ([0.45, 0.38, 0.25], [0.4, 0.33, 0.2], [0.8, 0.62, 0.46]),
     tuned({"MaxHealth": 35, "WeaponRange": 1.8, "CombatRange": 3.5, "MaxRunSpeed": 3.8, "MaxWalkSpeed": 1.5},
           PEASANT), 15),
    ("EnemyPeasantEasy", "PeasantLow", "AnimSetEnemyPeasant", "Peasant", "Peasant", "Katana", "Sword",
     ([0.5, 0.44, 0.3], [0.42, 0.36, 0.24], [0.8, 0.62, 0.46]),
     tuned({"MaxHealth": 25, "WeaponRange": 1.8, "CombatRange": 3.5, "MaxRunSpeed": 3.4, "MaxWalkSpeed": 1.4},
           PEASANT_EASY), 10),
    ("EnemyDoubleSwordsman", "TwoSwordsMan", "AnimSetEnemyDoubleSwordsman", "DoubleSwordsMan", "DoubleSwordsman",
     "Katana", "TwoSwords", ([0.12, 0.12, 0.14], [0.55, 0.45, 0.12], [0.82, 0.64, 0.48]),
     tuned({"MaxHealth": 100, "WeaponRange": 2.2, "CombatRange": 4.5, "MaxRunSpeed": 4.0, "MaxWalkSpeed": 1.6},
           DOUBLE_SWORDSMAN), 50),
    ("EnemyBowman", "Bowman", "AnimSetEnemyArcher", "Archer", "Archer", "Bow", "Bow",
     ([0.2, 0.32, 0.2], [0.3, 0.25, 0.15], [0.82, 0.64, 0.48]),
     tuned({"MaxHealth": 30, "WeaponRange": 12.0, "CombatRange": 14.0, "MaxRunSpeed": 3.6, "MaxWalkSpeed": 1.5},
           BOWMAN), 25),
    ("EnemyMiniBoss", "MiniBoss01", "AnimSetEnemyMiniBoss", "MiniBoss", "MiniBoss01", "Katana", "Sword",
     ([0.35, 0.08, 0.08], [0.2, 0.2, 0.22], [0.78, 0.6, 0.45]),
     # No knockdown action: it must never be knocked down, or its reaction goal has nothing to plan.
     tuned({"MaxHealth": 200, "WeaponRange": 2.4, "CombatRange": 5.0, "MaxRunSpeed": 4.2, "MaxWalkSpeed": 1.6,
            "CriticalAllowed": False, "KnockDown": False, "KnockDownDamageDeadly": False}, MINI_BOSS), 200),
    ("EnemyBossOrochi", "BossOrochi", "AnimSetEnemyBossOrochi", "Orochi", "BossOrochi", "Katana", "TwoSwords",
     ([0.08, 0.1, 0.08], [0.14, 0.32, 0.24], [0.6, 0.7, 0.55]),
     tuned({"MaxHealth": 360, "WeaponRange": 3.0, "CombatRange": 6.0, "MaxRunSpeed": 3.5, "MaxWalkSpeed": 1.5,
            "CriticalAllowed": False, "KnockDown": False, "Invulnerable": False}, OROCHI), 1000),
]

# The enemy component that makes each template its kind; every enemy also gets its eyes and the
# link through which its agent asks whether a camera sees it.
ENEMY_COMPONENTS = {
    "EnemySwordsMan": "ComponentEnemySwordsman", "EnemySwordsManEasy": "ComponentEnemySwordsman",
    "EnemyPeasant": "ComponentEnemyPeasant", "EnemyPeasantEasy": "ComponentEnemyPeasant",
    "EnemyDoubleSwordsman": "ComponentEnemyDoubleSwordsman", "EnemyBowman": "ComponentEnemyArcher",
    "EnemyMiniBoss": "ComponentEnemyMiniBoss", "EnemyBossOrochi": "ComponentEnemyBossOrochi",
}

# How a critical blow cuts each dead-body kind: the kind's own mesh cut in two, at joints (the
# part beyond them is the cut-off piece) or by the body's mid-plane (`plane`: the body keeps the
# side the normal points to), both wounds capped. `falls` says which of (body, piece) fall with
# the death clip (the other stands where the blow found it); the piece lands `offset` from the body.
#   HLegs: through the shins, the feet stay standing;   HHead: the head and neck fly off;
#   HBody: through the waist, the legs stay standing;   VFront/VSide: halved left|right, front|back
# (`roll` turns the halves apart about the fallen body's length, so their wounds face up).
BODY_KINDS = {
    "HLegs": {"joints": ["shinL", "shinR"], "falls": (True, False), "offset": [0, 0, 0]},
    "HHead": {"joints": ["neck"], "falls": (True, True), "offset": [0.12, 0, -0.45]},
    "HBody": {"joints": ["spine"], "falls": (False, True), "offset": [0, 0, -0.25]},
    "VFront": {"plane": [1, 0, 0], "falls": (True, True), "offset": [-0.35, 0, 0], "roll": -30},
    "VSide": {"plane": [0, 0, 1], "falls": (True, True), "offset": [0.4, 0, 0.15]},
}
BODY_KINDS["H"] = BODY_KINDS["HBody"]
BODY_KINDS["V"] = BODY_KINDS["VFront"]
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


# Slot colours every kind shares unless its look says otherwise.
BASE_SLOTS = {"leather": [0.3, 0.2, 0.12], "hair": [0.08, 0.06, 0.05], "metal": [0.82, 0.85, 0.9],
              "eye": [0.04, 0.03, 0.03], "accent": [0.7, 0.12, 0.1], "trim": [0.75, 0.6, 0.28],
              "straw": [0.8, 0.68, 0.42]}


def palette(cloth, armor, skin, extra=None):
    slots = {"skin": skin, "cloth": cloth, "armor": armor}
    slots.update(BASE_SLOTS)
    slots.update(extra or {})
    return {"type": "BodyPalette", "slots": [{"slot": k, "color": v} for k, v in slots.items()]}


# ---- Looks: what each kind wears, as shapes on the rig's bones ------------------------------------
# Bone spaces (rest pose): the head's sphere is centred 0.12 above the head bone (radius 0.12,
# face toward +z); arms and legs hang down -y from their bone; the chest block spans 0..0.24 up;
# the pelvis block spans -0.06..0.10. Shapes: RoundBox (size, round), Sphere (radius), Cone (radius
# at the base -> radiusEnd at the top, length up +y), Limb (radius -> radiusEnd along +y),
# Cylinder (radius, length = height, centred).

def piece(bone, shape, slot, at=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1), **shape_fields):
    p = {"bone": bone, "shape": shape, "slot": slot, "position": list(at)}
    if any(rot):
        p["rotation"] = list(rot)
    if tuple(scale) != (1, 1, 1):
        p["scale"] = list(scale)
    for k, v in shape_fields.items():
        p[k] = list(v) if isinstance(v, tuple) else v
    return p


def mirrored(make):
    """Both sides of a symmetric piece: make(side) with side -1 (left) and +1 (right)."""
    return [make(-1), make(1)]


def face(depth=0.0, brows="hair", nose=True):
    eyes = mirrored(lambda s: piece("head", "Sphere", "eye", (s * 0.042, 0.135, 0.104 + depth), scale=(1, 0.75, 0.5),
                                    radius=0.02, segments=8))
    brow = mirrored(lambda s: piece("head", "RoundBox", brows, (s * 0.045, 0.163, 0.106 + depth), (0, 0, -s * 10),
                                    size=(0.055, 0.014, 0.02), round=0.5, segments=8))
    nose = [piece("head", "RoundBox", "skin", (0, 0.112, 0.118 + depth), size=(0.026, 0.045, 0.03), round=0.6,
                  segments=8)] if nose else []
    ears = mirrored(lambda s: piece("head", "Sphere", "skin", (s * 0.118, 0.12, 0), scale=(0.45, 1, 0.75),
                                    radius=0.028, segments=8))
    return eyes + brow + nose + ears


def fists():
    return mirrored(lambda s: piece("handL" if s < 0 else "handR", "Sphere", "skin", (0, -0.055, 0.012),
                                    scale=(1, 1, 0.8), radius=0.042, segments=10))


def hair_cap(slot="hair"):
    return [piece("head", "Sphere", slot, (0, 0.148, -0.022), scale=(1.04, 0.82, 1.0), radius=0.128, segments=12)]


def topknot():
    return [piece("head", "Limb", "hair", (0, 0.225, -0.04), (-35, 0, 0), radius=0.03, radiusEnd=0.022, length=0.1,
                  segments=8)]


def sash(slot, y=0.075, tails=True):
    band = [piece("pelvis", "Cylinder", slot, (0, y, 0), scale=(1, 1, 0.74), radius=0.168, length=0.07)]
    if tails:
        band += [piece("pelvis", "RoundBox", slot, (0.1, y - 0.1, 0.1), (8, 0, 10), size=(0.05, 0.2, 0.015), round=0.3,
                       segments=8)]
    return band


def skirt(slot, length=0.4, flare=0.26, top=0.17):
    """A robe or armour skirt hanging from the waist (clears the thighs when they swing)."""
    return [piece("pelvis", "Cone", slot, (0, 0.06 - length, 0), scale=(1, 1, 0.82), radius=flare, radiusEnd=top,
                  length=length, segments=16, follow=["thighL", "thighR"], followAmount=0.7)]


def shoulder_plates(slot, size=(0.15, 0.17, 0.14), drop=0.07):
    return mirrored(lambda s: piece("upperArmL" if s < 0 else "upperArmR", "RoundBox", slot, (s * 0.035, -drop, 0),
                                    (0, 0, s * 12), size=size, round=0.25, segments=10))


def sleeves(slot, radius=0.085):
    return mirrored(lambda s: piece("upperArmL" if s < 0 else "upperArmR", "Cone", slot, (0, -0.3, 0),
                                    radius=radius, radiusEnd=0.06, length=0.3, segments=10))


def kabuto(slot, crest="trim"):
    # The bowl sits above the brows; the neck guard flares behind the head only, clear of the face.
    bowl = [piece("head", "Sphere", slot, (0, 0.215, -0.012), scale=(1.02, 0.55, 1.02), radius=0.142, segments=12)]
    neck_guard = [piece("head", "Cone", slot, (0, 0.085, -0.085), (-12, 0, 0), scale=(1, 1, 0.7), radius=0.215,
                        radiusEnd=0.14, length=0.1, segments=16)]
    horns = mirrored(lambda s: piece("head", "RoundBox", crest, (s * 0.05, 0.3, 0.1), (0, 0, -s * 28),
                                     size=(0.018, 0.16, 0.012), round=0.4, segments=8))
    return bowl + neck_guard + horns


LOOKS = {
    # The hero: white gi under a black vest, long red headband tails and a red sash, a topknot.
    "Hero": face() + fists() + hair_cap() + topknot() + sash("accent") + [
        piece("head", "Cylinder", "accent", (0, 0.165, -0.005), (-8, 0, 0), scale=(1, 1, 1.02), radius=0.132,
              length=0.035),
        piece("head", "RoundBox", "accent", (0.03, 0.07, -0.15), (28, 0, 6), size=(0.035, 0.2, 0.012), round=0.3,
              segments=8),
        piece("head", "RoundBox", "accent", (-0.025, 0.05, -0.14), (20, 0, -8), size=(0.035, 0.24, 0.012), round=0.3,
              segments=8),
        piece("chest", "RoundBox", "armor", (0, 0.1, 0), size=(0.41, 0.28, 0.27), round=0.35, segments=12),
    ] + sleeves("cloth"),
    # Peasants: a wide straw hat, a knee robe tied with a rope, bare forearms.
    "Peasant": face() + fists() + hair_cap() + [
        piece("head", "Cone", "straw", (0, 0.19, 0), radius=0.4, radiusEnd=0.025, length=0.17, segments=20),
        piece("head", "Cylinder", "straw", (0, 0.19, 0), radius=0.4, length=0.012, segments=20),
    ] + skirt("cloth", 0.44, 0.27) + sash("straw", tails=False) + sleeves("cloth", 0.09),
    # Village lads: no hat, a headcloth, a short tunic over bare shins.
    "PeasantLow": face() + fists() + hair_cap() + topknot() + [
        piece("head", "Cylinder", "straw", (0, 0.175, -0.005), (-6, 0, 0), radius=0.131, length=0.04),
        piece("head", "RoundBox", "straw", (0.06, 0.2, -0.1), (20, 0, 30), size=(0.04, 0.09, 0.02), round=0.4),
    ] + skirt("cloth", 0.22, 0.22) + sash("straw", tails=False),
    # Swordsmen: lacquered helmet with a gold crest, shoulder plates and an armour skirt.
    "SwordsMan": face() + fists() + kabuto("armor") + shoulder_plates("armor") + skirt("armor", 0.3, 0.27, 0.18) +
    sash("cloth", tails=False) + [
        piece("chest", "RoundBox", "armor", (0, 0.11, 0.01), size=(0.42, 0.27, 0.28), round=0.3, segments=12),
        piece("chest", "RoundBox", "trim", (0, 0.2, 0.13), size=(0.3, 0.03, 0.03), round=0.4, segments=8),
    ],
    # Footsoldiers: a flat lacquered hat and a breastplate over plain clothes.
    "SwordsManLow": face() + fists() + hair_cap() + [
        piece("head", "Cone", "armor", (0, 0.2, 0), radius=0.28, radiusEnd=0.02, length=0.1, segments=18),
        piece("chest", "RoundBox", "armor", (0, 0.11, 0.01), size=(0.41, 0.26, 0.27), round=0.3, segments=12),
    ] + skirt("cloth", 0.26, 0.22) + sash("leather", tails=False),
    # Two-sword fighters: a hood with an eye slit, a scarf, two scabbards crossed on the back.
    "TwoSwordsMan": face(0.03, nose=False) + fists() + [
        piece("head", "Sphere", "cloth", (0, 0.125, -0.005), scale=(1.02, 1.08, 1.0), radius=0.13, segments=12),
        piece("head", "RoundBox", "skin", (0, 0.14, 0.1), size=(0.15, 0.045, 0.05), round=0.5, segments=10),
        piece("neck", "RoundBox", "accent", (0.02, -0.05, -0.13), (35, 0, 8), size=(0.05, 0.3, 0.015), round=0.3,
              segments=8),
        piece("chest", "Limb", "leather", (-0.22, -0.15, -0.16), (0, 0, -40), radius=0.03, radiusEnd=0.025,
              length=0.72, segments=8),
        piece("chest", "Limb", "leather", (0.22, -0.15, -0.16), (0, 0, 40), radius=0.03, radiusEnd=0.025,
              length=0.72, segments=8),
    ] + sash("accent") + mirrored(lambda s: piece("lowerArmL" if s < 0 else "lowerArmR", "Cone", "armor",
                                                 (0, -0.24, 0), radius=0.055, radiusEnd=0.05, length=0.16)),
    # Bowmen: a headband, a long quiver on the back, a short cape and a padded coat.
    "Bowman": face() + fists() + hair_cap() + topknot() + [
        piece("head", "Cylinder", "armor", (0, 0.195, -0.01), (-8, 0, 0), radius=0.128, length=0.035),
        piece("chest", "Cylinder", "leather", (0.1, 0.08, -0.17), (0, 0, -22), radius=0.065, length=0.55),
        piece("chest", "Cone", "straw", (0.21, 0.36, -0.17), (0, 0, -22), radius=0.075, radiusEnd=0.02, length=0.1),
        piece("chest", "RoundBox", "armor", (0, 0.12, -0.09), (-8, 0, 0), size=(0.44, 0.3, 0.12), round=0.4),
    ] + skirt("cloth", 0.36, 0.25) + sleeves("cloth"),
    # The mini-boss: a heavy helmet with tall horns and a red mask, broad plates, a long skirt.
    "MiniBoss01": face() + fists() + kabuto("armor", "trim") + [
        piece("head", "RoundBox", "trim", (0.07, 0.34, 0.09), (0, 0, -22), size=(0.03, 0.26, 0.02), round=0.4),
        piece("head", "RoundBox", "trim", (-0.07, 0.34, 0.09), (0, 0, 22), size=(0.03, 0.26, 0.02), round=0.4),
        piece("head", "RoundBox", "accent", (0, 0.068, 0.09), size=(0.19, 0.07, 0.07), round=0.4),
        piece("chest", "RoundBox", "armor", (0, 0.11, 0.01), size=(0.48, 0.3, 0.32), round=0.3, segments=12),
    ] + shoulder_plates("armor", (0.22, 0.22, 0.2), 0.06) + skirt("armor", 0.4, 0.32, 0.2),
    # Orochi: a serpent lord with a long white mane, swept horns, scaled plates and a cape.
    "BossOrochi": face(brows="armor") + fists() + [
        piece("head", "Sphere", "hair", (0, 0.15, -0.03), scale=(1.08, 0.9, 1.05), radius=0.13, segments=12),
        piece("head", "Cone", "hair", (0, -0.5, -0.12), (8, 0, 0), scale=(1.3, 1, 0.5), radius=0.2, radiusEnd=0.1,
              length=0.65, segments=14, rigid=True, follow=["chest"], followAmount=0.9),
        piece("head", "Limb", "trim", (0.08, 0.22, 0.02), (-50, 0, -35), radius=0.028, radiusEnd=0.008, length=0.26,
              segments=8),
        piece("head", "Limb", "trim", (-0.08, 0.22, 0.02), (-50, 0, 35), radius=0.028, radiusEnd=0.008, length=0.26,
              segments=8),
        piece("chest", "RoundBox", "armor", (0, 0.11, 0.01), size=(0.46, 0.3, 0.3), round=0.3, segments=12),
        piece("chest", "RoundBox", "accent", (0, -0.55, -0.17), (6, 0, 0), size=(0.5, 1.2, 0.03), round=0.2,
              follow=["thighL", "thighR"], followAmount=0.45),
    ] + shoulder_plates("armor", (0.2, 0.14, 0.2), 0.03) + skirt("cloth", 0.5, 0.33, 0.19) + sash("trim"),
}

# Extra slot colours and body scale per look.
LOOK_SLOTS = {
    "Hero": {"accent": [0.78, 0.1, 0.08], "hair": [0.05, 0.04, 0.04]},
    "Peasant": {"straw": [0.82, 0.7, 0.42]},
    "PeasantLow": {"straw": [0.7, 0.6, 0.36]},
    "TwoSwordsMan": {"accent": [0.45, 0.08, 0.1]},
    "Bowman": {"straw": [0.9, 0.88, 0.8]},
    "MiniBoss01": {"accent": [0.42, 0.07, 0.05], "trim": [0.85, 0.68, 0.25]},
    "BossOrochi": {"hair": [0.9, 0.9, 0.86], "accent": [0.35, 0.05, 0.12], "trim": [0.78, 0.74, 0.6]},
}
LOOK_SCALE = {"MiniBoss01": 1.15, "BossOrochi": 1.3}
LOOK_OF = {}


def rig(look, colors):
    """The shared rig dressed as `look` (an enemy type, or "Hero")."""
    node = {"name": "Rig", "template": "Rig/Humanoid", "components": [
        palette(*colors, LOOK_SLOTS.get(look)),
        {"type": "BodyDressing", "pieces": LOOKS[LOOK_OF.get(look, look)]}]}
    if look in LOOK_SCALE:
        k = LOOK_SCALE[look]
        node["scale"] = [k, k, k]
    return node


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
        # "sust": the puff of dust at the feet that a roll (and an enemy's sprint into reach) plays.
        "children": [rig(enemy_type or "Hero", colors),
                     {"name": "sust", "position": [0, 0.08, 0],
                      "components": [{"type": "ParticleEmitter", "preset": "Dust", "maxParticles": 32}]}],
    }


def dead_body(enemy_type, stem, kind, colors, library):
    cut = BODY_KINDS[kind]

    def part(name, keep_beyond, falls, offset=None, roll=0):
        renderer = {"type": "ActorRenderer", "weapon": "None", "blobShadow": False, "material": "actorOpaque"}
        if "joints" in cut:
            renderer.update(cutJoints=cut["joints"], keepBeyondJoints=keep_beyond)
        else:
            renderer["cutPlane"] = [-v if keep_beyond else v for v in cut["plane"]]
        components = [renderer]
        if falls:
            components.insert(0, {"type": "ClipPlayer", "libraries": [library], "clip": "death01", "rigRoot": "Rig",
                                  "playAutomatically": False, "wrapMode": "clampForever"})
        node = {"name": name, "components": components, "children": [rig(enemy_type, colors)]}
        if offset and any(offset):
            node["position"] = offset
        if roll:
            node["rotation"] = [0, 0, roll]
        return node

    body_falls, piece_falls = cut["falls"]
    return {"name": stem + kind, "components": [
        ACTOR_MATERIALS,
        {"type": "ComponentChoppedBody", "TransparentMaterial": "actorFade", "DiffuseMaterial": "actorOpaque"}],
            "children": [part("Body", False, body_falls, roll=cut.get("roll", 0)),
                         part("Piece", True, piece_falls, cut["offset"], -cut.get("roll", 0))]}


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


HERO_COLORS = ([0.85, 0.85, 0.82], [0.15, 0.15, 0.18], [0.86, 0.67, 0.52])


# The clip each library plays for a gallery pose (a pose its library lacks falls back to idle).
GALLERY_POSES = {
    "idle": {},
    "attack": {"Player": "attackX", "SwordsMan": "attackA", "Peasant": "attackPeasant", "DoubleSwordsMan": "attackA",
               "Archer": "bowFire", "MiniBoss": "attackA", "Orochi": "attackX"},
    "block": {lib: "blockLoop" for lib in ["Player", "SwordsMan", "Peasant", "DoubleSwordsMan", "Archer", "MiniBoss",
                                          "Orochi"]},
    "death": {lib: "death01" for lib in ["Player", "SwordsMan", "Peasant", "DoubleSwordsMan", "Archer", "MiniBoss",
                                        "Orochi"]},
}
GALLERY_SPACING = 1.6


def gallery_scene(entries, pose="idle", actors=True):
    """A developer scene with every look in a row on a plain floor, facing the camera, in `pose`
    (the gallery tool renders it; no game logic runs there). Without actors it is the empty
    backdrop the tool takes silhouettes against."""
    nodes = [
        {"name": "Environment", "rotation": [50, -30, 0], "components": [
            {"type": "Light", "color": [1.0, 0.95, 0.85], "intensity": 1.0, "ambientColor": [0.4, 0.4, 0.45]}]},
        {"name": "Camera", "position": [0, 1.5, -13.5], "rotation": [4, 0, 0], "components": [
            {"type": "Camera", "fieldOfView": 40, "nearClipPlane": 0.3, "farClipPlane": 60,
             "backgroundColor": [0.55, 0.6, 0.68, 1]}]},
        {"name": "Floor", "components": [{"type": "MeshFilter", "shape": "Floor", "size": [40, 1, 20]},
                                         {"type": "MeshRenderer", "material": "galleryFloor"}]},
        {"name": "Materials", "components": [ACTOR_MATERIALS, {"type": "MaterialLibrary", "materials": [
            {"name": "galleryFloor", "color": [0.45, 0.42, 0.38, 1]}]}]},
    ]
    for i, (look, library, weapon_kind, colors) in enumerate(entries if actors else []):
        x = (i - (len(entries) - 1) / 2) * GALLERY_SPACING
        clip = GALLERY_POSES[pose].get(library, "idle")
        nodes.append({"name": look, "position": [x, 0, 0], "rotation": [0, 180, 0], "components": [
            {"type": "ClipPlayer", "libraries": [library], "clip": clip, "rigRoot": "Rig"},
            {"type": "ActorRenderer", "weapon": weapon_kind, "weaponSocket": "weaponR", "blobShadow": False,
             "material": "actorOpaque"}, ACTOR_MATERIALS], "children": [rig(look, colors)]})
    return {"nodes": nodes}


def gallery_cuts_scene(enemy_type, library, colors):
    """Every cut a critical blow makes on one kind, fallen, seen from above the way the game's
    camera sees a fight (the gallery tool renders it)."""
    scene = gallery_scene([], actors=False)
    for n in scene["nodes"]:
        if n["name"] == "Camera":
            n["position"], n["rotation"] = [0, 3.4, -6.2], [30, 0, 0]
    stem, kinds = DEAD_BODIES[enemy_type]
    for i, kind in enumerate(kinds):
        body = dead_body(enemy_type, stem, kind, colors, library)
        for part in body["children"]:
            for c in part["components"]:
                if c["type"] == "ClipPlayer":
                    c["playAutomatically"] = True  # no critical blow activates them here
        body["position"] = [(i - (len(kinds) - 1) / 2) * 1.8, 0, -0.6]
        body["rotation"] = [0, 200, 0]
        scene["nodes"].append(body)
    return scene


def main():
    colors_by_type, library_by_type = {}, {}
    gallery = [("Hero", "Player", "Sword", HERO_COLORS)]
    for e in ENEMIES:
        node = actor(*e)
        node["components"] += [{"type": ENEMY_COMPONENTS[e[0]]}, {"type": "SensorEyes"}, {"type": "ActorRendererLink"}]
        write("Enemies/" + e[0], node)
        colors_by_type[e[1]] = e[7]
        library_by_type[e[1]] = e[3]
        gallery.append((e[1], e[3], e[6], e[7]))
    write("Player/Hero", hero(actor("Hero", None, "AnimSetPlayer", "Player", "Player", "Katana", "Sword", HERO_COLORS,
                                    {"MaxHealth": 100, "WeaponRange": 2.2, "CombatRange": 4.0, "MaxRunSpeed": 4.5,
                                     "MaxWalkSpeed": 1.5, "RollDistance": 4}, 0, is_player=True)))
    for enemy_type, (stem, kinds) in DEAD_BODIES.items():
        for kind in kinds:
            write("Enemies/" + stem + kind, dead_body(enemy_type, stem, kind, colors_by_type[enemy_type],
                                                      library_by_type[enemy_type]))
    scenes = {"gallery": gallery_scene(gallery), "gallery_empty": gallery_scene(gallery, actors=False)}
    scenes["gallery_cuts"] = gallery_cuts_scene("Peasant", library_by_type["Peasant"], colors_by_type["Peasant"])
    for pose in GALLERY_POSES:
        if pose != "idle":
            scenes["gallery_" + pose] = gallery_scene(gallery, pose)
    for name, scene in scenes.items():
        with open(os.path.join(ROOT, "content", "scenes", name + ".json"), "w") as f:
            json.dump(scene, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
