#!/usr/bin/env python3
"""Times fontTools loading TTX dumps, the baseline of the kerning benchmark.

    load_ttx.py RUNS DUMP.ttx...    prints "DUMP seconds" per run, RUNS runs of each dump

Each run makes a new TTFont() and importXML(DUMP) into it.
"""
import sys
import time

from fontTools.ttLib import TTFont


def main():
    runs = int(sys.argv[1])
    for path in sys.argv[2:]:
        for _ in range(runs):
            start = time.perf_counter()
            font = TTFont()
            font.importXML(path)
            print("%s %.6f" % (path, time.perf_counter() - start), flush=True)
            del font


if __name__ == "__main__":
    main()
