/*
 * Serves the transfer grid straight from the query's result set. A fixed table gives each grid
 * column a title, a source field name and a width, and `ustaw` turns the names into field indexes
 * once per new set. `data` then reads each cell when the view asks for it: dates, amounts and
 * white-list codes become text, and the kind, approval and marker columns become icons and tips.
 * Ticks sit in a `Zaznaczenie` keyed by `nr_id`. `ustaw` trims them to the new set, and each
 * change to them emits `zaznaczenie_zmienione`. Row numbers passed in are positions among the rows
 * the filter leaves shown; `row_id_at` maps them to the set's rows.
 */
#include "app/transfers/przelew_list_model.h"

#include <array>
#include <limits>

#include "app/transfers/obrazki_przelewow.h"
#include "transfers/biala_lista_przelewu.h"
#include "transfers/format_kwoty.h"
#include "transfers/rachunki_przelewu.h"

namespace zlx::app {

namespace {

// Marks a grid column, or an account, `mpp` or `bl_data` field, that the current set does not
// supply; the readers test for it before touching a row.
constexpr std::size_t kBrak = std::numeric_limits<std::size_t>::max();

struct Opis {
    const char* tytul;
    const char* pole;
    int szerokosc;
};

// Indexed by the `Kolumna` enum, so the order must match it. An empty field name (Lp. and the tick
// column) means the column is never read from the set.
const std::array<Opis, PrzelewListModel::kKolumn> kKolumny = {{
    {"Lp.", "", 30},
    {"", "", 24},
    {"", "rodzaj_przelewu", 24},
    {"Zatw.", "bufor", 30},
    {"Z", "znacznik", 30},
    {"Data", "data", 90},
    {"Kontrahent", "dost_nazwa", 250},
    {"Kwota", "kwota_money", 70},
    {"Tytułem", "tytulem", 250},
    {"Firma własna", "my_nazwa", 250},
    {"Uwagi", "uwagi_tekst", 150},
    {"Nr dec/um/Tyt.(ZUS)", "zus_nrdecyzji", 150},
    {"Ident. Zobow.(US)", "us_identyfikacjazobowiazania", 150},
    {"Biała lista", "bl_wynik", 90},
}};

// Split payment changes only the tip of a bank transfer (kind 0); kinds other than 0, 1 and 2 get
// no tip.
QString rodzaj_tekst(std::int64_t rodzaj, bool mpp) {
    switch (rodzaj) {
        case 0:
            return mpp ? QStringLiteral("Bankowy, podzielona płatność (MPP)") : QStringLiteral("Bankowy");
        case 1:
            return QStringLiteral("ZUS");
        case 2:
            return QStringLiteral("Podatki");
        default:
            return {};
    }
}

}  // namespace

PrzelewListModel::PrzelewListModel(QObject* parent) : QAbstractTableModel(parent) {}

// The reset brackets the whole swap, so the view never reads old field indexes against the new
// set. Indexes are resolved by name on each call because queries may return different columns; a
// column the set lacks stays `kBrak` and its cells stay empty.
void PrzelewListModel::ustaw(std::unique_ptr<ResultSet> rs) {
    beginResetModel();
    rs_ = std::move(rs);
    pola_.assign(kKolumn, kBrak);
    if (rs_) {
        for (int k = 0; k < kKolumn; ++k) {
            const char* pole = kKolumny[static_cast<std::size_t>(k)].pole;
            if (*pole && rs_->has_field(pole)) pola_[static_cast<std::size_t>(k)] = rs_->field_index(pole);
        }
        pole_klucza_ = rs_->field_index("nr_id");
        const auto pole = [this](const char* nazwa) {
            return rs_->has_field(nazwa) ? rs_->field_index(nazwa) : kBrak;
        };
        pola_rachunkow_ = {pole("dost_konto"), pole("my_konto"), pole("p_w")};
        pole_mpp_ = pole("mpp");
        pole_bl_data_ = pole("bl_data");
        // Ticks of keys the new set no longer holds are dropped, and a null set clears them all.
        // The signal fires even when no tick changed, so listeners recount after every query.
        zaznaczone_.zostaw_w_zbiorze(*rs_);
    } else {
        zaznaczone_ = Zaznaczenie();
    }
    endResetModel();
    emit zaznaczenie_zmienione();
}

// The filter lives in the set, not in the model. It changes the row count and the row positions,
// hence the reset. Ticks on rows it hides are kept.
void PrzelewListModel::filtruj(std::string_view kolumna, const std::string& prefiks) {
    if (!rs_) return;
    beginResetModel();
    if (kolumna.empty())
        rs_->clear_filter();
    else
        rs_->set_prefix_filter(kolumna, prefiks);
    endResetModel();
}

// Returns 0 for a position outside the shown rows; `zaznacz` takes 0 as "no row" and does nothing.
std::int32_t PrzelewListModel::klucz(int wiersz) const {
    if (!rs_ || wiersz < 0 || wiersz >= rowCount()) return 0;
    const std::size_t id = rs_->row_id_at(static_cast<std::size_t>(wiersz));
    return static_cast<std::int32_t>(rs_->row(id).int64_value(pole_klucza_));
}

int PrzelewListModel::rodzaj(int wiersz) const {
    const std::size_t pole = pola_[kRodzaj];
    if (!rs_ || pole == kBrak || wiersz < 0 || wiersz >= rowCount()) return -1;
    return static_cast<int>(rs_->row(rs_->row_id_at(static_cast<std::size_t>(wiersz))).int64_value(pole));
}

// Scans only the shown rows, so a key the filter hides gives -1.
int PrzelewListModel::wiersz(std::int32_t key) const {
    for (int r = 0; r < rowCount(); ++r)
        if (klucz(r) == key) return r;
    return -1;
}

std::vector<std::int32_t> PrzelewListModel::zaznaczone() const {
    if (!rs_) return {};
    return zaznaczone_.klucze(*rs_);
}

// Repaints the whole row because a ticked row changes its background in every column.
void PrzelewListModel::zaznacz(int wiersz, bool tak) {
    const std::int32_t k = klucz(wiersz);
    if (k == 0) return;
    zaznaczone_.zaznacz(k, tak);
    emit dataChanged(index(wiersz, 0), index(wiersz, kKolumn - 1));
    emit zaznaczenie_zmienione();
}

// Goes through the set, so hidden rows follow too; only the shown rows need repainting.
void PrzelewListModel::zaznacz_wszystkie(bool tak) {
    if (!rs_) return;
    zaznaczone_.zaznacz_wszystkie(*rs_, tak);
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, kKolumn - 1));
    emit zaznaczenie_zmienione();
}

