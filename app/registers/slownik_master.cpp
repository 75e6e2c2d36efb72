/*
 * A generic dictionary list driven by an OpisSlownika, which supplies the columns, SQL, filter
 * fields and titles. otworz loads the rows into model_ and reapplies the filter. Add and edit open
 * a card through karta and reload the list; when it returns a nonzero key, the cursor moves to
 * that row. Delete and pick go through usun and wybierz. KartaSlownika builds a card of edits from
 * a list of Pole entries; its first field must be filled before zapisz runs.
 */
#include "app/registers/slownik_master.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/core/dialogs.h"
#include "app/core/pole_ograniczone.h"
#include "app/core/screen.h"
#include "app/registers/lista_model.h"
#include "core/text.h"
#include "registers/kth_karta.h"

namespace zlx::app {

namespace {

// Puts a "Lp." column of kind lp, with no field, in front of the description's columns. Columns
// marked flaga become flag columns. A description with 2 columns gives 3, so column 1 is the first
// data column, which is why the cursor is placed at column 1 below.
std::vector<KolumnaSiatki> kolumny(const OpisSlownika& opis) {
    using R = KolumnaSiatki::Rodzaj;
    std::vector<KolumnaSiatki> k = {{QStringLiteral("Lp."), "", kSzerokoscLp, R::lp}};
    for (const KolumnaListy& c : opis.kolumny)
        k.push_back({QString::fromUtf8(c.tytul), c.pole, c.szerokosc, c.flaga ? R::flaga : R::tekst});
    return k;
}

}  // namespace

// The model is built from the description before the grid exists. The constructor ends by loading
// the list, so the dialog opens filled.
SlownikMaster::SlownikMaster(const Services& services, const OpisSlownika& opis, CtrlEnter ctrl_enter,
                             QWidget* owner)
    : QDialog(owner),
      services_(services),
      ds_(services.ds),
      opis_(opis),
      model_(new ListaModel(kolumny(opis), opis.pole_klucza, this)),
      siatka_(new QTableView),
      filtr_edt_(new QLineEdit),
      wg_lbl_(new QLabel(QStringLiteral("Wg"))),
      filtr_cmb_(new QComboBox),
      przyciski_(new QHBoxLayout),
      pod_siatka_(new QVBoxLayout) {
    setWindowTitle(QString::fromUtf8(opis.tytul));
    siatka_->setObjectName(QStringLiteral("siatka"));
    filtr_edt_->setObjectName(QStringLiteral("filtr_edt"));
    filtr_cmb_->setObjectName(QStringLiteral("filtr_cmb"));
    for (const char* item : opis.filtruj_wg)
        filtr_cmb_->addItem(QString::fromUtf8(item));
    filtr_cmb_->setCurrentIndex(0);

    auto* filtr = new QGroupBox(QStringLiteral("Filtrowanie"));
    auto* fl = new QHBoxLayout(filtr);
    fl->addWidget(new QLabel(QStringLiteral("Filtruj ")));
    fl->addWidget(filtr_edt_, 1);
    fl->addWidget(wg_lbl_);
    fl->addWidget(filtr_cmb_);
    connect(filtr_edt_, &QLineEdit::textChanged, this, &SlownikMaster::filtruj);
    // filtruj takes no arguments; Qt drops the signal's index and text arguments.
    connect(filtr_cmb_, &QComboBox::currentIndexChanged, this, &SlownikMaster::filtruj);

    ustaw_siatke(*siatka_, *model_);
    // The selection model exists only once ustaw_siatke has put the model on the grid. Connecting
    // before that would attach to the wrong selection model.
    connect(siatka_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { pokaz_biezacy(); });
    connect(siatka_, &QTableView::doubleClicked, this, &SlownikMaster::uzyj_btnClick);

    auto* dodaj = new QPushButton(QStringLiteral("Dodaj [CTRL+INS]"));
    auto* edytuj = new QPushButton(QStringLiteral("Edytuj [F4]"));
    auto* usun_btn = new QPushButton(QStringLiteral("Usuń [CTRL+DEL]"));
    auto* uzyj = new QPushButton(QString::fromUtf8(opis.przycisk_uzyj));
    auto* wyjdz = new QPushButton(QStringLiteral("Wyjdź [ESC]"));
    connect(dodaj, &QPushButton::clicked, this, &SlownikMaster::dodaj_btnClick);
    connect(edytuj, &QPushButton::clicked, this, &SlownikMaster::edytuj_btnClick);
    connect(usun_btn, &QPushButton::clicked, this, &SlownikMaster::usun_btnClick);
    connect(uzyj, &QPushButton::clicked, this, &SlownikMaster::uzyj_btnClick);
    connect(wyjdz, &QPushButton::clicked, this, &QDialog::reject);
    przyciski_->addWidget(dodaj);
    przyciski_->addWidget(edytuj);
    przyciski_->addWidget(usun_btn);
    przyciski_->addStretch();
    przyciski_->addWidget(uzyj);
    przyciski_->addWidget(wyjdz);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filtr);
    layout->addWidget(siatka_, 1);
    layout->addLayout(pod_siatka_);
    layout->addLayout(przyciski_);
    // 60 px plus the sum of the column widths, but at least 560. Widths of 40, 200 and 100 give
    // 400 + 60 = 460, so 560 is used.
    int szerokosc = 60;
    for (int c = 0; c < model_->columnCount(); ++c)
        szerokosc += siatka_->columnWidth(c);
    resize(std::max(szerokosc, 560), 460);

