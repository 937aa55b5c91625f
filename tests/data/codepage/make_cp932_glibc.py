#!/usr/bin/env python3
"""Writes cp932-glibc.txt: CP932 as glibc's iconv decodes and encodes it, code by code.

The code-page tests check the converter against that file on every system, so that the
Windows build converts as glibc does, and on Linux that glibc still does. Run on Linux:
    tests/data/codepage/make_cp932_glibc.py > tests/data/codepage/cp932-glibc.txt
"""
import ctypes
import sys

libc = ctypes.CDLL("libc.so.6", use_errno=True)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p] + [ctypes.c_void_p] * 4

LEADS = list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD))
TRAILS = list(range(0x40, 0x7F)) + list(range(0x80, 0xFD))
# Code points CP932 lacks outside the Basic Multilingual Plane, the tag characters among them.
ASTRAL = [0x10000, 0x1F600, 0x20B9F, 0xE0000, 0xE0001, 0xE0020, 0xE007F, 0xE0080, 0x10FFFF]


class Iconv:
    def __init__(self, source, target):
        self.cd = libc.iconv_open(target.encode(), source.encode())
        if self.cd in (None, ctypes.c_void_p(-1).value):
            sys.exit(f"iconv has no {source} to {target}")

    def __call__(self, data):
        """The whole input converted, or None when iconv refuses any of it."""
        libc.iconv(self.cd, None, None, None, None)
        source = ctypes.create_string_buffer(data, len(data))
        target = ctypes.create_string_buffer(64)
        in_ptr = ctypes.c_void_p(ctypes.addressof(source))
        in_left = ctypes.c_size_t(len(data))
        out_ptr = ctypes.c_void_p(ctypes.addressof(target))
        out_left = ctypes.c_size_t(len(target))
        refs = [ctypes.byref(v) for v in (in_ptr, in_left, out_ptr, out_left)]
        if libc.iconv(self.cd, *refs) == ctypes.c_size_t(-1).value or in_left.value:
            return None
        libc.iconv(self.cd, None, None, refs[2], refs[3])
        return target.raw[: len(target) - out_left.value]


def code_bytes(code):
    return bytes([code]) if code < 0x100 else bytes([code >> 8, code & 0xFF])


def decode_line(name, codes, decode):
    """A row of codes: code points in order, "A..B" for a run, "-" or "-N" for undecodable."""
    tokens = []
    values = [decode(code_bytes(c)) for c in codes]
    i = 0
    while i < len(values):
        j = i + 1
        if values[i] is None:
            while j < len(values) and values[j] is None:
                j += 1
            tokens.append("-" if j - i == 1 else f"-{j - i}")
        else:
            while j < len(values) and values[j] == values[j - 1] + 1:
                j += 1
            tokens.append(f"{values[i]:04X}" if j - i == 1 else f"{values[i]:04X}..{values[j - 1]:04X}")
        i = j
    return f"d {name} " + " ".join(tokens), dict(zip(codes, values))


def main():
    to_utf32 = Iconv("CP932", "UTF-32LE")
    from_utf32 = Iconv("UTF-32LE", "CP932")

    def decode(data):
        out = to_utf32(data)
        return int.from_bytes(out, "little") if out is not None and len(out) == 4 else None

    print("# CP932 as glibc's iconv decodes and encodes it; made by make_cp932_glibc.py beside it.")
    print("# 'd s': the single bytes 00..FF; 'd LEAD': the codes LEAD40..LEAD7E, LEAD80..LEADFC.")
    print("#   Their code points in order: A..B a run, '-' ('-N') a code (N codes) that becomes '?'.")
    print("# A code point is encoded to the lowest code that decodes to it, and to '?' if none does,")
    print("# except as an 'e POINT CODE' line says ('?', or 'drop' where it vanishes); e lines also")
    print("# list the code points outside the BMP that the tests try.")
    decoded = {}
    line, values = decode_line("s", list(range(0x100)), decode)
    print(line)
    decoded.update(values)
    for lead in LEADS:
        line, values = decode_line(f"{lead:02X}", [lead << 8 | t for t in TRAILS], decode)
        print(line)
        decoded.update(values)

    lowest = {}
    for code in sorted(decoded):
        if decoded[code] is not None:
            lowest.setdefault(decoded[code], code)
    for point in [p for p in range(0x10000) if not 0xD800 <= p <= 0xDFFF] + ASTRAL:
        out = from_utf32(point.to_bytes(4, "little"))
        if out is None:
            value = "?"
        elif not out:
            value = "drop"
        else:
            value = out.hex().upper()
        expected = f"{lowest[point]:02X}" if point in lowest else "?"
        if value != expected or point > 0xFFFF:
            print(f"e {point:04X} {value}")


main()
