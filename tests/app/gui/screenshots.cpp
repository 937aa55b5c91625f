/*
 * Renders the desktop program's windows to PNG files for the documentation. TakeScreenshots shows
 * each window in turn and grabs it through Save, which first flushes pending events so the widget
 * has been painted. The windows are the main form, the selection dialog as first shown and with
 * every section ticked, the progress display, Qt's save dialog and the About box. A picture that
 * cannot be saved is reported on stderr and folded into one exit code, without stopping the rest.
 * Each scoped dialog is destroyed before the next one is made.
 */
#include "screenshots.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "CAboutForm.h"
#include "MainUnit.h"
#include "SelectObject.h"
#include "progress_form.h"
#include "save_dialog.h"

namespace fendrake {
namespace {

// processEvents lets a freshly shown widget lay itself out and paint before grab copies it;
// returns false when the PNG cannot be written.
bool Save(QWidget& widget, const QDir& dir, const char* name) {
    QCoreApplication::processEvents();
    const QString path = dir.filePath(QString::fromLatin1(name));
    const bool saved = widget.grab().save(path, "PNG");
    std::fprintf(stderr, "%s %s\n", saved ? "saved" : "could not save",
                 path.toLocal8Bit().constData());
    return saved;
}

}  // namespace

int TakeScreenshots(TMainForm& form, const QString& directory) {
    const QDir dir(directory);
    // mkpath(".") makes the directory with any missing parents and also succeeds when it already
    // exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "could not make %s\n", directory.toLocal8Bit().constData());
        return 1;
    }
    bool ok = true;

    form.show();
    form.activateWindow();
    // Save is called before ok is combined, so one failed picture never skips the later ones.
    ok = Save(form, dir, "main-window.png") && ok;

    {
        TfrmSelect select(&form);
        select.show();
        ok = Save(select, dir, "selection-dialog.png") && ok;
        // As a user who ticked the extra sections once finds it on the next run.
        select.SetCheckedSections(EverySection());
        ok = Save(select, dir, "selection-dialog-every-section.png") && ok;
    }

    {
        TfrmProgress progress(&form, [] {});
        progress.ShowProgress(TSection::Indexes, 1234, 56789);
        progress.show();
        ok = Save(progress, dir, "progress-display.png") && ok;
    }

    {
        // Qt's own dialog, in Japanese from Qt's translations, on an empty folder.
        const auto* svd = dynamic_cast<const TQtSaveDialog*>(form.Svd.get());
        // Uses the form's own save-dialog setup when it holds a TQtSaveDialog, and a default one
        // otherwise.
        const auto save = (svd != nullptr ? *svd : TQtSaveDialog()).MakeDialog(&form);
        const QTemporaryDir empty;
        save->setDirectory(empty.path());
        save->show();
        ok = Save(*save, dir, "save-dialog.png") && ok;
    }

    bool aboutShown = false;
    // Execute blocks in the About box's modal loop, so this zero-delay timer fires inside that
    // loop. It grabs the active modal widget and then closes it, which lets Execute return.
    QTimer::singleShot(0, &form, [&] {
        if (QWidget* about = QApplication::activeModalWidget()) {
            aboutShown = true;
            ok = Save(*about, dir, "about-box.png") && ok;
            about->close();
        }
    });
    form.frmAbout->Execute();
    // If the timer found no modal widget, the About picture counts as missing and the exit code is
    // 1.
    return ok && aboutShown ? 0 : 1;
}

}  // namespace fendrake
