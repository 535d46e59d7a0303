#!/usr/bin/env bash
# Runs a command beside a throw-away PostgreSQL: a cluster made in a temporary folder, started on
# a free loopback port (as the postgres user when run as root), named to the command in
# MISTVALE_TEST_POSTGRES, and stopped and removed when the command ends.
# Usage: with-postgres.sh COMMAND [ARGUMENT...]
set -euo pipefail
(($#)) || { echo "usage: with-postgres.sh COMMAND [ARGUMENT...]" >&2; exit 2; }

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[[ -x $bin/initdb ]] || { echo "with-postgres: PostgreSQL is not installed" >&2; exit 2; }

work=$(mktemp -d /tmp/mistvale-postgres-XXXXXX)
chmod 755 "$work"
as_owner=()
if ((EUID == 0)); then
  # PostgreSQL will not run as root.
  chown postgres: "$work"
  as_owner=(runuser -u postgres --)
fi
stop() {
  "${as_owner[@]}" "$bin/pg_ctl" -D "$work/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap stop EXIT

"${as_owner[@]}" "$bin/initdb" -D "$work/data" -U postgres -A trust --no-sync >"$work/initdb.log" 2>&1 ||
  { cat "$work/initdb.log" >&2; exit 1; }

# A port that another program may take in the meantime: try again with another one.
for attempt in 1 2 3 4 5 6 7 8 9 10; do
  port=$((20000 + RANDOM % 40000))
  if "${as_owner[@]}" "$bin/pg_ctl" -D "$work/data" -l "$work/server.log" -w -t 60 \
    -o "-p $port -k $work -c listen_addresses=127.0.0.1 -c max_connections=400 -c fsync=on" \
    start >/dev/null; then
    export MISTVALE_TEST_POSTGRES="postgresql://postgres@127.0.0.1:$port/postgres"
    echo "PostgreSQL for the tests on 127.0.0.1:$port"
    "$@"
    exit
  fi
done
cat "$work/server.log" >&2
echo "with-postgres: PostgreSQL did not start" >&2
exit 1
