/*
 * Implements the dialogs on Qt. MakeMessageBox builds a plain-text QMessageBox with the caption,
 * icon and buttons of its kind, and each TQtDialogs method runs its box or form through ExecModal,
 * which lifts any override cursor while the dialog is open. Confirm reads its answer from the
 * clicked button's role, not from exec's result.
 */
#include "dialogs.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include "screen_cursor.h"

namespace fendrake {
namespace {

// The cursor scope lives until exec returns, so the hourglass is lifted only while the dialog is
// open and comes back afterwards.
int ExecModal(QDialog& dialog) {
    const TModalCursorScope cursor;
    return dialog.exec();
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(TMessageKind kind, const QString& text,
                                            QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    // Plain text, so a message is never taken as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    switch (kind) {
        case TMessageKind::Error:
        case TMessageKind::Information: {
            const bool error = kind == TMessageKind::Error;
            box->setWindowTitle(error ? QStringLiteral("エラー") : QStringLiteral("情報"));
            box->setIcon(error ? QMessageBox::Critical : QMessageBox::Information);
            QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            box->setDefaultButton(ok);
            // OK is both default and escape button, so Enter, Esc and the close box all end the
            // box the same way.
            box->setEscapeButton(ok);
            break;
        }
        case TMessageKind::Confirmation: {
            box->setWindowTitle(QStringLiteral("確認"));
            box->setIcon(QMessageBox::Question);
            QPushButton* yes = box->addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
            QPushButton* no = box->addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
            box->setDefaultButton(yes);
            box->setEscapeButton(no);  // Esc and the close box answer no
            break;
        }
    }
    return box;
}

void TQtDialogs::ShowError(QWidget* parent, const QString& text) {
    ExecModal(*MakeMessageBox(TMessageKind::Error, text, parent));
}

bool TQtDialogs::Confirm(QWidget* parent, const QString& text) {
    const auto box = MakeMessageBox(TMessageKind::Confirmation, text, parent);
    ExecModal(*box);
    // With custom buttons exec's result carries no answer, so the clicked button's role decides;
    // with no button recorded the answer is no.
    return box->clickedButton() != nullptr &&
           box->buttonRole(box->clickedButton()) == QMessageBox::YesRole;
}

void TQtDialogs::ShowInformation(QWidget* parent, const QString& text) {
    ExecModal(*MakeMessageBox(TMessageKind::Information, text, parent));
}

int TQtDialogs::ShowModal(QDialog& dialog) { return ExecModal(dialog); }

}  // namespace fendrake
