"""Building blocks of the story levels, the tutorial and the dojo (used by make_levels.py).

A level is a straight course along +z, made of segments (courtyards, corridors, bridges) that
each hold one game zone. The hero walks the centre line x = 0 from zone to zone, so the spawn
zones lie across it and every obstacle stands at least 1.5 m beside it. Ground and walls are on
layer 10, the layer actors stand on. Geometry is top-level: a zone switched off behind the hero
must not take the floor with it."""

GROUND = 10
HUD_LAYER = 5
EFFECT_POOLS = ["Blood", "BloodBig", "BlockHit", "BlockBreak", "Critical", "Knockdown", "Spawn", "Disappear",
                "Whirl", "Roll"]
# Kinds that leave dead-body props behind (the mini-boss and the boss fade out whole).
BODY_KINDS = {"SwordsMan", "Peasant", "TwoSwordsMan", "Bowman", "PeasantLow", "SwordsManLow"}


def ref(node_id):
    return {"ref": node_id}


class Level:
    """Collects nodes and ids; ids are unique per level because every helper asks new_id()."""

    def __init__(self, name, palette):
        self.name = name
        self.palette = palette
        self.nodes = []
        self.zones = []        # ids of the game zones in level order
        self.pools = {}        # enemy kind -> copies needed at once
        self.counter = 0
        self.heights = []      # ground profiles of bridges: z -> height
        self.last_width = None  # width of the segment before the next one
        self.segments = []     # (z0, z1, width, kind) of every segment, for the set dressing

    def new_id(self, prefix):
        self.counter += 1
        return "%s%d" % (prefix, self.counter)

    def add(self, node):
        self.nodes.append(node)
        return node

    def need(self, kind, count, cap=12):
        """Copies of a kind: one for every enemy of it the level brings in. A dead enemy goes back
        to its pool only once its body has faded, and bodies without a fade material stay."""
        self.pools[kind] = min(self.pools.get(kind, 0) + count, cap)

    # ---- geometry ----
    def solid(self, name, pos, size, material, shape="Box", rot=None):
        node = {"name": name, "layer": GROUND, "position": pos, "components": [
            {"type": "BoxCollider", "size": size},
            {"type": "MeshFilter", "shape": shape, "size": size},
            {"type": "MeshRenderer", "material": material}]}
        if rot:
            node["rotation"] = rot
        return self.add(node)

    def prop(self, name, pos, size, material, shape="Box", rot=None):
        """Decoration without collision."""
        node = {"name": name, "position": pos, "components": [
            {"type": "MeshFilter", "shape": shape, "size": size},
            {"type": "MeshRenderer", "material": material}]}
        if rot:
            node["rotation"] = rot
        return self.add(node)

    def pillar(self, name, pos, height=3.0, radius=0.35, material="stone"):
        return self.add({"name": name, "layer": GROUND, "position": [pos[0], height / 2, pos[1]], "components": [
            {"type": "CapsuleCollider", "radius": radius, "height": height},
            {"type": "MeshFilter", "shape": "Cylinder", "radius": radius, "radiusEnd": radius * 0.85,
             "height": height},
            {"type": "MeshRenderer", "material": material}]})

    def ramp(self, name, pos, size, yaw=0, material="stone"):
        """A slope centred on pos (the collider and the mesh both are), rising towards +z."""
        return self.add({"name": name, "layer": GROUND, "position": pos, "rotation": [0, yaw, 0], "components": [
            {"type": "WedgeCollider", "size": size},
            {"type": "MeshFilter", "shape": "Ramp", "size": size},
            {"type": "MeshRenderer", "material": material}]})

    def floor(self, z0, z1, width, material="floor", y=0.0):
        return self.solid("Floor", [0, y - 0.1, (z0 + z1) / 2], [width, 0.2, z1 - z0], material)

    def side_walls(self, z0, z1, width, height=3.0, material="wall"):
        zc, length = (z0 + z1) / 2, z1 - z0
        self.solid("WallWest", [-width / 2 - 0.25, height / 2, zc], [0.5, height, length], material)
        self.solid("WallEast", [width / 2 + 0.25, height / 2, zc], [0.5, height, length], material)
        if self.palette.get("outskirts"):
            self.outskirts(z0, z1, width)

    def outskirts(self, z0, z1, width):
        """Houses behind the walls, out of reach: plaster blocks under dark hipped roofs of varied
        size, so the edge of the course reads as a town and not as a box in a field."""
        z = z0 + 2.5
        k = int(z0 * 7) % 97
        while z < z1 - 2:
            for side in (-1, 1):
                k = (k * 37 + 11) % 97
                w, d, h = 3.2 + (k % 5) * 0.4, 3.0 + (k % 3) * 0.5, 2.6 + (k % 4) * 0.45
                x = side * (width / 2 + 0.6 + w / 2 + (k % 2) * 0.6)
                self.prop("House", [x, h / 2, z], [w, h, d], "house")
                self.add({"name": "Roof", "position": [x, h, z], "rotation": [0, 45, 0], "scale": [w / d, 1, 1],
                          "components": [
                              {"type": "MeshFilter", "shape": "Cone", "radius": d * 0.78, "radiusEnd": 0.05,
                               "length": 1.2 + (k % 3) * 0.25, "segments": 4},
                              {"type": "MeshRenderer", "material": "roof"}]})
            z += 5.5 + (k % 3)

    def cross_wall(self, z, width, opening, height=3.0, material="wall"):
        """A wall across the course with a doorway of `opening` metres on the centre line."""
        side = (width - opening) / 2
        if side <= 0:
            return
        self.solid("CrossWallW", [-(opening + side) / 2, height / 2, z], [side, height, 0.5], material)
        self.solid("CrossWallE", [(opening + side) / 2, height / 2, z], [side, height, 0.5], material)
        self.prop("Lintel", [0, height - 0.25, z], [opening, 0.5, 0.5], material)

    def end_wall(self, z, width, height=3.0):
        self.solid("WallEnd", [0, height / 2, z], [width + 1, height, 0.5], "wall")

    def transition(self, z, width):
        """Where a segment of another width begins: a wall across with the narrower doorway, so
        nobody walks around the narrower segment's walls into the void."""
        if self.last_width is not None and self.last_width != width:
            self.cross_wall(z, 26, min(self.last_width, width))
        self.last_width = width

    def courtyard(self, z0, z1, width, pillars=True, lanterns=True):
        self.transition(z0, width)
        self.segments.append((z0, z1, width, "courtyard"))
        self.floor(z0, z1, width, "floor")
        self.side_walls(z0, z1, width)
        if pillars:
            step = 6
            z = z0 + 3
            while z < z1 - 2:
                self.pillar("Pillar", [-width / 2 + 1.5, z])
                self.pillar("Pillar", [width / 2 - 1.5, z])
                z += step
        if lanterns:
            self.lanterns(z0 + 2, z1 - 2, width / 2 - 0.6)

    def corridor(self, z0, z1, width=6, material="dirt"):
        self.transition(z0, width)
        self.segments.append((z0, z1, width, "corridor"))
        self.floor(z0, z1, width, material)
        self.side_walls(z0, z1, width, 3.5)
        for z in range(int(z0) + 4, int(z1) - 2, 5):
            self.prop("Beam", [0, 3.4, z], [width, 0.3, 0.4], "wood")

    def bridge(self, z0, width=5, rise=1.5, ramp_len=6, deck_len=8, ditch_width=22):
        """A walled causeway over a dry river bed: a ramp up, a deck, a ramp down. Gives the z where
        the far ramp ends. The walls stand higher than the deck, so nobody falls off."""
        self.transition(z0, width)
        z_up_end = z0 + ramp_len
        z_deck_end = z_up_end + deck_len
        z_end = z_deck_end + ramp_len
        zc, length = (z0 + z_end) / 2, z_end - z0
        self.segments.append((z0, z_end, ditch_width, "bridge"))
        self.floor(z0, z_end, ditch_width, "dirt")
        for x in (-1, 1):
            bed = (ditch_width - width) / 2 - 0.5
            self.prop("RiverBed", [x * (width / 2 + 0.5 + bed / 2), 0.02, zc], [bed, 0.04, length - 2], "water")
        self.ramp("RampUp", [0, rise / 2, z0 + ramp_len / 2], [width, rise, ramp_len], 0, "deck")
        self.solid("Deck", [0, rise / 2, z_up_end + deck_len / 2], [width, rise, deck_len], "deck")
        self.ramp("RampDown", [0, rise / 2, z_deck_end + ramp_len / 2], [width, rise, ramp_len], 180, "deck")
        wall_h = rise + 1.0
        for x in (-width / 2 - 0.2, width / 2 + 0.2):
            self.solid("BridgeWall", [x, wall_h / 2, zc], [0.4, wall_h, length], "stone")
        for x in (-ditch_width / 2 - 0.25, ditch_width / 2 + 0.25):
            self.solid("BankWall", [x, 1.0, zc], [0.5, 2.0, length], "stone")

        def height(z):
            if z < z0 or z > z_end:
                return 0.0
            if z < z_up_end:
                return rise * (z - z0) / ramp_len
            if z <= z_deck_end:
                return rise
            return rise * (z_end - z) / ramp_len
        self.heights.append(height)
        self.cross_wall(z_end, 26, width)
        self.last_width = width
        return z_end

    # ---- fighting space: obstacles off the centre line, raised floors the actors step onto ----
    def terrace(self, z0, z1, width, height=0.28, material="stone", x0=None, x1=None):
        """A raised floor the actors step onto (its edge is lower than their step), from z0 to
        z1. Across the whole course unless x0..x1 bound it; a full-width one lifts the centre
        line, so spawn points and barrels on it stand on its top."""
        x0 = -width / 2 if x0 is None else x0
        x1 = width / 2 if x1 is None else x1
        self.solid("Terrace", [(x0 + x1) / 2, height / 2, (z0 + z1) / 2], [x1 - x0, height, z1 - z0], material)
        self.prop("TerraceEdge", [(x0 + x1) / 2, height + 0.005, z0 + 0.12], [x1 - x0, 0.01, 0.24], "wood")
        if x0 <= 0 <= x1:
            self.heights.append(lambda z: height if z0 <= z <= z1 else 0.0)

    def pillar_row(self, z, xs, height=3.0, radius=0.35, material="stone"):
        """Pillars across the course at the given x: the gaps between them are where a fight
        narrows, and a capsule lets anyone walking into one slide round it."""
        for x in xs:
            self.pillar("RowPillar", [x, z], height, radius, material)

    def low_wall(self, x0, x1, z, height=0.9, material="stone", thick=0.45):
        """A waist-high wall across the course from x0 to x1, with a capstone: cover to fight
        round, too high to step over."""
        self.solid("LowWall", [(x0 + x1) / 2, height / 2, z], [x1 - x0, height, thick], material)
        self.prop("LowWallCap", [(x0 + x1) / 2, height + 0.05, z], [x1 - x0 + 0.1, 0.1, thick + 0.1], "wood")

    def ground(self, z):
        """Height of the walkable ground on the centre line at z."""
        return max([0.0] + [h(z) for h in self.heights])

    def lanterns(self, z0, z1, x, step=8):
        z = z0
        while z <= z1:
            for sx in (-x, x):
                self.prop("LanternPost", [sx, 1.0, z], [0.12, 2.0, 0.12], "wood")
                self.prop("Lantern", [sx, 2.15, z], [0.35, 0.45, 0.35], "lantern")
            z += step

    def trees(self, z0, z1, x, step=7):
        z = z0
        while z <= z1:
            for sx in (-x, x):
                self.add({"name": "Trunk", "position": [sx, 0.9, z], "components": [
                    {"type": "MeshFilter", "shape": "Cylinder", "radius": 0.15, "radiusEnd": 0.12, "height": 1.8},
                    {"type": "MeshRenderer", "material": "wood"}]})
                # A crown of three overlapping puffs, each a little different, reads as foliage.
                for k, (dx, dy, dz, r) in enumerate([(0, 2.3, 0, 0.75), (0.35, 2.0, 0.2, 0.55),
                                                     (-0.3, 2.05, -0.25, 0.6)]):
                    self.add({"name": "Crown", "position": [sx + dx, dy, z + dz], "components": [
                        {"type": "MeshFilter", "shape": "Sphere", "radius": r, "segments": 12},
                        {"type": "MeshRenderer", "material": "leaves"}]})
            z += step

    # ---- gates ----
    def padlock(self, z, width):
        """A gate across the course that spawn zones close during their fight (open at start)."""
        gid = self.new_id("gate")
        self.add({"id": gid, "name": "Gate", "position": [0, 0, z], "components": [
            {"type": "AudioSource", "spatialBlend": 1, "maxDistance": 30},
            {"type": "PadLock", "Collision": ref(gid + "Bars"), "SoundOn": "Sfx/gate_close",
             "SoundOff": "Sfx/gate_open", "HideWhenUnlock": True}], "children": [
            {"id": gid + "Bars", "name": "Bars", "layer": GROUND, "position": [0, 1.5, 0], "components": [
                {"type": "BoxCollider", "size": [width, 3, 0.4]},
                {"type": "MeshFilter", "shape": "Box", "size": [width, 3, 0.4]},
                {"type": "MeshRenderer", "material": "iron"}]}]})
        return gid

    def lever_gate(self, z, width):
        """A solid gate only a lever opens; gives its id for the lever's ObjectsToHide."""
        gid = self.new_id("leverGate")
        self.add({"id": gid, "name": "LeverGate", "layer": GROUND, "position": [0, 1.6, z], "components": [
            {"type": "BoxCollider", "size": [width, 3.2, 0.5]},
            {"type": "MeshFilter", "shape": "Box", "size": [width, 3.2, 0.5]},
            {"type": "MeshRenderer", "material": "gatewood"}]})
        return gid


