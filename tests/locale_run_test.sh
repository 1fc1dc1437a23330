#!/usr/bin/env bash
# Runs test programs under a locale whose numbers take a decimal comma, as a user's may: the
# program's own number texts and option parsing must not follow it ("360.7", never "360,7").
# Usage: locale_run_test.sh <locale> <test program>...
set -euo pipefail
locale=${1:?usage: locale_run_test.sh <locale> <test program>...}
shift
point=$(LC_ALL=$locale locale decimal_point 2>/dev/null || true)
if [ "$point" != , ]; then
  echo "FAIL: the locale $locale is not generated or has no decimal comma (./test.sh generates it)" >&2
  exit 1
fi
failures=0
for program in "$@"; do
  if ! LANG=$locale LC_ALL=$locale QT_QPA_PLATFORM=offscreen "$program" --gtest_brief=1; then
    echo "FAIL: $(basename "$program") under $locale" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "$# test programs pass under $locale"
