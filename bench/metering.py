"""What bench/measure.py reads of a running process from /proc: its CPU
time, memory and wake-ups.  The memory fields come through the end-to-end
harness's reader (tests/e2e, which bench/measurements.py puts on the import
path).

Python standard library only.
"""

import os
import time

from harness import status_kib

CLK_TCK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """utime + stime of the whole process from /proc/PID/stat, in seconds."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLK_TCK  # fields 14 and 15


def threads_sum(pid, file_name, count):
    """The sum of count(text) over the file /proc/PID/task/TID/file_name of
    every thread; a thread that ends meanwhile counts nothing."""
    total = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/{file_name}") as f:
                total += count(f.read())
        except (OSError, ValueError, IndexError):
            pass
    return total


def run_seconds(pid):
    """Time on CPU of all threads of the process (schedstat, nanoseconds)."""
    return threads_sum(pid, "schedstat", lambda text: int(text.split()[0])) / 1e9


def vm_hwm_kib(pid):
    return status_kib(pid, "VmHWM")["VmHWM"]


def memory_kib(pid):
    """{VmRSS, RssAnon (the heap and other anonymous memory), RssFile} in KiB."""
    return status_kib(pid, "VmRSS", "RssAnon", "RssFile")


def context_switches(pid):
    """Voluntary and involuntary context switches of all threads: each one
    is a wake-up of some thread of the process."""
    return threads_sum(pid, "status", lambda text: sum(
        int(line.split()[1]) for line in text.splitlines() if "ctxt_switches" in line))


class ProcessMeter:
    """CPU time and wake-ups of a process over an interval of wall time."""

    def __init__(self, pid):
        self.pid = pid
        self.wall = time.monotonic()
        self.stat = cpu_seconds(pid)
        self.run = run_seconds(pid)
        self.switches = context_switches(pid)

    def read(self):
        wall = time.monotonic() - self.wall
        stat = cpu_seconds(self.pid) - self.stat
        run = run_seconds(self.pid) - self.run
        switches = context_switches(self.pid) - self.switches
        return {"wall_s": wall, "stat_cpu_s": stat, "stat_percent": 100 * stat / wall,
                "sched_cpu_s": run, "sched_percent": 100 * run / wall,
                "wakeups": {"wall_s": wall, "context_switches": switches,
                            "per_s": switches / wall}}