def lever(node_id, local_pos, hides):
    """A lever and, beside it, where the hero stands to pull it. The stand is not the lever's child:
    the hero rides along on it while pulling, and a used lever switches itself off."""
    stand = [local_pos[0], 0, local_pos[2] - 0.8]
    return [{"id": node_id, "name": "Lever", "position": local_pos, "components": [
        {"type": "MeshFilter", "shape": "Box", "size": [0.2, 1.0, 0.2]},
        {"type": "MeshRenderer", "material": "iron"},
        {"type": "InteractionLever", "RootTransform": ref(node_id + "Root"), "DisableAfterUse": True,
         "ObjectsToHide": [ref(h) for h in hides]}],
        "children": [
            {"name": "Base", "position": [0, -0.4, 0], "components": [
                {"type": "MeshFilter", "shape": "Box", "size": [0.6, 0.2, 0.6]},
                {"type": "MeshRenderer", "material": "stone"}]}]},
        {"id": node_id + "Root", "name": "LeverStand", "position": stand}]


def barrel(node_id, local_pos, experience=5):
    return {"id": node_id, "name": "Barrel", "position": local_pos, "components": [
        {"type": "BreakableExperience", "BreakableGameObject": ref(node_id + "Prop"), "Experience": experience}],
        "children": [{"id": node_id + "Prop", "name": "Prop", "position": [0, 0.45, 0], "components": [
            {"type": "MeshFilter", "shape": "Cylinder", "radius": 0.35, "radiusEnd": 0.3, "height": 0.9},
            {"type": "MeshRenderer", "material": "barrel"}]}]}


