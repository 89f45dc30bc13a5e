# SPDX-License-Identifier: MIT
"""Sends a method call with arbitrary bytes as its string argument, which no
D-Bus library will send: the bytes go on the wire as they are, to show what
becomes of a message that breaks the protocol (invalid UTF-8, for one)."""
import os
import socket
import struct
import sys


def _connect(address):
    params = dict(part.split("=", 1) for part in address.split(":", 1)[1].split(","))
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    if "path" in params:
        sock.connect(params["path"])
    else:
        sock.connect("\0" + params["abstract"])
    sock.sendall(b"\0AUTH EXTERNAL " + str(os.getuid()).encode().hex().encode() + b"\r\n")
    if not sock.recv(4096).startswith(b"OK"):
        raise RuntimeError("authentication refused")
    sock.sendall(b"BEGIN\r\n")
    return sock


def _pad(buf, n):
    buf.extend(b"\0" * (-len(buf) % n))


def _message(serial, fields, signature, body):
    buf = bytearray(b"l\x01\x00\x01") + struct.pack("<II", len(body), serial)
    start = len(buf) + 4
    array = bytearray()
    for code, kind, value in fields:
        # Offsets count from the message's start, which the array follows.
        array.extend(b"\0" * (-(start + len(array)) % 8))
        array.extend(bytes([code, 1]) + kind + b"\0")
        if kind == b"g":
            array.extend(bytes([len(value)]) + value + b"\0")
        else:
            array.extend(b"\0" * (-(start + len(array)) % 4))
            array.extend(struct.pack("<I", len(value)) + value + b"\0")
    buf.extend(struct.pack("<I", len(array)) + array)
    _pad(buf, 8)
    return bytes(buf + body)


def _string_body(data):
    return struct.pack("<I", len(data)) + data + b"\0"


def send_raw_string_call(address, destination, path, interface, member, data):
    """Returns what the bus sent back within two seconds, and whether it
    closed the connection."""
    sock = _connect(address)
    hello = [(1, b"o", b"/org/freedesktop/DBus"), (2, b"s", b"org.freedesktop.DBus"),
             (3, b"s", b"Hello"), (6, b"s", b"org.freedesktop.DBus")]
    sock.sendall(_message(1, hello, b"", b""))
    call = [(1, b"o", path.encode()), (2, b"s", interface.encode()), (3, b"s", member.encode()),
            (6, b"s", destination.encode()), (8, b"g", b"s")]
    sock.sendall(_message(2, call, b"s", _string_body(data)))
    sock.settimeout(2)
    received = b""
    closed = False
    try:
        while True:
            chunk = sock.recv(65536)
            if not chunk:
                closed = True
                break
            received += chunk
    except (socket.timeout, ConnectionResetError):
        closed = not isinstance(sys.exc_info()[1], socket.timeout)
    sock.close()
    return received, closed
