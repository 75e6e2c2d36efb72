/*
 * Draws the list's 16-pixel icons in code, without image files: a lettered badge for each transfer
 * kind, a tick or a cross for approval, and a numbered coloured disc for each marker. Every icon
 * starts from the transparent square made by pusty(). znaczek paints a filled square or circle
 * with an outline darker than its fill, then writes the text centred in bold white.
 */
#include "app/transfers/obrazki_przelewow.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace zlx::app {

namespace {

constexpr int kRozmiar = 16;

QPixmap pusty() {
    QPixmap p(kRozmiar, kRozmiar);
    p.fill(Qt::transparent);
    return p;
}

QIcon znaczek(const QColor& tlo, const QString& tekst, bool kolo) {
    QPixmap p = pusty();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(tlo.darker(140));
    g.setBrush(tlo);
    if (kolo)
        g.drawEllipse(QRectF(0.5, 0.5, kRozmiar - 1, kRozmiar - 1));
    else
        g.drawRoundedRect(QRectF(0.5, 0.5, kRozmiar - 1, kRozmiar - 1), 3, 3);
    QFont f = g.font();
    // Two-character text such as "US" gets an 8-pixel font so that it fits the badge; a single
    // letter gets 10 pixels.
    f.setPixelSize(tekst.size() > 1 ? 8 : 10);
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, kRozmiar, kRozmiar), Qt::AlignCenter, tekst);
    return QIcon(p);
}

}  // namespace

QIcon ikona_rodzaju(int rodzaj_przelewu, bool mpp) {
    switch (rodzaj_przelewu) {
        case 0:
            if (mpp) return znaczek(QColor(130, 60, 170), QStringLiteral("M"), false);
            return znaczek(QColor(46, 92, 178), QStringLiteral("B"), false);
        case 1:
            return znaczek(QColor(30, 140, 70), QStringLiteral("Z"), false);
        case 2:
            return znaczek(QColor(190, 40, 40), QStringLiteral("US"), false);
        default:
            return {};
    }
}

QIcon ikona_zatwierdzenia(int bufor) {
    QPixmap p = pusty();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Only 0 draws the green tick; every other value draws the grey cross.
    if (bufor == 0) {
        g.setPen(QPen(QColor(30, 140, 70), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    } else {
        g.setPen(QPen(QColor(150, 150, 150), 2, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(4, 4), QPointF(12, 12));
        g.drawLine(QPointF(12, 4), QPointF(4, 12));
    }
    return QIcon(p);
}

QIcon ikona_znacznika(int nr) {
    // Marker 0 (none) and any number outside 1..20 get a null icon, so those menu items show no
    // picture.
    if (nr < 1 || nr > 20) return {};
    // Twenty hues apart enough to tell neighbouring numbers at a glance.
    const int hue = (nr * 137) % 360;
    // The hue moves 137 degrees for each number: 1 gives 137, 2 gives 274, and 3 gives 51 (411 mod
    // 360). Neighbouring numbers therefore land far apart on the colour wheel, while saturation
    // and value stay fixed.
    return znaczek(QColor::fromHsv(hue, 170, 190), QString::number(nr), true);
}

}  // namespace zlx::app
