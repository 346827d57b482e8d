#!/usr/bin/env python3
"""Reads the built user manual back with libchm's extract_chmLib, a reader
that has nothing to do with the compiler, and checks it.

    manual_test.py read MANUAL_PATH PROGRAM_DIR
        the file is where the program opens it, under the program's own name;
        every page of the table of contents and the index is in it; every
        link between its pages and every picture resolves, anchors included;
        every page is in the code page it declares.
    manual_test.py quotes MANUAL_PATH PROGRAM_DIR FRONTEND_SOURCE_DIR
        every caption (class "ui") and message (class "msg") the manual
        quotes is a text the program holds: a string literal of its sources;
        and every message of the program (a literal in Chinese that ends in
        an exclamation or question mark) is quoted as a message.
    manual_test.py example MANUAL_PATH PROGRAM_DIR EXAMPLE_RUN PROJECT
        the figures of the example pages (elements with data-figure) are the
        ones the program's main run of the example project shows.

MANUAL_PATH is the program that prints where the program in PROGRAM_DIR
looks for the manual (the same function the menu 帮助 calls).
"""
import html
import html.parser
import os
import re
import subprocess
import sys
import tempfile
import urllib.parse

failures = []


def fail(text):
    failures.append(text)


def manual_file(manual_path, program_dir):
    return subprocess.run([manual_path, program_dir], check=True, capture_output=True,
                          text=True).stdout.rstrip("\n")


def extract(chm, into):
    run = subprocess.run(["extract_chmLib", chm, into], capture_output=True, text=True,
                         errors="replace")
    if run.returncode != 0:
        sys.exit("extract_chmLib failed on %s:\n%s%s" % (chm, run.stdout, run.stderr))
    files = {}
    for root, _, names in os.walk(into):
        for name in names:
            rel = os.path.relpath(os.path.join(root, name), into).replace(os.sep, "/")
            files[rel] = os.path.join(root, name)
    return files


def user_files(files):
    # The files of the manual itself, not the compiler's own records.
    return {k: v for k, v in files.items() if not k.startswith(("#", "$", "::", "_#_"))}


