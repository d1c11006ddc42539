#!/usr/bin/python3
"""Makes the What's New movie from the program's own effects.

One sample photo goes through the effects one after another (values in three and then six
steps, outlines, shape simplification, the phi grid and the golden spiral), each rendered
by `quillmere-cli export`, and the movie cross-fades between them and back to the photo, so
it loops without a jump. Encoded with Debian's ffmpeg as VP9 in an MP4 file (GStreamer's
good plugins play it); the first frame is kept as a picture for when the movie cannot play.

    /usr/bin/python3 tools/make_whats_new_movie.py [build/src/cli/quillmere-cli] [assets/movie]

Needs the command-line tool built, Pillow (python3-pil) and ffmpeg.
"""

import pathlib
import subprocess
import sys
import tempfile

from PIL import Image

ROOT = pathlib.Path(__file__).resolve().parent.parent
SAMPLE = ROOT / "assets" / "help" / "samples" / "coffee.png"
SIZE = (600, 400)
FPS = 24
HOLD = 18  # frames each picture stays
FADE = 8   # frames of each cross-fade

STEPS = [
    [],
    ["valuesModel.isValueVisualisationEnabled=true", "valuesModel.numberOfValues=3"],
    ["valuesModel.isValueVisualisationEnabled=true", "valuesModel.numberOfValues=6"],
    ["outlineModel.isOutlineEnabled=true"],
    ["shapeSimplificationModel.isColourSimplificationEnabled=true",
     "shapeSimplificationModel.colourSimplificationRadius=40"],
    ["phiGridModel.isEnabled=true"],
    ["goldenSpiralModel.isEnabled=true"],
]


def render(cli, work, index, settings):
    data = work / str(index)
    run = lambda *a: subprocess.run([cli, "--data-dir", str(data), *a], check=True, stdout=subprocess.DEVNULL)
    run("import", str(SAMPLE))
    if settings:
        run("set", "0", *settings)
    out = work / f"step{index}.png"
    run("export", "0", "-o", str(out))
    return Image.open(out).convert("RGB").resize(SIZE, Image.LANCZOS)


def make(cli, out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as temp:
        work = pathlib.Path(temp)
        pictures = [render(cli, work, i, s) for i, s in enumerate(STEPS)]
        frames = []
        for i, picture in enumerate(pictures):
            following = pictures[(i + 1) % len(pictures)]
            frames += [picture] * HOLD
            frames += [Image.blend(picture, following, (f + 1) / (FADE + 1)) for f in range(FADE)]
        for n, frame in enumerate(frames):
            frame.save(work / f"f{n:04d}.png")
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-framerate", str(FPS), "-i", str(work / "f%04d.png"),
                        "-c:v", "libvpx-vp9", "-b:v", "0", "-crf", "36", "-deadline", "good", "-cpu-used", "2",
                        "-row-mt", "1", "-g", str(FPS * 2), "-pix_fmt", "yuv420p", "-an",
                        str(out_dir / "whats_new.mp4")], check=True)
        frames[0].save(out_dir / "whats_new.jpg", quality=85)


if __name__ == "__main__":
    cli = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build" / "src" / "cli" / "quillmere-cli")
    out = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT / "assets" / "movie"
    make(cli, out)
