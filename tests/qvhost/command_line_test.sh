#!/usr/bin/env bash
# command_line_test.sh SAMPLE.docx QVHOST...: tries qvhost as a new user would.
set -u
sample=$1
qvhost=("${@:2}")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
failures=0

fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# expect STATUS TEXT ARGUMENT...: a failure must say TEXT in one line, a success somewhere in its output.
expect() {
  local status=$1 text=$2 said=out
  "${qvhost[@]}" "${@:3}" >out 2>err </dev/null
  local actual=$?
  ((status == 0)) || said=err
  ((actual == status)) || fail "${*:3}: status $actual, not $status"
  [[ -z $text ]] || grep -q -- "$text" $said || fail "${*:3}: does not say '$text' but '$(cat $said)'"
  ((status == 0 || $(wc -l <err) == 1)) || fail "${*:3}: says more than one line"
}

cp "$sample" tour.docx
printf '%%PDF-1.7 and so on' >paper.pdf
{ printf '\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1'; head -c 1000 /dev/zero; } >locked.docx
echo precious >kept.docx

expect 0 1800 info
expect 0 'qvhost roundtrip' --help
expect 0 '' import tour.docx tour.qvd
expect 0 'A tour of qvdocx' dump tour.qvd
expect 0 '' export tour.qvd exported.docx
expect 0 '' --options 0 roundtrip exported.docx again.docx
expect 0 '__QV_PERM__' password encrypt

expect 4 'cannot read missing.docx' roundtrip missing.docx kept.docx
expect 1 'PDF' roundtrip paper.pdf kept.docx
expect 1 'encrypted' roundtrip locked.docx kept.docx
expect 10 'not a host document' export tour.docx kept.docx
expect 5 'cannot write' roundtrip tour.docx no-such-folder/out.docx
expect 1 'does not fit' password verify anything
expect 64 'usage: qvhost import' import tour.docx
expect 64 'hexadecimal' --options xyz info
expect 64 'no command' convert
[[ $(cat kept.docx) == precious ]] || fail "a failed command changed its output file"

exit $((failures > 0))
