#!/usr/bin/env bash
# Kills the game at a random moment between the tap that wins a reward and the end of the animation that shows it,
# for every way the game pays a reward, and checks after each restart that the stored record holds that reward exactly
# once: what a run that was never killed holds, neither less nor twice, and nothing left waiting in the journal.
# Usage: tests/kill/grants.sh PURRKING_DRIVE [KILLS_PER_KIND] [SEED] [KIND...]
# With no kind named, every kind is tried; `list` as the only kind names them.
set -euo pipefail

drive=$1
kills=${2:-20}
RANDOM=${3:-1}
shift $(($# < 3 ? $# : 3))
kinds=("$@")
all_kinds=(battle-pass-coins battle-pass-booster battle-pass-chest daily church wheel result-claim result-x2
  result-x2-advert trail trail-claim lucky-cat muscle merchant shop-pack card-pack)
if [[ ${kinds[*]-} == list ]]; then
  printf '%s\n' "${all_kinds[@]}"
  exit 0
fi
[[ ${#kinds[@]} -gt 0 ]] || kinds=("${all_kinds[@]}")

work=$(mktemp -d "${TMPDIR:-/tmp}/purrking-grants.XXXXXX")
trap '[[ -n ${KEEP_KILLS:-} ]] || rm -rf "$work"' EXIT

fail() {
  echo "$1: $2" >&2
  exit 1
}

# ---- The record, read from a copy of the store so that the game's own files stay untouched.

sql() {
  rm -rf "$work/copy" && mkdir "$work/copy"
  cp "$1"/prefs.db* "$work/copy/"
  sqlite3 "$work/copy/prefs.db" "$2"
}

# Everything a reward can change, in one line: coins earned, the three boosters, the cells claimed, the buildings'
# orders, the trail, the cards and the journal of grants not yet paid.
fingerprint() {
  local item="(SELECT COALESCE(SUM(json_extract(i.value, '$.Count')), 0) FROM json_each(r.v, '$.MyStorage.ListItems') i
    WHERE json_extract(i.value, '$.ID') ="
  local building="(SELECT json_extract(b.value, '$.contentData.contentOrder') || '/' ||
    json_extract(b.value, '$.contentData.contentFragment') FROM json_each(r.v, '$.CityProgression.ListBuildDingDataUnLocked') b
    WHERE json_extract(b.value, '$.buildingName') ="
  sql "$1" "WITH r(v) AS (SELECT value FROM prefs WHERE key = 'USER_DATA_PREF')
    SELECT 'coins=' || json_extract(v, '$.TotalTicketEarn') || ' jetpack=' || $item 2) || ' sort=' || $item 3) ||
      ' shuffle=' || $item 4) ||
      ' pass=' || json_array_length(v, '$.BattlePassData.listNormalRewardOrderClaimed') || '+' ||
      json_array_length(v, '$.BattlePassData.listVipRewardOrderClaimed') ||
      ' daily=' || json_array_length(v, '$.DailyLoginData.listNormalRewardOrderClaimed') ||
      ' market=' || COALESCE($building 'Market'), '-') || ' church=' || COALESCE($building 'Church'), '-') ||
      ' trail=' || json_extract(v, '$.CurrentRewardOrder') || '/' || json_extract(v, '$.CurrentFragment') ||
      ' level=' || json_extract(v, '$.CurrentFakeLevel') ||
      ' bought=' || json_array_length(v, '$.ListIAPPurchared') ||
      ' cards=' || (SELECT COUNT(*) FROM json_each(v, '$.CardCollection.listCardConceptData') c,
        json_each(c.value, '$.listCardData')) ||
      ' proxy=' || json_extract(v, '$.TotalProxyCard') ||
      ' waiting=' || COALESCE((SELECT json_array_length(value, '$.Grants') FROM prefs WHERE key = 'PENDING_GRANTS'), 0)
    FROM r"
}