def marker(node_id, name, pos, yaw=0):
    return {"id": node_id, "name": name, "position": pos, "rotation": [0, yaw, 0]}


# Textures by surface, with their tiling in repeats per metre (mesh coordinates are in metres): a
# flagstone about 0.6 m, a plank 0.25 m, a wall block 0.8 m.
TEXTURES = {
    "flagstones": ("Level/floor_stone", [0.4, 0.4]),
    "earth": ("Level/ground_dirt", [0.25, 0.25]),
    "grass": ("Level/ground_grass", [0.2, 0.2]),
    "boards": ("Level/floor_boards", [0.5, 0.5]),
    "planks": ("Level/wall_planks", [0.5, 0.33]),
    "blocks": ("Level/wall_stone", [0.4, 0.5]),
    "plaster": ("Level/wall_plaster", [0.33, 0.33]),
}
# Each shared surface and the texture it has unless the level's palette names another under "tex".
MATERIALS = [
    ("floor", "flagstones"),
    ("dirt", "earth"),
    ("wall", "planks"),
    ("stone", "blocks"),
    ("wood", "planks"),
    ("gatewood", "planks"),
    ("deck", "boards"),
    ("house", "plaster"),
]


def materials(palette):
    mats = []
    for name, surface in MATERIALS:
        texture, tiling = TEXTURES[palette.get("tex", {}).get(name, surface)]
        color = palette.get(name, palette["wood"] if name == "deck" else [0.84, 0.8, 0.72, 1])
        mats.append({"name": name, "color": color, "mainTexture": texture, "tiling": tiling})
    mats += [
        {"name": "iron", "color": [0.28, 0.28, 0.3, 1]},
        {"name": "water", "color": palette.get("water", [0.2, 0.3, 0.38, 1])},
        {"name": "barrel", "color": palette.get("barrel", [0.55, 0.36, 0.2, 1]), "mainTexture": "Level/wall_planks",
         "tiling": [1, 1]},
        {"name": "lantern", "color": [1.0, 0.75, 0.35, 1], "lit": False},
        {"name": "leaves", "color": palette.get("leaves", [0.3, 0.42, 0.25, 1])},
        # Set dressing: straw, cloth of banners, boulders, bamboo, snow and fire.
        {"name": "hay", "color": palette.get("hay", [0.82, 0.7, 0.4, 1]), "mainTexture": "Level/ground_grass",
         "tiling": [1, 0.3]},
        {"name": "cloth", "color": palette.get("cloth", [0.7, 0.14, 0.1, 1])},
        {"name": "rock", "color": palette.get("rock", [0.5, 0.5, 0.5, 1]), "mainTexture": "Level/ground_dirt",
         "tiling": [0.6, 0.6]},
        # Woven rush: fine stripes of the plank texture.
        {"name": "tatami", "color": [0.95, 0.9, 0.62, 1], "mainTexture": "Level/wall_planks", "tiling": [2.5, 0.5]},
        {"name": "bamboo", "color": palette.get("bamboo", [0.46, 0.6, 0.3, 1]), "mainTexture": "Level/wall_planks",
         "tiling": [0.3, 1.5]},
        {"name": "snow", "color": [0.9, 0.92, 0.96, 1]},
        {"name": "fire", "color": [1.0, 0.5, 0.12, 1], "lit": False},
        {"name": "roof", "color": palette.get("roof", [0.24, 0.24, 0.28, 1])},
        {"name": "banner", "color": [1, 1, 1, 1], "lit": False},
        {"name": "effects", "mainTexture": "Effects/effects_atlas", "blend": "Alpha", "lit": False}]
    return mats


