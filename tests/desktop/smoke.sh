#!/usr/bin/env bash
# Plays the desktop program as a user would, on a private Xvfb display: starts it, checks its window
# (client size, menu bar), presses F1, Shift+F1 and Ctrl+R (which start the credits, then the demo stage),
# holds D to walk the hero, changes the scale through the menu with its access keys, makes sure a
# second copy is refused, closes it with Alt+F4 and checks the exit code; then starts it with "debug",
# answers its message box and quits it from the menu.
# Every wait is a poll with a deadline.
#   tests/desktop/smoke.sh BUILD_DIR
#   SMOKE_SCREENSHOT=docs/screenshot-menu.png tests/desktop/smoke.sh BUILD_DIR   also takes the screenshot
# Exit codes: 0 passed, 1 failed, 77 skipped (no Xvfb or xdotool).
set -euo pipefail

build=$(cd "${1:?usage: smoke.sh BUILD_DIR}" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../tools/xsession/session.sh
source "$source_dir/tools/xsession/session.sh"
program=$build/vx-lattice
xshot=$build/vx-xshot

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "desktop smoke test skipped: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done
for binary in "$program" "$xshot"; do
  [ -x "$binary" ] || { echo "FAIL: $binary is not built"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  for log in "$work"/game/stderr "$work"/xvfb.log; do
    [ -s "$log" ] && { echo "--- $log"; cat "$log"; }
  done
  exit 1
}

# ---- a display of our own, and the program in a working folder of its own with the assets linked in
start_display "$work" "$work/xvfb.log" || fail "Xvfb did not start"
make_game_folder "$work" "$source_dir"
start_program() {
  (cd "$work/game" && exec "$program" "$@" >stdout 2>stderr) &
  game_pid=$!
}
start_program

window=""
find_window() {
  kill -0 "$game_pid" 2>/dev/null || fail "the program ended before its window showed"
  window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -1)
  [ -n "$window" ]
}
wait_for_window() {
  poll 30 find_window || fail "no window of the program appeared; the display has: $(xwininfo -root -children 2>&1 | tail -n +6)"
}
wait_for_window
echo "window $window on $DISPLAY"

size() { "$xshot" "$window" size; }
pixel() { "$xshot" "$window" "$1" "$2"; }

# ---- the client area is 512 x 480, the menu bar sits above it
read -r width height < <(size)
bar=$((height - 480))
[ "$width" -eq 512 ] || fail "window width: expected 512, got $width"
[ "$bar" -ge 12 ] && [ "$bar" -le 40 ] || fail "menu bar height: expected 12 to 40 rows above the 480 of the client area, got $bar"
client_colour() { pixel 500 $((bar + 470)); }
bar_colour() { pixel 500 $((bar / 2)); }
# Until the first frame the window is blank; then the bar's rows differ from the picture below them.
bar_shown() { idle=$(client_colour) && [ "$(bar_colour)" != "$idle" ]; }
poll 10 bar_shown || fail "no menu bar: the top rows show what the client area shows ($(client_colour))"
echo "client area 512x480 below a menu bar of $bar rows; idle picture $idle, bar $(bar_colour)"

# ---- with SMOKE_SCREENSHOT=file.png: the idle window with the menu ファイル (&F) open, as a PNG file
if [ -n "${SMOKE_SCREENSHOT:-}" ]; then
  xdotool windowfocus --sync "$window"
  xdotool key alt+f
  popup_open() { [ "$(pixel 30 $((bar + 8)))" != "$idle" ]; }
  poll 10 popup_open || fail "alt+f did not open the menu ファイル (&F)"
  "$xshot" "$window" "$SMOKE_SCREENSHOT"
  xdotool key Escape
  popup_closed() { [ "$(pixel 30 $((bar + 8)))" = "$idle" ]; }
  poll 10 popup_closed || fail "Escape did not close the menu"
  echo "screenshot written to $SMOKE_SCREENSHOT"
fi

