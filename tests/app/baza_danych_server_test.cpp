/*
 * Runs against a started database server and points the database screen's check at a database that
 * does not exist there. Answering No leaves it missing; answering Yes creates an empty one and
 * reports it. A third check then says the program will prepare it, and the screen stays open. The
 * database is dropped at the end.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "app/db/baza_danych_form.h"
#include "db/sprawdz_polaczenie.h"
#include "tests/app/support/program_services.h"
#include "tests/support/pg_server.h"

namespace zlx::app {
namespace {

TEST(BazaDanychSerwer, CheckOffersToCreateAMissingServerDatabase) {
    test::ProgramServices program;
    test::ScriptedDialogs& dialogs = program.dialogs;
    test::ServerDatabase placeholder;  // fails the test at once where no server was started
    // Appending "_nowa" to the placeholder's name gives a database that was never created on the
    // server.
    const std::string name = placeholder.name() + "_nowa";
    const std::string uri = test::ServerDatabase::uri_of(name);

    TfrmBazaDanych screen(program.services);
    ASSERT_TRUE(test::show_offscreen(screen));
    screen.findChild<QLineEdit*>(QStringLiteral("sciezka_edt"))->setText(QString::fromStdString(uri));
    QAbstractButton* sprawdz = test::button(screen, QStringLiteral("Sprawdź połączenie"));

    // Each scripted answer is used by one question in turn; false is the No.
    dialogs.answers = {false};
    sprawdz->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, QStringLiteral("question"));
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("nie ma bazy danych")));
    EXPECT_TRUE(dialogs.shown[0].text.endsWith(QStringLiteral("Czy założyć ją teraz?")));
    EXPECT_EQ(sprawdz_polaczenie(uri).stan, StanBazy::brak_bazy) << "No creates nothing";

    dialogs.shown.clear();
    dialogs.answers = {true};
    sprawdz->click();
    // The question is still recorded at index 0, and the report that the database was created
    // follows it.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].kind, QStringLiteral("information"));
    EXPECT_TRUE(dialogs.shown[1].text.startsWith(QStringLiteral("Założono bazę danych")));
    EXPECT_EQ(sprawdz_polaczenie(uri).stan, StanBazy::pusta_baza);

    dialogs.shown.clear();
    sprawdz->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, QStringLiteral("information"));
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("Program przygotuje ją")));
    EXPECT_TRUE(screen.isVisible());

    // Dropping with FORCE lets a later run find the database missing again, even if a connection
    // to it is still open.
    test::ServerDatabase::admin("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
}

}  // namespace
}  // namespace zlx::app
