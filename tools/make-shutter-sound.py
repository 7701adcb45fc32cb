#!/usr/bin/env python3
"""Synthesises resources/camera.wav, the program's shutter sound.

Two short clicks of filtered noise (the shutter opening and closing) with a
soft mechanical resonance, 16-bit mono at 44.1 kHz, about 0.25 s long.
"""
import math
import random
import struct
import sys
import wave

RATE = 44100


def click(start, length, gain, tone_hz, rng):
    samples = []
    low = 0.0
    for i in range(length):
        t = i / RATE
        envelope = math.exp(-t * 90.0)
        noise = rng.uniform(-1.0, 1.0)
        low += 0.35 * (noise - low)  # one-pole low-pass: darker than white noise
        tone = math.sin(2 * math.pi * tone_hz * t) * math.exp(-t * 60.0)
        samples.append((start + i, gain * envelope * (0.8 * low + 0.35 * tone)))
    return samples


def main(path):
    rng = random.Random(1440)
    total = int(RATE * 0.25)
    buffer = [0.0] * total
    for index, value in click(0, int(RATE * 0.08), 0.9, 1800.0, rng) + click(
            int(RATE * 0.09), int(RATE * 0.12), 0.7, 1200.0, rng):
        if index < total:
            buffer[index] += value
    peak = max(abs(v) for v in buffer) or 1.0
    frames = b"".join(struct.pack("<h", int(32767 * 0.9 * v / peak)) for v in buffer)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/camera.wav")
