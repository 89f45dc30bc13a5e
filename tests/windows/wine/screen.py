# SPDX-License-Identifier: MIT
"""The X screen as pixels: reads `xwd -root` (24 or 32 bits per pixel,
the TrueColor layouts Xvfb uses) and writes PNG files, with no imaging library."""
import struct
import subprocess
import zlib


class Screen:
    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = rgb  # bytes, 3 per pixel, rows top to bottom

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def region(self, x, y, w, h):
        rows = []
        for row in range(y, y + h):
            start = (row * self.width + x) * 3
            rows.append(self.rgb[start:start + w * 3])
        return b"".join(rows)

    def colours(self, x, y, w, h):
        """How many pixels of each colour the rectangle holds."""
        counts = {}
        data = self.region(x, y, w, h)
        for i in range(0, len(data), 3):
            c = data[i:i + 3]
            counts[c] = counts.get(c, 0) + 1
        return counts

    def save_png(self, path, x=0, y=0, w=None, h=None):
        w = self.width - x if w is None else w
        h = self.height - y if h is None else h
        raw = b"".join(b"\0" + self.region(x, row, w, 1) for row in range(y, y + h))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def grab(display):
    data = subprocess.run(["xwd", "-root", "-silent", "-display", display],
                          check=True, capture_output=True).stdout
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = fields[7], fields[11], fields[12], fields[19]
    if bits_per_pixel not in (24, 32):
        raise RuntimeError("xwd gave %d bits per pixel" % bits_per_pixel)
    step = bits_per_pixel // 8
    pixels = data[header_size + ncolors * 12:]
    rgb = bytearray(width * height * 3)
    for y in range(height):
        row = pixels[y * bytes_per_line:y * bytes_per_line + width * step]
        out = y * width * 3
        first = step - 3  # the unused byte of 32-bit pixels comes first when MSBFirst
        if byte_order == 0:  # LSBFirst: B G R (x)
            rgb[out:out + width * 3:3] = row[2::step]
            rgb[out + 1:out + width * 3:3] = row[1::step]
            rgb[out + 2:out + width * 3:3] = row[0::step]
        else:  # MSBFirst: (x) R G B
            rgb[out:out + width * 3:3] = row[first::step]
            rgb[out + 1:out + width * 3:3] = row[first + 1::step]
            rgb[out + 2:out + width * 3:3] = row[first + 2::step]
    return Screen(width, height, bytes(rgb))
