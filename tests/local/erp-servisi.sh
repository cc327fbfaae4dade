#!/bin/sh
# Test fixture: "baslat DIR" makes a test CA and a certificate for localhost (once per build
# folder), trusts the CA system-wide when run as root (libcurl and new Wine prefixes read the
# system store), and starts the test ERP service; "durdur DIR" stops it and withdraws the CA.
# "baslat DIR NAME" also puts the host name NAME into the certificate (for tests that reach the
# service under the product's own host name through a proxy).
set -eu
komut=$1
dir=$2
ek_ad=${3:-}
ca_sistem=/usr/local/share/ca-certificates/orvika-test-ca.crt
case "$komut" in
baslat)
    mkdir -p "$dir"
    if [ ! -f "$dir/ca.crt" ]; then
        openssl req -x509 -newkey rsa:2048 -nodes -days 30 -subj "/CN=ORVIKA test CA" \
            -keyout "$dir/ca.key" -out "$dir/ca.crt" >/dev/null 2>&1
        openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" -keyout "$dir/sunucu.key" -out "$dir/sunucu.csr" >/dev/null 2>&1
        printf 'subjectAltName=DNS:localhost,IP:127.0.0.1%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' "${ek_ad:+,DNS:$ek_ad}" >"$dir/ek.cnf"
        openssl x509 -req -in "$dir/sunucu.csr" -CA "$dir/ca.crt" -CAkey "$dir/ca.key" -CAcreateserial -days 30 \
            -extfile "$dir/ek.cnf" -out "$dir/sunucu.crt" >/dev/null 2>&1
    fi
    rm -f "$dir/guvenilir" "$dir/port" "$dir/istekler.jsonl"
    if [ "$(id -u)" -eq 0 ] && [ -d /usr/local/share/ca-certificates ] && command -v update-ca-certificates >/dev/null; then
        cp "$dir/ca.crt" "$ca_sistem"
        update-ca-certificates >/dev/null 2>&1 && touch "$dir/guvenilir"
    fi
    node "$(dirname "$0")/erp_servisi.mjs" "$dir" </dev/null >"$dir/servis.log" 2>&1 &
    echo $! >"$dir/servis.pid"
    i=0
    while [ ! -s "$dir/port" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    [ -s "$dir/port" ]
    ;;
durdur)
    [ -f "$dir/servis.pid" ] && kill "$(cat "$dir/servis.pid")" 2>/dev/null || true
    rm -f "$dir/servis.pid"
    if [ -f "$ca_sistem" ] && [ "$(id -u)" -eq 0 ]; then
        rm -f "$ca_sistem"
        update-ca-certificates --fresh >/dev/null 2>&1 || true
    fi
    ;;
esac
