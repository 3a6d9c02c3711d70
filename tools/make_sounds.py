#!/usr/bin/env python3
"""Synthesises the game's sound effects and music into assets/sounds.

Usage: tools/make_sounds.py [OUTPUT_FOLDER]

Needs oggenc (Debian package vorbis-tools). The files are committed, so run this only after
changing a sound; every run writes the same bytes. A sound is a list of mono samples.
"""

import functools
import math
import random
import shutil
import struct
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


# Building blocks


def frames(seconds):
    return round(seconds * RATE)


def pitch(note):
    """The frequency of a note written like A4, F#5 or Bb3."""
    accidental = {"": 0, "#": 1, "b": -1}[note[1:-1]]
    key = 12 * (int(note[-1]) + 1) + SEMITONES[note[0]] + accidental
    return 440 * 2 ** ((key - 69) / 12)


def faded(sound, attack, release):
    """Eases both ends to silence, so that neither clicks."""
    result = list(sound)
    for i in range(frames(attack)):
        result[i] *= math.sin(math.pi / 2 * i / frames(attack)) ** 2
    for i in range(frames(release)):
        result[-1 - i] *= math.sin(math.pi / 2 * i / frames(release)) ** 2
    return result


def normalised(sound, peak):
    gain = peak / max(map(abs, sound))
    return [sample * gain for sample in sound]


def mix(*parts):
    """Adds up parts given as (start in seconds, gain, sound)."""
    result = [0.0] * max(frames(start) + len(sound) for start, _, sound in parts)
    for start, gain, sound in parts:
        for i, sample in enumerate(sound, frames(start)):
            result[i] += gain * sample
    return result


def struck(note, seconds, partials, attack):
    """A note of dying partials, each (frequency ratio, gain, decay time in seconds)."""
    result = [0.0] * frames(seconds)
    for ratio, gain, decay in partials:
        step = math.tau * pitch(note) * ratio / RATE
        for i in range(min(len(result), frames(decay * 10))):
            result[i] += gain * math.exp(-i / (decay * RATE)) * math.sin(step * i)
    return faded(result, attack, seconds / 3)


# Instruments


@functools.cache
def music_box(note, seconds=2.6):
    partials = [(1, 1, 0.7), (2, 0.16, 0.35), (3, 0.05, 0.2), (5.4, 0.06, 0.04)]
    return struck(note, seconds, partials, attack=0.003)


@functools.cache
def harp(note, seconds=2.4):
    partials = [(n, n**-1.7, 0.8 / n**0.8) for n in range(1, 8)]
    return struck(note, seconds, partials, attack=0.007)


def wood(note, seconds):
    partials = [(1, 1, seconds / 4), (2, 0.15, seconds / 7), (3.9, 0.14, seconds / 14)]
    return struck(note, seconds, partials, attack=0.002)


@functools.cache
def pad(note, seconds):
    """A swelling tone; its quieter, slightly detuned voices make it shimmer."""
    step = math.tau * pitch(note) / RATE
    voices = [(1, 1), (1.003, 0.3), (1.997, 0.2), (3.002, 0.05)]
    tone = [
        sum(gain * math.sin(step * ratio * i) for ratio, gain in voices)
        for i in range(frames(seconds))
    ]
    return faded(tone, seconds / 3, seconds / 3)


def droplet(start_hz, end_hz, seconds):
    """A dying tone that slides from one frequency to another."""
    result, phase = [], 0.0
    for i in range(frames(seconds)):
        progress = i / frames(seconds)
        phase += math.tau * start_hz * (end_hz / start_hz) ** progress / RATE
        result.append(math.exp(-3.5 * progress) * (math.sin(phase) + 0.1 * math.sin(2 * phase)))
    return faded(result, 0.004, seconds / 3)


def swish(start_hz, end_hz, seconds):
    """Noise through a sliding band-pass filter: thread drawn through cloth."""
    noise = random.Random(start_hz)
    result, low, band, smooth = [], 0.0, 0.0, 0.0
    for i in range(frames(seconds)):
        centre = start_hz * (end_hz / start_hz) ** (i / frames(seconds))
        tuning = 2 * math.sin(math.pi * centre / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - 0.5 * band)
        smooth += 0.3 * (band - smooth)
        result.append(smooth)
    return normalised(faded(result, seconds * 0.35, seconds * 0.6), 1)


def run(instrument, notes, gap, seconds):
    """Notes played one after another, all ringing until `seconds` have passed."""
    starts = ((i * gap, note) for i, note in enumerate(notes.split()))
    return mix(*((start, 1, instrument(note, seconds - start)) for start, note in starts))


