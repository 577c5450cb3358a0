#!/usr/bin/env bash
# Whole process to first frame, headless, for every shipped scene: the median of N runs of
# `steel-karma --headless --scene S --frames 1` (hyperfine), for this build and, when given, a
# baseline build side by side in the same run. The machine may be loaded: read the ratio.
#   bench/load_process.sh [-n RUNS] [-b BASELINE_EXE] [EXE] [SCENE...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs=20 baseline=""
while getopts "n:b:" opt; do
  case "$opt" in
    n) runs="$OPTARG" ;;
    b) baseline="$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
exe="${1:-$root/build/release/steel-karma}"
[[ $# -gt 0 ]] && shift
scenes=("$@")
[[ ${#scenes[@]} -eq 0 ]] && scenes=(tutorial level01 level02 level03 level04 level05 level06 level07 dojo
  Start MainMenu Loading ScoreScreen)
command -v hyperfine >/dev/null || { echo "load_process: needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/state"
export XDG_STATE_HOME="$work/state"
cmds=()
for s in "${scenes[@]}"; do
  for e in ${baseline:+"$baseline"} "$exe"; do
    cmds+=("env -u DISPLAY $e --data-dir $work/data --headless --frames 1 --scene $s")
  done
done
hyperfine -N -w 2 -r "$runs" --export-json "$work/runs.json" "${cmds[@]}" >/dev/null
python3 - "$work/runs.json" "${baseline:+1}" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
paired = len(sys.argv) > 2 and sys.argv[2] == "1"
step = 2 if paired else 1
print(f"{'scene':12s} {'before ms' if paired else '':>10s} {'now ms':>8s} {'ratio' if paired else '':>6s}")
for i in range(0, len(results), step):
    now = results[i + step - 1]
    scene = now["command"].split()[-1]
    if paired:
        before = results[i]
        print(f"{scene:12s} {before['median']*1e3:10.1f} {now['median']*1e3:8.1f} {now['median']/before['median']:6.2f}")
    else:
        print(f"{scene:12s} {'':10s} {now['median']*1e3:8.1f}")
PY
