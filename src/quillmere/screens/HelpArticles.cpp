/*
 * Holds the help articles as constant tables, one array of sections per topic, and hands them out
 * without copying. A caller asks sections() for a topic, gets a view of its array, and passes the
 * titles and bodies through translated(), since the tables hold English keys and nothing is
 * translated while they are set up. The arrays last as long as the program, so a view can be kept.
 * A new article takes an array and a case in the switch.
 */
#include "screens/HelpArticles.h"

#include <QCoreApplication>

// The articles' texts. English is the source language: each title and body is its own
// translation key (context "HelpArticles"), and the pictures are made by the program itself
// (tools/make_help_pictures.sh).

namespace quillmere::HelpTopics {

namespace {

// QT_TRANSLATE_NOOP expands to the plain literal, so these headings can stand in constexpr tables;
// its work is to mark the text for the translation tools. Articles with the same heading share one
// key, so it is translated once, and rewording it here changes every article that uses it.
#define WHAT QT_TRANSLATE_NOOP("HelpArticles", "What is it")
#define WHY QT_TRANSLATE_NOOP("HelpArticles", "Why it is important")
#define HOW QT_TRANSLATE_NOOP("HelpArticles", "How to use it")
#define WHEN QT_TRANSLATE_NOOP("HelpArticles", "When to use it")
#define LOOK QT_TRANSLATE_NOOP("HelpArticles", "What to look for")
#define LEARN QT_TRANSLATE_NOOP("HelpArticles", "How can I learn more")

// An entry gives a title, a body and a picture name, or nullptr for no picture. The compiler joins
// the pieces of a body into one string, and that whole string is the key: the space ending a piece
// keeps two words apart, and changing even a space leaves existing translations unmatched. Picture
// numbers are not section positions: the fifth section shows tutorial-values-4, as the fourth has
// no picture. The range of 2 to 12 is plain text and does not follow the Values settings.
constexpr HelpSection values[] = {
    {WHAT,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Values sorts every part of the picture by how light or dark it is, and paints each "
                       "group in one flat grey. Colour, texture and detail drop away; what is left is the "
                       "picture's light pattern: a few big shapes of light, middle and dark.\n\n"
                       "You choose how many groups there are, from 2 to 12, and where the border between "
                       "two groups lies."),
     "tutorial-values-1"},
    {WHY,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "A painting reads from across the room by its values long before anyone sees its "
                       "colour or its brushwork. If the values are right, the colour can be almost anything "
                       "and the picture still holds together; if they are wrong, no colour will save it.\n\n"
                       "Our eyes are poor judges of value in a full-colour photo: a saturated red or a "
                       "bright blue sky looks lighter or darker than it is. Grouping takes that guesswork "
                       "away."),
     "tutorial-values-2"},
    {HOW,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Turn on Values, then open its settings. Set the number of values with the minus and "
                       "plus buttons. Three is a good start: light, middle and dark.\n\n"
                       "The slider shows one handle for each border between groups. Drag a handle to move "
                       "more of the picture into the lighter or the darker group, or tap a band of the slider "
                       "to see that group alone in the selection colour. Reset puts the borders back at even "
                       "steps."),
     "tutorial-values-3"},
    {WHEN,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Before you start: decide whether the reference has a strong light pattern at all, and "
                       "plan the painting's big masses in two or three values.\n\n"
                       "While you paint: check the value of an area you are unsure of. When the painting looks "
                       "muddy or flat, compare its values with the reference's. Raise the number of values "
                       "only as you move from the big shapes to the smaller ones."),
     nullptr},
    {LOOK,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Look for big, simple shapes that connect: a dark mass that runs from the hair into the "
                       "shadow side of the face, a light shape that links the sky to a lit wall. Good pictures "
                       "usually have one dominant value and a clear place where the lightest light meets the "
                       "darkest dark.\n\n"
                       "If two values break the picture into confetti, the light pattern is weak: try another "
                       "crop, or simplify it on purpose in the painting."),
     "tutorial-values-4"},
    {LEARN,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Study notan, the Japanese idea of the balance of light and dark, as Arthur Wesley Dow "
                       "taught it in \"Composition\". Harold Speed's \"The Practice and Science of Drawing\" "
                       "explains painting in masses of tone, and John F. Carlson's \"Guide to Landscape "
                       "Painting\" shows how planes facing the light take their value.\n\n"
                       "Then practise: paint small value studies of your references in three greys before "
                       "each painting."),
     nullptr},
};

