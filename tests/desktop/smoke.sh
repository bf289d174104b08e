#!/usr/bin/env bash
# Plays the desktop program as a user would, on a private Xvfb display: starts it, checks its window
# (client size, menu bar), presses F1, Shift+F1 and Ctrl+R (which start the credits, then the demo stage),
# holds D to walk the hero, opens a menu as the hero falls (the game holds until it closes), changes the
# scale through the menu with its access keys (the bar wraps onto two rows at 1x), stops the run and starts
# the demo stage with quick arrow presses in the menu, makes sure a second copy is refused, closes it with
# Alt+F4 and checks the exit code; then starts it with "debug", answers its message box and quits it from
# the menu; starts it with "debug" again and sends SIGTERM with that box up (no window may be created, exit
# code 0), starts it as a parent that blocked every signal and closed its standard streams (SIGTERM must
# close it with 0, standard error be /dev/null), and closes its window's connection from outside (exit
# code 1, with its own line). On a display that resets as its last client leaves it closes a debug start's
# box from outside (the window must open). Last it ends the X server under the program while it is idle,
# in the demo stage and with the error box of a missing map file up, and sends SIGTERM, SIGHUP, and two
# signals in turn with that box up: each time the program must be gone within two seconds. Then it closes
# that box from outside (the program goes on), kills the program with the box up (the box's process must
# go too) and stops the X server in the demo stage and with the box up (SIGTERM must still end the
# program, also one started with SIGALRM blocked and a standard error whose reader has gone, and a second
# SIGINT 1.5 s after the first ends it at once).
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
xev_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null || true  # a failing program may not end otherwise
  [ -n "$xev_pid" ] && kill "$xev_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill -CONT "$xvfb_pid" 2>/dev/null && kill "$xvfb_pid" 2>/dev/null || true  # it may be stopped
  rm -rf "$work"
}
trap cleanup EXIT

game_dir=$work/game
fail() {
  echo "FAIL: $*"
  for log in "$game_dir"/stderr "$work"/xvfb.log; do
    [ -s "$log" ] && { echo "--- $log"; cat "$log"; }
  done
  exit 1
}

# ---- a display of our own, and the program in a working folder of its own with the assets linked in
# The display is started again after each test of its end below.
open_display() { start_display "$work" "$work/xvfb.log" || fail "Xvfb did not start"; }
open_display
make_game_folder "$work" "$source_dir"
# The quit signals at their default actions, as a terminal starts a program: the signal steps below
# must not depend on what this script inherited (nohup ignores SIGHUP, a background job may ignore SIGINT).
quit_defaults=(env --default-signal=HUP,INT,TERM)
start_program() {
  (cd "$game_dir" && exec "${quit_defaults[@]}" "$program" "$@" >stdout 2>stderr) &
  game_pid=$!
}
start_program