def widget(kind, anchor, offset, size, order, **fields):
    c = {"type": kind, "anchor": anchor, "offset": offset, "size": size, "order": order}
    c.update(fields)
    return c


def pause_panel():
    """The pause menu Esc or the HUD's pause button opens: a veil over the level with resume,
    settings and exit buttons, and the settings panel (music and effect volumes) in its place. The
    touch input sits on the panels, so menu widgets take touches only while the game is paused.
    Texts are the in-game translations' labels (ids as the translation fields)."""
    mid = [0.5, 0.5]

    def button(node_id, text, y, message, extra=None, **focus):
        n = {"id": node_id, "name": node_id[0].upper() + node_id[1:], "components": [
            widget("UiButton", mid, [0, y], [360, 64], 52, text=text, fontSize=30, message=message,
                   target=ref("pause"), **focus)]}
        if extra:
            n["components"].append(extra)
        return n

    def title(node_id, text):
        return {"id": node_id, "name": node_id, "components": [
            widget("UiLabel", mid, [0, 120], [460, 60], 52, text=text, fontSize=44, color=[0.95, 0.7, 0.3, 1],
                   alignment="MiddleCenter")]}

    def veil():
        return [widget("UiImage", mid, [0, 0], [1280, 720], 50, color=[0, 0, 0, 0.6], cover=True), {"type": "UiTouchInput"}]

    def plate(height):
        return {"name": "Plate", "components": [
            widget("UiImage", mid, [0, 10], [480, height], 51, color=[0.06, 0.04, 0.05, 0.88])]}

    def slider_row(label_id, text, y, slider_id, message):
        return [{"id": label_id, "name": label_id, "components": [
                    widget("UiLabel", mid, [-110, y], [200, 40], 52, text=text, fontSize=24,
                           color=[0.9, 0.86, 0.78, 1], alignment="MiddleRight")]},
                {"id": slider_id, "name": slider_id, "components": [
                    widget("UiSlider", mid, [100, y], [200, 28], 52, minValue=-80, maxValue=0, message=message,
                           target=ref("pause"), color=[0.9, 0.86, 0.78, 1], fillColor=[0.75, 0.18, 0.12, 1])]}]

    return {"id": "pause", "name": "Pause", "components": [
        {"type": "paused", "pauseMenuUI": ref("pauseMenu"), "settingsMenuUI": ref("pauseSettings"),
         "mobileInput": ref("hero/heroCombatControls"), "hoverSound": ref("pauseHover"),
         "sfxhoversound": ref("pauseHover"), "clickSound": ref("pauseClick")},
        {"type": "VolumeSettings", "musicSlider": ref("musicSlider"), "sfxSlider": ref("sfxSlider")}], "children": [
        {"id": "pauseHover", "name": "HoverSound", "components": [
            {"type": "AudioSource", "clip": "Ui/click1", "group": "Sfx"}]},
        {"id": "pauseClick", "name": "ClickSound", "components": [
            {"type": "AudioSource", "clip": "Ui/click2", "group": "Sfx"}]},
        {"id": "pauseMenu", "name": "PauseMenu", "active": False, "components": veil(), "children": [
            plate(380), title("pausedText", "Game Paused"),
            # Esc and pad B resume, as Esc and Start pause; in the settings they go back.
            button("resumeButton", "Resume Game", 35, "ResumeButton", cancel=True),
            button("settingsButton", "Audio", -45, "SettingsButton"),
            button("exitButton", "Exit Game", -125, "Quit")]},
        {"id": "pauseSettings", "name": "PauseSettings", "active": False, "components": veil(), "children": [
            plate(380), title("settingsTitle", "Audio")] + slider_row("musicLabel", "Music Volume", 40, "musicSlider",
                                                                 "SetMusicLvl")
         + slider_row("sfxLabel", "Sfx Volume", -20, "sfxSlider", "SetSfxLvl") + [
            button("pauseSettingsBack", "BACK", -110, "SettingsBack",
                   {"type": "LocalizedText", "turkish": "GERİ", "english": "BACK"}, cancel=True)]}]}


