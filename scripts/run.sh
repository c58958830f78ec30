#!/usr/bin/env bash
# Installs what is missing, builds the app and starts it in a phone-sized window.
# Unless the maker's service addresses are given (FLUMORA_MAKER_SERVICE_URL,
# FLUMORA_PRODUCT_SERVICE_URL, FLUMORA_ACCOUNT_SERVICE_URL, or their build-time settings), it starts the stand-in for the
# maker's web services on 127.0.0.1, with the account service over HTTPS under a certificate
# authority made for this machine, and points the app at it. The stand-in keeps its accounts,
# received uploads and relayed e-mails in build/dev/maker-standin/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev
cmake --build --preset dev -j "$(nproc)" --target flumora flumora_maker_standin

given=${FLUMORA_MAKER_SERVICE_URL:-}${FLUMORA_PRODUCT_SERVICE_URL:-}${FLUMORA_ACCOUNT_SERVICE_URL:-}
if grep -Eq '^FLUMORA_SETTING_(maker|product|account)ServiceUrl:STRING=.+' build/dev/CMakeCache.txt; then
    given=build-time
fi
if [ -z "$given" ]; then
    data=build/dev/maker-standin
    tls=$data/tls
    [ -f "$tls/server.pem" ] || bash tools/make_test_certificates.sh "$tls"
    ports=$data/ports
    rm -f "$ports"
    mkdir -p "$data"
    build/dev/tools/flumora_maker_standin --data "$data" --cert "$tls/server.pem" --key "$tls/server.key" \
        --ports-file "$ports" >"$data/standin.log" 2>&1 &
    standin=$!
    trap 'kill "$standin" 2>/dev/null || true' EXIT
    for _ in $(seq 50); do [ -f "$ports" ] && break; sleep 0.1; done
    [ -f "$ports" ] || { echo "The stand-in did not start; see $data/standin.log" >&2; exit 1; }
    http=$(sed -n 's/^http=//p' "$ports")
    https=$(sed -n 's/^https=//p' "$ports")
    export FLUMORA_MAKER_SERVICE_URL=http://127.0.0.1:$http
    export FLUMORA_PRODUCT_SERVICE_URL=http://127.0.0.1:$http
    export FLUMORA_ACCOUNT_SERVICE_URL=https://127.0.0.1:$https
    export FLUMORA_TRUSTED_CA=$PWD/$tls/ca.pem
    echo "Maker stand-in: $FLUMORA_MAKER_SERVICE_URL, account service $FLUMORA_ACCOUNT_SERVICE_URL ($data)"
    build/dev/src/flumora "$@"
else
    exec build/dev/src/flumora "$@"
fi
