#!/usr/bin/env python3
"""Writes the playable scenes the game's flows load by name: "tutorial", "level01" ... "level07"
and "dojo" (content/scenes/<name>.json), and appends them to content/scenes/build.json after the
scenes already listed (the menus' order and "Loading" at index 1 stay as they are).
    python3 tools/levels/make_levels.py
Each story level is a straight course of two to four game zones (see level_kit.py); the enemy mix
grows from level to level, level04 ends with the mini-boss and level07 with the boss."""
import json
import math
import os

import dressing
import world_objects as wo
from level_kit import BODY_KINDS, HUD_LAYER, Level, barrel, hud, hud_extras, lever, marker, materials, pause_panel, ref, widget

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCENES = os.path.join(ROOT, "content", "scenes")


# ---------------------------------------------------------------------------------------------
# A game zone on the course: its volume, the hero's spawn point, one spawn zone across the centre
# line and what else the zone holds.
# ---------------------------------------------------------------------------------------------
def zone(L, z0, z1, width, points, rounds=None, fight_at=0.3, locks=True, lever_gate=False, barrels=(),
         exit_to=None, last_mission=False, objects=()):
    """points: (kind, x, ahead, difficulty) spawn points, `ahead` metres past the spawn strip.
    objects: world objects as world_objects.py builds them, each a function of the zone's centre
    z (their positions are local to the zone).
    rounds: None for simple mode, else [(delay, min_alive, [(kind, delay, point index or None,
    key enemy)])]."""
    zid = L.new_id("zone")
    zc = (z0 + z1) / 2
    spawn_player = L.new_id("spawnPlayer")
    L.add(dict(marker(spawn_player, "SpawnPlayer", [0, L.ground(z0 + 2), z0 + 2]),
               components=[{"type": "SpawnPointPlayer"}]))
    strip_z = z0 + fight_at * (z1 - z0)

    point_ids = []
    for kind, x, ahead, difficulty in points:
        pid = L.new_id("spawnEnemy")
        L.add(dict(marker(pid, "SpawnEnemy" + kind, [x, L.ground(strip_z + ahead), strip_z + ahead], 180),
                   components=[{"type": "SpawnPointEnemy", "EnemyType": kind, "Difficulty": difficulty}]))
        point_ids.append(pid)

    sz_fields = {"SpawnPoints": [ref(p) for p in point_ids]}
    if rounds is None:
        counts = {}
        for kind, _, _, _ in points:
            counts[kind] = counts.get(kind, 0) + 1
    else:
        counts = {}
        out = []
        for delay, min_alive, spawns in rounds:
            entries = []
            for kind, sdelay, point, key in spawns:
                counts[kind] = counts.get(kind, 0) + 1
                e = {"EnemyType": kind, "SpawnDelay": sdelay}
                if point is not None:
                    e["SpawnPoint"] = [ref(point_ids[point])]
                if key:
                    e["WhenKilledStopSpawn"] = True
                entries.append(e)
            out.append({"SpawnDelay": delay, "MinEnemiesFomLastRound": min_alive, "Spawns": entries})
        sz_fields["SpawnRounds"] = out
    for kind, n in counts.items():
        L.need(kind, n)

    if locks:
        sz_fields["LockIn"] = ref(L.padlock(strip_z - 3.2, width))
        if not lever_gate:
            sz_fields["LockOut"] = ref(L.padlock(z1 - 0.6, width))
    sid = L.new_id("spawnZone")
    children = [{"id": sid, "name": "SpawnZone", "position": [0, 0, strip_z - zc], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [width, 4, 3], "center": [0, 2, 0]},
        dict({"type": "SpawnZone"}, **sz_fields)]}]

    comp = {"type": "GameZone", "PlayerSpawn": ref(spawn_player), "SpawnZones": [ref(sid)]}
    if lever_gate:
        gate = L.lever_gate(z1 - 0.6, width)
        lid = L.new_id("lever")
        children += lever(lid, [1.3, 0.5, (z1 - 2.4) - zc], [gate])
        comp["InteractionObjects"] = [ref(lid)]
    zc_objects = [make(zc) for make in objects]
    for nodes, kind in zc_objects:
        children += nodes
        if kind == "interaction":
            comp.setdefault("InteractionObjects", []).append(ref(nodes[0]["id"]))
    if barrels or any(kind == "breakable" for _, kind in zc_objects):
        ids = []
        for x, z in barrels:
            bid = L.new_id("barrel")
            children.append(barrel(bid, [x, L.ground(z), z - zc]))
            ids.append(bid)
        ids += [nodes[0]["id"] for nodes, kind in zc_objects if kind == "breakable"]
        comp["BreakableObjects"] = [ref(b) for b in ids]
    if exit_to:
        # The exit lies past the zone's last gate, in a short alcove: nobody stands in it when the
        # fight ends and it switches on.
        L.floor(z1, z1 + 5, width, "stone")
        L.side_walls(z1, z1 + 5, width)
        L.end_wall(z1 + 5, width)
        eid = L.new_id("exit")
        L.add({"id": eid, "name": "LevelExit", "position": [0, 0, z1 + 2.5], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [4, 3, 2], "center": [0, 1.5, 0]},
            {"type": "LoadNextLevel", "NextLevel": exit_to, "LastMission": last_mission, "Delay": 1}]})
        comp["LoadNextLevel"] = ref(eid)
        torii(L, z1 + 2.5)
    L.add({"id": zid, "name": "GameZone%d" % len(L.zones), "position": [0, 0, zc], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [width, 4, z1 - z0 - 0.4], "center": [0, 2, 0]}, comp],
        "children": children})
    L.zones.append(zid)
    return zid