# The pause and settings labels the in-game translations rewrite (field -> node id); the
# saving indicator's label is the HUD's.
IN_GAME_LABELS = {"pausedtext": "pausedText", "settingsback": "resumeButton", "audio": "settingsButton",
                  "exit": "exitButton", "audiotext": "settingsTitle", "musicvolume": "musicLabel",
                  "sfxvolume": "sfxLabel", "saving": "savingLabel", "savefailed": "saveFailedLabel"}


def hud_extras():
    """What a level's HUD wires besides its sprites: the saving indicator (where the HUD's saving
    element sits), the note asking for support through the adverts, the interstitial adverts, and
    the translations of all of it."""
    saving = {"id": "savingIndicator", "name": "SavingIndicator", "active": False, "children": [
        {"id": "savingLabel", "name": "SavingLabel", "components": [
            widget("UiLabel", [0.04, 0.7], [0, 0], [200, 40], 40, pivot=[0, 0], text="Saving...", fontSize=26,
                   color=[0.95, 0.78, 0.35, 1], alignment="MiddleLeft")]}]}

    # Shown while saves keep failing (a full disk, a read-only store): nothing is lost meanwhile,
    # but the player should not trust the game to remember this run yet.
    save_failed = {"id": "saveFailedIndicator", "name": "SaveFailedIndicator", "active": False, "children": [
        {"id": "saveFailedLabel", "name": "SaveFailedLabel", "components": [
            widget("UiLabel", [0.04, 0.7], [0, -34], [320, 34], 40, pivot=[0, 0], text="Progress not saved",
                   fontSize=24, color=[1, 0.45, 0.35, 1], alignment="MiddleLeft")]}]}

    # Low in the middle, between the stick and the buttons: the banners (the HUD's and the dojo's)
    # and the pause panel that the note's first seconds share the screen with are higher up.
    note_anchor = [0.5, 0.16]

    def support_line(node_id, text, y):
        return {"id": node_id, "name": node_id, "components": [
            widget("UiLabel", note_anchor, [0, y], [540, 34], 41, text=text, fontSize=24, color=[1, 1, 1, 1],
                   alignment="MiddleCenter")]}
    support = {"id": "supportNote", "name": "SupportNote", "components": [
        widget("UiImage", note_anchor, [0, 0], [560, 120], 40, color=[0, 0, 0, 0.55])], "children": [
        support_line("support", "You Can Support Us", 36), support_line("support2", "By Clicking On Ads ", 0),
        support_line("support3", "That Are Our Only Revenue.", -36)]}
    # One node, so the shop (which the widget overlay would otherwise cover) can set them aside.
    notices = {"id": "notices", "name": "Notices", "children": [saving, save_failed, support]}
    return [
        notices,
        {"name": "Support", "components": [
            {"type": "SupportScript", "support": ref("supportNote"), "sure": 3},
            {"type": "TranslationsSupport", "support": ref("support"), "support2": ref("support2"),
             "support3": ref("support3")}]},
        # The interstitial every third death of the hero asks for; no timed cycle during play.
        {"id": "adverts", "name": "Adverts", "components": [
            {"type": "FullScreenAds", "hemenBaslat": False, "interstitialAdId": "local-interstitial",
             "interstitialAdIdIos": "local-interstitial-ios"}]},
        {"name": "Translations", "components": [
            dict({"type": "TranslationsInGame"}, **{field: ref(node) for field, node in IN_GAME_LABELS.items()})]},
    ]


def hud(hud_layer):
    """The HUD node: its sprite batch, its sound, and the scene objects it switches."""
    return {"id": "gui", "name": "GUI", "position": [0, -500, 0], "components": [
        {"type": "SpriteUI", "UILayer": 1 << hud_layer},
        {"type": "AudioSource", "group": "Sfx"},
        {"type": "GuiManager", "DefaultSpriteUI": ref("gui"), "Audio": ref("gui"), "SaveGame": ref("savingIndicator"),
         "SaveFailed": ref("saveFailedIndicator"), "Notices": ref("notices"),
         "mobileInput": ref("hero/heroCombatControls")}]}
