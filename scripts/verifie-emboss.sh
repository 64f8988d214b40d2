#!/usr/bin/env bash
# Opens every file of a folder (by default Debian's emboss-test data) in the program started
# over the test doubles: each must open or be refused with a French message.
#   bash scripts/verifie-emboss.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
dossier=${1:-/usr/share/EMBOSS/test}
if [[ ! -d "$dossier" ]]; then
    echo "Dossier introuvable : $dossier (paquet emboss-test ?)" >&2
    exit 2
fi
dossier=$(realpath "$dossier")
cmake -S . -B build-test -DTESSIVA_SANITIZE=ON >/dev/null
cmake --build build-test -j"${JOBS:-8}" --target tessiva_verifie_emboss
exec build-test/scripts/emboss/tessiva_verifie_emboss "$dossier"
