#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The look of the screens in one place: the dark scheme's named colours (from the
// resources, shared with the exported pictures), the few colours of our own, the type
// scale and the spacing. Screens never write a colour or a font size themselves.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Named colours of the resources.
    Q_PROPERTY(QColor backgroundPrimary READ backgroundPrimary CONSTANT FINAL)
    Q_PROPERTY(QColor backgroundSecondary READ backgroundSecondary CONSTANT FINAL)
    Q_PROPERTY(QColor buttonAccentColor READ buttonAccentColor CONSTANT FINAL)
    Q_PROPERTY(QColor buttonBackground READ buttonBackground CONSTANT FINAL)
    Q_PROPERTY(QColor buttonForeground READ buttonForeground CONSTANT FINAL)
    Q_PROPERTY(QColor buttonForegroundSecondary READ buttonForegroundSecondary CONSTANT FINAL)
    // Text and lines.
    Q_PROPERTY(QColor textPrimary MEMBER m_textPrimary CONSTANT FINAL)
    Q_PROPERTY(QColor textSecondary MEMBER m_textSecondary CONSTANT FINAL)
    Q_PROPERTY(QColor textTertiary MEMBER m_textTertiary CONSTANT FINAL)
    Q_PROPERTY(QColor textOnAccent MEMBER m_textOnAccent CONSTANT FINAL)
    Q_PROPERTY(QColor textDisabled MEMBER m_textDisabled CONSTANT FINAL)
    Q_PROPERTY(QColor separator MEMBER m_separator CONSTANT FINAL)
    Q_PROPERTY(QColor sheetBorder MEMBER m_sheetBorder CONSTANT FINAL)
    Q_PROPERTY(QColor hairline MEMBER m_hairline CONSTANT FINAL)
    Q_PROPERTY(QColor hairlineStrong MEMBER m_hairlineStrong CONSTANT FINAL)
    Q_PROPERTY(QColor highlightFill MEMBER m_highlightFill CONSTANT FINAL)
    Q_PROPERTY(QColor focusRing MEMBER m_focusRing CONSTANT FINAL)
    // Errors and destructive actions.
    Q_PROPERTY(QColor destructive MEMBER m_destructive CONSTANT FINAL)
    Q_PROPERTY(QColor errorBackground MEMBER m_errorBackground CONSTANT FINAL)
    Q_PROPERTY(QColor errorBorder MEMBER m_errorBorder CONSTANT FINAL)
    // Over pictures: the shadow under labels, the dimming behind a full-screen picture,
    // and the checkerboard that shows a colour's transparency.
    Q_PROPERTY(QColor textShadow MEMBER m_textShadow CONSTANT FINAL)
    Q_PROPERTY(QColor scrim MEMBER m_scrim CONSTANT FINAL)
    // Behind a picture shown on its own, and what is drawn on it.
    Q_PROPERTY(QColor pictureBackground MEMBER m_pictureBackground CONSTANT FINAL)
    Q_PROPERTY(QColor onPicture MEMBER m_onPicture CONSTANT FINAL)
    Q_PROPERTY(QColor checkerLight MEMBER m_checkerLight CONSTANT FINAL)
    Q_PROPERTY(QColor checkerDark MEMBER m_checkerDark CONSTANT FINAL)
    // Type scale, in pixels.
    Q_PROPERTY(int fontCaption MEMBER m_fontCaption CONSTANT FINAL)
    Q_PROPERTY(int fontFootnote MEMBER m_fontFootnote CONSTANT FINAL)
    Q_PROPERTY(int fontSubheadline MEMBER m_fontSubheadline CONSTANT FINAL)
    Q_PROPERTY(int fontCallout MEMBER m_fontCallout CONSTANT FINAL)
    Q_PROPERTY(int fontBody MEMBER m_fontBody CONSTANT FINAL)
    Q_PROPERTY(int fontHeadline MEMBER m_fontHeadline CONSTANT FINAL)
    Q_PROPERTY(int fontTitle3 MEMBER m_fontTitle3 CONSTANT FINAL)
    Q_PROPERTY(int fontTitle MEMBER m_fontTitle CONSTANT FINAL)
    Q_PROPERTY(int fontLargeTitle MEMBER m_fontLargeTitle CONSTANT FINAL)
    // Spacing and sizes.
    Q_PROPERTY(int spacingSmall MEMBER m_spacingSmall CONSTANT FINAL)
    Q_PROPERTY(int spacing MEMBER m_spacing CONSTANT FINAL)
    Q_PROPERTY(int spacingLarge MEMBER m_spacingLarge CONSTANT FINAL)
    Q_PROPERTY(int rowHeight MEMBER m_rowHeight CONSTANT FINAL)
    Q_PROPERTY(int wideWindowWidth MEMBER m_wideWindowWidth CONSTANT FINAL)

public:
    using QObject::QObject;

    static QColor named(const char* name);
    QColor backgroundPrimary() const { return named("BackgroundPrimary"); }
    QColor backgroundSecondary() const { return named("BackgroundSecondary"); }
    QColor buttonAccentColor() const { return named("ButtonAccentColor"); }
    QColor buttonBackground() const { return named("ButtonBackground"); }
    QColor buttonForeground() const { return named("ButtonForeground"); }
    QColor buttonForegroundSecondary() const { return named("ButtonForegroundSecondary"); }

private:
    QColor m_textPrimary{0xff, 0xff, 0xff};
    QColor m_textSecondary{0xa0, 0xa0, 0xa8};
    QColor m_textTertiary{0x8e, 0x8e, 0x93};
    QColor m_textOnAccent{0x00, 0x00, 0x00};
    QColor m_textDisabled{0x5a, 0x5a, 0x60};
    QColor m_separator{0x3a, 0x3a, 0x42};
    QColor m_sheetBorder{0x2c, 0x2c, 0x34};
    QColor m_hairline{0xff, 0xff, 0xff, 0x50};
    QColor m_hairlineStrong{0xff, 0xff, 0xff, 0xa0};
    QColor m_highlightFill{0xff, 0xff, 0xff, 0x33};
    QColor m_focusRing{named("ButtonAccentColor")};
    QColor m_destructive{0xff, 0x6b, 0x6b};
    QColor m_errorBackground{0x5a, 0x1f, 0x1f};
    QColor m_errorBorder{0xa0, 0x40, 0x40};
    QColor m_textShadow{0x00, 0x00, 0x00, 0x99};
    QColor m_scrim{0x00, 0x00, 0x00, 0x80};
    QColor m_pictureBackground{0x00, 0x00, 0x00};
    QColor m_onPicture{0xff, 0xff, 0xff};
    QColor m_checkerLight{0xd8, 0xd8, 0xd8};
    QColor m_checkerDark{0x8a, 0x8a, 0x8a};
    int m_fontCaption = 11;
    int m_fontFootnote = 12;
    int m_fontSubheadline = 13;
    int m_fontCallout = 14;
    int m_fontBody = 15;
    int m_fontHeadline = 17;
    int m_fontTitle3 = 18;
    int m_fontTitle = 22;
    int m_fontLargeTitle = 30;
    int m_spacingSmall = 8;
    int m_spacing = 16;
    int m_spacingLarge = 20;
    int m_rowHeight = 36;
    // From this window width on, sheets take the wide style (a close button, a narrower sheet).
    int m_wideWindowWidth = 700;
};

} // namespace quillmere::app
