#pragma once

// The payment QR code on a full bank blank. It sits below the data panel, right of the stamp box, where
// the blank has neither a field nor a caption, on a white square that gives it its quiet zone. Drawn as
// vector squares through the canvas, so it is as sharp as the printer.

#include <string>

#include "printing/canvas.h"
#include "printing/geometria.h"

namespace zlx {

// The side of the code itself, and of the white square around it, in millimetres.
inline constexpr double kBokKoduQr = 18.0;
inline constexpr double kBokPolaKoduQr = 19.0;

// Returns the top-left corner of the white square on the blank of p.
double lewo_kodu_qr(const TParPrzel& p);
double gora_kodu_qr(const TParPrzel& p);

// Draws the code of `tresc` (error correction L) with its side `bok` at (x, y). Returns false and draws
// nothing when the text does not fit a QR code.
bool rysuj_kod_qr(Canvas& c, const std::string& tresc, double x, double y, double bok);

// Draws p.kod_qr in its place on the blank, when it has one.
void rysuj_kod_qr_blankietu(Canvas& c, const TParPrzel& p);

}  // namespace zlx
