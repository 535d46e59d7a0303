#!/usr/bin/env python3
"""Writes strokes.input: a designer's session on the multiboard, for `mistvale-playtest bench`.

About 300 strokes and boxes with the tools the keys choose, drawn and erased over the board as it
opens (zoomed out, 540 pixels across, its middle at 890, 525 of the 1500 x 800 screen), with a
zoom in and a pan on the way. Run it again after changing it: python3 make_strokes.py
"""
import random

# The board's cells, as it opens: 30 a side, 18 pixels each.
LEFT, BOTTOM, CELL, SIDE = 620, 255, 18, 30
# The keys that choose a tool, some cycling through a family.
TOOL_KEYS = ["Tab", "Tab", "G", "X", "J", "B", "Left Shift", "F", "C", "E", "K", "U", "Tab", "S"]

rng = random.Random(7)
lines = []
tick = 120  # the load's own 1.5 s first


def at(kind, *values):
    lines.append("at {} {} {}".format(tick, kind, " ".join(str(v) for v in values)))


def cell_point(column, row):
    return LEFT + (column + 0.5) * CELL, BOTTOM + (row + 0.5) * CELL


def stroke(erase):
    """A drag across a few cells, one cell a tick, with the left button or the right."""
    global tick
    column, row = rng.randrange(SIDE), rng.randrange(SIDE)
    dx, dy = rng.choice([(1, 0), (0, 1), (-1, 0), (0, -1), (1, 1)])
    x, y = cell_point(column, row)
    if erase:
        at("move", x, y)
        at("key-down", "Right Mouse")
    else:
        at("down", x, y)
    for _ in range(rng.randrange(2, 9)):
        tick += 1
        column = min(max(column + dx, 0), SIDE - 1)
        row = min(max(row + dy, 0), SIDE - 1)
        x, y = cell_point(column, row)
        at("move", x, y)
    tick += 1
    if erase:
        at("key-up", "Right Mouse")
    else:
        at("up", x, y)
    tick += rng.randrange(2, 6)


def box():
    """The multi-select switch on, a box dragged over a few cells each way, and the switch off."""
    global tick
    at("key-down", "W")
    tick += 1
    at("key-up", "W")
    tick += 2
    column, row = rng.randrange(SIDE - 6), rng.randrange(SIDE - 6)
    width, height = rng.randrange(2, 7), rng.randrange(2, 7)
    at("down", *cell_point(column, row))
    for step in range(1, 5):
        tick += 1
        at("move", *cell_point(column + width * step / 4, row + height * step / 4))
    tick += 1
    at("up", *cell_point(column + width, row + height))
    tick += 2
    at("key-down", "Q")
    tick += 1
    at("key-up", "Q")
    tick += 3


def key(name):
    global tick
    at("key-down", name)
    tick += 1
    at("key-up", name)
    tick += 2


def zoom_and_pan():
    """Two notches in, a drag with the middle button, and back out."""
    global tick
    for notches in (1, 1):
        at("wheel", 0, notches)
        tick += 10
    at("move", 900, 500)
    at("key-down", "Middle Mouse")
    for step in range(1, 16):
        tick += 1
        at("move", 900 - 6 * step, 500 + 3 * step)
    tick += 1
    at("key-up", "Middle Mouse")
    tick += 10
    for notches in (-1, -1):
        at("wheel", 0, notches)
        tick += 10


for count in range(300):
    if count % 12 == 0:
        key(TOOL_KEYS[(count // 12) % len(TOOL_KEYS)])
    if count == 150:
        zoom_and_pan()
    if count % 10 == 9:
        box()
    else:
        stroke(erase=count % 7 == 3)

with open("strokes.input", "w") as out:
    out.write("# A designer's session on the multiboard, for the bench's editor_frame_ratio: input\n")
    out.write("# stamped with the ticks since the editor opened. Written by make_strokes.py.\n")
    out.write("\n".join(lines) + "\n")
