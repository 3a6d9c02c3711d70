"""Runs the content build over a folder with mistakes in it."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools/build_content.py"

FILES = {
    "categories.json": '[{"id": 1, "name": "NEW", "albums": [1, 9]}]',
    "remote-config.json": "{",
    "albums/a/wide.svg": '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10"/>',
    "albums/a/album.json": """{"id": 1, "name": "A", "price": 0, "patterns": [
        {"id": 101, "picture": "fox.svg", "width": 10, "height": 10, "colors": 4},
        {"id": 101, "picture": "wide.svg", "width": 10, "height": 10, "colors": 4},
        {"id": 103, "picture": "wide.svg", "width": 20, "height": 10, "colours": 4}]}""",
    "albums/b/square.svg": '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>',
    "albums/b/album.json": """{"id": 2, "name": "B", "price": 0, "patterns": [
        {"id": 201, "picture": "square.svg", "width": 10, "height": 10, "colors": 4}]}""",
}

MISTAKES = [
    "fox.svg of pattern 101 is missing",
    "pattern id 101 is already used",
    "wide.svg: its viewBox",
    'pattern 103 has the unknown member "colours"',
    '"NEW" lists the unknown album 9',
    "album 2 is in no category",
    "remote-config.json: ",
    "tutorial/pattern.json: ",
]


class ContentBuild(unittest.TestCase):
    def test_names_every_mistake_and_builds_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            source, output = Path(folder, "in"), Path(folder, "out")
            for name, text in FILES.items():
                (source / name).parent.mkdir(parents=True, exist_ok=True)
                (source / name).write_text(text, encoding="utf-8")

            result = subprocess.run([sys.executable, SCRIPT, source, output], capture_output=True, text=True)

            self.assertNotEqual(result.returncode, 0)
            self.assertFalse(output.exists())
            for mistake in MISTAKES:
                self.assertIn(mistake, result.stderr)


if __name__ == "__main__":
    unittest.main()
