#!/usr/bin/env python3
"""Compiles the user manual (docs/manual) into one CHM file with chmcmd.

    build_manual.py SOURCE_DIR WORK_DIR MANUAL_PATH PROGRAM_DIR

MANUAL_PATH is the program that prints where the program in PROGRAM_DIR
looks for its manual (tools/manual_path.cpp): the file goes there, under the
name the program opens.

The pages are written in UTF-8 in the tree. A CHM viewer reads a file of
language 0x0804 (Chinese, PRC) in code page 936, so every page, the table of
contents, the index and the project file go into WORK_DIR in that code page:
the pages declare charset=gb2312 (the name every viewer knows), and any
character outside GB2312 (the ³ of m³, for example) becomes a numeric
character reference, which needs no code page at all.

contents.txt in SOURCE_DIR lists the pages of the table of contents in their
order, one file name a line, indented by two blanks per level below the top;
each entry's title is its page's <title>. A page's index entries are the
words of its <meta name="keywords" content="word;word">. Every other file in
SOURCE_DIR (pictures, style sheet) is compiled in as it is.
"""
import html
import os
import re
import shutil
import subprocess
import sys

# The window title of the viewer and the title of the compiled file.
TITLE = "Tolvan3Model 用户手册"
CODEC = "gb2312"


def read_contents(src):
    entries = []
    with open(os.path.join(src, "contents.txt"), encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            indent = len(line) - len(line.lstrip(" "))
            entries.append((indent // 2, line.strip()))
    return entries


def page_title(text, name):
    m = re.search(r"<title>(.*?)</title>", text, re.S)
    if not m:
        sys.exit(f"{name}: the page has no <title>")
    return html.unescape(m.group(1).strip())


def page_keywords(text):
    m = re.search(r'<meta\s+name="keywords"\s+content="([^"]*)"', text)
    if not m:
        return []
    return [w.strip() for w in html.unescape(m.group(1)).split(";") if w.strip()]


def to_codepage(text):
    # A page declares the code page it is written in; the sources say utf-8.
    text = re.sub(r"charset=utf-8", "charset=" + CODEC, text, flags=re.I)
    return text.encode(CODEC, errors="xmlcharrefreplace")


def sitemap_item(name, local):
    return ('<LI><OBJECT type="text/sitemap"><param name="Name" value="%s">'
            '<param name="Local" value="%s"></OBJECT>\n' % (html.escape(name, quote=False).replace('"', "&quot;"), local))


def sitemap(body):
    head = ('<!DOCTYPE HTML PUBLIC "-//IETF//DTD HTML//EN">\n<HTML><HEAD>'
            '<meta http-equiv="Content-Type" content="text/html; charset=%s"></HEAD><BODY>\n' % CODEC)
    return head + body + "</BODY></HTML>\n"


def main():
    if len(sys.argv) != 5:
        sys.exit("usage: build_manual.py SOURCE_DIR WORK_DIR MANUAL_PATH PROGRAM_DIR")
    src, work, manual_path, program_dir = sys.argv[1:]
    output = subprocess.run([manual_path, program_dir], check=True, capture_output=True,
                            text=True).stdout.rstrip("\n")
    if os.path.isdir(work):
        shutil.rmtree(work)
    os.makedirs(work)

    contents = read_contents(src)
    pages = {}
    files = []
    for root, dirs, names in os.walk(src):
        dirs.sort()
        for name in sorted(names):
            rel = os.path.relpath(os.path.join(root, name), src).replace(os.sep, "/")
            if rel == "contents.txt":
                continue
            os.makedirs(os.path.dirname(os.path.join(work, rel)) or work, exist_ok=True)
            if rel.endswith(".html"):
                with open(os.path.join(src, rel), encoding="utf-8") as f:
                    text = f.read()
                pages[rel] = text
                with open(os.path.join(work, rel), "wb") as f:
                    f.write(to_codepage(text))
            else:
                shutil.copyfile(os.path.join(src, rel), os.path.join(work, rel))
            files.append(rel)

    # Table of contents: nested lists by indentation.
    toc, level = "<UL>\n", 0
    for depth, name in contents:
        if name not in pages:
            sys.exit(f"contents.txt names {name}, which is no page")
        if depth > level + 1:
            sys.exit(f"contents.txt: {name} is indented more than one level below the entry above")
        toc += "<UL>\n" * (depth - level) + "</UL>\n" * (level - depth)
        level = depth
        toc += sitemap_item(page_title(pages[name], name), name)
    toc += "</UL>\n" * level + "</UL>\n"
    missing = sorted(set(pages) - {name for _, name in contents})
    if missing:
        sys.exit("pages missing from contents.txt: " + ", ".join(missing))

    # Index: every keyword of every page, sorted by its GB2312 bytes (the
    # common characters of that code page stand in pinyin order); a keyword
    # of several pages lists each of them.
    index = {}
    for name, text in pages.items():
        for word in page_keywords(text):
            index.setdefault(word, []).append(name)
    idx = "<UL>\n"
    for word in sorted(index, key=lambda w: w.encode(CODEC, errors="xmlcharrefreplace")):
        for name in sorted(index[word], key=[n for _, n in contents].index):
            idx += sitemap_item(word, name)
    idx += "</UL>\n"

    for name, text in (("contents.hhc", sitemap(toc)), ("index.hhk", sitemap(idx))):
        with open(os.path.join(work, name), "wb") as f:
            f.write(text.encode(CODEC))

    default = contents[0][1]
    project = "\r\n".join([
        "[OPTIONS]",
        "Compatibility=1.1 or later",
        "Compiled file=manual.chm",
        "Contents file=contents.hhc",
        "Index file=index.hhk",
        "Default topic=" + default,
        "Default Window=main",
        "Display compile progress=No",
        "Full-text search=Yes",
        "Language=0x804 Chinese (PRC)",
        "Title=" + TITLE,
        "",
        "[WINDOWS]",
        'main="%s","contents.hhc","index.hhk","%s","%s",,,,,0x63520,,0x387e,,,,,,,,0' % (TITLE, default, default),
        "",
        "[FILES]",
    ] + files) + "\r\n"
    with open(os.path.join(work, "manual.hhp"), "wb") as f:
        f.write(project.encode(CODEC))

    run = subprocess.run(["chmcmd", "manual.hhp"], cwd=work, capture_output=True, text=True,
                         encoding=CODEC, errors="replace")
    compiled = os.path.join(work, "manual.chm")
    if run.returncode != 0 or not os.path.isfile(compiled):
        sys.stderr.write(run.stdout + run.stderr)
        sys.exit("chmcmd failed")
    # chmcmd notes every link it cannot resolve; a manual with one is not built.
    problems = [l for l in (run.stdout + run.stderr).splitlines()
                if re.search(r"\b(error|warning)\b", l, re.I)]
    if problems:
        sys.exit("chmcmd: " + "\n".join(problems))
    os.makedirs(os.path.dirname(output) or ".", exist_ok=True)
    shutil.copyfile(compiled, output + ".part")
    os.replace(output + ".part", output)


if __name__ == "__main__":
    main()