def yard_bell(L, pos):
    """The bell of level02's yard; ringing it lights the lantern beside it."""
    lit = L.new_id("bellLantern")
    nodes, kind = wo.bell(L.new_id("bell"), pos, [lit])
    nodes.append({"id": lit, "name": "BellLantern", "active": False, "position": [pos[0] + 1.2, 1.6, pos[2]],
                  "components": [{"type": "MeshFilter", "shape": "Box", "size": [0.4, 0.5, 0.4]},
                                 {"type": "MeshRenderer", "material": "embers"}]})
    return nodes, kind


def stall(L, x, z, length=2.6):
    """A market stall against a side wall: a waist-high counter under an awning on posts."""
    L.solid("StallCounter", [x, 0.45, z], [1.0, 0.9, length], "wood")
    out = 1 if x > 0 else -1
    for dz in (-length / 2 + 0.1, length / 2 - 0.1):
        L.prop("StallPost", [x + out * 0.45, 1.25, z + dz], [0.1, 2.5, 0.1], "wood")
    L.prop("StallAwning", [x + out * 0.3, 2.45, z], [1.1, 0.06, length + 0.2], "roof", rot=[0, 0, -out * 14])
    for dz in (-0.6, 0.2, 0.8):
        L.prop("StallGoods", [x - out * 0.1, 0.98, z + dz], [0.5, 0.16, 0.4], "hay")


def crates(L, x, z):
    """A stack of crates: two side by side and one on top, turned a little off the course."""
    L.solid("Crate", [x, 0.5, z], [1.8, 1.0, 1.0], "wood", rot=[0, 8, 0])
    L.prop("CrateTop", [x + 0.2, 1.35, z + 0.05], [0.8, 0.7, 0.8], "wood", rot=[0, 20, 0])


def torii(L, z):
    """The gate over the level exit (decoration)."""
    for x in (-2.2, 2.2):
        L.pillar("ToriiPost", [x, z], 3.6, 0.22, "torii")
    L.prop("ToriiBeam", [0, 3.7, z], [6.0, 0.3, 0.4], "torii")
    L.prop("ToriiTie", [0, 3.2, z], [4.8, 0.2, 0.3], "torii")


# ---------------------------------------------------------------------------------------------
# The scene around the course: environment, camera, effects, mission, hero, HUD, sound table.
# ---------------------------------------------------------------------------------------------
def finish(L, start_z, released_level, music=("action1", "ambi_quiet1"), dojo=False):
    p = L.palette
    mats = materials(p)
    mats.append({"name": "torii", "color": p.get("torii", [0.7, 0.16, 0.1, 1])})
    mats.append({"name": "embers", "color": [0.95, 0.35, 0.08, 1]})
    head = [
        {"name": "Environment", "rotation": p.get("sun", [50, -30, 0]), "components": [
            {"type": "MaterialLibrary", "materials": mats},
            {"type": "Light", "color": p["light"], "intensity": p.get("intensity", 1.0), "ambientColor": p["ambient"],
             "fogEnabled": True, "fogColor": p["fog"][:3], "fogStart": p.get("fogStart", 25),
             "fogEnd": p.get("fogEnd", 70)}]},
        {"name": "CameraRig", "position": [0, 5, start_z - 7], "rotation": [16, 0, 0], "components": [
            {"type": "ClipPlayer", "playAutomatically": False},
            {"type": "CameraBehaviour", "Target": ref("hero")}], "children": [
            {"id": "mainCamera", "name": "Main Camera", "components": [
                {"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.3, "farClipPlane": 120,
                 "backgroundColor": p["fog"]},
                {"type": "AudioListener"},
                {"type": "ClipPlayer", "libraries": ["Camera"], "playAutomatically": False}]}]},
        {"name": "CombatEffects", "components": [
            dict({"type": "CombatEffectsManager"}, **{pool: {"Template": "Effects/" + pool}
                                                      for pool in ["Blood", "BloodBig", "BlockHit", "BlockBreak",
                                                                   "Critical", "Knockdown", "Spawn", "Disappear",
                                                                   "Whirl", "Roll"]})]},
        {"name": "SpriteEffects", "components": [
            {"type": "SpriteBatch", "material": "effects"}, {"type": "SpriteEffectsManager"}]},
        {"name": "Projectiles", "components": [{"type": "ProjectileManager", "Arrow": "Effects/Arrow"}]},
        {"name": "Sounds", "components": [{
            "type": "SoundDataManager", "ControlSounds": ["Ui/click1", "Ui/click2", "Ui/click3"],
            "KnockDownSound": "Sfx/knockdown", "FatalitySound": "Sfx/fatality", "KatanaOnSound": "Sfx/katana_on",
            "KatanaOffSound": "Sfx/katana_off", "ShopBuyHealth": "Ui/buy_health", "ShopBuySword": "Ui/buy_sword",
            "ShopBuyCombo": "Ui/buy_combo", "ActionFilename": music[0], "CalmFilename": music[1]}]},
        {"name": "Settings", "components": [
            {"type": "CheckOptions"}, {"type": "ButtonSettings", "releasedLevel": released_level}]},
    ]
    kinds = sorted(L.pools)
    zone_type_refs = [ref(z) for z in L.zones]
    tail = [
        {"id": "mission", "name": "Mission", "components": [
            {"type": "AudioSource", "loop": True, "group": "Music"},
            {"type": "Mission", "GameZones": zone_type_refs, "Music": ref("mission"),
             "HumansCache": [{"EnemyType": k, "MaxCount": L.pools[k]} for k in kinds],
             "DeadBodies": [{"EnemyType": k, "MaxCount": 1 if dojo else 2} for k in kinds if k in BODY_KINDS]}]},
        {"id": "hero", "name": "Hero", "template": "Player/Hero", "position": [0, 0, start_z],
         # Further back and higher than the rig's default: a group closing in is on screen before
         # it strikes.
         "components": [{"type": "CameraOffsetBehaviour", "DefaultOffset": [0, 9, -6]}]},
        # The HUD's frame sits far below the level, out of the level camera's reach.
        hud(HUD_LAYER),
        pause_panel(),
    ] + hud_extras() + [
        # A level started directly carries its own Game; one alive from an earlier scene makes
        # this one remove itself.
        {"name": "Game", "components": [{"type": "Game"}]},
    ]
    return {"nodes": head + L.nodes + tail}


