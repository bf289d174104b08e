# shellcheck shell=bash
# A private X display and a working folder for the desktop program, shared by the scripts that run it
# (tests/desktop/smoke.sh, bench/desktop.sh, bench/play.sh). Source it; it only defines functions.

# poll DEADLINE_SECONDS COMMAND...: runs the command until it succeeds or the deadline passes.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# start_display WORK [LOG [resets]]: starts Xvfb on a display number it picks itself, waits until it is
# ready, and exports DISPLAY and XDG_RUNTIME_DIR (a folder of WORK, so the single-instance lock is this
# run's only). Sets xvfb_pid. False when Xvfb was not ready within 20 s. May be called again once that
# Xvfb has ended. The server never resets unless asked to: by default it resets as its last client leaves
# and drops a connection that comes meanwhile, so a program started as the one before ended (or as xdotool
# let go) lost its first connection now and then, and with it the message box of a debug start.
start_display() {
  local work=$1 log=${2:-/dev/null} reset=(-noreset)
  [ "${3:-}" = resets ] && reset=()
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp "${reset[@]}" 3>"$work/display" 2>"$log" &
  # shellcheck disable=SC2034 # the caller ends it
  xvfb_pid=$!
  poll 20 test -s "$work/display" || return 1
  DISPLAY=":$(head -1 "$work/display")"
  export DISPLAY
  unset WAYLAND_DISPLAY
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# find_window NAME: sets window to the visible window of the process game_pid; false while it has none.
# Once that process has ended, calls the sourcing script's fail with NAME, which names the program.
find_window() {
  kill -0 "$game_pid" 2>/dev/null || fail "$1 ended before its window showed"
  window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -1)
  [ -n "$window" ]
}

# make_game_folder WORK SOURCE_DIR: WORK/game, a working folder for the program with the assets linked in.
make_game_folder() {
  mkdir "$1/game"
  ln -s "$2/assets" "$1/game/assets"
}
