#!/bin/sh
# The program's answers on the command line, given where no display exists:
# each must come without a window, with its exit status and text.
#   command_line.sh <drillwick> <version> help|version|unknown_option|argument
set -u
exe="$1" version="$2" case="$3"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

fail() {
  echo "drillwick $*: $problem"
  echo "--- stdout:"; cat "$out"; echo "--- stderr:"; cat "$err"
  exit 1
}
# Runs the program; sets problem when the exit status is not the one wanted.
run() {
  want=$1; shift
  problem=
  "$exe" "$@" >"$out" 2>"$err"
  status=$?
  [ $status -eq "$want" ] || problem="exit status $status, not $want"
}
# An answer: status 0, the text on stdout, nothing on stderr.
answers() {
  run 0 "$@"
  [ -z "$problem" ] && [ -s "$err" ] && problem="wrote to stderr"
}
# A refusal: status 1, one line on stderr naming what was refused (the first
# argument here), nothing on stdout.
refuses() {
  what=$1; shift
  run 1 "$@"
  [ -z "$problem" ] && [ -s "$out" ] && problem="wrote to stdout"
  [ -z "$problem" ] && [ "$(wc -l <"$err")" -ne 1 ] && problem="not one line on stderr"
  [ -z "$problem" ] && ! grep -q -- "$what" "$err" && problem="does not name $what"
  [ -z "$problem" ] || fail "$@"
}

case "$case" in
  help)
    for option in --help -h; do
      answers "$option"
      [ -z "$problem" ] && ! head -n 1 "$out" | grep -q '^Usage: .*drillwick \[options\]$' && problem="no usage line"
      [ -z "$problem" ] && ! grep -q -- '--version' "$out" && problem="does not list --version"
      [ -z "$problem" ] || fail "$option"
    done ;;
  version)
    for option in --version -v; do
      answers "$option"
      [ -z "$problem" ] && [ "$(cat "$out")" != "Drillwick $version" ] && problem="not \"Drillwick $version\""
      [ -z "$problem" ] || fail "$option"
    done ;;
  unknown_option)
    refuses frobnicate --frobnicate
    refuses platform -platform offscreen ;;
  argument)
    refuses sums.txt sums.txt ;;
  *)
    echo "no such case: $case"; exit 2 ;;
esac
echo "drillwick answers $case as it should"
