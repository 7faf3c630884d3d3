#!/usr/bin/env bash
# Writes the sample reports with the program's own generators, then opens each in chromium.
#   run-browser-check.sh <sample writer> <folder>
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
writer=$1
folder=$2

# 77: CTest reports the check as skipped, with this line, rather than passed or failed.
if [[ ! -d $HERE/node_modules/playwright-core ]]; then
  echo "browser check skipped: $HERE/node_modules is missing; scripts/setup installs it (npm ci)" >&2
  exit 77
fi

# playwright-core runs on node 20 or later (Debian 12's own node is 18).
node_major=$(node -p 'process.versions.node.split(".")[0]' 2>/dev/null || echo 0)
if ((node_major < 20)); then
  echo "browser check skipped: node 20 or later is needed, this machine has $(node --version 2>/dev/null || echo none)" >&2
  exit 77
fi

rm -rf "$folder"
mkdir -p "$folder"
"$writer" "$folder"
PLEXA_REPORT_FOLDER="$folder" node --test --test-reporter=tap "$HERE/report_browser.test.mjs"
