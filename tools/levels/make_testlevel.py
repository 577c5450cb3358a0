#!/usr/bin/env python3
"""Writes content/scenes/testlevel.json: a small two-zone level for end-to-end tests and the demo.
    python3 tools/levels/make_testlevel.py
Ground and walls are on layer 10, the layer actors stand on."""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
GROUND = 10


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


def zone(node_id, name, z, spawn_id, extra):
    comp = {"type": "GameZone", "PlayerSpawn": {"ref": spawn_id}}
    comp.update(extra)
    return {"id": node_id, "name": name, "position": [0, 0, z], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [28, 4, 14], "center": [0, 2, 0]}, comp]}


scene = {"nodes": [
    {"name": "Environment", "components": [
        {"type": "MaterialLibrary", "materials": [
            {"name": "floor", "color": [0.75, 0.72, 0.66, 1], "mainTexture": "Level/floor_stone", "tiling": [8, 10]},
            {"name": "dirt", "color": [0.7, 0.62, 0.5, 1], "mainTexture": "Level/ground_dirt", "tiling": [4, 4]},
            {"name": "wall", "color": [0.8, 0.74, 0.64, 1], "mainTexture": "Level/wall_planks", "tiling": [6, 1]},
            {"name": "stone", "color": [0.6, 0.6, 0.62, 1], "mainTexture": "Level/floor_stone", "tiling": [2, 2]}]},
        {"type": "Light", "color": [1.0, 0.95, 0.85], "intensity": 1.0, "ambientColor": [0.32, 0.34, 0.4],
         "fogEnabled": True, "fogColor": [0.55, 0.6, 0.68], "fogStart": 25, "fogEnd": 70}],
     "rotation": [50, -30, 0]},
    {"name": "Main Camera", "position": [0, 5, -17], "rotation": [16, 0, 0], "components": [
        {"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.3, "farClipPlane": 120,
         "backgroundColor": [0.55, 0.6, 0.68, 1]},
        {"type": "AudioListener"}]},
    solid("Floor", [0, -0.1, 5], [30, 0.2, 42], "floor"),
    solid("WallWest", [-15.25, 1.5, 5], [0.5, 3, 42], "wall"),
    solid("WallEast", [15.25, 1.5, 5], [0.5, 3, 42], "wall"),
    solid("WallSouth", [0, 1.5, -16.25], [31, 3, 0.5], "wall"),
    solid("WallNorth", [0, 1.5, 26.25], [31, 3, 0.5], "wall"),
    solid("Gate", [-9, 1.5, 7], [8, 3, 0.5], "wall"),
    solid("Gate2", [9, 1.5, 7], [8, 3, 0.5], "wall"),
    ramp("Ramp", [10, 0, -6], [4, 1.2, 6], [0, 0, 0]),
    solid("Platform", [10, 0.6, -0.5], [4, 1.2, 5], "stone"),
    zone("zone0", "GameZone0", 0, "spawnPlayer0", {}),
    zone("zone1", "GameZone1", 17, "spawnPlayer1", {"LoadNextLevel": {"ref": "exit"}}),
    marker("spawnPlayer0", "SpawnPlayer0", [0, 0, -10]),
    marker("spawnPlayer1", "SpawnPlayer1", [0, 0, 9]),
    marker("spawnEnemy0", "SpawnEnemy0", [-4, 0, 2], 180),
    marker("spawnEnemy1", "SpawnEnemy1", [4, 0, 2], 180),
    marker("spawnEnemy2", "SpawnEnemy2", [0, 0, 18], 180),
    marker("spawnEnemy3", "SpawnEnemy3", [6, 0, 20], 180),
    {"id": "exit", "name": "LevelExit", "position": [0, 0, 24], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [4, 3, 2], "center": [0, 1.5, 0]},
        {"type": "LoadNextLevel", "NextLevel": "level01", "Delay": 1}]},
    {"id": "mission", "name": "Mission", "components": [
        {"type": "AudioSource", "loop": True},
        {"type": "Mission", "GameZones": [{"ref": "zone0"}, {"ref": "zone1"}], "Music": {"ref": "mission"},
         "HumansCache": [{"EnemyType": "SwordsMan", "MaxCount": 3}, {"EnemyType": "Peasant", "MaxCount": 2},
                         {"EnemyType": "Bowman", "MaxCount": 1}],
         "DeadBodies": [{"EnemyType": "SwordsMan", "MaxCount": 1}]}]},
    {"name": "Hero", "template": "Player/Hero", "position": [0, 0, -10]},
]}

with open(os.path.join(ROOT, "content", "scenes", "testlevel.json"), "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")
