#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests and the benchmarks: made in the given folder,
# owned by an unprivileged user (initdb and the server refuse to run as root), listening only on
# 127.0.0.1 at a free port, with trust authentication for the one user "forge".
#   tools/postgres-cluster.sh start FOLDER [durable]   prints the cluster's address,
#                                                      postgresql://forge@127.0.0.1:PORT/forge
#   tools/postgres-cluster.sh stop FOLDER
# Without "durable" the cluster does not flush to disk (fsync off): the tests kill the backend
# server, never PostgreSQL, so only the benchmarks need the real cost of a commit.
set -euo pipefail
command="${1:?start or stop}"
folder="${2:?folder}"
mode="${3:-fast}"

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [[ -z "$bindir" ]]; then
  echo "postgres-cluster: PostgreSQL is not installed (apt-get install postgresql)" >&2
  exit 1
fi
owner=$(id -un)
if ((EUID == 0)); then
  owner=nobody
  id postgres >/dev/null 2>&1 && owner=postgres
fi
as_owner() {
  if ((EUID == 0)); then runuser -u "$owner" -- "$@"; else "$@"; fi
}

# True when nothing accepts connections on the port.
port_is_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

start() {
  mkdir -p "$folder"
  ((EUID == 0)) && chown "$owner" "$folder"
  as_owner "$bindir/initdb" -D "$folder/data" -U forge --auth=trust --no-locale -E UTF8 >"$folder/initdb.log" 2>&1 || {
    cat "$folder/initdb.log" >&2
    exit 1
  }
  local settings="-c listen_addresses=127.0.0.1 -c unix_socket_directories=$folder -c max_connections=400"
  [[ "$mode" == durable ]] || settings+=" -c fsync=off -c synchronous_commit=off -c full_page_writes=off"
  local port attempt
  for attempt in $(seq 1 20); do
    port=$((20000 + RANDOM % 40000))
    port_is_free "$port" || continue
    if as_owner "$bindir/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 30 \
      -o "$settings -c port=$port" start >/dev/null; then
      as_owner "$bindir/createdb" -h 127.0.0.1 -p "$port" -U forge forge
      echo "postgresql://forge@127.0.0.1:$port/forge"
      return 0
    fi
  done
  echo "postgres-cluster: the server did not start; see $folder/server.log" >&2
  exit 1
}

stop() {
  [[ -d "$folder/data" ]] && as_owner "$bindir/pg_ctl" -D "$folder/data" -m fast -w stop >/dev/null
  rm -rf "$folder"
}

case "$command" in
  start) start ;;
  stop) stop ;;
  *) echo "postgres-cluster: start or stop" >&2; exit 2 ;;
esac
