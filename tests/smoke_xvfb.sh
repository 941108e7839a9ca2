#!/bin/sh
# Starts the real program under a virtual X server, checks that its main
# window gets mapped and that it is still running a few seconds later, then
# ends it. Waits patiently: a loaded machine may take a while to start it.
set -eu
exe="$1"
unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  "$0" & pid=$!
  mapped=no
  for i in $(seq 1 60); do
    if ! kill -0 $pid 2>/dev/null; then echo "drillwick exited early"; exit 1; fi
    if xwininfo -root -tree 2>/dev/null | grep -q "\"Drillwick\""; then mapped=yes; break; fi
    sleep 0.5
  done
  if [ $mapped = no ]; then echo "no Drillwick window mapped"; kill $pid; exit 1; fi
  sleep 3
  if ! kill -0 $pid 2>/dev/null; then echo "drillwick exited after mapping its window"; exit 1; fi
  kill $pid; wait $pid 2>/dev/null || true
  echo "drillwick ran with its window mapped"
' "$exe"
