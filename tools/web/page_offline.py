#!/usr/bin/env python3
"""What lets the browser game install and start offline, written next to a built page:
the home-screen icons (drawn from the game's own picture of the open door), the web app
manifest, and the service worker with the list of the page's files and a version made from
their contents (a new build is a new version: the old cache goes at the next start).

    tools/web/page_offline.py PAGE_FOLDER

Needs rsvg-convert (librsvg2-bin) for the icons.
"""
import hashlib
import json
import os
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
WEB = os.path.join(ROOT, "platform", "web")
DOOR = os.path.join(ROOT, "assets", "art", "shell", "door_open.svg")
NIGHT_TOP, NIGHT_BOTTOM = "#33507a", "#141c30"  # the shell's night blue

# Fetched at the service worker's install: everything the page loads before the title.
CORE = ["index.html", "index.js", "index.wasm", "index.data", "manifest.webmanifest",
        "icons/icon-192.png", "icons/icon-512.png", "icons/icon-maskable-512.png"]


def icon_svg(door, size, margin):
    """The door on the night-blue ground; `margin` of the side stays clear (a maskable icon
    keeps its picture inside the middle circle)."""
    inner = re.sub(r"^\s*<\?xml[^>]*>\s*", "", door)
    tag = re.search(r"<svg\b[^>]*>", inner).group(0)
    width = size * (1 - 2 * margin)
    placed = re.sub(r'\s(width|height)="[^"]*"', "", tag).replace(
        "<svg", '<svg x="%g" y="%g" width="%g" height="%g"' % (size * margin, size * margin, width, width), 1)
    inner = inner.replace(tag, placed, 1)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs><linearGradient id="night" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
            '<rect width="%d" height="%d" fill="url(#night)"/>%s</svg>\n'
            % (size, size, size, size, NIGHT_TOP, NIGHT_BOTTOM, size, size, inner))


def write_icons(folder):
    icons = os.path.join(folder, "icons")
    os.makedirs(icons, exist_ok=True)
    with open(DOOR) as f:
        door = f.read()
    for name, size, margin in (("icon-192", 192, 0.08), ("icon-512", 512, 0.08), ("icon-maskable-512", 512, 0.2)):
        svg = os.path.join(icons, name + ".svg")
        with open(svg, "w") as f:
            f.write(icon_svg(door, size, margin))
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", os.path.join(icons, name + ".png"), svg],
                       check=True)
        os.remove(svg)


def write_service_worker(folder):
    sounds = sorted("sound/" + n for n in os.listdir(os.path.join(folder, "sound")))
    with open(os.path.join(WEB, "js", "service_worker.js")) as f:
        template = f.read()
    digest = hashlib.sha256(template.encode())
    for name in CORE + sounds:
        with open(os.path.join(folder, name), "rb") as f:
            digest.update(name.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    version = digest.hexdigest()[:16]
    text = (template.replace("@VERSION@", version)
            .replace("@CORE@", json.dumps(["./"] + CORE))
            .replace("@SOUNDS@", json.dumps(sounds)))
    with open(os.path.join(folder, "sw.js"), "w") as f:
        f.write(text)
    return version


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    write_icons(folder)
    with open(os.path.join(WEB, "manifest.webmanifest")) as f, open(os.path.join(folder, "manifest.webmanifest"), "w") as out:
        out.write(f.read())
    print("offline version %s in %s" % (write_service_worker(folder), folder))


if __name__ == "__main__":
    main()
