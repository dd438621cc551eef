#!/usr/bin/env python3
"""Works out the rooms that tests/synthesis/StoredSoundTests.cpp pins, from the formulas, in double precision.

It shares no code with the plug-in, so that the pinned samples check the plug-in's room renderer rather than repeat
it. Prints, for each room, the length and the left and right samples at a fiftieth, a tenth, a quarter and half of it.
Needs only the standard library; the two rooms take a few minutes.

Usage: fingerprint_rooms.py
"""

import math
import struct

SPEED_OF_SOUND = 343.0
PULSE_LENGTH = 64
BLOCK = 512
LINE_DELAYS = (529, 841, 961, 1369, 1681, 1849, 2209, 2809, 3481, 3721, 4489, 5041, 5329, 6241, 6889, 7921)
TAIL_GAIN = 16.0


def single(value):
    """The nearest single-precision number, as the plug-in stores its constants."""
    return struct.unpack("f", struct.pack("f", value))[0]


BAND_CENTRES = [62.5, 125.0, 250.0, 500.0, 1000.0, 2000.0, 4000.0, 8000.0]
CROSSOVERS = [single(f) for f in (88.4, 176.8, 353.6, 707.1, 1414.2, 2828.4, 5696.9)]
ABSORPTION = [[single(a) for a in row] for row in (
    (0.02, 0.02, 0.03, 0.03, 0.03, 0.04, 0.07, 0.07),
    (0.42, 0.42, 0.21, 0.10, 0.08, 0.06, 0.06, 0.06),
    (0.18, 0.18, 0.12, 0.10, 0.09, 0.08, 0.07, 0.07),
    (0.14, 0.14, 0.10, 0.06, 0.08, 0.10, 0.10, 0.10),
    (0.03, 0.03, 0.03, 0.03, 0.04, 0.05, 0.07, 0.07),
    (0.08, 0.08, 0.09, 0.12, 0.16, 0.22, 0.24, 0.24),
    (0.10, 0.10, 0.40, 0.62, 0.70, 0.63, 0.88, 0.88),
    (0.02, 0.02, 0.04, 0.08, 0.20, 0.35, 0.40, 0.40),
    (0.36, 0.36, 0.26, 0.51, 0.45, 0.62, 0.76, 0.76),
    (0.05, 0.05, 0.06, 0.39, 0.63, 0.70, 0.73, 0.73),
    (0.15, 0.15, 0.10, 0.06, 0.04, 0.04, 0.05, 0.05),
)]


def gain_to_decibels(gain):
    return max(-100.0, 20.0 * math.log10(gain)) if gain > 0.0 else -100.0


def decibels_to_gain(decibels):
    return 10.0 ** (decibels * 0.05) if decibels > -100.0 else 0.0


class Biquad:
    """A second-order Butterworth section in transposed direct form II, which keeps its state."""

    def __init__(self, sample_rate, hertz, high_pass):
        n = math.tan(math.pi * hertz / sample_rate)
        n = n if high_pass else 1.0 / n
        c = 1.0 / (1.0 + math.sqrt(2.0) * n + n * n)
        self.b = (c, -2.0 * c, c) if high_pass else (c, 2.0 * c, c)
        self.a = (2.0 * c * (n * n - 1.0) if high_pass else 2.0 * c * (1.0 - n * n),
                  c * (1.0 - math.sqrt(2.0) * n + n * n))
        self.s1 = self.s2 = 0.0

    def run(self, samples):
        (b0, b1, b2), (a1, a2) = self.b, self.a
        s1, s2 = self.s1, self.s2
        result = []

        for x in samples:
            y = b0 * x + s1
            s1 = b1 * x - a1 * y + s2
            s2 = b2 * x - a2 * y
            result.append(y)

        self.s1, self.s2 = s1, s2
        return result


class Bands:
    """Band 0 is below the first crossover, band 7 above the last, and each other between two."""

    def __init__(self, sample_rate):
        self.high = [Biquad(sample_rate, f, True) for f in CROSSOVERS]
        self.low = [Biquad(sample_rate, f, False) for f in CROSSOVERS]

    def band(self, samples, b):
        if b > 0:
            samples = self.high[b - 1].run(samples)
        if b < len(CROSSOVERS):
            samples = self.low[b].run(samples)
        return samples