PALETTES = {
    # Warm morning in a village.
    "village": {"outskirts": True, "tex": {"floor": "earth", "wall": "plaster"}, "roof": [0.36, 0.28, 0.22, 1], "floor": [0.78, 0.72, 0.6, 1], "dirt": [0.72, 0.62, 0.46, 1], "wall": [0.82, 0.74, 0.6, 1],
                "stone": [0.62, 0.6, 0.58, 1], "wood": [0.6, 0.45, 0.3, 1], "gatewood": [0.5, 0.34, 0.2, 1],
                "light": [1.0, 0.95, 0.82], "ambient": [0.36, 0.36, 0.4], "fog": [0.66, 0.7, 0.76, 1]},
    # Grey castle courts under clouds.
    "castle": {"outskirts": True, "tex": {"wall": "blocks"}, "cloth": [0.12, 0.16, 0.36, 1], "house": [0.78, 0.78, 0.76, 1], "roof": [0.2, 0.22, 0.26, 1], "floor": [0.62, 0.63, 0.66, 1], "dirt": [0.55, 0.52, 0.48, 1], "wall": [0.58, 0.56, 0.55, 1],
               "stone": [0.5, 0.52, 0.56, 1], "wood": [0.42, 0.32, 0.24, 1], "gatewood": [0.36, 0.24, 0.16, 1],
               "light": [0.88, 0.9, 0.98], "ambient": [0.32, 0.34, 0.4], "fog": [0.5, 0.54, 0.6, 1]},
    # Orange dusk over bridges and ditches.
    "dusk": {"tex": {"floor": "grass"}, "leaves": [0.34, 0.46, 0.22, 1], "bamboo": [0.62, 0.66, 0.34, 1],
             "water": [0.16, 0.34, 0.5, 1], "house": [0.8, 0.66, 0.52, 1], "roof": [0.3, 0.2, 0.18, 1], "floor": [0.8, 0.92, 0.6, 1], "dirt": [0.58, 0.44, 0.32, 1], "wall": [0.7, 0.55, 0.42, 1],
             "stone": [0.6, 0.52, 0.48, 1], "wood": [0.52, 0.34, 0.22, 1], "gatewood": [0.42, 0.26, 0.16, 1],
             "light": [1.0, 0.72, 0.5], "ambient": [0.34, 0.28, 0.32], "fog": [0.78, 0.56, 0.44, 1],
             "sun": [30, -60, 0]},
    # Blue night in the temple, lanterns lit.
    "night": {"outskirts": True, "tex": {"wall": "plaster"}, "house": [0.5, 0.5, 0.58, 1], "roof": [0.14, 0.14, 0.2, 1], "floor": [0.5, 0.52, 0.6, 1], "dirt": [0.42, 0.42, 0.48, 1], "wall": [0.48, 0.46, 0.52, 1],
              "stone": [0.44, 0.46, 0.54, 1], "wood": [0.36, 0.28, 0.26, 1], "gatewood": [0.3, 0.2, 0.16, 1],
              "light": [0.62, 0.7, 0.95], "ambient": [0.22, 0.24, 0.34], "fog": [0.16, 0.18, 0.28, 1],
              "fogStart": 18, "fogEnd": 55, "intensity": 0.9},
    # Red sky over the last fortress.
    "blood": {"outskirts": True, "tex": {"wall": "blocks", "floor": "blocks"}, "cloth": [0.5, 0.06, 0.05, 1], "house": [0.42, 0.32, 0.3, 1], "roof": [0.12, 0.08, 0.08, 1], "floor": [0.6, 0.5, 0.48, 1], "dirt": [0.5, 0.38, 0.34, 1], "wall": [0.52, 0.4, 0.38, 1],
              "stone": [0.46, 0.4, 0.42, 1], "wood": [0.34, 0.22, 0.2, 1], "gatewood": [0.3, 0.16, 0.12, 1],
              "light": [1.0, 0.6, 0.5], "ambient": [0.3, 0.2, 0.22], "fog": [0.5, 0.22, 0.2, 1],
              "sun": [35, 20, 0], "torii": [0.15, 0.12, 0.12, 1]},
    # The training yard at noon: pale sand, white walls, high sun.
    "yard": {"tex": {"floor": "earth", "wall": "plaster"}, "cloth": [0.9, 0.88, 0.8, 1], "floor": [0.86, 0.8, 0.66, 1], "dirt": [0.8, 0.72, 0.56, 1], "wall": [0.9, 0.88, 0.82, 1],
             "stone": [0.66, 0.64, 0.6, 1], "wood": [0.56, 0.4, 0.26, 1], "gatewood": [0.46, 0.3, 0.18, 1],
             "light": [1.0, 0.98, 0.92], "ambient": [0.4, 0.42, 0.46], "fog": [0.72, 0.8, 0.88, 1],
             "sun": [62, -20, 0], "leaves": [0.36, 0.5, 0.26, 1], "fogStart": 30, "fogEnd": 90},
    # The outer gate in a storm: green-grey stone, dark timber, low cloud.
    "gate": {"tex": {"wall": "blocks", "floor": "earth"}, "rock": [0.62, 0.62, 0.64, 1], "house": [0.56, 0.58, 0.56, 1], "roof": [0.16, 0.2, 0.2, 1], "floor": [0.92, 0.96, 1.0, 1], "dirt": [0.86, 0.9, 0.96, 1], "wall": [0.46, 0.5, 0.5, 1],
             "stone": [0.4, 0.44, 0.46, 1], "wood": [0.3, 0.26, 0.22, 1], "gatewood": [0.26, 0.2, 0.16, 1],
             "light": [0.78, 0.84, 0.9], "ambient": [0.26, 0.3, 0.32], "fog": [0.38, 0.44, 0.46, 1],
             "fogStart": 16, "fogEnd": 60, "intensity": 0.85, "sun": [55, 40, 0], "leaves": [0.2, 0.3, 0.22, 1],
             "torii": [0.2, 0.22, 0.24, 1]},
    # The burning town: soot-dark timber under a smoky amber sky.
    "embers": {"outskirts": True, "tex": {"wall": "plaster"}, "house": [0.36, 0.28, 0.24, 1], "roof": [0.1, 0.08, 0.07, 1], "floor": [0.56, 0.48, 0.42, 1], "dirt": [0.46, 0.38, 0.32, 1], "wall": [0.4, 0.32, 0.28, 1],
               "stone": [0.42, 0.38, 0.36, 1], "wood": [0.24, 0.18, 0.14, 1], "gatewood": [0.2, 0.14, 0.1, 1],
               "light": [1.0, 0.64, 0.36], "ambient": [0.3, 0.22, 0.2], "fog": [0.56, 0.36, 0.24, 1],
               "fogStart": 14, "fogEnd": 55, "sun": [25, 70, 0], "leaves": [0.28, 0.24, 0.14, 1]},
    # The dojo hall: polished boards.
    "dojo": {"tex": {"floor": "boards", "wall": "plaster"}, "cloth": [0.62, 0.1, 0.08, 1], "floor": [0.86, 0.7, 0.5, 1], "dirt": [0.7, 0.6, 0.5, 1], "wall": [0.9, 0.84, 0.72, 1],
             "stone": [0.56, 0.52, 0.5, 1], "wood": [0.44, 0.3, 0.2, 1], "gatewood": [0.4, 0.26, 0.16, 1],
             "light": [1.0, 0.93, 0.8], "ambient": [0.4, 0.36, 0.34], "fog": [0.3, 0.24, 0.2, 1]},
}


