#pragma once

namespace quillmere {

// Names the program for Qt, which derives the documents, cache and settings locations
// from it. The application and the command-line tool share them.
void setApplicationIdentity();

} // namespace quillmere
