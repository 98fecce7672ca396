#!/usr/bin/env python3
"""Independent reader of a font's pair kerning, for the kerning table tests.

    kerning_pairs.py FONT.ttf    prints "left right xAdvance1 xAdvance2" per non-zero pair

Reads the binary font with fontTools (not its XML dump). Glyphs are named by character codes of the
platform 3 character map: its subtables in order, each adding the codes not seen before; a glyph
reached by several codes stands for its first one, as the kerning table numbers glyphs by map entry.
Pairs come from every pair-positioning subtable of GPOS: format 1 by its records, format 2 by the
class (ClassDef1) of each covered left glyph and every right glyph of each ClassDef2 class with a
value. A class-0 value of the second class definition would reach glyphs that no class lists; the
script fails on one rather than guess, and on pair positioning inside extension lookups.
"""
import sys

from fontTools.ttLib import TTFont


def first_codes(font):
    code_of = {}
    seen = set()
    for sub in font["cmap"].tables:
        if sub.platformID != 3 or not isinstance(getattr(sub, "cmap", None), dict):
            continue
        for code, name in sorted(sub.cmap.items()):
            if code in seen:
                continue
            seen.add(code)
            code_of.setdefault(name, code)
    return code_of


def x_advance(value):
    return getattr(value, "XAdvance", 0) or 0 if value is not None else 0


def pairs(font):
    for lookup in font["GPOS"].table.LookupList.Lookup:
        if lookup.LookupType == 9:
            if any(s.ExtensionLookupType == 2 for s in lookup.SubTable):
                sys.exit("pair positioning inside an extension lookup")
            continue
        if lookup.LookupType != 2:
            continue
        for sub in lookup.SubTable:
            vf1, vf2 = sub.ValueFormat1, sub.ValueFormat2
            if sub.Format == 1:
                for left, pair_set in zip(sub.Coverage.glyphs, sub.PairSet):
                    for record in pair_set.PairValueRecord:
                        x1 = x_advance(record.Value1) if vf1 else 0
                        x2 = x_advance(record.Value2) if vf2 else 0
                        yield left, record.SecondGlyph, x1, x2
            elif sub.Format == 2:
                class1 = sub.ClassDef1.classDefs
                class2 = sub.ClassDef2.classDefs
                by_class2 = {}
                for glyph, c in class2.items():
                    by_class2.setdefault(c, []).append(glyph)
                for c1_record in sub.Class1Record:
                    zero = c1_record.Class2Record[0]
                    if (x_advance(zero.Value1) if vf1 else 0) or (x_advance(zero.Value2) if vf2 else 0):
                        sys.exit("a class-0 value of ClassDef2")
                for left in sub.Coverage.glyphs:
                    record = sub.Class1Record[class1.get(left, 0)]
                    for c2, c2_record in enumerate(record.Class2Record):
                        if c2 == 0:
                            continue
                        x1 = x_advance(c2_record.Value1) if vf1 else 0
                        x2 = x_advance(c2_record.Value2) if vf2 else 0
                        if x1 or x2:
                            for right in by_class2.get(c2, []):
                                yield left, right, x1, x2
            else:
                sys.exit("unknown pair positioning format %d" % sub.Format)


def main():
    font = TTFont(sys.argv[1])
    code_of = first_codes(font)
    out = []
    for left, right, x1, x2 in pairs(font):
        if (x1 or x2) and left in code_of and right in code_of:
            out.append("%d %d %d %d" % (code_of[left], code_of[right], x1, x2))
    sys.stdout.write("\n".join(out) + ("\n" if out else ""))


if __name__ == "__main__":
    main()
