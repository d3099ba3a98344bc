#!/usr/bin/env python3
"""Random variants of the golden member data files, for comparing two builds of the engine.

usage: make_variants.py GOLDEN DATA OUT SEED COUNT

For every golden input GOLDEN/<page>/<case>.<ext> it makes OUT/<page>-<case>/, a start folder
with the data folder (and the case's own <case>.data overlay) and COUNT variants v00000.<ext>...
of the file. A variant changes some of the file's number lines: mostly values with few
decimals, many of them ending in 5 or a quarter, so that the roundings meet exact decimal
ties; angle-like whole numbers sometimes become 15, 30, 45 or 60, where cos² is a simple
fraction. The same SEED gives the same files.
"""
import pathlib
import random
import re
import shutil
import sys

NUMBER = re.compile(rb"^-?[0-9]+(\.[0-9]+)?$")
KINDS = ("khn", "nda", "tru", "moy", "kbr", "khr", "nkt", "yhr", "hsr", "nok")


def changeable(text):
    """Number lines a variant may change: not the choice indices (0..3), the colours or the
    negative markers."""
    if not NUMBER.match(text):
        return False
    value = float(text)
    if value < 0:
        return False
    if b"." not in text and (value <= 3 or value >= 1e7):
        return False
    return True


def decimal_text(value, decimals):
    text = f"{value:.{decimals}f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text or "0"


def new_value(rng, text):
    value = float(text)
    whole = "." not in text
    if whole and 4 <= value <= 90 and rng.random() < 0.25:
        return str(rng.choice((15, 30, 45, 60)))
    scaled = value * (1 + rng.uniform(-0.5, 0.5))
    if scaled <= 0:
        scaled = value or 1
    decimals = rng.choices((0, 1, 2, 3), weights=(3, 4, 4, 1))[0]
    if whole and rng.random() < 0.5:
        decimals = 0
    tie = rng.random()
    if decimals >= 1 and tie < 0.45:
        # Ends in 5: 12.35, 0.455, 2.5, the ties of the next rounding.
        step = 10 ** -(decimals - 1)
        scaled = (int(scaled / step) + 0.5) * step
        return decimal_text(scaled, decimals)
    if tie < 0.65:
        # A quarter or an eighth: exact in binary, ties again after a product.
        q = rng.choice((0.25, 0.5, 0.75, 0.125, 0.375))
        return decimal_text(int(scaled) + q, 3)
    return decimal_text(scaled, decimals)


def few_decimals(rng, low, high):
    value = rng.uniform(low, high)
    return decimal_text(value, rng.choice((0, 1, 1, 2))) if rng.random() < 0.6 else decimal_text(
        int(value) + rng.choice((0.25, 0.5, 0.75)), 2)


def fill_wind(rng, out):
    """The wind dialog's inputs, where the file holds its block (the column and eaves files):
    heights, pitch (often an odd whole number, a tie of Cf2), roughness, Vo and the heights
    of the members."""
    for i in range(len(out) - 20):
        if out[i + 1] == b"30" and out[i + 2] == b"Er" and out[i] == b"-1":
            break
    else:
        return
    block = i - 3
    height = float(few_decimals(rng, 4, 20))
    pitch = str(rng.randrange(5, 50)) if rng.random() < 0.6 else few_decimals(rng, 0, 50)
    values = {
        0: decimal_text(height, 2),
        1: few_decimals(rng, 2, height),
        2: pitch,
        3: str(rng.randrange(4)),
        4: str(rng.choice(range(30, 48, 2))),
        12: few_decimals(rng, 1, height),
        15: rng.choice(("0.2", "0", "0.5", few_decimals(rng, 0, 1))),
        20: few_decimals(rng, 1, height),
    }
    for offset, text in values.items():
        out[block + offset] = text.encode("ascii")


def variant(rng, lines):
    out = []
    for line in lines:
        if changeable(line) and rng.random() < 0.4:
            out.append(new_value(rng, line.decode("ascii")).encode("ascii"))
        else:
            out.append(line)
    if rng.random() < 0.8:
        fill_wind(rng, out)
    return out


def main():
    golden, data, outdir, seed, count = sys.argv[1:6]
    golden, data, outdir = pathlib.Path(golden), pathlib.Path(data), pathlib.Path(outdir)
    rng = random.Random(int(seed))
    inputs = sorted(p for p in golden.glob("*/*") if p.suffix[1:] in KINDS and ".out." not in p.name)
    for source in inputs:
        start = outdir / f"{source.parent.name}-{source.stem}"
        if start.exists():
            shutil.rmtree(start)
        shutil.copytree(data, start / "data")
        overlay = source.with_suffix(".data")
        if overlay.is_dir():
            shutil.copytree(overlay, start / "data", dirs_exist_ok=True)
        raw = source.read_bytes()
        ending = b"\r\n" if b"\r\n" in raw else b"\n"
        lines = raw.split(ending)
        for n in range(int(count)):
            (start / f"v{n:05d}{source.suffix}").write_bytes(ending.join(variant(rng, lines)))


if __name__ == "__main__":
    main()
