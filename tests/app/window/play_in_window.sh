#!/usr/bin/env bash
# A person's game in a real window under Xvfb: on a fresh data folder, accept the terms of
# service with a click on the consent alert's "Accept", wait until the forge has put two equal
# items on the board, ask the player where their tiles are, check the picture, drag one onto
# the other with real mouse events, close the new item's reveal and check that the merged item
# looks unlike the level it was made from, end the player with SIGTERM, and read from a
# headless run on the same folder that the merge was kept; then, three hours later, double the away offer by
# watching the stand-in advert to the end, turn on double income from the bonus screen with
# another one, and unlock and switch to the second shop (cheap in this run's tuning).
#   play_in_window.sh WINDOW_PLAYER HEADLESS_PLAYER   (WINDOW_PLAYER "none": not built, skipped)
set -euo pipefail

window_player=$1
headless_player=$2
skip=77

if [[ "$window_player" == none || ! -x "$window_player" ]]; then
  echo "SKIPPED: the window player is not built (configure with -DFORGE_BUILD_WINDOW=ON, as tools/test.sh does)"
  exit $skip
fi
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "FAILED: $tool is missing (tools/install-deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
player_pid=""
cleanup() {
  [[ -n "$player_pid" ]] && kill "$player_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  echo "--- player output (last lines)"; tail -n 40 "$work/player.out" 2>/dev/null || true
  echo "--- player log (last lines)"; tail -n 20 "$work/player.err" 2>/dev/null || true
  exit 1
}

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
  local seconds=$1; shift
  for ((i = 0; i < seconds * 10; i++)); do "$@" && return 0; sleep 0.1; done
  return 1
}

# ---- A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
xvfb_pid=$!
wait_for 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
export DISPLAY=":$(head -n 1 "$work/display")"
# Sound goes nowhere: a sound server's client would keep its files in the home folder, which the
# test run holds empty.
export SDL_AUDIODRIVER=dummy

# ---- The program's data with this run's tuning: the second shop costs 1,000 gold and asks for no
# item level, so that the run can unlock it.
mkdir -p "$work/program"
cp -r "$(dirname "$0")/../../../assets" "$work/program/assets"
sed -i '/"id": "armourDravo"/,/"minUnlockReq"/{s/"unlockCost": [0-9.eE+]*,/"unlockCost": 1000.0,/; s/"minUnlockReq": [0-9]*,/"minUnlockReq": 0,/}' \
  "$work/program/assets/Tuning/Shops.json"
grep -q '"unlockCost": 1000.0,' "$work/program/assets/Tuning/Shops.json" || fail "the test tuning was not written"
export FORGE_DATA_DIR="$work/program"

# ---- The player in a window, reporting its layout.
mkdir "$work/data"
"$window_player" --data-dir "$work/data" --layout >"$work/player.out" 2>"$work/player.err" &
player_pid=$!

# The last layout block the player printed.
last_layout() { awk '/^layout /{block=""} {block=block $0 "\n"} END{printf "%s", block}' "$work/player.out"; }
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p"; }

# ---- A fresh install first asks for the terms: nothing plays on until "Accept" is tapped.
accept_button() { last_layout | grep -E '^alertbutton .* label=Accept$'; }
wait_for 30 accept_button >/dev/null || fail "no consent alert with an Accept button on a fresh install"
last_layout | grep -q '^alert title=Welcome$' || fail "the first alert is not the Welcome consent"
window=$(xdotool search --sync --name "Forge Shops" | head -n 1)
[[ -n "$window" ]] || fail "no window named Forge Shops"
accept=$(accept_button)
xdotool mousemove --window "$window" "$(field x <<<"$accept")" "$(field y <<<"$accept")"
sleep 0.2
xdotool click 1
no_alert() { ! last_layout | grep -q '^alert '; }
wait_for 10 no_alert || fail "the consent alert stayed up after a click on Accept"
echo "accepted the terms with a click"

# Two active tiles with equal items; prints "slotA slotB item".
equal_pair() {
  last_layout | awk '$1 == "tile" && / state=Active / {
      for (i = 3; i <= NF; i++) if ($i ~ /^item=/) item = substr($i, 6)
      if (item in seen) { print seen[item], $2, item; found = 1; exit }
      seen[item] = $2
    } END { exit !found }'
}
wait_for 60 equal_pair >/dev/null || fail "the forge put no two equal items on the board within a minute"
read -r slot_a slot_b item < <(equal_pair)

