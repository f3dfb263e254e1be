// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QTextBrowser>
#include <QToolButton>

namespace zw {

// The game's German help: pages of the program's own resources in a window of its own, which
// stays open beside the board until the board closes. A main window, so that a screen reader
// takes it for a window of its own.
class HelpViewer : public QMainWindow {
    Q_OBJECT
  public:
    explicit HelpViewer(QWidget* board);

    static constexpr auto kContents = "qrc:/help/index.html";

    // Shows the contents page and brings the window to the front.
    void showContents();

    QTextBrowser* browser;
    QToolButton* contents;
    QToolButton* back;
    QToolButton* forward;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool placed_ = false;
};

}  // namespace zw
