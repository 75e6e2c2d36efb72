/*
 * Lists the export profiles in a three-column read-only grid, edits them through a modal card, and
 * exports the transfers handed over through set_przelewy_eksportu. The constructor builds the
 * widgets, binds the keys and calls FormCreate, which picks today's date and loads the list. The
 * first show moves the cursor to the remembered profile, and every close through done stores the
 * current profile's name. After an OK on the card or a deletion, the query runs again and the
 * cursor goes to the returned key or to the first row. An export first asks the white-list
 * question, then reads the profile again by key and reports the save result and any per-transfer
 * errors.
 */
#include "app/export/frmListaProfiliExportu_form.h"

#include <QAbstractTableModel>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/bialalista/wykaz_qt.h"
#include "app/core/dialogs.h"
#include "app/core/screen.h"
#include "app/core/screen_factory.h"
#include "app/export/ProfilExp_detail_form.h"
#include "core/ini.h"
#include "db/gl_ado_ds.h"
#include "db/result_set.h"
#include "export/biala_lista_eksportu.h"
#include "export/eksport.h"
#include "export/lista_profili.h"
#include "export/profilexp_store.h"

namespace zlx::app {

// The grid's rows: the profiles of the list's query.
class ProfileListModel : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Swapping the result set between beginResetModel and endResetModel makes the view drop every
    // cached row; a null set leaves the model with zero rows.
    void set_rows(std::unique_ptr<ResultSet> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    // The row must be below rowCount(), which is 0 while no result set is held, because cell
    // indexes rows_ directly.
    int prof_id(int row) const { return cell(row).int_value("prof_id"); }
    std::string nazwa(int row) const { return cell(row).text("prof_nazwa"); }
    // The names come back in grid order, so an index that FormShow finds in this vector is also a
    // row number.
    std::vector<std::string> nazwy() const {
        std::vector<std::string> out;
        for (int r = 0; r < rowCount(); ++r)
            out.push_back(nazwa(r));
        return out;
    }
    // This is a linear scan that returns the first row with the key, or -1 when no row has it;
    // otworz_liste turns -1 into row 0.
    int row_of(int prof_id) const {
        for (int r = 0; r < rowCount(); ++r)
            if (this->prof_id(r) == prof_id) return r;
        return -1;
    }

    // The table is flat, so child indexes get no rows, and there are also none while no result set
    // is held.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !rows_ ? 0 : static_cast<int>(rows_->total_count());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        switch (index.column()) {
            case 0:
                // Column 0 shows a 1-based ordinal rather than the stored key: row 0 shows 1.
                return index.row() + 1;
            case 1:
                return QString::fromStdString(nazwa(index.row()));
            default:
                // The default branch serves column 2, the target directory.
                return QString::fromStdString(cell(index.row()).text("prof_katalog_out"));
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        // The section is taken to be 0..2, the three columns that columnCount reports, since it
        // indexes kTytuly directly.
        static const char* kTytuly[] = {"Lp.", "Nazwa profilu", "Katalog docelowy"};
        return QString::fromUtf8(kTytuly[section]);
    }

  private:
    Row cell(int row) const { return rows_->row(static_cast<std::size_t>(row)); }
    std::unique_ptr<ResultSet> rows_;
};

