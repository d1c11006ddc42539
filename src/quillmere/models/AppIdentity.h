#pragma once

#include <QString>

namespace quillmere {

// Names the program for Qt, which derives the documents, cache and settings locations
// from it. The application and the command-line tool share them.
void setApplicationIdentity();

// The program's version ("1.2.3"), from the build.
QString applicationVersion();

} // namespace quillmere
