#!/usr/bin/env python3
"""Writes content/scenes/testlevel.json: a small two-zone level for end-to-end tests and the demo.
    python3 tools/levels/make_testlevel.py
Ground and walls are on layer 10, the layer actors stand on."""
import json
import os

from level_kit import hud, hud_extras, pause_panel

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
GROUND = 10
HUD_LAYER = 5


def solid(name, pos, size, material, shape="Box", rot=None):
    node = {"name": name, "layer": GROUND, "position": pos, "components": [
        {"type": "BoxCollider", "size": size},
        {"type": "MeshFilter", "shape": shape, "size": size},
        {"type": "MeshRenderer", "material": material}]}
    if rot:
        node["rotation"] = rot
    return node


def ramp(name, pos, size, rot):
    return {"name": name, "layer": GROUND, "position": pos, "rotation": rot, "components": [
        {"type": "WedgeCollider", "size": size},
        {"type": "MeshFilter", "shape": "Ramp", "size": size},
        {"type": "MeshRenderer", "material": "stone"}]}


def marker(node_id, name, pos, yaw=0):
    return {"id": node_id, "name": name, "position": pos, "rotation": [0, yaw, 0]}


def zone(node_id, name, z, spawn_id, extra, children=None):
    comp = {"type": "GameZone", "PlayerSpawn": {"ref": spawn_id}}
    comp.update(extra)
    node = {"id": node_id, "name": name, "position": [0, 0, z], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [28, 4, 14], "center": [0, 2, 0]}, comp]}
    if children:
        node["children"] = children
    return node


def with_components(node, *components):
    node["components"] = list(components)
    return node


def spawn_zone(node_id, name, local_pos, size, fields):
    """A spawn zone: a trigger volume as a direct child of its game zone."""
    comp = {"type": "SpawnZone"}
    comp.update(fields)
    return {"id": node_id, "name": name, "position": local_pos, "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": size, "center": [0, 2, 0]}, comp]}


def lever(node_id, name, local_pos):
    # The stand (where the hero waits while pulling, and rides along) is the lever's sibling: a lever
    # switched off after use must not switch off the hero standing on it.
    return {"name": name + "Group", "position": local_pos, "children": [
        {"id": node_id, "name": name, "components": [
            {"type": "MeshFilter", "shape": "Box", "size": [0.2, 1.0, 0.2]},
            {"type": "MeshRenderer", "material": "stone"},
            {"type": "InteractionLever", "RootTransform": {"ref": node_id + "Root"}, "DisableAfterUse": True}]},
        {"id": node_id + "Root", "name": "Root", "position": [0, 0, -0.8]}]}


def barrel(node_id, name, local_pos):
    return {"id": node_id, "name": name, "position": local_pos, "components": [
        {"type": "BreakableExperience", "BreakableGameObject": {"ref": node_id + "Prop"}, "Experience": 5}],
        "children": [{"id": node_id + "Prop", "name": "Prop", "position": [0, 0.45, 0], "components": [
            {"type": "MeshFilter", "shape": "Cylinder", "radius": 0.35, "radiusEnd": 0.35, "height": 0.9},
            {"type": "MeshRenderer", "material": "wall"}]}]}


def enemy_point(enemy_type, difficulty="Normal"):
    return {"type": "SpawnPointEnemy", "EnemyType": enemy_type, "Difficulty": difficulty}


EFFECT_POOLS = ["Blood", "BloodBig", "BlockHit", "BlockBreak", "Critical", "Knockdown", "Spawn", "Disappear",
                "Whirl", "Roll"]