    on_key(*this, QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { dodaj_btnClick(); });
    on_key(*this, QKeySequence(Qt::Key_F4), [this] { edytuj_btnClick(); });
    on_key(*this, QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { usun_btnClick(); });
    // In wybiera mode Ctrl+Enter picks and Ctrl+F4 also edits. Otherwise Ctrl+Enter edits, and
    // plain Return or keypad Enter picks.
    if (ctrl_enter == CtrlEnter::wybiera) {
        on_key(*this, QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { edytuj_btnClick(); });
        on_ctrl_enter(*this, [this] { uzyj_btnClick(); });
    } else {
        on_ctrl_enter(*this, [this] { edytuj_btnClick(); });
        on_key(*this, QKeySequence(Qt::Key_Return), [this] { uzyj_btnClick(); });
        on_key(*this, QKeySequence(Qt::Key_Enter), [this] { uzyj_btnClick(); });
    }
    no_default_buttons(*this);
    otworz();
}

// pokazany_ makes FormShow run on the first show only, so later re-shows leave focus where it is.
void SlownikMaster::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (pokazany_) return;
    pokazany_ = true;
    FormShow();
}

void SlownikMaster::FormShow() {
    siatka_->setFocus();
}

// With the combo hidden its index stays 0, so filtering keeps using the first filter field.
void SlownikMaster::ukryj_wg() {
    wg_lbl_->hide();
    filtr_cmb_->hide();
}

std::int32_t SlownikMaster::biezacy_klucz() const {
    const QModelIndex i = siatka_->currentIndex();
    return model_->klucz(i.isValid() ? i.row() : -1);
}

// Reloads the whole list and then reapplies the filter text, so a filter survives adding, editing
// and deleting.
void SlownikMaster::otworz() {
    model_->ustaw(otworz_liste(ds_, services_.dialogs, this, opis_.sql), opis_.sql);
    filtruj();
}

// Trimming turns "  ab " into "ab", and a text that is only spaces shows all rows. An empty combo
// reports -1, which is clamped to 0. pola_filtru is indexed by the combo position, so it must list
// its fields in the order of filtruj_wg. After each change the cursor goes to the first row, then
// the current row is shown.
void SlownikMaster::filtruj() {
    const std::string tekst = trim(filtr_edt_->text().toStdString());
    const int wg = std::max(0, filtr_cmb_->currentIndex());
    if (tekst.empty())
        model_->bez_filtru();
    else
        model_->filtruj(opis_.pola_filtru[static_cast<std::size_t>(wg)], tekst);
    if (model_->rowCount() > 0) siatka_->setCurrentIndex(model_->index(0, 1));
    pokaz_biezacy();
}

