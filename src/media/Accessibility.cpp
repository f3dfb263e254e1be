/*
 * Maps the game's painted widgets to Qt accessibility interfaces through one factory, which is
 * installed at most once. Counters report their text as their value. Pictures that take clicks
 * become buttons whose press action clicks them, and other pictures become graphics. Each one is
 * named by its accessible name, or by its object name when it has none.
 */
#include "Accessibility.h"

#include "FrameAnimation.h"
#include "LedCounter.h"
#include "PictureBox.h"

#include <QAccessibleWidget>

namespace zw {

namespace {

// An accessible name that was set explicitly wins; otherwise the layout's object name is used.
QString nameOf(const QWidget* w) {
    return w->accessibleName().isEmpty() ? w->objectName() : w->accessibleName();
}

class AccessibleCounter : public QAccessibleWidget {
  public:
    explicit AccessibleCounter(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        // The factory builds this only for LedCounter widgets, so the downcast holds.
        const auto* counter = static_cast<const LedCounter*>(widget());
        switch (t) {
            case QAccessible::Name:
                return nameOf(counter);
            case QAccessible::Value:
                return counter->text();
            default:
                return QAccessibleWidget::text(t);
        }
    }
};

class AccessiblePictureButton : public QAccessibleWidget {
  public:
    explicit AccessiblePictureButton(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return nameOf(widget());
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // Any action other than press is ignored. A PictureBox gets its click(), and a FrameAnimation
    // has its clicked signal emitted.
    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        if (auto* box = qobject_cast<PictureBox*>(widget())) box->click();
        if (auto* animation = qobject_cast<FrameAnimation*>(widget())) emit animation->clicked();
    }
};

// A picture that only shows something: a graphic, named by its layout name.
class AccessibleGraphic : public QAccessibleWidget {
  public:
    explicit AccessibleGraphic(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return nameOf(widget());
        return QAccessibleWidget::text(t);
    }
};

// Class names arrive with their namespace, as in zw::LedCounter. Whether a picture counts as a
// button is decided when its interface is made, and any other class gets nullptr.
QAccessibleInterface* factory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("zw::LedCounter")) return new AccessibleCounter(widget);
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
    // A function-local static runs the installation on the first call only, however many widgets
    // call it.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace zw