# Effects


def star(notes):
    return mix((0, 1, run(music_box, notes, 0.05, 0.3)), (0, 0.15, swish(3000, 5000, 0.15)))


def fanfare(lead_in, chord, seconds):
    """A harp run that lands on a music-box chord."""
    gap = 0.085
    landing = gap * len(lead_in.split())
    return mix(
        (0, 0.8, run(harp, lead_in, gap, seconds)),
        (landing, 0.7, run(music_box, chord, 0.03, seconds - landing)),
    )


def effects():
    """Each effect as (peak level, sound), by its name in SoundsTypes.

    The game drops an effect while another one plays, so the frequent ones are very short.
    """
    snip = swish(3400, 2000, 0.05)
    return {
        "Close": (0.30, run(wood, "G5 C5", 0.05, 0.15)),
        "Back": (0.30, run(wood, "E5 D5", 0.04, 0.12)),
        "Stitch": (0.26, mix((0, 1, wood("G4", 0.05)), (0.008, 0.55, swish(1400, 2800, 0.06)))),
        "Unstitch": (0.24, mix((0, 0.6, swish(2600, 1100, 0.06)), (0.03, 1, wood("D4", 0.045)))),
        "Click_1": (0.30, wood("C5", 0.06)),
        "Click_2": (0.28, wood("E5", 0.06)),
        "Click_3": (0.28, droplet(520, 900, 0.07)),
        "Zoom": (0.22, mix((0, 0.7, swish(500, 1500, 0.16)), (0.02, 1, droplet(330, 590, 0.14)))),
        "Mistake": (0.38, run(wood, "Eb4 C4", 0.06, 0.16)),
        "UnMistake": (0.30, run(wood, "E5 A5", 0.045, 0.13)),
        "victory_1": (0.55, fanfare("C4 G4 C5 E5 G5", "E5 G5 C6", 1.5)),
        "victory_2": (0.55, fanfare("F4 A4 C5 F5 G4 B4 D5 G5", "C5 G5 C6 E6", 2.0)),
        "star_1": (0.38, star("G5 C6")),
        "star_2": (0.40, star("C6 E6")),
        "star_3": (0.42, star("C6 E6 G6")),
        "remove_1": (0.30, mix((0, 1, snip), (0.07, 0.8, snip))),
        "remove_2": (0.32, mix((0, 1, droplet(880, 390, 0.14)), (0, 0.3, swish(2200, 900, 0.14)))),
        "remove_4": (0.50, mix((0, 1, droplet(240, 70, 0.3)), (0, 0.5, swish(900, 200, 0.2)))),
        "remove_5": (0.36, run(music_box, "G6 E6 D6 C6 G5", 0.035, 0.32)),
        "show_window": (0.30, run(harp, "C5 G5", 0.055, 0.22)),
        "shop_arrow": (0.26, mix((0, 0.5, swish(900, 2200, 0.07)), (0.025, 1, wood("A5", 0.05)))),
        "ok_button": (0.30, run(wood, "G5 C6", 0.028, 0.075)),
        "Completed": (0.45, run(music_box, "C5 E5 G5 C6", 0.07, 0.65)),
    }


# Music

# Each chord from its bass note upwards.
CHORDS = {
    "C": "C3 G3 C4 E4",
    "G/B": "B2 G3 B3 D4",
    "Dm": "D3 A3 D4 F4",
    "Em": "E3 G3 B3 E4",
    "F": "F2 F3 A3 C4",
    "Fmaj7": "F2 A3 C4 E4",
    "G": "G2 G3 B3 D4",
    "Gsus": "G2 G3 C4 D4",
    "Am": "A2 A3 C4 E4",
}


@dataclass(frozen=True)
class Tune:
    beats_per_minute: int
    # The chord note that the harp plays on each half beat of a bar; None is a rest.
    picking: tuple
    # A chord and a melody for each bar. The melody has one note, or a dash, per half beat.
    bars: tuple
    peak: float


