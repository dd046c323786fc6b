#!/usr/bin/env bash
# Runs the backend's load benchmarks for SQLite and PostgreSQL side by side: starts a
# throwaway PostgreSQL cluster that flushes to disk as a real one does (tools/postgres-cluster.sh),
# runs the BackendLoad rows of forge_bench against both stores, and stops the cluster.
#   bench/services/backend/run_backend_bench.sh [path/to/forge_bench]
# (default: build/release/bench/forge_bench, built by `cmake --build --preset release`).
set -euo pipefail
cd "$(dirname "$0")/../../.."
bench="${1:-build/release/bench/forge_bench}"
cluster=$(mktemp -d)
trap 'tools/postgres-cluster.sh stop "$cluster"' EXIT
FORGE_BENCH_POSTGRES=$(tools/postgres-cluster.sh start "$cluster" durable)
export FORGE_BENCH_POSTGRES
"$bench" --benchmark_filter=BackendLoad --benchmark_counters_tabular=true
