/*
 * Maps the screen cursor onto Qt's override-cursor stack: the hourglass is one wait cursor, pushed
 * or changed in place, and any other cursor pops the whole stack. TModalCursorScope empties the
 * stack for a dialog's lifetime and pushes the same cursors back afterwards.
 */
#include "screen_cursor.h"

#include <QGuiApplication>
#include <QThread>

namespace fendrake {

void TQtScreenCursor::SetCursor(TCursor cursor) {
    // The run sets it from its worker thread; the cursor belongs to the main thread.
    if (QThread::currentThread() != qApp->thread()) {
        QMetaObject::invokeMethod(
            qApp, [this, cursor] { SetCursor(cursor); }, Qt::BlockingQueuedConnection);
        return;
    }
    if (cursor == crHourGlass) {
        const QCursor* current = QGuiApplication::overrideCursor();
        if (current == nullptr) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        } else if (current->shape() != Qt::WaitCursor) {
            QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
        }
        return;
    }
    while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

TModalCursorScope::TModalCursorScope() {
    while (const QCursor* current = QGuiApplication::overrideCursor()) {
        FSaved.push_back(*current);
        QGuiApplication::restoreOverrideCursor();
    }
}

TModalCursorScope::~TModalCursorScope() {
    // Pushed outermost first, so the stack is rebuilt in its former order.
    for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it)
        QGuiApplication::setOverrideCursor(*it);
}

}  // namespace fendrake
