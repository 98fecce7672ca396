#!/usr/bin/env python3
"""Times fontTools loading a TTX dump, for the kerning benchmark's baseline.

    load_ttx.py DUMP.ttx RUNS    prints the seconds of each run, one per line

Each run makes a new TTFont() and importXML(DUMP) into it.
"""
import sys
import time

from fontTools.ttLib import TTFont


def main():
    path, runs = sys.argv[1], int(sys.argv[2])
    for _ in range(runs):
        start = time.perf_counter()
        font = TTFont()
        font.importXML(path)
        print("%.6f" % (time.perf_counter() - start), flush=True)
        del font


if __name__ == "__main__":
    main()
