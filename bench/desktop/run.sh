#!/bin/sh
# The desktop picture's frame times on the software renderer: the bedroom after the opening and
# the hall at the foot of the main stair, each at the three menu levels, one run each, back to
# back (the machine is shared: compare runs made together). Usage: bench/desktop/run.sh [BUILD]
build=${1:-build/release}
here=$(dirname "$0")
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2
wendra="$build/src/tools/wendra/wendra"
if [ ! -x "$wendra" ]; then
    echo "no $wendra: this build has no desktop, or wendra is not built yet" >&2
    exit 1
fi
for q in 0 1 2; do
    echo "== bedroom, quality $q"
    "$wendra" --assets assets --scene Scene --bench-frames 200 --at 30 --quality $q --width 1280 --height 720 --mute |
        grep -E '^(frame|step|cpu|drawn|memory)'
    echo "== hall, quality $q"
    "$wendra" --assets assets --script "$here/tohall.wsim" --bench-frames 200 --quality $q --width 1280 --height 720 --mute |
        grep -E '^(frame|step|cpu|drawn|memory)'
done
