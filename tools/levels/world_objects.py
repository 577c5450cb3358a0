"""The level's world objects beyond levers, gates and barrels: damaging areas, teleports, music and
camera volumes, walk-up and walk-in mechanisms and props that answer a blow. Each builder gives
the nodes to add (positions local to the zone that holds them, like the zone's other children)
and, for the kinds their zone restarts, the id to list in the zone's InteractionObjects or
BreakableObjects. Used by make_levels.py through zone(..., objects=[...])."""
from level_kit import ref


def volume(size):
    return {"type": "BoxCollider", "isTrigger": True, "size": size, "center": [0, size[1] / 2, 0]}


def fire_pit(node_id, pos, size=(2.4, 1.2, 2.4), damage=8):
    """A bed of embers: hurts the hero every second while it stands in it and pushes it back."""
    return [{"id": node_id, "name": "FirePit", "position": pos, "components": [
        {"type": "ObjectDamage", "Damage": damage, "NextDamageDelay": 1, "Impuls": 3, "Size": list(size)}],
        "children": [{"name": "Embers", "position": [0, 0.03, 0], "components": [
            {"type": "MeshFilter", "shape": "Box", "size": [size[0], 0.06, size[2]]},
            {"type": "MeshRenderer", "material": "embers"}]}]}], None


def teleport(node_id, pos, destination):
    """A shrine step that takes the hero to `destination` (zone-local): a shortcut past a ditch."""
    return [{"id": node_id, "name": "Teleport", "position": pos, "components": [
        volume([1.6, 2.5, 1.6]), {"type": "Teleport", "Destination": ref(node_id + "To"), "TeleportDelay": 0.3,
                                  "FadeOUtTime": 0.3, "FadeInTime": 0.3}],
        "children": [{"name": "Stone", "position": [0, 0.05, 0], "components": [
            {"type": "MeshFilter", "shape": "Cylinder", "radius": 0.8, "radiusEnd": 0.8, "height": 0.1},
            {"type": "MeshRenderer", "material": "torii"}]}]},
            {"id": node_id + "To", "name": "TeleportDestination", "position": destination}], None


def music_volume(node_id, pos, width, music):
    """Walking in cross-fades the level music to `music` (a boss's yard)."""
    return [{"id": node_id, "name": "MusicVolume", "position": pos, "components": [
        volume([width, 4, 1.5]), {"type": "TriggerMusic", "Music": "Music/" + music, "FadeOutTime": 1,
                                  "FadeInTime": 1, "Volume": 1}]}], None


def camera_volume(node_id, pos, size, offset):
    """While the hero is inside, the camera stands at `offset` from it (a wide yard seen from high)."""
    return [{"id": node_id, "name": "CameraVolume", "position": pos, "components": [
        volume(list(size)), {"type": "TriggerCamera", "CameraOffset": ref(node_id + "Offset"), "Time": 0.8}]},
            {"id": node_id + "Offset", "name": "CameraVolumeOffset", "position": list(offset)}], None


def bell(node_id, pos, shows):
    """A temple bell the hero rings by walking up to it (a use of the trigger kind): it shows the
    nodes in `shows` (ids) and is spent until its zone restarts."""
    return [{"id": node_id, "name": "Bell", "position": pos, "components": [
        volume([2, 2.5, 2]),
        {"type": "InteractionTrigger", "RootTransform": ref(node_id + "Stand"), "DisableAfterUse": True,
         "ObjectsToShow": [ref(s) for s in shows]}],
        "children": [{"name": "BellBody", "position": [0, 2.1, 0], "components": [
            {"type": "MeshFilter", "shape": "Cylinder", "radius": 0.35, "radiusEnd": 0.2, "height": 0.6},
            {"type": "MeshRenderer", "material": "iron"}]}]},
            {"id": node_id + "Stand", "name": "BellStand", "position": [pos[0], 0, pos[2] - 0.9]}], "interaction"


def trap(node_id, pos, width, spikes_id):
    """A plate that springs spikes when the hero walks over it; the spikes hurt while they stand."""
    spikes = {"id": spikes_id, "name": "Spikes", "active": False, "position": [pos[0], 0, pos[2] + 1.6],
              "components": [{"type": "ObjectDamage", "Damage": 6, "NextDamageDelay": 1, "Impuls": 2,
                              "Size": [width, 1.2, 1.2]}],
              "children": [{"name": "SpikeRow", "position": [0, 0.25, 0], "components": [
                  {"type": "MeshFilter", "shape": "Box", "size": [width, 0.5, 0.3]},
                  {"type": "MeshRenderer", "material": "iron"}]}]}
    plate = {"id": node_id, "name": "TrapPlate", "position": pos, "components": [
        volume([width, 2, 1.0]),
        {"type": "InteractionTriggerAnim", "DisableAfterUse": True, "ObjectsToShow": [ref(spikes_id)]}],
        "children": [{"name": "Plate", "position": [0, 0.02, 0], "components": [
            {"type": "MeshFilter", "shape": "Box", "size": [width, 0.04, 1.0]},
            {"type": "MeshRenderer", "material": "stone"}]}]}
    return [plate, spikes], "interaction"


def dummy(node_id, pos):
    """A straw training dummy that answers the hero's blows and stays standing."""
    return [{"id": node_id, "name": "Dummy", "position": pos, "components": [
        {"type": "HitObject", "BreakableGameObject": ref(node_id + "Straw")}],
        "children": [{"id": node_id + "Straw", "name": "Straw", "position": [0, 0.8, 0],
                      "components": [{"type": "MeshFilter", "shape": "Cylinder", "radius": 0.25,
                                      "radiusEnd": 0.2, "height": 1.6},
                                     {"type": "MeshRenderer", "material": "wood"}]}]}], "breakable"