tile_line() { last_layout | awk -v slot="$1" '$1 == "tile" && $2 == slot'; }
ax=$(tile_line "$slot_a" | field x); ay=$(tile_line "$slot_a" | field y)
bx=$(tile_line "$slot_b" | field x); by=$(tile_line "$slot_b" | field y)
echo "dragging the item $item of tile $slot_a ($ax,$ay) onto tile $slot_b ($bx,$by)"

# ---- The picture before the merge (whose new item opens its reveal over the board): tiles in
# their tuning colours, something drawn where the gold text is.
import -window "$window" "$work/shot.png"
pixel() { convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
checked=0
while read -r line; do
  x=$(field x <<<"$line"); y=$(field y <<<"$line"); w=$(field w <<<"$line")
  square=$(field square <<<"$line")
  # The middle of the square's left edge, which no item reaches.
  got=$(pixel $((x - w / 2 + 2)) "$y")
  [[ "$got" == "$square" ]] || fail "tile at ($x,$y) shows $got, not its colour $square: $line"
  checked=$((checked + 1))
done < <(last_layout | grep -E '^tile .* state=Active ')
((checked > 0)) || fail "no active tile to check in the picture"

gold=$(last_layout | grep '^text gold ') || fail "the layout has no gold text"
gx=$(field x <<<"$gold"); gy=$(field y <<<"$gold"); gw=$(field w <<<"$gold"); gh=$(field h <<<"$gold")
background=$(pixel 2 2)
drawn=$(convert "$work/shot.png" -crop "${gw}x${gh}+$((gx - gw / 2))+$((gy - gh / 2))" +repage \
          -fill black -opaque "#$background" -fill white +opaque black -format "%[fx:mean*w*h]" info:)
[[ "${drawn%.*}" -gt 0 ]] || fail "nothing is drawn where the gold text is (${gw}x${gh} at $gx,$gy)"
echo "picture: $checked tiles in their colours, ${drawn%.*} pixels of gold text"

# ---- Button down, several moves over several frames, button up.
xdotool mousemove --window "$window" "$ax" "$ay"
sleep 0.2
xdotool mousedown 1
steps=12
for ((i = 1; i <= steps; i++)); do
  xdotool mousemove --window "$window" $((ax + (bx - ax) * i / steps)) $((ay + (by - ay) * i / steps))
  sleep 0.05
done
sleep 0.2
xdotool mouseup 1

merged=$((item + 1))
merged_on_screen() { tile_line "$slot_b" | grep -q " state=Active item=$merged "; }
wait_for 10 merged_on_screen || fail "tile $slot_b did not show item $merged after the drag"

# ---- The new item's reveal, closed; then the picture shows the two levels in different colours:
# the merged item on its tile, the level it was made from on the forge's display.
reveal_close() { last_layout | grep -E '^button NewItemScreen/Close '; }
wait_for 10 reveal_close >/dev/null || fail "the merge opened no reveal of the new item"
close=$(reveal_close)
xdotool mousemove --window "$window" "$(field x <<<"$close")" "$(field y <<<"$close")"
sleep 0.2
xdotool click 1
wait_for 10 eval '! reveal_close >/dev/null' || fail "the reveal stayed up after a click on Close"
sleep 1  # the spin-in of the merged item ends
import -window "$window" "$work/merged.png"
# The most common colour of a tile's picture other than its square's: its item's largest face.
item_colour() {
  local line=$1 x y w h square
  x=$(field x <<<"$line"); y=$(field y <<<"$line"); w=$(field w <<<"$line"); h=$(field h <<<"$line")
  square=$(field square <<<"$line")
  convert "$work/merged.png" -crop "${w}x${h}+$((x - w / 2))+$((y - h / 2))" +repage -format %c histogram:info:- |
    sed -n 's/^ *\([0-9]*\):.*#\([0-9A-F]\{6\}\).*/\1 \2/p' | grep -v " $square\$" | sort -rn | head -n 1 | cut -d' ' -f2
}
made=$(last_layout | grep -E "^forge .* item=$item ") || fail "the forge's display does not show item $item"
was=$(item_colour "$made"); now=$(item_colour "$(tile_line "$slot_b")")
[[ -n "$was" && -n "$now" && "$was" != "$now" ]] ||
  fail "item $merged ($now) does not look unlike item $item ($was) after the merge"
echo "after the merge: item $item in #$was, item $merged in #$now"

# ---- SIGTERM is the app going away: it saves and exits cleanly.
kill -TERM "$player_pid"
status=0
wait "$player_pid" || status=$?
player_pid=""
((status == 0)) || fail "the window player exited with $status after SIGTERM"

# ---- The merge was kept: one headless frame on the same folder.
report=$("$headless_player" --data-dir "$work/data" --frames 1 --status 2>/dev/null | grep '^status ' | tail -n 1)
echo "after a restart: $report"
highest=$(field highest <<<"$report")
[[ "$highest" =~ ^[0-9]+$ ]] && ((highest >= merged + 1)) ||
  fail "the restarted player's highest item is '$highest', not the merged level $((merged + 1))"
# ---- Three hours later (the device clock set ahead): the away screen offers the gold of the time
# away; "Double" plays the stand-in advert, which doubles the offer only once watched to the end.
"$window_player" --data-dir "$work/data" --layout --clock-offset 10800 >"$work/player.out" 2>"$work/player.err" &
player_pid=$!
window=$(xdotool search --sync --name "Forge Shops" | head -n 1)
click_button() {
  local line
  line=$(last_layout | grep -E "^button $1 " | tail -n 1) || return 1
  xdotool mousemove --window "$window" "$(field x <<<"$line")" "$(field y <<<"$line")"
  sleep 0.1
  xdotool click 1
}
last_layout_has() { last_layout | grep -qE "^button $1 "; }
offer() { last_layout | sed -n 's/^away offer=//p'; }
wait_for 60 test -n "$(offer)" || fail "no away screen after three hours away"
offered=$(offer)
advert_up() { last_layout | grep -qE '^button Advert \(desktop\)/Close '; }
for ((try = 0; try < 20; try++)); do
  click_button 'AwayScreen/Double' || true
  wait_for 2 advert_up && break
done
advert_up || fail "Double showed no advert (offer $offered)"
echo "the away screen offers $offered; watching the advert"
watched() { last_layout | grep -qE '^button Advert \(desktop\)/Close .* label=Close$'; }
wait_for 15 watched || fail "the advert's countdown did not end"
click_button 'Advert \(desktop\)/Close'
doubled() { awk -v a="$(offer)" -v b="$offered" 'BEGIN { exit !(a > 0 && a >= 2 * b * 0.999) }'; }
wait_for 10 doubled || fail "the offer is $(offer) after the watched advert, not double $offered"
echo "the offer is doubled: $(offer)"

# ---- Double income, from the bonus screen, for another watched advert; its badge shows the time.
click_button 'AwayScreen/Collect' || fail "no Collect button on the doubled offer"
bonus_screen() { last_layout | grep -qE '^button DoubleRow/Double '; }
for ((try = 0; try < 10; try++)); do
  click_button 'Canvas/BonusButton' || true
  wait_for 2 bonus_screen && break
done
bonus_screen || fail "the Bonuses button opened no bonus screen"
for ((try = 0; try < 20; try++)); do
  click_button 'DoubleRow/Double' || true
  wait_for 2 advert_up && break
done
advert_up || fail "the double-income bonus showed no advert"
wait_for 15 watched || fail "the bonus advert's countdown did not end"
click_button 'Advert \(desktop\)/Close'
double_shown() { last_layout | grep -E '^bonus double shown=[0-9]'; }
wait_for 10 double_shown >/dev/null || fail "no double income shown after the watched advert"
echo "double income is on: $(double_shown)"

# ---- The shops screen: unlock the second shop with the gold collected; the board moves to it.
click_button 'BonusScreen/Close' || fail "no Close button on the bonus screen"
shop_row() { last_layout | grep -qE '^button ShopRows/Shop1 '; }
for ((try = 0; try < 10; try++)); do
  click_button 'Canvas/ShopsButton' || true
  wait_for 2 shop_row && break
done
shop_row || fail "the Shops button opened no shops screen with a second shop"
click_button 'ShopRows/Shop1'
wait_for 5 last_layout_has 'Buttons/Unlock' || fail "the second shop offers no unlock"
click_button 'Buttons/Unlock'
second_shop() { last_layout | grep -qE '^forge .* name=Wooden Helmet$'; }
wait_for 15 second_shop || fail "the board did not switch to the second shop: $(last_layout | grep '^forge ')"
echo "unlocked and switched to the second shop"
kill -TERM "$player_pid"
wait "$player_pid" || true
player_pid=""
echo "1 passed, 0 failed"
