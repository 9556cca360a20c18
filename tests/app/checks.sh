# Shared by the end-to-end test scripts: a scratch folder removed at exit, and a failure count that
# `fail` raises and `finish` turns into the exit status.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

finish() {
  [ "$failures" -eq 0 ] && echo "all checks passed"
  exit $((failures > 0))
}
