#!/usr/bin/env python3
"""Writes the menu scenes into content/scenes: Start (the language question), MainMenu, Loading,
the comic screens Comics01 ... comics08, a ScoreScreen placeholder when none exists, and the
build list with Start first and Loading at build index 1.
    python3 tools/menus/make_menu_scenes.py
Widgets are laid out for a 1280 x 720 reference screen (anchor = screen fraction, offset and
size in reference pixels). Texts are authored in English; the translation components replace
them once a language is chosen."""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCENES = os.path.join(ROOT, "content", "scenes")

INK = [0.05, 0.04, 0.05, 1]
PAPER = [0.96, 0.92, 0.84, 1]
RED = [0.78, 0.16, 0.1, 1]
GOLD = [0.95, 0.7, 0.3, 1]
PANEL = [0.06, 0.04, 0.05, 0.82]
DIM = [0.75, 0.7, 0.65, 1]
# Whatever covers the whole screen: a cover widget scales by the larger of the screen's ratios to
# 1280 x 720, so from 4:3 to 16:9 its height is the screen's and a little over 21:9 wide covers
# every screen up to 21:9 (2560 x 1080 too); the backdrop is painted that wide (comicgen). The
# rest of a layout scales by the smaller ratio and so fits on any shape.
FULL = [1720, 720]


def game_version():
    """The version from the newest entry of debian/changelog, where it is written once."""
    with open(os.path.join(ROOT, "debian", "changelog"), encoding="utf-8") as f:
        head = f.readline()
    return head.split("(", 1)[1].split(")", 1)[0].split("-", 1)[0]


def ref(i):
    return {"ref": i}


def node(name, comps=None, nid=None, children=None, active=True, **extra):
    n = {"name": name}
    if nid:
        n["id"] = nid
    if not active:
        n["active"] = False
    n.update(extra)
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def widget(kind, anchor, offset, size, order=0, pivot=None, **fields):
    c = {"type": kind, "anchor": anchor, "offset": offset, "size": size, "order": order}
    if pivot:
        c["pivot"] = pivot
    c.update(fields)
    return c


def label(name, text, anchor, offset, size, font=28, color=PAPER, align="MiddleCenter", nid=None, order=5,
          tr=None, active=True, pivot=None):
    comps = [widget("UiLabel", anchor, offset, size, order, pivot, text=text, fontSize=font, color=color,
                    alignment=align)]
    if tr:
        comps.append({"type": "LocalizedText", "turkish": tr, "english": text})
    return node(name, comps, nid, active=active)


def image(name, anchor, offset, size, color=PANEL, texture=None, order=0, nid=None, active=True, pivot=None, **f):
    fields = {"color": color}
    if texture:
        fields["texture"] = texture
    fields.update(f)
    return node(name, [widget("UiImage", anchor, offset, size, order, pivot, **fields)], nid, active=active)


def button(name, text, anchor, offset, size, message=None, target=None, font=28, nid=None, order=6, tr=None,
           command=None, active=True, pivot=None, extra=None, color=None, children=None, cancel=False,
           default_focus=False, cover=False):
    """cancel: what Esc / pad B presses while it is reachable; default_focus: where the keyboard
    focus lands when the button's screen or dialog appears."""
    fields = {"text": text, "fontSize": font}
    if cancel:
        fields["cancel"] = True
    if default_focus:
        fields["defaultFocus"] = True
    if color:
        fields["color"] = color
    if cover:
        fields["cover"] = True
    if command is not None:
        fields["message"] = "Invoke"
    elif message:
        fields["message"] = message
        if target:
            fields["target"] = ref(target)
    comps = [widget("UiButton", anchor, offset, size, order, pivot, **fields)]
    if command is not None:
        cmd = {"type": "MenuCommand"}
        cmd.update(command)
        comps.append(cmd)
    if tr:
        comps.append({"type": "LocalizedText", "turkish": tr, "english": text})
    if extra:
        comps.extend(extra)
    return node(name, comps, nid, active=active, children=children)


def command(message=None, target=None, show=(), hide=(), int_arg=None):
    c = {}
    if message:
        c["message"] = message
    if target:
        c["target"] = ref(target)
    if int_arg is not None:
        c["hasIntArgument"] = True
        c["intArgument"] = int_arg
    if show:
        c["show"] = [ref(s) for s in show]
    if hide:
        c["hide"] = [ref(h) for h in hide]
    return c


def camera(color):
    return node("Main Camera", [{"type": "Camera", "backgroundColor": color}, {"type": "AudioListener"}], "camera")


def sound(name, clip, nid, group="Sfx", **f):
    c = {"type": "AudioSource", "clip": clip, "group": group}
    c.update(f)
    return node(name, [c], nid)


def run_long():
    # Every scene carries the run-long objects, so any scene can be opened directly; the first
    # Game and time scaler of the run keep living and later copies remove themselves.
    return [node("Game", [{"type": "Game"}]), node("TimeScaler", [{"type": "TimeScaler"}])]


def backdrop(texture="Menu/background", color=(1, 1, 1, 1)):
    return image("Backdrop", [0.5, 0.5], [0, 0], FULL, list(color), texture, order=-20, cover=True)


# ---- Start: the language question --------------------------------------------------------------

