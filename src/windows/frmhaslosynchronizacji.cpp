/*
 * Asks for the password of a synchronization account, naming the user and the server's host, with
 * an optional reason above the question. The constructor builds the controls and ties the OK
 * button to the field's text. After the dialog ends, the caller reads Haslo and Zapamietaj while
 * the object still exists.
 */
#include "windows/frmhaslosynchronizacji.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "controls/guzikdialogu.h"
#include "controls/ikonyprogramu.h"
#include "controls/wysrodkuj.h"
#include "lang/frazy.h"
#include "storage/podsumowanie.h"

TfrmHasloSynchronizacji::TfrmHasloSynchronizacji(const QString& uzytkownik, const QString& serwer,
                                                 const QString& powod, QWidget* rodzic)
    : QDialog(rodzic) {
  setObjectName(QStringLiteral("TfrmHasloSynchronizacji"));
  setWindowTitle(Fraza("sync_haslo_tytul"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  lbPowod_ = new QLabel(powod, this);
  lbPowod_->setObjectName(QStringLiteral("lbPowod"));
  lbPowod_->setWordWrap(true);
  lbPowod_->setVisible(!powod.isEmpty());
  // Shows just the host, plus the port when the address names one, as in host:8443; port() is -1
  // otherwise. Text in which QUrl finds no host, such as a bare server name, is shown whole.
  const QUrl adres(serwer);
  const QString host =
      adres.host().isEmpty()
          ? serwer
          : adres.host() +
                (adres.port() > 0 ? QLatin1Char(':') + QString::number(adres.port()) : QString());
  lbPytanie_ = new QLabel(Wstaw(Fraza("sync_haslo_podaj"), {uzytkownik, host}), this);
  lbPytanie_->setObjectName(QStringLiteral("lbPytanie"));
  lbPytanie_->setWordWrap(true);
  edHaslo_ = new QLineEdit(this);
  edHaslo_->setObjectName(QStringLiteral("edHaslo"));
  edHaslo_->setEchoMode(QLineEdit::Password);
  edHaslo_->setMinimumWidth(320);
  edHaslo_->setAccessibleName(Fraza("Op_Sync_Haslo"));
  lbPytanie_->setBuddy(edHaslo_);
  chZapamietaj_ = new QCheckBox(Fraza("sync_haslo_pamietaj"), this);
  chZapamietaj_->setObjectName(QStringLiteral("chZapamietaj"));
  chZapamietaj_->setChecked(true);

  ok_ = GuzikDialogu(this, IkonyGuziki().Ikona(0), Fraza("OK"), "ok", true);
  anuluj_ = GuzikDialogu(this, IkonyGuziki().Ikona(1), Fraza("MB_Anuluj"), "anuluj");
  // The field starts empty and textChanged has not fired yet, so the button is disabled by hand.
  // Spaces count as text.
  ok_->setEnabled(false);
  connect(edHaslo_, &QLineEdit::textChanged, this,
          [this](const QString& t) { ok_->setEnabled(!t.isEmpty()); });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(anuluj_, &QPushButton::clicked, this, &QDialog::reject);

  QHBoxLayout* przyciski = RzadGuzikow({ok_, anuluj_});
  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(lbPowod_);
  uklad->addWidget(lbPytanie_);
  uklad->addWidget(edHaslo_);
  uklad->addWidget(chZapamietaj_);
  uklad->addSpacing(6);
  uklad->addLayout(przyciski);
  // The window takes its size from its contents and cannot be resized. The width limits below make
  // a long reason or question wrap instead of stretching it.
  uklad->setSizeConstraint(QLayout::SetFixedSize);
  lbPowod_->setMaximumWidth(420);
  lbPytanie_->setMaximumWidth(420);
}

TfrmHasloSynchronizacji::~TfrmHasloSynchronizacji() {
  // What was typed leaves no copy in the field's memory.
  edHaslo_->setText(QString(edHaslo_->text().size(), QLatin1Char(' ')));
  edHaslo_->clear();
}

// Gives the text as UTF-8 after acceptance and an empty array before that or after cancelling. OK
// needs some text, so an empty result means no password was confirmed.
QByteArray TfrmHasloSynchronizacji::Haslo() const {
  return result() == QDialog::Accepted ? edHaslo_->text().toUtf8() : QByteArray();
}

// Does not look at the outcome: the box starts checked, so this can be true after cancelling too.
// Check Haslo first.
bool TfrmHasloSynchronizacji::Zapamietaj() const { return chZapamietaj_->isChecked(); }

void TfrmHasloSynchronizacji::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Centring waits for the show event because the layout decides the window's size.
  WysrodkujNaEkranie(*this);
  edHaslo_->setFocus();
}