def image_sources(depth):
    if depth < 3:
        limits = (depth,) * 3
    else:
        limits = (depth // 3, (depth + 1) // 3, (depth + 2) // 3)

    ranges = [range(-limit, limit + 1) for limit in limits]
    offsets = [(x, y, z) for x in ranges[0] for y in ranges[1] for z in ranges[2]
               if abs(x) + abs(y) + abs(z) <= depth]
    return sorted(offsets, key=lambda o: sum(map(abs, o)))


def wall_hits(offset):
    """Walls 2a and 2a + 1 stand at the positive and the negative end of axis a."""
    hits = []

    for n in offset:
        total = abs(n)
        plus = (total + 1) // 2 if n > 0 else total // 2
        hits += [plus, total - plus]

    return hits


def early_response(room):
    rate, size, source, listener = room["rate"], room["size"], room["source"], room["listener"]
    parity = lambda n: 1.0 if n % 2 == 0 else -1.0
    arrivals = []

    for offset in image_sources(room["depth"]):
        r = [offset[k] * size[k] + parity(offset[k]) * source[k] - listener[k] for k in range(3)]
        distance = math.sqrt(sum(v * v for v in r))
        towards_right = r[2] / distance if distance > 0.0 else 0.0
        arrivals.append((offset, distance, towards_right, int(distance * (rate / SPEED_OF_SOUND))))

    length = max(a[3] for a in arrivals) + PULSE_LENGTH + 1
    channels = [[0.0] * length for _ in range(2 if room["spatial"] else 1)]

    splitter = Bands(rate)
    direct = [1.0, 0.0, -1.0] + [0.0] * (PULSE_LENGTH - 3)
    band_pulses = [splitter.band(direct, b) for b in range(8)]
    reflection_decibels = [[gain_to_decibels(1.0 - ABSORPTION[m][b]) for b in range(8)] for m in room["walls"]]
    air = [f * f * 0.0000362 / (SPEED_OF_SOUND * SPEED_OF_SOUND * 1.225) for f in BAND_CENTRES]

    for offset, distance, towards_right, delay in arrivals:
        order = sum(map(abs, offset))

        if order == 0:
            pulse = direct
        else:
            hits = wall_hits(offset)
            pulse = [0.0] * PULSE_LENGTH

            for b in range(8):
                decibels = sum(hits[w] * reflection_decibels[w][b] for w in range(6))
                gain = parity(order) * decibels_to_gain(decibels) * max(0.0, 1.0 - distance * air[b])
                pulse = [p + gain * q for p, q in zip(pulse, band_pulses[b])]

        gain = 0.5 / min(max(distance, 0.5), 500.0)
        placed = min(delay, PULSE_LENGTH) if delay > 0 else PULSE_LENGTH
        coefficients = [1.0, towards_right][:len(channels)]

        for channel, coefficient in zip(channels, coefficients):
            for i in range(placed):
                channel[delay + i] += coefficient * gain * pulse[i]

    return channels


def add_late_tail(room, channels):
    rate, (x, y, z) = room["rate"], room["size"]
    areas = (y * z, x * z, x * y)
    decay = [x * y * z / sum(ABSORPTION[m][b] * areas[w // 2] for w, m in enumerate(room["walls"])) * single(0.161)
             for b in range(8)]

    tail = int(max(decay) * rate)
    for channel in channels:
        channel += [0.0] * tail

    gains = [[10.0 ** (-3.0 * d / rate / decay[b]) for d in LINE_DELAYS] for b in range(8)]
    bank_length = LINE_DELAYS[-1] + BLOCK
    bank = [[[0.0] * bank_length for _ in LINE_DELAYS] for _ in range(8)]
    splitter = Bands(rate)
    write = 0
    total = len(channels[0])

    for start in range(0, total, BLOCK):
        n = min(BLOCK, total - start)
        block_input = channels[0][start:start + n] + [0.0] * (BLOCK - n)

        for b in range(8):
            lines = []

            for line, delay in enumerate(LINE_DELAYS):
                begin = (write - delay) % bank_length
                samples = [bank[b][line][(begin + i) % bank_length] * gains[b][line] for i in range(BLOCK)]
                lines.append(samples)

            for c, channel in enumerate(channels):
                for i in range(n):
                    channel[start + i] += TAIL_GAIN * lines[c][i]

            # A 4 x 4 Householder reflection of each row of the square of lines, then of each column.
            for group in ([r * 4 + k for k in range(4)] for r in range(4)):
                householder(lines, group)
            for group in ([k * 4 + c for k in range(4)] for c in range(4)):
                householder(lines, group)

            fed = splitter.band(block_input, b)

            for line in range(len(LINE_DELAYS)):
                for i in range(BLOCK):
                    bank[b][line][(write + i) % bank_length] = lines[line][i] + fed[i]

        write = (write + BLOCK) % bank_length


def householder(lines, group):
    members = [lines[g] for g in group]

    for i in range(BLOCK):
        half_sum = 0.5 * sum(m[i] for m in members)
        for m in members:
            m[i] -= half_sum


def render(room):
    channels = early_response(room)

    if room["late"]:
        add_late_tail(room, channels)

    if room["spatial"]:
        pressure, towards_right = channels
        channels = [[0.5 * (p - t) for p, t in zip(pressure, towards_right)],
                    [0.5 * (p + t) for p, t in zip(pressure, towards_right)]]

    peak = max(abs(v) for channel in channels for v in channel)
    channels = [[v / peak for v in channel] for channel in channels]

    silent = lambda i: max(abs(channel[i]) for channel in channels) < 0.0001
    start, end = 0, len(channels[0])

    while end > 1 and silent(end - 1):
        end -= 1
    while start < end - 1 and silent(start):
        start += 1

    return [channel[start:end] for channel in channels]


def fingerprint(name, room):
    left, right = render(room)
    frames = [len(left) // d for d in (50, 10, 4, 2)]
    print(f"{name}: {len(left)}")
    print("  left ", ", ".join(f"{left[f]:.6f}f" for f in frames))
    print("  right", ", ".join(f"{right[f]:.6f}f" for f in frames))


if __name__ == "__main__":
    fingerprint("default room", {
        "listener": [single(v) for v in (3.179699800966773, 3.130999802197039, 3.266249762797088)],
        "source": [single(v) for v in (-2.655200051631255, -2.545300054407562, -2.469350092309469)],
        "size": [single(v) for v in (14.59259965662204, 14.59259965662204, 14.48169965942361)],
        "walls": [8, 8, 9, 7, 8, 8], "depth": 10, "late": True, "spatial": True, "rate": 44100.0,
    })
    fingerprint("hall", {
        "listener": [-9.0, 1.0, 4.0], "source": [11.0, -2.0, 0.5], "size": [31.0, 7.0, 12.0],
        "walls": [1, 2, 3, 4, 5, 10], "depth": 14, "late": True, "spatial": True, "rate": 48000.0,
    })