def start_scene():
    nodes = run_long() + [
        camera(INK),
        node("Language", [{"type": "LanguageSelect"}, {"type": "UiTouchInput"}, {"type": "VolumeSettings"},
                          {"type": "CheckOptions"}], "lang"),
        backdrop(),
        image("Veil", [0.5, 0.5], [0, 0], FULL, [0, 0, 0, 0.45], order=-10, cover=True),
        label("Title", "STEEL KARMA", [0.5, 0.72], [0, 0], [900, 110], 88, PAPER),
        label("Question", "Dil Seçimi  /  Language", [0.5, 0.55], [0, 0], [700, 50], 34, GOLD),
        button("TurkceButton", "Türkçe", [0.5, 0.42], [-170, 0], [300, 70], "TurkceButton", "lang", 34),
        button("EnglishButton", "English", [0.5, 0.42], [170, 0], [300, 70], "EnglishButton", "lang", 34),
    ]
    return {"nodes": nodes}


# ---- Main menu ------------------------------------------------------------------------------------

RIGHT = [0.69, 0.5]
RIGHT_PANELS = ["playCampaign", "startANewGame", "startNewGame", "areYouSure", "chapters", "settingsPanel", "earnCoins"]


def others(*keep):
    return [p for p in RIGHT_PANELS if p not in keep]


def panel_back(nid, children, active=False):
    bg = image(nid + "Bg", RIGHT, [0, 0], [660, 580], PANEL, order=1)
    return node(nid, None, nid, [bg] + children, active=active)


def underline(nid, anchor, offset, width=150, active=False):
    return image(nid, anchor, offset, [width, 4], GOLD, order=7, nid=nid, active=active)


def main_column():
    a = [0.05, 0.5]
    piv = [0, 0.5]
    size = [380, 56]
    rows = [
        ("ResumeGame", "CONTINUE GAME", "continuegame", dict(message="StartResumeGame", target="menu")),
        ("Story", "STORY MODE", "story", dict(command=command("PlayCampaign", "menu", hide=others("playCampaign")))),
        ("ChapterMode", "CHAPTER MODE", "chapter",
         dict(command=command("StartChaptersSubMenu", "menu", show=["chapters"], hide=others("chapters")))),
        ("Survival", "SURVIVAL MODE", "arena", dict(message="StartDojo", target="menu")),
        ("ResumeSurvival", "CONTINUE SURVIVAL", "continuesurvival", dict(message="StartResumeDojo", target="menu")),
        ("EarnCoins", "EARN COINS", "multiplayera",
         dict(command=command("PlayClick", "menu", show=["earnCoins"], hide=others("earnCoins")))),
        ("Settings", "SETTINGS", "settings",
         dict(command=command("PlayClick", "menu", show=["settingsPanel"], hide=others("settingsPanel")))),
        ("Exit", "EXIT", "exit", dict(command=command("AreYouSure", "menu", hide=others("areYouSure")))),
    ]
    out = []
    y = 140
    for name, text, nid, how in rows:
        out.append(button(name + "Button", text, a, [0, y], size, nid=nid, pivot=piv, font=30, **how))
        y -= 60
    return out


def story_panels():
    title_y = 230
    campaign = panel_back("playCampaign", [
        label("StoryTitle", "STORY MODE", RIGHT, [0, title_y], [600, 60], 40, GOLD, tr="HİKAYE MODU"),
        label("StoryNote", "Kenra's road: seven chapters, told between the battles.", RIGHT, [0, 150], [600, 40], 24,
              DIM, tr="Kenra'nın yolu: savaşlar arasında anlatılan yedi bölüm."),
        button("NewGameButton", "New Game", RIGHT, [0, 40], [360, 60], "NewGame", "menu", nid="newgame"),
        button("StoryBack", "Back", RIGHT, [0, -200], [240, 52], "DisablePlayCampaign", "menu", tr="Geri",
               cancel=True),
    ])
    confirm = panel_back("startANewGame", [
        label("NewGameText", "Start a New Game?", RIGHT, [0, 150], [620, 60], 38, PAPER, nid="newgametext"),
        label("NewGameSaveLost", "All Saves Will be Lost!", RIGHT, [0, 80], [620, 44], 28, RED, nid="newgamesavelost"),
        button("NewGameYes", "Yes", RIGHT, [-130, -40], [220, 60], "StartNewGame", "menu", nid="newgameyes"),
        button("NewGameNo", "No", RIGHT, [130, -40], [220, 60], "StartNewGameNo", "menu", nid="newgameno",
               cancel=True, default_focus=True),
    ])
    difficulty = panel_back("startNewGame", [
        label("DifficultyTitle", "Choose Difficulty", RIGHT, [0, title_y], [600, 60], 40, GOLD, tr="Zorluk Seçin"),
        button("EasyButton", "Easy", RIGHT, [0, 110], [360, 60], "StartNewEasyGame", "menu", nid="easyBtn", tr="Kolay"),
        button("NormalButton", "Normal", RIGHT, [0, 30], [360, 60], "StartNewNormalGame", "menu", nid="normalBtn",
               tr="Normal"),
        button("HardButton", "Hard", RIGHT, [0, -50], [360, 60], "StartNewHardGame", "menu", nid="hardBtn", tr="Zor"),
        button("DifficultyBack", "Back", RIGHT, [0, -200], [240, 52], tr="Geri", cancel=True,
               command=command(hide=["startNewGame"])),
    ])
    exit_panel = panel_back("areYouSure", [
        label("ExitText", "Exit Game?", RIGHT, [0, 100], [600, 60], 40, PAPER, nid="exittext"),
        button("ExitYes", "Yes", RIGHT, [-130, -20], [220, 60], "Yes", "menu", nid="yes"),
        button("ExitNo", "No", RIGHT, [130, -20], [220, 60], "No", "menu", nid="no", cancel=True,
               default_focus=True),
    ])
    return [campaign, confirm, difficulty, exit_panel]


