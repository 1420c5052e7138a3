#!/usr/bin/env bash
# Fails on any finding of shellcheck in a shell script of the project: ./run, ./test,
# .ci/run and every *.sh. A script sourced through a path shellcheck cannot work out names it
# in a "# shellcheck source=" line (relative to the script's folder); a finding is fixed, or
# disabled on its own line with the reason beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t arquivos < <(git ls-files -co --exclude-standard -- run test .ci/run '*.sh')
[ ${#arquivos[@]} -eq 0 ] && exit 0
if ! shellcheck --external-sources --source-path=SCRIPTDIR "${arquivos[@]}"; then
    echo "O shellcheck achou problemas nos scripts acima: corrija-os." >&2
    exit 1
fi
