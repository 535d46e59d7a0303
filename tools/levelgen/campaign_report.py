#!/usr/bin/env python3
"""Prints the campaign's figures and draws its difficulty curve as a PNG.

  mistvale-levelgen show > designs.txt
  mistvale-playtest levels --from 1 --to 960 --runs 40 --seed 90000 > greedy.txt
  tools/levelgen/campaign_report.py --designs designs.txt --plot docs/levels_curve.png greedy.txt

Run from the repository's root; needs nothing beyond Python's own library."""

import argparse
import collections
import json
import re
import struct
import zlib

TYPES = ["normal", "hard", "super_hard"]
# The share of greedy wins that each type of level aims at, after the first forty.
BANDS = {"normal": (50, 75), "hard": (25, 45), "super_hard": (10, 25)}
MARKS = {
    "f": "firefly", "F": "big firefly", "c": "cheese", "W": "disco flower", "e": "owl egg",
    "g": "grass", "v": "ivy", "r": "resin", "i": "ice", "b": "butterfly", "k": "cage",
    "K": "cage", "s": "stone", "l": "leaf", "m": "mole", "h": "chain firework",
    "j": "chain firework", "n": "cannon", "t": "coconut tree", "o": "basket", "a": "orangutan",
}
FEATURES = {"snow", "pack", "portal", "generator"}
COLOURS = set("RYPBTG")


def read_designs(path):
    levels, level, board = [], None, None
    for line in open(path):
        words = line.split()
        if not words:
            continue
        if line.startswith("level "):
            level = {"name": words[1], "type": "normal", "boards": [], "kinds": set()}
            levels.append(level)
        elif line.startswith("  "):
            board.append(words)
        elif words[0] == "board":
            board = []
            level["boards"].append(board)
        elif words[0] == "type":
            level["type"] = words[1]
        elif words[0] == "rats":
            level["kinds"].update("rat " + rat.split(":")[0] for rat in words[1:])
        elif words[0] in FEATURES:
            level["kinds"].add(words[0])
    for level in levels:
        for cell in (cell for board in level["boards"] for row in board for cell in row):
            marks = re.findall(r"[A-Za-z]", cell)
            level["kinds"].update(MARKS[mark] for mark in marks if mark in MARKS)
            if "K" in marks and COLOURS & set(marks):
                level["kinds"].add("coloured cage")
    return levels


def report_designs(levels):
    numbered = {int(level["name"]): level for level in levels if level["name"].isdigit()}
    shapes = {tuple(tuple(cell == "#" for cell in row) for row in board)
              for level in levels for board in level["boards"]}
    layouts = collections.defaultdict(list)
    for level in levels:
        layouts[repr(level["boards"])].append(level["name"])
    types = collections.Counter(level["type"] for level in levels)
    after = collections.Counter(numbered[n + 1]["type"] for n in numbered
                                if numbered[n]["type"] != "normal" and n + 1 in numbered)
    print(f"levels {len(levels)}: {dict(types)}")
    print(f"  hard one in {len(levels) / types['hard']:.1f}, "
          f"super hard one in {len(levels) / types['super_hard']:.1f}")
    print(f"  the level after a hard or super hard one: {dict(after)}")
    print(f"  board shapes {len(shapes)}, multi-board levels "
          f"{sum(len(level['boards']) > 1 for level in levels)}")
    print(f"  levels that share a layout: {[names for names in layouts.values() if len(names) > 1]}")
    kinds = collections.Counter(kind for level in levels for kind in level["kinds"])
    print("  levels that hold each kind: " +
          ", ".join(f"{kind} {count}" for kind, count in sorted(kinds.items(), key=lambda k: k[1])))
    return {n: level["type"] for n, level in numbered.items()}


def read_runs(paths):
    runs = collections.defaultdict(collections.Counter)
    for path in paths:
        for line in open(path):
            if line.startswith("{"):
                run = json.loads(line)
                runs[int(run["level"])][run["result"]] += 1
    return runs


