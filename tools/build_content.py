#!/usr/bin/env python3
"""Checks the content folder and builds from it the folder that the backend serves."""

import argparse
import itertools
import json
import math
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

TUTORIAL_ID = 33
CUSTOM_ALBUM_ID = 1000
FIRST_IMPORTED_ID = 100000
PICTURE_SIDE = 360
MIN_SCALE = 3
SVG = "http://www.w3.org/2000/svg"

# A member's kind is a type, a range of integers, or the members of a nested object. "?" marks it optional.
COUNT = range(2**31)
SIDE = range(1, 301)
PATTERN = {"id": range(1, FIRST_IMPORTED_ID), "picture": str, "width": SIDE, "height": SIDE,
           "colors": range(2, 257), "hidden?": bool, "forAd?": bool}
ALBUM = {"id": range(1, CUSTOM_ALBUM_ID), "name": str, "price": COUNT, "patterns": list, "new?": bool,
         "hot?": bool, "adsToUnlock?": COUNT, "discount?": {"price": COUNT, "endsAfterHours?": COUNT}}
CATEGORY = {"id": COUNT, "name": str, "albums": list, "oneAlbum?": bool}


class Source:
    """The content folder, read whole so that every mistake is reported in one run."""

    def __init__(self, folder):
        self.folder = folder
        self.mistakes = []
        self.pictures = []  # (SVG file, pattern)
        self._ids = {}

        albums = filter(None, map(self._read_album, sorted(folder.glob("albums/*/album.json"))))
        self.albums = sorted(albums, key=lambda album: album["id"])
        self.categories = self._read_categories(folder / "categories.json")
        self.tutorial = self._read_tutorial(folder / "tutorial/pattern.json")
        self.copied = [folder / "remote-config.json", *sorted(folder.glob("property-sets/*.json")),
                       *sorted(folder.glob("bundles/*.json"))]
        for path in self.copied:
            self._load(path, dict)

    def _report(self, path, mistake):
        self.mistakes.append(f"{path}: {mistake}")

    def _load(self, path, kind):
        try:
            value = json.loads(path.read_text(encoding="utf-8"))
        except (OSError, ValueError) as error:
            return self._report(path, error)
        if not isinstance(value, kind):
            return self._report(path, f"must hold a JSON {'list' if kind is list else 'object'}")
        return value

    def _check(self, path, what, entry, members):
        """Tells whether the entry has the given members, of their kinds, and no others."""
        before = len(self.mistakes)
        if not isinstance(entry, dict):
            self._report(path, f"{what} must be an object")
            return False
        what = f"{what} {entry['id']}" if "id" in entry else what
        for name in sorted(entry.keys() - {member.rstrip("?") for member in members}):
            self._report(path, f'{what} has the unknown member "{name}"')
        for member, kind in members.items():
            name = member.rstrip("?")
            if name not in entry:
                if name == member:
                    self._report(path, f'{what} lacks "{name}"')
            elif isinstance(kind, dict):
                self._check(path, f"the {name} of {what}", entry[name], kind)
            elif isinstance(kind, range):
                if type(entry[name]) is not int or entry[name] not in kind:
                    self._report(path, f'"{name}" of {what} must be an integer from {kind[0]} to {kind[-1]}')
            elif not isinstance(entry[name], kind):
                self._report(path, f'"{name}" of {what} must be a {kind.__name__}')
        return len(self.mistakes) == before

    def _claim_id(self, path, what, entry):
        key = (what, entry["id"])
        if key in self._ids:
            self._report(path, f"{what} id {entry['id']} is already used in {self._ids[key]}")
        self._ids.setdefault(key, path)

    def _read_pattern(self, path, pattern):
        if not self._check(path, "pattern", pattern, PATTERN):
            return
        self._claim_id(path, "pattern", pattern)
        picture = path.parent / pattern["picture"]
        if not picture.is_file():
            self._report(path, f"the picture {pattern['picture']} of pattern {pattern['id']} is missing")
            return
        try:
            view_box = ElementTree.parse(picture).getroot().get("viewBox", "")
            _, _, width, height = map(float, view_box.replace(",", " ").split())
        except (ElementTree.ParseError, ValueError) as error:
            self._report(picture, f"is not an SVG with a viewBox ({error})")
            return
        if not math.isclose(width * pattern["height"], height * pattern["width"], rel_tol=1e-3):
            self._report(picture, f"its viewBox does not have the shape of pattern {pattern['id']}")
        self.pictures.append((picture, pattern))

    def _read_album(self, path):
        album = self._load(path, dict)
        if album is None or not self._check(path, "album", album, ALBUM):
            return None
        self._claim_id(path, "album", album)
        if not album["patterns"]:
            self._report(path, f"album {album['id']} has no patterns")
        for pattern in album["patterns"]:
            self._read_pattern(path, pattern)
        return album

    def _read_categories(self, path):
        categories = self._load(path, list) or []
        known = [album["id"] for album in self.albums]
        listed = set()
        for category in categories:
            if not self._check(path, "category", category, CATEGORY):
                continue
            self._claim_id(path, "category", category)
            listed.update(album for album in category["albums"] if isinstance(album, int))
            for album in category["albums"]:
                if album not in known:
                    self._report(path, f'category "{category["name"]}" lists the unknown album {album!r}')
            if category.get("oneAlbum") and len(category["albums"]) != 1:
                self._report(path, f'category "{category["name"]}" must list exactly one album')
        for album in known:
            if album not in listed:
                self._report(path, f"album {album} is in no category, so the lobby never shows it")
        return categories

    def _read_tutorial(self, path):
        pattern = self._load(path, dict)
        if pattern is not None:
            self._read_pattern(path, pattern)
            if pattern.get("id") != TUTORIAL_ID:
                self._report(path, f"the tutorial pattern must have the id {TUTORIAL_ID}")
        return pattern


