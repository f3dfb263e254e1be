// SPDX-License-Identifier: GPL-3.0-or-later
// The program information window: an evening landscape with an onion-domed chapel, and the
// five credit slides that run over its dark foreground.

#include "kit.h"
#include "pictures.h"

namespace zw {

namespace {

// A hill line across the whole width, from a few control heights.
QPainterPath ridge(const QList<QPointF>& tops, qreal bottom) {
    QPainterPath path(QPointF(tops.front().x(), bottom));
    path.lineTo(tops.front());
    for (int i = 1; i < tops.size(); ++i) {
        const QPointF a = tops[i - 1], b = tops[i];
        const qreal mid = (a.x() + b.x()) / 2;
        path.cubicTo(QPointF(mid, a.y()), QPointF(mid, b.y()), b);
    }
    path.lineTo(QPointF(tops.back().x(), bottom));
    path.closeSubpath();
    return path;
}

// A chapel whose tower wears an onion dome, in silhouette.
void drawChapel(QPainter& p, QPointF base, qreal s, QColor colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(base.x() - 14 * s, base.y() - 22 * s, 30 * s, 22 * s));  // nave
    QPainterPath roof(QPointF(base.x() - 16 * s, base.y() - 22 * s));
    roof.lineTo(base.x() + 1 * s, base.y() - 34 * s);
    roof.lineTo(base.x() + 18 * s, base.y() - 22 * s);
    roof.closeSubpath();
    p.drawPath(roof);
    const qreal tx = base.x() - 22 * s;
    p.drawRect(QRectF(tx - 6 * s, base.y() - 52 * s, 12 * s, 52 * s));  // tower
    QPainterPath onion(QPointF(tx - 6 * s, base.y() - 52 * s));
    onion.cubicTo(QPointF(tx - 13 * s, base.y() - 58 * s), QPointF(tx - 8 * s, base.y() - 66 * s),
                  QPointF(tx, base.y() - 74 * s));
    onion.cubicTo(QPointF(tx + 8 * s, base.y() - 66 * s), QPointF(tx + 13 * s, base.y() - 58 * s),
                  QPointF(tx + 6 * s, base.y() - 52 * s));
    onion.closeSubpath();
    p.drawPath(onion);
    p.drawRect(QRectF(tx - 0.8 * s, base.y() - 84 * s, 1.6 * s, 11 * s));
    p.drawRect(QRectF(tx - 4 * s, base.y() - 80 * s, 8 * s, 1.6 * s));
}

}  // namespace

QImage paintInfoLandscape() {
    QImage img = canvas(480, 360);
    QPainter p(&img);
    prepare(p);

    // Dusk: deep blue overhead, rose and orange at the horizon.
    QLinearGradient sky(0, 0, 0, 230);
    sky.setColorAt(0.0, QColor(0x0c, 0x0f, 0x3a));
    sky.setColorAt(0.45, QColor(0x3a, 0x1f, 0x66));
    sky.setColorAt(0.75, QColor(0xc0, 0x4a, 0x6a));
    sky.setColorAt(1.0, QColor(0xff, 0xa2, 0x4c));
    p.fillRect(QRectF(0, 0, 480, 360), sky);

    Rng rng(4242);
    for (int i = 0; i < 70; ++i) {
        const QPointF at(rng.range(0, 480), rng.range(0, 120));
        const int alpha = int(rng.range(90, 230));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 230, alpha));
        p.drawEllipse(at, 0.9, 0.9);
    }
    drawSparkle(p, QPointF(64, 40), 6, QColor(255, 250, 225));
    drawSparkle(p, QPointF(402, 28), 5, QColor(255, 250, 225));

    // The setting sun behind the far hills.
    QRadialGradient glow(QPointF(330, 198), 90);
    glow.setColorAt(0.0, QColor(255, 220, 150, 200));
    glow.setColorAt(1.0, QColor(255, 160, 80, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(330, 198), 90, 90);
    p.setBrush(QColor(0xff, 0xd8, 0x80));
    p.drawEllipse(QPointF(330, 198), 26, 26);

    // Three ridges, each darker and nearer; the nearest is almost black, since the slides'
    // yellow lettering runs across it.
    p.setBrush(QColor(0x5a, 0x2a, 0x5a));
    p.drawPath(ridge({{0, 178}, {90, 160}, {200, 182}, {300, 168}, {400, 186}, {480, 170}}, 360));
    p.setBrush(QColor(0x2c, 0x16, 0x32));
    p.drawPath(ridge({{0, 206}, {120, 188}, {250, 210}, {370, 196}, {480, 214}}, 360));
    drawChapel(p, QPointF(118, 192), 0.9, QColor(0x2c, 0x16, 0x32));
    QLinearGradient near(0, 210, 0, 360);
    near.setColorAt(0.0, QColor(0x14, 0x0a, 0x16));
    near.setColorAt(1.0, QColor(0x05, 0x02, 0x06));
    p.setBrush(near);
    p.drawPath(ridge({{0, 236}, {70, 222}, {160, 230}, {300, 214}, {480, 226}}, 360));

    // Fireflies over the meadow, kept clear of the slides' corner.
    for (int i = 0; i < 24; ++i) {
        const QPointF at(rng.range(8, 150), rng.range(250, 350));
        p.setBrush(QColor(0xf0, 0xff, 0x80, int(rng.range(60, 160))));
        p.drawEllipse(at, 1.4, 1.4);
    }
    drawEmoji(p, QString::fromUtf8("🧅"), QRectF(36, 284, 46, 46));
    return img;
}

QImage paintCreditSlide(int number) {
    QImage img = canvas(300, 113, Qt::black);
    QPainter p(&img);
    prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 0));
    // Small lines above, the name that matters below, as the credits of a show run.
    auto line = [&p](const QString& text, const QFont& f, qreal top, qreal height) {
        p.drawPath(centredText(text, f, QRectF(0, top, 300, height)));
    };
    const QFont small = font(kSerif, 17, false, true);
    switch (number) {
        case 1:
            line(QStringLiteral("Die Zwiebelbande"), font(kDisplay, 40, true), 14, 52);
            line(QString::fromUtf8("präsentiert"), small, 72, 24);
            break;
        case 2: {
            const QString title = QStringLiteral("Zwiebeltanz!");
            QFont big = font(kDisplay, 60, true);
            big.setPixelSize(int(fitSize(title, big, 280, 60)));
            line(title, big, 10, 92);
            break;
        }
        case 3:
            line(QStringLiteral("Das frivole Partyspiel"), font(kSerif, 26, true), 22, 32);
            line(QString::fromUtf8("für 2 bis 4 Personen"), font(kSerif, 26, true), 60, 32);
            break;
        case 4:
            line(QStringLiteral("Ausgedacht, gemalt und vertont"), small, 16, 24);
            line(QStringLiteral("von der"), small, 42, 22);
            line(QStringLiteral("Zwiebelbande"), font(kDisplay, 32, true), 66, 40);
            break;
        default:
            line(QStringLiteral("In der Hauptrolle:"), small, 12, 24);
            line(QStringLiteral("Olga"), font(kDisplay, 58, true), 38, 68);
            break;
    }
    return img;
}

}  // namespace zw
