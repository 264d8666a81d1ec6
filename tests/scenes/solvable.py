#!/usr/bin/env python3
"""Every difficulty and option of the house can be escaped: each item a lock of the front door wants
lies, in every placement set, where the player can get without that lock, and the check itself
finds a set that hides one behind a door nothing opens, or a lock left without its item."""

import copy
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "house"))

import items  # noqa: E402
import locks  # noqa: E402

failures = []

faults = locks.solvable()
if faults:
    failures.append("the house as built:\n  " + "\n  ".join(faults))

saved = copy.deepcopy(items.SETS)
# The house key of set 2 in the attic: reached with the special key, which is no use locked in
# the attic itself.
items.SETS[1][2] = [("attic.trunk" if t == "exitkey" else spot, t) for spot, t in items.SETS[1][2]]
if locks.solvable():
    failures.append(f"the attic is reached with the special key, yet: {locks.solvable()}")
fixed = copy.deepcopy(items.FIXED)
items.FIXED[:] = [(t, "store.table" if t == "specialkey" else s) for t, s in items.FIXED]
found = locks.solvable()
if not any("set 2" in f and "exitkey" in f and "AtticLock" in f for f in found):
    failures.append(f"a house key behind a door whose key lies behind it went unnoticed: {found}")
items.FIXED[:] = fixed
items.SETS[:] = copy.deepcopy(saved)

# The code note taken out of set 4 altogether: Normal's code padlock has nothing to open it.
items.SETS[3] = [[(s, t) for s, t in g if t != "dpadlockCode"] for g in items.SETS[3]]
found = locks.solvable()
if not any("Normal, option 0, set 4: no dpadlockCode" in f for f in found):
    failures.append(f"a code padlock without its note went unnoticed: {found}")
if any("Easy, option 0" in f for f in found):
    failures.append(f"Easy without the option has no code padlock, yet: {found}")
items.SETS[:] = saved

for f in failures:
    print(f"solvable.py: {f}", file=sys.stderr)
sys.exit(1 if failures else 0)