// The model is parented to the dialog; the view, the radio buttons and the date editor get their
// parents when they are added to the layouts below.
TfrmListaProfiliExportu::TfrmListaProfiliExportu(const Services& services, QWidget* owner)
    : QDialog(owner),
      services_(services),
      model_(new ProfileListModel(this)),
      lista_(new QTableView),
      ustaw_date_rb_(new QRadioButton(QStringLiteral("Ustaw datę"))),
      data_wystawienia_rb_(new QRadioButton(QStringLiteral("Data wystawienia przelewu"))),
      data_dtp_(new QDateEdit) {
    setWindowTitle(QStringLiteral("Profile eksportu"));
    lista_->setObjectName(QStringLiteral("lista"));
    lista_->setModel(model_);
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setAlternatingRowColors(true);
    lista_->verticalHeader()->hide();
    lista_->setWordWrap(false);
    lista_->horizontalHeader()->setStretchLastSection(true);
    lista_->setColumnWidth(0, 60);
    lista_->setColumnWidth(1, 200);
    lista_->setColumnWidth(2, 250);
    lista_->setMinimumWidth(540);
    ustaw_date_rb_->setObjectName(QStringLiteral("ustaw_date_rb"));
    data_wystawienia_rb_->setObjectName(QStringLiteral("data_wystawienia_rb"));
    data_dtp_->setObjectName(QStringLiteral("data_dtp"));
    data_dtp_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    data_dtp_->setCalendarPopup(true);

    auto* naglowek = new QLabel(QStringLiteral("Elektroniczny Zlecenix"));
    QFont font = naglowek->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    naglowek->setFont(font);
    auto* daty = new QGroupBox(QStringLiteral("Data przelewów"));
    auto* daty_l = new QHBoxLayout(daty);
    daty_l->addWidget(ustaw_date_rb_);
    daty_l->addWidget(data_wystawienia_rb_);
    daty_l->addWidget(data_dtp_);

    auto* buttons = new QHBoxLayout;
    // The helper makes a named push button, wires its click to the given member handler and
    // appends it to the button row.
    auto button = [&](const QString& caption, const char* name, void (TfrmListaProfiliExportu::*slot)()) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    button(QStringLiteral("Dodaj [CTRL+INS]"), "dodaj_btn", &TfrmListaProfiliExportu::dodaj_btnClick);
    button(QStringLiteral("Edytuj [F4]"), "edytuj_btn", &TfrmListaProfiliExportu::edytuj_btnClick);
    button(QStringLiteral("Usuń [CTRL+DEL]"), "usun_btn", &TfrmListaProfiliExportu::usun_btnClick);
    // Ctrl+Ins adds; the export takes F10, the key that stores a screen's work elsewhere.
    button(QStringLiteral("Eksportuj [F10]"), "eksportuj_btn", &TfrmListaProfiliExportu::eksportuj_btnClick);
    buttons->addStretch();
    auto* wyjdz = new QPushButton(QStringLiteral("Wyjdź [ESC]"));
    wyjdz->setObjectName(QStringLiteral("wyjdz_btn"));
    connect(wyjdz, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(wyjdz);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(naglowek);
    layout->addWidget(daty);
    layout->addWidget(lista_);
    layout->addLayout(buttons);

    no_default_buttons(*this);
    // Each shortcut calls the same handler as its button, so both paths behave alike; Ctrl+Enter
    // edits, just as F4 does.
    on_key(*this, QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { dodaj_btnClick(); });
    on_key(*this, QKeySequence(Qt::Key_F4), [this] { edytuj_btnClick(); });
    on_ctrl_enter(*this, [this] { edytuj_btnClick(); });
    on_key(*this, QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { usun_btnClick(); });
    on_key(*this, QKeySequence(Qt::Key_F10), [this] { eksportuj_btnClick(); });
    // FormCreate runs inside the constructor, so the list is filled before set_przelewy_eksportu
    // can be called and before the dialog shows.
    FormCreate();
}

TfrmListaProfiliExportu::~TfrmListaProfiliExportu() = default;

void TfrmListaProfiliExportu::set_przelewy_eksportu(std::unique_ptr<ResultSet> przelewy) {
    przelewy_ = std::move(przelewy);
}

void TfrmListaProfiliExportu::FormCreate() {
    // Checking "Ustaw datę" here makes the export pass choice 0 unless the user switches;
    // otworz_liste(0) matches no profile and so selects the first row.
    ustaw_date_rb_->setChecked(true);
    data_dtp_->setDate(do_qdate(TDateTime::today()));
    otworz_liste(0);
}

void TfrmListaProfiliExportu::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // pokazany_ limits FormShow to the first show, so showing the dialog again after a hide keeps
    // the user's selection.
    if (!pokazany_) {
        pokazany_ = true;
        FormShow();
    }
}

void TfrmListaProfiliExportu::FormShow() {
    // This replaces the first-row cursor set by FormCreate with the remembered profile when its
    // name is in the list.
    const int row = znajdz_profil(model_->nazwy(), domyslny_profil());
    if (row >= 0) lista_->selectRow(row);
    lista_->setFocus();
}

