#!/usr/bin/env python3
"""Writes a font's kerning data in the compact token form that kerning tables read.

    write_kerning_tokens.py FONT.ttf OUT [--kern]

Reads the binary font with fontTools and writes, separated by white space:
  the character maps: their count, then per platform its number, its entry count and the entries
  (decimal code, glyph name); a platform's subtables are merged in order, each adding the codes not
  seen before, which is how the XML dump's subtables are numbered;
  the legacy kern pairs (left and right glyph names) of the first kern subtable, with --kern;
  the pair-positioning subtables of GPOS: format, then for format 1 the coverage, the value formats
  and the pair sets; for format 2 both class arrays (class 0 of each holds the covered glyphs that its
  class definition does not move elsewhere, as the XML reader builds it), the value formats and the
  class records.
"""
import sys

from fontTools.ttLib import TTFont


def x_advance(value):
    return (getattr(value, "XAdvance", 0) or 0) if value is not None else 0


def character_maps(font):
    merged = {}
    for sub in font["cmap"].tables:
        if not isinstance(getattr(sub, "cmap", None), dict):
            continue
        entries = merged.setdefault(sub.platformID, ({}, []))
        for code, name in sorted(sub.cmap.items()):
            if code not in entries[0]:
                entries[0][code] = name
                entries[1].append((code, name))
    out = [str(len(merged))]
    for platform, (_, entries) in merged.items():
        out += [str(platform), str(len(entries))]
        for code, name in entries:
            out += [str(code), name]
    return out


def legacy_pairs(font, with_kern):
    if not with_kern or "kern" not in font or not font["kern"].kernTables:
        return ["0"]
    table = font["kern"].kernTables[0].kernTable
    out = [str(len(table))]
    for left, right in table:
        out += [left, right]
    return out


def values(record, vf1, vf2, first, second):
    out = []
    if vf1:
        out.append(str(x_advance(getattr(record, first))))
    if vf2:
        out.append(str(x_advance(getattr(record, second))))
    return out


def class_array(coverage, class_defs):
    size = max(class_defs.values(), default=0) + 1
    classes = [[] for _ in range(size)]
    classes[0] = list(coverage)
    covered = set(coverage)
    for glyph, c in class_defs.items():
        if glyph in covered:
            classes[0].remove(glyph)
        classes[c].append(glyph)
    out = [str(size)]
    for glyphs in classes:
        out += [str(len(glyphs))] + glyphs
    return out


def subtables(font):
    found = []
    if "GPOS" in font:
        for lookup in font["GPOS"].table.LookupList.Lookup:
            if lookup.LookupType == 2:
                found += lookup.SubTable
    out = [str(len(found))]
    for sub in found:
        vf1, vf2 = sub.ValueFormat1, sub.ValueFormat2
        out.append(str(sub.Format))
        if sub.Format == 1:
            out += [str(len(sub.Coverage.glyphs))] + sub.Coverage.glyphs + [str(vf1), str(vf2)]
            out.append(str(len(sub.PairSet)))
            for pair_set in sub.PairSet:
                out.append(str(len(pair_set.PairValueRecord)))
                for record in pair_set.PairValueRecord:
                    out.append(record.SecondGlyph)
                    out += values(record, vf1, vf2, "Value1", "Value2")
        elif sub.Format == 2:
            out += class_array(sub.Coverage.glyphs, sub.ClassDef1.classDefs)
            out += class_array(sub.Coverage.glyphs, sub.ClassDef2.classDefs)
            out += [str(vf1), str(vf2), str(len(sub.Class1Record))]
            for c1_record in sub.Class1Record:
                out.append(str(len(c1_record.Class2Record)))
                for c2_record in c1_record.Class2Record:
                    out += values(c2_record, vf1, vf2, "Value1", "Value2")
    return out


def main():
    font = TTFont(sys.argv[1])
    with_kern = "--kern" in sys.argv[3:]
    tokens = character_maps(font) + legacy_pairs(font, with_kern) + subtables(font)
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        out.write(" ".join(tokens) + "\n")


if __name__ == "__main__":
    main()