// The how-to section names Blur and Values by their button labels. Here those words are part of
// the body's key, but on the buttons they are keys of their own in the "Controls" context, so a
// translation must use the same words in both places for readers to find the button. The topic is
// `outline`, while the text follows the label, Outlines.
constexpr HelpSection outline[] = {
    {WHAT,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Outlines draws the edges of the picture as light lines on a dark ground, like a "
                       "contour drawing in chalk: where one shape meets another, where light turns to "
                       "shadow."),
     "tutorial-outline-1"},
    {WHY,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Drawing errors hide behind colour and detail. Seen as lines alone, the angle of a "
                       "jaw, the width of a window or the curve of a shoulder is easy to measure and to copy, "
                       "and easy to compare with your own drawing."),
     "tutorial-outline-2"},
    {HOW,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Turn on Outlines. To keep only the big shapes, turn on Blur as well: the more blur, "
                       "the fewer and simpler the lines. Combine it with Values to see edges and masses "
                       "together."),
     "tutorial-outline-3"},
    {WHEN,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Use it when you lay in the drawing, to find the main shapes and their proportions, "
                       "and whenever something in your drawing feels off but you cannot tell what. It also "
                       "makes a clean guide for transferring a drawing with a grid."),
     nullptr},
};

// There is no how-to section; the settings are explained under when to use it. The Blur named
// there is a setting of this tool, not the separate Blur tool with its own article below. Renaming
// either setting means changing this body, and with it the translation key.
constexpr HelpSection shapeSimplification[] = {
    {WHAT,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Shape Simplification flattens small changes of colour and tone while keeping the "
                       "edges between large shapes sharp. The picture turns into patches you could paint "
                       "with a few strokes each, as if an experienced painter had squinted at it."),
     "tutorial-shape-simplification-1"},
    {WHY,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Beginners paint what they know is there: every eyelash, every leaf. Strong paintings "
                       "are built from a few well-observed shapes, with detail saved for the centre of "
                       "interest. Seeing the reference already simplified shows you which shapes matter and "
                       "what their colour really is."),
     nullptr},
    {WHEN,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Use it for the block-in, to decide the shapes and colours of the first layer; for "
                       "small colour studies; and whenever a busy reference makes it hard to see the big "
                       "picture. The Blur setting controls how much is merged; Edge Sharpness controls how "
                       "crisp the borders between shapes stay."),
     nullptr},
    {LOOK,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Look at the size and colour of each shape and at its edges. Which edges stay sharp and "
                       "which melt into the next shape? Lost and found edges lead the eye, and a simplified "
                       "reference shows them far more clearly than the photo."),
     nullptr},
};

// Two sections are enough: the span carries its own length, and nothing here expects a given title
// to be present. The picture is the one the Outlines article uses for its how-to section, so
// replacing it changes both articles; both texts advise blurring to keep just the main contours.
constexpr HelpSection blur[] = {
    {WHAT,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Blur softens the whole picture by the radius you choose. On its own it works like "
                       "squinting: details vanish and the large masses of light and dark remain."),
     nullptr},
    {WHEN,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Use it with other tools. Before Outlines it keeps only the main contours; before "
                       "Values it merges small specks into larger groups. Alone, a strong blur is a quick test "
                       "of whether the composition still reads when nothing but its big shapes are left."),
     "tutorial-outline-3"},
};

