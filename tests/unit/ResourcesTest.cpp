/*
 * Checks how resource lookups fall back: an unlisted colour name gives the clear colour, a missing
 * picture gives a null one, and a key without text gives the key itself.
 */
#include "models/Resources.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

TEST(Resources, EveryNamedColourHasAnOpaqueValue)
{
    for (const char* name : Resources::colourNames)
        EXPECT_EQ(Resources::colour(QString::fromLatin1(name)).alpha, 1.0) << name;
    EXPECT_EQ(Resources::colour(u"NoSuchColour"), Colour::clear());
}

TEST(Resources, AMissingPictureIsAnEmptyPicture)
{
    EXPECT_TRUE(Resources::picture(QStringLiteral("no-such-picture")).isNull());
}

TEST(Resources, SymbolicStringKeysHaveTextAndOtherKeysAreTheirOwnText)
{
    // Only inequality with the key is checked, so the wording can change freely.
    EXPECT_NE(Resources::localizedString(QStringLiteral("whats_new_1_title")), QStringLiteral("whats_new_1_title"));
    EXPECT_EQ(Resources::localizedString(QStringLiteral("Values")), QStringLiteral("Values"));
}

} // namespace
} // namespace quillmere
