#include "printing/kod_qr.h"

#include <qrencode.h>

#include <memory>

namespace zlx {

namespace {

struct ZwolnijKod {
    void operator()(QRcode* k) const { QRcode_free(k); }
};

}  // namespace

double lewo_kodu_qr(const TParPrzel& p) {
    // Just right of the stamp box (lewo + 98, 23.6 wide).
    return p.stempel_lewo + p.stempel_szer + 0.2;
}

double gora_kodu_qr(const TParPrzel& p) {
    // Just below the data panel (and so below the form-code box at its bottom right).
    return p.pole_gora + p.pole_wys + 0.2;
}

bool rysuj_kod_qr(Canvas& c, const std::string& tresc, double x, double y, double bok) {
    const std::unique_ptr<QRcode, ZwolnijKod> kod(QRcode_encodeString8bit(tresc.c_str(), 0, QR_ECLEVEL_L));
    if (!kod || kod->width <= 0) return false;
    const int n = kod->width;
    const double modul = bok / n;
    c.pen_style(StylPiora::brak);
    c.brush(kCzarny);
    // One rectangle per run of dark modules in a row keeps the page small.
    for (int w = 0; w < n; ++w) {
        for (int k = 0; k < n;) {
            const auto ciemny = [&](int kol) { return (kod->data[w * n + kol] & 1) != 0; };
            if (!ciemny(k)) {
                ++k;
                continue;
            }
            int koniec = k;
            while (koniec < n && ciemny(koniec))
                ++koniec;
            c.rectangle(x + k * modul, y + w * modul, x + koniec * modul, y + (w + 1) * modul);
            k = koniec;
        }
    }
    c.pen_style(StylPiora::ciagly);
    return true;
}

void rysuj_kod_qr_blankietu(Canvas& c, const TParPrzel& p) {
    if (p.kod_qr.empty()) return;
    const double x = lewo_kodu_qr(p), y = gora_kodu_qr(p);
    c.pen_style(StylPiora::brak);
    c.brush(kBialy);
    c.rectangle(x, y, x + kBokPolaKoduQr, y + kBokPolaKoduQr);
    const double margines = (kBokPolaKoduQr - kBokKoduQr) / 2;
    rysuj_kod_qr(c, p.kod_qr, x + margines, y + margines, kBokKoduQr);
    c.pen_style(StylPiora::ciagly);
}

}  // namespace zlx
