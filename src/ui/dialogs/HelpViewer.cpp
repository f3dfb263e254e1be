// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpViewer.h"

#include "ui/kit/WindowKit.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace zw {

namespace {
// The board's own picture is kept as packed pixels, which Qt's image readers do not know.
class HelpBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;
    // An image whose path ends in .zpx is read from the program's resources by prefixing ':' and
    // is unpacked at the screen's pixel ratio. For example, qrc:/help/board.zpx has the path
    // /help/board.zpx and is read from :/help/board.zpx. Every other image, and every other kind
    // of resource, goes to QTextBrowser's own loader.
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::ImageResource && name.path().endsWith(QLatin1String(".zpx")))
            return sharpImage(u':' + name.path(), screenPixelRatio());
        return QTextBrowser::loadResource(type, name);
    }
};

// Text-only tool buttons whose accessible name is their caption, so a screen reader says the same
// word the player sees.
QToolButton* tool(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setAccessibleName(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}
}  // namespace

HelpViewer::HelpViewer(QWidget* board) : QMainWindow(board) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Zwiebeltanz – Hilfe"));
    setAccessibleName(windowTitle());
    resize(720, 600);

    // A main window takes a single central widget, so this page holds the button bar above the
    // browser.
    auto* page = new QWidget(this);
    setCentralWidget(page);
    contents = tool(page, QStringLiteral("contents"), QStringLiteral("Inhalt"));
    back = tool(page, QStringLiteral("back"), QStringLiteral("Zurück"));
    forward = tool(page, QStringLiteral("forward"), QStringLiteral("Vorwärts"));
    browser = new HelpBrowser(page);
    browser->setObjectName(QStringLiteral("browser"));
    browser->setAccessibleName(QStringLiteral("Hilfetext"));
    browser->setOpenExternalLinks(false);
    browser->setFont(gameFont({.pixels = 14}));

    auto* bar = new QHBoxLayout;
    bar->addWidget(contents);
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(bar);
    layout->addWidget(browser);

    // A fresh browser has no history, so both buttons start disabled. From here on, the browser's
    // backwardAvailable and forwardAvailable signals switch them.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QToolButton::clicked, browser, &QTextBrowser::home);
    connect(back, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    // The contents page is set last, after the connections, so the history signals of the first
    // page already reach the buttons.
    browser->setSource(QUrl(QString::fromLatin1(kContents)));
}

void HelpViewer::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Over the board the first time, like the game's dialogs; afterwards where the player put it.
    if (placed_ || event->spontaneous() || !parentWidget()) return;
    placed_ = true;
    // The viewer is centred on the frame of the board's top-level window rather than on the parent
    // widget itself.
    centreByFrame(this, parentWidget()->window()->frameGeometry());
}

void HelpViewer::showContents() {
    // A page is set only if another one is showing, so opening the viewer while it is already on
    // the contents does not load it again.
    if (browser->source() != QUrl(QString::fromLatin1(kContents)))
        browser->setSource(QUrl(QString::fromLatin1(kContents)));
    // show() alone would leave an open viewer behind the board. raise() and activateWindow() bring
    // it to the front and give it the focus.
    show();
    raise();
    activateWindow();
}

}  // namespace zw
