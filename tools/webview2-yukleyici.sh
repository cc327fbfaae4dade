#!/usr/bin/env bash
# Gets Microsoft's redistributable WebView2Loader.dll (x64) out of the Microsoft.Web.WebView2
# package for the release build, and accepts it only when it is what the stores must get.
#
#   tools/webview2-yukleyici.sh [options] [PACKAGE.nupkg]
#       Takes build/native/x64/WebView2Loader.dll out of the package (without a package: the
#       pinned version from the NuGet feed in $OV_NUGET_KAYNAK), checks it and writes it to the
#       output (default build/webview2/WebView2Loader.dll). The first accepted file records its
#       version and SHA-256 in the lock file; later ones must match it.
#   tools/webview2-yukleyici.sh --dogrula DLL [options]
#       Checks a DLL already taken out (the release preset runs this at configure time): it must
#       match the recorded lock entry.
# Options:
#   --kilit FILE   lock file (default cmake/webview2-yukleyici.kilit)
#   --kok FILE     root certificate(s) the signature's chain must lead to (PEM); Microsoft's
#                  code-signing root is not in Debian's store, so give it here on first fetch
#   --cikti FILE   where the accepted DLL goes
# A refused file leaves nothing at the output. Exit status 0 only for an accepted file.
set -euo pipefail
kok_dizin="$(cd "$(dirname "$0")/.." && pwd)"

kilit="$kok_dizin/cmake/webview2-yukleyici.kilit"
kok=""
cikti="$kok_dizin/build/webview2/WebView2Loader.dll"
dogrula=""
paket=""
while [ $# -gt 0 ]; do
    case "$1" in
        --kilit) kilit="$2"; shift 2 ;;
        --kok) kok="$2"; shift 2 ;;
        --cikti) cikti="$2"; shift 2 ;;
        --dogrula) dogrula="$2"; shift 2 ;;
        -h|--help) sed -n '2,21p' "$0"; exit 0 ;;
        -*) echo "unknown option: $1" >&2; exit 2 ;;
        *) paket="$1"; shift ;;
    esac
done

red() { echo "REFUSED: $*" >&2; exit 1; }
for arac in unzip sha256sum osslsigncode x86_64-w64-mingw32-objdump; do
    command -v "$arac" >/dev/null 2>&1 || red "the tool '$arac' is missing (bash tools/kur.sh hepsi installs it)"
done
[ -f "$kilit" ] || red "no lock file at $kilit"

kilit_surum="$(awk '$1 == "surum" { print $2 }' "$kilit")"
kilit_ozet="$(awk '$1 == "sha256" { print $2 }' "$kilit")"
[ -n "$kilit_surum" ] || red "the lock file $kilit names no package version (line 'surum X')"

gecici="$(mktemp -d)"
trap 'rm -rf "$gecici"' EXIT

# The machine, the image kind and the exports, read from the PE headers.
pe_denetle() {
    local dll="$1" baslik pe
    [ "$(head -c 2 "$dll")" = MZ ] || red "$dll is not a PE file"
    pe=$(od -An -tu4 -j60 -N4 "$dll" | tr -d ' ')
    [ "$(od -An -c -j"$pe" -N4 "$dll" | tr -d ' ')" = 'PE\0\0' ] || red "$dll is not a PE file"
    # COFF machine 0x8664 (x86-64) and optional-header magic 0x20b (PE32+).
    [ "$(od -An -tx2 -j$((pe + 4)) -N2 "$dll" | tr -d ' ')" = 8664 ] && [ "$(od -An -tx2 -j$((pe + 24)) -N2 "$dll" | tr -d ' ')" = 020b ] ||
        red "$dll is not a PE32+ x86-64 image (wrong machine: this program is 64-bit)"
    baslik="$(x86_64-w64-mingw32-objdump -p "$dll" 2>/dev/null)" || red "$dll is not a readable PE file"
    awk '/^Characteristics/ { t = 1; next } t && /^[[:space:]]/ { print; next } { t = 0 }' <<<"$baslik" | grep -qx '[[:space:]]*DLL' ||
        red "$dll is not a DLL"
    local adlar
    adlar="$(awk '/\[Ordinal\/Name Pointer\] Table/ { t = 1; next } t && /^[[:space:]]*\[/ { print $NF } t && /^$/ { t = 0 }' <<<"$baslik")"
    for ad in CreateCoreWebView2EnvironmentWithOptions GetAvailableCoreWebView2BrowserVersionString \
              CreateCoreWebView2Environment CompareBrowserVersions; do
        grep -qx "$ad" <<<"$adlar" || red "$dll lacks the export $ad"
    done
}

