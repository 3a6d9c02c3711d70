#!/usr/bin/env python3
"""Brings assets/translations/*.ts in step with the texts in the sources and in the backend's content.

Translate what it adds, in Qt Linguist or any editor. With --check it changes nothing, and fails when a
translation lacks a text, has one that is gone, or has lost a placeholder.
"""
import json
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parent.parent
LUPDATE = "/usr/lib/qt6/bin/lupdate"
TRANSLATIONS = sorted((ROOT / "assets/translations").glob("*.ts"))
# The members of the content's records that the player reads, with all that they hold.
SHOWN_MEMBERS = {"name", "texts", "metaStrings"}
PLACEHOLDER = re.compile(r"%\d|\{\d\}")


def shown_texts(value, shown=False):
    if isinstance(value, dict):
        for member, inner in value.items():
            yield from shown_texts(inner, shown or member in SHOWN_MEMBERS)
    elif isinstance(value, list):
        for inner in value:
            yield from shown_texts(inner, shown)
    elif shown and isinstance(value, str) and value:
        yield value


def content_as_source():
    """The content's texts as C++ that lupdate can read; the game looks them up in the context "Terms"."""
    texts = {text for path in (ROOT / "content").rglob("*.json") for text in shown_texts(json.loads(path.read_text()))}
    return "".join(f'QT_TRANSLATE_NOOP("Terms", {json.dumps(text, ensure_ascii=False)});\n' for text in sorted(texts))


def update(translations, scratch):
    content = scratch / "content.cpp"
    content.write_text(content_as_source())
    subprocess.run([LUPDATE, "-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h,qml",
                    "-disable-heuristic", "similartext", ROOT / "src", content, "-ts", *translations], check=True)


def messages(path):
    return {(context.findtext("name"), message.findtext("source")): message.find("translation")
            for context in ElementTree.parse(path).iter("context") for message in context.iter("message")}


def faults(path, updated):
    wanted = messages(updated)
    for context, source in messages(path).keys() - wanted.keys():
        yield f'{context}: "{source}" is no longer used'
    for (context, source), translation in wanted.items():
        if translation.get("type") == "unfinished" or not translation.text:
            yield f'{context}: "{source}" is not translated'
        elif sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation.text)):
            yield f'{context}: "{source}" has other placeholders in its translation'


def main(check):
    with tempfile.TemporaryDirectory() as folder:
        scratch = Path(folder)
        updated = [Path(shutil.copy(path, scratch)) for path in TRANSLATIONS] if check else TRANSLATIONS
        update(updated, scratch)
        found = [f"{path.name}: {fault}" for path, new in zip(TRANSLATIONS, updated) for fault in faults(path, new)]
    print("\n".join(found) or "The translations are complete.")
    return 1 if found and check else 0


if __name__ == "__main__":
    sys.exit(main("--check" in sys.argv[1:]))
