#!/usr/bin/env python3
"""Exits 0 when two save files hold the same game as a load reads it.

Club histories are written in the order the game holds them and sorted by a
load, so two saves of one game may hold them in other orders, and so carry
other check lines. Both files are compared with their history blocks in one
order and without the check line. Usage: `tools/same_saved_game.py A B`.
"""
import sys


def as_a_load_reads_it(path):
    with open(path, "rb") as f:
        lines = f.read().replace(b"\r", b"").split(b"\n")
    out, blocks, block, at = [], [], None, None
    for line in lines:
        if line.startswith(b"SaveCheck\t"):
            continue
        if line == b"NewTeamHistory":
            block = []
            if at is None:
                at = len(out)
        if block is None:
            out.append(line)
            continue
        block.append(line)
        if line == b"EndTeamHistory":
            blocks.append(b"\n".join(block))
            block = None
    if at is not None:
        out[at:at] = sorted(blocks)
    return out


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: same_saved_game.py A B")
    a, b = (as_a_load_reads_it(p) for p in sys.argv[1:])
    if a != b:
        for i, (x, y) in enumerate(zip(a, b)):
            if x != y:
                sys.exit(f"{sys.argv[1]} and {sys.argv[2]} differ at line {i + 1}: {x!r} / {y!r}")
        sys.exit(f"{sys.argv[1]} and {sys.argv[2]} differ in length")


main()