// The last section describes gestures, Fit to Face, the settings and Sculpt Model, so a change to
// any of these calls for a change here. Its advice to lock the model refers to the lock beside the
// settings button: while unlocked, the guide takes the gestures on the picture. How to use it
// follows when to use it, the reverse of the Values article; sections keep their array order, and
// nothing sorts them by title.
constexpr HelpSection headSimplification[] = {
    {WHAT,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Head Simplification lays a 3D model of the head, carved into flat planes, over your "
                       "portrait. You turn, move and scale it until it sits on the sitter's head, and it shows "
                       "how the forehead, cheeks, nose and jaw turn towards or away from the light."),
     "tutorial-head-simplification-1"},
    {WHY,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "A head is a solid form, not a flat mask. Knowing where the planes change tells you "
                       "where values change, where to put the edge of a shadow and how features wrap around "
                       "the form when the head is tilted or turned. The model makes that structure visible on "
                       "the photo itself."),
     nullptr},
    {WHEN,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Use it on portraits with a turned or tilted head, with strong side light, or whenever "
                       "your heads look flat. It is also a good way to study the planes of the head from many "
                       "photos."),
     nullptr},
    {HOW,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Turn on Head Simplification and press Fit to Face to place the model on the face "
                       "automatically. Refine it by hand: drag with one finger or the mouse to turn it, with "
                       "two fingers or the right button to move it, pinch or scroll to scale it, and double "
                       "tap to start again.\n\n"
                       "Its settings set the lighting to match the photo, the focal length to match the lens, "
                       "the transparency and the outline, and Sculpt Model lets you move the model's points to "
                       "fit your sitter's features. Lock the model when it fits, so that gestures move the "
                       "picture again."),
     nullptr},
};

// Pictures 1 and 2 belong to the first and third sections. Quote marks inside a body are written
// with a backslash to stay within the literal, but the key holds the bare marks, so that is the
// form a translation is matched against.
constexpr HelpSection headProportions[] = {
    {WHAT,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Head Proportions lays a 3D head built from the classic construction over the portrait: "
                       "a ball for the cranium, the centre line of the face, and the lines of the brow, the "
                       "base of the nose and the chin."),
     "tutorial-head-proportions-1"},
    {WHY,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Proportion errors are the most common reason a portrait does not look like its sitter. "
                       "The guide shows where features belong for the head's angle, so that you see at once "
                       "whether an eye is too high or the jaw too long in your drawing."),
     nullptr},
    {WHEN,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Use it when you start a portrait, to find the angle of the head and the placement of "
                       "the features, and especially on heads seen from above, from below or in three-quarter "
                       "view, where our sense of proportion fails most."),
     "tutorial-head-proportions-2"},
    {LOOK,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Compare the sitter with the guide rather than trusting the guide: every face departs "
                       "from the average. Note where the features are higher, lower, wider or narrower than "
                       "the lines, because those departures make the likeness."),
     nullptr},
    {LEARN,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Andrew Loomis's \"Drawing the Head and Hands\" builds the head from a ball and a "
                       "jaw, as this guide does. George Bridgman's \"Constructive Anatomy\" shows the head's "
                       "masses. Draw many quick heads from life or photos, starting each one with the ball and "
                       "the centre line."),
     nullptr},
};

// The article starts straight with when to use it and does not say what a grid is. The phi grid
// has its own array below; passing one for the other in the switch would still compile, since both
// become the same span type.
constexpr HelpSection grid[] = {
    {WHEN,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Use the grid to transfer a drawing to the canvas or to check one: draw the same grid "
                       "lightly on your paper, then compare cell by cell where each shape starts and ends. "
                       "Set the number of vertical and horizontal lines in its settings, and their colour so "
                       "they stay visible over any picture."),
     "tutorial-grid-1"},
    {LOOK,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Look at where edges cross the grid lines and at which cell holds each landmark: the "
                       "corner of an eye, the top of a roof. Small cells give precision; few cells train your "
                       "eye to judge the rest for itself."),
     nullptr},
};

// The two numbers belong together: 1 / 1.618 is about 0.618, and 1 - 0.618 is 0.382, so in a
// picture 1000 pixels wide the lines stand at about 382 and 618. Thirds would stand at 333 and
// 667, which is 167 from the middle against 118 here; that is the sense of "closer to the centre".
// The text is not computed from the guide, so the two must be kept in step by hand.
constexpr HelpSection phiGrid[] = {
    {WHAT,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "The phi grid divides the picture with two vertical and two horizontal lines placed by "
                       "the golden ratio, about 0.382 and 0.618 of the way across, a little closer to the "
                       "centre than the familiar rule of thirds."),
     nullptr},
    {WHEN,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Use it when you choose a crop or plan a composition, to place the horizon and the "
                       "centre of interest away from the middle without pushing them to the edges."),
     "tutorial-phi-grid-1"},
    {LOOK,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "See whether the main subject, the horizon or a strong vertical sits on or near a line, "
                       "or where two lines cross. Treat the lines as a check, not a rule: many fine pictures "
                       "ignore them on purpose."),
     nullptr},
};