MENU = Tune(
    beats_per_minute=84,
    picking=(0, 1, 2, 3, 2, 1),
    bars=(
        ("C", "E5 - G5 - C6 -"),
        ("G/B", "B5 - - A5 G5 -"),
        ("Am", "A5 - E5 - C5 D5"),
        ("Em", "E5 - - - G5 -"),
        ("F", "A5 - - G5 F5 -"),
        ("C", "G5 - E5 - C5 -"),
        ("Dm", "D5 E5 F5 - A5 -"),
        ("G", "G5 - - - D5 -"),
        ("C", "E5 - G5 - C6 -"),
        ("G/B", "D6 - - C6 B5 -"),
        ("Am", "C6 - A5 - E5 G5"),
        ("F", "A5 - - - C6 -"),
        ("C", "G5 - - E5 C5 -"),
        ("G", "D5 - G5 F5 D5 -"),
        ("C", "C5 - - - - -"),
        ("Gsus", "- - G4 - C5 D5"),
    ),
    peak=0.40,
)

# Slower and sparser, since it plays for as long as a picture takes.
IN_GAME = Tune(
    beats_per_minute=66,
    picking=(0, 1, 2, None, 3, None, 2, None),
    bars=(
        ("Fmaj7", "A4 - C5 - E5 - - -"),
        ("C", "G5 - - E5 - - D5 -"),
        ("Dm", "F5 - - - E5 - D5 -"),
        ("Am", "C5 - - - - - - -"),
        ("Fmaj7", "A4 - C5 - E5 - A5 -"),
        ("Em", "G5 - - - E5 - - -"),
        ("Dm", "F5 - E5 D5 - - A4 -"),
        ("G", "D5 - - - - - - -"),
        ("Am", "E5 - - G5 A5 - - -"),
        ("Fmaj7", "C6 - A5 - E5 - - -"),
        ("Gsus", "G5 - - - D5 - - -"),
        ("C", "C5 - - - - - G4 -"),
    ),
    peak=0.32,
)


def reverberated(sound):
    """The sound in a soft room, with its tail: damped echoes that never coincide."""
    dry = sound + [0.0] * frames(3)
    result = list(dry)
    for delay in (1777, 2129, 2549, 2999, 3517, 4099):
        line, damped = [0.0] * delay, 0.0
        for i, sample in enumerate(dry):
            echo = line[i % delay]
            damped += 0.4 * (echo - damped)
            line[i % delay] = sample + 0.7 * damped
            result[i] += 0.08 * echo
    return result


def looped(sound, seconds):
    """Folds what rings past the end back onto the start, so the loop has no seam."""
    length = frames(seconds)
    result = sound[:length]
    for i, sample in enumerate(sound[length:]):
        result[i] += sample
    return result


def perform(tune):
    step = 30 / tune.beats_per_minute
    bar = step * len(tune.picking)
    touch = random.Random(tune.beats_per_minute)
    parts = []
    for number, (chord_name, melody) in enumerate(tune.bars):
        start = number * bar
        chord = CHORDS[chord_name].split()
        parts += [(start, 0.055, pad(note, bar * 1.25)) for note in chord[1:]]
        for i, (picked, note) in enumerate(zip(tune.picking, melody.split(), strict=True)):
            when = start + i * step
            if picked is not None:
                gain = (0.42 if i == 0 else 0.26) * touch.uniform(0.85, 1)
                parts.append((when, gain, harp(chord[picked])))
            if note != "-":
                gain = (0.6 if i == 0 else 0.5) * touch.uniform(0.85, 1)
                parts.append((when + touch.uniform(0.004, 0.016), gain, music_box(note)))
    return normalised(looped(reverberated(mix(*parts)), bar * len(tune.bars)), tune.peak)


# Files


def write_ogg(path, sound):
    pcm = struct.pack(f"<{len(sound)}h", *(round(sample * 32767) for sample in sound))
    raw_format = ["--raw", "--raw-chan=1", "--raw-bits=16", f"--raw-rate={RATE}"]
    # Without a fixed serial number, oggenc picks a random one for each file.
    command = ["oggenc", "--quiet", "--quality=4", "--serial=1", *raw_format, "-o", path, "-"]
    subprocess.run(command, input=pcm, check=True)


def main():
    if not shutil.which("oggenc"):
        sys.exit("oggenc is missing: install the package vorbis-tools")
    default_folder = Path(__file__).resolve().parent.parent / "assets" / "sounds"
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else default_folder
    folder.mkdir(parents=True, exist_ok=True)
    # The encoder smears an attack a little; the margin keeps that off the first sample.
    margin = [0.0] * frames(0.006)
    for name, (peak, sound) in effects().items():
        write_ogg(folder / f"{name}.ogg", margin + normalised(sound, peak) + margin)
    write_ogg(folder / "Menu.ogg", perform(MENU))
    write_ogg(folder / "InGame.ogg", perform(IN_GAME))


if __name__ == "__main__":
    main()
