#!/usr/bin/env python3
"""Opens each archive and looks up a topic, telling what fails and why.
   handle-errors.py TOPIC_GUID ARCHIVE..."""
import sys
import bcf

failures = 0
for path in sys.argv[2:]:
    try:
        print(f"{path}: {bcf.open(path).topic(sys.argv[1]).title}")
    except bcf.Error as error:
        print(f"{error} [{error.name}]")
        failures += 1
sys.exit(1 if failures else 0)
