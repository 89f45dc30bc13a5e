#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The resources of the built quantora.exe, read from the file itself as
Explorer and the loader read them: a 64-bit GUI program whose icon group 101
holds 256, 128, 64, 48, 32 and 16 pixel images at 32 bits, whose version
block names the product, and whose manifest asks for the invoker's rights,
per-monitor DPI awareness v2 and Windows 10.

Usage: pe_resources_test.py QUANTORA_EXE
Prints one line per check, then "N passed, N failed"; exits 1 on any failure."""
import struct
import sys

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
IMAGE_FILE_MACHINE_AMD64 = 0x8664
IMAGE_SUBSYSTEM_WINDOWS_GUI = 2

results = []


def check(name, ok, detail=""):
    results.append(ok)
    print(("ok   " if ok else "FAIL ") + name + ("" if ok or not detail else ": " + str(detail)),
          flush=True)


class PeFile:
    """The parts of a PE image this test reads: the headers and the resource tree."""

    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("not an MZ executable")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", data,
                                                                               pe + 4)
        optional = pe + 24
        magic = struct.unpack_from("<H", data, optional)[0]
        if magic != 0x20B:
            raise ValueError("not a PE32+ (64-bit) image")
        self.subsystem = struct.unpack_from("<H", data, optional + 68)[0]
        directories = optional + 112
        self.resource_rva, self.resource_size = struct.unpack_from("<II", data, directories + 2 * 8)
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            _, vsize, rva, raw_size, raw_offset = struct.unpack_from("<8sIIII", data, table + 40 * i)
            self.sections.append((rva, max(vsize, raw_size), raw_offset))

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError("address %#x is in no section" % rva)

    def _entries(self, directory):
        """The (id or name, is_directory, offset) entries of a resource directory."""
        base = self.offset(self.resource_rva)
        at = base + directory
        named, numbered = struct.unpack_from("<HH", self.data, at + 12)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", self.data, at + 16 + 8 * i)
            if name & 0x80000000:
                length = struct.unpack_from("<H", self.data, base + (name & 0x7FFFFFFF))[0]
                start = base + (name & 0x7FFFFFFF) + 2
                name = self.data[start:start + 2 * length].decode("utf-16-le")
            yield name, bool(target & 0x80000000), target & 0x7FFFFFFF

    def resources(self, kind):
        """{id or name: bytes} of one resource type (the first language of each)."""
        found = {}
        if self.resource_rva == 0:
            return found
        for type_id, is_dir, type_dir in self._entries(0):
            if type_id != kind or not is_dir:
                continue
            for res_id, is_dir2, lang_dir in self._entries(type_dir):
                for _, is_dir3, leaf in self._entries(lang_dir) if is_dir2 else []:
                    if is_dir3:
                        continue
                    base = self.offset(self.resource_rva)
                    rva, size = struct.unpack_from("<II", self.data, base + leaf)
                    found[res_id] = self.data[self.offset(rva):self.offset(rva) + size]
                    break
        return found


def version_strings(block):
    """The StringFileInfo texts of a VS_VERSIONINFO block, and its fixed part."""
    texts = {}

    def walk(at, end, depth):
        while at < end:
            length, value_length, kind = struct.unpack_from("<HHH", block, at)
            if length == 0:
                break
            key_start = at + 6
            key_end = key_start
            while block[key_end:key_end + 2] != b"\0\0":
                key_end += 2
            key = block[key_start:key_end].decode("utf-16-le")
            value_at = (key_end + 2 + 3) & ~3
            if depth == 3 and kind == 1:
                texts[key] = block[value_at:value_at + 2 * value_length].decode(
                    "utf-16-le").rstrip("\0")
            elif key in ("StringFileInfo",) or depth == 2:
                walk(value_at, at + length, depth + 1)
            at = (at + length + 3) & ~3

    length, value_length, _ = struct.unpack_from("<HHH", block, 0)
    fixed_at = (6 + len("VS_VERSION_INFO\0") * 2 + 3) & ~3
    fixed = struct.unpack_from("<13I", block, fixed_at) if value_length else None
    children = (fixed_at + value_length + 3) & ~3
    walk(children, length, 1)
    return texts, fixed


def main():
    path = sys.argv[1]
    with open(path, "rb") as f:
        pe = PeFile(f.read())

    check("an x86-64 program", pe.machine == IMAGE_FILE_MACHINE_AMD64, hex(pe.machine))
    check("GUI subsystem (no console of its own)", pe.subsystem == IMAGE_SUBSYSTEM_WINDOWS_GUI,
          pe.subsystem)

    groups = pe.resources(RT_GROUP_ICON)
    check("icon group 101", 101 in groups, sorted(groups))
    icons = pe.resources(RT_ICON)
    if 101 in groups:
        group = groups[101]
        _, kind, count = struct.unpack_from("<HHH", group, 0)
        sizes = []
        for i in range(count):
            width, height, _, _, _, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", group,
                                                                              6 + 14 * i)
            sizes.append(width or 256)
            image = icons.get(icon_id, b"")
            check("icon %dx%d is 32 bits and stored whole" % (width or 256, height or 256),
                  bits == 32 and len(image) == size and (width or 256) == (height or 256),
                  (bits, len(image), size))
        check("icon sizes 256, 128, 64, 48, 32, 16", sizes == [256, 128, 64, 48, 32, 16], sizes)

    versions = pe.resources(RT_VERSION)
    check("version block", 1 in versions, sorted(versions))
    if 1 in versions:
        texts, fixed = version_strings(versions[1])
        expected = {"ProductName": "Numbrix", "FileDescription": "Numbrix",
                    "InternalName": "quantora", "OriginalFilename": "quantora.exe",
                    "FileVersion": "1.0.0+1", "ProductVersion": "1.0.0+1"}
        for key, value in expected.items():
            check("version %s is %s" % (key, value), texts.get(key) == value, texts.get(key))
        # VS_FIXEDFILEINFO: signature, structure version, then the file's and
        # the product's versions as two 32-bit halves each.
        check("fixed file and product version 1.0.0.1",
              fixed is not None and fixed[0] == 0xFEEF04BD
              and fixed[2:6] == (0x00010000, 0x00000001, 0x00010000, 0x00000001),
              fixed and [hex(v) for v in fixed[:6]])

    manifests = pe.resources(RT_MANIFEST)
    check("manifest resource 1", 1 in manifests, sorted(manifests))
    manifest = manifests.get(1, b"").decode("utf-8", "replace")
    for part, what in (('level="asInvoker"', "runs with the invoker's rights"),
                       (">PerMonitorV2</dpiAwareness>", "per-monitor DPI awareness v2"),
                       ("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", "Windows 10 compatibility")):
        check("manifest: " + what, part in manifest)

    failed = results.count(False)
    print("%d passed, %d failed" % (len(results) - failed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