// QDialog's accept and reject both end in done, so the remembered profile is stored on every
// close, including Esc.
void TfrmListaProfiliExportu::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TfrmListaProfiliExportu::FormClose() {
    const QModelIndex current = lista_->currentIndex();
    // Nothing is stored when no row is current. An ini write failure only warns, and the dialog
    // still closes.
    if (!current.isValid()) return;
    try {
        zapisz_domyslny_profil(model_->nazwa(current.row()));
    } catch (const IniWriteError& e) {
        services_.dialogs.warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

int TfrmListaProfiliExportu::biezacy_prof_id() const {
    const QModelIndex current = lista_->currentIndex();
    // A result of 0 means no selection, and every button handler returns early on it.
    return current.isValid() ? model_->prof_id(current.row()) : 0;
}

void TfrmListaProfiliExportu::otworz_liste(int prof_id) {
    std::unique_ptr<ResultSet> rows;
    try {
        rows = services_.ds.open_sql(kSqlListaProfili);
    } catch (const SqlError& e) {
        // When the query fails, the error is shown and rows stays null, so the grid is emptied
        // instead of keeping stale rows.
        services_.dialogs.error(this, QString::fromUtf8(kSqlListaProfili), QString::fromUtf8(e.what()));
    }
    model_->set_rows(std::move(rows));
    const int row = model_->row_of(prof_id);
    // A key of -1 from row_of falls back to row 0; an empty list selects nothing.
    if (model_->rowCount() > 0) lista_->selectRow(row >= 0 ? row : 0);
}

int TfrmListaProfiliExportu::karta(const TProfilExp& profil) {
    TProfilExp_detail_frm card(services_, this);
    card.set_profil(profil);
    // A Cancel returns 0, which makes the add and edit handlers skip the reload.
    if (services_.screens.show_modal(card) != QDialog::Accepted) return 0;
    return card.get_profil().prof_id;
}

void TfrmListaProfiliExportu::dodaj_btnClick() {
    // A fresh profile goes to the card; after OK the list reloads and lands on the key the card
    // reports.
    if (const int id = karta(nowy_profilexp())) otworz_liste(id);
}

void TfrmListaProfiliExportu::edytuj_btnClick() {
    const int current = biezacy_prof_id();
    if (current == 0) return;
    // The profile is read again from the database by key, not taken from the grid row.
    if (const int id = karta(get_profilexp(services_.ds, current))) otworz_liste(id);
}

void TfrmListaProfiliExportu::usun_btnClick() {
    const int current = biezacy_prof_id();
    if (current == 0) return;
    if (!services_.dialogs.question(this, QStringLiteral("Usuwanie kartoteki"),
                                    QStringLiteral("Czy na pewno chcesz usunąć kartotekę ?")))
        return;
    del_profilexp(services_.ds, current);
    // The reload uses key 0, so after a deletion the cursor goes to the first row.
    otworz_liste(0);
}

bool TfrmListaProfiliExportu::przelewy_poza_biala_lista_dozwolone() {
    // With no transfers handed over, there is nothing to check and the export may go on.
    if (!przelewy_) return true;
    std::vector<TPrzelew> lista;
    const ZrodloPrzelewow zrodlo = z_wierszy(*przelewy_);
    // The source is drained into a vector until it yields an empty optional.
    while (std::optional<TPrzelew> p = zrodlo())
        lista.push_back(std::move(*p));
    WczytanyWykaz wczytany;
    // The register loader runs only if pytanie_bialej_listy_eksportu calls it; the returned
    // pointer points into wczytany, which lives until this method returns.
    const std::string pytanie = pytanie_bialej_listy_eksportu(services_.ds, lista, [&]() -> const Wykaz* {
        wczytany = wczytaj_wykaz(services_.dialogs, this);
        return wczytany.wykaz ? &*wczytany.wykaz : nullptr;
    });
    // An empty question means nothing needs confirming; otherwise the user's answer decides.
    return pytanie.empty() ||
           services_.dialogs.question(this, QStringLiteral("Biała lista"), QString::fromUtf8(pytanie));
}

void TfrmListaProfiliExportu::eksportuj_btnClick() {
    const int current = biezacy_prof_id();
    if (current == 0) return;
    // The white-list check comes before the profile is read, so a No stops the export without
    // touching the database.
    if (!przelewy_poza_biala_lista_dozwolone()) return;
    const TProfilExp profil = get_profilexp(services_.ds, current);
    // The first member is 0 for "Ustaw datę" and 1 for "Data wystawienia przelewu"; the picker's
    // date is passed in both cases.
    const WyborDaty wybor{ustaw_date_rb_->isChecked() ? 0 : 1, z_qdate(data_dtp_->date())};
    // A separate source is built here rather than reusing the one the white-list check drained;
    // without transfers, the source yields nothing at once.
    const ZrodloPrzelewow zrodlo =
        przelewy_ ? z_wierszy(*przelewy_) : ZrodloPrzelewow([] { return std::optional<TPrzelew>(); });
    const WynikEksportu w = exportuj(profil, zrodlo, wybor, TDateTime::now());
    // A failed save shows blad_zapisu as a warning; otherwise the user is told the file was saved.
    if (!w.zapisano()) {
        services_.dialogs.warning(this, windowTitle(), QString::fromUtf8(w.blad_zapisu));
    } else {
        services_.dialogs.information(this, QStringLiteral("Zapisano"));
    }
    // Per-transfer errors are shown after either outcome, in one warning with one error per line.
    if (!w.bledy.empty()) {
        QStringList lines;
        for (const std::string& b : w.bledy)
            lines << QString::fromStdString(b);
        services_.dialogs.warning(this, windowTitle(), lines.join(QLatin1Char('\n')));
    }
}

}  // namespace zlx::app
