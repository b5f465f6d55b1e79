"""Where the benchmark scripts find the programs they run."""

import os
import sys

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def built(name, caller):
    """bench/NAME from build-bench, else from build; exits naming `caller` when neither has it."""
    for build in ("build-bench", "build"):
        path = os.path.join(REPO, build, "bench", name)
        if os.access(path, os.X_OK):
            return path
    sys.exit("%s: no %s found; build it (see bench/README.md) or name it with an option" % (caller, name))
