"""The program's resource identifiers, read from host/res/resource.h so that the tests name
controls as the code does: ID["IDC_EXIT_KEY"] is 1024."""

import os
import re

_HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "host", "res",
                       "resource.h")


def _read(path):
    ids = {}
    with open(path, encoding="utf-8") as header:
        for line in header:
            match = re.match(r"#define\s+(ID\w+)\s+\(?(-?\d+)\)?\s*$", line)
            if match:
                ids[match.group(1)] = int(match.group(2))
    if not ids:
        raise RuntimeError(f"no identifiers in {path}")
    return ids


ID = _read(_HEADER)