def E(kind, x, ahead, difficulty="Easy"):
    return (kind, x, ahead, difficulty)


def tutorial():
    """A short, safe yard: two weak peasants, then two weak swordsmen, then the exit."""
    L = Level("tutorial", PALETTES["yard"])
    W = 14
    L.courtyard(0, 26, W, pillars=False)
    # Raised beds under the trees along both walls, and a low wall near the far end with a gate
    # on the centre line: the yard narrows to the corridor instead of being one box.
    for sx in (-1, 1):
        L.terrace(3, 24, W, 0.28, "stone", *sorted((sx * 5.0, sx * W / 2)))
    L.trees(4, 24, W / 2 - 1.2, 9)
    for sx in (-1, 1):
        L.low_wall(*sorted((sx * 2.2, sx * W / 2)), 22.5)
    zone(L, 0, 26, W, [E("PeasantLow", -2, 7), E("PeasantLow", 2, 8)], locks=False,
         barrels=[(-4, 14), (4.5, 18)])
    L.corridor(26, 44, 8, "dirt")
    zone(L, 26, 44, 8, [E("SwordsManLow", -1.5, 7), E("SwordsManLow", 1.5, 8, "Normal")], locks=False,
         exit_to="Comics01")
    L.solid("FenceStart", [0, 0.4, -0.25], [W + 1, 0.8, 0.5], "wall")
    dressing.banners(L, 10)
    dressing.village(L)
    dressing.training_posts(L)
    scene = finish(L, 2, 1, ("action2", "ambi_quiet2"))
    scene["nodes"] += tutorial_captions()
    return L, scene


def tutorial_captions():
    """What each control does, written beside its picture; HudCaption keeps each caption on its
    picture's edge at every screen size (the shop is the heart of the health frame)."""
    def caption(field, text, element, side):
        pivot = {"Above": [0.5, 0], "Below": [0.5, 1], "Left": [1, 0.5], "Right": [0, 0.5]}[side]
        align = {"Above": "MiddleCenter", "Below": "MiddleCenter", "Left": "MiddleRight", "Right": "MiddleLeft"}[side]
        return {"id": "caption_" + field, "name": "Caption_" + field, "components": [
            widget("UiLabel", [0.5, 0.5], [0, 0], [220, 36], 30, pivot=pivot, text=text, fontSize=24,
                   color=[1, 0.92, 0.7, 1], alignment=align),
            {"type": "HudCaption", "element": element, "side": side}]}
    labels = [("direction", "Direction", "Joystick", "Above"),
              ("lightattack", "Light Attack", "ButtonX", "Left"),
              ("heavyattack", "Heavy Attack", "ButtonY", "Left"),
              ("dodge", "Dodge", "ButtonRoll", "Left"),
              ("shop", "Shop", "ButtonShop", "Below"),
              ("pause", "Pause", "ButtonInGameMenu", "Left")]
    fields = {field: ref("caption_" + field) for field, _, _, _ in labels}
    return [{"id": "tutorialCaptions", "name": "TutorialCaptions",
             "components": [dict({"type": "TranslationsTutorial"}, **fields)],
             "children": [caption(*l) for l in labels]}]


