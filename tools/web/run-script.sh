#!/usr/bin/env bash
# Runs a scenario in the browser build (headless Chromium) and prints its trace, as
# `tulagala --headless --script FILE` does. tools/web/run-script.sh [--site DIR] FILE
exec python3 "$(dirname "$0")/run_script.py" "$@"