class Page(html.parser.HTMLParser):
    """Links, pictures, anchors, sitemap entries and marked texts of a page."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.links, self.images, self.anchors = [], [], set()
        self.sitemap, self.charset = [], None
        self.marked = []  # (class, attributes, text)
        self._open = []  # stack of [tag, class, attrs, text] of marked elements
        self._object = None

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        for key in ("id", "name"):
            if tag != "param" and a.get(key):
                self.anchors.add(a[key])
        if tag == "a" and a.get("href"):
            self.links.append(a["href"])
        if tag == "img":
            self.images.append(a.get("src", ""))
        if tag == "meta" and "charset=" in (a.get("content") or ""):
            self.charset = a["content"].split("charset=")[1].strip().lower()
        if tag == "object" and a.get("type") == "text/sitemap":
            self._object = {}
        if tag == "param" and self._object is not None:
            self._object[a.get("name", "")] = a.get("value", "")
        classes = (a.get("class") or "").split()
        for c in ("ui", "msg"):
            if c in classes:
                self._open.append([tag, c, a, ""])
        if "data-figure" in a and not any(c in classes for c in ("ui", "msg")):
            self._open.append([tag, "figure", a, ""])
        elif "data-figure" in a:
            self._open[-1][1] = "figure+" + self._open[-1][1]

    def handle_endtag(self, tag):
        if tag == "object" and self._object is not None:
            self.sitemap.append(self._object)
            self._object = None
        if self._open and self._open[-1][0] == tag:
            _, c, a, text = self._open.pop()
            for kind in c.split("+"):
                self.marked.append((kind, a, text))
            for outer in self._open:
                outer[3] += text

    def handle_data(self, data):
        if self._open:
            self._open[-1][3] += data


def parse(path, codec):
    with open(path, "rb") as f:
        raw = f.read()
    try:
        text = raw.decode(codec)
    except UnicodeDecodeError as e:
        fail("%s is not in %s: %s" % (path, codec, e))
        text = raw.decode(codec, errors="replace")
    page = Page()
    page.feed(text)
    page.close()
    return page


def read_back(chm, into):
    files = extract(chm, into)
    mine = user_files(files)
    return files, mine


def check_read(manual_path, program_dir):
    chm = manual_file(manual_path, program_dir)
    if not os.path.isfile(chm):
        sys.exit("no manual where the program opens it: %s" % chm)
    with tempfile.TemporaryDirectory() as tmp:
        _, mine = read_back(chm, tmp)
        hhc = [k for k in mine if k.endswith(".hhc")]
        hhk = [k for k in mine if k.endswith(".hhk")]
        if len(hhc) != 1 or len(hhk) != 1:
            sys.exit("expected one table of contents and one index, found %s and %s" % (hhc, hhk))
        pages = {k: parse(v, "gb2312") for k, v in mine.items() if k.endswith(".html")}
        if not pages:
            sys.exit("the manual holds no page")
        listed = set()
        for name in hhc + hhk:
            entries = parse(mine[name], "gb2312").sitemap
            if not entries:
                fail("%s lists nothing" % name)
            for e in entries:
                local = e.get("Local", "").split("#")[0]
                if not e.get("Name", "").strip():
                    fail("%s: an entry without a title (%s)" % (name, local))
                if local not in pages:
                    fail("%s lists %s, which the manual does not hold" % (name, local))
                if name in hhc:
                    listed.add(local)
        for name in sorted(set(pages) - listed):
            fail("page %s is not in the table of contents" % name)
        for name, page in sorted(pages.items()):
            if page.charset != "gb2312":
                fail("%s declares charset %s" % (name, page.charset))
            base = os.path.dirname(name)
            for href in page.links:
                target = urllib.parse.urlsplit(href)
                if target.scheme or target.netloc:
                    fail("%s links outside the manual: %s" % (name, href))
                    continue
                file = os.path.normpath(os.path.join(base, urllib.parse.unquote(target.path))).replace(
                    os.sep, "/") if target.path else name
                if file not in mine:
                    fail("%s: the link %s leads to no file of the manual" % (name, href))
                elif target.fragment and (file not in pages or target.fragment not in pages[file].anchors):
                    fail("%s: the link %s leads to no anchor" % (name, href))
            for src in page.images:
                file = os.path.normpath(os.path.join(base, urllib.parse.unquote(src))).replace(os.sep, "/")
                if file not in mine:
                    fail("%s: the picture %s is not in the manual" % (name, src))
                    continue
                with open(mine[file], "rb") as f:
                    if f.read(8) != b"\x89PNG\r\n\x1a\n":
                        fail("%s: the picture %s is no PNG" % (name, src))
        print("%d pages, %d listed in the contents" % (len(pages), len(listed)))


# --- quotes ---------------------------------------------------------------

LITERAL = re.compile(r'''
    //[^\n]*                                   # line comment
  | /\*.*?\*/                                  # block comment
  | '(?:\\.|[^'\\\n])*'                        # character literal
  | (?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\((?P<raw>.*?)\)(?P=delim)"   # raw string
  | (?:u8|u|U|L)?"(?P<str>(?:\\.|[^"\\\n])*)"  # string literal
  | (?P<other>[^\s])                           # anything else ends a run of literals
''', re.S | re.X)

ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "0": "\0", "?": "?"}


def unescape(body):
    def one(m):
        s = m.group(1)
        if s[0] == "x":
            return chr(int(s[1:], 16))
        return ESCAPES.get(s, s)
    return re.sub(r"\\(x[0-9a-fA-F]+|.)", one, body)


def program_texts(source_dir):
    """Every string literal of the program's sources, adjacent literals joined."""
    texts = set()
    for root, _, names in os.walk(source_dir):
        for name in names:
            if not name.endswith((".cpp", ".h")):
                continue
            with open(os.path.join(root, name), encoding="utf-8") as f:
                code = f.read()
            run = None
            for m in LITERAL.finditer(code):
                piece = None
                if m.group("raw") is not None:
                    piece = m.group("raw")
                elif m.group("str") is not None:
                    piece = unescape(m.group("str"))
                if piece is None:
                    if m.group("other") is not None and run is not None:
                        texts.add(run)
                        run = None
                    continue
                run = piece if run is None else run + piece
                texts.add(piece)
            if run is not None:
                texts.add(run)
    return texts


def normal(text):
    return re.sub(r"\s+", " ", text.replace("\xa0", " ")).strip()


def is_message(text):
    """A message of the program, or the last piece of one: Chinese text that ends
    in an exclamation or question mark."""
    return re.search(r"[\u4e00-\u9fff]", text) and re.search(r"[！!？?]$", text)


def check_quotes(manual_path, program_dir, source_dir):
    chm = manual_file(manual_path, program_dir)
    held = {normal(t) for t in program_texts(source_dir)}
    held.discard("")
    count, messages = 0, set()
    with tempfile.TemporaryDirectory() as tmp:
        _, mine = read_back(chm, tmp)
        for name in sorted(k for k in mine if k.endswith(".html")):
            for kind, _, text in parse(mine[name], "gb2312").marked:
                if kind not in ("ui", "msg"):
                    continue
                count += 1
                if normal(text) not in held:
                    fail("%s quotes %s 「%s」, which the program does not hold" % (name, kind, text))
                if kind == "msg":
                    messages.add(normal(text))
    if count == 0:
        fail("the manual quotes no caption or message")
    # And the other way round: every message the program can show is quoted.
    for text in sorted(t for t in held if is_message(t) and t not in messages):
        fail("the manual does not quote the program's message 「%s」 (docs/manual/messages.html lists "
             "every message)" % text)
    print("%d quotes checked against %d texts of the program" % (count, len(held)))


