#!/usr/bin/env bash
# Makes a certificate authority of its own and a server certificate for 127.0.0.1 signed by it,
# for the HTTPS stand-in of the account service. Usage: make_test_certificates.sh <output folder>
# Writes ca.pem, server.pem (the server certificate followed by the authority) and server.key.
set -euo pipefail
out=$1
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=Flumora stand-in authority" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
    -keyout "$work/ca.key" -out "$work/ca.pem" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" -keyout "$work/server.key" -out "$work/server.csr" 2>/dev/null
printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' > "$work/ext"
openssl x509 -req -in "$work/server.csr" -CA "$work/ca.pem" -CAkey "$work/ca.key" -CAcreateserial -days 3650 \
    -extfile "$work/ext" -out "$work/server.crt" 2>/dev/null
cp "$work/ca.pem" "$out/ca.pem"
cat "$work/server.crt" "$work/ca.pem" > "$out/server.pem"
cp "$work/server.key" "$out/server.key"