def level01():
    """The village: a market courtyard of peasants, then the square where the first swordsmen wait."""
    L = Level("level01", PALETTES["village"])
    L.courtyard(0, 30, 16)
    L.trees(6, 26, 6.0, 10)
    # Market stalls between the wall pillars: counters to fight round.
    for sx in (-1, 1):
        stall(L, sx * 5.4, 24)
    zone(L, 0, 30, 16, [E("PeasantLow", -3, 7), E("Peasant", 0, 9), E("PeasantLow", 3, 7),
                        E("Peasant", 5, 10, "Hard")], barrels=[(-5, 20), (5, 21.2), (-4.3, 23.4)],
         objects=[lambda zc: wo.dummy(L.new_id("dummy"), [5, 0, 5 - zc])])
    L.cross_wall(30, 16, 5)
    L.courtyard(30, 62, 18)
    # The square: a row of pillars across it with a wide gap on the centre line (a choke the hero
    # can hold against the group beyond), and the raised terrace at its far end where the
    # swordsmen wait.
    L.pillar_row(41, [-5.6, -2.6, 2.6, 5.6], 3.0, 0.38, "wood")
    L.terrace(52, 59, 18, 0.28, "stone")
    L.terrace(54, 57, 18, 0.56, "stone", -3.5, 3.5)
    zone(L, 30, 62, 18, [E("Peasant", -4, 7), E("SwordsManLow", 0, 10), E("Peasant", 4, 7),
                         E("SwordsMan", 0, 12, "Normal")], exit_to="Comics02", barrels=[(6, 50), (-6, 52)])
    L.solid("FenceStart", [0, 0.4, -0.25], [17, 0.8, 0.5], "wall")
    dressing.village(L)
    return L, finish(L, 2, 1)


def level02():
    """The castle gatehouse: a corridor of gates, an inner yard, and a barracks fought in rounds."""
    L = Level("level02", PALETTES["castle"])
    L.corridor(0, 24, 7, "floor")
    zone(L, 0, 24, 7, [E("Peasant", -1.5, 6), E("Peasant", 1.5, 7), E("SwordsManLow", 0, 9, "Normal")])
    L.courtyard(24, 52, 18)
    # A low parapet across the inner yard with three openings: the middle one for the course,
    # one by each wall to flank through.
    for sx in (-1, 1):
        L.low_wall(*sorted((sx * 3.0, sx * 6.6)), 36.5)
    zone(L, 24, 52, 18, [E("SwordsMan", -3, 8), E("Peasant", 3, 7), E("Peasant", 0, 10),
                         E("SwordsMan", 4, 11, "Hard")], barrels=[(-6.5, 42), (6.5, 44), (6, 46)],
         objects=[lambda zc: yard_bell(L, [-7, 0, 48 - zc])])
    L.cross_wall(52, 18, 6)
    L.corridor(52, 80, 9, "floor")
    zone(L, 52, 80, 9, [E("SwordsMan", -2.5, 8), E("Peasant", 2.5, 8), E("SwordsMan", 0, 11)],
         rounds=[(0, 0, [("Peasant", 0, None, False), ("Peasant", 0.4, None, False)]),
                 (8, 1, [("SwordsMan", 0, 0, False), ("Peasant", 0.5, 1, False)]),
                 (8, 1, [("SwordsMan", 0, 2, False), ("SwordsMan", 0.8, None, False)])],
         exit_to="Comics03")
    L.solid("FenceStart", [0, 0.4, -0.25], [8, 0.8, 0.5], "wall")
    dressing.crenellations(L)
    dressing.banners(L)
    return L, finish(L, 2, 2, ("action2", "ambi_quiet1"))


def level03():
    """The river ditch at dusk: bowmen on the far side, bridges over ramps, a lever-held gate."""
    L = Level("level03", PALETTES["dusk"])
    L.courtyard(0, 24, 14, pillars=False)
    # Banks raised along both walls, under the trees.
    for sx in (-1, 1):
        L.terrace(2, 22, 14, 0.28, "stone", *sorted((sx * 5.4, sx * 7)))
    L.trees(3, 22, 5.8, 8)
    zone(L, 0, 24, 14, [E("SwordsMan", -2, 8), E("Peasant", 2, 7), E("Peasant", 0, 10, "Normal")],
         lever_gate=True, barrels=[(-5, 16), (5, 17)])
    end = L.bridge(24)
    zone(L, 24, end, 22, [E("Bowman", -1.2, 13), E("Bowman", 1.2, 14), E("SwordsMan", 0, 8),
                          E("SwordsMan", -1, 10, "Normal")], fight_at=0.2, locks=False)
    L.courtyard(end, end + 28, 16)
    zone(L, end, end + 28, 16, [E("SwordsMan", -3, 8), E("Bowman", 0, 12), E("SwordsMan", 3, 8),
                                E("Bowman", 5, 13, "Hard")], exit_to="Comics04", barrels=[(-6, end + 20)])
    L.solid("FenceStart", [0, 0.4, -0.25], [15, 0.8, 0.5], "wall")
    dressing.river(L)
    dressing.bamboo(L)
    return L, finish(L, 2, 3, ("action1", "ambi_quiet2"))


