"""Plays a score (see docs/resources.md) on instruments made of decaying sine waves and noise."""

import re
from functools import cache
from itertools import cycle

import numpy as np

from pipeline import BuildError

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CONCERT_A = 57  # Semitones above C0.
TAIL_SECONDS = 2


def render(score, instruments):
    """Stereo samples, one row each, whose loudest is the score's `peak`."""
    tracks = [(track, _read_bars(track["notes"])) for track in score["tracks"]]
    chords = score.get("chords", "C").replace("|", " ").split()
    bar_count = max(len(chords), *(len(bars) for _, bars in tracks))
    bar_seconds = 4 * 60 / score["tempo"]
    length = round(bar_count * bar_seconds * RATE)

    mix = np.zeros((length + TAIL_SECONDS * RATE, 2))
    for track, bars in tracks:
        notes = _notes(zip(range(bar_count), cycle(bars), cycle(chords)), track.get("octave", 3))
        voice = _play(instruments[track["instrument"]], notes, bar_seconds, len(mix))
        angle = (track.get("pan", 0) + 1) * np.pi / 4
        mix += np.outer(voice, [np.cos(angle), np.sin(angle)]) * track.get("gain", 1)
        if "echo" in track:
            delay = round(bar_seconds * 3 / 16 * RATE)
            mix[delay:] += np.outer(voice[:-delay], [np.sin(angle), np.cos(angle)]) * track["echo"]

    if score.get("loop"):
        # What still rings at the end sounds over the beginning, so that the seam cannot be heard.
        mix[: len(mix) - length] += mix[length:]
    else:
        length = np.flatnonzero(mix.any(axis=1))[-1] + 1
    return mix[:length] * (score["peak"] / np.abs(mix[:length]).max())


def _read_bars(lines):
    bars = [bar.split() for bar in "|".join([lines] if isinstance(lines, str) else lines).split("|")]
    for number, bar in enumerate(bars, 1):
        if not bar or len(bar) != len(bars[0]):
            raise BuildError(f"bar {number} has {len(bar)} steps where the first has {len(bars[0])}")
    return bars


def _notes(bars, octave):
    """[start, length, pitches] for each note, with times in bars."""
    notes = []
    for number, steps, chord in bars:
        for index, step in enumerate(steps):
            if step == "-" and notes:
                notes[-1][1] += 1 / len(steps)
            else:
                pitches = [] if step == "." else [_pitch(name, chord, octave) for name in step.split("+")]
                notes.append([number + index / len(steps), 1 / len(steps), pitches])
    return notes


def _pitch(name, chord, octave):
    if note := re.fullmatch(r"([A-G])([#b]?)(\d)", name):
        return SEMITONES[note[1]] + ACCIDENTALS[note[2]] + 12 * int(note[3])
    triad = re.fullmatch(r"([A-G])([#b]?)(m?)", chord)
    if not triad:
        raise BuildError(f'"{chord}" is not a chord')
    intervals = {"x": 0, "1": 0, "3": 3 if triad[3] else 4, "5": 7, "8": 12}
    return SEMITONES[triad[1]] + ACCIDENTALS[triad[2]] + 12 * octave + intervals[name]


def _play(instrument, notes, bar_seconds, length):
    tone = cache(lambda pitch, seconds: _tone(instrument, pitch, seconds))
    voice = np.zeros(length)
    for start, duration, pitches in notes:
        for pitch in pitches:
            samples = tone(pitch, duration * bar_seconds)
            first = round(start * bar_seconds * RATE)
            voice[first : first + len(samples)] += samples
    return voice


def _tone(instrument, pitch, seconds):
    release = instrument["release"]
    time = np.arange(round((seconds + release) * RATE)) / RATE
    bend, bend_seconds = instrument.get("bend", (0, 1))
    frequency = instrument.get("hertz", 440 * 2 ** ((pitch - CONCERT_A) / 12))
    phase = 2 * np.pi * np.cumsum(frequency * 2 ** (bend / 12 * np.exp(-time / bend_seconds))) / RATE

    samples = np.zeros(len(time))
    for ratio, level, decay in instrument.get("partials", ()):
        samples += level * np.sin(ratio * phase) * np.exp(-time / decay)
    if "noise" in instrument:
        level, decay, centre = instrument["noise"]
        samples += level * _noise(len(time), centre) * np.exp(-time / decay)
    rise = np.minimum(time / instrument["attack"], 1)
    fall = np.minimum((seconds + release - time) / release, 1)
    return samples * rise * fall**2


def _noise(length, centre):
    """Noise about an octave wide around `centre` hertz, the same on every build."""
    spectrum = np.fft.rfft(np.random.default_rng(1).standard_normal(length))
    octaves_off = np.log2((np.fft.rfftfreq(length, 1 / RATE) + 1) / centre)
    noise = np.fft.irfft(spectrum * np.exp(-2 * octaves_off**2), length)
    return noise / np.abs(noise).max()