# A field of a fingerprint.
part() { sed -n "s/.*\b$1=\([^ ]*\).*/\1/p" <<<"$2"; }
# A fingerprint without the fields that a random draw decides.
without() {
  local line=$1
  shift
  for name in "$@"; do line=$(sed "s/\b$name=[^ ]*//" <<<"$line"); done
  echo "$line"
}

# ---- Playing: one command a line to the driver, each answer read before the next is sent.

options=()

# Runs the commands of $2 on folder $1 with the log in $3; then, when $4 is given, waits that long and kills the game
# while it waits for its next command, or else waits for its end.
play() {
  local folder=$1 commands=$2 log=$3 killAfter=${4-}
  coproc GAME { exec "$drive" "${options[@]}" --data-dir "$folder" 2>"$log"; }
  local pid=$GAME_PID answer command
  while IFS= read -r command; do
    [[ -n $command ]] || continue
    echo "$command" >&"${GAME[1]}"
    IFS= read -r answer <&"${GAME[0]}" || fail "$kind" "the game ended at '$command': $(tail -n 3 "$log")"
    [[ $answer == *'"ok":true'* ]] || fail "$kind" "'$command' failed: $answer"
  done <<<"$commands"
  if [[ -n $killAfter ]]; then
    echo "wait $killAfter" >&"${GAME[1]}"
    IFS= read -r answer <&"${GAME[0]}"
    kill -KILL "$pid"
  else
    echo quit >&"${GAME[1]}"
  fi
  wait "$pid" 2>/dev/null || true
}

# The start of every trial: a player at level 20, with the school's battle pass full of claims and a calendar day to
# claim. The kinds that need more (the wheel, the church, the trail) fill it in.
make_base() {
  mkdir -p "$work/base"
  options=(--seed 1 --debug --offline)
  coproc GAME { exec "$drive" "${options[@]}" --data-dir "$work/base" 2>"$work/base.log"; }
  local pid=$GAME_PID answer wins=0 plays=0 command
  ask() {
    echo "$1" >&"${GAME[1]}"
    IFS= read -r answer <&"${GAME[0]}" || fail base "the game ended at '$1': $(tail -n 3 "$work/base.log")"
  }
  # Nineteen wins from level 1, however many plays the planner needs for them.
  ask "wait 5"
  while ((wins < 19 && plays < 40)); do
    ask "play planner"
    [[ $answer != *'"outcome":"won"'* ]] || ((++wins))
    ((++plays))
    for command in home "press Main_Screen.OnPlayClicked" "wait 4"; do ask "$command"; done
  done
  ask home
  echo quit >&"${GAME[1]}"
  wait "$pid" 2>/dev/null || true
  [[ $(part level "$(fingerprint "$work/base")") == 20 ]] || fail base "the planner did not reach level 20"
}

# Fills a building's current order, so that its wheel or its reward is ready.
fill_building() {
  local at="'\$.CityProgression.ListBuildDingDataUnLocked[' || b.key || ']'"
  sqlite3 "$1/prefs.db" "UPDATE prefs SET value = (
    SELECT json_set(prefs.value, $at || '.buildingState', 3, $at || '.buildingPreState', 3,
      $at || '.contentData.contentFragment', $3)
    FROM json_each(prefs.value, '$.CityProgression.ListBuildDingDataUnLocked') b
    WHERE json_extract(b.value, '$.buildingName') = '$2')
    WHERE key = 'USER_DATA_PREF'"
}

# ---- The kinds: how to get to the tap, the tap, and how long its animation runs.

home="wait 3"$'\n'"home"
level="$home"$'\n'"press Main_Screen.OnPlayClicked"$'\n'"wait 4"
won="$level"$'\n'"play planner"$'\n'"wait 2"
# From a won level's result: its coins claimed, home, and into the next level.
next="press ResultScreen.OnClaimClicked"$'\n'"wait 6"$'\n'"home"$'\n'"press Main_Screen.OnPlayClicked"$'\n'"wait 4"
# From level 20 to the start of level 25.
to25="$won"
for ((at = 21; at < 25; at++)); do to25+=$'\n'"$next"$'\n'"play planner"$'\n'"wait 2"; done
to25+=$'\n'"$next"

