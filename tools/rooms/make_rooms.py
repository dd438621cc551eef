#!/usr/bin/env python3
"""Writes the IR generator's eight room equalisations to resources/rooms.

Each is a direct impulse, a few near reflections and a short diffuse wash, shaped by a handful of resonances and
brought to unity gain. The seeds are fixed, so every run gives the same files. Needs only the standard library.

Usage: make_rooms.py [output folder]
"""

import cmath
import math
import random
import sys
import wave
from dataclasses import dataclass
from pathlib import Path

SAMPLE_RATE = 48000
BYTES_PER_SAMPLE = 3


@dataclass(frozen=True)
class Room:
    name: str
    frames: int
    seed: int
    reflections: tuple  # (milliseconds, gain)
    wash: float  # the diffuse part's amplitude, relative to the direct impulse
    bells: tuple  # (hertz, decibels, Q)


ROOMS = (
    Room("BigChamber", 1342, 101, ((7.1, 0.24), (11.9, -0.18), (17.3, 0.12)), 0.40,
         ((160, 3.5, 0.8), (900, 2.0, 1.2), (3200, -2.0, 1.0), (12000, -5.0, 0.5))),
    Room("Booth", 1838, 102, ((1.3, 0.30), (2.2, 0.20), (3.4, -0.12)), 0.10,
         ((60, -5.0, 0.7), (380, 5.5, 1.8), (1400, -2.5, 1.4), (9000, -6.5, 0.4))),
    Room("Church", 1677, 103, ((13.7, 0.18), (21.1, 0.14)), 0.55,
         ((90, 4.0, 0.6), (520, 3.0, 0.8), (4000, -4.5, 0.6), (12000, -9.0, 0.4))),
    Room("Hall1", 1554, 104, ((9.7, 0.20), (15.1, -0.16), (22.3, 0.10)), 0.45,
         ((120, 3.0, 0.7), (420, -2.0, 1.0), (2200, 1.5, 0.9), (13000, -4.0, 0.5))),
    Room("Hall2", 1644, 105, ((8.3, -0.20), (14.3, 0.16), (19.9, 0.12)), 0.45,
         ((70, -3.0, 0.7), (280, -2.5, 0.9), (1300, 2.0, 0.9), (6500, 3.0, 0.6))),
    Room("SmallRoom", 1576, 106, ((2.9, 0.30), (4.3, -0.22), (6.7, 0.16)), 0.28,
         ((105, 5.0, 3.0), (215, 4.0, 3.0), (700, -3.0, 1.2), (3000, 2.0, 1.0), (14000, -3.0, 0.6))),
    Room("Studio", 1620, 107, ((5.3, 0.12), (8.9, -0.08)), 0.15,
         ((45, -3.0, 0.8), (300, -2.0, 1.0), (4200, 1.5, 0.8), (12000, 2.0, 0.6))),
    Room("Tunnel", 1615, 108, ((6.1, 0.45), (12.2, 0.28), (18.3, 0.17), (24.4, 0.09)), 0.25,
         ((55, -4.0, 0.7), (330, 4.0, 1.5), (820, 5.0, 2.0), (8000, -8.0, 0.4))),
)


def reflect(room, generator):
    """One channel before its equalisation. The reflections stray a little, so that the two channels differ."""
    samples = [(generator.random() - 0.5) * math.exp(-4.0 * i / room.frames) for i in range(room.frames)]
    scale = room.wash / math.sqrt(sum(sample * sample for sample in samples))
    samples = [sample * scale for sample in samples]
    samples[0] += 1.0

    for milliseconds, gain in room.reflections:
        stray = 0.97 + 0.06 * generator.random()
        samples[round(milliseconds * stray * SAMPLE_RATE / 1000)] += gain

    return samples


def apply_bell(samples, hertz, decibels, q):
    """A second-order peaking filter."""
    amplitude = 10 ** (decibels / 40)
    angle = 2 * math.pi * hertz / SAMPLE_RATE
    alpha = math.sin(angle) / (2 * q)
    b0, b1, b2 = 1 + alpha * amplitude, -2 * math.cos(angle), 1 - alpha * amplitude
    a0, a1, a2 = 1 + alpha / amplitude, b1, 1 - alpha / amplitude

    x1 = x2 = y1 = y2 = 0.0
    result = []

    for x in samples:
        y = (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x1, x2, y1, y2 = x, x1, y, y1
        result.append(y)

    return result


def fade_out(samples):
    """Brings the last quarter down to silence."""
    length = len(samples) // 4
    return [sample * math.sin(math.pi / 2 * min(1.0, (len(samples) - 1 - i) / length)) ** 2
            for i, sample in enumerate(samples)]


def pink_gain(samples):
    """The gain for pink noise from 50 Hz to 16 kHz, which is close to how loud the room seems."""
    steps = 200
    angles = (2 * math.pi * 50 * 320 ** (step / (steps - 1)) / SAMPLE_RATE for step in range(steps))
    powers = (abs(sum(sample * cmath.exp(-1j * angle * i) for i, sample in enumerate(samples))) ** 2
              for angle in angles)
    return math.sqrt(sum(powers) / steps)


def make_channel(room, generator):
    samples = reflect(room, generator)

    for bell in room.bells:
        samples = apply_bell(samples, *bell)

    samples = fade_out(samples)
    divisor = max(pink_gain(samples), *map(abs, samples))
    return [sample / divisor for sample in samples]


def write_wav(path, channels):
    full_scale = 2 ** (8 * BYTES_PER_SAMPLE - 1) - 1

    with wave.open(str(path), "wb") as file:
        file.setnchannels(len(channels))
        file.setsampwidth(BYTES_PER_SAMPLE)
        file.setframerate(SAMPLE_RATE)
        file.writeframes(b"".join(round(sample * full_scale).to_bytes(BYTES_PER_SAMPLE, "little", signed=True)
                                  for frame in zip(*channels) for sample in frame))


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "resources" / "rooms"
    folder.mkdir(parents=True, exist_ok=True)

    for room in ROOMS:
        generator = random.Random(room.seed)
        write_wav(folder / f"{room.name}.wav", [make_channel(room, generator) for _ in range(2)])


if __name__ == "__main__":
    main()
