// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "CountLabel.h"
#include "FrameAnimation.h"
#include "LabelRow.h"
#include "LedCounter.h"
#include "PictureBox.h"

#include <QAccessibleWidget>
#include <QRect>

namespace zw {

namespace {

QString nameOf(const QWidget* w) {
    return w->accessibleName().isEmpty() ? w->objectName() : w->accessibleName();
}

// A widget of the game's own that is read by its name, or by its layout name if it has none.
class NamedWidget : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return nameOf(widget());
        return QAccessibleWidget::text(t);
    }
};

// A counter reads as static text whose value is its number. Screen readers on the desktop see
// only what Qt's bridge passes on, and the bridge passes a number on through the value
// interface and the digits through the text interface, never through the plain Value text.
// Counter is an LED counter or a count shown as a label.
template <class Counter>
class AccessibleCounter : public QAccessibleWidget,
                          public QAccessibleValueInterface,
                          public QAccessibleTextInterface {
  public:
    explicit AccessibleCounter(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return nameOf(counter());
            case QAccessible::Value:
                return counter()->text();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    // Value: the number shown, read-only.
    QVariant currentValue() const override { return counter()->value(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return counter()->maximum(); }
    QVariant minimumValue() const override { return counter()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    // Text: the digits as they read on the display; nothing to select, no caret.
    QString text(int start, int end) const override {
        const QString digits = shown();
        if (end < 0 || end > digits.size()) end = int(digits.size());
        return digits.mid(start, qMax(0, end - start));
    }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Each character where it is drawn, on the screen: a screen reader's review skips text whose
    // characters have no place.
    QRect characterRect(int offset) const override {
        const QRect drawn = counter()->characterRect(offset);
        if (drawn.isEmpty()) return QRect();
        return drawn.translated(counter()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = counter()->mapFromGlobal(point);
        for (int i = 0; i < characterCount(); ++i)
            if (counter()->characterRect(i).contains(local)) return i;
        return -1;
    }
    // The number is one word on one line: by any boundary wider than a character it reads whole,
    // a minus sign and all.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        const int count = characterCount();
        if (offset < 0 || offset > count) return none(start, end);
        if (boundary != QAccessible::CharBoundary) return piece(0, count, start, end);
        if (offset == count) return none(start, end);
        return piece(offset, offset + 1, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        if (boundary != QAccessible::CharBoundary || offset <= 0 || offset > characterCount())
            return none(start, end);
        return piece(offset - 1, offset, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        if (boundary != QAccessible::CharBoundary || offset < 0 || offset + 1 >= characterCount())
            return none(start, end);
        return piece(offset + 1, offset + 2, start, end);
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

  private:
    const Counter* counter() const { return static_cast<const Counter*>(widget()); }
    QString shown() const { return counter()->text(); }
    QString piece(int from, int to, int* start, int* end) const {
        *start = from;
        *end = to;
        return text(from, to);
    }
    static QString none(int* start, int* end) {
        *start = *end = -1;
        return QString();
    }
};

class AccessiblePictureButton : public NamedWidget {
  public:
    explicit AccessiblePictureButton(QWidget* w) : NamedWidget(w, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        if (auto* box = qobject_cast<PictureBox*>(widget())) box->click();
        if (auto* animation = qobject_cast<FrameAnimation*>(widget())) emit animation->clicked();
    }
};

// A picture that only shows something: a graphic, named by its layout name.
class AccessibleGraphic : public NamedWidget {
  public:
    explicit AccessibleGraphic(QWidget* w) : NamedWidget(w, QAccessible::Graphic) {}
};

// A row of labels: one piece of static text, its name; its labels are not in the tree, so a
// screen reader's review reads the row whole and each of them not again.
class AccessibleRow : public NamedWidget {
  public:
    explicit AccessibleRow(QWidget* w) : NamedWidget(w, QAccessible::StaticText) {}
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("zw::LedCounter"))
        return new AccessibleCounter<LedCounter>(widget);
    if (className == QLatin1String("zw::CountLabel"))
        return new AccessibleCounter<CountLabel>(widget);
    if (className == QLatin1String("zw::LabelRow")) return new AccessibleRow(widget);
    if (className == QLatin1String("zw::FrameAnimation"))
        return new AccessiblePictureButton(widget);
    if (className == QLatin1String("zw::PictureBox")) {
        if (static_cast<PictureBox*>(widget)->isClickable())
            return new AccessiblePictureButton(widget);
        return new AccessibleGraphic(widget);
    }
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void setAccessibleNameIfNew(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

void setAccessibleDescriptionIfNew(QWidget* widget, const QString& description) {
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

void setAccessibleState(QWidget* widget, const QString& name, const QString& state) {
    setAccessibleNameIfNew(widget, state.isEmpty() || name.isEmpty()
                                       ? name + state
                                       : name + QStringLiteral(", ") + state);
    setAccessibleDescriptionIfNew(widget, state);
}

}  // namespace zw
