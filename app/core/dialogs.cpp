#include "app/core/dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace zlx::app {

namespace {

QString program_title() {
    return QApplication::applicationDisplayName();
}

// Room beside the title for the window's icon and its three title bar buttons, at the size the widest
// window managers draw them.
constexpr int kObokTytulu = 180;

// A window manager cuts a title that does not fit its title bar ("Z…0" over a short "Zapisano"): the
// box is made as wide as its title needs. The box sets its own fixed size from its layout, so the
// width goes in as an empty row of the layout.
void miejsce_na_tytul(QMessageBox& box) {
    QFont czcionka = QApplication::font("QMdiSubWindowTitleBar");
    czcionka.setBold(true);
    const int szerokosc = QFontMetrics(czcionka).horizontalAdvance(box.windowTitle()) + kObokTytulu;
    auto* siatka = qobject_cast<QGridLayout*>(box.layout());
    if (!siatka) return;
    siatka->addItem(new QSpacerItem(szerokosc, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                    siatka->rowCount(), 0, 1, siatka->columnCount());
}

void show_box(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
              const QString& detail = {}) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setInformativeText(detail);
    miejsce_na_tytul(box);
    box.exec();
}

}  // namespace

void QtDialogs::information(QWidget* parent, const QString& text) {
    show_box(parent, QMessageBox::NoIcon, program_title(), text);
}

void QtDialogs::warning(QWidget* parent, const QString& title, const QString& text) {
    show_box(parent, QMessageBox::Warning, title, text);
}

void QtDialogs::error(QWidget* parent, const QString& text, const QString& detail) {
    show_box(parent, QMessageBox::Critical, QStringLiteral("Błąd"), text, detail);
}

bool QtDialogs::question(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Tak"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nie"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    miejsce_na_tytul(box);
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::set_clipboard(const QString& text) {
    QApplication::clipboard()->setText(text);
}

QString QtDialogs::open_file(QWidget* parent, const QString& title, const QString& start,
                             const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, start, filter);
}

QString QtDialogs::choose_folder(QWidget* parent, const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, title, start);
}

}  // namespace zlx::app
