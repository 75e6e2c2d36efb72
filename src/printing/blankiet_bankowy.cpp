/*
 * Draws the bank transfer blank and its confirmation stub on a Canvas. rysuj_przelew_bankowy draws
 * the outline, the white rows with their cells, the frames, labels and corners, and then the data.
 * rysuj_przelew_z_potwierdzeniem adds a dashed stub with its own boxes and a summary of the same
 * data. Positions are millimetre offsets from the TParPrzel geometry, and each printed field gets
 * its own TParNapisy. When nadruk is not 0, the form code, the currency and the QR code are left
 * out.
 */
#include "printing/blankiet_bankowy.h"

#include <vector>

#include "core/text.h"
#include "printing/dane.h"
#include "printing/kod_qr.h"
#include "printing/pola.h"
#include "printing/rysunek.h"
#include "printing/ust_przelew.h"

namespace zlx {

namespace {

struct WierszeTytulu {
    std::string pierwszy;
    std::string drugi;
};

// A split payment's title rows carry its tags for the bank clerk to type: the VAT amount and the NIP on
// the first, the invoice and the free text on the second.
WierszeTytulu wiersze_tytulu(const TPrzelew& t) {
    // tagi_mpp returns the VAT, IDC, INV and TXT tags in that order, so the first two and the last
    // two are paired.
    if (!jest_mpp(t)) return {t.tytulem, t.tytulemcd};
    const std::vector<std::string> tagi = tagi_mpp(dane_mpp(t));
    return {tagi[0] + tagi[1], tagi[2] + tagi[3]};
}

}  // namespace

void rysuj_biale_wiersze(Canvas& c, const TParPrzel& p) {
    // Every row is whitened before any cell is drawn. Row 4 starts 50 mm further right, and rows 3
    // and 5 end 5 mm short.
    for (int w = 1; w <= 9; ++w) {
        const double y = p.wiersz(w);
        const double lewy = w == 4 ? p.wiersz_lewo + 50 : p.wiersz_lewo;
        const double prawy = w == 3 || w == 5 ? p.wiersz_prawo - 5 : p.wiersz_prawo;
        rysuj_bialy_odcinek(c, p, y, lewy, prawy);
    }
    for (int w = 1; w <= 9; ++w) {
        const double y = p.wiersz(w);
        // Account rows 3 and 5 get 24 cells and account markers, the amount row 4 its own cells,
        // every other row 25 cells.
        if (w == 3 || w == 5) {
            rysuj_kratki(c, p, 24, y);
            rysuj_znaczniki_konta(c, p, y);
        } else if (w == 4) {
            rysuj_kratki_kwoty(c, p, y);
        } else {
            rysuj_kratki(c, p, 25, y);
        }
    }
}

void rysuj_etykiety_bankowe(Canvas& c, const TParPrzel& p) {
    rysuj_etykiete_wiersza(c, p, "nazwa  odbiorcy", p.wiersz1, 0, 20);
    rysuj_etykiete_wiersza(c, p, "nazwa  odbiorcy cd.", p.wiersz2, 0, 28);
    rysuj_etykiete_wiersza(c, p, "nr. rachunku  odbiorcy", p.wiersz3, 0, 28);
    rysuj_etykiete_wiersza(c, p, "waluta", p.wiersz4, 55, 10);
    rysuj_etykiete_wiersza(c, p, "kwota", p.wiersz4, 75, 10);
    rysuj_etykiete_wiersza(c, p, "nr rachunku  zleceniodawcy(przelew)/kwota słownie(wpłata)", p.wiersz5, 0,
                           75);
    rysuj_etykiete_wiersza(c, p, "nazwa  zleceniodawcy", p.wiersz6, 0, 28);
    rysuj_etykiete_wiersza(c, p, "nazwa  zleceniodawcy cd", p.wiersz7, 0, 28);
    rysuj_etykiete_wiersza(c, p, "tytułem", p.wiersz8, 0, 28);
    rysuj_etykiete_wiersza(c, p, "tytułem  cd.", p.wiersz9, 0, 28);
    rysuj_etykiete_podpisu(c, p);
}

void rysuj_przelew_bankowy(Canvas& c, const TPrzelew& t, TParPrzel p) {
    rysuj_obrys(c, p);
    rysuj_biale_wiersze(c, p);
    rysuj_ramke_i_pola(c, p);
    rysuj_etykiety_bankowe(c, p);
    rysuj_ramki_konta_i_kwoty(c, p);
    rysuj_narozniki(c, p);
    drukuj_dane_bankowe(c, p, t);
    // The QR code is drawn only on a full blank, nadruk 0.
    if (p.nadruk == 0) rysuj_kod_qr_blankietu(c, p);
}

void drukuj_kod_formularza(Canvas& c, const TParPrzel& p, const std::string& kod, double x, double y) {
    TParNapisy n = napisy_kodu(p);
    n.x = x;
    n.y = y;
    // The code's field ends at the right edge of the code box, kod_lewo + kod_szer.
    n.prawo = p.kod_lewo + p.kod_szer;
    drukuj_pole(c, kod, p, n);
}

void ustaw_pole_kratek(TParNapisy& n, const TParPrzel& p, double dx, int ile) {
    n.x = p.pole_lewo + dx;
    n.max_kratek = ile;
    // The field ends 0.2 mm past its cells: 3 cells 4 mm wide from pole_lewo + 55 end at pole_lewo
    // + 67.2.
    n.prawo = n.x + 0.2 + ile * p.kratka_szer;
}

void drukuj_walute(Canvas& c, const TParPrzel& p, const TPrzelew& t) {
    TParNapisy n = napisy_kodu(p);
    n.tryb = 1;
    ustaw_pole_kratek(n, p, 55, 3);
    n.y = p.wiersz4;
    drukuj_pole(c, t.waluta, p, n);
}

void drukuj_znak_wp(Canvas& c, const TParPrzel& p, const TPrzelew& t) {
    TParNapisy n = napisy_kodu(p);
    n.tryb = 1;
    // The mark goes into one cell at 45 mm from the field's left for p_w 1, at 40 mm for any other
    // value.
    ustaw_pole_kratek(n, p, t.p_w == 1 ? 45 : 40, 1);
    n.y = p.wiersz4;
    drukuj_pole(c, "X", p, n);
}

void drukuj_kwote_i_wiersz5(Canvas& c, const TParPrzel& p, const TPrzelew& t, int rozmiar, int max_znakow) {
    TParNapisy n = napisy_danych(p, rozmiar, max_znakow);
    // The amount and its words must print whole, so leading asterisks give way before any
    // character does.
    n.bez_utraty = 1;
    if (t.drukuj_kwote == 1) {
        n.x = p.pole_lewo + 75;
        n.y = p.wiersz4;
        drukuj_pole(c, t.kwota_druk, p, n);
    }
    // Row 5 is left blank only when the amount is not printed and p_w is not 0. With p_w 0 it
    // holds an account, printed in account cells and not protected from losing characters.
    if (t.drukuj_kwote != 1 && t.p_w != 0) return;
    n.x = p.pole_lewo;
    n.y = p.wiersz5;
    n.prawo = p.wiersz_prawo - p.kratka_szer;
    if (t.p_w == 0) {
        n.tryb = tryb_konta(p.kratki);
        n.bez_utraty = 0;
    }
    drukuj_pole(c, tekst_wiersza5(t, p.kratki), p, n);
}

void drukuj_date_przelewu(Canvas& c, const TParPrzel& p, const TPrzelew& t, int rozmiar) {
    // The date prints only when drukuj_date is 1, plain and ending at the right edge of the
    // signature box.
    if (t.drukuj_date != 1) return;
    TParNapisy n = napisy_danych(p, rozmiar, 100);
    n.tryb = 0;
    n.x = p.data_lewo;
    n.y = p.data_gora;
    n.prawo = p.podpis_lewo + p.podpis_szer;
    drukuj_pole(c, t.data.to_text(), p, n);
}

void drukuj_dane_bankowe(Canvas& c, const TParPrzel& p, const TPrzelew& t) {
    const int rozmiar = rozmiar_czcionki(p);
    if (p.nadruk == 0) {
        // The form code "06" goes inside the field, 127 mm right and 77 mm down from its corner.
        drukuj_kod_formularza(c, p, "06", p.pole_lewo + 127, p.pole_gora + 77);
        drukuj_walute(c, p, t);
    }
    drukuj_znak_wp(c, p, t);

    TParNapisy n = napisy_danych(p, rozmiar, 100);
    // The lambda reuses n and sets only y, tryb and prawo per row; font and limits from
    // napisy_danych stay for every row.
    const auto wiersz = [&](int w, const std::string& tekst, int tryb) {
        n.y = p.wiersz(w);
        n.tryb = tryb;
        // The account rows end one cell short of the others.
        n.prawo = w == 3 ? p.wiersz_prawo - p.kratka_szer : p.wiersz_prawo;
        drukuj_pole(c, tekst, p, n);
    };
    const int zwykly = tryb_pola(p.kratki);
    wiersz(1, t.dost_nazwa, zwykly);
    wiersz(2, t.dost_adres, zwykly);
    wiersz(3, konto_do_druku(t.dost_konto_druk, p.kratki), tryb_konta(p.kratki));
    // Rows 4 and 5 go through drukuj_kwote_i_wiersz5, since what they hold depends on drukuj_kwote
    // and p_w.
    drukuj_kwote_i_wiersz5(c, p, t, rozmiar, 100);
    wiersz(6, t.my_nazwa, zwykly);
    wiersz(7, t.my_adres, zwykly);
    const WierszeTytulu tytul = wiersze_tytulu(t);
    // The tags are longer than the cells of a row: they print as plain text fitted to the row.
    const int tryb_tytulu = jest_mpp(t) ? 0 : zwykly;
    wiersz(8, tytul.pierwszy, tryb_tytulu);
    wiersz(9, tytul.drugi, tryb_tytulu);
    drukuj_date_przelewu(c, p, t, rozmiar);
}

void rysuj_przelew_z_potwierdzeniem(Canvas& c, const std::string& napis, const TPrzelew& t, TParPrzel p) {
    rysuj_przelew_bankowy(c, t, p);

    c.pen_colour(kCzarny);
    c.pen_style(StylPiora::kreskowany);
    c.brush(kBialy);
    // The cut-off stub is a dashed white rectangle 57 mm wide, as tall as the blank.
    c.rectangle(p.odcinek_lewo, p.odcinek_gora, p.odcinek_lewo + 57, p.odcinek_gora + p.blankiet_wys);

    const double l = p.pokwit_lewo, g = p.pokwit_gora;
    c.pen_colour(p.kolor_linii);
    c.pen_style(StylPiora::ciagly);
    // The stub box is 47 by 73 mm; a filled bar 7.3 to 9 mm down and lines at 16, 33 and 41 mm
    // divide the account, payee, amount and payer parts.
    c.rectangle(l, g, l + 47, g + 73);
    c.brush(p.kolor_linii);
    c.rectangle(l, g + 7.3, l + 47, g + 9);
    for (double dy : {16.0, 33.0, 41.0})
        c.line(l, g + dy, l + 47, g + dy);

    // Each label strip is whitened without an outline and labelled at its bottom-left corner, so
    // the label breaks the line beneath it; the pen returns to solid for the next drawing.
    const auto pasek = [&](const char* tekst, double x1, double y1, double x2, double y2) {
        c.pen_style(StylPiora::brak);
        c.brush(kBialy);
        c.rectangle(x1, y1, x2, y2);
        c.pen_style(StylPiora::ciagly);
        drukuj_etykiete(c, tekst, p, x1, y2);
    };
    pasek("Nr rachunku odbiorcy", l + 15, g - 2, l + 39, g);
    pasek("Nr rachunku odbiorcy c.d.", l + 15, g + 7.5, l + 39, g + 9.5);
    pasek("Odbiorca", l + 0.5, g + 17, l + 44.5, g + 19);
    pasek("Kwota", l + 0.5, g + 34, l + 44.5, g + 36);
    pasek("Zleceniodawca", l + 0.5, g + 43, l + 44.5, g + 45);
    pasek("Tytułem", l + 0.5, g + 58, l + 44.5, g + 60);
    drukuj_etykiete(c, "..............................................", p, l + 21, g + 96);
    drukuj_etykiete(c, "opłata", p, l + 32, g + 100);

    c.pen_colour(p.kolor_linii);
    c.pen_style(StylPiora::kreskowany);
    c.brush(kBialy);
    // A dashed 16 mm circle for the daily stamp, labelled across its middle.
    c.ellipse(l, g + 79, l + 16, g + 95);
    c.pen_style(StylPiora::ciagly);
    drukuj_etykiete(c, "stempel  dzienny", p, l + 0.5, g + 86.5);

    drukuj_dane_potwierdzenia(c, p, t);

    c.font("Arial CE", 8);
    c.font_colour(p.kolor_linii);
    // The rotation is set back to 0 so later text is not printed sideways.
    if (p.pionowe_napisy == 1) {
        c.font_rotation(90);
        c.text(p.odcinek_lewo + 4, p.odcinek_gora + 63, napis);
        c.font_rotation(0);
    }
}

void drukuj_dane_potwierdzenia(Canvas& c, const TParPrzel& p, const TPrzelew& t) {
    // Characters per stub line come from the pocztiloscznakow setting, default "27", read as a
    // whole number from 1 to 100.
    const int znakow =
        calkowita_ustawienia("pocztiloscznakow", czytaj_ust("opcje_wydrukow", "pocztiloscznakow", "27"), 1,
                             100, "liczbę całkowitą znaków od 1 do 100");
    const double x = p.pokwit_lewo + 1, g = p.pokwit_gora;
    // The account takes up to 2 lines; payee, payer and title up to 3 each; the amount 1.
    drukuj_wiersze(c, t.dost_konto, 2, znakow, x, g + 6, p, 8);
    drukuj_wiersze(c, t.dost_nazwa + " " + t.dost_adres, 3, znakow, x, g + 22, p, 4);
    // The amount appears on the stub only when it is printed on the blank too.
    if (t.drukuj_kwote == 1) drukuj_wiersze(c, t.kwota_druk + " " + t.waluta, 1, znakow, x, g + 39, p, 4);
    drukuj_wiersze(c, t.my_nazwa + " " + t.my_adres, 3, znakow, x, g + 49, p, 4);
    const WierszeTytulu tytul = wiersze_tytulu(t);
    // The stub shows the same title rows as the blank, so a split payment's tags appear here as
    // well.
    drukuj_wiersze(c, tytul.pierwszy + " " + tytul.drugi, 3, znakow, x, g + 63, p, 4);
}

}  // namespace zlx
