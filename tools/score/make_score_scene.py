#!/usr/bin/env python3
"""Writes content/scenes/ScoreScreen.json: the screen after a level. The numbers are sprite digits
of the HUD atlas drawn by ScoreManager; the row captions are menu labels (translated by
TranslationsScore) placed on the same rows, and the continue button lies over the atlas's continue
plate; the watch-again button lies over the same plate drawn in the middle of the bottom row
(HudElementRows::ScoreWatchAgain), its caption a label of its own. Both buttons stretch with the
screen as the plates under them do, so the focus frame and the clicks keep to the plates.
    python3 tools/score/make_score_scene.py
Rows: row r of the score table sits r x 0.041 of the screen height below 0.685 (row 0 the level
score, rows 2-4 and 6-8 the counted events); the final score sits at 0.27."""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
HUD_LAYER = 5          # the layer the HUD batch and its camera use in every scene
REF_W, REF_H = 1280, 720
ROW0, ROW_H, DIGIT_H = 0.685, 0.041, 0.041
FINAL_BOTTOM, FINAL_H = 0.27, 0.05
CAPTION_LEFT = 0.16
INK = [0.05, 0.04, 0.05, 1]
PAPER = [0.96, 0.92, 0.84, 1]
GOLD = [0.95, 0.7, 0.3, 1]


def ref(i):
    return {"ref": i}


def caption(nid, text, y, font=26, color=PAPER, active=True):
    node = {"id": nid, "name": nid, "components": [{
        "type": "UiLabel", "anchor": [CAPTION_LEFT, y], "offset": [0, 0], "size": [520, 32], "pivot": [0, 0.5],
        "order": 5, "text": text, "fontSize": font, "color": color, "alignment": "MiddleLeft"}]}
    if not active:
        node["active"] = False
    return node


def row_centre(row):
    return ROW0 - row * ROW_H + DIGIT_H / 2


# Caption key, English text, row (None: not drawn by the table; kept for the translations).
ROWS = [("stats", "Mission Stats", 0), ("criticalhit", "Critical Hits", 2), ("knockdown", "Knockdown", 3),
        ("blockbreak", "Block Break", 4), ("blockhit", "Blocked Hits", 6), ("totalinj", "Total Injuries", 7),
        ("totaldead", "Total Dead", 8), ("barrelbreak", "Barrel Break", None)]

translations = {"type": "TranslationsScore", "continuebutton": ref("continuebutton"), "score": ref("score"),
                "watchagainbutton": ref("watchagaincaption")}
captions = []
for key, text, row in ROWS:
    translations[key] = ref(key)
    if row is None:
        captions.append(caption(key, text, 0.5, active=False))
    else:
        captions.append(caption(key, text, row_centre(row), 30 if row == 0 else 26, GOLD if row == 0 else PAPER))
captions.append(caption("score", "Score", FINAL_BOTTOM + FINAL_H / 2, 34, GOLD))

# The continue plate of the atlas: left .757, bottom .038, .227 x .077 of the screen (inside it).
cont_left, cont_bottom, cont_w, cont_h = 0.757, 0.038, 0.227, 0.077
# The watch-again plate: the same picture, left .405.
watch_left = 0.405
watch_anchor = [watch_left + cont_w / 2, cont_bottom + cont_h / 2]
button_size = [round(cont_w * REF_W), round(cont_h * REF_H)]

scene = {"nodes": [
    # Run-long objects, so the screen can be opened directly; copies from earlier scenes win.
    {"name": "Game", "components": [{"type": "Game"}]},
    {"name": "TimeScaler", "components": [{"type": "TimeScaler"}]},
    {"id": "camera", "name": "Main Camera", "components": [
        {"type": "Camera", "backgroundColor": INK}, {"type": "AudioListener"}]},
    {"id": "scoreScreen", "name": "Score", "components": [
        {"type": "SpriteUI", "UILayer": 1 << HUD_LAYER},
        {"type": "AudioSource"},
        {"type": "ScoreManager", "DefaultSpriteUI": ref("scoreScreen"),
         "ControlSounds": ["Ui/click1", "Ui/click2", "Ui/click3"], "WatchAgainButton": ref("watchagainbutton")},
        translations,
        {"type": "UiTouchInput"}]},
    # The interstitial of the screen: offered a few seconds after it opens. The unit ids are
    # settings; the local advert provider accepts any non-empty id.
    {"name": "Adverts", "components": [{"type": "FullScreenAds", "interstitialAdId": "local-interstitial",
                                         "interstitialAdIdIos": "local-interstitial-ios"}]},
    *captions,
    {"id": "continuebutton", "name": "Continue", "components": [{
        "type": "UiButton", "anchor": [cont_left + cont_w / 2, cont_bottom + cont_h / 2], "offset": [0, 0],
        "size": button_size, "order": 6, "stretch": True,
        "text": "Continue", "fontSize": 28, "color": [0, 0, 0, 0], "textColor": GOLD,
        "message": "LoadNextLevell", "target": ref("scoreScreen"), "defaultFocus": True}]},
    # Shown by ScoreManager while a level is kept to watch; the sprite HUD draws its plate.
    {"id": "watchagainbutton", "name": "WatchAgain", "components": [{
        "type": "UiButton", "anchor": watch_anchor, "offset": [0, 0], "size": button_size, "order": 6, "stretch": True,
        "drawn": False, "message": "WatchAgain", "target": ref("scoreScreen")}],
     "children": [{"id": "watchagaincaption", "name": "WatchAgainCaption", "components": [{
         "type": "UiLabel", "anchor": watch_anchor, "offset": [0, 0], "size": button_size, "order": 7, "stretch": True,
         "text": "Watch again", "fontSize": 28, "color": GOLD, "alignment": "MiddleCenter"}]}]},
]}

with open(os.path.join(ROOT, "content", "scenes", "ScoreScreen.json"), "w", encoding="utf-8") as f:
    json.dump(scene, f, ensure_ascii=False, indent=1)
    f.write("\n")
