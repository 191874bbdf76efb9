#!/usr/bin/env bash
# Starts the game on a display of its own, with Mesa's plain software driver, and passes once its window shows a
# picture. Under qemu-user Mesa's faster llvmpipe, which compiles its code as it runs, crashes.
#   tools/arm64/first_frame.sh BEDSIDE_COMMAND...
set -euo pipefail

folder=$(mktemp -d)
server='' game=''
finish() {
  [[ -n $game ]] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
  [[ -n $server ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$folder"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 600x1000x24 -nolisten tcp 3>"$folder/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do
  [[ -s $folder/display ]] && break
  sleep 0.1
done
DISPLAY=:$(cat "$folder/display")
export DISPLAY

mkdir "$folder/save"
GALLIUM_DRIVER=softpipe "$@" --data-dir "$folder/save" >"$folder/log" 2>&1 &
game=$!
for second in $(seq 300); do
  if ! kill -0 "$game" 2>/dev/null; then
    game=
    echo "The game ended before its first frame:" >&2
    cat "$folder/log" >&2
    exit 1
  fi
  if window=$(xdotool search --name '^Bedside$' 2>/dev/null | head -1) && [[ -n $window ]]; then
    brightness=$(import -window "$window" png:- 2>/dev/null | convert png:- -format '%[fx:mean]' info: 2>/dev/null || echo 0)
    if awk -v b="$brightness" 'BEGIN { exit !(b > 0.05) }'; then
      echo "The first frame is on the window after $second s."
      exit 0
    fi
  fi
  sleep 1
done
echo "No frame on the window after $second s." >&2
exit 1
