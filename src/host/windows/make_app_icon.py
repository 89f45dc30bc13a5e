#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Builds the Windows icon file of quantora from the application's PNG icon.

The icon holds 256, 128, 64, 48, 32 and 16 pixel images, all 32 bits per pixel:
the 256 pixel image as PNG (which keeps the file small and which Windows
expects at that size), the others as uncompressed bitmaps with their mask.
Only the Python standard library is used, so any machine can regenerate it:

    python3 src/host/windows/make_app_icon.py assets/images/png/app_icon.png \
        src/host/windows/app_icon.ico
"""

import struct
import sys
import zlib

SIZES = (256, 128, 64, 48, 32, 16)
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


class IconError(Exception):
    pass


def read_chunks(data):
    if not data.startswith(PNG_SIGNATURE):
        raise IconError("not a PNG file")
    pos = len(PNG_SIGNATURE)
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if len(body) != length:
            raise IconError("truncated chunk")
        yield kind, body
        pos += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows = []
    prev = bytearray(stride)
    pos = 0
    for _ in range(height):
        kind = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = prev[i]
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                upleft = prev[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + paeth(left, up, upleft)) & 0xFF
            elif kind != 0:
                raise IconError("unknown PNG filter %d" % kind)
        rows.append(line)
        prev = line
    return rows


def decode_png(data):
    """Returns (width, height, rows of RGBA bytes) for 8-bit PNG images."""
    header = None
    palette = b""
    alpha = b""
    idat = bytearray()
    for kind, body in read_chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"tRNS":
            alpha = body
        elif kind == b"IDAT":
            idat += body
    if header is None:
        raise IconError("PNG without header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or interlace != 0:
        raise IconError("only 8-bit, non-interlaced PNG images are supported")
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}.get(colour)
    if channels is None:
        raise IconError("unknown PNG colour type %d" % colour)
    rows = unfilter(zlib.decompress(bytes(idat)), width, height, channels)
    rgba_rows = []
    for line in rows:
        out = bytearray()
        for x in range(width):
            px = line[x * channels:(x + 1) * channels]
            if colour == 6:
                out += px
            elif colour == 2:
                out += px + b"\xff"
            elif colour == 0:
                out += bytes((px[0], px[0], px[0], 255))
            elif colour == 4:
                out += bytes((px[0], px[0], px[0], px[1]))
            else:
                index = px[0]
                rgb = palette[index * 3:index * 3 + 3]
                a = alpha[index] if index < len(alpha) else 255
                out += rgb + bytes((a,))
        rgba_rows.append(out)
    return width, height, rgba_rows


def axis_weights(src, dst):
    """For each target pixel, the (source index, weight) pairs of a box filter."""
    scale = src / dst
    table = []
    for d in range(dst):
        start, end = d * scale, (d + 1) * scale
        pairs = []
        s = int(start)
        while s < end and s < src:
            cover = min(end, s + 1) - max(start, s)
            if cover > 0:
                pairs.append((s, cover / scale))
            s += 1
        table.append(pairs)
    return table


def resize(width, height, rows, size):
    """Area-averaged resize in premultiplied alpha, so edges do not darken."""
    pre = []
    for line in rows:
        out = []
        for x in range(width):
            r, g, b, a = line[4 * x:4 * x + 4]
            out.append((r * a, g * a, b * a, a))
        pre.append(out)
    xs = axis_weights(width, size)
    ys = axis_weights(height, size)
    horizontal = []
    for line in pre:
        out = []
        for pairs in xs:
            acc = [0.0, 0.0, 0.0, 0.0]
            for s, w in pairs:
                px = line[s]
                for c in range(4):
                    acc[c] += px[c] * w
            out.append(acc)
        horizontal.append(out)
    result = []
    for pairs in ys:
        out = bytearray()
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for s, w in pairs:
                px = horizontal[s][x]
                for c in range(4):
                    acc[c] += px[c] * w
            a = acc[3]
            if a <= 0:
                out += b"\x00\x00\x00\x00"
                continue
            rgb = [min(255, int(round(v / a))) for v in acc[:3]]
            out += bytes(rgb + [min(255, int(round(a)))])
        result.append(out)
    return result


def encode_png(size, rows):
    raw = b"".join(b"\x00" + bytes(line) for line in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (PNG_SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def encode_bitmap(size, rows):
    """A 32-bit icon bitmap: BGRA rows bottom-up, then a 1-bit AND mask."""
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for line in reversed(rows):
        for x in range(size):
            r, g, b, a = line[4 * x:4 * x + 4]
            pixels += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for line in reversed(rows):
        bits = bytearray(mask_stride)
        for x in range(size):
            if line[4 * x + 3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return info + bytes(pixels) + bytes(mask)


def build_icon(png_bytes):
    width, height, rows = decode_png(png_bytes)
    images = []
    for size in SIZES:
        scaled = resize(width, height, rows, size)
        body = encode_png(size, scaled) if size >= 256 else encode_bitmap(size, scaled)
        images.append((size, body))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for size, body in images:
        dim = 0 if size >= 256 else size  # 0 stands for 256 in the directory
        entries += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(body), offset)
        offset += len(body)
    return directory + entries + b"".join(body for _, body in images)


def main(argv):
    if len(argv) != 3:
        print("usage: make_app_icon.py <app_icon.png> <app_icon.ico>", file=sys.stderr)
        return 2
    try:
        with open(argv[1], "rb") as source:
            icon = build_icon(source.read())
    except (OSError, IconError, zlib.error) as error:
        print("make_app_icon: %s" % error, file=sys.stderr)
        return 1
    with open(argv[2], "wb") as target:
        target.write(icon)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