def level04():
    """The mountain fort: corridors and a yard, then the mini-boss in the keep with his guards."""
    L = Level("level04", PALETTES["gate"])
    L.corridor(0, 22, 7, "dirt")
    zone(L, 0, 22, 7, [E("Peasant", -1.5, 6), E("SwordsMan", 1.5, 8), E("Bowman", 0, 12, "Normal")],
         objects=[lambda zc: wo.fire_pit(L.new_id("fire"), [2.3, 0, 17 - zc], (2.2, 1.2, 2.2))])
    L.courtyard(22, 50, 18)
    zone(L, 22, 50, 18, [E("SwordsMan", -3, 8), E("SwordsMan", 3, 8), E("Bowman", -5, 13), E("Peasant", 0, 9)],
         lever_gate=True, barrels=[(-7, 40), (7, 42)],
         objects=[lambda zc: wo.trap(L.new_id("trap"), [-6, 0, 44 - zc], 2.4, L.new_id("spikes"))])
    L.courtyard(50, 84, 20)
    # The keep: pillars across it where the hero meets the mini-boss's guards, and the lord's
    # dais at the far end.
    L.pillar_row(62, [-6.2, -3.0, 3.0, 6.2], 3.2, 0.42, "stone")
    L.terrace(74, 81, 20, 0.28, "stone")
    L.terrace(76, 79, 20, 0.56, "stone", -4.5, 4.5)
    zone(L, 50, 84, 20, [E("SwordsMan", -3, 8), E("SwordsMan", 3, 8)],
         rounds=[(0, 0, [("MiniBoss01", 0, None, True), ("SwordsMan", 0.6, None, False)]),
                 (10, 1, [("Peasant", 0, None, False), ("Peasant", 0.3, None, False)]),
                 (12, 1, [("SwordsMan", 0, None, False)])],
         fight_at=0.25, exit_to="Comics05")
    L.solid("FenceStart", [0, 0.4, -0.25], [8, 0.8, 0.5], "wall")
    dressing.crenellations(L)
    dressing.boulders(L, snow=True)
    return L, finish(L, 2, 4, ("action2", "ambi_quiet2"))


def level05():
    """The temple at night: double swordsmen join in; four zones of lantern-lit yards and halls."""
    L = Level("level05", PALETTES["night"])
    L.courtyard(0, 24, 14)
    zone(L, 0, 24, 14, [E("SwordsMan", -2, 7), E("TwoSwordsMan", 2, 9)], barrels=[(-5, 18)],
         objects=[lambda zc: wo.teleport(L.new_id("teleport"), [-4.5, 0, 12 - zc], [3.5, 0, 21 - zc])])
    L.corridor(24, 44, 7, "floor")
    zone(L, 24, 44, 7, [E("Bowman", -1.5, 10), E("SwordsMan", 1.5, 7), E("Peasant", 0, 8, "Normal")],
         lever_gate=True)
    end = L.bridge(44, 6, 1.2, 5, 10)
    zone(L, 44, end, 22, [E("TwoSwordsMan", 0, 9), E("Bowman", -1.2, 13), E("Bowman", 1.2, 14)],
         fight_at=0.2, locks=False)
    L.courtyard(end, end + 30, 18)
    # The temple yard: raised walks along both walls and a low wall across its middle, open on
    # the centre line and by the walks.
    for sx in (-1, 1):
        L.terrace(end + 3, end + 27, 18, 0.28, "stone", *sorted((sx * 6.0, sx * 9)))
        L.low_wall(*sorted((sx * 2.6, sx * 5.2)), end + 16)
    zone(L, end, end + 30, 18, [E("TwoSwordsMan", -3, 8), E("SwordsMan", 3, 8)],
         rounds=[(0, 0, [("TwoSwordsMan", 0, None, False), ("SwordsMan", 0.5, None, False)]),
                 (8, 1, [("Bowman", 0, None, False), ("TwoSwordsMan", 0.5, None, False)])],
         exit_to="Comics06", barrels=[(-7, end + 22), (7, end + 24)])
    L.solid("FenceStart", [0, 0.4, -0.25], [15, 0.8, 0.5], "wall")
    dressing.shrine_gates(L)
    return L, finish(L, 2, 5)


