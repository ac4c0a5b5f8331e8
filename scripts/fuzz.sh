#!/usr/bin/env bash
# Builds the fuzz targets of Tests/Fuzz (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a while.
#   scripts/fuzz.sh [seconds] [target...]
# seconds: how long each target runs (default 60); targets: the programs to
# run (default all of them). The targets are part of the test build,
# build-sanitize/, which clang makes (scripts/build.sh --sanitize); this
# builds only them and the libraries they use. There each target keeps the
# inputs it found worth keeping in fuzz/corpus/<target>/ (read again by the
# next run) and the inputs that failed in fuzz/artifacts/<target>/. Seeds
# are the target's files under Tests/Fuzz/corpus/<target>/ and the
# project's own fixtures of that kind.
# Set FUZZ_JOBS to run that many targets at once (default 1), and
# FUZZ_BUILD_JOBS for the build (default: every processor).
# Exits non-zero when a target found a failing input.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true

build=build-sanitize
BUILD_JOBS="${FUZZ_BUILD_JOBS:-$(nproc)}" bash scripts/build.sh --sanitize --target fuzzers

# Every target of Tests/Fuzz by default: one per <Name>Fuzzer.cpp.
targets=("$@")
if ((${#targets[@]} == 0)); then
  for source in Tests/Fuzz/*Fuzzer.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

# The project's fixtures that make good seeds, by target.
fixtures() {
  case "$1" in
    JSONDecodersFuzzer)
      echo VellomarMobile/Resources/SampleData/PreviewCurrentUser.json \
           VellomarMobile/Resources/SampleData/PreviewRecruiters.json \
           VellomarMobile/Resources/SampleData/PreviewUserDashboard.json ;;
    GraphQLAnswerFuzzer)
      echo Tests/VellomarAPI/Operations/Responses/CandidateDetail.json \
           Tests/VellomarAPI/Operations/Responses/CurrentUser.json \
           Tests/VellomarAPI/Operations/Responses/UserTasksByDateRange.json \
           Tests/VellomarAPI/Operations/Responses/QuickSearchAll.json \
           Tests/VellomarAPI/Operations/Responses/UserInterviewsByDateRange.json \
           Tests/VellomarAPI/Operations/Responses/FilteredCalendarByDateRange.json \
           Tests/VellomarAPI/Operations/Responses/CandidatesByName.json \
           Tests/VellomarAPI/Operations/Responses/UpdateUserTaskCompletion.json ;;
    RecordAnswersFuzzer)
      echo Tests/VellomarAPI/Operations/Responses/{Candidate,Contact,Company,Job}{Detail,Documents}.json \
           Tests/VellomarAPI/Operations/Responses/CandidatesByKeyword.json \
           Tests/VellomarAPI/Operations/Responses/Users.json ;;
    TaskAnswersFuzzer)
      echo Tests/VellomarAPI/Operations/Responses/{UserTasksByDateRange,FilteredCalendarByDateRange}.json \
           Tests/VellomarAPI/Operations/Responses/UserInterviewsByDateRange.json \
           Tests/VellomarAPI/Operations/Responses/{Add,Update,Delete}UserTask.json \
           Tests/VellomarAPI/Operations/Responses/UpdateUserTaskCompletion.json ;;
    SearchAnswersFuzzer)
      echo Tests/VellomarAPI/Operations/Responses/QuickSearch{All,Candidates,Contacts,Companies,Jobs}.json \
           Tests/VellomarAPI/Operations/Responses/{Candidates,Contacts,Companies}ByName.json \
           Tests/VellomarAPI/Operations/Responses/JobsByTitle.json ;;
    StringsTableFuzzer) echo VellomarMobile/Resources/en.lproj/Localizable.strings ;;
    SettingsFuzzer) echo VellomarMobile/Resources/Info.json ;;
  esac
}

# Options by target: the text-scanning targets get a cap on the input's
# length, and the targets whose readers report on standard output or error
# have it closed (sanitizer reports still come through).
options() {
  case "$1" in
    HtmlTextFuzzer | LinkDetectionFuzzer) echo -max_len=4096 ;;
    # Poppler reads the whole file; a file name is at most a few hundred bytes.
    PDFDocumentFuzzer) echo -max_len=65536 ;;
    DocumentFileChecksFuzzer) echo -max_len=256 ;;
    GraphQLAnswerFuzzer) echo -max_len=32768 ;;
    # The record publishers print a line for each detail call.
    RecordAnswersFuzzer) echo -max_len=32768 -close_fd_mask=1 ;;
    TaskAnswersFuzzer | SearchAnswersFuzzer) echo -max_len=32768 ;;
    TaskEditorFuzzer) echo -max_len=4096 -close_fd_mask=1 ;;
    StringsTableFuzzer) echo -max_len=40000 -close_fd_mask=2 ;;
    SettingsFuzzer) echo -close_fd_mask=3 ;;
  esac
}

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="suppressions=$PWD/Tests/VellomarMobile/App/desktop-lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

run() {
  local target="$1"
  local corpus="$build/fuzz/corpus/$target" seeds="$build/fuzz/seeds/$target"
  local artifacts="$build/fuzz/artifacts/$target"
  mkdir -p "$corpus" "$seeds" "$artifacts"
  local fixture
  for fixture in $(fixtures "$target"); do cp "$fixture" "$seeds/"; done
  local status=0
  touch "$build/fuzz/$target.started"
  # shellcheck disable=SC2046
  "$build/Tests/Fuzz/$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" $(options "$target") \
    "$corpus" "Tests/Fuzz/corpus/$target" "$seeds" >"$build/fuzz/$target.log" 2>&1 || status=$?
  if ((status == 0)); then
    echo "$target: no finding in ${seconds} s"
  else
    report "$target" "$artifacts" "$status"
  fi
  return "$status"
}

# report <target> <artifacts folder> <status>: what CI's output must show of
# a finding, in one block (the targets run side by side): the failing
# input (its bytes, and the command that runs it again) and the sanitizer's
# or libFuzzer's report with its stack, from the target's log.
report() {
  local target=$1 artifacts=$2 status=$3 log="$build/fuzz/$1.log" input
  {
    echo "=== $target: FAILED (exit $status); full log: $log"
    # The inputs this run found (the folder keeps those of earlier runs).
    for input in $(find "$artifacts" -type f -newer "$build/fuzz/$target.started"); do
      echo "--- input $input ($(stat -c %s "$input") bytes), run again with:"
      echo "    $build/Tests/Fuzz/$target $(options "$target") $input"
      echo "--- its first 512 bytes, base64:"
      head -c 512 "$input" | base64
    done
    echo "--- the report:"
    # From the first line of a sanitizer's or libFuzzer's report on.
    awk '/^==[0-9]+==|runtime error:|^ERROR: libFuzzer|deadly signal|^SUMMARY:/ { on = 1 }
         on { print; if (++n >= 200) exit }' "$log"
    [ -s "$log" ] && ! grep -qE '^==[0-9]+==|runtime error:|^ERROR: libFuzzer|deadly signal' "$log" &&
      tail -n 40 "$log"
    echo "=== $target: end of the finding"
  } | (flock 9; cat) 9>"$build/fuzz/.report-lock"
}

failed=0
running=0
for target in "${targets[@]}"; do
  if ((running >= ${FUZZ_JOBS:-1})); then
    wait -n || failed=1
    running=$((running - 1))
  fi
  run "$target" &
  running=$((running + 1))
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
