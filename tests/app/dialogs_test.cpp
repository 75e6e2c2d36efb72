/*
 * Checks the Qt side of the dialog service: each question or message box it raises must have the
 * expected title, text, detail, icon and buttons, and be wide enough for its title, and the
 * clipboard call must set the application clipboard. Each dialog call blocks inside the box's own
 * event loop, so a test first arms when_box_appears. Its timer fires inside that loop, records the
 * box into a Seen, then closes it with a click or a key. The call then returns, and the test
 * checks both its answer and the Seen.
 */
#include "app/core/dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

#include "tests/app/support/qt_print.h"

namespace zlx::app {
namespace {

// What the box looked like when it came up.
struct Seen {
    // Filled only when a box is found; width 0 and NoIcon remain if none came up.
    QString title, text, detail;
    int width = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Looks at the message box the next call brings up, then lets `act` close it.
void when_box_appears(Seen& seen, std::function<void(QMessageBox&)> act, int tries = 200) {
    // The first look is queued with no delay and each retry comes 10 ms later, so with the default
    // 200 tries a box is waited for about two seconds. seen is captured by reference; it outlives
    // the timer because the dialog call does not return until the box is closed.
    QTimer::singleShot(tries == 200 ? 0 : 10, [&seen, act, tries] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (tries > 0) return when_box_appears(seen, act, tries - 1);
            ADD_FAILURE() << "no message box came up";
            return;
        }
        // The whole Seen is replaced, so buttons starts empty before the captions are appended.
        seen = {box->windowTitle(), box->text(), box->informativeText(), box->width(), box->icon(), {}};
        for (QAbstractButton* b : box->buttons())
            seen.buttons << b->text();
        // act runs last, so everything is recorded before the box closes.
        act(*box);
    });
}

void click(QMessageBox& box, const QString& caption) {
    for (QAbstractButton* b : box.buttons())
        if (b->text() == caption) return b->click();
    // With no matching caption the box is rejected after the failure, so the blocking dialog call
    // still returns instead of waiting forever.
    ADD_FAILURE() << "no button " << caption.toStdString();
    box.reject();
}

TEST(QtDialogs, QuestionHasPolishButtonsAndOnlyTakMeansYes) {
    struct Case {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        bool expected;
    };
    // Enter giving true shows that Tak is the default button; Escape counts as No.
    const Case cases[] = {
        {"Tak", [](QMessageBox& b) { click(b, QStringLiteral("Tak")); }, true},
        {"Nie", [](QMessageBox& b) { click(b, QStringLiteral("Nie")); }, false},
        {"Esc", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, false},
        {"Enter", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); }, true},
    };
    QtDialogs dialogs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seen seen;
        when_box_appears(seen, c.answer);
        bool answer = dialogs.question(nullptr, QStringLiteral("Koniec programu"),
                                       QStringLiteral("Czy na pewno chcesz wyjść z programu ?"));
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(seen.title, QStringLiteral("Koniec programu"));
        EXPECT_EQ(seen.text, QStringLiteral("Czy na pewno chcesz wyjść z programu ?"));
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        // Sorted because QMessageBox orders its buttons by the platform's style.
        seen.buttons.sort();
        EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("Nie"), QStringLiteral("Tak")}));
    }
}

TEST(QtDialogs, BoxesShowTheirTitleIconTextAndDetail) {
    QtDialogs dialogs;
    const auto ok = [](QMessageBox& b) { click(b, QStringLiteral("OK")); };
    Seen seen;

    when_box_appears(seen, ok);
    dialogs.information(nullptr, QStringLiteral("Naprawiono"));
    // information given only a text takes the program's name as its title.
    EXPECT_EQ(seen.title, QStringLiteral("Zlecenix 2010")) << "the program's name";
    EXPECT_EQ(seen.text, QStringLiteral("Naprawiono"));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);

    when_box_appears(seen, ok);
    dialogs.warning(nullptr, QStringLiteral("Baza danych"), QStringLiteral("Nie można zapisać"));
    EXPECT_EQ(seen.title, QStringLiteral("Baza danych"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);

    when_box_appears(seen, ok);
    // error shows the statement as the main text and the database message as the informative
    // detail, with OK as its only button.
    dialogs.error(nullptr, QStringLiteral("SELECT x FROM brak"), QStringLiteral("no such table: brak"));
    EXPECT_EQ(seen.text, QStringLiteral("SELECT x FROM brak")) << "the statement is the text";
    EXPECT_EQ(seen.detail, QStringLiteral("no such table: brak"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
}

// A window manager draws the title between the window's icon and its buttons and cuts what does not
// fit ("Z…0" for a short "Zapisano"): a box is as wide as its title and that much more.
TEST(QtDialogs, ShortMessageBoxIsWideEnoughForItsWholeTitle) {
    // 150 pixels are allowed for the title bar's icon and buttons; the title is measured in the
    // bold font Qt gives the MDI subwindow title bar class.
    constexpr int kIkonaIPrzyciskiTytulu = 150;
    QFont czcionka = QApplication::font("QMdiSubWindowTitleBar");
    czcionka.setBold(true);
    const QFontMetrics miara(czcionka);
    QtDialogs dialogs;
    const auto ok = [](QMessageBox& b) { click(b, QStringLiteral("OK")); };
    Seen seen;

    when_box_appears(seen, ok);
    dialogs.information(nullptr, QStringLiteral("Zapisano"));
    EXPECT_EQ(seen.title, QStringLiteral("Zlecenix 2010"));
    EXPECT_GE(seen.width, miara.horizontalAdvance(seen.title) + kIkonaIPrzyciskiTytulu);

    when_box_appears(seen, [](QMessageBox& b) { click(b, QStringLiteral("Nie")); });
    dialogs.question(nullptr, QStringLiteral("Usuwanie kartoteki"), QStringLiteral("Usunąć ?"));
    EXPECT_GE(seen.width, miara.horizontalAdvance(seen.title) + kIkonaIPrzyciskiTytulu);
}

TEST(QtDialogs, ClipboardTakesTheText) {
    QtDialogs dialogs;
    // The text holds Polish letters and quotes, which must reach the clipboard unchanged.
    dialogs.set_clipboard(QStringLiteral("UPDATE kontrach SET nazwa='Łódź'"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("UPDATE kontrach SET nazwa='Łódź'"));
}

}  // namespace
}  // namespace zlx::app