# The prizes of a kind that draws at random, as coins:jetpacks:sorts:shuffles:packs.
kind_prizes() {
  case $kind in
    wheel) prizes="100:0:0:0:0 0:0:1:0:0 250:0:0:0:0 0:1:0:0:0 50:0:0:0:0 0:0:0:1:0 0:0:0:0:1 500:0:0:0:0" ;;
    # Level 25's coins and the pack, whose cards are drawn at random.
    card-pack) prizes="0:0:0:0:1" ;;
    *) prizes="" ;;
  esac
}

kind_setup() {
  case $kind in
    wheel) fill_building "$1" Market 10 ;;
    church) fill_building "$1" Church 10 ;;
    # The week's trail from its first step: level 20 brings the five red taxis of its second and third.
    trail | trail-claim)
      sqlite3 "$1/prefs.db" "UPDATE prefs SET value = json_set(value, '$.CurrentRewardOrder', 1,
        '$.CurrentFragment', 0, '$.IsClaimAllReward', json('false')) WHERE key = 'USER_DATA_PREF'"
      ;;
  esac
}

# The commands before the tap, the tap, and the seconds from the tap to the end of what it shows.
kind_steps() {
  case $kind in
    battle-pass-coins) reach="$home"$'\n'"press BuildingUIBase.ShowContent 0"$'\n'"wait 1" tap="press BattlePassItemNormalUI.OnClaimClicked 0" span=3 ;;
    battle-pass-booster) reach="$home"$'\n'"press BuildingUIBase.ShowContent 0"$'\n'"wait 1" tap="press BattlePassItemNormalUI.OnClaimClicked 1" span=3 ;;
    battle-pass-chest) reach="$home"$'\n'"press BuildingUIBase.ShowContent 0"$'\n'"wait 1" tap="press BattlePassItemNormalUI.OnClaimClicked 9" span=6 ;;
    daily) reach="$home"$'\n'"press Main_Screen.ShowDailyReward"$'\n'"wait 1" tap="press DailyRewardItemNormalUI.OnClaimClicked" span=3 ;;
    church) reach="$home"$'\n'"press BuildingUIBase.ShowContent 2"$'\n'"wait 1" tap="press ChurchRewardPopup.OnClaimClicked" span=3 ;;
    wheel) reach="$home"$'\n'"press BuildingUIBase.ShowContent 1"$'\n'"wait 1" tap="press LuckyWheelPopup.SpinNormal" span=12 ;;
    result-claim) reach="$won" tap="press ResultScreen.OnClaimClicked" span=5 ;;
    result-x2) reach="$won"$'\n'"press ResultScreen.OnClaimX2Clicked"$'\n'"wait 7" tap="press Advert.Close" span=5 ;;
    # Killed while the advert for the doubling is on its way or playing: the level's own coins are owed.
    result-x2-advert) reach="$won" tap="press ResultScreen.OnClaimX2Clicked" span=7 ;;
    trail) reach="$won"$'\n'"press ResultScreen.OnClaimClicked"$'\n'"wait 6" tap="press RewardTrailEventUI.OnClaimFragmentClicked" span=5 ;;
    trail-claim)
      reach="$won"$'\n'"press ResultScreen.OnClaimClicked"$'\n'"wait 6"$'\n'"press RewardTrailEventUI.OnClaimFragmentClicked"
      reach+=$'\n'"wait 4.5"$'\n'"press BattlePassPopup.HideGUIQueue"$'\n'"wait 1"
      tap="press RewardTrailEventUI.OnClaimRewardClicked" span=3
      ;;
    lucky-cat)
      reach="$won"$'\n'"$next"$'\n'"play planner LuckyCatOffer_Popup"$'\n'"wait 1"$'\n'"press Cat3SlotMachine.OnSpinClicked"
      reach+=$'\n'"wait 8"
      tap="press LuckyCatRewardPopup.OnClaimClicked" span=3
      ;;
    muscle) reach="$to25"$'\n'"play planner MuscleCatOffer_Popup"$'\n'"wait 1" tap="press MuscleCatOfferContentAds.OnClaimFreeClicked" span=2 ;;
    merchant)
      reach="$won"$'\n'"$next"$'\n'"play planner"$'\n'"wait 2"$'\n'"$next"$'\n'"play planner MerchantCatOffer_Popup"$'\n'"wait 1"
      reach+=$'\n'"press MerchantCatContent.OnBytClicked"$'\n'"wait 1"
      tap="press Purchase.Confirm" span=2
      ;;
    shop-pack) reach="$home"$'\n'"press Main_Screen.OnShopClicked"$'\n'"wait 1"$'\n'"press IAP_Item_Pack.OnBuyClicked"$'\n'"wait 1" tap="press Purchase.Confirm" span=2 ;;
    # The win of level 25 reaches a milestone of the card packs by level: the popup opens and grants its pack.
    card-pack) reach="$to25" tap="play planner OpenPackEndGameByLevel" span=3 ;;
    *) fail "$kind" "no such kind" ;;
  esac
}