// Has no bounds check, so `kolumna` must be within 0 to `kKolumn` - 1.
int PrzelewListModel::szerokosc(int kolumna) {
    return kKolumny[static_cast<std::size_t>(kolumna)].szerokosc;
}

int PrzelewListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !rs_ ? 0 : static_cast<int>(rs_->record_count());
}

int PrzelewListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kKolumn;
}

// Relies on `rs_` being set, which `data` checks first. Only the date, amount and white-list
// columns are formatted; the rest take the set's text as is.
QVariant PrzelewListModel::tekst(std::size_t row_id, int kolumna) const {
    const std::size_t pole = pola_[static_cast<std::size_t>(kolumna)];
    if (pole == kBrak) return {};
    const Row row = rs_->row(row_id);
    switch (kolumna) {
        case kData:
            return QString::fromStdString(row.date(pole).to_text());
        case kKwota:
            return QString::fromStdString(kwota_w_grupach(row.currency(pole)));
        case kBialaLista:
            return QString::fromStdString(
                krotki_opis_wyniku(static_cast<std::int32_t>(row.int64_value(pole))));
        default:
            return QString::fromStdString(row.text(pole));
    }
}

// All three fields must be present, or no account is judged wrong. `p_w` equal to 1 is passed as a
// flag to the check.
QString PrzelewListModel::bledne_rachunki(std::size_t row_id) const {
    const auto [dost, my, p_w] = pola_rachunkow_;
    if (dost == kBrak || my == kBrak || p_w == kBrak) return {};
    const Row row = rs_->row(row_id);
    return QString::fromStdString(
        bledne_rachunki_przelewu(row.text(dost), row.text(my), row.int64_value(p_w) == 1));
}

