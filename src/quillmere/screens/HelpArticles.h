#pragma once

#include "models/Enumerations.h"

#include <QString>

#include <span>

namespace quillmere::HelpTopics {

// One part of a tool's article. The texts are English translation keys (see `translated`);
// the picture is a name from the program's help pictures, or none.
struct HelpSection
{
    const char* title;
    const char* body;
    const char* imageName;
};

// The sections of a topic's article, in reading order.
std::span<const HelpSection> sections(ToolHelpTopicID id);

// An article text in the user's language; null gives an empty text.
QString translated(const char* text);

} // namespace quillmere::HelpTopics