// A key not in the model, for example one filtered out, leaves the cursor where filtruj put it.
void SlownikMaster::ustaw_kursor(std::int32_t klucz) {
    const int r = model_->wiersz(klucz);
    if (r >= 0) siatka_->setCurrentIndex(model_->index(r, 1));
    pokaz_biezacy();
}

void SlownikMaster::dodaj_btnClick() {
    // Key 0 asks karta for a new entry. A returned 0 means nothing was saved, and the list is left
    // as it was.
    const std::int32_t klucz = karta(0);
    if (klucz == 0) return;
    otworz();
    ustaw_kursor(klucz);
}

void SlownikMaster::edytuj_btnClick() {
    // With no rows there is no current key to edit.
    if (model_->rowCount() == 0) return;
    const std::int32_t klucz = karta(biezacy_klucz());
    if (klucz == 0) return;
    otworz();
    ustaw_kursor(klucz);
}

// After the confirmed delete, the reload puts the cursor back on the first row.
void SlownikMaster::usun_btnClick() {
    if (model_->rowCount() == 0) return;
    if (!services_.dialogs.question(this, QStringLiteral("Usuwanie kartoteki"),
                                    QStringLiteral("Czy na pewno chcesz usunąć kartotekę ?")))
        return;
    usun(biezacy_klucz());
    otworz();
}

// Hands the current row's key to wybierz, then closes with an OK result.
void SlownikMaster::uzyj_btnClick() {
    wybierz(biezacy_klucz());
    accept();
}

// Creates one limited edit per Pole, in the list's order. edity_ therefore follows that order, and
// its first entry is the required field. A null grupa puts the form straight in the dialog without
// a frame. pola must not be empty, because edity_.front() takes focus.
KartaSlownika::KartaSlownika(const Services& services, const OpisSlownika& opis,
                             const std::vector<Pole>& pola, const char* grupa, QWidget* owner)
    : QDialog(owner), services_(services), ds_(services.ds), opis_(opis) {
    setWindowTitle(QString::fromUtf8(opis.tytul_karty));
    auto* form = new QFormLayout;
    for (const Pole& p : pola) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(p.nazwa));
        ogranicz_wpisywanie(*e, p.max);
        e->setMinimumWidth(360);
        form->addRow(QString::fromUtf8(p.etykieta), e);
        edity_.push_back(e);
    }
    auto* layout = new QVBoxLayout(this);
    if (grupa) {
        auto* box = new QGroupBox(QString::fromUtf8(grupa));
        box->setLayout(form);
        layout->addWidget(box);
    } else {
        layout->addLayout(form);
    }
    auto* zapisz_btn = new QPushButton(QStringLiteral("Zapisz [CTRL+ENTER]"));
    auto* wyjdz = new QPushButton(QStringLiteral("Wyjdź [ESC]"));
    connect(zapisz_btn, &QPushButton::clicked, this, &KartaSlownika::zapisz_btnClick);
    connect(wyjdz, &QPushButton::clicked, this, &QDialog::reject);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(zapisz_btn);
    przyciski->addWidget(wyjdz);
    layout->addLayout(przyciski);
    on_ctrl_enter(*this, [this] { zapisz_btnClick(); });
    no_default_buttons(*this);
    edity_.front()->setFocus();
}

void KartaSlownika::zapisz_btnClick() {
    // Only the first field is required; it counts as empty after trimming. The warning text comes
    // from the description's blad_karty.
    if (trim(edity_.front()->text().toStdString()).empty()) {
        services_.dialogs.warning(this, QString::fromUtf8(kTytulBleduKarty),
                                  QString::fromUtf8(opis_.blad_karty));
        return;
    }
    // A refused statement has been shown; what was typed stays on the card.
    if (zapisz()) accept();
}

}  // namespace zlx::app
