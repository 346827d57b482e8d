#!/usr/bin/env python3
"""Writes seeded random answers files for runs of TOLVAN3, one file per case,
for tools/compare-models.sh:

    tools/model_cases.py <folder> [count per source type] [seed]

Every source type (point, flare, area, volume) gets `count` cases, named
<type>_<n>.inp. Between them they use every choice the dialogue offers: rural
and urban, the three meteorology choices (with valid classes and wind speeds),
the automated table and discrete distances (alone, together and neither, with
discrete distances that are table distances and distances the search visits),
simple elevated terrain over one or more passes, complex terrain (ended after
it or continued), building downwash with the regulatory and the alternative
cavity (SS), inversion and shoreline fumigation, the anemometer-height and
mixing-height (N) options of the type line, volume flow rates for the exit
velocity, gas colder than the air, the hard copy, and now and then an answer
the dialogue refuses and asks again.

Area cases mix direction search and fixed angles and several release and
receptor heights."""
import os
import random
import sys

TABLE = [1.0] + [float(d) for d in range(100, 3001, 100)] + \
    [float(d) for d in range(3500, 10001, 500)] + [15000.0, 20000.0, 25000.0, 30000.0,
                                                    40000.0, 50000.0]
MAX_SPEED = {1: 3, 2: 5, 3: 10, 4: 20, 5: 5, 6: 4}


def number(rng, lo, hi, digits=4):
    return f"{rng.uniform(lo, hi):.{digits}g}"


def area_case(rng, i):
    lines = [f"Compared area case {i}"]
    type_line = rng.choice(["A", "A", "A", "AN", "A 20", "A 7.5", "AN 15.0", "a"])
    lines.append(type_line)
    lines.append(rng.choice(["1E-4", "0.001", "2.5E-5", number(rng, 1e-6, 1e-2, 3)]))
    lines.append(rng.choice(["0", "1", "2", "5", "10", number(rng, 0, 40, 3)]))
    larger = rng.choice([10.0, 50.0, 100.0, 200.0, 1000.0, round(rng.uniform(5, 2000), 1)])
    # Not quite 10: ten times a side typed with a few digits can come out
    # above 10 in 32 bits, and the dialogue asks again.
    aspect = rng.choice([1.0, 1.5, 2.0, 4.0, 9.9, round(rng.uniform(1, 9.9), 2)])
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
    lines.append(hard_copy(rng))
    return "\n".join(lines) + "\n"


def hard_copy(rng):
    # A printed copy goes to the file PRN: the runs have no print command.
    return rng.choice(["N", "N", "N", "n", "Y"])


def type_line(rng, letter, cavity_option):
    parts = [letter]
    if rng.random() < 0.3:
        parts.append("N")
    if rng.random() < 0.25:
        parts.append(rng.choice(["7.0", "20", "15.5", "5", "2.0"]))
    if cavity_option and rng.random() < 0.4:
        parts.append("SS")
    line = " ".join(parts)
    if rng.random() < 0.3:
        line = line.replace(" ", "", 1) if len(parts) > 1 else line.lower()
    return line


def met_choice(rng, lines):
    met = rng.choice([1, 1, 2, 3])
    if rng.random() < 0.03:
        lines.append("4")  # not a choice: asked again
    lines.append(str(met))
    if met >= 2:
        cls = rng.randint(1, 6)
        if rng.random() < 0.05:
            lines.append("7")  # not a class: asked again
        lines.append(str(cls))
        if met == 3:
            top = MAX_SPEED[cls]
            if rng.random() < 0.05:
                lines.append(f"{top + 1}")  # too fast for the class: asked again
            lines.append(rng.choice(["1", f"{top}", number(rng, 1, top, 3)]))
    return met


def discrete_distances(rng, lines, n_max):
    for _ in range(rng.randint(1, n_max)):
        r = rng.random()
        if r < 0.4:
            d = rng.choice(TABLE)
        elif r < 0.45:
            d = 150000  # beyond 100 km: asked again
        else:
            d = round(rng.uniform(1, 60000), rng.choice([0, 1]))
        lines.append(f"{d:g}")
    lines.append("0")


