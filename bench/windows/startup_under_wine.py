#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up of the Windows program under Wine against a bare Qt Quick window
built the same way (bench/startup/floor_window.cpp, cross-built against the
same Qt for Windows, software scene graph, a GUI program), measured in the
same run, in turns.

For each start: the time from starting the program until its first screen is
on the X display (looked at about every 60 ms), the program's own "first
frame presented" time (from its main function), its private memory (RssAnon
of its process; Wine copies DLL images whose sections are not page-aligned,
as MinGW's are, into private memory) at first paint and a second later, and
then the working set Windows' own count gives (GetProcessMemoryInfo, by
bench/windows/process_memory.exe; Wine has no figure for another process's
private bytes). Prints each start, then the medians of all
but the first round and the ratios program / floor.

Usage: startup_under_wine.py QUANTORA_EXE FLOOR_EXE PROCESS_MEMORY_EXE [STARTS]
(WINEPREFIX and DISPLAY set; both windows open at 10,10 with 980x760.)"""
import os
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "windows", "wine"))
import screen  # noqa: E402

WINDOW = (10, 10, 980, 760)
PROBE = None  # process_memory.exe: the memory Windows counts for a program


def samples(shot):
    x0, y0, w, h = WINDOW
    return [shot.pixel(x, y) for y in range(y0 + 10, y0 + h, 20) for x in range(x0 + 10, x0 + w, 20)]


def grab():
    """The screen; None for a look that failed (and say why)."""
    try:
        return screen.grab(os.environ["DISPLAY"])
    except subprocess.CalledProcessError as failure:
        print("xwd: %s" % (failure.stderr or b"").decode(errors="replace").strip(), flush=True)
        return None


def quantora_drawn(shot):
    # The shell's background over most of the window and the "=" key's orange.
    points = samples(shot)
    background = sum(1 for p in points if p == (0xF6, 0xF7, 0xF9))
    r, g, b = shot.pixel(WINDOW[0] + 690, WINDOW[1] + 720)
    return background > len(points) // 2 and r > 0xE0 and 0x80 < g < 0xB0 and b < 0x40


def floor_drawn(shot):
    # A white window and the dark digit at its top left.
    points = samples(shot)
    white = sum(1 for p in points if p == (0xFF, 0xFF, 0xFF))
    digit = min(sum(shot.pixel(WINDOW[0] + x, WINDOW[1] + y))
                for x in range(40, 80, 2) for y in range(50, 100, 2))
    return white > len(points) * 9 // 10 and digit < 200


def rss_anon_mib(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("RssAnon:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        pass
    return 0.0


def process_of(exe):
    """The Unix process Wine runs the Windows program in."""
    name = exe.replace("\\", "/").split("/")[-1].lower()
    out = subprocess.run(["ps", "-eo", "pid=,args="], capture_output=True, text=True).stdout
    for line in out.splitlines():
        pid, _, args = line.strip().partition(" ")
        program = args.split(" ")[0].replace("\\", "/").lower()
        if program.endswith("/" + name):
            return int(pid)
    return None


def start(exe, drawn):
    env = dict(os.environ)
    env["WINEQT_LOGGING_RULES"] = "numbrix.host.window.debug=true"
    env["WINEQT_FORCE_STDERR_LOGGING"] = "1"
    log_path = "/tmp/numbrix-startup-%d.log" % os.getpid()
    with open(log_path, "wb") as log:
        begin = time.monotonic()
        process = subprocess.Popen(["wine", exe], stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=log, env=env)
        first_paint = None
        while time.monotonic() - begin < 60:
            shot = grab()
            if shot is not None and drawn(shot):
                first_paint = (time.monotonic() - begin) * 1000
                break
        pid = process_of(exe)
        memory = rss_anon_mib(pid) if pid else 0.0
        time.sleep(1.0)
        settled = rss_anon_mib(pid) if pid else 0.0
        working_set = None
        probe = subprocess.run(["wine", PROBE, exe.replace("\\", "/").split("/")[-1]],
                               capture_output=True, text=True)
        if probe.returncode == 0 and len(probe.stdout.split()) == 2:
            # Wine keeps no count of another process's private bytes (it
            # answers 0); its working set, shared images included, it has.
            working_set = int(probe.stdout.split()[1]) / 1024.0
        subprocess.run(["wine", "taskkill", "/im", exe.replace("\\", "/").split("/")[-1]],
                       capture_output=True)
        try:
            process.wait(30)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    with open(log_path, encoding="utf-8", errors="replace") as f:
        found = re.search(r"first frame presented after (\d+) ms", f.read())
    os.remove(log_path)
    return {"paint": first_paint, "own": int(found.group(1)) if found else None,
            "memory": memory, "settled": settled, "windows": working_set}


def main():
    global PROBE
    quantora, floor, PROBE = sys.argv[1], sys.argv[2], sys.argv[3]
    starts = int(sys.argv[4]) if len(sys.argv) > 4 else 6
    runs = {"quantora": [], "floor": []}
    for i in range(starts):
        # Turns, the order swapped each round; the first round warms the caches.
        order = [("quantora", quantora, quantora_drawn), ("floor", floor, floor_drawn)]
        for name, exe, drawn in (order if i % 2 == 0 else order[::-1]):
            result = start(exe, drawn)
            print("%-8s start %d: first paint %s ms (its own count %s ms), private memory "
                  "%.1f MiB, %.1f MiB a second later (working set as Windows counts it %s MiB)" % (
                      name, i + 1, "%.0f" % result["paint"] if result["paint"] else "never",
                      result["own"], result["memory"], result["settled"],
                      "%.1f" % result["windows"] if result["windows"] else "?"), flush=True)
            if i > 0:
                runs[name].append(result)

    def median(name, key):
        values = [r[key] for r in runs[name] if r[key]]
        return statistics.median(values) if values else float("nan")

    for key, label, unit in (("paint", "first paint on the display", "ms"),
                             ("own", "first frame, the program's own count", "ms"),
                             ("memory", "private memory at first paint", "MiB"),
                             ("settled", "private memory a second later", "MiB"),
                             ("windows", "working set as Windows counts it then", "MiB")):
        q, f = median("quantora", key), median("floor", key)
        print("%s: quantora %.1f %s, floor window %.1f %s, ratio %.2f" % (label, q, unit, f, unit,
                                                                       q / f if f else float("nan")))
    missing = [r for rs in runs.values() for r in rs if r["paint"] is None]
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
