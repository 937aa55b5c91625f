#pragma once

#include "screen_cursor.h"
#include "window_titles.h"

namespace fendrake {

inline constexpr char kApplicationTitle[] = "BRAMLOCH Fendrake";

// What the desktop program sets once its QApplication exists: the title, the
// icon, Qt's Japanese texts, empty captions kept empty, the fallbacks for the
// forms' font and the screen cursor. The screen cursor is taken out again on
// destruction.
class TApplicationSetup {
  public:
    TApplicationSetup();
    ~TApplicationSetup();
    TApplicationSetup(const TApplicationSetup&) = delete;
    TApplicationSetup& operator=(const TApplicationSetup&) = delete;

  private:
    TQtScreenCursor FScreenCursor;
    TEmptyTitleKeeper FEmptyTitles;
};

}  // namespace fendrake