def level06():
    """The burning town: narrow streets of double swordsmen and bowmen, a gate on a lever."""
    L = Level("level06", PALETTES["embers"])
    L.corridor(0, 20, 8, "dirt")
    zone(L, 0, 20, 8, [E("TwoSwordsMan", -1.5, 7), E("Peasant", 1.5, 6), E("Peasant", 0, 9, "Normal")])
    L.courtyard(20, 46, 16)
    zone(L, 20, 46, 16, [E("Bowman", -5, 12), E("Bowman", 5, 12), E("TwoSwordsMan", 0, 8),
                         E("SwordsMan", -2, 9)], lever_gate=True, barrels=[(-6, 36), (6, 38), (6.5, 40)])
    L.corridor(46, 70, 8, "dirt")
    zone(L, 46, 70, 8, [E("SwordsMan", -2, 7), E("TwoSwordsMan", 2, 8)],
         rounds=[(0, 0, [("SwordsMan", 0, None, False), ("TwoSwordsMan", 0.5, None, False)]),
                 (6, 1, [("TwoSwordsMan", 0, None, False), ("SwordsMan", 0.5, None, False)])],
         objects=[lambda zc: wo.fire_pit(L.new_id("fire"), [-2.6, 0, 64 - zc], (2.4, 1.2, 2.4))])
    L.courtyard(70, 100, 20)
    # Crates stacked in the square, to fight round while the bowmen shoot from the far side.
    for x, z in [(-5, 84), (5, 84.5), (-2.6, 90.5), (3.2, 95)]:
        crates(L, x, z)
    zone(L, 70, 100, 20, [E("TwoSwordsMan", -3, 8), E("TwoSwordsMan", 3, 8), E("Bowman", -6, 14),
                          E("Bowman", 6, 14), E("SwordsMan", 0, 11, "Normal")], exit_to="Comics07")
    L.solid("FenceStart", [0, 0.4, -0.25], [9, 0.8, 0.5], "wall")
    dressing.burning(L)
    return L, finish(L, 2, 6, ("action2", "ambi_quiet1"))


def level07():
    """The last fortress under a red sky: every kind of enemy, and the boss in the great yard."""
    L = Level("level07", PALETTES["blood"])
    L.corridor(0, 22, 8, "floor")
    zone(L, 0, 22, 8, [E("TwoSwordsMan", -1.5, 7), E("SwordsMan", 1.5, 7), E("Bowman", 0, 12, "Normal")])
    end = L.bridge(22, 5, 1.6, 6, 10)
    zone(L, 22, end, 22, [E("Bowman", -1.2, 13), E("Bowman", 1.2, 14), E("SwordsMan", 0, 9)],
         fight_at=0.2, locks=False)
    L.courtyard(end, end + 26, 16)
    # Two rows of pillars across the yard: the double swordsmen come through the gaps.
    L.pillar_row(end + 11, [-5.2, -2.4, 2.4, 5.2], 3.2, 0.4, "stone")
    L.pillar_row(end + 20, [-3.8, 3.8], 3.2, 0.4, "stone")
    zone(L, end, end + 26, 16, [E("TwoSwordsMan", -3, 8), E("TwoSwordsMan", 3, 8), E("SwordsMan", 0, 10)],
         lever_gate=True, barrels=[(-6, end + 18), (6, end + 19)])
    z0 = end + 26
    L.courtyard(z0, z0 + 40, 24, lanterns=True)
    # The boss yard ends in a stepped dais before the last gate.
    L.terrace(z0 + 30, z0 + 37, 24, 0.28, "stone")
    L.terrace(z0 + 32, z0 + 35, 24, 0.56, "stone", -5, 5)
    zone(L, z0, z0 + 40, 24, [E("SwordsMan", -4, 9), E("SwordsMan", 4, 9)],
         rounds=[(0, 0, [("BossOrochi", 0, None, True)]),
                 (6, 0, [("Peasant", 0, None, False), ("Peasant", 0.4, None, False)]),
                 (15, 0, [("SwordsMan", 0, None, False), ("Bowman", 0.5, None, False)])],
         fight_at=0.25, exit_to="comics08", last_mission=True,
         objects=[lambda zc: wo.music_volume(L.new_id("music"), [0, 0, z0 + 3 - zc], 24, "action2"),
                  lambda zc: wo.camera_volume(L.new_id("camera"), [0, 0, z0 + 22 - zc], (24, 4, 34),
                                              (0, 11, -7))])
    L.solid("FenceStart", [0, 0.4, -0.25], [9, 0.8, 0.5], "wall")
    dressing.crenellations(L)
    dressing.braziers(L)
    dressing.banners(L, 12)
    return L, finish(L, 2, 7, ("action1", "ambi_quiet2"))


