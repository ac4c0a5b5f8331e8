#!/usr/bin/env bash
# Drives `vellomar --sample documents` in a real window on its own Xvfb
# display with real X input (xdotool): the Documents tab with a document of
# every kind; the sample PDF opened in the document viewer and drawn page by
# page (each page's coloured band counted on the screenshot, the later pages
# after scrolling with the wheel); the add-document menu, the file picker
# sheet over a home folder of the test's own and the add-document form for
# a file of exactly the size limit, with a document type chosen in the
# selector; and a file one byte too large refused. Each step is checked by
# what the sample reports, and a screenshot is kept at every step.
#   documents-under-xvfb.sh <vellomar> <scratch folder>
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail
app=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/home/Documents"
log=$scratch/app.log
wait_seconds=40
source "$(dirname "$0")/xvfb-test-helpers.sh"
require_tools Xvfb xdotool import

# The picker browses this home: its Documents folder holds a file of
# exactly the upload limit, one a byte larger and one of another type.
truncate -s 26214400 "$scratch/home/Documents/report.pdf"
truncate -s 26214401 "$scratch/home/Documents/big.pdf"
printf 'notes' >"$scratch/home/Documents/notes.txt"

count() { grep -cx -- "documents: $1" "$log" || true; }
more_than() { [ "$(count "$1")" -gt "$2" ]; }
reported() { grep -qx -- "documents: $1" "$log"; }

start_xvfb
HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config \
  "$app" --sample documents --scale 1 >"$log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Vellomar$' | head -1)
[ -n "$window" ] || fail "no window named Vellomar"
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"

# Where a text is drawn, window points, as last told before the latest
# "settled"; the one nearest to `near_y` when given.
at() {  # text [near_y]
  awk -v text="$1" -v near="${2:-}" '
    /^documents: settled$/ { best = pending; pending = ""; next }
    /^documents: at [0-9]+ [0-9]+ / {
      line = $0; sub(/^documents: at [0-9]+ [0-9]+ /, "", line)
      if (line != text) next
      d = (near == "") ? 0 : ($4 - near) * ($4 - near)
      if (pending == "" || d < pd) { pending = $3 " " $4; pd = d }
    }
    END { print best }' "$log"
}
click() { xdotool mousemove --sync "$1" "$2" click 1; }
click_text() {  # text [near_y]
  local place
  place=$(at "$@")
  [ -n "$place" ] || fail "no place told for \"$1\""
  # shellcheck disable=SC2086
  click $place
}
shoot() { import -window root -crop 390x844+0+0 +repage "$scratch/$1.png"; }
settle_after() {  # what, command...
  local what=$1 settled
  shift
  settled=$(count settled)
  "$@"
  wait_until "$what at rest" more_than settled "$settled"
}
# Pixels of the screenshot within a small distance of a colour (#rrggbb).
colour_count() {  # shot colour
  convert "$scratch/$1.png" -fuzz 6% -fill black +opaque "$2" -fill white -opaque "$2" \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

wait_until "the documents" reported "documents 6"
wait_until "the tab at rest" more_than settled 0
for text in "Sample_Resume.pdf" "Expired" "Expires" "Portfolio_Cover.png" "Interview_Notes.txt"; do
  wait_until "\"$text\" on the tab" test -n "$(at "$text")"
done
shoot documents-tab

# The PDF, drawn page by page: the first page's blue band shows at once;
# the wheel brings the second (orange) and third (green) pages.
settle_after "the viewer" click_text "Sample_Resume.pdf"
wait_until "the PDF drawn" reported "finished Sample_Resume.pdf pages 3"
sleep 1
shoot pdf-page-1
[ "$(colour_count pdf-page-1 '#296bd9')" -gt 2000 ] || fail "the first page's band is not drawn"
for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do xdotool click 5; sleep 0.1; done
sleep 2
shoot pdf-page-2
[ "$(colour_count pdf-page-2 '#d95429')" -gt 2000 ] || fail "the second page's band is not drawn"
for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do xdotool click 5; sleep 0.1; done
sleep 2
shoot pdf-page-3
[ "$(colour_count pdf-page-3 '#339e54')" -gt 2000 ] || fail "the third page's band is not drawn"
settle_after "the tab again" click_text "Done"

# Adding a document: the menu, the picker sheet, the form for report.pdf.
settle_after "the add-document menu" click_text "Add Document"
shoot add-document-menu
settle_after "the file picker" click_text "Browse Files"
wait_until "the picker's files" test -n "$(at "report.pdf")"
[ -n "$(at "big.pdf")" ] || fail "the picker lists no big.pdf"
shoot file-picker
settle_after "the add-document form" click_text "report.pdf"
wait_until "the file checked" reported "form report.pdf valid"
wait_until "the form at rest" test -n "$(at "Document Type")"
shoot add-document-form
settle_after "the document types" click_text "Select document type"
shoot document-types
settle_after "the chosen type" click_text "Cover Letter"
wait_until "the type reported" reported "type Cover Letter"
wait_until "the type in the field" test -n "$(at "Cover Letter")"
shoot add-document-type-chosen
settle_after "the tab after Cancel" click_text "Cancel"
wait_until "the form closed" reported "form closed"

# One byte over the limit: the form gives way to the size notice.
settle_after "the add-document menu" click_text "Add Document"
settle_after "the file picker" click_text "Browse Files"
wait_until "the picker's files" test -n "$(at "big.pdf")"
settle_after "the refused file" click_text "big.pdf"
wait_until "the file refused" reported "form big.pdf too-large"
shoot add-document-too-large

kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the app ended with $status"
echo "showed the documents, a PDF page by page, the picker and the form; the screenshots are in $scratch"
