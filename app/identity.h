#pragma once
#include <optional>

namespace drillwick {

// The id the desktop knows the program by: the name of its desktop entry
// (org.example.drillwick.desktop) and of its AppStream metainfo file. The
// build sets it, from the id its install rules name those files after.
inline constexpr char kDesktopId[] = DRILLWICK_DESKTOP_ID;

// Answers the command line before anything needs a display: "--help" and
// "--version" print their text and give 0, anything else is refused with one
// line on stderr and gives 1. Returns nothing when there are no arguments and
// the program should start.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// Names the program to Qt and to the desktop (application name and version,
// desktop entry, window icon of every window). Needs the application object.
void SetDesktopIdentity();

} // namespace drillwick
