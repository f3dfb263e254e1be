// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpViewer.h"

#include "WindowKit.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zw {

namespace {
// Text-only tool buttons whose accessible name is their visible text.
QToolButton* tool(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setAccessibleName(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}
}  // namespace

// Parented to the board window; a bar of three buttons sits above the text browser.
HelpViewer::HelpViewer(QWidget* board) : QMainWindow(board) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Zwiebeltanz – Hilfe"));
    setAccessibleName(windowTitle());
    resize(720, 600);

    auto* page = new QWidget(this);
    setCentralWidget(page);
    contents = tool(page, QStringLiteral("contents"), QStringLiteral("Inhalt"));
    back = tool(page, QStringLiteral("back"), QStringLiteral("Zurück"));
    forward = tool(page, QStringLiteral("forward"), QStringLiteral("Vorwärts"));
    browser = new QTextBrowser(page);
    browser->setObjectName(QStringLiteral("browser"));
    browser->setAccessibleName(QStringLiteral("Hilfetext"));
    // Links are followed inside the browser instead of being handed to the desktop.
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

    // Back and forward start disabled and are enabled only while the browser reports history in
    // that direction.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QToolButton::clicked, browser, &QTextBrowser::home);
    connect(back, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    // The contents page is the first source, the page that home(), behind the Inhalt button,
    // returns to.
    browser->setSource(QUrl(QString::fromLatin1(kContents)));
}

void HelpViewer::showContents() {
    // The contents are reloaded only when another page is showing. Show, raise and activate then
    // bring a hidden or buried viewer to the front.
    if (browser->source() != QUrl(QString::fromLatin1(kContents)))
        browser->setSource(QUrl(QString::fromLatin1(kContents)));
    show();
    raise();
    activateWindow();
}

}  // namespace zw