// In a picture 4 wide and 3 high, a diagonal rises 3 for every 4 across, and its reciprocal, at a
// right angle, falls 4 for every 3 across. The grid lines mentioned are an option in this guide's
// own settings, not the separate Grid tool.
constexpr HelpSection dynamicSymmetry[] = {
    {WHAT,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Dynamic symmetry draws the diagonals of the picture and the lines at right angles to "
                       "them, the reciprocals, which cross at harmonious points. Painters have used this "
                       "armature to place edges, gestures and points of interest."),
     nullptr},
    {WHEN,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Use it to plan a composition with movement, or to understand why a reference feels "
                       "balanced. The armature fits any proportion of picture; add the grid lines in its "
                       "settings to see the rhythm of the subdivisions."),
     "tutorial-dynamic-symmetry-1"},
    {LOOK,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Look for edges, limbs and directions that run parallel to the diagonals, and for focal "
                       "points where the lines cross. When a picture feels static, tilting its main lines "
                       "towards the armature often gives it life."),
     nullptr},
};

// The two armatures have separate articles although their buttons use the same ArmatureModel
// accessors, so a change that touches both guides must be made in both texts. This one speaks of
// vertical and horizontal lines in the settings, the one above of grid lines. The remark that the
// armature follows the crop is repeated for the guides in general in the crop article.
constexpr HelpSection harmonicArmature[] = {
    {WHAT,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "The harmonic armature is a web of diagonals, halves and reciprocal lines across the "
                       "whole picture. Its crossings and directions are the places painters have long used to "
                       "anchor the main shapes."),
     "tutorial-harmonic-armature-1"},
    {WHEN,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Use it when you design a painting from a reference: to decide the crop, to place the "
                       "centre of interest, and to check that the big lines of the design lead the eye into "
                       "the picture rather than out of it."),
     nullptr},
    {HOW,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Turn on Harmonic Armature and pick a colour and opacity that stand out from the "
                       "picture. Add the vertical and horizontal lines in its settings when you want the "
                       "subdivisions too. Crop the reference first if your canvas has another proportion: the "
                       "armature follows the crop."),
     nullptr},
    {LOOK,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Look for strong edges that follow a line of the armature and for a focal point at a "
                       "crossing. Two or three alignments are enough; a composition forced onto every line "
                       "looks mechanical."),
     nullptr},
};

// The topic is `goldenRatio`, but the text says to turn on Golden Ratio Spiral, the label in the
// controls row; the effects menu lists the guide as Golden Ratio. Growing by the ratio every
// quarter turn makes about 1.618 to the fourth power, or 6.85 times, for a full turn.
constexpr HelpSection goldenRatio[] = {
    {WHAT,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "The golden spiral grows by the golden ratio with every quarter turn. Laid over a "
                       "picture, it shows a path for the eye that winds into one point, the eye of the "
                       "spiral."),
     "tutorial-golden-ratio-1"},
    {WHEN,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Use it to check whether the picture leads the eye towards the centre of interest, and "
                       "to try out crops that put the subject in the eye of the spiral."),
     nullptr},
    {HOW,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Turn on Golden Ratio Spiral. Drag the spiral to move it, pinch or scroll to scale it, "
                       "and use Flip Horizontally, Flip Vertically and Rotate in its settings to find the "
                       "orientation that matches the picture's flow."),
     nullptr},
};

// Where the two meeting points lie depends on the picture's proportion. With 4 wide and 3 high
// they are 9/25 and 16/25 of the way along the diagonal, or 0.36 and 0.64; in a square both fall
// on the centre. The diagonal makes two halves and each further line splits one of them, which
// gives the four triangles.
constexpr HelpSection goldenTriangle[] = {
    {WHAT,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "The golden triangle divides the picture with one diagonal and two lines from the other "
                       "corners that meet it at right angles. The picture falls into four triangles, and the "
                       "two meeting points are strong places for a subject."),
     "tutorial-golden-triangle-1"},
    {WHEN,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Use it for pictures with strong diagonals: a slope, a reclining figure, a road, "
                       "light falling across a room. Flip it in its settings to run the diagonal the other "
                       "way."),
     nullptr},
    {LOOK,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Look for the main diagonal movement along the long line and for the subject near one "
                       "of the two meeting points. Shapes that fill the triangles with contrasting values "
                       "give a balanced, dynamic design."),
     nullptr},
};

