// The transfer list's "Sprawdź białą listę".

#include <QProgressDialog>

#include <memory>

#include "app/bialalista/wykaz_qt.h"
#include "app/core/dialogs.h"
#include "app/transfers/przelew_list_master.h"
#include "app/transfers/przelew_list_model.h"
#include "transfers/biala_lista_przelewu.h"
#include "transfers/lista_przelewow.h"

namespace zlx::app {

namespace {

// Fewer orders are checked in a blink; more get a progress window.
constexpr std::size_t kBezPostepu = 32;

}  // namespace

// Checks the recipient accounts of the ticked transfers against the loaded white-list register,
// then reopens the list so that the new results show in the grid. If nothing is ticked, the user
// is only asked to tick some. A register reported as damaged ends the action here with no further
// message.
void TPrzelewListMaster_frm::sprawdz_biala_liste() {
    const std::vector<std::int32_t> ids = model_->zaznaczone();
    if (ids.empty()) {
        services_.dialogs.information(this, QString::fromUtf8(kZaznaczJakies));
        return;
    }
    const WczytanyWykaz w = wczytaj_wykaz(services_.dialogs, this);
    if (w.uszkodzony) return;
    if (!w.wykaz) {
        services_.dialogs.information(
            this, QStringLiteral("Nie wczytano wykazu białej listy podatników VAT. Wczytaj go poleceniem "
                                 "„Biała lista VAT” z menu „Ustawienia”."));
        return;
    }
    std::unique_ptr<QProgressDialog> postep;
    // More than 32 ticked orders get a window-modal progress dialog, shown at once. Its Przerwij
    // button stops the check, because the callback then returns false.
    if (ids.size() > kBezPostepu) {
        postep = std::make_unique<QProgressDialog>(QStringLiteral("Sprawdzanie przelewów na białej liście…"),
                                                   QStringLiteral("Przerwij"), 0,
                                                   static_cast<int>(ids.size()), this);
        postep->setWindowTitle(QStringLiteral("Biała lista"));
        postep->setWindowModality(Qt::WindowModal);
        postep->setMinimumDuration(0);
    }
    const PodsumowanieBialejListy s =
        sprawdz_przelewy(ds_, ids, &*w.wykaz, [&](std::size_t zrobione, std::size_t) {
            if (!postep) return true;
            postep->setValue(static_cast<int>(zrobione));
            return !postep->wasCanceled();
        });
    // The progress window closes before the list is reopened and the summary appears.
    postep.reset();
    // The current row's key is read before otworz rebuilds the model, so the cursor can return to
    // the same transfer afterwards.
    const std::int32_t biezacy = biezacy_klucz();
    otworz(sql_);
    lokalizuj(biezacy);
    services_.dialogs.information(this, QString::fromUtf8(opis_podsumowania(s)));
}

}  // namespace zlx::app
