#!/usr/bin/env bash
# Brings translations/*.ts up to date with the window's texts (and the tables' marked ones),
# dropping texts that are gone. The command line's texts are not translated: src/cli and
# src/sim stay out.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
"$lupdate" -no-obsolete -locations none src/app src/config src/sheet src/text src/protocol \
    src/files src/ports src/document \
    -ts translations/gsmprog_de.ts translations/gsmprog_pl.ts translations/gsmprog_ru.ts \
    translations/gsmprog_uk.ts
