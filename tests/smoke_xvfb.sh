#!/bin/sh
# Starts the real program under a virtual X server, checks that it is still
# running after a few seconds with its main window mapped, then ends it.
set -eu
exe="$1"
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  "$0" & pid=$!
  sleep 4
  if ! kill -0 $pid 2>/dev/null; then echo "drillwick exited early"; exit 1; fi
  if ! xwininfo -root -tree | grep -q "\"Drillwick\""; then
    echo "no Drillwick window mapped"; xwininfo -root -tree; kill $pid; exit 1
  fi
  kill $pid; wait $pid 2>/dev/null || true
  echo "drillwick ran with its window mapped"
' "$exe"
