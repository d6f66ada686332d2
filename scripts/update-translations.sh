#!/usr/bin/env bash
# Brings every catalogue translations/rollwheel_LANG.ts up to date with the
# table of user texts (platform/user_text_table.h) and the package texts
# (desktop/package_texts.h): lupdate adds the new entries unfinished, keeps
# every translation whose English is unchanged, marks those whose English
# changed unfinished and drops the entries the sources no longer have.
# Languages named as arguments (de, pt_BR, ...) get a new catalogue.
#
#   scripts/update-translations.sh [NEW_LANG...]
#
# Then translate the unfinished entries (linguist translations/rollwheel_LANG.ts);
# the catalogues' test names each one left.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
if [ ! -x "$lupdate" ]; then
  echo "update-translations.sh: no $lupdate: scripts/install-deps.sh run installs it" >&2
  exit 1
fi
sources=(platform/user_text_table.h desktop/package_texts.h)

shopt -s nullglob
catalogues=(translations/rollwheel_*.ts)
for language in "$@"; do
  catalogues+=("translations/rollwheel_$language.ts")
done
for ts in "${catalogues[@]}"; do
  language=$(basename "$ts" .ts)
  language=${language#rollwheel_}
  # No source locations: a line added to the table would otherwise change
  # every entry below it in every catalogue.
  "$lupdate" -silent -no-obsolete -locations none -target-language "$language" \
             "${sources[@]}" -ts "$ts"
done
echo "updated ${#catalogues[@]} catalogues"
