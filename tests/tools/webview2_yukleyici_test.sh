#!/usr/bin/env bash
# The loader fetch script and the release preset, with packages built here: our loader double
# laid out like Microsoft.Web.WebView2, signed by a test certificate authority. Each bad package
# is refused with its own message; a good one is accepted, recorded in the lock, and carried by
# the release build.
#   webview2_yukleyici_test.sh SOURCE_DIR DOUBLE_DLL WORK_DIR
set -euo pipefail
kaynak="$1" cift="$2" is="$3"
betik="$kaynak/tools/webview2-yukleyici.sh"
rm -rf "$is" && mkdir -p "$is" && cd "$is"
gecti=0 kaldi=0
ok() { echo "ok - $1"; gecti=$((gecti + 1)); }
not_ok() { echo "not ok - $1"; kaldi=$((kaldi + 1)); }

# A test root and two signers: one named Microsoft Corporation, one not.
openssl req -x509 -newkey rsa:2048 -nodes -keyout kok.key -out kok.crt -days 2 -subj "/CN=ORVIKA Test Kok" \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign 2>/dev/null
printf 'extendedKeyUsage=codeSigning\nbasicConstraints=CA:FALSE\n' >ek
for imzaci in "Microsoft Corporation" "Contoso Ltd"; do
    ad="${imzaci%% *}"
    openssl req -newkey rsa:2048 -nodes -keyout "$ad.key" -out "$ad.csr" -subj "/C=US/O=$imzaci/CN=$imzaci" 2>/dev/null
    openssl x509 -req -in "$ad.csr" -CA kok.crt -CAkey kok.key -CAcreateserial -out "$ad.crt" -days 2 -extfile ek 2>/dev/null
done
imzala() { osslsigncode sign -certs "$2.crt" -key "$2.key" -h sha256 -in "$1" -out "$1.imzali" >/dev/null && mv "$1.imzali" "$1"; }

# paket NAME DLL VERSION: a .nupkg laid out like Microsoft's.
paket() {
    local d="p-$1"
    mkdir -p "$d/build/native/x64"
    cp "$2" "$d/build/native/x64/WebView2Loader.dll"
    printf '<?xml version="1.0"?>\n<package><metadata><id>Microsoft.Web.WebView2</id><version>%s</version></metadata></package>\n' "$3" \
        >"$d/Microsoft.Web.WebView2.nuspec"
    (cd "$d" && zip -qr "../$1.nupkg" .)
}

cp "$cift" iyi.dll && imzala iyi.dll Microsoft
cp "$cift" imzasiz.dll
cp "$cift" baskasi.dll && imzala baskasi.dll Contoso
# Wrong machine: the same image marked as i386 in its COFF header.
cp "$cift" makine.dll
pe=$(od -An -tu4 -j60 -N4 makine.dll | tr -d ' ')
printf '\x4c\x01' | dd of=makine.dll bs=1 seek=$((pe + 4)) conv=notrunc status=none
imzala makine.dll Microsoft
# Missing export: one export name changed in the name table.
perl -0777 -pe 's/CompareBrowserVersions\0/CompareBrowserVersionZ\0/' "$cift" >ihracat.dll
imzala ihracat.dll Microsoft
paket iyi iyi.dll 1.0.992.28
paket imzasiz imzasiz.dll 1.0.992.28
paket baskasi baskasi.dll 1.0.992.28
paket makine makine.dll 1.0.992.28
paket ihracat ihracat.dll 1.0.992.28
mkdir -p bos/build && (cd bos && zip -qr ../bos.nupkg .)