# --- example figures ----------------------------------------------------

def figure_key(attributes):
    """A figure's key: its data-* attributes, without the prefix, sorted."""
    return tuple(sorted((k[5:], v) for k, v in attributes.items() if k.startswith("data-")))


def section(lines, heading):
    """The tab-separated rows below a heading line, up to the next empty line."""
    rows = []
    for line in lines[next(i for i, l in enumerate(lines) if l.startswith(heading)) + 1:]:
        if not line.strip():
            break
        rows.append(line.split("\t"))
    return rows


def run_example(example_run, project):
    """What the program shows for the example project, keyed as the manual marks it:
    the statistics grid and the grades, the result grid of the first source, the
    protection distance grid and its conclusion, and the health protection grid."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    run = subprocess.run([example_run, "--views", project], capture_output=True, text=True, env=env,
                         timeout=300)
    if run.returncode != 0:
        sys.exit("the main run of the example failed:\n" + run.stdout + run.stderr)
    lines = run.stdout.splitlines()
    figures, required = {}, set()

    def put(value, must=False, **key):
        k = tuple(sorted(key.items()))
        figures[k] = value
        if must:
            required.add(k)

    stats = section(lines, "Statistics (数据统计):")
    for row in stats[2:]:
        for c in range(1, len(row) - 1):
            kind = {"Pmax(%)": "pmax", "D10(m)": "d10"}[stats[1][c]]
            put(row[c], True, figure=kind, source=row[0], pollutant=stats[0][c])
        put(row[-1], True, figure="grade", source=row[0])
    grade = section(lines, "Grade (评价等级):")[0][0]
    m = re.search(r"为：(.)级", grade)
    put(m.group(1) if m else grade, True, figure="overall")

    heading = next(l for l in lines if l.startswith("Results (结果分析) of "))
    source = heading[len("Results (结果分析) of "):-1].rsplit("_", 1)[0]
    grid = section(lines, heading)
    for row in grid[1:]:
        put(row[1], figure="method", source=source, row=row[0])
        put(row[3], figure="distance", source=source, row=row[0])
        for c in range(4, len(row)):
            put(row[c], figure="conc", source=source, pollutant=grid[0][c], row=row[0])

    protection = section(lines, "Protection distances (大气环境防护距离):")
    for c in range(2, len(protection[0])):
        put(protection[1][c], figure="aepd", column=protection[0][c])
        put(protection[2][c], figure="aepd-max", column=protection[0][c])
    put(" ".join(r[0] for r in section(lines, "Protection conclusion:")), figure="aepd-conclusion")

    health = section(lines, "Health protection distances (卫生防护距离):")
    names = {4: "A", 5: "B", 6: "C", 7: "D", 8: "value", 9: "step"}
    for row in health[1:]:
        for c, name in names.items():
            put(row[c], figure="hpd-" + name, source=row[1], pollutant=row[3])
    return figures, required


def check_example(manual_path, program_dir, example_run, project):
    chm = manual_file(manual_path, program_dir)
    figures, required = run_example(example_run, project)
    seen = set()
    with tempfile.TemporaryDirectory() as tmp:
        _, mine = read_back(chm, tmp)
        for name in sorted(k for k in mine if k.endswith(".html")):
            for kind, a, text in parse(mine[name], "gb2312").marked:
                if kind != "figure":
                    continue
                key = figure_key(a)
                if key not in figures:
                    fail("%s shows a figure the program does not: %s" % (name, key))
                    continue
                seen.add(key)
                if normal(text) != figures[key]:
                    fail("%s shows %s as %s; the program shows %s" % (name, key, normal(text), figures[key]))
    # The example pages show the whole statistics grid and the overall grade.
    for key in sorted(required - seen):
        fail("the example pages leave out the figure %s (%s)" % (key, figures[key]))
    print("%d figures of the example checked" % len(seen))


def main():
    mode, args = sys.argv[1], sys.argv[2:]
    if mode == "read" and len(args) == 2:
        check_read(*args)
    elif mode == "quotes" and len(args) == 3:
        check_quotes(*args)
    elif mode == "example" and len(args) == 4:
        check_example(*args)
    else:
        sys.exit(__doc__)
    for f in failures:
        print("FAIL: " + f)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