# ---- keys as real X events to the focused window
xdotool windowfocus --sync "$window"
"$xshot" "$window" "$work/idle.png"
xdotool key F1
# The run shows something else than the idle window for a while (several seconds of credits).
picture_changed() { "$xshot" "$window" "$work/now.png" && ! cmp -s "$work/idle.png" "$work/now.png"; }
poll 10 picture_changed || fail "F1 did not start a run: the window kept its idle picture"
echo "F1 started a run"
# Shift+F1 asks for the demo stage while the credits run; Ctrl+R resets the run into it. The credits
# and the idle window are dark where the stage shows its sky.
xdotool key shift+F1 ctrl+r
stage_shown() { local sky; sky=$(pixel 256 $((bar + 80))) && [ "$sky" != "000000" ] && [ "$sky" != "$idle" ]; }
poll 10 stage_shown || fail "Shift+F1 then Ctrl+R did not start the demo stage (sky pixel $(pixel 256 $((bar + 80))))"
echo "Shift+F1 and Ctrl+R started the demo stage"

# The game reads the keyboard's state: holding D walks the hero to the right once the stage is still.
stage_still() {
  "$xshot" "$window" "$work/before.png" && sleep 0.2 && "$xshot" "$window" "$work/now.png" &&
    cmp -s "$work/before.png" "$work/now.png"
}
poll 10 stage_still || fail "the demo stage never came to rest"
xdotool keydown d
hero_moved() { "$xshot" "$window" "$work/now.png" && ! cmp -s "$work/before.png" "$work/now.png"; }
moved=0
poll 10 hero_moved || moved=$?
xdotool keyup d
[ "$moved" -eq 0 ] || fail "holding D changed nothing on the stage"
echo "holding D moved the hero"

# ---- the menu by its access keys: エンジン (&E) / 解像度 (&R) / 1x (&1), then back to 2x (&2)
xdotool key alt+e r 1
is_size() { [ "$(size)" = "$1" ]; }
poll 10 is_size "256 $((240 + bar))" || fail "scale 1x from the menu: expected 256x$((240 + bar)), got $(size)"
xdotool key alt+e r 2
poll 10 is_size "512 $((480 + bar))" || fail "scale 2x from the menu: expected 512x$((480 + bar)), got $(size)"
echo "scale 1x and 2x chosen from the menu"

# ---- a second copy is refused while this one runs
second_status=0
(cd "$work/game" && timeout 30 "$program" >/dev/null 2>"$work/second.err") || second_status=$?
[ "$second_status" -eq 1 ] || fail "a second copy: expected exit code 1, got $second_status"
echo "a second copy was refused"

# expect_exit_zero HOW KEYS...: the keys, pressed on the program's window, end it with exit code 0.
expect_exit_zero() {
  local how=$1
  shift
  xdotool windowfocus --sync "$window"
  xdotool key "$@"
  game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
  poll 20 game_ended || fail "$how did not end the program"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "$how: expected exit code 0, got $status"
  echo "$how closed the program with exit code 0"
}

# ---- Alt+F4 closes the window, and the program ends with exit code 0
expect_exit_zero "Alt+F4" alt+F4

# ---- "debug": the message box "Start in debug mode." comes before the window and waits for its answer
start_program debug
box=""
find_box() {
  kill -0 "$game_pid" 2>/dev/null || fail "the program ended before its message box showed"
  box=$(xwininfo -name Message 2>/dev/null | awk '/Window id/ {print $4}')
  [ -n "$box" ]
}
poll 30 find_box || fail "no message box \"Message\" appeared; the display has: $(xwininfo -root -children 2>&1 | tail -n +6)"
[ -z "$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null)" ] || fail "the window opened while the message box waited"
xdotool windowfocus --sync "$box"
xdotool key Return
wait_for_window
echo "the message box of a debug start was answered, then the window opened"

# ---- the menu's last item ファイル (&F) / アプリケーションを終了 (&Q) quits
expect_exit_zero "the menu's Quit" alt+f q
echo "desktop smoke test passed"