def frame_for_sampling(picture, width, height):
    """Returns the SVG placed so that the game's pattern builder reads one flat colour from each cell.

    From a picture of (k * width + 1) x (k * height + 1) pixels the builder takes exactly every k-th pixel,
    counted from the bottom left, and blends nothing. Moving the drawing half a cell that way puts the middle
    of each cell on that pixel. Copies behind it, moved one way only or not at all, fill the top and right
    edges.
    """
    k = max(MIN_SCALE, math.ceil(PICTURE_SIDE / max(width, height))) | 1  # odd, so a cell has a middle pixel
    frame = ElementTree.Element(f"{{{SVG}}}svg", width=str(k * width + 1), height=str(k * height + 1))
    for x, y in itertools.product((1, -(k // 2)), (0, 1 + k // 2)):
        drawing = ElementTree.parse(picture).getroot()
        drawing.attrib.update(x=str(x), y=str(y), width=str(k * width), height=str(k * height))
        drawing.attrib.update({"preserveAspectRatio": "none", "shape-rendering": "crispEdges"})
        frame.append(drawing)
    return ElementTree.tostring(frame)


def write_if_changed(path, data):
    """An untouched file keeps its time, which tells the game that its own copy is still good."""
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def render(renderer, picture, pattern, output):
    target = output / "pictures" / f"{pattern['id']}.png"
    inputs = (picture, *picture.parent.glob("*.json"), Path(__file__))
    if not target.is_file() or target.stat().st_mtime < max(path.stat().st_mtime for path in inputs):
        svg = frame_for_sampling(picture, pattern["width"], pattern["height"])
        result = subprocess.run([renderer, "--format=png"], input=svg, capture_output=True, check=False)
        if result.returncode != 0:
            sys.exit(f"{picture}: {result.stderr.decode(errors='replace').strip()}")
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(result.stdout)
    return target


def build(source, output, renderer):
    with ThreadPoolExecutor() as pool:
        built = set(pool.map(lambda entry: render(renderer, *entry, output), source.pictures))
    for path in source.copied:
        target = output / path.relative_to(source.folder)
        write_if_changed(target, path.read_bytes())
        built.add(target)
    for folder in "pictures", "property-sets", "bundles":
        for stale in set(output.glob(f"{folder}/*")) - built:
            stale.unlink()
    # Written last, because the build takes it for the sign that the rest is there.
    catalogue = {"categories": source.categories, "albums": source.albums, "tutorial": source.tutorial}
    (output / "catalogue.json").write_text(json.dumps(catalogue, indent=1), encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="the content folder")
    parser.add_argument("output", type=Path, help="the folder to build")
    parser.add_argument("--renderer", default="rsvg-convert", help="the path of rsvg-convert")
    arguments = parser.parse_args()

    source = Source(arguments.source)
    if source.mistakes:
        sys.exit("\n".join(source.mistakes))
    build(source, arguments.output, arguments.renderer)


if __name__ == "__main__":
    main()
