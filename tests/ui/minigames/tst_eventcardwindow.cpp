// SPDX-License-Identifier: GPL-3.0-or-later
// The event card window: borderless, drawn once on its first layout, the card's picture, its
// words for a screen reader, and a click that closes it.

#include "rules/minigames/EventCards.h"
#include "support/AccessTree.h"
#include "support/Fakes.h"
#include "ui/board/FieldTable.h"
#include "ui/minigames/EventCardWindow.h"

#include <QBuffer>
#include <QLabel>
#include <QTest>

using namespace zw;
using namespace zw::test;

namespace {
// "Events.dll" with real pictures, each card a plain colour; every other library is a fake.
class PaintedShelf : public LibraryShelf {
  public:
    explicit PaintedShelf(FakeShelf& others) : others_(others) {}
    static QColor colourOf(int card) { return QColor(10 * card, 200, 255 - 10 * card); }
    std::unique_ptr<Library> open(const QString& fileName) override {
        if (fileName != EventCardRules::kPictureLibrary) return others_.open(fileName);
        return std::make_unique<Painted>();
    }
    void stopSound() override { others_.stopSound(); }

  private:
    struct Painted : Library {
        void play(const QString&, bool) override {}
        QByteArray picture(const QString& name) override {
            QImage card(250, 300, QImage::Format_RGB32);
            card.fill(colourOf(name.mid(2).toInt()));
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            card.save(&buffer, "PNG");
            return png;
        }
    };
    FakeShelf& others_;
};
}  // namespace

class EventCardWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void cardWindow();
};

void EventCardWindowTest::cardWindow() {
    Transcript transcript;
    GameState state;
    state.CurrentPlayer = 1;
    Options options;
    ScriptedRandom random{4, 6};
    VirtualClock clock;
    FakeShelf fakes{transcript};
    PaintedShelf shelf{fakes};
    Services services{state, options, random, clock, shelf};

    std::unique_ptr<QDialog> dialog = fieldWindow(8)(services, nullptr);
    auto* card = qobject_cast<EventCardWindow*>(dialog.get());
    QVERIFY(card);
    QCOMPARE(card->size(), QSize(250, 300));
    QVERIFY(card->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(card->accessibleName(), QStringLiteral("Ereigniskarte"));
    QCOMPARE(card->picture->geometry(), QRect(0, 0, 250, 300));
    QVERIFY(random.ranges.isEmpty());  // nothing is drawn before the first layout

    card->show();
    QVERIFY(QTest::qWaitForWindowExposed(card));
    QCOMPARE(random.ranges, (QList<int>{18, 10}));
    QCOMPARE(card->outcome(), GameOutcome::eventCard(5));
    QCOMPARE(card->picture->pixmap().toImage().pixelColor(125, 150), PaintedShelf::colourOf(5));

    // Laid out again, hidden and shown again: still the one card.
    card->adjustSize();
    QResizeEvent layout(card->size(), card->size());
    QApplication::sendEvent(card, &layout);
    card->hide();
    card->show();
    QVERIFY(QTest::qWaitForWindowExposed(card));
    QCOMPARE(random.ranges.size(), 2);
    QCOMPARE(transcript.only("sound"), QStringList{"sound Olga10.dll pas7"});
    QCOMPARE(card->outcome(), GameOutcome::eventCard(5));

    QAccessibleInterface* picture = findAccessible(card->picture, "Ereigniskarte");
    QVERIFY2(picture, qPrintable(dumpAccessible(card)));
    QCOMPARE(picture->role(), QAccessible::Button);
    // What the picture says, a screen reader reads: card 5 makes the player pay everyone 50.
    QCOMPARE(picture->text(QAccessible::Description),
             QStringLiteral("Du zahlst jedem Mitspieler 50 Punkte."));
    // The window says them too, read when it becomes active.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(card);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Description),
             QStringLiteral("Du zahlst jedem Mitspieler 50 Punkte."));
    // A card with a headline reads it first.
    QCOMPARE(eventCardWords(3), QStringLiteral("Hoppla! Ein Kleidungsstück muss weg!"));
    QTest::mouseClick(card->picture, Qt::LeftButton, {}, QPoint(125, 150));
    QVERIFY(!card->isVisible());
    QCOMPARE(card->result(), int(QDialog::Accepted));
    QVERIFY(transcript.only("stop").isEmpty());  // closing leaves the comment playing
}

QTEST_MAIN(EventCardWindowTest)
#include "tst_eventcardwindow.moc"
