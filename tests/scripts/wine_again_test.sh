#!/usr/bin/env bash
# wine_again_test.sh WINE-AGAIN: a silent failure of Wine is run once more, any other outcome stands as it came.
set -u
wine_again=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0

fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# A stand-in for Wine that plays, launch by launch, the outcomes it is given: "silent" exits 1 without a word,
# "reason" fails and says why, "runs" prints the program's report and succeeds.
mkdir "$folder/bin"
cat >"$folder/bin/wine" <<'STAND_IN'
#!/usr/bin/env bash
launches=$(($(cat "$WINE_LAUNCHES" 2>/dev/null || echo 0) + 1))
echo $launches >"$WINE_LAUNCHES"
case $(cut -d' ' -f$launches <<<"$WINE_OUTCOMES") in
  silent) exit 1 ;;
  reason) echo "qvhost: cannot read missing.docx" >&2; exit 4 ;;
  runs) cat; echo "ran $*"; exit 0 ;;
esac
STAND_IN
chmod +x "$folder/bin/wine"

# expect OUTCOMES STATUS LAUNCHES
expect() {
  rm -f "$folder/launches"
  local out status launches
  out=$(PATH=$folder/bin:$PATH WINE_LAUNCHES=$folder/launches WINE_OUTCOMES=$1 \
    "$wine_again" qvhost.exe roundtrip in.docx 2>"$folder/err" <<<"read once")
  status=$?
  launches=$(cat "$folder/launches")
  ((status == $2 && launches == $3)) || fail "'$1': status $status after $launches launches"
  if ((status == 0)); then
    [[ $out == $'read once\nran qvhost.exe roundtrip in.docx' ]] || fail "'$1' printed '$out'"
  fi
}

expect "runs" 0 1
expect "silent runs" 0 2
expect "silent silent" 1 2
expect "reason runs" 4 1
grep -q "cannot read missing.docx" "$folder/err" || fail "the reason was not passed on"

exit $((failures > 0))