def report_runs(runs, types):
    wins = {n: 100 * c["won"] / sum(c.values()) for n, c in runs.items()}
    odd = {n: {k: v for k, v in c.items() if k not in ("won", "lost")} for n, c in runs.items()}
    print(f"runs {sum(sum(c.values()) for c in runs.values())} on {len(runs)} levels, "
          f"{min(sum(c.values()) for c in runs.values())} to "
          f"{max(sum(c.values()) for c in runs.values())} each")
    print(f"  runs neither won nor lost: {({n: v for n, v in odd.items() if v})}")
    print(f"  levels never won: {[n for n, share in wins.items() if share == 0]}")
    print(f"  levels 1 to 10 under 95 %: {[(n, round(wins[n])) for n in range(1, 11) if n in wins and wins[n] < 95]}")
    print(f"  normal levels 11 to 40 under 75 %: " +
          f"{[(n, round(wins[n])) for n in range(11, 41) if n in wins and types[n] == 'normal' and wins[n] < 75]}")
    near = 0
    later = [n for n in wins if n > 40]
    for kind in TYPES:
        levels = [n for n in later if types[n] == kind]
        if not levels:
            continue
        low, high = BANDS[kind]
        inside = sum(low <= wins[n] <= high for n in levels)
        close = sum(low - 15 <= wins[n] <= high + 15 for n in levels)
        near += close
        print(f"  {kind} after 40: {len(levels)} levels, mean {sum(wins[n] for n in levels) / len(levels):.1f} %, "
              f"{inside} in {low} to {high} %, {close} within 15 points")
    if later:
        print(f"  within 15 points of their band: {near} of {len(later)} ({100 * near / len(later):.0f} %)")
    return wins


FONT = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001001001001",
    "8": "111101111101111", "9": "111101111001111", "%": "101001010100101", " ": "0" * 15,
    "a": "000011101101011", "d": "001001111101111", "e": "000111111100111", "g": "000111101011110",
    "h": "100100111101101", "i": "010000010010010", "l": "110010010010111", "m": "000111111101101",
    "n": "000110101101101", "o": "000111101101111", "p": "000111101111100", "r": "000111100100100",
    "s": "000111110011111", "u": "000101101101111", "v": "000101101101010", "w": "000101101111111",
    "y": "000101101011110", "_": "000000000000111",
}
COLOURS_OF = {"normal": (40, 120, 200), "hard": (230, 140, 20), "super_hard": (200, 30, 40)}


def plot(path, wins, types):
    width, height, left, right, top, bottom = 1000, 420, 60, 20, 34, 50
    pixels = [[(255, 255, 255)] * width for _ in range(height)]

    def dot(x, y, colour, size=1):
        for dx in range(-size + 1, size):
            for dy in range(-size + 1, size):
                if 0 <= x + dx < width and 0 <= y + dy < height:
                    pixels[y + dy][x + dx] = colour

    def text(words, x, y, colour=(60, 60, 60)):
        for char in words:
            for i, bit in enumerate(FONT.get(char, FONT[" "])):
                if bit == "1":
                    for d in range(4):
                        dot(x + (i % 3) * 2 + d % 2, y + (i // 3) * 2 + d // 2, colour)
            x += 8

    last = max(wins)
    def at_x(level): return left + (level - 1) * (width - left - right) // max(1, last - 1)
    def at_y(share): return top + int((100 - share) * (height - top - bottom) / 100)

    for share in range(0, 101, 25):
        for x in range(left, width - right):
            dot(x, at_y(share), (225, 225, 225))
        text(str(share), left - 10 - 8 * len(str(share)), at_y(share) - 5)
    for level in sorted({1, last} | set(range(0, last, 240)) - {0}):
        for y in range(top, height - bottom):
            dot(at_x(level), y, (235, 235, 235))
        text(str(level), at_x(level) - 4 * len(str(level)), height - bottom + 8)
    text("level", width // 2 - 20, height - bottom + 26)
    text("greedy wins %", left, 10)
    for kind, (low, high) in BANDS.items():
        pale = tuple(min(255, v + 90) for v in COLOURS_OF[kind])
        for x in range(at_x(41), width - right, 3):
            dot(x, at_y(low), pale)
            dot(x, at_y(high), pale)
    for level, share in wins.items():
        dot(at_x(level), at_y(share), COLOURS_OF[types[level]], 2)
    # Each type's mean over the 60 levels round each point, from level 41 on.
    for kind in TYPES:
        dark = tuple(v * 3 // 5 for v in COLOURS_OF[kind])
        for level in range(41, last + 1):
            near = [wins[n] for n in range(level - 30, level + 31) if n in wins and n > 40 and types[n] == kind]
            if len(near) >= 3:
                dot(at_x(level), at_y(sum(near) / len(near)), dark, 2)
    x = width - right - 340
    for kind in TYPES:
        dot(x + 3, 15, COLOURS_OF[kind], 4)
        text(kind.replace("_", " "), x + 12, 10)
        x += 8 * len(kind) + 30

    rows = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                   chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--designs", required=True, help="what `mistvale-levelgen show` prints")
    parser.add_argument("--plot", help="where to draw the curve")
    parser.add_argument("runs", nargs="*", help="what `mistvale-playtest levels` prints")
    arguments = parser.parse_args()
    types = report_designs(read_designs(arguments.designs))
    if arguments.runs:
        wins = report_runs(read_runs(arguments.runs), types)
        if arguments.plot:
            plot(arguments.plot, wins, types)


if __name__ == "__main__":
    main()
