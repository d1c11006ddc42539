#!/usr/bin/python3
"""Makes the help articles' pictures with the program itself.

Each picture is a recipe: a sample photo from assets/help/samples, the settings to apply
with `quillmere-cli set`, and the export that `quillmere-cli export` writes. Most pictures
put the photo and the result side by side, so a painter sees what the tool changed.

    /usr/bin/python3 tools/make_help_pictures.py [build/src/cli/quillmere-cli] [assets/help]

Needs the command-line tool built (scripts/build quillmere-cli) and Pillow (python3-pil).
"""

import pathlib
import subprocess
import sys
import tempfile

from PIL import Image

ROOT = pathlib.Path(__file__).resolve().parent.parent
SAMPLES = ROOT / "assets" / "help" / "samples"
HEIGHT = 420  # every picture is this high; an article shows it at its column's width
GAP = 8

# name: (sample, settings, side by side with the photo, artwork recipe or None)
RECIPES = {
    "tutorial-values-1": ("coffee.png", ["valuesModel.isValueVisualisationEnabled=true",
                                         "valuesModel.numberOfValues=3"], True),
    "tutorial-values-2": ("chelsea.png", ["valuesModel.isValueVisualisationEnabled=true",
                                          "valuesModel.numberOfValues=4"], True),
    "tutorial-values-3": ("rocket.jpg", ["valuesModel.isValueVisualisationEnabled=true",
                                         "valuesModel.numberOfValues=6"], True),
    "tutorial-values-4": ("astronaut.jpg", ["valuesModel.isValueVisualisationEnabled=true",
                                            "valuesModel.numberOfValues=2"], True),
    "tutorial-outline-1": ("chelsea.png", ["outlineModel.isOutlineEnabled=true"], False),
    "tutorial-outline-2": ("coffee.png", ["outlineModel.isOutlineEnabled=true"], True),
    "tutorial-outline-3": ("chelsea.png", ["outlineModel.isOutlineEnabled=true", "blurModel.isBlurEnabled=true",
                                           "blurModel.blurRadius=4"], True),
    "tutorial-shape-simplification-1": ("coffee.png", ["shapeSimplificationModel.isColourSimplificationEnabled=true",
                                                       "shapeSimplificationModel.colourSimplificationRadius=40"],
                                        True),
    "tutorial-head-simplification-1": ("astronaut.jpg", ["portraitSimplificationModel.isEnabled=true"], True),
    "tutorial-head-proportions-1": ("astronaut.jpg", ["portraitProportionsModel.isEnabled=true"], True),
    "tutorial-head-proportions-2": ("astronaut.jpg", ["portraitProportionsModel.isEnabled=true",
                                                      "valuesModel.isValueVisualisationEnabled=true",
                                                      "valuesModel.numberOfValues=3"], False),
    "tutorial-grid-1": ("chelsea.png", ["gridModel.isEnabled=true", "gridModel.verticalLinesCount=3",
                                        "gridModel.horizontalLinesCount=2"], False),
    "tutorial-phi-grid-1": ("rocket.jpg", ["phiGridModel.isEnabled=true"], False),
    "tutorial-dynamic-symmetry-1": ("coffee.png", ["dynamicSymmetryModel.isEnabled=true"], False),
    "tutorial-harmonic-armature-1": ("chelsea.png", ["armatureHarmonicModel.isEnabled=true"], False),
    "tutorial-golden-ratio-1": ("chelsea.png", ["goldenSpiralModel.isEnabled=true"], False),
    "tutorial-golden-triangle-1": ("coffee.png", ["goldenTriangleModel.isEnabled=true"], False),
    "tutorial-crop-1": ("coffee.png", ["adjustModel.isCropEnabled=true", 'adjustModel.cropAspectRatioPreset="canvas8x10"',
                                       'adjustModel.cropOrientation="portrait"'], True),
    "example5": ("chelsea.png", ["compareModel.isEnabled=true", "compareModel.artworkOpacity=0.55"], True),
}

# The head pictures lay the guide on the face first; example5's "artwork" is a drawing the
# program makes of the same photo (outlined, values grouped), a little too wide, as a
# student's drawing might be.
FIT_HEAD = {"tutorial-head-simplification-1": "simplification", "tutorial-head-proportions-1": "proportions",
            "tutorial-head-proportions-2": "proportions"}
ARTWORK = {"example5": ["valuesModel.isValueVisualisationEnabled=true", "valuesModel.numberOfValues=4"]}
# The head pictures show the head: the part of the photo around it, as fractions of its
# width and height (left, top, right, bottom).
FOCUS = {"tutorial-head-simplification-1": (0.18, 0.0, 0.78, 0.5),
         "tutorial-head-proportions-1": (0.18, 0.0, 0.78, 0.5),
         "tutorial-head-proportions-2": (0.18, 0.0, 0.78, 0.5)}


def run(cli, data, *arguments):
    subprocess.run([cli, "--data-dir", str(data), *arguments], check=True, stdout=subprocess.DEVNULL)


def export(cli, work, sample, settings, name, before=None):
    """Imports the sample into a fresh collection, applies the settings and exports it."""
    data = work / name
    run(cli, data, "import", str(sample))
    if before:
        before(data)
    if settings:
        run(cli, data, "set", "0", *settings)
    out = work / (name + ".png")
    run(cli, data, "export", "0", "-o", str(out))
    return Image.open(out).convert("RGB")


def focused(picture, name):
    if name not in FOCUS:
        return picture
    left, top, right, bottom = FOCUS[name]
    w, h = picture.size
    return picture.crop((round(left * w), round(top * h), round(right * w), round(bottom * h)))


def scaled(picture, height=HEIGHT):
    return picture.resize((round(picture.width * height / picture.height), height), Image.LANCZOS)


def side_by_side(left, right):
    left, right = scaled(left), scaled(right)
    both = Image.new("RGB", (left.width + GAP + right.width, HEIGHT), (28, 28, 30))
    both.paste(left, (0, 0))
    both.paste(right, (left.width + GAP, 0))
    return both


def make(cli, out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as temp:
        work = pathlib.Path(temp)
        for name, (sample_name, settings, paired) in RECIPES.items():
            sample = SAMPLES / sample_name
            before = None
            if name in FIT_HEAD:
                guide = FIT_HEAD[name]
                before = lambda data, guide=guide: run(cli, data, "fit-head", "0", "--guide", guide)
            if name in ARTWORK:
                drawing = export(cli, work, sample, ARTWORK[name], name + "-drawing")
                drawing = drawing.resize((round(drawing.width * 1.08), drawing.height), Image.LANCZOS)
                drawing_path = work / (name + "-drawing.jpg")
                drawing.save(drawing_path, quality=90)
                before = lambda data, path=drawing_path: run(cli, data, "set-artwork", "0", str(path))
            result = focused(export(cli, work, sample, settings, name, before), name)
            photo = focused(Image.open(sample).convert("RGB"), name)
            picture = side_by_side(photo, result) if paired else scaled(result)
            picture.save(out_dir / (name + ".jpg"), quality=85, optimize=True, progressive=True)
            print(name)


if __name__ == "__main__":
    cli = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build" / "src" / "cli" / "quillmere-cli")
    out = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT / "assets" / "help"
    make(cli, out)
