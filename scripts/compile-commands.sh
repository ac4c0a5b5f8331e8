# Sourced by the scripts that run the preprocessor over a build folder's
# sources (header-readers.sh, header-lines.sh).
#   compile_command_list <build folder> <file prefix> <list file>
# writes one line per source whose path starts with the prefix: its folder,
# its path and its command with the object, the compiler cache and a
# precompiled header's binary left out (so that a precompiled header's text
# is read as the compiler reads it). It refuses a folder that compiles unity
# batches: configure one with -DVELLOMAR_UNITY=OFF.
compile_command_list() {
  local build=$1 prefix=$2 list=$3
  local commands="$build/compile_commands.json"
  [ -f "$commands" ] || { echo "no $commands: configure the folder first" >&2; return 2; }
  if grep -q '\.unity/batch_' "$commands"; then
    echo "$build compiles unity batches: configure one with -DVELLOMAR_UNITY=OFF" >&2
    return 2
  fi
  jq -r --arg p "$prefix" '.[] | select(.file | startswith($p) and endswith(".cpp")) |
         [.directory, .file, (.command
           | sub("^.*?ccache "; "")
           | sub(" -o [^ ]+"; "")
           | sub(" -c [^ ]+"; "")
           | sub(" -Xclang -include-pch -Xclang [^ ]+"; ""))] | @tsv' "$commands" >"$list"
}
