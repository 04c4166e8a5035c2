"""Plays notes on the sound font, through FluidSynth."""
import struct
import subprocess
import tempfile
from array import array
from pathlib import Path
from typing import NamedTuple

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
TICKS_A_SECOND = 2000
DRUM_CHANNEL = 9

# General MIDI programs.
INSTRUMENTS = {"celesta": 8, "glock": 9, "musicbox": 10, "vibes": 11, "marimba": 12, "xylophone": 13, "accordion": 21,
               "guitar": 24, "bass": 32, "pizzicato": 45, "harp": 46, "strings": 49, "choir": 53, "bassoon": 70,
               "clarinet": 71, "flute": 73, "ocarina": 79, "pad": 89, "kalimba": 108, "steeldrum": 114,
               "woodblock": 115, "drums": 0}


class Voice(NamedTuple):
    instrument: str
    volume: int = 100  # 0..127
    pan: int = 0  # -64 is left, 63 right
    octave: int = 4  # where its chords lie


class Note(NamedTuple):
    voice: int
    start: float  # seconds
    length: float
    pitch: int
    velocity: int


def variable_length(number):
    data = [number & 0x7F]
    while number := number >> 7:
        data.insert(0, number & 0x7F | 0x80)
    return bytes(data)


def file_of(voices, notes, seconds):
    channels = [DRUM_CHANNEL if voice.instrument == "drums" else i for i, voice in enumerate(voices)]
    events = []
    for channel, voice in zip(channels, voices):
        events += [(0, [0xC0 | channel, INSTRUMENTS[voice.instrument]]), (0, [0xB0 | channel, 7, voice.volume]),
                   (0, [0xB0 | channel, 10, 64 + voice.pan]), (0, [0xB0 | channel, 91, 60])]
    for note in notes:
        events += [(note.start, [0x90 | channels[note.voice], note.pitch, note.velocity]),
                   (note.start + note.length * 0.95, [0x80 | channels[note.voice], note.pitch, 0])]
    events.append((seconds, [0xFF, 0x2F, 0]))

    track, now = b"", 0
    for time, message in sorted(events, key=lambda event: event[0]):
        tick = round(time * TICKS_A_SECOND)
        track += variable_length(tick - now) + bytes(message)
        now = tick
    # With no tempo given, a beat is half a second.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_A_SECOND // 2, b"MTrk", len(track)) + track


def play(voices, notes, seconds, reverb):
    """Left and right in turn."""
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder, "notes.mid"), Path(folder, "sound.raw")
        source.write_bytes(file_of(voices, notes, seconds))
        subprocess.run(["fluidsynth", "-niq", "--chorus=0", "-o", f"synth.reverb.level={reverb}",
                        "-o", "synth.reverb.room-size=0.5", "-o", "synth.dynamic-sample-loading=1", "-r", str(RATE),
                        "-T", "raw", "-O", "float", "-F", result, SOUND_FONT, source], check=True)
        return array("f", result.read_bytes())[:2 * round(seconds * RATE)]
