/*
 * Translates symbol names into characters of an icon font, with a turn in degrees for pictures the
 * font lacks in the wanted direction. The font has to be loaded once before anything is drawn;
 * after that a screen sets fontFamily on a text item and asks for glyph and rotation with the same
 * name. Both lookups read one constant table, so they cannot disagree about which names exist.
 */
#include "shell/Symbols.h"

#include <QFontDatabase>

#include <map>

namespace quillmere::app {

namespace {

// An absolute path outside the application: the font comes from the system, and loadFont fails
// where it is installed elsewhere.
constexpr const char* fontPath = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// One picture. An entry that gives only a codepoint, such as {0xe574}, keeps the default rotation
// and is drawn upright.
struct Glyph
{
    // One UTF-16 unit, which glyph turns into a single QChar. A codepoint above 0xffff would not
    // fit and would need a surrogate pair.
    char16_t codepoint;
    double rotation = 0;
};

// Names match exactly and with case. Several names may share a codepoint, but a name entered twice
// keeps its first entry and silently drops the later one.
const std::map<QString, Glyph>& table()
{
    // Built on the first call and then kept for the life of the process, so returning a reference
    // is sound and later lookups build nothing.
    static const std::map<QString, Glyph> glyphs{
        // control row
        {QStringLiteral("circle.bottomrighthalf.pattern.checkered"), {0xe3e9}}, // gradient
        {QStringLiteral("pencil.and.scribble"), {0xe746}},                      // draw
        {QStringLiteral("cube"), {0xe574}},                                     // category
        {QStringLiteral("drop"), {0xe798}},                                     // water_drop
        {QStringLiteral("face.dashed"), {0xe87c}},                              // face
        {QStringLiteral("rotate.3d"), {0xe84d}},                                // 3d_rotation
        {QStringLiteral("person.and.background.dotted"), {0xe7ff}},             // person_outline
        {QStringLiteral("squareshape.split.3x3"), {0xe3ec}},                    // grid_on
        {QStringLiteral("grid"), {0xf016}},                                     // grid_4x4
        {QStringLiteral("grid.rotated"), {0xf016, 45}},                         // grid_4x4 turned
        {QStringLiteral("diamond"), {0xead5}},                                  // diamond
        {QStringLiteral("fossil.shell"), {0xebd5}},                             // cyclone
        {QStringLiteral("righttriangle.split.diagonal"), {0xe86b}},             // change_history
        {QStringLiteral("arrow.trianglehead.left.and.right.righttriangle.left.righttriangle.right"), {0xe3e8}},
        {QStringLiteral("arrow.trianglehead.up.and.down.righttriangle.up.righttriangle.down"), {0xe3e8, 90}},
        {QStringLiteral("circle.lefthalf.filled"), {0xeb37}}, // contrast
        {QStringLiteral("crop"), {0xe3be}},
        {QStringLiteral("photo"), {0xe410}},
        {QStringLiteral("photo.on.rectangle"), {0xe413}}, // photo_library
        {QStringLiteral("trash"), {0xe872}},  // delete
        {QStringLiteral("camera"), {0xe412}}, // photo_camera
        // tabs
        {QStringLiteral("circle.lefthalf.filled.righthalf.striped.horizontal.inverse"), {0xe427}}, // tonality
        {QStringLiteral("person"), {0xe7fd}},
        {QStringLiteral("slider.horizontal.3"), {0xe429}},                  // tune
        {QStringLiteral("square.on.square.intersection.dashed"), {0xe882}}, // flip_to_back
        // bars, menus and sheets
        {QStringLiteral("xmark"), {0xe5cd}},                        // close
        {QStringLiteral("eye"), {0xe8f4}},                          // visibility
        {QStringLiteral("square.and.arrow.up"), {0xe6b8}},          // ios_share
        {QStringLiteral("square.and.arrow.down"), {0xe171}},        // save_alt
        {QStringLiteral("doc.on.doc"), {0xe14d}},                   // content_copy
        {QStringLiteral("gear"), {0xe8b8}},                         // settings
        {QStringLiteral("plus"), {0xe145}},                         // add
        {QStringLiteral("minus"), {0xe15b}},                        // remove
        {QStringLiteral("questionmark.circle"), {0xe8fd}},          // help_outline
        {QStringLiteral("checkmark.square.fill"), {0xe834}},        // check_box
        {QStringLiteral("square"), {0xe835}},                       // check_box_outline_blank
        {QStringLiteral("arrow.uturn.backward.square"), {0xe166}},  // undo
        {QStringLiteral("rotate.right"), {0xe41a}},                 // rotate_right
        {QStringLiteral("arrow.left.and.right"), {0xe8d4}},         // swap_horiz
        {QStringLiteral("arrow.up.and.down"), {0xe8d5}},            // swap_vert
        {QStringLiteral("arrow.counterclockwise"), {0xe419}},       // rotate_left
        // the head guides: lock, sculpt history, tutorial prompt
        {QStringLiteral("lock"), {0xe897}},
        {QStringLiteral("lock.open"), {0xe898}},
        {QStringLiteral("arrow.uturn.backward.circle"), {0xe166}}, // undo
        {QStringLiteral("arrow.uturn.right.circle"), {0xe15a}},    // redo
        {QStringLiteral("xmark.circle"), {0xe888}},                // highlight_off
        // help, settings and What's New
        {QStringLiteral("line.diagonal"), {0xf016, 45}},   // as the dynamic symmetry control
        {QStringLiteral("magnifyingglass"), {0xe8b6}},     // search
        {QStringLiteral("bubble"), {0xe0cb}},              // chat_bubble_outline
        {QStringLiteral("envelope"), {0xe0e1}},            // mail_outline
        {QStringLiteral("hammer"), {0xe869}},              // build
        {QStringLiteral("doc.text"), {0xe873}},            // description
        {QStringLiteral("hand.raised"), {0xe897}},         // lock
        // the handles of added armature lines
        {QStringLiteral("chevron.left"), {0xe5cb}},
        {QStringLiteral("chevron.right"), {0xe5cc}},
        {QStringLiteral("chevron.up"), {0xe5ce}},   // expand_less
        {QStringLiteral("chevron.down"), {0xe5cf}}, // expand_more
    };
    return glyphs;
}

} // namespace

// Needs a running QGuiApplication, as the font database does. The result is the only sign of
// failure, since fontFamily gives the same name either way.
bool Symbols::loadFont()
{
    // addApplicationFont returns an id from 0 upwards, or -1 when the file cannot be loaded.
    return QFontDatabase::addApplicationFont(QString::fromLatin1(fontPath)) >= 0;
}

// This must equal the family name stored inside the font file, not the file's name; otherwise Qt
// substitutes another font and the codepoints lose their pictures.
QString Symbols::fontFamily() const
{
    return QStringLiteral("Material Icons");
}

// The result is text to be drawn in fontFamily and turned by rotation: "grid" and "grid.rotated"
// both give the character 0xf016, and only the 45 degrees of the second tell them apart.
QString Symbols::glyph(const QString& symbol) const
{
    const auto found = table().find(symbol);
    return found == table().end() ? QStringLiteral("?") : QString(QChar(found->second.codepoint));
}

// An unknown name gives 0, so the question mark that glyph returns for it stays upright.
double Symbols::rotation(const QString& symbol) const
{
    const auto found = table().find(symbol);
    return found == table().end() ? 0 : found->second.rotation;
}

} // namespace quillmere::app
