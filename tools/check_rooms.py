#!/usr/bin/env python3
"""Fails when a source file includes a header of a room above its own.

The rooms, lowest first, are listed in ROOMS; a room may include only itself
and the rooms before it. Run from anywhere: `tools/check_rooms.py [SOURCE_DIR]`.
"""
import pathlib
import re
import sys

ROOMS = ["common", "platform", "world", "match", "season", "career",
         "gfx", "kit", "shell", "views", "screens", "app"]
RANK = {room: i for i, room in enumerate(ROOMS)}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def room_of_include(path, includer):
    """The room a quoted include names: its first folder, or the includer's
    own folder for a name without one."""
    first = path.split("/", 1)[0]
    if "/" not in path:
        return includer
    return first


def violations(root):
    found = []
    for room in ROOMS:
        folder = root / room
        if not folder.is_dir():
            continue
        for source in sorted(folder.rglob("*")):
            if source.suffix not in (".h", ".hpp", ".cpp", ".cc", ".inc"):
                continue
            text = source.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = room_of_include(match.group(1), room)
                if target in RANK and RANK[target] > RANK[room]:
                    found.append(f"{source.relative_to(root)}:{number}: {room}/ includes "
                                 f"\"{match.group(1)}\" of {target}/, a room above it")
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    found = violations(root.resolve())
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) run upward; the room order is: {', '.join(ROOMS)}")
        return 1
    print("No include runs upward.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
