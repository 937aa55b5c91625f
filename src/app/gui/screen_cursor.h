#pragma once

#include <QCursor>
#include <vector>

#include "utils.h"

namespace fendrake {

// The screen cursor on Qt: the hourglass is the application's override cursor,
// set once however often it is asked for; the default cursor removes every override.
// Set from another thread, it is set on the main thread, which the caller waits for.
class TQtScreenCursor : public TScreenCursor {
  public:
    void SetCursor(TCursor cursor) override;
};

// Shows the ordinary cursor while a modal dialog is open and puts the screen
// cursor back afterwards, as the toolkit does for its modal forms.
class TModalCursorScope {
  public:
    TModalCursorScope();
    ~TModalCursorScope();
    TModalCursorScope(const TModalCursorScope&) = delete;
    TModalCursorScope& operator=(const TModalCursorScope&) = delete;

  private:
    std::vector<QCursor> FSaved;  // innermost first
};

}  // namespace fendrake
