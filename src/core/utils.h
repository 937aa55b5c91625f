#pragma once

#include <string>
#include <string_view>

namespace fendrake {

// Screen cursor values, as the desktop toolkit numbers them.
enum TCursor : int { crDefault = 0, crHourGlass = -11 };

// The application-wide screen cursor. The desktop program plugs in its own;
// without one (the command line) setting the cursor does nothing.
class TScreenCursor {
  public:
    virtual ~TScreenCursor() = default;
    virtual void SetCursor(TCursor cursor) = 0;
};

// Installs the screen cursor; nullptr removes it. The caller keeps ownership.
void SetScreenCursor(TScreenCursor* screen);

void SetHourGlassCursor();
void SetDefaultCursor();

// Removes leading and trailing single-byte blanks (bytes 0x20 and below).
std::string TrimBlanks(std::string_view text);

// Trims single-byte blanks and ideographic spaces from both ends.
std::string TrimFullWidth(std::string_view text);
bool IsBlankText(std::string_view text);

// Whether text ends with suffix, never matching from the middle of a
// double-byte character of the code page in force.
bool EndsWithText(std::string_view suffix, std::string_view text);

}  // namespace fendrake