# Where a prize is drawn at random, what the record gained since the tap must be one of the prizes, counted as coins,
# jetpacks, sorts, shuffles and card packs opened; the cards of a pack are drawn at random too, and each duplicate
# among them must have paid its proxy cards once. The logs of a trial tell the packs it opened and what they owed.
packs_in() { cat "$@" | grep -c -- '---> total card open' || true; }
owed_in() {
  local total=0 count
  for count in $(cat "$@" | sed -n 's/.*---> proxy cards owed: \([0-9]*\).*/\1/p'); do total=$((total + count)); done
  echo "$total"
}

check_drawn() {
  local after=$1
  shift
  local random=(coins jetpack sort shuffle cards proxy)
  [[ $(without "$after" "${random[@]}") == $(without "$reference" "${random[@]}") ]] ||
    fail "$kind" "killed ${moment}s after the tap, the record holds $after where it should hold $reference"
  local gained="" name
  for name in coins jetpack sort shuffle; do gained+="$(($(part $name "$after") - $(part $name "$atTap"))):"; done
  gained+=$(($(packs_in "$@") - $(packs_in "$work/$kind.tap.log")))
  [[ " $prizes " == *" $gained "* ]] ||
    fail "$kind" "killed ${moment}s after the tap, the record gained $gained, which is no prize of [$prizes]"
  local owed=$(($(owed_in "$@") - $(owed_in "$work/$kind.tap.log")))
  [[ $(($(part proxy "$after") - $(part proxy "$atTap"))) == "$owed" ]] ||
    fail "$kind" "killed ${moment}s after the tap, the duplicates owed $owed proxy cards: $atTap -> $after"
}

# The next start pays what the journal holds, with its fly-in at home, once the popups of the start are closed.
restart() { play "$1" "wait 2"$'\n'"home"$'\n'"wait 8" "$1.restart.log"; }

# ---- One kind: a run that is never killed gives what the record must hold; then the kills.

