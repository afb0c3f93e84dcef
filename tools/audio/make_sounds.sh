#!/usr/bin/env bash
# Renders every clip of assets/audio from the text beside this script.
# Needs abcmidi, fluidsynth, fluid-soundfont-gm and sox.
set -euo pipefail
cd "$(dirname "$0")"
out=../../assets/audio
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT

# render ABC_FILE: leaves $work/raw.wav
render() {
  abc2midi "$1" -quiet -silent -o "$work/tune.mid"
  fluidsynth -niq -g 0.5 -r 44100 -F "$work/raw.wav" /usr/share/sounds/sf2/FluidR3_GM.sf2 "$work/tune.mid"
}

# effect CLIP SECONDS: every effect is mono, ends softly and has the same peak.
effect() { sox -R "$work/raw.wav" -C 3 "$out/$1.ogg" channels 1 trim 0 "$2" fade t 0.002 -0 0.06 norm -7; }

synth() { sox -R -n -r 44100 "$work/raw.wav" "$@"; }

grep -v '^#' effects.txt | while IFS='|' read -r clip program seconds notes; do
  printf 'X:1\nM:none\nL:1/16\nQ:1/4=240\nK:C\n%%%%MIDI program %s\n%s z32\n' $program "$notes" >"$work/effect.abc"
  render "$work/effect.abc" </dev/null
  effect $clip $seconds
done

# A mew is a buzz that rises and falls through two vowel-like peaks: pitch, seconds, rise and fall in cents.
number=0
for mew in "620 0.45 350 -520" "760 0.3 420 -300" "540 0.6 300 -650" "850 0.25 500 -200" "680 0.5 250 -450"; do
  read -r pitch seconds rise fall <<<"$mew"
  synth synth "$seconds" sawtooth "$pitch" gain -22 bend "0,$rise,0.09" "0.02,$fall,0.13" \
    equalizer 1100 2q 9 equalizer 2600 3q 7 lowpass 3200 tremolo 24 14 fade h 0.06 -0 0.16
  effect "sound_cat_$((++number))" "$seconds"
done

synth synth 0.4 sawtooth 70:170 gain -9 tremolo 32 60 lowpass 700 fade h 0.03 -0 0.2
effect carClicked 0.4
synth synth 0.8 sawtooth 95:220 gain -9 tremolo 38 50 lowpass 850 fade h 0.08 -0 0.5
effect sound_carRun 0.8
synth synth 0.35 pinknoise gain -9 bandpass 3200 1.2q fade h 0.12 -0 0.2
effect CardCollection_PaperDrag 0.35

for tune in *.abc; do
  render "$tune"
  sox -R "$work/raw.wav" -C 2 "$out/${tune%.abc}.ogg" reverse silence 1 0.01 0.1% fade t 0.3 reverse norm -11
done