def chapter_panel():
    kids = [label("ChaptersTitle", "CHAPTERS", RIGHT, [0, 230], [600, 60], 40, GOLD, nid="chapters_title")]
    for i in range(7):
        col, row = (i % 4, i // 4) if i < 4 else ((i - 4) % 3, 1)
        x = -225 + col * 150 if i < 4 else -150 + col * 150
        y = 110 - row * 150
        nid = "chapter%d" % (i + 1)
        tr = None if i < 5 else "Bölüm %d" % (i + 1)
        lock = image("Lock", RIGHT, [x, y + 8], [44, 44], [1, 1, 1, 0.9], "Menu/lock", order=8, nid="lock%d" % i,
                     active=False)
        kids.append(button("Chapter%d" % (i + 1), "Chapter %d" % (i + 1), RIGHT, [x, y - 22], [136, 120],
                           nid=nid if i < 5 else "chapterbtn%d" % i, font=22, tr=tr,
                           command=command("StartChapter", "menu", int_arg=i),
                           extra=[{"type": "LevelManagerUnlocked", "Level": i + 1, "LockedImage": ref("lock%d" % i)}],
                           children=[lock]))
    kids.append(button("ChaptersBack", "Main Menu", RIGHT, [0, -210], [260, 52], nid="backbutton", cancel=True,
                       command=command(hide=["chapters"])))
    kids.append(node("ChaptersLocked", None, "chaptersLocked", active=False))
    return panel_back("chapters", kids)


def settings_panel():
    tabs = [("Audio", "audio", None, "PanelAudio"), ("Video", None, "Görüntü", "PanelVideo"),
            ("Game", None, "Oyun", "PanelGame"), ("Controls", None, "Kontrol", "PanelControls"),
            ("Keys", None, "Tuşlar", "PanelKeyBindings")]
    group_message = {"PanelVideo": "VideoPanel", "PanelGame": "GamePanel", "PanelControls": "ControlsPanel",
                     "PanelKeyBindings": "KeyBindingsPanel"}
    lines = {"PanelAudio": "lineAudio", "PanelVideo": "lineVideo", "PanelGame": "lineGame",
             "PanelControls": "lineControls", "PanelKeyBindings": "lineKeyBindings"}
    kids = [label("SettingsTitle", "SETTINGS", RIGHT, [0, 245], [600, 50], 38, GOLD, nid="settingstext")]
    for i, (text, nid, tr, panel) in enumerate(tabs):
        x = -256 + i * 128
        if panel == "PanelAudio":
            cmd = command("PlayClick", "menu", show=[panel, lines[panel]], hide=[p for p in lines if p != panel] +
                          [l for p, l in lines.items() if p != panel])
        else:
            cmd = command(group_message[panel], "menu", hide=["PanelAudio", "lineAudio"])
        kids.append(button("Tab" + text, text, RIGHT, [x, 185], [120, 44], font=22, nid=nid, tr=tr, command=cmd,
                           color=[0.6, 0.6, 0.6, 1]))
        kids.append(underline(lines[panel], RIGHT, [x, 160], 110, active=(panel == "PanelAudio")))

    def row_label(name, text, tr, y, nid=None):
        return label(name, text, RIGHT, [-300, y], [260, 40], 24, PAPER, "MiddleLeft", nid=nid, tr=tr,
                     pivot=[0, 0.5])

    def state_button(name, y, message, nid, text="kapalı"):
        return button(name, text, RIGHT, [160, y], [180, 40], message, "menu", 22, nid=nid)

    def choice_row(prefix, y, labels, messages, ids):
        out = []
        for k in range(3):
            x = 20 + k * 104
            out.append(button(prefix + str(k), labels[k], RIGHT, [x, y], [96, 40], messages[k], "menu", 20, nid=ids[k]))
            out.append(underline(ids[k] + "LINE", RIGHT, [x, y - 24], 80))
        return out

    audio = node("PanelAudio", None, "PanelAudio", [
        label("AudioText", "Audio", RIGHT, [0, 110], [600, 44], 30, GOLD, nid="audiotext"),
        row_label("MusicLabel", "Music Volume", None, 40, "musicvolume"),
        node("MusicSlider", [widget("UiSlider", RIGHT, [130, 40], [300, 32], 7, minValue=-80, maxValue=0,
                                    message="SetMusicLvl", target=ref("menu"), color=PAPER, fillColor=RED)], "musicSlider"),
        row_label("SfxLabel", "Sfx Volume", None, -30, "sfxvolume"),
        node("SfxSlider", [widget("UiSlider", RIGHT, [130, -30], [300, 32], 7, minValue=-80, maxValue=0,
                                  message="SetSfxLvl", target=ref("menu"), color=PAPER, fillColor=RED)], "sfxSlider"),
    ])
    video = node("PanelVideo", None, "PanelVideo", [
        row_label("ShadowsLabel", "Shadows", "Gölgeler", 110),
        *choice_row("Shadow", 110, ["düşük", "orta", "yüksek"], ["ShadowsOff", "ShadowsLow", "ShadowsHigh"],
                    ["shadowofftext", "shadowlowtext", "shadowhightext"]),
        row_label("TexturesLabel", "Textures", "Dokular", 50),
        *choice_row("Texture", 50, ["düşük", "orta", "yüksek"], ["TexturesLow", "TexturesMed", "TexturesHigh"],
                    ["texturelowtext", "texturemedtext", "texturehightext"]),
        row_label("FullScreenLabel", "Full Screen", "Tam Ekran", -10),
        state_button("FullScreenState", -10, "FullScreen", "fullscreentext"),
        row_label("VsyncLabel", "Vertical Sync", "Dikey Senkron", -60),
        state_button("VsyncState", -60, "vsync", "vsynctext", "açık"),
        node("FpsMode", [widget("UiToggle", RIGHT, [-300, -120], [300, 36], 7, [0, 0.5], text="60 Fps Mode",
                                fontSize=22, message="SetFpsModeOn", target=ref("menu"), checkColor=RED)], "setfpsmode"),
        node("FpsCounterToggle", [widget("UiToggle", RIGHT, [20, -120], [320, 36], 7, [0, 0.5],
                                         text="Show Fps Counter", fontSize=22, message="FpsCounter",
                                         target=ref("menu"), checkColor=RED)], "showfpscounter"),
    ], active=False)
    game = node("PanelGame", None, "PanelGame", [
        row_label("DifficultyLabel", "Difficulty", "Zorluk", 110),
        button("DiffNormal", "Normal", RIGHT, [60, 110], [150, 40], "NormalDifficulty", "menu", 22,
               nid="difficultynormaltext", tr="Normal"),
        underline("difficultynormaltextLINE", RIGHT, [60, 86], 130),
        button("DiffHard", "Hardcore", RIGHT, [220, 110], [150, 40], "HardcoreDifficulty", "menu", 22,
               nid="difficultyhardcoretext", tr="Zorlu"),
        underline("difficultyhardcoretextLINE", RIGHT, [220, 86], 130),
        row_label("ShowHudLabel", "Show HUD", "HUD Göster", 40),
        state_button("ShowHudState", 40, "ShowHUD", "showhudtext"),
        row_label("ToolTipsLabel", "Tooltips", "İpuçları", -15),
        state_button("ToolTipsState", -15, "ToolTips", "tooltipstext"),
        row_label("LanguageLabel", "Language", None, -90, "languageselect"),
        button("LangTur", "Türkçe", RIGHT, [60, -90], [150, 44], "TurkceButton", "menu", 24, nid="langtur"),
        button("LangEng", "English", RIGHT, [220, -90], [150, 44], "EnglishButton", "menu", 24, nid="langeng"),
    ], active=False)
    controls = node("PanelControls", None, "PanelControls", [
        row_label("SensXLabel", "Look Speed X", "Bakış Hızı X", 110),
        node("SensX", [widget("UiSlider", RIGHT, [130, 110], [300, 28], 7, minValue=0.1, maxValue=10, value=2,
                              message="SensitivityXSlider", target=ref("menu"), color=PAPER, fillColor=RED)], "sensX"),
        row_label("SensYLabel", "Look Speed Y", "Bakış Hızı Y", 60),
        node("SensY", [widget("UiSlider", RIGHT, [130, 60], [300, 28], 7, minValue=0.1, maxValue=10, value=2,
                              message="SensitivityYSlider", target=ref("menu"), color=PAPER, fillColor=RED)], "sensY"),
        row_label("SmoothLabel", "Smoothing", "Yumuşatma", 10),
        node("Smooth", [widget("UiSlider", RIGHT, [130, 10], [300, 28], 7, minValue=0, maxValue=1,
                               message="SensitivitySmoothing", target=ref("menu"), color=PAPER, fillColor=RED)],
             "smooth"),
        row_label("InvertLabel", "Invert Look", "Ters Bakış", -45),
        state_button("InvertState", -45, "InvertMouse", "invertmousetext"),
        row_label("BlurLabel", "Motion Blur", "Hareket Bulanıklığı", -95),
        state_button("BlurState", -95, "MotionBlur", "motionblurtext"),
        row_label("AoLabel", "Ambient Occlusion", "Ortam Gölgesi", -145),
        state_button("AoState", -145, "AmbientOcclusion", "ambientocclusiontext"),
        row_label("CamFxLabel", "Camera Effects", "Kamera Efektleri", -195),
        state_button("CamFxState", -195, "CameraEffects", "cameraeffectstext"),
    ], active=False)
    # Each row: the action's caption and two slot buttons (its keys, its pad buttons) whose texts
    # KeyBindingSlot writes from the live binding table; a press rebinds. Actions are named as the
    # binding table names them.
    key_groups = [("Movement", "Hareket", "PanelMovement", "lineMovement", "MovementPanel",
                   [("Move Up", "Yukarı", "Vertical+"), ("Move Down", "Aşağı", "Vertical-"),
                    ("Move Left", "Sola", "Horizontal-"), ("Move Right", "Sağa", "Horizontal+"),
                    ("Dodge", "Takla", "Dodge")]),
                  ("Combat", "Dövüş", "PanelCombat", "lineCombat", "CombatPanel",
                   [("Light Attack", "Hafif Atak", "AttackX"), ("Heavy Attack", "Ağır Atak", "AttackO")]),
                  ("General", "Genel", "PanelGeneral", "lineGeneral", "GeneralPanel",
                   [("Use", "Kullan", "Use"), ("Continue", "Devam", "Continue"), ("Pause", "Duraklat", "Pause"),
                    ("Shop", "Dükkan", "Shop")])]
    key_kids = [
        label("KeysKeyboard", "Keyboard", RIGHT, [60, 80], [200, 30], 20, DIM, tr="Klavye"),
        label("KeysPad", "Gamepad", RIGHT, [240, 80], [150, 30], 20, DIM, tr="Oyun Kolu"),
        button("KeysReset", "Reset to Defaults", RIGHT, [0, -200], [300, 40], "ResetBindings", "menu", 22,
               tr="Varsayılana Dön"),
    ]
    for i, (text, tr, panel, line, message, binds) in enumerate(key_groups):
        x = -180 + i * 180
        key_kids.append(button("Keys" + text, text, RIGHT, [x, 125], [160, 40], message, "menu", 22, tr=tr,
                               color=[0.6, 0.6, 0.6, 1]))
        key_kids.append(underline(line, RIGHT, [x, 101], 140, active=(i == 0)))
        rows = []
        for k, (what, what_tr, action) in enumerate(binds):
            y = 40 - k * 46
            rows.append(row_label(panel + "Row%d" % k, what, what_tr, y))
            for pad, x_slot, width in ((False, 60, 200), (True, 240, 150)):
                rows.append(button("%sSlot%d%s" % (panel, k, "Pad" if pad else "Key"), "-", RIGHT, [x_slot, y],
                                   [width, 38], "Rebind", None, 20,
                                   extra=[{"type": "KeyBindingSlot", "action": action, "pad": pad,
                                           "menu": ref("menu")}]))
        key_kids.append(node(panel, None, panel, rows, active=(i == 0)))
    keys = node("PanelKeyBindings", None, "PanelKeyBindings", key_kids, active=False)
    kids += [audio, video, game, controls, keys,
             button("SettingsBack", "Back", RIGHT, [0, -250], [240, 50], nid="settingsback", cancel=True,
                    command=command("PlayClick", "menu", hide=["settingsPanel"]))]
    return panel_back("settingsPanel", kids)


def earn_coins_panel():
    """The rewarded advert: the balance and the earn button on a right panel; the earned and
    not-earned panels cover the screen until touched or their time runs out."""
    ads = {"type": "RewardedAds", "debug": ref("adsDebug"), "kazandii": "Ui/reward_won", "kaybettii": "Ui/reward_lost",
           "kazandik": ref("earnedPanel"), "kaybettik": ref("notEarnedPanel"), "kacParamVar": ref("coinBalance"),
           "adsId": "local-rewarded", "adsIdIos": "local-rewarded-ios"}
    texts = {"type": "EarnCoins"}
    texts.update({k: ref(k) for k in ["currentcoins", "earncoins", "earncoinsbutton", "notearned", "earned",
                                      "touchtocontinue", "touchtocontinuee", "backe"]})
    panel = panel_back("earnCoins", [
        label("EarnTitle", "EARN COINS", RIGHT, [0, 230], [600, 60], 40, GOLD, nid="earncoinsbutton"),
        label("CurrentCoins", "CURRENT COINS", RIGHT, [0, 130], [600, 44], 28, DIM, nid="currentcoins"),
        label("CoinBalance", "0", RIGHT, [0, 70], [600, 70], 60, GOLD, nid="coinBalance"),
        button("EarnButton", "EARN 500 COINS", RIGHT, [0, -40], [380, 64], "OdulluReklamiGoster", "ads", nid="earncoins"),
        label("AdsDebug", "", RIGHT, [0, -110], [600, 30], 18, DIM, nid="adsDebug"),
        button("EarnBack", "Back", RIGHT, [0, -210], [240, 52], nid="backe", cancel=True,
               command=command("PlayClick", "menu", hide=["earnCoins"])),
    ])

    def result(nid, text, color, message, text_id, touch_id):
        return node(nid[0].upper() + nid[1:], None, nid, [
            button(nid + "Touch", "Touch to Continue.", [0.5, 0.5], [0, 0], FULL, message, "ads", 26, cancel=True,
                   nid=touch_id, order=50, color=[0, 0, 0, 0.75], cover=True),
            label(nid + "Text", text, [0.5, 0.5], [0, 90], [900, 80], 52, color, nid=text_id, order=51)],
            active=False)

    return [node("EarnCoins", [ads, texts, {"type": "AudioSource", "group": "Sfx"}], "ads"), panel,
            result("earnedPanel", "EARNED 500 COINS !", GOLD, "KazandikAbiButton", "earned", "touchtocontinue"),
            result("notEarnedPanel", "NOT EARNED COINS", RED, "KaybettikAbiButton", "notearned", "touchtocontinuee")]


def delete_dialog():
    """The Delete key's question: everything stored goes only on its Yes. A full-screen veil that
    takes clicks keeps the menu beneath out of reach while it is open."""
    centre = [0.5, 0.5]
    return node("DeleteConfirm", None, "deleteConfirm", [
        image("DeleteVeil", centre, [0, 0], FULL, [0, 0, 0, 0.7], order=60, raycastTarget=True, cover=True),
        image("DeletePlate", centre, [0, 0], [720, 300], [0.06, 0.04, 0.05, 1], order=61),
        label("DeleteTitle", "Erase all saved data?", centre, [0, 90], [680, 56], 38, RED, order=62,
              tr="Tüm kayıtlar silinsin mi?"),
        label("DeleteNote", "Story progress, coins, settings and the language choice will be lost.", centre,
              [0, 30], [680, 40], 22, PAPER, order=62,
              tr="Hikaye ilerlemesi, paralar, ayarlar ve dil seçimi kaybolacak."),
        button("DeleteYes", "Yes, erase", centre, [-150, -70], [240, 60], "DeleteYes", "menu", 26, order=62,
               tr="Evet, sil"),
        button("DeleteNo", "No", centre, [150, -70], [240, 60], "DeleteNo", "menu", 26, order=62, tr="Hayır",
               cancel=True, default_focus=True),
    ], active=False)


TRANSLATED = ["setfpsmode", "showfpscounter", "story", "newgame", "continuegame", "continuesurvival", "newgametext", "newgamesavelost",
              "newgameyes", "newgameno", "chapter", "arena", "multiplayera", "settings", "settingstext", "audio",
              "audiotext", "musicvolume", "sfxvolume", "settingsback", "exit", "exittext", "yes", "no", "comingsoon",
              "languageselect", "langtur", "langeng"]


def main_menu_scene():
    menu = {"type": "MainMenu", "ResumeGameButton": ref("continuegame"),
            "ResumeSurvivalButton": ref("continuesurvival"), "CameraAnimator": ref("camera"),
            "ComingSoon": ref("comingsoon"), "hoverSound": ref("hover"), "sfxhoversound": ref("hover"),
            "clickSound": ref("click"), "areYouSure": ref("areYouSure"), "startANewGame": ref("startANewGame"),
            "startNewGame": ref("startNewGame"), "playCampaign": ref("playCampaign"),
            "continueBtn": ref("continuegame"), "newGameBtn": ref("newgame"), "easyBtn": ref("easyBtn"),
            "normalBtn": ref("normalBtn"), "hardBtn": ref("hardBtn"), "Particles": ref("particles"),
            "particleTime": 1.0, "Music": ref("music")}
    for p in ["Controls", "Video", "Game", "KeyBindings", "Movement", "Combat", "General"]:
        menu["Panel" + p] = ref("Panel" + p)
        menu["line" + p] = ref("line" + p)
    old = {"type": "MainMenuOld", "Chapters": ref("chapters"), "ChaptersLocked": ref("chaptersLocked"),
           "Loading": ref("menuFade"),
           "Chapter": [ref("chapter%d" % (i + 1)) if i < 5 else ref("chapterbtn%d" % i) for i in range(7)]}
    translations = {"type": "Translations"}
    translations.update({k: ref(k) for k in TRANSLATED})
    chapters_tr = {"type": "TranslationsChapters", "chapters": ref("chapters_title"), "backbutton": ref("backbutton")}
    chapters_tr.update({"chapter%d" % i: ref("chapter%d" % i) for i in range(1, 6)})
    options = {"type": "OptionsMenu", "sensitivityXSlider": ref("sensX"), "sensitivityYSlider": ref("sensY"),
               "mouseSmoothSlider": ref("smooth")}
    for k in ["difficultynormaltext", "difficultyhardcoretext", "difficultynormaltextLINE", "difficultyhardcoretextLINE",
              "fullscreentext", "showhudtext", "tooltipstext", "vsynctext", "invertmousetext", "motionblurtext",
              "ambientocclusiontext", "cameraeffectstext"]:
        options[k] = ref(k)
    for k in ["shadowofftext", "shadowlowtext", "shadowhightext", "texturelowtext", "texturemedtext", "texturehightext"]:
        options[k] = ref(k)
        options[k + "LINE"] = ref(k + "LINE")
    options["deleteConfirm"] = ref("deleteConfirm")
    menu_node = node("Menu", [menu, old, translations, chapters_tr, options, {"type": "KeyBindingsMenu"},
                              {"type": "LanguageSelectMainMenu"},
                              {"type": "VolumeSettings", "musicSlider": ref("musicSlider"), "sfxSlider": ref("sfxSlider")},
                              {"type": "FrameRate", "fpsModeToggle": ref("setfpsmode"),
                               "fpsCounterToggle": ref("showfpscounter"), "counterCanvas": ref("fpsCanvas"),
                               "counterLabel": ref("fpsLabel")},
                              {"type": "ButtonSettings", "releasedLevel": 1},
                              {"type": "CheckOptions"}, {"type": "UiTouchInput"}], "menu")
    particles = node("Particles", [widget("UiImage", [0.5, 0.5], [0, 0], FULL, 2, texture="Menu/petals",
                                          color=[1, 1, 1, 0.9], cover=True)], "particles", active=False)
    nodes = run_long() + [
        node("Environment", [{"type": "MaterialLibrary", "materials": [
            {"name": "menuBackdrop", "color": [1, 1, 1, 1], "mainTexture": "Menu/background", "lit": False}]}]),
        # The backdrop stands in the world so the petals drift in front of it, under the widgets.
        node("Main Camera", [
            {"type": "Camera", "backgroundColor": INK, "orthographic": True, "orthographicSize": 3.6},
            {"type": "AudioListener"}], "camera", position=[0, 0, -10]),
        node("Backdrop", [{"type": "MeshFilter", "shape": "Box", "size": [17.2, 7.2, 0.1],
                           "tiling": [1 / 17.2, 1 / 7.2]},
                          {"type": "MeshRenderer", "material": "menuBackdrop"}], position=[0, 0, 1]),
        menu_node,
        sound("Music", "Music/ambi_quiet1", "music", "Music", loop=True, playOnAwake=True, volume=0),
        sound("HoverSound", "Ui/click1", "hover"),
        sound("ClickSound", "Ui/click2", "click"),
        particles,
        label("Title", "STEEL KARMA", [0.05, 0.86], [0, 0], [700, 100], 80, PAPER, "MiddleLeft", pivot=[0, 0.5]),
        label("Motto", "The Way of the Blade", [0.05, 0.78], [4, 0], [600, 40], 26, GOLD, "MiddleLeft",
              pivot=[0, 0.5], tr="Kılıcın Yolu"),
        *main_column(),
        *story_panels(),
        chapter_panel(),
        settings_panel(),
        *earn_coins_panel(),
        label("ComingSoon", "Coming Soon...", [0.5, 0.08], [0, 0], [600, 50], 32, GOLD, nid="comingsoon",
              active=False, order=20),
        node("FpsCanvas", None, "fpsCanvas", [label("FpsLabel", "", [0.98, 0.96], [0, 0], [200, 30], 20, GOLD,
                                                     "MiddleRight", nid="fpsLabel", pivot=[1, 0.5], order=30)],
             active=False),
        delete_dialog(),
        image("MenuFade", [0.5, 0.5], [0, 0], FULL, [1, 1, 1, 0], order=40, nid="menuFade", active=False, cover=True),
        label("Version", "v" + game_version(), [0.99, 0.02], [0, 0], [120, 24], 16, DIM, "LowerRight", pivot=[1, 0]),
    ]
    return {"nodes": nodes}


# ---- Proverbs (loading and comic screens) -------------------------------------------------------

def proverb_labels():
    labels = []
    for n in range(1, 16):
        p = "proverb" if n == 1 else "proverb%d" % n
        a = "proverbb" if n == 1 else ("proverb%d%d" % (n, n) if n < 10 else "proverb1%d" % n)
        labels.append((p, a))
    return labels


# Authored English sayings, shown until a language is chosen (the translation table rewrites them).
ENGLISH_PROVERBS = [
    "The Separation Between Clouds And Mud...", "If You Take Action, It Will Become...",
    "A Bolt (Little Thunder) Out Of The Blue (Sky)...", "Honesty is the Best Politics...",
    "The Best Sword, Unused Sword...",
    "Even When You're Very Busy, There’s Occasionally Time To Take a Rest..",
    "We Should Not Forget Our Beginner’s Spirit...", "Hiding Your Head but Not Your Butt...",
    "Books are Spiritual Food...", "Our Strong Points Are Our Weak Points...",
    "Don’t Straighten Your Crown Under The Plum Tree...", "Rather Than Chase The Cat, Take Away The Plate...",
    "The Frog In The Well Knows Not Of The Great Ocean...", "Many Skills Is No Skill...",
    "The Prime Of Your Life Does Not Come Twice..."]


def proverbs(y):
    nodes, fields, listed = [], {"type": "TranslationsComics"}, []
    for i, (p, a) in enumerate(proverb_labels()):
        pid, aid = p, a
        nodes.append(node("Proverb%d" % (i + 1), None, "pv%d" % i, [
            label("Saying", ENGLISH_PROVERBS[i], [0.5, y], [0, 18], [1180, 40], 28, PAPER, nid=pid, order=12),
            label("Attribution", "- Japanese Proverb", [0.5, y], [0, -20], [1180, 30], 20, GOLD, nid=aid, order=12),
        ], active=False))
        fields[p] = ref(pid)
        fields[a] = ref(aid)
        listed.append(ref("pv%d" % i))
    return nodes, fields, listed


def loading_scene():
    pv_nodes, pv_fields, pv_list = proverbs(0.22)
    loader = {"type": "Loading", "loadingIcon": ref("icon"), "loadingText": ref("loadingText"),
              "progressBar": ref("bar"), "fadeOverlay": ref("fade"), "audioListener": ref("camera")}
    nodes = run_long() + [
        camera(INK),
        node("Loader", [loader, {"type": "ProverbScript", "ProverbList": pv_list}, pv_fields], "loader"),
        backdrop(color=(0.45, 0.4, 0.4, 1)),
        label("Title", "STEEL KARMA", [0.5, 0.62], [0, 0], [900, 100], 72, PAPER),
        image("Icon", [0.5, 0.45], [0, 0], [64, 64], [1, 1, 1, 1], "Menu/arrow", order=10, nid="icon",
              fillMethod="Radial360"),
        image("BarBack", [0.5, 0.36], [0, 0], [620, 14], [0, 0, 0, 0.7], order=10),
        image("Bar", [0.5, 0.36], [-310, 0], [620, 14], RED, order=11, nid="bar", pivot=[0, 0.5], fillAmount=0),
        label("LoadingText", "Loading...", [0.5, 0.31], [0, 0], [400, 36], 24, DIM, nid="loadingText"),
        *pv_nodes,
        image("Fade", [0.5, 0.5], [0, 0], [1720, 900], [0, 0, 0, 1], order=50, nid="fade", alpha=0, cover=True),
    ]
    return {"nodes": nodes}


# ---- Comic screens --------------------------------------------------------------------------------

COMICS = [("Comics01", "level01"), ("Comics02", "level02"), ("Comics03", "level03"), ("Comics04", "level04"),
          ("Comics05", "level05"), ("Comics06", "level06"), ("Comics07", "level07"), ("comics08", "MainMenu")]


def comic_scene(index):
    name, next_level = COMICS[index]
    pv_nodes, pv_fields, pv_list = proverbs(0.075)
    page = "page%02d" % (index + 1)
    last = index == len(COMICS) - 1
    # The last page ends the story told so far: it says so, and its button continues to the menu,
    # in the coming-soon translations; the others' button is the comics' "Start".
    comic_translations = pv_fields if last else dict(pv_fields, start=ref("start"))
    ending = []
    if last:
        ending = [
            node("ComingSoonTexts", [{"type": "TranslationsComingSoon", "text": ref("storyText"),
                                      "comingsoon": ref("storyComingSoon"), "continuegame": ref("start")}]),
            image("StoryPlate", [0.5, 0.91], [0, 0], [720, 96], [0.05, 0.04, 0.04, 0.85], order=19),
            label("StoryText", "Kenra's Story Not Yet Finished!", [0.5, 0.94], [0, 0], [900, 44], 32, GOLD,
                  nid="storyText", order=20),
            label("StoryComingSoon", "Coming Soon...", [0.5, 0.88], [0, 0], [600, 36], 26, PAPER,
                  nid="storyComingSoon", order=20),
        ]
    nodes = run_long() + [
        node("Environment", [{"type": "MaterialLibrary", "materials": [
            {"name": page, "color": [1, 1, 1, 1], "mainTexture": "Comics/" + page, "lit": False},
            {"name": "arrow", "color": [1, 1, 1, 1], "mainTexture": "Menu/arrow", "lit": False, "blend": "Alpha"}]},
            {"type": "Light", "ambientColor": [1, 1, 1], "intensity": 0.2}]),
        # The page and its sign are framed at 16:9; a narrower screen shows more above and below.
        node("Main Camera", [{"type": "Camera", "backgroundColor": [0.1, 0.08, 0.08, 1], "orthographic": True,
                              "orthographicSize": 5, "orthographicMinAspect": 16 / 9}, {"type": "AudioListener"}],
             "camera", position=[0, 0, -10]),
        node("Comic", [{"type": "ComixLevel", "NextLevel": next_level, "StartGameButton": ref("start"),
                       "Music": ref("music")},
                      {"type": "ProverbScript", "ProverbList": pv_list}, comic_translations,
                      {"type": "UiTouchInput"}], "comic"),
        sound("Music", "Music/ambi_quiet2", "music", "Music", loop=True, playOnAwake=True, volume=0),
        # The page: a thin box facing the camera (16:9, leaving room for the proverb below).
        node("Page", [{"type": "MeshFilter", "shape": "Box", "size": [14.2, 8, 0.1], "tiling": [1 / 14.2, 1 / 8]},
                      {"type": "MeshRenderer", "material": page}], position=[-0.7, 0.55, 0]),
        # The tappable sign: tapping it (layer 23) leaves the comic at once.
        node("NextSign", [{"type": "BoxCollider", "size": [1.4, 1.4, 0.4]},
                          {"type": "MeshFilter", "shape": "Box", "size": [1.3, 1.3, 0.1], "tiling": [1 / 1.3, 1 / 1.3]},
                          {"type": "MeshRenderer", "material": "arrow"}], layer=23, position=[7.4, 0.55, -0.2]),
        label("Chapter", "%d / 8" % (index + 1), [0.985, 0.95], [0, 0], [160, 30], 22, GOLD, "MiddleRight",
              pivot=[1, 0.5]),
        button("StartGame", "Continue" if last else "Start", [0.985, 0.05], [0, 0], [200, 56],
               "LoadNextLevelButton", "comic", 30, nid="start", pivot=[1, 0], active=False, order=20),
        *pv_nodes,
    ] + ending
    return {"nodes": nodes}


# ---- Score screen placeholder --------------------------------------------------------------------

def score_scene():
    rows = [("stats", "Mission Stats"), ("criticalhit", "Critical Hits"), ("knockdown", "Knockdown"),
            ("blockbreak", "Block Break"), ("blockhit", "Blocked Hits"), ("totalinj", "Total Injuries"),
            ("totaldead", "Total Dead"), ("barrelbreak", "Barrel Break"), ("score", "Score")]
    fields = {"type": "TranslationsScore", "continuebutton": ref("continuebutton")}
    kids = []
    for i, (k, text) in enumerate(rows):
        big = i == 0
        kids.append(label(k, text, [0.5, 0.84 - i * 0.07], [0, 0], [600, 44], 40 if big else 28,
                          GOLD if big or k == "score" else PAPER, nid=k))
        fields[k] = ref(k)
    nodes = run_long() + [
        camera(INK),
        node("Score", [fields, {"type": "loadNextLevel"}, {"type": "LoadButton"}, {"type": "UiTouchInput"}], "scoreScreen"),
        backdrop(color=(0.35, 0.3, 0.3, 1)),
        *kids,
        button("Continue", "Continue", [0.5, 0.1], [0, 0], [280, 60], nid="continuebutton",
               command=command("LoadSceneNum", "scoreScreen", int_arg=2)),
    ]
    return {"nodes": nodes}


def write(name, scene):
    with open(os.path.join(SCENES, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("Start", start_scene())
    write("MainMenu", main_menu_scene())
    write("Loading", loading_scene())
    for i, (name, _) in enumerate(COMICS):
        write(name, comic_scene(i))
    if not os.path.exists(os.path.join(SCENES, "ScoreScreen.json")):
        write("ScoreScreen", score_scene())
    build_file = os.path.join(SCENES, "build.json")
    with open(build_file, encoding="utf-8") as f:
        existing = json.load(f).get("scenes", [])
    # Start first, Loading at build index 1 (the loading screen's own index), then the chain.
    ordered = ["Start", "Loading", "MainMenu"] + [c for c, _ in COMICS] + ["ScoreScreen"]
    rest = [s for s in existing if s not in ordered]
    with open(build_file, "w", encoding="utf-8") as f:
        json.dump({"scenes": ordered + rest}, f)
        f.write("\n")


if __name__ == "__main__":
    main()
