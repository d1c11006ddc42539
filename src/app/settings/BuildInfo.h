#pragma once

#include <QString>

namespace quillmere::app::BuildInfo {

// What the build was given (src/app/CMakeLists.txt): the build number (the commit count
// unless QUILLMERE_BUILD_NUMBER says otherwise) and the addresses the settings screen
// opens. An address the build was not given is empty.
QString buildNumber();
QString surveyUrl();
QString contactAddress();

} // namespace quillmere::app::BuildInfo
