// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionDialog.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace zw {

namespace {
// The number of bands paintBandedGradient draws the background in; being file-wide, every options
// dialog fades in the same bands.
constexpr int kGradientSteps = 96;
// The plain 11-pixel font used for explanations, labels, check boxes and buttons; the heading and
// group titles pass bold italic specs of their own.
const FontSpec kText{.pixels = 11};
}  // namespace

// Only kind and title vary per call; the filter, pattern and suffix are the same for opening and
// saving, so load and save dialogs offer the same files.
FileChoice profileFiles(FileChoice::Kind kind, const QString& title) {
    return {.kind = kind,
            .title = title,
            .filter = QStringLiteral("Anforderungsprofile (*.zwp)"),
            .pattern = QStringLiteral("*.zwp"),
            .suffix = QStringLiteral("zwp")};
}

// The gradient colour is used only in paintEvent; the text colour is used by every widget the
// helpers below make, so both are set before a subclass builds its widgets.
OptionDialog::OptionDialog(QWidget* parent, const QString& caption, QSize client,
                           const QColor& gradient, const QColor& text)
    : GameDialog(parent, caption, client, Centre::Screen), gradient_(gradient), text_(text) {}

void OptionDialog::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The gradient goes down first and the painter is ended before the base class paints, because
    // Qt allows only one active painter on a widget and the base's painting must land on top.
    paintBandedGradient(painter, rect(), gradient_, kGradientSteps);
    painter.end();
    GameDialog::paintEvent(event);
}

QCheckBox* OptionDialog::checkBox(QWidget* parent, const QString& name, const QString& text,
                                  const QRect& rect) {
    return makeCheckBox(parent, name, text, rect, kText, text_);
}

void OptionDialog::heading(const QString& text, int height, int pixels) {
    // The heading spans the dialog's full width from the top, so `height` also decides where the
    // content below can start; every heading gets the object name "Label1".
    makeLabel(this, QStringLiteral("Label1"), text, QRect(0, 0, width(), height),
              {.pixels = pixels, .bold = true, .italic = true}, text_, Qt::AlignCenter);
}

void OptionDialog::explanation(const QString& text, const QRect& rect) {
    QLabel* label = makeLabel(this, QStringLiteral("Label2"), text, rect, kText, text_);
    // At the window's edge, a wider line would lose its last letters: set it closer instead.
    squeezeToWidth(label, rect.width(), 80);
}

QGroupBox* OptionDialog::group(const QString& name, const QString& title, const QRect& rect) {
    auto* box = new QGroupBox(title, this);
    box->setObjectName(name);
    box->setGeometry(rect);
    box->setFont(gameFont({.pixels = 11, .bold = true, .italic = true}));
    // An inset frame: dark above and left, light below and right.
    box->setStyleSheet(
        QStringLiteral("QGroupBox { color: %1; border: 2px groove rgba(255,255,255,120); "
                       "margin-top: 7px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }")
            .arg(text_.name()));
    return box;
}

QLabel* OptionDialog::label(QWidget* parent, const QString& name, const QString& text, QPoint at) {
    // Each label is 16 pixels high and reaches to 4 pixels short of the parent's right edge: in a
    // 217-wide group at {8, 16} it is 217 - 8 - 4 = 205 wide.
    QLabel* l = makeLabel(parent, name, text, QRect(at, QSize(parent->width() - at.x() - 4, 16)),
                          kText, text_);
    return l;
}

QPushButton* OptionDialog::makeButton(const QString& name, const QString& caption,
                                      const QRect& rect) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setGeometry(rect);
    b->setFont(gameFont(kText));
    b->setAutoDefault(true);  // Enter presses the focused button, as Space does
    return b;
}

QPushButton* OptionDialog::makeOkButton(const QString& name, const QRect& rect) {
    QPushButton* b = makeButton(name, QStringLiteral("OK"), rect);
    // Only the icon comes from the platform style; the caption stays the literal "OK". The click
    // is left unconnected, so each subclass connects its own action.
    b->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    makeMainButton(b);
    return b;
}

QPushButton* OptionDialog::makeCancelButton(const QString& name, const QRect& rect) {
    QPushButton* b = makeButton(name, QStringLiteral("Abbrechen"), rect);
    b->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Unlike OK, Cancel wires itself: the click and Escape (through reject) both end in cancel(),
    // which finishes without touching any state.
    connect(b, &QPushButton::clicked, this, &OptionDialog::cancel);
    return b;
}

}  // namespace zw
