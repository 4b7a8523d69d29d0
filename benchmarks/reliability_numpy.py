#!/usr/bin/python3
"""The reliability analysis's model in NumPy, timed beside `vorla --reliability`.

The same limit states on the same inputs as benchmarks/reliability-both-items.vorla.json:
carbonation g = (c - ck) - alphaP * betaE * sqrt(tau), chloride g = Clim - Co * erfc(0.1 c /
(2 sqrt(Dp tau))), c normal, the others lognormal, Pf at every whole year 1 ... 1.5 t. Two NumPy
forms: the margins evaluated on the whole grid (samples x years, in chunks), and the time to
depassivation of each sample counted into the years (the form vorla uses). NumPy has neither
erfc nor its inverse: erfc is the Chebyshev fit of Numerical Recipes (fractional error below
1.2e-7), the inverse the program's own first estimate and correction step.

    /usr/bin/python3 benchmarks/reliability_numpy.py [VORLA] [SAMPLES]

prints the best of three wall times of each and the ratios of NumPy to vorla on one core and
on every core.
"""
import json
import math
import os
import re
import subprocess
import sys
import time

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
FILE = os.path.join(HERE, "reliability-both-items.vorla.json")
CHUNK = 20000


def lognormal(rng, mean, cov, n):
    zeta2 = math.log1p(cov * cov)
    return rng.lognormal(math.log(mean) - 0.5 * zeta2, math.sqrt(zeta2), n)


def erfc(x):
    z = np.abs(x)
    t = 1.0 / (1.0 + 0.5 * z)
    poly = -z * z - 1.26551223 + t * (1.00002368 + t * (0.37409196 + t * (0.09678418 + t * (
        -0.18628806 + t * (0.27886807 + t * (-1.13520398 + t * (1.48851587 + t * (
            -0.82215223 + t * 0.17087277))))))))
    r = t * np.exp(poly)
    return np.where(x >= 0.0, r, 2.0 - r)


def correction():
    """The correction polynomial's coefficients, highest power first, as structure/ierfc.cpp
    holds them: read from there, so that the two cannot differ."""
    with open(os.path.join(HERE, "..", "structure", "ierfc.cpp"), encoding="utf-8") as f:
        source = f.read()
    body = re.search(r"kCorrection\{([^}]*)\}", source).group(1)
    return [float(c) for c in body.replace("\n", " ").split(",") if c.strip()]


CORRECTION = correction()


def ierfc(y):
    """For 0 < y < 1, as the program's inverse erfc."""
    w = 0.916461398268964 - np.log(y)
    u = np.sqrt(w)
    s = (np.log(u) + 0.488826640273108) / w
    t = 1.0 / (u + 0.231729200323405)
    q = 0.269999308670029 - t * 0.0728846765585675
    q = q * t + 0.150689047360223
    q = q * t + 0.116065025341614
    q = q * t + 0.499999303439796
    x = u * (1.0 - s * (s * 0.124610454613712 + 0.5)) - q * t
    t = 3.97886080735226 / (x + 3.97886080735226)
    u = t - 0.5
    p = np.full_like(u, CORRECTION[0])
    for c in CORRECTION[1:]:
        p = p * u + c
    s = p * t - y * np.exp(x * x - 0.12078223763524522)
    return x + s * (x * s + 1.0)


def model():
    with open(FILE, encoding="utf-8") as f:
        d = json.load(f)
    inputs, r = d["inputs"], d["random"]
    return {
        "t": inputs["designLife"],
        "ck": 25.0 if inputs["selChloride"] else 10.0,
        "betaE": [1.0, 1.6][inputs["betaEChoice"]],
        "cover": (r["cover"]["mean"], r["cover"]["sd"]),
        "alphaP": (r["alphaP"]["mean"], r["alphaP"]["cov"]),
        "cLim": (r["cLim"]["mean"], r["cLim"]["cov"]),
        "c0": (r["c0"]["mean"], r["c0"]["cov"]),
        "diffP": (r["diffP"]["mean"], r["diffP"]["cov"]),
    }


def draw(rng, m, n):
    return (rng.normal(m["cover"][0], m["cover"][1], n), lognormal(rng, *m["alphaP"], n),
            lognormal(rng, *m["cLim"], n), lognormal(rng, *m["c0"], n),
            lognormal(rng, *m["diffP"], n))


