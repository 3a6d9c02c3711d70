#!/usr/bin/env python3
"""Saves videos one after another in the game, through the probe, as a player does with Save and Video.

    bench/probe/save_videos.py BUILD_FOLDER [COUNT]

It runs under the display in DISPLAY, with a fresh data folder and a home of its own, and fails when the game
ends before it is told to, when a video is not saved, or when a video file is left that is not whole."""
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

WAIT_SECONDS = 120


def main():
    build, count = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 50
    home = tempfile.mkdtemp(prefix="brimlow-videos-")
    data = os.path.join(home, "data")
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "share"))
    game = subprocess.Popen([os.path.join(build, "bin", "brimlow-probe"), "--data-dir", data, "--size", "540x960"],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env, text=True, bufsize=1)

    def expect(*answers):
        deadline = time.time() + WAIT_SECONDS
        while time.time() < deadline and game.poll() is None:
            if select.select([game.stdout], [], [], 1)[0]:
                line = game.stdout.readline().strip()
                if line.startswith(answers):
                    return line
        return None

    def send(command):
        game.stdin.write(command + "\n")
        game.stdin.flush()

    saved = 0
    try:
        if not expect("launched", "lobby"):
            return fail(game, "the game did not start")
        send("open")
        if not expect("board"):
            return fail(game, "the board did not open")
        send("leave")
        if not expect("lobby"):
            return fail(game, "the lobby did not open")
        for number in range(1, count + 1):
            started = time.time()
            send("video")
            answer = expect("saved", "failed")
            print(f"{number:3} {answer or 'no answer'} in {time.time() - started:.1f} s", flush=True)
            if answer != "saved":
                return fail(game, "a video was not saved")
            saved += 1
        send("quit")
        if game.wait(timeout=60) != 0:
            return fail(game, "the game did not quit cleanly")
        left = [name for name in os.listdir(data) if name.endswith((".mp4", ".part", ".png"))]
        album = os.path.join(home, "Pictures", "Brimlow")
        albumed = len(os.listdir(album)) if os.path.isdir(album) else 0
        print(f"{saved} videos saved, {albumed} in the album, {len(left)} left in the data folder")
        return 0 if albumed == count and not left else 1
    finally:
        if game.poll() is None:
            game.kill()
        shutil.rmtree(home, ignore_errors=True)


def fail(game, reason):
    game.poll()
    print(f"{reason}; the game's exit status: {game.returncode}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