window=""
wait_for_window() {
  poll 30 find_window "the program" || fail "no window of the program appeared; the display has: $(xwininfo -root -children 2>&1 | tail -n +6)"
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

# ---- an open menu holds the game: Ctrl+R drops the hero from the top of the stage and エンジン (&E) opens
# at once, over the sky (or over the black of the reset's first frame, when that was the last picture).
# Nothing changes while it is open, though the hero would be falling for a while yet; once Escape closes
# it the stage goes on.
under_popup() { pixel 150 $((bar + 25)); }
sky=$(under_popup)
xdotool key ctrl+r alt+e
popup_shown() { local colour; colour=$(under_popup) && [ "$colour" != "$sky" ] && [ "$colour" != 000000 ]; }
poll 10 popup_shown || fail "Ctrl+R and Alt+E did not open the menu エンジン (&E) (pixel $(under_popup))"
"$xshot" "$window" "$work/held.png"
sleep 0.5
"$xshot" "$window" "$work/now.png"
cmp -s "$work/held.png" "$work/now.png" || fail "the stage moved while the menu エンジン (&E) was open"
xdotool key Escape
sky_again() { [ "$(under_popup)" = "$sky" ]; }
poll 10 sky_again || fail "Escape did not close the menu エンジン (&E) (pixel $(under_popup))"
"$xshot" "$window" "$work/held.png"
went_on() { "$xshot" "$window" "$work/now.png" && ! cmp -s "$work/held.png" "$work/now.png"; }
poll 5 went_on || fail "the stage did not go on once the menu エンジン (&E) closed"
echo "an open menu held the stage, which went on once it closed"

# ---- the menu by its access keys: エンジン (&E) / 解像度 (&R) / 1x (&1), then back to 2x (&2)
# At 256 pixels the bar's titles wrap onto a second row: the window grows by it, the client area stays
# 256x240 below it, and that row's right end shows the bar's colour, as the first row's does.
xdotool key alt+e r 1
is_size() { [ "$(size)" = "$1" ]; }
poll 10 is_size "256 $((240 + 2 * bar))" || fail "scale 1x from the menu: expected 256x$((240 + 2 * bar)) (two rows of the bar), got $(size)"
second_row_shown() { [ "$(pixel 250 $((bar + bar / 2)))" = "$(pixel 250 $((bar / 2)))" ]; }
poll 10 second_row_shown || fail "scale 1x: no second row of the bar at (250, $((bar + bar / 2))): $(pixel 250 $((bar + bar / 2)))"
xdotool key alt+e r 2
poll 10 is_size "512 $((480 + bar))" || fail "scale 2x from the menu: expected 512x$((480 + bar)), got $(size)"
echo "scale 1x (the bar on two rows) and 2x chosen from the menu"

# ---- quick key presses steer the menu, one step each: 停止 (&D) ends the run (the picture turns black),
# then Alt+F highlights 起動 (&S), three Down reach the fourth item, デバッグモードで起動, and Return
# chooses it: the demo stage shows again. xdotool presses and releases each key within a millisecond.
xdotool key alt+f d
stopped() { [ "$(pixel 256 $((bar + 80)))" = "000000" ]; }
poll 10 stopped || fail "ファイル (&F) / 停止 (&D) did not stop the run (pixel $(pixel 256 $((bar + 80))))"
xdotool key --delay 1 alt+f Down Down Down Return
# Also away from where the popup was: a popup left open would hide the black picture under it.
beside_popup() { pixel 400 $((bar + 200)); }
stage_shown_beside_popup() { stage_shown && [ "$(beside_popup)" != "000000" ] && [ "$(beside_popup)" != "$idle" ]; }
poll 10 stage_shown_beside_popup || fail "Alt+F, three Down and Return did not start the demo stage (pixels $(pixel 256 $((bar + 80))), $(beside_popup))"
echo "Alt+F, three quick Down and Return started the demo stage"

# ---- a second copy is refused while this one runs
second_status=0
(cd "$work/game" && timeout 30 "$program" >/dev/null 2>"$work/second.err") || second_status=$?
[ "$second_status" -eq 1 ] || fail "a second copy: expected exit code 1, got $second_status"
echo "a second copy was refused"

# running PID: true while the process runs; one that ended and waits to be reaped (a zombie) does not.
running() {
  local state
  read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" && [ "$state" != Z ]
}

# gone_within SECONDS [PID]: true once the process (the program unless named) has ended, false while it
# still runs after SECONDS.
gone_within() {
  local deadline=$((${EPOCHREALTIME/./} + $1 * 1000000)) pid=${2:-$game_pid}
  while running "$pid"; do
    [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
    sleep 0.02
  done
}

# expect_status HOW EXIT_CODE: the program, which has ended or ends within two seconds, ended with the
# exit code.
expect_status() {
  local status=0
  gone_within 2 || fail "$1: the program still runs two seconds later"
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq "$2" ] || fail "$1: expected exit code $2, got $status"
}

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

# ---- SIGTERM while the box of a debug start is up ends the start there: the box goes, no window is
# created (xev watches the display for new windows from the moment it sees the box move), and the
# program ends as after a close, with exit code 0
start_program debug
poll 30 find_box || fail "no message box \"Message\" appeared for the second debug start"
stdbuf -oL xev -root -event substructure >"$work/xev.txt" 2>&1 &
xev_pid=$!
box_x=0
xev_watches() { box_x=$((1 - box_x)) && xdotool windowmove "$box" "$box_x" 0 && grep -q ConfigureNotify "$work/xev.txt"; }
poll 10 xev_watches || fail "xev did not report the box's move"
kill -TERM "$game_pid"
expect_status "SIGTERM with the box of a debug start up" 0
kill "$xev_pid"
wait "$xev_pid" 2>/dev/null || true
xev_pid=""
! grep -q CreateNotify "$work/xev.txt" || fail "SIGTERM with the box of a debug start up: a window was created: $(grep -A1 CreateNotify "$work/xev.txt")"
echo "SIGTERM with the box of a debug start up ended the program with exit code 0, no window created"

# ---- a parent that blocked every signal and closed the standard streams (a launcher that forgot its
# mask, `<&- >&- 2>&-`): the quit signals are unblocked where they are listened for, and the closed streams
# are /dev/null, not a connection to the display
(cd "$game_dir" && exec "${quit_defaults[@]}" --block-signal "$program" <&- >&- 2>&-) &
game_pid=$!
wait_for_window
read -r _ blocked < <(grep '^SigBlk:' "/proc/$game_pid/status")
for signal in HUP INT TERM ALRM; do
  ((((16#$blocked >> ($(kill -l "$signal") - 1)) & 1) == 0)) || fail "started with every signal blocked: SIG$signal is still blocked (SigBlk $blocked)"
done
for descriptor in 0 1 2; do
  stream=$(readlink "/proc/$game_pid/fd/$descriptor")
  [ "$stream" = /dev/null ] || fail "started with its standard streams closed: descriptor $descriptor is $stream"
done
kill -TERM "$game_pid"
expect_status "SIGTERM to a program started with every signal blocked" 0
echo "started with every signal blocked and its standard streams closed: they were /dev/null, and SIGTERM closed it with exit code 0"

# ---- its window's connection closed from outside (xkill, xdotool windowkill) is not the display's loss
start_program
wait_for_window
xdotool windowkill "$window"
expect_status "its window killed from outside" 1
closed_line="vx-lattice: the connection to the display was closed from outside (DISPLAY=$DISPLAY)"
# The sanitizer build may add its leak checker's report.
if [ "$(grep -c "^vx-lattice: " "$game_dir/stderr")" -ne 1 ] || ! grep -qxF "$closed_line" "$game_dir/stderr"; then
  fail "its window killed from outside: expected the one line \"$closed_line\", got $(cat "$game_dir/stderr")"
fi
echo "its window killed from outside ended the program with exit code 1 and one line that says so"
kill "$xvfb_pid"
wait "$xvfb_pid" || true

# ---- on a display that resets as its last client leaves, the box of a debug start, its only client,
# closed from outside: the box's process asks the display again until the reset is over, the box counts
# as answered, and the window opens
start_display "$work" "$work/xvfb.log" resets || fail "Xvfb did not start"
start_program debug
poll 30 find_box || fail "no message box \"Message\" appeared on a display that resets"
xdotool windowkill "$box"
wait_for_window
! grep "^vx-lattice: " "$game_dir/stderr" || fail "the box closed from outside on a display that resets: standard error says so"
kill -TERM "$game_pid"
expect_status "SIGTERM after the box was closed from outside on a display that resets" 0
echo "the box of a debug start closed from outside on a display that resets: the window opened"
kill "$xvfb_pid"
wait "$xvfb_pid" || true

# ---- the display goes away, or SIGTERM comes: the program is gone within two seconds, whatever it shows
# pending NUMBER: true while that signal, sent to the program, has not reached it (its handler has not run).
pending() {
  local key mask=0
  while read -r key mask; do
    [ "$key" = ShdPnd: ] && break
  done 2>/dev/null <"/proc/$game_pid/status" || return 1
  (((16#$mask >> ($1 - 1)) & 1))
}

# send_in_turn SIGNAL...: sends the signals to the program, each as soon as the one before has reached it
# (two of a kind sent closer would reach it as one), as a terminal that closes sends its two SIGHUP about
# a millisecond apart. The program may have ended before the last.
send_in_turn() {
  local signal tries
  for signal in "$@"; do
    kill "-$signal" "$game_pid" 2>/dev/null || return 0
    for ((tries = 0; tries < 10000; tries++)); do
      pending "$(kill -l "$signal")" || break
    done
  done
}

# expect_end HOW SIGNALS EXIT_CODE: sends SIGTERM to the X server ("display"), or the signals to the
# program (a comma between two sent in turn), which must end within two seconds with the exit code.
expect_end() {
  local how=$1 signals
  if [ "$2" = display ]; then
    kill "$xvfb_pid"
  else
    IFS=, read -ra signals <<<"$2"
    send_in_turn "${signals[@]}"
  fi
  expect_status "$how" "$3"
  echo "$how ended the program within two seconds with exit code $3"
}

# expect_display_lost HOW: the X server ends under the program, which says so in one line and returns 1.
expect_display_lost() {
  expect_end "$1" display 1
  wait "$xvfb_pid" || true
  local lines
  lines=$(grep -c "the display was lost" "$game_dir/stderr" || true)
  [ "$lines" -eq 1 ] || fail "$1: expected one line on standard error that the display was lost, got $lines"
}

open_display
start_program
wait_for_window
expect_display_lost "the display's end while idle"

# start_demo_stage: the program on the display, in its demo stage.
start_demo_stage() {
  start_program
  wait_for_window
  xdotool windowfocus --sync "$window"
  xdotool key shift+F1
  poll 10 stage_shown || fail "Shift+F1 did not start the demo stage (sky pixel $(pixel 256 $((bar + 80))))"
}

open_display
start_demo_stage
expect_display_lost "the display's end in the demo stage"

# A working folder without the map file: the demo stage traps the missing file in its error box, whose
# log line is written once the box has gone, also when the display or a signal took the box away.
map_error="The corresponding binary MapData could not be opened."
game_dir=$work/nomap
mkdir -p "$game_dir/assets"
for entry in "$source_dir"/assets/*; do
  [ "$(basename "$entry")" = Mapdata ] || ln -s "$entry" "$game_dir/assets/"
done
error_box_up() { xwininfo -name "error information" >/dev/null 2>&1; }
# start_with_error_box: the program in that folder, with the error box of its first demo stage up.
start_with_error_box() {
  rm -f "$game_dir"/*-system.log
  start_program
  wait_for_window
  xdotool windowfocus --sync "$window"
  xdotool key shift+F1
  poll 10 error_box_up || fail "no error box \"error information\" for the missing map file"
}
logged() { printf '%s\r\n' "$map_error" | cmp -s - "$game_dir"/*-system.log; }
expect_logged() { logged || fail "$1: the system log does not hold the trapped error's line"; }

open_display
start_with_error_box
expect_display_lost "the display's end with the error box up"
expect_logged "the display's end with the error box up"

open_display
start_with_error_box
# An error trapped inside the stage's step ends with 0 after a close, so after SIGTERM too.
expect_end "SIGTERM with the error box up" TERM 0
expect_logged "SIGTERM with the error box up"
! error_box_up || fail "SIGTERM left the error box on the display"

# SIGHUP (the terminal that started the program closed) is a quit signal as SIGTERM is.
start_with_error_box
expect_end "SIGHUP with the error box up" HUP 0
expect_logged "SIGHUP with the error box up"
! error_box_up || fail "SIGHUP left the error box on the display"

# One request sent as two signals is one close: a terminal that closes (its shell passes SIGHUP on, and
# the kernel sends its own), a logout (SIGTERM, then SIGHUP).
for signals in HUP,HUP TERM,HUP; do
  start_with_error_box
  expect_end "$signals in turn with the error box up" "$signals" 0
  expect_logged "$signals in turn with the error box up"
done

# ---- a box closed from outside (xkill, a window manager's force quit) is a box answered: the program
# goes on, with the trapped error's log line and nothing on standard error, and its window still answers
start_with_error_box
xdotool windowkill "$(xwininfo -name "error information" | awk '/Window id/ {print $4}')"
error_box_gone() { ! error_box_up; }
poll 10 error_box_gone || fail "xdotool windowkill left the error box on the display"
poll 10 logged || fail "the error box closed from outside: the system log does not hold the trapped error's line"
running "$game_pid" || fail "the error box closed from outside ended the program"
[ ! -s "$game_dir/stderr" ] || fail "the error box closed from outside: standard error says $(cat "$game_dir/stderr")"
echo "the error box closed from outside: the program went on, with the log line and nothing on standard error"
expect_exit_zero "Alt+F4 after the error box was closed from outside" alt+F4

# ---- the box's process ends with the program however the program ends, SIGKILL included
start_with_error_box
box_process=""
read -r box_process _ < <(cat /proc/"$game_pid"/task/*/children) || true  # the process SDL forked
[ -n "$box_process" ] || fail "no process of the error box"
{ kill -KILL "$game_pid" && wait "$game_pid"; } 2>/dev/null || true  # without the shell's "Killed"
game_pid=""
gone_within 1 "$box_process" || fail "the box's process still runs one second after SIGKILL to the program"
echo "SIGKILL to the program with the error box up ended the box's process within one second"

# ---- a display that stops answering (a remote display whose network hangs) holds the program inside
# Xlib, where the close that SIGTERM asks for never comes: 3 s later the program ends without it, and a
# person's second signal (a second SIGINT 1.5 s after the first) ends it at once.
# expect_end_on_stopped_display HOW EXIT_CODE LINE SIGNAL [SECONDS SIGNAL]: stops the X server and sends
# the signal (and the second one SECONDS later); the program must be gone within five seconds of the
# last, with the exit code and, unless LINE is empty, that one line on standard error. Ends that X server.
expect_end_on_stopped_display() {
  local how=$1 code=$2 line=$3 status=0 lines
  kill -STOP "$xvfb_pid"
  kill "-$4" "$game_pid"
  if [ $# -gt 4 ]; then
    sleep "$5"
    kill "-$6" "$game_pid"
  fi
  gone_within 5 || fail "$how: the program still runs five seconds after the last signal"
  wait "$game_pid" || status=$?
  game_pid=""
  kill -CONT "$xvfb_pid"
  kill "$xvfb_pid"
  wait "$xvfb_pid" || true
  [ "$status" -eq "$code" ] || fail "$how: expected exit code $code, got $status"
  if [ -n "$line" ]; then
    lines=$(grep -cxF "$line" "$game_dir/stderr" || true)
    [ "$lines" -eq 1 ] || fail "$how: expected the one line \"$line\" on standard error, got $(cat "$game_dir/stderr")"
  fi
  echo "$how: the program ended within five seconds with exit code $code"
}
deadline_line="vx-lattice: still running 3 s after SIGTERM: ended without closing"

start_with_error_box
expect_end_on_stopped_display "a stopped display with the error box up" 143 "$deadline_line" TERM

game_dir=$work/game
open_display
start_demo_stage
expect_end_on_stopped_display "a stopped display in the demo stage" 143 "$deadline_line" TERM

open_display
start_program
wait_for_window
expect_end_on_stopped_display "a stopped display, SIGINT twice 1.5 s apart" 130 \
  "vx-lattice: a second quit signal (SIGINT): ended without closing" INT 1.5 INT

# Started with SIGALRM blocked (a parent may pass its signal mask on), its standard error a pipe whose
# reader has gone (as `vx-lattice 2>&1 | tee run.txt` after Ctrl+C ended tee), so that the deadline's line
# raises SIGPIPE: the program still ends at the deadline with 143.
open_display
mkfifo "$work/stderr.fifo"
cat "$work/stderr.fifo" >/dev/null &
reader_pid=$!
(cd "$game_dir" && exec "${quit_defaults[@]}" --block-signal=ALRM "$program" >stdout 2>"$work/stderr.fifo") &
game_pid=$!
wait_for_window
{ kill "$reader_pid" && wait "$reader_pid"; } 2>/dev/null || true  # without the shell's "Terminated"
expect_end_on_stopped_display "a stopped display, SIGALRM blocked and standard error without a reader" 143 "" TERM
echo "desktop smoke test passed"
