#!/usr/bin/env bash
# The desktop program while it is played, and its start-up, for two builds side by side on a private Xvfb
# display (see bench/README.md). Every figure is taken from the builds in turn, round after round, so that
# both see the same load of the machine.
# - Play: starts vx-lattice in a working folder with the assets, sets the scale through its menu, starts
#   the demo stage (Shift+F1), waits for the hero to land, then plays ten seconds: right held with a jump
#   every 0.75 s (over the crates and the hole, across screens 1 to 3), then left the same way, so the
#   view scrolls all the while. Prints the processor time the program used over those ten seconds
#   (utime + stime from /proc/PID/stat) as % of one core, and its peak resident memory (VmHWM from
#   /proc/PID/status) at their end.
# - Start-up: pairs of vx-startup-probe runs, vx-lattice (idle, 512x480) then the bare software-rendered
#   SDL2 window, as bench/desktop.sh runs them; the ratio of the two first frames per pair, and the
#   processor time each used up to its first frame.
# - The menu: the demo stage standing, the processor time over MENU_SECONDS with the menu closed, with
#   ファイル (&F) open and with three popups open (デバッガ (&D) > スクリプト (&A) > コリジョンポイント (&C)),
#   as % of one core; 0 seconds skips it.
#   bench/play.sh BEFORE_BUILD [AFTER_BUILD] [ROUNDS] [PAIRS] [MENU_SECONDS]
#   defaults: 5 rounds, 7 pairs, 4 seconds
# A build folder holds vx-lattice, vx-bare-window, vx-startup-probe and vx-xshot. Exit code 1 when a run
# failed (the program did not start, the stage did not show, the view did not scroll, or it did not end
# with exit code 0).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=../tools/xsession/session.sh
source "$source_dir/tools/xsession/session.sh"
usage="usage: bench/play.sh BEFORE_BUILD [AFTER_BUILD] [ROUNDS] [PAIRS] [MENU_SECONDS]"
builds=("$(cd "${1:?$usage}" && pwd)")
names=(before)
if [ -n "${2:-}" ]; then
  builds+=("$(cd "$2" && pwd)")
  names+=(after)
fi
rounds=${3:-5}
pairs=${4:-7}
menu_seconds=${5:-4}
play_seconds=10
for build in "${builds[@]}"; do
  for binary in vx-lattice vx-bare-window vx-startup-probe vx-xshot; do
    [ -x "$build/$binary" ] || { echo "$build/$binary is missing" >&2; exit 2; }
  done
done
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/setup installs it)" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
keys_pid=""
cleanup() {
  [ -n "$keys_pid" ] && kill "$keys_pid" 2>/dev/null || true
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/game/stderr" ] && cat "$work/game/stderr" >&2
  exit 1
}

start_display "$work" || fail "Xvfb did not start"
make_game_folder "$work" "$source_dir"
ticks_per_second=$(getconf CLK_TCK)