scene = {"nodes": [
    {"name": "Environment", "components": [
        {"type": "MaterialLibrary", "materials": [
            {"name": "floor", "color": [0.75, 0.72, 0.66, 1], "mainTexture": "Level/floor_stone", "tiling": [8, 10]},
            {"name": "dirt", "color": [0.7, 0.62, 0.5, 1], "mainTexture": "Level/ground_dirt", "tiling": [4, 4]},
            {"name": "wall", "color": [0.8, 0.74, 0.64, 1], "mainTexture": "Level/wall_planks", "tiling": [6, 1]},
            {"name": "stone", "color": [0.6, 0.6, 0.62, 1], "mainTexture": "Level/floor_stone", "tiling": [2, 2]},
            {"name": "effects", "mainTexture": "Effects/effects_atlas", "blend": "Alpha", "lit": False}]},
        {"type": "Light", "color": [1.0, 0.95, 0.85], "intensity": 1.0, "ambientColor": [0.32, 0.34, 0.4],
         "fogEnabled": True, "fogColor": [0.55, 0.6, 0.68], "fogStart": 25, "fogEnd": 70}],
     "rotation": [50, -30, 0]},
    # The camera rig follows the hero; the main camera inside it carries the shake clips.
    {"name": "CameraRig", "position": [0, 5, -17], "rotation": [16, 0, 0], "components": [
        {"type": "ClipPlayer", "playAutomatically": False},
        {"type": "CameraBehaviour", "Target": {"ref": "hero"}}], "children": [
        {"name": "Main Camera", "components": [
            {"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.3, "farClipPlane": 120,
             "backgroundColor": [0.55, 0.6, 0.68, 1]},
            {"type": "AudioListener"},
            {"type": "ClipPlayer", "libraries": ["Camera"], "playAutomatically": False}]}]},
    {"name": "CombatEffects", "components": [
        dict({"type": "CombatEffectsManager"}, **{pool: {"Template": "Effects/" + pool} for pool in EFFECT_POOLS})]},
    {"name": "SpriteEffects", "components": [
        {"type": "SpriteBatch", "material": "effects"}, {"type": "SpriteEffectsManager"}]},
    {"name": "Projectiles", "components": [{"type": "ProjectileManager", "Arrow": "Effects/Arrow"}]},
    solid("Floor", [0, -0.1, 5], [30, 0.2, 42], "floor"),
    solid("WallWest", [-15.25, 1.5, 5], [0.5, 3, 42], "wall"),
    solid("WallEast", [15.25, 1.5, 5], [0.5, 3, 42], "wall"),
    solid("WallSouth", [0, 1.5, -16.25], [31, 3, 0.5], "wall"),
    solid("WallNorth", [0, 1.5, 26.25], [31, 3, 0.5], "wall"),
    solid("Gate", [-9, 1.5, 7], [8, 3, 0.5], "wall"),
    solid("Gate2", [9, 1.5, 7], [8, 3, 0.5], "wall"),
    ramp("Ramp", [10, 0.6, -6], [4, 1.2, 6], [0, 0, 0]),  # centred on its node, like every shape
    solid("Platform", [10, 0.6, -0.5], [4, 1.2, 5], "stone"),
    # Zone 0: two swordsmen at once (the first from Easy up); the volume lies between the hero's
    # start (z -10) and the spawn points (z 2).
    zone("zone0", "GameZone0", 0, "spawnPlayer0", {"SpawnZones": [{"ref": "spawnZone0"}]}, [
        spawn_zone("spawnZone0", "SpawnZone0", [0, 0, -3], [20, 4, 4],
                   {"SpawnPoints": [{"ref": "spawnEnemy0"}, {"ref": "spawnEnemy1"}]})]),
    # Zone 1: rounds, a lever and a barrel. The key swordsman of the first round ends the rounds
    # when he falls; the second round comes early once at most one enemy is left.
    zone("zone1", "GameZone1", 17, "spawnPlayer1", {
        "LoadNextLevel": {"ref": "exit"}, "SpawnZones": [{"ref": "spawnZone1"}],
        "InteractionObjects": [{"ref": "lever1"}], "BreakableObjects": [{"ref": "barrel1"}]}, [
        spawn_zone("spawnZone1", "SpawnZone1", [0, 0, -4], [20, 4, 4], {
            "SpawnPoints": [{"ref": "spawnEnemy2"}, {"ref": "spawnEnemy3"}],
            "SpawnRounds": [
                {"SpawnDelay": 0, "Spawns": [
                    {"EnemyType": "SwordsMan", "WhenKilledStopSpawn": True},
                    {"EnemyType": "Peasant", "SpawnDelay": 0.5}]},
                {"SpawnDelay": 10, "MinEnemiesFomLastRound": 1, "Spawns": [
                    {"EnemyType": "Peasant", "SpawnPoint": [{"ref": "spawnEnemy3"}]}]},
                {"SpawnDelay": 5, "Spawns": [{"EnemyType": "SwordsMan"}]}]}),
        lever("lever1", "Lever1", [-8, 0, 3]),
        barrel("barrel1", "Barrel1", [8, 0, -2])]),
    with_components(marker("spawnPlayer0", "SpawnPlayer0", [0, 0, -10]), {"type": "SpawnPointPlayer"}),
    with_components(marker("spawnPlayer1", "SpawnPlayer1", [0, 0, 9]), {"type": "SpawnPointPlayer"}),
    with_components(marker("spawnEnemy0", "SpawnEnemy0", [-4, 0, 2], 180), enemy_point("SwordsMan", "Easy")),
    with_components(marker("spawnEnemy1", "SpawnEnemy1", [4, 0, 2], 180), enemy_point("SwordsMan")),
    with_components(marker("spawnEnemy2", "SpawnEnemy2", [0, 0, 18], 180), enemy_point("SwordsMan")),
    with_components(marker("spawnEnemy3", "SpawnEnemy3", [6, 0, 20], 180), enemy_point("Peasant")),
    {"id": "exit", "name": "LevelExit", "position": [0, 0, 24], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [4, 3, 2], "center": [0, 1.5, 0]},
        {"type": "LoadNextLevel", "NextLevel": "level01", "Delay": 1}]},
    {"id": "mission", "name": "Mission", "components": [
        {"type": "AudioSource", "loop": True, "group": "Music"},
        {"type": "Mission", "GameZones": [{"ref": "zone0"}, {"ref": "zone1"}], "Music": {"ref": "mission"},
         "HumansCache": [{"EnemyType": "SwordsMan", "MaxCount": 3}, {"EnemyType": "Peasant", "MaxCount": 2},
                         {"EnemyType": "Bowman", "MaxCount": 1}],
         "DeadBodies": [{"EnemyType": "SwordsMan", "MaxCount": 1}]}]},
    {"id": "hero", "name": "Hero", "template": "Player/Hero", "position": [0, 0, -10],
     "components": [{"type": "CameraOffsetBehaviour"}]},
    # The HUD: its frame sits far below the level, out of the level camera's reach; only its own
    # camera sees its layer.
    hud(HUD_LAYER),
    pause_panel(),
] + [n for n in hud_extras() if n.get("id") != "adverts"] + [
    # The level's sound table: the clips actors, shop and controls share, and the calm and action
    # music the mission switches between (default tracks).
    {"id": "sounds", "name": "Sounds", "components": [
        {"type": "SoundDataManager", "ControlSounds": ["Ui/click1", "Ui/click2", "Ui/click3"],
         "KnockDownSound": "Sfx/knockdown", "FatalitySound": "Sfx/fatality",
         "KatanaOnSound": "Sfx/katana_on", "KatanaOffSound": "Sfx/katana_off",
         "ShopBuyHealth": "Ui/buy_health", "ShopBuySword": "Ui/buy_sword", "ShopBuyCombo": "Ui/buy_combo"}]},
    # The interstitial the hero's third death asks for; no timed cycle during play.
    {"id": "adverts", "name": "Adverts", "components": [
        {"type": "FullScreenAds", "hemenBaslat": False, "interstitialAdId": "local-interstitial",
         "interstitialAdIdIos": "local-interstitial-ios"}]},
    # A level started directly carries its own Game (a chapter-only run); one
    # already alive from an earlier scene makes this one remove itself.
    {"name": "Game", "components": [{"type": "Game"}]},
]}

with open(os.path.join(ROOT, "content", "scenes", "testlevel.json"), "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")
