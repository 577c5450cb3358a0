#!/usr/bin/env bash
# Renders the gallery views with the game offscreen: gallery.sh GAME SK_GALLERY OUT_DIR.
set -euo pipefail
game=$1 tool=$2 out=$3
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shot() {  # scene frames file
  env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$data" --scene "$1" --frames "$2" --screenshot "$out/$3.png" \
    > /dev/null
}
# Poses: frames chosen so an attack is mid-stroke and a death has landed.
shot gallery 10 pose_idle
shot gallery_attack 20 pose_attack
shot gallery_block 30 pose_block
shot gallery_death 100 pose_death
shot gallery_cuts 100 cuts
shot gallery_empty 5 backdrop
views=("$out/pose_idle.png" "$out/pose_attack.png" "$out/pose_block.png" "$out/pose_death.png" "$out/cuts.png")
for level in level01 level02 level03 level04 level05 level06 level07 tutorial dojo; do
  shot "$level" 150 "start_$level"  # past the fade-in
  views+=("$out/start_$level.png")
done
"$tool" sheet "$out/contact_sheet.png" 3 2 "${views[@]}"
# The row of the gallery scene, left to right on screen.
"$tool" silhouettes "$out/pose_idle.png" "$out/backdrop.png" \
  Hero SwordsMan SwordsManLow Peasant PeasantLow TwoSwordsMan Bowman MiniBoss01 BossOrochi | tee "$out/silhouettes.txt"
echo "gallery: $out/contact_sheet.png"
