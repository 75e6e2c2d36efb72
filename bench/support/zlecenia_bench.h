#pragma once

// The orders the list benchmarks fill a database with: 100 000 orders with the columns the screens
// fill, of which 10 000 (every tenth) fall in March 2026, the month the list asks for.

#include <string>

#include "core/datetime.h"

namespace zlx::bench {

inline constexpr int kZlecen = 100000;
inline constexpr int kWMiesiacu = 10000;
inline const TDateTime kOd = TDateTime::from_ymd(2026, 3, 1);
inline const TDateTime kDo = TDateTime::from_ymd(2026, 3, 31);

// The INSERT of order `id`.
std::string wstaw_zlecenie(int id);

}  // namespace zlx::bench
