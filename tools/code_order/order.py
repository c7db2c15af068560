#!/usr/bin/env python3
"""Writes the input sections of the code that ran in callgrind's records, commonest first.

    order.py OUT MAP:BINARY[,MAP:BINARY...] RECORD...

Each MAP is the linker's map of BINARY as built; each RECORD is callgrind's output of a run of one of them (with
--compress-strings=no --demangle=no), named SCENE.N.cg. Sections that more scenes ran come first; among those that
the same scenes ran, the linker's own order, so that each game's code stays together."""
import bisect, collections, os, re, subprocess, sys


def text_sections(map_file):
    """(start, end, name) of each input section of the code in a map of GNU ld's."""
    found, pending, inside = [], None, False
    for line in open(map_file):
        if re.match(r'^\.\S', line):  # An output section: .text, and what is laid out ahead of it.
            inside = re.match(r'^\.text(\.often)?(\s|$)', line) is not None
            continue
        if not inside:
            continue
        named = re.match(r'^ (\.\S+)(?:\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+\S)?', line)
        if named and not named.group(2):
            pending = named.group(1)
            continue
        placed = named or re.match(r'^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+\S', line)
        if not placed or (not named and not pending):
            continue
        name, start, size = (named.groups() if named else (pending, *placed.groups()))
        pending = None
        if int(size, 16):
            found.append((int(start, 16), int(start, 16) + int(size, 16), name))
    return sorted(found)


def functions_run(record, binary):
    """The names of the functions that ran, of the binary or of no object that valgrind could name: it names none for
    a binary laid out by an earlier list, though it reads its symbols. Only names that the binary defines count."""
    names, ob = set(), None
    for line in open(record, errors='replace'):
        if line.startswith('ob='):
            ob = line[3:].strip()
            ob = ob if ob == '???' else os.path.realpath(ob)
        elif line.startswith('fn=') and ob in (binary, '???'):
            names.add(line[3:].strip())
    return names


def main():
    out, builds, records = sys.argv[1], sys.argv[2].split(','), sys.argv[3:]
    scenes = collections.defaultdict(set)  # section -> scenes that ran it
    where = {}  # section -> (which build, its address there)
    found = collections.Counter()  # record -> sections of its code found
    for rank, build in enumerate(builds):
        map_file, binary = build.split(':')
        binary = os.path.realpath(binary)
        sections = text_sections(map_file)
        starts = [s[0] for s in sections]
        symbols = collections.defaultdict(list)
        listing = subprocess.run(['nm', '--defined-only', binary], capture_output=True, text=True, check=True)
        for line in listing.stdout.splitlines():
            address, kind, name = line.split(maxsplit=2)
            if kind in 'tTwWiI':
                symbols[name].append(int(address, 16))
        for record in records:
            scene = os.path.basename(record).split('.')[0]
            for name in functions_run(record, binary):
                for address in symbols.get(name, ()):
                    at = bisect.bisect_right(starts, address) - 1
                    if at >= 0 and address < sections[at][1]:
                        section = sections[at][2]
                        found[record] += 1
                        scenes[section].add(scene)
                        where.setdefault(section, (rank, sections[at][0]))
    empty = [record for record in records if not found[record]]
    if empty:
        sys.exit(f'order.py: no code of the game found in {", ".join(empty)}')
    key = lambda s: (-len(scenes[s]), sorted(scenes[s]), where[s])
    with open(out, 'w') as listing:
        listing.write('# The code that the game runs, laid out ahead of the rest: made by tools/code_order/run.sh.\n')
        listing.writelines(s + '\n' for s in sorted(scenes, key=key))


main()
