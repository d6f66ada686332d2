#!/usr/bin/env python3
"""Histograms of the frame periods, one panel a frame interval, for
bench/measure.py: reads {interval_ms: [periods in ms]} as JSON on stdin and
writes the PNG named on the command line.

Usage: python3 bench/plot_periods.py OUT.png < periods.json
"""

import json
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402  (after choosing the backend)


def main():
    periods = json.load(sys.stdin)
    figure, axes = plt.subplots(1, len(periods), figsize=(8, 4), dpi=100)
    figure.suptitle("Frame periods of the real control panel under Xvfb")
    for ax, (interval, values) in zip(axes, sorted(periods.items(), key=lambda i: int(i[0]))):
        interval = int(interval)
        # Outliers beyond the axis are counted in its end bins.
        low, high = interval - 4, interval + 6
        ax.hist([min(max(v, low), high) for v in values], bins=40, range=(low, high))
        ax.axvline(interval, color="grey", linestyle="--", label="the interval")
        ax.axvline(statistics.median(values), color="red", label="the median")
        ax.set_title(f"{interval} ms per frame ({len(values) + 1} frames)", fontsize=10)
        ax.set_xlabel("frame period (ms)")
        ax.set_ylabel("frames")
        ax.legend(fontsize=8)
    figure.tight_layout()
    figure.savefig(sys.argv[1])


if __name__ == "__main__":
    main()
