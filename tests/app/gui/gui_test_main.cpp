/*
 * Entry point for the GUI tests and the two helpers that gui_test_support.h declares. main creates
 * the library object, the QApplication and the application setup in that order, then runs the
 * tests.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "app_setup.h"
#include "gui_test_support.h"
#include "messages.h"

namespace fendrake::test {

void OnNextModal(std::function<void(QWidget&)> action) {
    // A zero-delay timer fires at the next event loop pass; the dialog's modal loop is the one
    // running then.
    QTimer::singleShot(0, qApp, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr) << "no modal dialog is open";
        action(*modal);
    });
}

void ClickCheckBox(QCheckBox* box) {
    // Clicks 6 pixels from the left edge, on the check indicator, at half the box's height.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

}  // namespace fendrake::test

int main(int argc, char* argv[]) {
    // The widgets need no display; listing the tests at build time must work too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    const fendrake::TCommonLibrary library;
    QApplication app(argc, argv);
    const fendrake::TApplicationSetup setup;
    return RUN_ALL_TESTS();
}
