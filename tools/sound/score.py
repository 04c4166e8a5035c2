"""Reads the notation that README.md describes."""
import random
import re
from typing import NamedTuple

from midi import Note, Voice

STEPS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
          "sus": (0, 5, 7)}
DRUMS = {"kick": 36, "rim": 37, "hat": 42, "jingle": 54, "bongo": 60, "conga": 64, "shake": 70, "clave": 75,
         "tick": 76, "tock": 77, "ting": 81}


class Piece(NamedTuple):
    voices: list
    notes: list
    seconds: float


def sections(text):
    """Each heading's words with the words of the lines under it. What comes before the first has the heading ""."""
    found = [([""], [])]
    for line in text.splitlines():
        line = line.split("//")[0].strip()
        if line.startswith("["):
            found.append((line.strip("[]").split(), []))
        elif line:
            found[-1][1].append(line.split())
    return found


def step_of(letter, accidental):
    return STEPS[letter.lower()] + {"": 0, "#": 1, "b": -1}[accidental]


def pitch_of(name):
    letter, accidental, octave = re.fullmatch(r"([a-g])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + step_of(letter, accidental)


def pitches_of(word, chord, octave):
    if word in DRUMS:
        return [DRUMS[word]]
    if word[0] in STEPS:
        return [pitch_of(word)]
    letter, accidental, kind = re.fullmatch(r"([A-G])([#b]?)(.*)", chord).groups()
    root, tones, c = step_of(letter, accidental), CHORDS[kind], 12 * (octave + 1)
    if word == "*":  # Folded into one octave, so that chord follows chord by small steps.
        return [c - 3 + (root + tone + 3) % 12 for tone in tones]
    higher, index = {"1": (0, 0), "3": (0, 1), "5": (0, 2), "8": (1, 0), "10": (1, 1), "12": (1, 2), "_5": (-1, 2)}[word]
    return [c + (root - 12 if root > 7 else root) + 12 * higher + tones[index]]


def bars_of(lines):
    """For each name, its bars as lists of words. Lines of one name run on."""
    bars = {}
    for name, *words in lines:
        bars.setdefault(name, []).extend(bar.split() for bar in " ".join(words).split("|"))
    return bars


def swung(beat, swing):
    whole, part = divmod(beat, 1)
    return whole + (part * 2 * swing if part < 0.5 else swing + (part - 0.5) * 2 * (1 - swing))


def notes_of(bars, chords, beats, octave):
    """(first beat, last beat, pitches) of one voice in one section. Its bars repeat until the chords run out."""
    notes, sounding = [], False
    for number, chords_of_bar in enumerate(chords):
        words = bars[number % len(bars)]
        for i, word in enumerate(words):
            start, end = (number + i / len(words)) * beats, (number + (i + 1) / len(words)) * beats
            chord = chords_of_bar[i * len(chords_of_bar) // len(words)]
            if word == "-" and sounding:
                notes[-1][1] = end
            elif sounding := word not in ".-":
                notes.append([start, end, [p for each in word.split("+") for p in pitches_of(each, chord, octave)]])
    return notes


def read(text):
    (_, head), *rest = sections(text)
    settings = {"beats": ["4"], "swing": ["0.5"], **{name: words for name, *words in head}}
    beat_seconds, beats, swing = 60 / float(settings["tempo"][0]), int(settings["beats"][0]), float(settings["swing"][0])
    voices = {name: Voice(instrument, *map(int, numbers))
              for _, name, instrument, *numbers in (line for line in head if line[0] == "voice")}
    written = {}
    for (name, *base), lines in rest:
        written[name] = {**(written[base[-1]] if base else {}), **bars_of(lines)}

    touch = random.Random(1)
    notes, at = [], 0
    for section in (written[name] for name in settings["form"]):
        for index, (name, voice) in enumerate(voices.items()):
            for start, end, pitches in notes_of(section.get(name, [["."]]), section["chords"], beats, voice.octave):
                velocity = (84 if start % beats == 0 else 76 if start % 1 == 0 else 66) + touch.randint(-4, 4)
                begins, ends = (swung(at + beat, swing) * beat_seconds for beat in (start, end))
                notes += [Note(index, begins, ends - begins, pitch, velocity) for pitch in pitches]
        at += len(section["chords"]) * beats
    return Piece(list(voices.values()), notes, at * beat_seconds)
