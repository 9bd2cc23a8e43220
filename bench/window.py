#!/usr/bin/env python3
"""Measures the real game in a window of its own X server: bench/window.py [BUILD_FOLDER]

Needs Xvfb and xdotool. See docs/performance.md.
"""

import json
import mmap
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

BUILD = Path(sys.argv[1] if len(sys.argv) > 1 else "build/release")
WIDTH, HEIGHT = 1280, 800
STARTS = 11
IDLE_SECONDS = 10

# Each control, and the seconds after which it can be clicked. A rider who is left alone ends his run by himself.
ROAD = [("btnHelp", 4), ("buttonBackMenu", 2), ("btnPlay", 1), ("btnConnect", 45), ("exit_btn", 3), ("exit_btn", 2), ("adClose", 2)]


@contextmanager
def started(*command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


@contextmanager
def display(folder):
    """Gives a function that reads the pixel in the middle of the screen."""
    with started("Xvfb", "-displayfd", "1", "-noreset", "-fbdir", folder, "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        os.environ["DISPLAY"] = ":" + server.stdout.readline().strip()
        with open(f"{folder}/Xvfb_screen0", "rb") as file:
            screen = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        middle = len(screen) - (HEIGHT // 2 * WIDTH + WIDTH // 2) * 4
        yield lambda: struct.unpack_from("<I", screen, middle)[0] & 0xFFFFFF


@contextmanager
def program(name, **options):
    """With a new data folder, and with the mixer running though there may be no sound card."""
    with tempfile.TemporaryDirectory() as data:
        with started(BUILD / "bin" / name, "--size", f"{WIDTH}x{HEIGHT}", "--data-dir", data,
                     env={"SDL_AUDIODRIVER": "dummy", **os.environ}, **options) as process:
            yield process


def wait_until(condition):
    deadline = time.monotonic() + 10
    while not condition():
        if time.monotonic() > deadline:
            sys.exit("The screen did not change.")
        time.sleep(0.001)


def first_picture_ms(pixel):
    wait_until(lambda: pixel() == 0)
    start = time.monotonic()
    with program("glisk"):
        wait_until(lambda: pixel() != 0)
        return (time.monotonic() - start) * 1000


def find_road():
    """The place of each control, which the test driver knows."""
    with program("glisk-drive", stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as driver:
        def ask(command):
            print(command, file=driver.stdin, flush=True)
            return json.loads(driver.stdout.readline())

        for name, seconds in ROAD:
            ask(f"step {seconds * 25}")
            x, y, width, height = ask(f"tree {name}")["tree"]["bounds"]
            place = round(x + width / 2), round(y + height / 2)
            ask("click {} {}".format(*place))
            yield name, seconds, place


def cpu_seconds(process):
    """Of all its threads."""
    return sum(int(path.read_text().split()[0]) for path in Path(f"/proc/{process.pid}/task").glob("*/schedstat")) / 1e9


def memory(process):
    fields = dict(line.split(":") for line in Path(f"/proc/{process.pid}/status").read_text().splitlines())
    peak, own, shared, files = (int(fields[name].split()[0]) / 1024 for name in ("VmHWM", "RssAnon", "RssShmem", "RssFile"))
    return f"peak {peak:.1f} MiB; now {own:.1f} private, {shared:.1f} window, {files:.1f} mapped from files"


def menu_cpu_percent():
    with program("glisk") as game:
        time.sleep(6)
        before = cpu_seconds(game)
        time.sleep(IDLE_SECONDS)
        return (cpu_seconds(game) - before) / IDLE_SECONDS * 100


def play_road():
    road = list(find_road())
    with program("glisk") as game:
        for name, seconds, (x, y) in road:
            time.sleep(seconds + 0.5)
            print(f"  before {name:<15}{memory(game)}", flush=True)
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
        time.sleep(2)
        print(f"  at the end            {memory(game)}")


def installed_mib():
    with tempfile.TemporaryDirectory() as root:
        subprocess.run(["cmake", "--install", BUILD], env={**os.environ, "DESTDIR": root}, check=True, stdout=subprocess.DEVNULL)
        return sum(path.stat().st_size for path in Path(root).rglob("*") if path.is_file()) / 2**20


def main():
    print(f"Load average: {os.getloadavg()[0]:.1f}")
    print(f"Installed: {installed_mib():.1f} MiB")
    with tempfile.TemporaryDirectory() as folder, display(folder) as pixel:
        times = [first_picture_ms(pixel) for _ in range(STARTS)]
        print(f"First picture: median {statistics.median(times):.0f} ms, {min(times):.0f} to {max(times):.0f}")
        print(f"Main menu: {menu_cpu_percent():.1f}% of one core")
        print("Memory:")
        play_road()


if __name__ == "__main__":
    main()
