#!/usr/bin/env python3
"""Reads a Windows bitmap or a PNG file with nothing but the standard library
and writes its pixels as a binary PPM (P6), transparent pixels over white.
Prints "<width> <height> <bits per pixel>" (for a PNG the bits of one pixel).
Usage: read_picture.py IN OUT"""
import struct
import sys
import zlib


def read_bmp(data):
    if data[:2] != b"BM":
        raise ValueError("not a bitmap")
    offset = struct.unpack_from("<I", data, 10)[0]
    hsize, w, h, planes, bpp, comp = struct.unpack_from("<IiiHHI", data, 14)
    if comp != 0:
        raise ValueError("compressed bitmap")
    colors = struct.unpack_from("<I", data, 46)[0] or (1 << bpp if bpp <= 8 else 0)
    pal = []
    for i in range(colors):
        b, g, r, _ = data[14 + hsize + 4 * i: 18 + hsize + 4 * i]
        pal.append((r, g, b))
    row = ((w * bpp + 31) // 32) * 4
    top_down = h < 0
    h = abs(h)
    rows = []
    for y in range(h):
        src = y if top_down else h - 1 - y
        line = data[offset + src * row: offset + (src + 1) * row]
        px = []
        for x in range(w):
            if bpp == 4:
                v = line[x // 2]
                px.append(pal[(v >> 4) if x % 2 == 0 else (v & 15)])
            elif bpp == 8:
                px.append(pal[line[x]])
            elif bpp == 24:
                b, g, r = line[3 * x: 3 * x + 3]
                px.append((r, g, b))
            else:
                raise ValueError("unsupported depth %d" % bpp)
        rows.append(px)
    return w, h, bpp, rows


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, pal, trns = 8, b"", [], b""
    while pos < len(data):
        n, kind = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8: pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            pal = [tuple(body[i: i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"tRNS":
            trns = body
        elif kind == b"IDAT":
            idat += body
    if interlace:
        raise ValueError("interlaced PNG")
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[ctype]
    bits = depth * channels
    stride = (w * bits + 7) // 8
    bpp = max(1, bits // 8)
    raw = zlib.decompress(idat)
    prev = bytearray(stride)
    rows = []
    for y in range(h):
        f = raw[y * (stride + 1)]
        cur = bytearray(raw[y * (stride + 1) + 1: (y + 1) * (stride + 1)])
        for i in range(stride):
            a = cur[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                cur[i] = (cur[i] + a) & 255
            elif f == 2:
                cur[i] = (cur[i] + b) & 255
            elif f == 3:
                cur[i] = (cur[i] + (a + b) // 2) & 255
            elif f == 4:
                cur[i] = (cur[i] + paeth(a, b, c)) & 255
        prev = cur
        px = []
        for x in range(w):
            if depth < 8:
                bit = x * depth
                v = (cur[bit // 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1)
                vals = [v]
            else:
                step = depth // 8
                vals = [cur[(x * channels + k) * step] for k in range(channels)]
            if ctype == 3:
                r, g, b = pal[vals[0]]
                alpha = trns[vals[0]] if vals[0] < len(trns) else 255
            elif ctype in (0, 4):
                r = g = b = vals[0] if depth >= 8 else vals[0] * 255 // ((1 << depth) - 1)
                alpha = vals[1] if ctype == 4 else 255
            else:
                r, g, b = vals[:3]
                alpha = vals[3] if ctype == 6 else 255
            over = lambda v: (v * alpha + 255 * (255 - alpha) + 127) // 255
            px.append((over(r), over(g), over(b)))
        rows.append(px)
    return w, h, bits, rows


def main():
    data = open(sys.argv[1], "rb").read()
    w, h, bits, rows = read_bmp(data) if data[:2] == b"BM" else read_png(data)
    with open(sys.argv[2], "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (w, h))
        out.write(bytes(v for row in rows for p in row for v in p))
    print(w, h, bits)


if __name__ == "__main__":
    main()
