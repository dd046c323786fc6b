#!/usr/bin/env bash
# Fails when a source file includes a header of a folder it may not include
# (tools/include-levels.txt), or lives in a folder the table does not name.
#   tools/check-includes.sh   (from anywhere; prints one line per offence)
set -euo pipefail
cd "$(dirname "$0")/.."
roots=(engine platform framework game app services)
present=()
for root in "${roots[@]}"; do [[ -d "$root" ]] && present+=("$root"); done

find "${present[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 grep -H '^#include "' |
  awk -v table=tools/include-levels.txt '
    BEGIN {
      level = 0
      while ((getline line < table) > 0) {
        if (line ~ /^#/ || line ~ /^[ \t]*$/) continue
        level++
        split(line, halves, ":")
        n = split(halves[1], units, " ")
        for (i = 1; i <= n; i++) {
          unitLevel[units[i]] = level
          if (2 in halves) restricted[units[i]] = " " halves[2] " "
        }
        delete halves
      }
      offences = 0
    }
    # The unit of a folder: an exact line entry, else the nearest "x/**" above it.
    function unitOf(dir,    probe) {
      if (dir in unitLevel) return dir
      for (probe = dir; probe != ""; probe = parent(probe))
        if ((probe "/**") in unitLevel) return probe "/**"
      return ""
    }
    function parent(path) { return sub(/\/[^\/]*$/, "", path) ? path : "" }
    function folderOf(path) { return sub(/\/[^\/]*$/, "", path) ? path : "." }
    {
      file = substr($0, 1, index($0, ":") - 1)
      target = $0; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
      if (target !~ /^(engine|platform|framework|game|app|services)\//) next
      own = unitOf(folderOf(file))
      if (own == "") { print file ": its folder is not in " table; offences++; next }
      other = unitOf(folderOf(target))
      if (other == "" || other == own) next
      allowed = unitLevel[other] < unitLevel[own] &&
                (!(own in restricted) || index(restricted[own], " " other " ") > 0)
      if (!allowed) { print file ": may not include " target; offences++ }
    }
    END {
      if (offences) { print offences " include(s) against " table; exit 1 }
    }'