def distances(rng, lines, elevated, stack_height, heavy):
    """The automated table and the discrete distances, with a terrain height
    per pass and more passes when the terrain is elevated."""
    auto = rng.random() < 0.7
    discrete = rng.random() < (0.5 if auto else 0.85)
    lines.append("Y" if auto else "N")
    if auto:
        passes = rng.choice([1, 1, 2, 3]) if elevated else 1
        height, low = 0.0, 1.0
        for p in range(passes):
            if elevated:
                height = round(rng.uniform(height, max(height, stack_height * 1.1)), 1)
                lines.append(f"{height:g}")
            top = rng.choice([2000, 5000, 20000] if heavy else [1000, 5000, 20000, 50000])
            lo = rng.choice([1, 10, 100, 500]) if p == 0 else low
            hi = max(lo + 1, top if p == passes - 1 else rng.choice([lo + 500, lo * 3]))
            lines.append(f"{lo:g} {hi:g}")
            low = hi
            if elevated:
                lines.append("Y" if p < passes - 1 else "N")
    lines.append("Y" if discrete else "N")
    if discrete:
        passes = rng.choice([1, 1, 2]) if elevated else 1
        for p in range(passes):
            if elevated:
                lines.append(f"{round(rng.uniform(0, stack_height * 1.1), 1):g}")
            discrete_distances(rng, lines, 3 if heavy else 8)
            if elevated:
                lines.append("Y" if p < passes - 1 else "N")


def building(rng, lines):
    """Downwash question and the building; True when all three are above 0."""
    if rng.random() < 0.45:
        lines.append("N")
        return False
    lines.append("Y")
    hb = rng.choice([10, 20, 25, 40, round(rng.uniform(2, 60), 1)])
    b1 = rng.choice([10, 20, 40, round(rng.uniform(1, 100), 1)])
    b2 = rng.choice([20, 40, 80, round(rng.uniform(1, 200), 1)])
    if rng.random() < 0.05:
        b1 = 0  # a side of 0: no cavity
    lines += [f"{hb:g}", f"{b1:g}", f"{b2:g}"]
    return hb > 0 and b1 > 0 and b2 > 0


def complex_terrain(rng, lines, stack_height):
    """The complex-terrain question and its table; True when the run ends after it."""
    if rng.random() < 0.8:
        lines.append("N")
        return False
    lines.append("Y")
    for _ in range(rng.randint(1, 4)):
        if rng.random() < 0.1:
            lines.append(f"{max(1.0, stack_height * 0.5):.1f} 1000")  # not above the stack
        lines.append(f"{stack_height + rng.uniform(1, 300):.1f} {rng.uniform(100, 40000):.0f}")
    lines.append("0 0")
    ended = rng.random() < 0.4
    lines.append("N" if ended else "Y")
    return ended


def simple_terrain(rng, lines):
    elevated = rng.random() < 0.25
    lines.append("Y" if elevated else "N")
    return elevated


def after_distances(rng, lines, cavity, alternative, rural, stack_height):
    if cavity and alternative:
        lines.append(rng.choice(["Y", "N", "n"]))
        lines.append(rng.choice(["0", "0.3", "-0.3", "0.5", "0.7", number(rng, -1, 1, 2)]))
        lines.append(rng.choice(["0", "0.15", "-0.4", "0.5", number(rng, -1, 1, 2)]))
    if rural and stack_height >= 10.5:
        if rng.random() < 0.5:
            lines.append("N")
        else:
            lines.append("Y")
            if rng.random() < 0.5:
                lines.append("N")
            else:
                lines.append("Y")
                lines.append(rng.choice(["100", "500", "1000", "2500", number(rng, 50, 3000, 4)]))
    elif rural and stack_height >= 9.5:
        raise ValueError("stack height too near the fumigation bound")


