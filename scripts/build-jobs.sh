#!/usr/bin/env bash
# Prints how many compile jobs to run at once: the cores, but no more than one per 3 GB of
# memory, since sanitized JUCE translation units take several GB each to compile.
mem_gb=$(awk '/MemTotal/ { print int($2 / 1048576) }' /proc/meminfo)
jobs=$(nproc)
[ "$jobs" -gt $((mem_gb / 3)) ] && jobs=$((mem_gb / 3))
[ "$jobs" -ge 1 ] || jobs=1
echo "$jobs"