def on_the_grid(m, samples, seed=1):
    """Both margins at every year for every sample."""
    rng = np.random.default_rng(seed)
    years = np.arange(1, int(1.5 * m["t"]) + 1, dtype=float)
    root = np.sqrt(years)[None, :]
    failed = np.zeros((2, years.size), dtype=np.int64)
    for start in range(0, samples, CHUNK):
        n = min(CHUNK, samples - start)
        c, a, clim, c0, dp = draw(rng, m, n)
        g_carb = (c - m["ck"])[:, None] - (a * m["betaE"])[:, None] * root
        failed[0] += np.count_nonzero(g_carb < 0.0, axis=0)
        z = (0.1 * c / 2.0)[:, None] / np.sqrt(dp[:, None] * years[None, :])
        g_cl = clim[:, None] - c0[:, None] * erfc(z)
        failed[1] += np.count_nonzero(g_cl < 0.0, axis=0)
    return years, failed / samples


def by_time_to_depassivation(m, samples, seed=1):
    """Each sample's time to depassivation, counted into the years."""
    rng = np.random.default_rng(seed)
    years = np.arange(1, int(1.5 * m["t"]) + 1, dtype=float)
    failed = np.zeros((2, years.size), dtype=np.int64)
    for start in range(0, samples, CHUNK * 10):
        n = min(CHUNK * 10, samples - start)
        c, a, clim, c0, dp = draw(rng, m, n)
        ylim = c - m["ck"]
        t_carb = np.where(ylim < 0.0, -np.inf, (ylim / (a * m["betaE"])) ** 2)
        y = clim / c0
        ok = (y > 0.0) & (y < 1.0) & (c > 0.0)
        x = ierfc(np.where(ok, y, 0.5))
        t_cl = np.where(ok, (0.1 * c) ** 2 / (x * x * 4.0 * dp), np.inf)
        for k, tf in enumerate((t_carb, t_cl)):
            # failed at year j when j > tau*: the first such year is searchsorted's right side
            first = np.searchsorted(years, tf, side="right")
            failed[k] += np.cumsum(np.bincount(first, minlength=years.size + 1)[:-1])
    return years, failed / samples


def best_of_three(f):
    best = math.inf
    for _ in range(3):
        start = time.perf_counter()
        out = f()
        best = min(best, time.perf_counter() - start)
    return best, out


def main():
    vorla = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build", "bench",
                                                                 "vorla")
    samples = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000
    m = model()
    cores = os.cpu_count() or 1

    def run_vorla(jobs):
        out = subprocess.run([vorla, "--reliability", FILE, "--samples", str(samples), "--jobs",
                              str(jobs)], check=True, capture_output=True).stdout
        return out.decode().split("\r\n")

    all_cores, rows = best_of_three(lambda: run_vorla(cores))
    one_core, _ = best_of_three(lambda: run_vorla(1))
    grid, (years, pf_grid) = best_of_three(lambda: on_the_grid(m, samples))
    times, (_, pf_times) = best_of_three(lambda: by_time_to_depassivation(m, samples))

    t = m["t"]
    at_t = rows[t].split(",")
    print(f"{samples} samples, carbonation and chloride, Pf at each of {years.size} years")
    print(f"Pf at t = {t}: vorla {float(at_t[1]):.4f} / {float(at_t[3]):.4f}, NumPy grid "
          f"{pf_grid[0][t - 1]:.4f} / {pf_grid[1][t - 1]:.4f}, NumPy tau* "
          f"{pf_times[0][t - 1]:.4f} / {pf_times[1][t - 1]:.4f}")
    print(f"vorla, {cores} cores:          {all_cores * 1000:8.1f} ms")
    print(f"vorla, 1 core:             {one_core * 1000:8.1f} ms")
    for name, seconds in (("NumPy on the grid, 1 core:", grid), ("NumPy by tau*, 1 core:", times)):
        print(f"{name:27}{seconds * 1000:8.1f} ms   ratio to vorla on 1 core "
              f"{seconds / one_core:5.1f}, on {cores} cores {seconds / all_cores:5.1f}")


if __name__ == "__main__":
    main()