def stack_case(rng, i, flare):
    """A point or flare case."""
    lines = [f"Compared {'flare' if flare else 'point'} case {i}"]
    line = type_line(rng, "F" if flare else "P", True)
    lines.append(line)
    alternative = "SS" in line.upper()
    if rng.random() < 0.04:
        lines.append("-1")  # no emission: the questions start over
    lines.append(rng.choice(["1", "10", "100", number(rng, 0.01, 500, 4)]))
    if flare:
        hstk = rng.choice([0, 5, 10, 20, round(rng.uniform(0, 80), 1)])
        hr = rng.choice([1e5, 1e6, 1e7, 5e7, float(number(rng, 1e4, 1e8, 3))])
        # The effective release height decides on fumigation; keep clear of its bound.
        hs = hstk + 4.56e-3 * hr ** 0.478
        if 9.5 <= hs < 10.5:
            hstk += 2
            hs += 2
        lines += [f"{hstk:g}", f"{hr:g}"]
    else:
        hs = rng.choice([0, 5, 15, 30, 50, 100, round(rng.uniform(1, 250), 1)])
        if 9.5 <= hs < 10.5:
            hs = 12
        ds = rng.choice([0.5, 1, 2, 3, 5, round(rng.uniform(0.1, 10), 2)])
        lines += [f"{hs:g}", f"{ds:g}"]
        r = rng.random()
        if r < 0.1:
            lines.append(f"VM={rng.uniform(1, 500):.2f}")
        elif r < 0.2:
            lines.append(f"VF={rng.uniform(1000, 500000):.2f}")
        else:
            lines.append(rng.choice(["5", "10", "15", "20", number(rng, 0.5, 40, 3)]))
        ta = rng.choice([293, 293, 273, round(rng.uniform(250, 310), 1)])
        ts = rng.choice([ta, ta - 5, 350, 400, 450, round(rng.uniform(280, 1200), 1)])
        lines += [f"{ts:g}", f"{ta:g}"]
    lines.append(rng.choice(["0", "0", "1.5", "5", number(rng, 0, 30, 3)]))
    rural = rng.random() < 0.6
    lines.append(rng.choice(["R", "r", "2"] if rural else ["U", "u", "1"]))
    cavity = building(rng, lines)
    if complex_terrain(rng, lines, hs):
        lines.append(hard_copy(rng))
        return "\n".join(lines) + "\n"
    elevated = simple_terrain(rng, lines)
    met = met_choice(rng, lines)
    distances(rng, lines, elevated, hs, heavy=met == 1 and elevated)
    after_distances(rng, lines, cavity, alternative, rural, hs)
    lines.append(hard_copy(rng))
    return "\n".join(lines) + "\n"


def volume_case(rng, i):
    lines = [f"Compared volume case {i}", type_line(rng, "V", False)]
    if rng.random() < 0.04:
        lines.append("0")  # no emission: the questions start over
    lines.append(rng.choice(["1", "10", number(rng, 0.01, 100, 4)]))
    hs = rng.choice([0, 2, 10, 25, round(rng.uniform(0, 100), 1)])
    lines.append(f"{hs:g}")
    lines.append(rng.choice(["1", "2.5", "10", "50", number(rng, 0, 200, 3)]))
    lines.append(rng.choice(["1", "2.5", "10", "50", number(rng, 0, 100, 3)]))
    lines.append(rng.choice(["0", "0", "1.5", number(rng, 0, 20, 3)]))
    lines.append(rng.choice(["R", "U", "r", "u"]))
    elevated = simple_terrain(rng, lines)
    met = met_choice(rng, lines)
    distances(rng, lines, elevated, hs, heavy=met == 1 and elevated)
    lines.append(hard_copy(rng))
    return "\n".join(lines) + "\n"


KINDS = {
    "point": lambda rng, i: stack_case(rng, i, False),
    "flare": lambda rng, i: stack_case(rng, i, True),
    "area": area_case,
    "volume": volume_case,
}


def main():
    folder = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    rng = random.Random(seed)
    os.makedirs(folder, exist_ok=True)
    for kind, make in KINDS.items():
        for i in range(1, count + 1):
            with open(os.path.join(folder, f"{kind}_{i:04d}.inp"), "w") as f:
                f.write(make(rng, i))


if __name__ == "__main__":
    main()
