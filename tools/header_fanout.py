#!/usr/bin/env python3
"""How many .cpp files of the tree (and so objects) a header reaches.

Reads the quoted #include lines of the source tree (no compiler needed): a
name is looked up beside the including file first, then from the top of the
tree. Prints, for each header asked for (or the most included ones), how many
.cpp files include it directly or through other headers.

    tools/header_fanout.py world/records/team.h common/registry.h
    tools/header_fanout.py --top 30
    tools/header_fanout.py --who world/records/team.h   # the .cpp files
    tools/header_fanout.py --via world/records/team.h   # headers that pull it in
    tools/header_fanout.py --ninja build-test world/records/team.h
                        # objects of a built tree whose recorded deps name it
"""
import argparse
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKIP_DIRS = {".git", "GameMedia", "Skin4", "screenshots"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def source_files():
    for top, dirs, files in os.walk(ROOT):
        rel_top = os.path.relpath(top, ROOT)
        dirs[:] = [d for d in dirs
                   if d not in SKIP_DIRS and not d.startswith("build")]
        for name in files:
            if name.endswith((".cpp", ".h")):
                yield os.path.normpath(os.path.join(rel_top, name))


def resolve(includer, name, known):
    beside = os.path.normpath(os.path.join(os.path.dirname(includer), name))
    if beside in known:
        return beside
    top = os.path.normpath(name)
    return top if top in known else None


def include_graph():
    files = set(source_files())
    graph = {}
    for path in files:
        with open(os.path.join(ROOT, path), encoding="utf-8",
                  errors="replace") as f:
            text = f.read()
        graph[path] = {r for r in (resolve(path, n, files)
                                   for n in INCLUDE.findall(text)) if r}
    return graph


def reach(graph, start):
    seen, stack = set(), [start]
    while stack:
        for dep in graph.get(stack.pop(), ()):
            if dep not in seen:
                seen.add(dep)
                stack.append(dep)
    return seen


def ninja_counts(build_dir, headers):
    out = subprocess.run(["ninja", "-C", build_dir, "-t", "deps"],
                         capture_output=True, text=True, check=True).stdout
    objects, hits = 0, {h: 0 for h in headers}
    wanted = {os.path.join(ROOT, h): h for h in headers}
    current = set()
    for line in out.splitlines() + [""]:
        if line and not line.startswith(" "):
            objects += 1
            current = set()
            continue
        dep = line.strip()
        if dep:
            full = os.path.normpath(os.path.join(build_dir, dep))
            if full in wanted and full not in current:
                current.add(full)
                hits[wanted[full]] += 1
    print(f"{objects} objects with recorded deps in {build_dir}")
    for h in headers:
        print(f"{hits[h]:5d}  {h}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("headers", nargs="*")
    ap.add_argument("--top", type=int, default=0)
    ap.add_argument("--who", action="store_true",
                    help="list the .cpp files reached")
    ap.add_argument("--ninja", metavar="BUILD_DIR",
                    help="count from a built tree's recorded deps instead")
    ap.add_argument("--via", action="store_true",
                    help="list the headers that include it, with their reach")
    args = ap.parse_args()

    if args.ninja:
        build_dir = os.path.abspath(args.ninja)
        ninja_counts(build_dir, [os.path.normpath(h) for h in args.headers])
        return

    graph = include_graph()
    cpps = [p for p in graph if p.endswith(".cpp")]
    closure = {c: reach(graph, c) for c in cpps}
    users = {}
    for c, deps in closure.items():
        for h in deps:
            users.setdefault(h, []).append(c)

    headers = list(args.headers)
    if args.top:
        headers += [h for h, _ in sorted(users.items(),
                                         key=lambda kv: -len(kv[1]))[:args.top]]
    print(f"{len(cpps)} .cpp files")
    for h in headers:
        h = os.path.normpath(h)
        if h not in graph:
            print(f"{h}: not found", file=sys.stderr)
            continue
        print(f"{len(users.get(h, [])):5d}  {h}")
        if args.who:
            for c in sorted(users.get(h, [])):
                print(f"         {c}")
        if args.via:
            parents = [p for p, deps in graph.items()
                       if h in deps and p.endswith(".h")]
            for p in sorted(parents, key=lambda p: -len(users.get(p, []))):
                print(f"       via {len(users.get(p, [])):4d}  {p}")
            direct = sum(1 for c in cpps if h in graph[c])
            print(f"       direct from .cpp: {direct}")


if __name__ == "__main__":
    main()
