#!/usr/bin/env python3
"""Writes seeded random answers files for area-source runs of TOLVAN3, one
file per case, for tools/compare-models.sh:

    tools/area_cases.py <folder> [count] [seed]

The cases mix rural and urban settings, direction search and fixed angles,
the three meteorology choices (with valid classes and wind speeds), the
automated table and discrete distances (alone and together, with discrete
distances that are table distances and distances the search visits), several
release and receptor heights, the anemometer-height and mixing-height options
of the type line, and now and then an answer the dialogue asks again."""
import os
import random
import sys

TABLE = [1.0] + [float(d) for d in range(100, 3001, 100)] + \
    [float(d) for d in range(3500, 10001, 500)] + [15000.0, 20000.0, 25000.0, 30000.0,
                                                    40000.0, 50000.0]
MAX_SPEED = {1: 3, 2: 5, 3: 10, 4: 20, 5: 5, 6: 4}


def number(rng, lo, hi, digits=4):
    return f"{rng.uniform(lo, hi):.{digits}g}"


def case(rng, i):
    lines = [f"Compared area case {i}"]
    type_line = rng.choice(["A", "A", "A", "AN", "A 20", "A 7.5", "AN 15.0", "a"])
    lines.append(type_line)
    lines.append(rng.choice(["1E-4", "0.001", "2.5E-5", number(rng, 1e-6, 1e-2, 3)]))
    lines.append(rng.choice(["0", "1", "2", "5", "10", number(rng, 0, 40, 3)]))
    larger = rng.choice([10.0, 50.0, 100.0, 200.0, 1000.0, round(rng.uniform(5, 2000), 1)])
    aspect = rng.choice([1.0, 1.5, 2.0, 4.0, 10.0, round(rng.uniform(1, 10), 2)])
    if rng.random() < 0.05:
        # A ratio beyond 10: the dialogue asks for both sides again.
        lines += [f"{larger:g}", f"{larger / 12:.4g}"]
    smaller = larger / aspect
    if rng.random() < 0.5:
        larger, smaller = smaller, larger  # the dialogue orders them
    lines += [f"{larger:g}", f"{smaller:.6g}"]
    lines.append(rng.choice(["0", "0", "0", "1.5", "2", "10", number(rng, 0, 20, 3)]))
    lines.append(rng.choice(["R", "U", "r", "u"]))
    search = rng.random() < 0.5
    lines.append("Y" if search else "N")
    if not search:
        lines.append(rng.choice(["0", "30", "45", "90", "-20", number(rng, -90, 90, 3)]))
    met = rng.choice([1, 2, 3])
    lines.append(str(met))
    if met >= 2:
        cls = rng.randint(1, 6)
        lines.append(str(cls))
        if met == 3:
            top = MAX_SPEED[cls]
            lines.append(rng.choice(["1", f"{top}", number(rng, 1, top, 3)]))
    # Full meteorology with a direction search over a long table takes a
    # while: keep such tables shorter.
    heavy = search and met == 1
    auto = rng.random() < 0.75
    discrete = not auto or rng.random() < 0.7
    lines.append("Y" if auto else "N")
    if auto:
        lo = rng.choice([1, 1, 10, 50, 100, 500])
        hi = rng.choice([2000, 5000, 20000] if heavy else [1000, 5000, 20000, 50000, 100000])
        lines.append(f"{lo} {hi}")
    lines.append("Y" if discrete else "N")
    if discrete:
        n = rng.randint(1, 4 if heavy else 8)
        for _ in range(n):
            r = rng.random()
            if r < 0.5:
                d = rng.choice(TABLE)
            elif r < 0.6:
                d = round(rng.uniform(0.1, 1.0), 2)
            else:
                d = round(rng.uniform(1, 30000), rng.choice([0, 1]))
            lines.append(f"{d:g}")
        lines.append("0")
    lines.append("N")  # no hard copy
    return "\n".join(lines) + "\n"


def main():
    folder = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    rng = random.Random(seed)
    os.makedirs(folder, exist_ok=True)
    for i in range(1, count + 1):
        with open(os.path.join(folder, f"case_{i:03d}.inp"), "w") as f:
            f.write(case(rng, i))


if __name__ == "__main__":
    main()
