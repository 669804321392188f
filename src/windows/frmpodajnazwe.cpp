#include "windows/frmpodajnazwe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "controls/guzikdialogu.h"
#include "controls/ikonyprogramu.h"
#include "controls/modalnie.h"
#include "controls/wysrodkuj.h"
#include "lang/frazy.h"

TFrmPodajNazwe::TFrmPodajNazwe(QWidget* wlasciciel, TSprawdz sprawdz)
    : QDialog(wlasciciel), sprawdz_(std::move(sprawdz)) {
  setObjectName(QStringLiteral("TFrmPodajNazwe"));
  // A title bar without any buttons, above every other window.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
  setWindowTitle(Fraza("MB_Podaj_nazwe_folderu"));

  label1_ = new QLabel(Fraza("MB_Podaj_nazwe_folderu"), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  nazwa_ = new QLineEdit(this);
  nazwa_->setObjectName(QStringLiteral("nazwa"));
  label1_->setBuddy(nazwa_);

  ok_ = GuzikDialogu(this, IkonyGuziki().Ikona(0), Fraza("Dodaj"), "ok", true);
  anuluj_ = GuzikDialogu(this, IkonyGuziki().Ikona(1), Fraza("MB_Anuluj"), "anuluj");

  QHBoxLayout* przyciski = RzadGuzikow({ok_, anuluj_});
  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(label1_);
  uklad->addWidget(nazwa_);
  uklad->addSpacing(6);
  uklad->addLayout(przyciski);
  uklad->setSizeConstraint(QLayout::SetFixedSize);
  nazwa_->setMinimumWidth(300);

  connect(ok_, &QPushButton::clicked, this, &TFrmPodajNazwe::okClick);
  connect(anuluj_, &QPushButton::clicked, this, &TFrmPodajNazwe::reject);
}

void TFrmPodajNazwe::Ustaw(const QString& nazwa, const QString& napisOk, int folder) {
  nazwa_->setText(nazwa);
  // Callers pass the phrase key ("Dodaj", "Popraw") or a caption of their own.
  const std::string klucz = napisOk.toStdString();
  ok_->setText(Frazy().Ma(klucz) ? Fraza(klucz) : napisOk);
  folder_ = folder;
}

QString TFrmPodajNazwe::Nazwa() const { return nazwa_->text(); }

void TFrmPodajNazwe::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  WysrodkujNaEkranie(*this);
  nazwa_->setFocus();
}

void TFrmPodajNazwe::setVisible(bool widoczne) {
  QDialog::setVisible(widoczne);
  // After the dialog has focused its first field (which selects its text):
  // the caret waits at the end of the name.
  if (!widoczne) return;
  nazwa_->deselect();
  nazwa_->setCursorPosition(nazwa_->text().size());
}

void TFrmPodajNazwe::okClick() {
  if (!sprawdz_ || sprawdz_(nazwa_->text(), folder_)) {
    accept();
    return;
  }
  // The check has told the user what is wrong; the name stays for mending.
  nazwa_->setFocus();
}

bool PodajNazwe(QWidget* wlasciciel, const QString& poczatkowa, const QString& napisOk,
                TFrmPodajNazwe::TSprawdz sprawdz, TFrmPodajNazwe::TZapisz zapisz, int folder,
                int32_t rodzic) {
  TFrmPodajNazwe okno(wlasciciel, std::move(sprawdz));
  okno.Ustaw(poczatkowa, napisOk, folder);
  if (PokazModalnie(okno) != QDialog::Accepted) return false;
  if (zapisz) zapisz(okno.Nazwa(), folder, rodzic);
  return true;
}