# An Authenticode signature that matches the file, signed by Microsoft Corporation, whose chain
# leads to the root given with --kok (or one in the system store). The first fetch needs the whole
# chain; afterwards the lock's hash, recorded after that check, vouches for the same file.
imza_denetle() {
    local dll="$1" cikis ca_args=()
    [ -n "$kok" ] && ca_args=(-CAfile "$kok")
    if cikis="$(osslsigncode verify "${ca_args[@]}" -in "$dll" 2>&1)"; then :; else
        grep -q 'No signature found' <<<"$cikis" && red "$dll carries no Authenticode signature"
        # An unknown issuer is tolerated only once the lock pins the file that passed the full check.
        if [ -n "$kok" ] || [ -z "$kilit_ozet" ] || ! grep -q 'unable to get local issuer certificate' <<<"$cikis"; then
            red "the signature of $dll does not verify$([ -n "$kok" ] && echo " against $kok" || echo " (give Microsoft's code-signing root with --kok)"): $(grep -m1 -E 'Error|error|MISMATCH' <<<"$cikis")"
        fi
    fi
    local su hesap
    su="$(awk '/^Current message digest/ { print $NF }' <<<"$cikis")"
    hesap="$(awk '/^Calculated message digest/ { print $NF }' <<<"$cikis")"
    [ -n "$su" ] && [ "$su" = "$hesap" ] || red "the signature of $dll does not match its contents"
    local imzaci
    imzaci="$(awk '/^Signer.s certificate:/ { t = 1 } t && /Subject:/ { print; exit }' <<<"$cikis")"
    grep -Eq '/O=Microsoft Corporation(/|$)' <<<"$imzaci" ||
        red "$dll is not signed by Microsoft Corporation (signer:${imzaci#*Subject:})"
}

ozet_denetle() {
    local dll="$1" surum="$2" ozet
    ozet="$(sha256sum "$dll" | cut -d' ' -f1)"
    if [ -z "$kilit_ozet" ]; then
        [ -n "$dogrula" ] && red "the lock file $kilit records no SHA-256 yet: run tools/webview2-yukleyici.sh with the package first"
        # First verified fetch: record version and hash in place.
        awk -v s="$surum" -v o="$ozet" '$1 == "surum" { print "surum " s; next } $1 == "sha256" { next } { print } END { print "sha256 " o }' \
            "$kilit" >"$gecici/kilit" && cat "$gecici/kilit" >"$kilit"
        echo "recorded in $kilit: version $surum, sha256 $ozet"
        return
    fi
    [ "$surum" = "$kilit_surum" ] || red "the package is version $surum but the lock file records $kilit_surum"
    [ "$ozet" = "$kilit_ozet" ] ||
        red "SHA-256 of $dll is $ozet but the lock file records $kilit_ozet for version $kilit_surum: not the file that was verified before"
}

if [ -n "$dogrula" ]; then
    [ -f "$dogrula" ] || red "no file at $dogrula"
    pe_denetle "$dogrula"
    imza_denetle "$dogrula"
    ozet_denetle "$dogrula" "$kilit_surum"
    echo "accepted: $dogrula (WebView2Loader.dll $kilit_surum)"
    exit 0
fi

if [ -z "$paket" ]; then
    [ -n "${OV_NUGET_KAYNAK:-}" ] ||
        red "give the Microsoft.Web.WebView2 package (.nupkg) as an argument, or set OV_NUGET_KAYNAK to a NuGet v2 feed address"
    paket="$gecici/Microsoft.Web.WebView2.$kilit_surum.nupkg"
    curl -fsSL -o "$paket" "${OV_NUGET_KAYNAK%/}/package/Microsoft.Web.WebView2/$kilit_surum" ||
        red "could not download Microsoft.Web.WebView2 $kilit_surum"
fi
[ -f "$paket" ] || red "no package at $paket"
unzip -qq -o "$paket" 'build/native/x64/WebView2Loader.dll' '*.nuspec' -d "$gecici/paket" 2>/dev/null || true
dll="$gecici/paket/build/native/x64/WebView2Loader.dll"
[ -f "$dll" ] || red "$paket has no build/native/x64/WebView2Loader.dll (is it the Microsoft.Web.WebView2 package?)"
surum="$(sed -n 's:.*<version>\([^<]*\)</version>.*:\1:p' "$gecici"/paket/*.nuspec 2>/dev/null | head -1)"
[ -n "$surum" ] || red "$paket has no package version (.nuspec)"

pe_denetle "$dll"
imza_denetle "$dll"
ozet_denetle "$dll" "$surum"
mkdir -p "$(dirname "$cikti")"
cp "$dll" "$cikti.tmp" && mv -f "$cikti.tmp" "$cikti"
echo "accepted: $cikti (WebView2Loader.dll from Microsoft.Web.WebView2 $surum)"
