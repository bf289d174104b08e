#!/usr/bin/env bash
# The desktop program's measurements, on a private Xvfb display (see bench/README.md):
#   start-up to the first presented frame and peak resident memory of vx-lattice, beside a bare SDL2
#   program that opens a window and presents once (with SDL's default renderer, and with the software
#   renderer the game uses); then the pacing of 600 flips and the processor use of an idle loop.
#   bench/desktop.sh [BUILD_DIR] [RUNS]       defaults: build/default, 9 runs
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=../tools/xsession/session.sh
source "$source_dir/tools/xsession/session.sh"
build=$(cd "${1:-$source_dir/build/default}" && pwd)
runs=${2:-9}

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_display "$work" || { echo "Xvfb did not start" >&2; exit 1; }
make_game_folder "$work" "$source_dir"

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== bare SDL2 window, SDL's default renderer"
"$build/vx-startup-probe" --runs "$runs" -- "$build/vx-bare-window" | tail -1
echo "== bare SDL2 window, software renderer"
SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
  "$build/vx-startup-probe" --runs "$runs" -- "$build/vx-bare-window" | tail -1
echo "== vx-lattice (idle, menu bar, 512x480)"
(cd "$work/game" && "$build/vx-startup-probe" --runs "$runs" -- "$build/vx-lattice" | tail -1)
echo "== pacing"
"$build/vx-pacing-run" 600 2
