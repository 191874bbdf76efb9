#!/usr/bin/env bash
# Lets the bot play the same game with the host's own playtest tool and with the arm64 one under qemu, each from an
# empty folder, and fails unless both leave a save with the same checksum.
#   tools/arm64/same_play.sh HOST_PLAYTEST -- ARM64_PLAYTEST_COMMAND... -- PLAY_OPTIONS...
set -euo pipefail

host=("$1")
shift
[[ $1 == -- ]] && shift
arm64=()
while (($#)) && [[ $1 != -- ]]; do
  arm64+=("$1")
  shift
done
(($#)) && shift
options=("$@")

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

play() {
  local name=$1
  shift
  mkdir "$folder/$name"
  "$@" play --data-dir "$folder/$name" "${options[@]}" >"$folder/$name.json"
  echo "$name: $(cat "$folder/$name.json")" >&2
  sed -n 's/.*"checksum":"\([0-9a-f]*\)".*/\1/p' "$folder/$name.json"
}

here=$(play host "${host[@]}")
there=$(play arm64 "${arm64[@]}")
if [[ -z $here || $here != "$there" ]]; then
  echo "The saves differ: $here on the host, $there on arm64." >&2
  exit 1
fi
echo "Both saves have the checksum $here."