# Processor time of a process so far, in clock ticks: utime + stime, the fields 14 and 15 of its stat,
# counted after the command name's closing parenthesis.
ticks_of() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
peak_rss_mb() { awk '/^VmHWM:/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
now() { date +%s.%N; }

# One sample of what the view shows: pixels along two rows high in the picture, above the hero's jumps.
view_sample() {
  local xshot=$1 window=$2 bar=$3 scale=$4 row x
  for row in 24 56; do
    for x in 8 40 72 104 136 168 200 232; do
      "$xshot" "$window" $((x * scale)) $((bar + row * scale))
    done
  done | tr '\n' ' '
}

# The keys of the ten seconds: a direction held, with the jump button held 0.4 s of every 0.75 s.
play_keys() {
  local direction
  for direction in d a; do
    xdotool keydown "$direction"
    for _ in 1 2 3 4 5 6 7; do
      sleep 0.35
      xdotool keydown m
      sleep 0.4
      xdotool keyup m
    done
    xdotool keyup "$direction"
  done
}

# start_stage BUILD SCALE: starts the build's vx-lattice at that scale and its demo stage, and waits for the
# hero to land. Sets the caller's window, xshot and bar (the menu bar's height).
start_stage() {
  local build=$1 scale=$2 height idle
  xshot=$build/vx-xshot
  (cd "$work/game" && exec "$build/vx-lattice" >stdout 2>stderr) &
  game_pid=$!
  poll 30 find_window "$build/vx-lattice" || fail "no window of $build/vx-lattice appeared"
  read -r _ height < <("$xshot" "$window" size)
  bar=$((height - 480))
  idle=$("$xshot" "$window" 500 $((bar + 470)))
  xdotool windowfocus --sync "$window"
  if [ "$scale" -ne 2 ]; then
    xdotool key alt+e r "$scale"
    is_scaled() { [ "$("$xshot" "$window" size)" = "$((256 * scale)) $((240 * scale + bar))" ]; }
    poll 10 is_scaled || fail "scale ${scale}x from the menu: the window is $("$xshot" "$window" size)"
  fi
  xdotool key shift+F1
  stage_shown() {
    local sky
    sky=$("$xshot" "$window" $((128 * scale)) $((bar + 40 * scale))) && [ "$sky" != "000000" ] && [ "$sky" != "$idle" ]
  }
  poll 10 stage_shown || fail "Shift+F1 did not start the demo stage"
  # The hero falls onto the grass first; the stage stands still once it has landed.
  stage_still() {
    "$xshot" "$window" "$work/before.png" && sleep 0.2 && "$xshot" "$window" "$work/now.png" &&
      cmp -s "$work/before.png" "$work/now.png"
  }
  poll 10 stage_still || fail "the demo stage never came to rest"
}

# end_program BUILD: ends the program with SIGTERM, which must close it with exit code 0.
end_program() {
  kill -TERM "$game_pid"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "$1/vx-lattice ended with exit code $status"
}

# percent_since TICKS TIME: the processor use of the program from then to now, % of one core.
percent_since() {
  awk -v ticks=$(($(ticks_of "$game_pid") - $1)) -v hz="$ticks_per_second" -v from="$2" -v to="$(now)" \
    'BEGIN { printf "%.2f", 100 * ticks / hz / (to - from) }'
}

# play BUILD SCALE: sets play_percent (processor use, % of one core) and play_peak (peak RSS, MB).
play() {
  local window="" xshot bar
  start_stage "$1" "$2"
  local first_view last_view start_ticks start_time
  first_view=$(view_sample "$xshot" "$window" "$bar" "$2")
  play_keys &
  keys_pid=$!
  start_ticks=$(ticks_of "$game_pid")
  start_time=$(now)
  sleep "$play_seconds"
  play_percent=$(percent_since "$start_ticks" "$start_time")
  play_peak=$(peak_rss_mb "$game_pid")
  kill "$keys_pid" 2>/dev/null || true
  wait "$keys_pid" 2>/dev/null || true
  keys_pid=""
  xdotool keyup d a m
  last_view=$(view_sample "$xshot" "$window" "$bar" "$2")
  [ "$first_view" != "$last_view" ] || fail "the view did not scroll while playing"
  end_program "$1"
}

# The menu in the standing demo stage: closed, ファイル (&F) open, and デバッガ (&D) > スクリプト (&A) >
# コリジョンポイント (&C) open; the keys that open each, and the Escapes that close it again.
menu_states=(closed file chain)
menu_opens=("" "alt+f" "alt+d Right Down Right")
menu_closes=("" "Escape" "Escape Escape Escape")

# menu_use BUILD SCALE: sets menu_percents, the processor use (% of one core) over menu_seconds in each
# of the menu_states, in their order.
menu_use() {
  local window="" xshot bar i start_ticks start_time
  start_stage "$1" "$2"
  menu_percents=()
  for i in "${!menu_states[@]}"; do
    # shellcheck disable=SC2086 # a list of keys
    [ -z "${menu_opens[$i]}" ] || xdotool key --delay 50 ${menu_opens[$i]}
    sleep 0.5
    start_ticks=$(ticks_of "$game_pid")
    start_time=$(now)
    sleep "$menu_seconds"
    menu_percents+=("$(percent_since "$start_ticks" "$start_time")")
    # shellcheck disable=SC2086
    [ -z "${menu_closes[$i]}" ] || xdotool key --delay 50 ${menu_closes[$i]}
  done
  end_program "$1"
}

# first_frame PROBE PROGRAM: one probe run; prints the time to the first frame and the processor time used
# up to it, in ms; nothing when there was no first frame.
first_frame() {
  "$1" --runs 1 -- "$2" | awk '/^median:/ && $4 > 0 {print $4, $7}' || true
}

# The middle value; of an even count, the lower of the two in the middle.
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
for i in "${!builds[@]}"; do
  echo "${names[$i]}: ${builds[$i]}"
done
echo "== play: ${play_seconds} s of the demo stage, the view scrolling; then the menu, ${menu_seconds} s each:" \
  "${menu_states[*]}; rounds: $rounds"
for round in $(seq "$rounds"); do
  line="round $round:"
  for scale in 2 4; do
    for i in "${!builds[@]}"; do
      play "${builds[$i]}" "$scale"
      echo "$play_percent $play_peak" >>"$work/play-${names[$i]}-$scale"
      line+="  ${scale}x ${names[$i]} ${play_percent}% ${play_peak} MB"
      if [ "$menu_seconds" -gt 0 ]; then
        menu_use "${builds[$i]}" "$scale"
        echo "${menu_percents[*]}" >>"$work/menu-${names[$i]}-$scale"
        line+=", menu ${menu_percents[*]}"
      fi
    done
  done
  echo "$line"
done

echo "== start-up to the first frame, vx-lattice / bare software-rendered SDL2 window; pairs: $pairs"
for pair in $(seq "$pairs"); do
  line="pair $pair:"
  for i in "${!builds[@]}"; do
    build=${builds[$i]}
    read -r game game_processor < <(cd "$work/game" && first_frame "$build/vx-startup-probe" "$build/vx-lattice")
    read -r bare bare_processor < <(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
      first_frame "$build/vx-startup-probe" "$build/vx-bare-window")
    [ -n "$game" ] && [ -n "$bare" ] || fail "a start-up run of $build showed no first frame"
    ratio=$(awk -v a="$game" -v b="$bare" 'BEGIN { printf "%.2f", a / b }')
    echo "$game $bare $ratio $game_processor $bare_processor" >>"$work/start-${names[$i]}"
    line+="  ${names[$i]} ${game} / ${bare} ms = ${ratio}"
  done
  echo "$line"
done

echo "== medians (load average now $(cut -d' ' -f1-3 /proc/loadavg))"
for i in "${!builds[@]}"; do
  name=${names[$i]}
  for scale in 2 4; do
    echo "$name, play at ${scale}x: processor $(cut -d' ' -f1 "$work/play-$name-$scale" | median)% of one core," \
      "peak RSS $(cut -d' ' -f2 "$work/play-$name-$scale" | median) MB"
    if [ "$menu_seconds" -gt 0 ]; then
      line="$name, the menu at ${scale}x, processor (% of one core):"
      for i in "${!menu_states[@]}"; do
        line+=" ${menu_states[$i]} $(cut -d' ' -f$((i + 1)) "$work/menu-$name-$scale" | median)"
      done
      echo "$line"
    fi
  done
  echo "$name, start-up: vx-lattice $(cut -d' ' -f1 "$work/start-$name" | median) ms," \
    "bare window $(cut -d' ' -f2 "$work/start-$name" | median) ms," \
    "ratio $(cut -d' ' -f3 "$work/start-$name" | median) (median of the pairs' ratios);" \
    "processor time to the first frame $(cut -d' ' -f4 "$work/start-$name" | median) and" \
    "$(cut -d' ' -f5 "$work/start-$name" | median) ms"
done