// The one picture is on the second section, so code that shows an article cannot count on the
// opening section having one. The last section names Reset Crop and the drag and scale gestures,
// and has to change with them.
constexpr HelpSection crop[] = {
    {WHAT,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Crop shows the reference in the proportions of common papers and canvases, in portrait "
                       "or landscape orientation, so that you see the picture you will actually paint."),
     nullptr},
    {WHEN,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Use it before anything else, when the reference and your canvas differ in shape. "
                       "Fitting a composition into another proportion after the drawing has started is the "
                       "source of many cramped or empty paintings. The guides follow the crop, so crop first "
                       "and then check the composition."),
     "tutorial-crop-1"},
    {HOW,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Turn on Crop and choose a size and an orientation in its settings. Drag the picture to "
                       "move it inside the frame and pinch or scroll to scale it. Reset Crop shows the whole "
                       "picture again."),
     nullptr},
};

// In the controls row this topic belongs to the artwork button, which exists once there is an
// artwork; before that the row has just Camera, a toggle without a help topic. The picture name
// does not follow the tutorial pattern of the other articles, so names cannot be worked out from a
// topic and a number.
constexpr HelpSection compareArtwork[] = {
    {WHEN,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Use it once the drawing or the painting is under way: take a photo of your work with "
                       "the camera or pick one, and lay it over the reference. Move and stretch it until the "
                       "main landmarks meet, then fade between the two with the opacity slider."),
     "example5"},
    {LOOK,
     QT_TRANSLATE_NOOP("HelpArticles",
                       "Look for shapes that do not coincide: an eye set too high, a shoulder too wide, a "
                       "horizon that tilts. Turn on Black & White to compare values without colour. Photograph "
                       "your work straight on and in even light, or the differences will be the camera's, not "
                       "yours."),
     nullptr},
};

// Taking the array by reference lets the compiler deduce N; a pointer parameter would lose the
// length. N is 2 for `blur` and 6 for `values`, so adding a section needs no count to be changed.
// Inside this body the parameter hides the function sections().
template <std::size_t N>
constexpr std::span<const HelpSection> list(const HelpSection (&sections)[N])
{
    return {sections, N};
}

} // namespace

// The result is a pointer and a length into static data, cheap to copy, with its texts still
// untranslated. In the cases below, the name before the colon is the topic and the name inside
// list() is the array in this file.
std::span<const HelpSection> sections(ToolHelpTopicID id)
{
    switch (id) {
    case ToolHelpTopicID::values: return list(values);
    case ToolHelpTopicID::outline: return list(outline);
    case ToolHelpTopicID::shapeSimplification: return list(shapeSimplification);
    case ToolHelpTopicID::blur: return list(blur);
    case ToolHelpTopicID::headSimplification: return list(headSimplification);
    case ToolHelpTopicID::headProportions: return list(headProportions);
    case ToolHelpTopicID::grid: return list(grid);
    case ToolHelpTopicID::phiGrid: return list(phiGrid);
    case ToolHelpTopicID::dynamicSymmetry: return list(dynamicSymmetry);
    case ToolHelpTopicID::harmonicArmature: return list(harmonicArmature);
    case ToolHelpTopicID::goldenRatio: return list(goldenRatio);
    case ToolHelpTopicID::goldenTriangle: return list(goldenTriangle);
    case ToolHelpTopicID::crop: return list(crop);
    case ToolHelpTopicID::compareArtwork: return list(compareArtwork);
    }
    // A topic without a case ends here and gives an empty span, which a loop simply passes over.
    // There is no default label above, so a compiler that checks switches can name the missing
    // topic.
    return {};
}

// Looks the text up at the time of the call, so the same key gives another language once another
// translator is installed. Without a match Qt returns the source text, so an article that has no
// translation shows in English. The context must equal the one in the QT_TRANSLATE_NOOP marks, or
// nothing is found. A null pointer gives an empty string and is not passed on to Qt.
QString translated(const char* text)
{
    return text ? QCoreApplication::translate("HelpArticles", text) : QString();
}

} // namespace quillmere::HelpTopics
