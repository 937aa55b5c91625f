#pragma once

#include <QObject>

namespace fendrake {

// Keeps an empty caption empty on X11. Qt gives a window without a title the
// application's name; the selection dialog is designed without one, so once such a
// window is shown its title properties are written empty again. Other platforms
// keep Qt's title.
class TEmptyTitleKeeper : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace fendrake
