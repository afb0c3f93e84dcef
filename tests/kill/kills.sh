#!/usr/bin/env bash
# Kills the game at random moments of play, again and again on one data folder, and checks after every kill that the
# store holds a record the game had saved, whole, and that the game starts again with it.
# Usage: tests/kill/kills.sh PURRKING_DRIVE [KILLS] [SEED]
set -euo pipefail

drive=$1
kills=${2:-5}
RANDOM=${3:-1}
work=$(mktemp -d "${TMPDIR:-/tmp}/purrking-kills.XXXXXX")
trap '[[ -n ${KEEP_KILLS:-} ]] || rm -rf "$work"' EXIT
data=$work/data
mkdir -p "$data"
saved=$work/saved.txt
: >"$saved"
in_flight=0

fail() {
  echo "kill $1: $2" >&2
  exit 1
}

# A whole-number field of a record.
field() { grep -o "\"$1\":-\?[0-9]*" <<<"$2" | head -n 1 | cut -d: -f2; }

# The player's record in the store as the kill left it, read from a copy so that the game's own files stay untouched.
stored_record() {
  rm -rf "$work/copy" && mkdir "$work/copy"
  cp "$data"/prefs.db* "$work/copy/" 2>/dev/null || return 0
  sqlite3 "$work/copy/prefs.db" "SELECT value FROM prefs WHERE key = 'USER_DATA_PREF'" 2>/dev/null || true
}

for ((kill = 1; kill <= kills; kill++)); do
  # Random touches for far longer than the game lives, so that the kill always lands in play.
  "$drive" --debug --seed "$((RANDOM + 1))" --fps "$((10 + RANDOM % 111))" --data-dir "$data" \
    <<<"monkey 100000" >/dev/null 2>"$work/run.log" &
  game=$!
  sleep "$((RANDOM % 3)).$(printf '%03d' $((RANDOM % 1000)))"
  kill -KILL "$game" 2>/dev/null || fail "$kill" "the game had already ended: $(tail -n 3 "$work/run.log")"
  wait "$game" 2>/dev/null || true
  sed -n 's/^-----> save! //p' "$work/run.log" >>"$saved"

  record=$(stored_record)
  if [[ -z $record ]]; then
    [[ -s $saved ]] && fail "$kill" "the store lost the record that had been saved"
    continue
  fi
  printf '%s' "$record" >"$work/record.json"
  [[ $(sqlite3 :memory: "SELECT json_valid(readfile('$work/record.json'))") == 1 ]] ||
    fail "$kill" "the store holds a torn record: ${record:0:200}"
  if ! grep -qxF -- "$record" "$saved"; then
    # The kill may fall between a save's commit and its log line: then the store holds that save, the newest.
    last=$(tail -n 1 "$saved")
    [[ $(field CurrentFakeLevel "$record") -ge $(field CurrentFakeLevel "$last") ]] ||
      fail "$kill" "the store holds a record that was never saved: ${record:0:200}"
    ((++in_flight))
  fi

  # The game starts again with that record: it neither starts a new one nor sets the store aside.
  printf "wait 1\nquit\n" | "$drive" --debug --data-dir "$data" >/dev/null 2>"$work/start.log" || fail "$kill" "no new start"
  if grep -q "cannot be read\|is damaged\|not saved" "$work/start.log"; then
    fail "$kill" "the store was refused: $(grep -m1 "cannot be read\|is damaged\|not saved" "$work/start.log")"
  fi
  started=$(sed -n 's/^-----> Init! //p' "$work/start.log")
  [[ -n $started ]] || fail "$kill" "the game did not load its record"
  for name in CurrentFakeLevel TotalTicketEarn TotalTicketSpent; do
    [[ $(field $name "$started") == "$(field $name "$record")" ]] ||
      fail "$kill" "it started with $name $(field $name "$started"), not $(field $name "$record")"
  done
  # The clean exit saved too; those records count as saved as well.
  sed -n 's/^-----> save! //p' "$work/start.log" >>"$saved"
done
echo "$kills kills, no record lost or torn ($in_flight found the save that was being written)"
