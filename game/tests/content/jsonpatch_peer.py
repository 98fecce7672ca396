#!/usr/bin/env python3
"""Reference peer for the JSON patch tests: the RFC 6902 library of the system Python.

Reads one JSON array from standard input. Each element is either
  {"apply": [document text, patch text]}  -> {"ok": patched document} or {"fail": reason}
  {"diff": [source text, target text]}    -> {"ok": the patch text make_patch builds}
and writes the array of answers to standard output.
"""
import json
import sys

import jsonpatch


def answer(case):
    if "apply" in case:
        document, patch = case["apply"]
        try:
            return {"ok": jsonpatch.apply_patch(json.loads(document), json.loads(patch))}
        except Exception as e:  # every failure of the library or of the texts counts as failing
            return {"fail": "%s: %s" % (type(e).__name__, e)}
    source, target = case["diff"]
    return {"ok": jsonpatch.make_patch(json.loads(source), json.loads(target)).to_string()}


json.dump([answer(c) for c in json.load(sys.stdin)], sys.stdout, separators=(",", ":"))