try_kind() {
  local folder=$work/$kind
  rm -rf "$folder" "$folder".* && cp -r "$work/base" "$folder"
  kind_setup "$folder"
  kind_steps
  kind_prizes
  # Adverts need the game online; everything else plays offline, where a run follows from its commands alone. On
  # this seed the planner wins each of levels 20 to 25 at its first try, which the trials that reach level 25 need.
  options=(--seed 3 --debug --offline)
  [[ $kind != result-x2* ]] || options=(--seed 3 --debug)
  local before reference
  before=$(fingerprint "$folder")
  cp -r "$folder" "$folder.start"
  play "$folder" "$reach"$'\n'"$tap"$'\n'"wait $((span + 3))" "$folder.log"
  restart "$folder"
  reference=$(fingerprint "$folder")
  [[ $(without "$reference" level trail) != $(without "$before" level trail) ]] ||
    fail "$kind" "the tap paid nothing: $before"
  [[ $(part waiting "$reference") == 0 ]] || fail "$kind" "a run that was not killed left $reference"

  # Where the prize is drawn, the record as the tap finds it: the way there, and a clean exit.
  local atTap=""
  if [[ -n $prizes ]]; then
    rm -rf "$folder" && cp -r "$folder.start" "$folder"
    play "$folder" "$reach" "$work/$kind.tap.log"
    atTap=$(fingerprint "$folder")
  fi

  # A purchase granted and stored, whose run ended before the store heard that it was delivered: the store delivers it
  # again at the next start, as itself, and the record that already holds it must not gain it twice.
  if [[ $kind == shop-pack ]]; then
    rm -rf "$folder" && cp -r "$folder.start" "$folder"
    play "$folder" "$reach"$'\n'"$tap"$'\n'"wait $((span + 3))" "$folder.unconfirmed.log"
    local product transaction
    product=$(sql "$folder" "SELECT json_extract(value, '$.ListIAPPurchared[#-1]') FROM prefs WHERE key = 'USER_DATA_PREF'")
    transaction=$(sql "$folder" "SELECT json_extract(value, '$.TransactionIds[#-1]') FROM prefs
      WHERE key = 'GRANTED_PURCHASES'")
    [[ -n $transaction ]] || fail "$kind" "the record keeps no id of the purchase that it granted"
    sqlite3 :memory: "SELECT json_set(readfile('$folder/purchases.json'), '$.pending', json_array('$product'),
      '$.transactions', json_object('$product', '$transaction'))" >"$folder/purchases.again"
    mv "$folder/purchases.again" "$folder/purchases.json"
    restart "$folder"
    local delivered
    delivered=$(fingerprint "$folder")
    [[ $delivered == "$reference" ]] ||
      fail "$kind" "delivered again after its grant was stored, the record holds $delivered where it should hold $reference"
    [[ $(sqlite3 :memory: "SELECT json_array_length(readfile('$folder/purchases.json'), '$.pending')") == 0 ]] ||
      fail "$kind" "the purchase delivered again was not confirmed"
  fi

  # A doubling by advert holds the level's own coins until the advert has paid, and then the doubled ones: a kill
  # before it pays must leave the first, which a kill at the tap shows.
  local early=""
  if [[ $kind == result-x2-advert ]]; then
    rm -rf "$folder" && cp -r "$folder.start" "$folder"
    play "$folder" "$reach"$'\n'"$tap" "$folder.killed.log" 0
    restart "$folder"
    early=$(fingerprint "$folder")
    (($(part coins "$early") > $(part coins "$before"))) || fail "$kind" "a kill at the tap lost the level's coins: $early"
  fi

  local trial moment restarted again
  for ((trial = 1; trial <= kills; trial++)); do
    rm -rf "$folder" && cp -r "$folder.start" "$folder"
    moment=$((RANDOM % (span * 1000)))
    moment=$((moment / 1000)).$(printf '%03d' $((moment % 1000)))
    play "$folder" "$reach"$'\n'"$tap" "$folder.killed.log" "$moment"
    restart "$folder"
    restarted=$(fingerprint "$folder")
    play "$folder" "wait 3"$'\n'"home" "$folder.again.log"
    again=$(fingerprint "$folder")
    [[ $again == "$restarted" ]] || fail "$kind" "killed ${moment}s after the tap, a second start changed $restarted to $again"
    [[ $(part waiting "$restarted") == 0 ]] || fail "$kind" "killed ${moment}s after the tap: still waiting: $restarted"
    if [[ -z ${prizes-} ]]; then
      [[ $restarted == "$reference" || $restarted == "$early" ]] ||
        fail "$kind" "killed ${moment}s after the tap, the record holds $restarted where it should hold $reference"
    else
      check_drawn "$restarted" "$folder".{killed,restart,again}.log
    fi
  done
  echo "$kind: $kills kills, each reward held once: $(without "$before" waiting) -> $(without "$reference" waiting)"
}

make_base
for kind in "${kinds[@]}"; do try_kind; done
echo "${#kinds[@]} kinds of grant, $kills kills each: every reward held exactly once"
