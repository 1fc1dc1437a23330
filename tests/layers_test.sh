#!/usr/bin/env bash
# Qt and libcups are included only in the platform's implementation folders (platform/painter/
# and the qt/ and cups/ folders of its targets); every other folder of the program, and the
# include folders that the platform gives the layers above, speak the project's own
# vocabulary. Tests and the bare benchmark programs may use Qt directly. The exporter draws the
# sheets without windows.
set -euo pipefail
cd "$1"
# Qt's headers (<QWidget>, <QtGui/QImage>, <qwidget.h>) and libcups's (<cups/cups.h>).
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*(<(Q[A-Za-z]|q[a-z]+\.h)|[<"](Qt[A-Za-z]*/|cups/))'
mapfile -t files < <(find app exporter platform sheets windows -name '*.cpp' -o -name '*.h' |
  sort)
status=0
for file in "${files[@]}"; do
  case "$file" in
    platform/painter/* | platform/*/qt/* | platform/*/cups/*) continue ;;
  esac
  if grep -En "$pattern" "$file" | sed "s|^|$file:|" | grep .; then
    status=1
  fi
done
if [ "$status" -ne 0 ]; then
  echo "Qt or libcups included outside the platform's implementation (above)"
  exit 1
fi
# The exporter prints by calling the sheets, never by clicking a window's button.
if grep -rn 'Click()' exporter | grep .; then
  echo "the exporter clicks a control (above)"
  exit 1
fi
echo "${#files[@]} files checked"
