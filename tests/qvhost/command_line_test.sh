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

# bytes VALUE COUNT: VALUE as COUNT bytes, least significant first.
bytes() {
  local i
  for ((i = 0; i < $2; i++)); do printf "\\x$(printf %02x $(($1 >> 8 * i & 255)))"; done
}

# compound_entry NAME TYPE CHILD START SIZE: a directory entry without siblings, its times and class left zero.
compound_entry() {
  local name=$1 i
  for ((i = 0; i < ${#name}; i++)); do printf '%s\0' "${name:i:1}"; done
  head -c $((64 - 2 * ${#name})) /dev/zero
  bytes $((2 * ${#name} + 2)) 2; bytes "$2" 1; bytes 1 1; bytes 0xFFFFFFFF 4; bytes 0xFFFFFFFF 4; bytes "$3" 4
  head -c 36 /dev/zero
  bytes "$4" 4; bytes "$5" 8
}

# compound_file STREAM: a compound file of 512-byte sectors whose root holds one stream of eight sectors: the
# allocation table in sector 0, the directory in sector 1, the stream from sector 2.
compound_file() {
  local i
  printf '\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1'; head -c 16 /dev/zero
  bytes 0x3E 2; bytes 3 2; bytes 0xFFFE 2; bytes 9 2; bytes 6 2; head -c 10 /dev/zero
  bytes 1 4; bytes 1 4; bytes 0 4; bytes 4096 4; bytes 0xFFFFFFFE 4; bytes 0 4; bytes 0xFFFFFFFE 4; bytes 0 4
  bytes 0 4; head -c $((108 * 4)) /dev/zero | tr '\0' '\377'
  bytes 0xFFFFFFFD 4; bytes 0xFFFFFFFE 4
  for ((i = 3; i < 10; i++)); do bytes $i 4; done
  bytes 0xFFFFFFFE 4; head -c $((118 * 4)) /dev/zero | tr '\0' '\377'
  compound_entry 'Root Entry' 5 1 0xFFFFFFFE 0
  compound_entry "$1" 2 0xFFFFFFFF 2 4096
  head -c 256 /dev/zero
  head -c 4096 /dev/zero
}

cp "$sample" tour.docx
printf '%%PDF-1.7 and so on' >paper.pdf
{ printf '\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1'; head -c 1000 /dev/zero; } >locked.docx
compound_file EncryptedPackage >encrypted.docx
compound_file WordDocument >binary.doc
echo precious >kept.docx
echo precious >read-only.docx
chmod a-w read-only.docx
echo __QV_PERM__ >wrong-permission.txt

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
expect 1 'document is encrypted' roundtrip encrypted.docx kept.docx
expect 1 'old binary .doc format' roundtrip binary.doc kept.docx
expect 10 'not a host document' export tour.docx kept.docx
expect 5 'cannot write' roundtrip tour.docx no-such-folder/out.docx
expect 5 'read-only' roundtrip tour.docx read-only.docx
expect 1 'does not fit' password verify wrong-permission.txt
expect 4 'cannot read missing.txt' password verify missing.txt
expect 64 'usage: qvhost import' import tour.docx
expect 64 'hexadecimal' --options xyz info
expect 64 'no command' convert
"${qvhost[@]}" password encrypt <<<secret >permission.txt
"${qvhost[@]}" password verify permission.txt <<<secret >/dev/null || fail "password verify FILE: no fit"
{ echo secret; cat permission.txt; } | "${qvhost[@]}" password verify - >/dev/null || fail "password verify -: no fit"
printf 'ab\0cd\n' | "${qvhost[@]}" password encrypt >out 2>err
(($? == 64)) && grep -q 'NUL' err || fail "password encrypt: a password with a NUL character is taken"
[[ $(cat kept.docx) == precious && $(cat read-only.docx) == precious ]] ||
  fail "a failed command changed its output file"

exit $((failures > 0))