def dojo():
    """One square hall; survival rounds grow from peasants to double swordsmen and the mini-boss."""
    L = Level("dojo", PALETTES["dojo"])
    W = 22
    L.floor(-W / 2, W / 2, W, "floor")
    for name, pos, size in [("WallW", [-W / 2 - 0.25, 2, 0], [0.5, 4, W]), ("WallE", [W / 2 + 0.25, 2, 0], [0.5, 4, W]),
                            ("WallS", [0, 2, -W / 2 - 0.25], [W + 1, 4, 0.5]),
                            ("WallN", [0, 2, W / 2 + 0.25], [W + 1, 4, 0.5])]:
        L.solid(name, pos, size, "wall")
    for x in (-9.2, 9.2):
        for z in (-9.2, 9.2):
            L.pillar("Pillar", [x, z], 4, 0.4, "wood")
    # The fighting floor: a low dais under the mat in a ring of posts. The gaps face the spawn
    # points (corners and wall middles), so a round walks in through them and the hero can hold
    # a gap or fight in the open on the dais.
    L.terrace(-3.5, 3.5, W, 0.25, "wood", -3.5, 3.5)
    L.prop("Mat", [0, 0.26, 0], [6.6, 0.02, 6.6], "tatami")
    for k in range(8):
        a = math.radians(22.5 + 45 * k)
        x, z = 5.6 * math.cos(a), 5.6 * math.sin(a)
        L.pillar("RingPost", [x, z], 3.0, 0.3, "wood")
        L.prop("RingPostFoot", [x, 0.12, z], [0.8, 0.24, 0.8], "stone")
    # Hanging cloths between the pillars' lines on every wall.
    for x in (-3.5, 3.5):
        for sz in (-1, 1):
            L.prop("Banner", [x, 2.2, sz * (W / 2 - 0.03)], [1.0, 2.0, 0.04], "cloth")
    L.lanterns(-8, 8, W / 2 - 0.6, 8)
    spawn_player = "dojoSpawnPlayer"
    L.add(dict(marker(spawn_player, "SpawnPlayer", [0, 0, -4]), components=[{"type": "SpawnPointPlayer"}]))
    corners = [(-8, 8), (8, 8), (-8, -8), (8, -8), (0, 9), (-9, 0), (9, 0)]
    pids = []
    for i, (x, z) in enumerate(corners):
        pid = "dojoPoint%d" % i
        L.add(dict(marker(pid, "SpawnEnemy", [x, 0, z], 180),
                   components=[{"type": "SpawnPointEnemy", "EnemyType": "Peasant", "Difficulty": "Easy"}]))
        pids.append(pid)

    def simple(kinds):
        # One enemy per point in the simple mode: the points carry the kinds.
        ids = []
        for i, kind in enumerate(kinds):
            pid = L.new_id("dojoSimple" + kind)
            x, z = corners[i % len(corners)]
            L.add(dict(marker(pid, "SpawnEnemy" + kind, [x * 0.9, 0, z * 0.9], 180),
                       components=[{"type": "SpawnPointEnemy", "EnemyType": kind, "Difficulty": "Easy"}]))
            ids.append(ref(pid))
        counts = {}
        for k in kinds:
            counts[k] = counts.get(k, 0) + 1
        for k, n in counts.items():
            L.need(k, n)
        return {"SpawnPoints": ids}

    def waves(plan):
        out, counts = [], {}
        for delay, min_alive, spawns in plan:
            out.append({"SpawnDelay": delay, "MinEnemiesFomLastRound": min_alive,
                        "Spawns": [{"EnemyType": k, "SpawnDelay": d} for k, d in spawns]})
            for k, _ in spawns:
                counts[k] = counts.get(k, 0) + 1
        for k, n in counts.items():
            L.need(k, n)
        return {"SpawnRounds": out, "SpawnPoints": [ref(p) for p in pids]}

    rounds = [
        simple(["Peasant", "Peasant", "PeasantLow"]),
        waves([(0, 0, [("Peasant", 0), ("SwordsMan", 0.5)]), (8, 1, [("SwordsMan", 0), ("Peasant", 0.4)])]),
        simple(["SwordsMan", "SwordsMan", "Bowman", "Peasant"]),
        waves([(0, 0, [("TwoSwordsMan", 0), ("Bowman", 0.6)]), (10, 1, [("SwordsMan", 0), ("SwordsMan", 0.5)]),
               (10, 1, [("TwoSwordsMan", 0), ("Bowman", 0.5)])]),
        waves([(0, 0, [("MiniBoss01", 0)]), (8, 1, [("TwoSwordsMan", 0), ("SwordsMan", 0.5)]),
               (10, 1, [("TwoSwordsMan", 0), ("Bowman", 0.3), ("Bowman", 0.3)])]),
    ]

    def banner(node_id, text, color):
        return {"id": node_id, "name": node_id, "position": [0, 0.55, 3],
                "components": [{"type": "TextRenderer", "text": text, "fontSize": 0.32, "color": color,
                                "anchor": "MiddleCenter"}]}

    L.add({"id": "dojoZone", "name": "GameZoneDojo", "position": [0, 0, 0], "components": [
        {"type": "GameZoneDojo", "PlayerSpawn": ref(spawn_player), "StartDojo": ref("bannerStart"),
         "AreaClear": ref("bannerClear"), "EndDojo": ref("bannerEnd"), "Rounds": rounds,
         "AudioDojoStart": "Sfx/dojo_start", "AudioDojoEnd": "Sfx/dojo_end"}]})
    L.zones.append("dojoZone")
    scene = finish(L, -4, 0, ("action1", "ambi_quiet1"), dojo=True)
    # The banners hang in front of the main camera, so they read the same wherever the hero is.
    for node in scene["nodes"]:
        if node["name"] == "CameraRig":
            cam = node["children"][0]
            cam["children"] = [banner("bannerStart", "Dojo Starting!", [1, 0.85, 0.3, 1]),
                               banner("bannerClear", "Clear Enemies!", [0.6, 1, 0.6, 1]),
                               banner("bannerEnd", "The End Dojo", [1, 0.5, 0.3, 1])]
    scene["nodes"].append({"name": "DojoTranslations", "components": [
        {"type": "TranslationsDojo", "start": ref("bannerStart"), "clear": ref("bannerClear"),
         "end": ref("bannerEnd")}]})
    # Settings: the dojo releases no chapter.
    for node in scene["nodes"]:
        if node["name"] == "Settings":
            node["components"] = [{"type": "CheckOptions"}]
    return L, scene


BUILDERS = [tutorial, level01, level02, level03, level04, level05, level06, level07, dojo]


def main():
    names = []
    for build in BUILDERS:
        level, scene = build()
        with open(os.path.join(SCENES, level.name + ".json"), "w", encoding="utf-8") as f:
            json.dump(scene, f, indent=1)
            f.write("\n")
        names.append(level.name)
    build_file = os.path.join(SCENES, "build.json")
    with open(build_file, encoding="utf-8") as f:
        existing = json.load(f).get("scenes", [])
    ordered = existing + [n for n in names if n not in existing]
    with open(build_file, "w", encoding="utf-8") as f:
        json.dump({"scenes": ordered}, f)
        f.write("\n")


if __name__ == "__main__":
    main()
