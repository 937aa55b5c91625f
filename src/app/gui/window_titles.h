#pragma once

#include <QObject>

namespace fendrake {

// Keeps an empty caption empty. Qt gives a window without a title the application's
// name, on X11 and on Wayland alike; the selection dialog is designed without one, so
// once such a window is shown its title is written empty again through the display
// server's own call. Other platforms keep Qt's title.
class TEmptyTitleKeeper : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace fendrake