printf '# test lock\nsurum 1.0.992.28\n' >kilit.bos
# reddedilir CASE PACKAGE EXPECTED-TEXT [LOCK]
reddedilir() {
    local kilit="${4:-kilit.bos}" cikis
    cp "$kilit" kilit.calisma
    rm -f cikti.dll
    if cikis="$(bash "$betik" --kilit kilit.calisma --kok kok.crt --cikti cikti.dll "$2" 2>&1)"; then
        not_ok "$1: accepted"
    elif ! grep -qF "$3" <<<"$cikis"; then
        not_ok "$1: message '$cikis' lacks '$3'"
    elif [ -e cikti.dll ] || ! cmp -s "$kilit" kilit.calisma; then
        not_ok "$1: left an output or changed the lock"
    else
        ok "$1 refused: $cikis"
    fi
}
reddedilir "wrong machine" makine.nupkg "is not a PE32+ x86-64 image"
reddedilir "missing export" ihracat.nupkg "lacks the export CompareBrowserVersions"
reddedilir "missing signature" imzasiz.nupkg "carries no Authenticode signature"
reddedilir "signer not Microsoft" baskasi.nupkg "is not signed by Microsoft Corporation (signer: /C=US/O=Contoso Ltd"
reddedilir "not the WebView2 package" bos.nupkg "has no build/native/x64/WebView2Loader.dll"
printf 'surum 1.0.992.28\nsha256 %s\n' "$(printf x | sha256sum | cut -d' ' -f1)" >kilit.baska
reddedilir "hash mismatch" iyi.nupkg "but the lock file records $(printf x | sha256sum | cut -d' ' -f1) for version 1.0.992.28" kilit.baska

# The good package: accepted, recorded, accepted again, and the same check passes at configure.
cp kilit.bos kilit.calisma
if bash "$betik" --kilit kilit.calisma --kok kok.crt --cikti cikti/WebView2Loader.dll iyi.nupkg >cikis.txt 2>&1 &&
    cmp -s iyi.dll cikti/WebView2Loader.dll &&
    grep -qx "sha256 $(sha256sum iyi.dll | cut -d' ' -f1)" kilit.calisma && grep -qx 'surum 1.0.992.28' kilit.calisma; then
    ok "good package accepted and recorded"
else
    not_ok "good package: $(cat cikis.txt)"
fi
cp kilit.calisma kilit.kayitli
bash "$betik" --kilit kilit.calisma --kok kok.crt --cikti cikti/WebView2Loader.dll iyi.nupkg >/dev/null 2>&1 &&
    cmp -s kilit.calisma kilit.kayitli && ok "same package accepted against the recorded lock" ||
    not_ok "same package refused the second time"

# The release preset: refuses without a loader and with an unverified one, builds with the good one.
yapilandir() { cmake --preset windows-release -S "$kaynak" -B "$is/yayin" "$@" >yapilandir.txt 2>&1; }
rm -rf yayin
if yapilandir -DORVIKA_WEBVIEW2_LOADER="$is/yok.dll"; then not_ok "release configured without a loader"; else
    tr -s ' \n' ' ' <yapilandir.txt | grep -q "none was found" && ok "release refuses without a loader" || not_ok "release without loader: $(tail -n 5 yapilandir.txt)"
fi
rm -rf yayin
if yapilandir -DORVIKA_WEBVIEW2_LOADER="$is/imzasiz.dll" -DORVIKA_WEBVIEW2_KILIT="$is/kilit.calisma"; then
    not_ok "release configured with an unsigned loader"
else
    # CMake wraps long messages: compare with the line breaks folded.
    tr -s ' \n' ' ' <yapilandir.txt | grep -q "carries no Authenticode signature" && ok "release refuses an unsigned loader" ||
        not_ok "release with unsigned loader: $(grep -A3 "CMake Error" yapilandir.txt)"
fi
rm -rf yayin
if yapilandir -DORVIKA_WEBVIEW2_LOADER="$is/cikti/WebView2Loader.dll" -DORVIKA_WEBVIEW2_KILIT="$is/kilit.calisma" &&
    cmake --build "$is/yayin" --target RAFLIN-1.2.0 -j2 >derle.txt 2>&1; then
    # The carried image is the accepted file, byte for byte, inside the executable.
    if perl -0777 -e 'open my $e, "<:raw", $ARGV[0] or die; open my $d, "<:raw", $ARGV[1] or die;
            local $/; my $x = <$e>; my $y = <$d>; exit(index($x, $y) >= 0 ? 0 : 1)' \
        "$is/yayin/bin/RAFLIN-1.2.0.exe" "$is/cikti/WebView2Loader.dll"; then
        ok "release build carries the verified loader"
    else
        not_ok "release build does not carry the loader"
    fi
else
    not_ok "release build failed: $(tail -n 20 yapilandir.txt derle.txt 2>/dev/null)"
fi

echo "$gecti passed, $kaldi failed"
[ "$kaldi" -eq 0 ]