// A code that `status_z_kodu` does not know gives an empty tip. The list's date is added only when
// the set has `bl_data` and the status is not `brak_wykazu`.
QString PrzelewListModel::opis_bialej_listy(std::size_t row_id, std::int64_t kod) const {
    const std::optional<StatusBialejListy> s = status_z_kodu(static_cast<std::int32_t>(kod));
    if (!s) return {};
    QString t = QString::fromUtf8(opis_statusu(*s));
    if (pole_bl_data_ != kBrak && *s != StatusBialejListy::brak_wykazu)
        t += QStringLiteral(" (wykaz z dnia %1)")
                 .arg(QString::fromStdString(rs_->row(row_id).date(pole_bl_data_).to_text()));
    return t;
}

QVariant PrzelewListModel::data(const QModelIndex& index, int role) const {
    if (!rs_ || !index.isValid() || index.row() >= rowCount()) return {};
    const int k = index.column();
    const std::size_t row_id = rs_->row_id_at(static_cast<std::size_t>(index.row()));
    const auto liczba = [&](int kolumna) {
        const std::size_t pole = pola_[static_cast<std::size_t>(kolumna)];
        return pole == kBrak ? std::int64_t{-1} : rs_->row(row_id).int64_value(pole);
    };
    const bool mpp = pole_mpp_ != kBrak && rs_->row(row_id).int64_value(pole_mpp_) == 1;
    switch (role) {
        case Qt::DisplayRole:
            // Lp. is the shown position plus one, so the numbering restarts under a filter: the
            // third shown row reads 3.
            if (k == kLp) return index.row() + 1;
            // These columns carry only an icon or a check box, never text.
            if (k == kZnacznik || k == kRodzaj || k == kBufor || k == kZaznaczenie) return {};
            return tekst(row_id, k);
        case Qt::DecorationRole:
            if (k == kRodzaj) return ikona_rodzaju(static_cast<int>(liczba(kRodzaj)), mpp);
            if (k == kBufor) return ikona_zatwierdzenia(static_cast<int>(liczba(kBufor)));
            if (k == kZnacznik) return ikona_znacznika(static_cast<int>(liczba(kZnacznik)));
            return {};
        case Qt::ToolTipRole:
            if (k == kRodzaj) return rodzaj_tekst(liczba(kRodzaj), mpp);
            if (k == kBufor)
                return liczba(kBufor) == 0 ? QStringLiteral("Zatwierdzony")
                                           : QStringLiteral("Niezatwierdzony");
            if (k == kZnacznik && liczba(kZnacznik) > 0) return QString::number(liczba(kZnacznik));
            if (k == kKontrahent) {
                const QString bledne = bledne_rachunki(row_id);
                if (!bledne.isEmpty()) return bledne;
            }
            if (k == kBialaLista) return opis_bialej_listy(row_id, liczba(kBialaLista));
            return {};
        // The white-list cell turns red for `brak_na_liscie` even when the accounts are right.
        // Apart from that, every cell of the row turns red when `bledne_rachunki` names a wrong
        // account.
        case Qt::ForegroundRole:
            if (k == kBialaLista && liczba(kBialaLista) == kod_wyniku(StatusBialejListy::brak_na_liscie))
                return kKolorBlednegoRachunku;
            // An order that a bank would refuse for its account stands out in the whole row.
            if (!bledne_rachunki(row_id).isEmpty()) return kKolorBlednegoRachunku;
            return {};
        case Qt::CheckStateRole:
            if (k != kZaznaczenie) return {};
            return zaznaczone_.zaznaczony(klucz(index.row())) ? Qt::Checked : Qt::Unchecked;
        // The tick colour is tested first, so it overrides the amount column's own background.
        case Qt::BackgroundRole:
            if (zaznaczone_.zaznaczony(klucz(index.row()))) return kKolorZaznaczenia;
            if (k == kKwota) return kKolorKwoty;
            return {};
        case Qt::TextAlignmentRole:
            if (k == kKwota || k == kLp) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        default:
            return {};
    }
}

// Accepts only check-box changes in the tick column; every other edit is refused with false.
bool PrzelewListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || index.column() != kZaznaczenie) return false;
    zaznacz(index.row(), value.toInt() == Qt::Checked);
    return true;
}

QVariant PrzelewListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kKolumn) return {};
    if (role == Qt::DisplayRole) return QString::fromUtf8(kKolumny[static_cast<std::size_t>(section)].tytul);
    return {};
}

// Makes only the tick column checkable; no column becomes editable.
Qt::ItemFlags PrzelewListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == kZaznaczenie) f |= Qt::ItemIsUserCheckable;
    return f;
}

}  // namespace zlx::app
