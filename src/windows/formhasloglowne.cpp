#include "windows/formhasloglowne.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <optional>
#include <utility>

#include "controls/guzikdialogu.h"
#include "controls/ikonyprogramu.h"
#include "controls/modalnie.h"
#include "controls/obrazikony.h"
#include "controls/obrazy.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "storage/lokalizacje.h"
#include "storage/skarbiec.h"
#include "windows/pracawtle.h"

namespace {

constexpr int kSzerokosc = 480;

struct TTeksty {
  const char* tytul;
  const char* info;
  const char* ok;
  const char* gotowe;
};

TTeksty Teksty(TFormHasloGlowne::TRodzaj r) {
  switch (r) {
    case TFormHasloGlowne::Ustaw:
      return {"passwd_master_set", "passwd_master_set_info", "passwd_master_ok_set",
              "passwd_master_set_done"};
    case TFormHasloGlowne::Zmien:
      return {"passwd_master_change", "passwd_master_change_info", "passwd_master_ok_change",
              "passwd_master_change_done"};
    case TFormHasloGlowne::Usun: break;
  }
  return {"passwd_master_remove", "passwd_master_remove_info", "passwd_master_ok_remove",
          "passwd_master_remove_done"};
}

// A menu caption as a window title: without the ellipsis that says a
// dialog follows.
QString BezWielokropka(QString t) {
  while (t.endsWith(QChar(0x2026)) || t.endsWith(QLatin1Char('.'))) t.chop(1);
  return t.trimmed();
}

QLineEdit* PoleHasla(QWidget* rodzic, const char* nazwa) {
  auto* e = new QLineEdit(rodzic);
  e->setObjectName(QString::fromLatin1(nazwa));
  e->setEchoMode(QLineEdit::Password);
  e->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
  return e;
}

// What the other thread is given and gives back.
struct TPraca {
  uint64_t pokolenie = 0;
  sejf::TKoszt koszt;
  TSekret nowe, obecne;
  std::optional<sejf::TNaglowek> parametry;              // unlocked: the present key's
  std::optional<TSkarbiec::TOdblokowanie> odblokowanie;  // locked: the present one unlocks
  std::optional<sejf::TKlucz> kluczNowy, kluczObecny;

  void Wykonaj() {
    if (odblokowanie) odblokowanie->Otworz();
    if (parametry)
      kluczObecny = sejf::TKlucz::ZSoli(obecne.Widok(), parametry->koszt, parametry->sol);
    obecne.clear();
    if (!nowe.empty()) kluczNowy = sejf::TKlucz::Nowy(nowe.Widok(), koszt);
    nowe.clear();
  }
};

void Ostrzez(const char* klucz) { Komunikat(komunikat::Ostrzezenie, Fraza(klucz)); }

// Back to the edit whose text was refused, to type over it.
void Wroc(QLineEdit* pole) {
  pole->setFocus(Qt::OtherFocusReason);
  pole->selectAll();
}

}  // namespace

bool TFormHasloGlowne::Mozliwe(TRodzaj rodzaj) {
  if (!Lokalizacje().ProfilOtwarty()) return false;
  const TStanHasel stan = Skarbiec().Stan();
  return rodzaj == Ustaw ? stan == TStanHasel::Jawne : stan != TStanHasel::Jawne;
}

bool TFormHasloGlowne::Wykonaj(TRodzaj rodzaj, QWidget* rodzic) {
  if (!Mozliwe(rodzaj)) return false;
  TFormHasloGlowne okno(rodzaj, rodzic);
  return PokazModalnie(okno) == QDialog::Accepted;
}

TFormHasloGlowne::TFormHasloGlowne(TRodzaj rodzaj, QWidget* parent)
    : QDialog(parent), rodzaj_(rodzaj) {
  setObjectName(QStringLiteral("TFormHasloGlowne"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  const TTeksty t = Teksty(rodzaj);
  setWindowTitle(BezWielokropka(Fraza(t.tytul)));
  praca_ = new TPracaWTle(this);

  auto* obraz = new TObrazIkony(IkonaUi(rodzaj == Usun ? "lock-open" : "shield-lock"), 40, this);
  lbInfo_ = new QLabel(Fraza(t.info), this);
  lbInfo_->setObjectName(QStringLiteral("lbInfo"));
  lbInfo_->setWordWrap(true);
  lbInfo_->setMinimumWidth(kSzerokosc - 80);
  auto* gora = new QHBoxLayout;
  gora->setSpacing(12);
  gora->addWidget(obraz, 0, Qt::AlignTop);
  gora->addWidget(lbInfo_, 1);

  auto* pola = new QFormLayout;
  pola->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  pola->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  const auto wiersz = [this, pola](QLineEdit* pole, const char* klucz) {
    auto* l = new QLabel(Fraza(klucz), this);
    l->setBuddy(pole);
    pole->setAccessibleName(
        QString(Fraza(klucz)).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    pola->addRow(l, pole);
  };
  if (rodzaj != Ustaw) {
    edObecne_ = PoleHasla(this, "edObecne");
    wiersz(edObecne_, "passwd_master_current");
  }
  if (rodzaj != Usun) {
    edNowe_ = PoleHasla(this, "edNowe");
    edPowtorz_ = PoleHasla(this, "edPowtorz");
    wiersz(edNowe_, "passwd_master_new");
    wiersz(edPowtorz_, "passwd_master_repeat");
    lbSila_ = new QLabel(this);
    lbSila_->setObjectName(QStringLiteral("lbSila"));
    lbSila_->setWordWrap(true);
    lbSila_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two lines kept for the hint, so that nothing moves as it changes.
    lbSila_->setMinimumHeight(2 * lbSila_->fontMetrics().lineSpacing() + 2);
    pola->addRow(QString(), lbSila_);
    connect(edNowe_, &QLineEdit::textChanged, this, &TFormHasloGlowne::OdswiezSile);
  }

  pasek_ = new QProgressBar(this);
  pasek_->setObjectName(QStringLiteral("pasek"));
  pasek_->setRange(0, 0);
  pasek_->setTextVisible(false);
  pasek_->setFixedHeight(6);
  pasek_->setAccessibleName(Fraza("passwd_master_wait"));
  QSizePolicy zasada = pasek_->sizePolicy();
  zasada.setRetainSizeWhenHidden(true);
  pasek_->setSizePolicy(zasada);
  pasek_->hide();

  ok_ = GuzikDialogu(this, IkonyGuziki().Ikona(0), Fraza(t.ok), "ok", true);
  anuluj_ = GuzikDialogu(this, IkonyGuziki().Ikona(1), Fraza("Anuluj"), "anuluj");
  connect(ok_, &QPushButton::clicked, this, &TFormHasloGlowne::okClick);
  connect(anuluj_, &QPushButton::clicked, this, &TFormHasloGlowne::reject);
  auto* dol = new QHBoxLayout;
  dol->addStretch(1);
  dol->addWidget(ok_);
  dol->addWidget(anuluj_);

  auto* uklad = new QVBoxLayout(this);
  uklad->setSpacing(10);
  uklad->addLayout(gora);
  uklad->addSpacing(4);
  uklad->addLayout(pola);
  uklad->addWidget(pasek_);
  uklad->addStretch(1);
  uklad->addLayout(dol);
  OdswiezSile();
  resize(std::max(kSzerokosc, sizeHint().width()), sizeHint().height());
}

TFormHasloGlowne::~TFormHasloGlowne() { Wyczysc(); }

void TFormHasloGlowne::OdswiezSile() {
  if (!lbSila_) return;
  const char* klucze[] = {"", "passwd_master_strength_weak", "passwd_master_strength_fair",
                          "passwd_master_strength_strong"};
  const QRgb kolory[] = {0, 0xB3261E, 0x8A5A00, 0x1E7B34};
  const int sila = int(skarbiec::SilaHasla(edNowe_->text()));
  lbSila_->setText(sila ? Fraza(klucze[sila]) : QString());
  QPalette p = lbSila_->palette();
  p.setColor(QPalette::WindowText,
             sila ? QColor::fromRgb(kolory[sila]) : palette().color(QPalette::WindowText));
  lbSila_->setPalette(p);
}

void TFormHasloGlowne::okClick() {
  if (praca_->Trwa()) return;
  if (edObecne_ && edObecne_->text().isEmpty()) {
    Ostrzez("passwd_master_current_missing");
    return Wroc(edObecne_);
  }
  if (edNowe_) {
    if (edNowe_->text().isEmpty()) {
      Ostrzez("passwd_vault_empty_password");
      return Wroc(edNowe_);
    }
    if (edNowe_->text() != edPowtorz_->text()) {
      Ostrzez("passwd_master_mismatch");
      return Wroc(edPowtorz_);
    }
    if (skarbiec::SilaHasla(edNowe_->text()) == skarbiec::TSila::Slabe &&
        Komunikat(komunikat::Pytanie, Fraza("passwd_master_weak_question")) != komunikat::Tak)
      return Wroc(edNowe_);
  }
  // The profile or its passwords changed while the dialog was open.
  if (!Mozliwe(rodzaj_)) {
    reject();
    return;
  }

  auto p = std::make_shared<TPraca>();
  p->pokolenie = Skarbiec().Pokolenie();
  p->koszt = Skarbiec().Koszt();
  if (edNowe_) p->nowe = HasloZTekstu(edNowe_->text());
  if (edObecne_) {
    const TSekret obecne = HasloZTekstu(edObecne_->text());
    if (Skarbiec().Stan() == TStanHasel::Zablokowane) {
      TWynikOdblokowania w;
      p->odblokowanie = Skarbiec().ZacznijOdblokowanie(obecne.Widok(), w);
      if (!p->odblokowanie) {
        // Still waiting after wrong tries.
        if (!w.komunikat.isEmpty()) Komunikat(komunikat::Ostrzezenie, w.komunikat);
        return Wroc(edObecne_);
      }
    } else {
      p->parametry = Skarbiec().ParametryKlucza();
      p->obecne = obecne;
    }
  }
  UstawZajety(true);
  praca_->Uruchom(
      [p] { p->Wykonaj(); },
      [this, p] {
        UstawZajety(false);
        // Locked meanwhile, or another profile: the dialog goes.
        if (porzucone_ || p->pokolenie != Skarbiec().Pokolenie()) {
          if (!porzucone_) reject();
          return;
        }
        if (p->odblokowanie) {
          const TWynikOdblokowania w = Skarbiec().DokonczOdblokowanie(std::move(*p->odblokowanie));
          if (w.rodzaj == TWynikOdblokowania::ZleHaslo) {
            Komunikat(komunikat::Ostrzezenie, w.komunikat);
            return Wroc(edObecne_);
          }
          // A file that cannot be opened was shown by the lock.
          if (w.rodzaj != TWynikOdblokowania::Odblokowano) return;
        } else if (edObecne_ && (!p->kluczObecny || !Skarbiec().TenSamKlucz(*p->kluczObecny))) {
          Ostrzez("passwd_vault_wrong");
          return Wroc(edObecne_);
        }
        if (edNowe_ && !p->kluczNowy) {
          Komunikat(komunikat::Blad,
                    Fraza("passwd_vault_no_memory")
                        .replace(QStringLiteral("%s"), QDir::toNativeSeparators(sejf::Plik(
                                                           Lokalizacje().FolderUzytkownika()))));
          return;
        }
        switch (rodzaj_) {
          case Ustaw: return Zakoncz(Skarbiec().WlaczSzyfrowanie(std::move(*p->kluczNowy)));
          case Zmien: return Zakoncz(Skarbiec().ZmienHaslo(std::move(*p->kluczNowy)));
          case Usun:
            if (Komunikat(komunikat::Pytanie, Fraza("passwd_master_remove_question")) !=
                komunikat::Tak) {
              reject();
              return;
            }
            return Zakoncz(Skarbiec().WylaczSzyfrowanie());
        }
      });
}

void TFormHasloGlowne::Zakoncz(bool udane) {
  // A file that could not be written was shown; what was typed stays.
  if (!udane) return;
  Wyczysc();
  accept();
  Komunikat(komunikat::Informacja, Fraza(Teksty(rodzaj_).gotowe));
}

void TFormHasloGlowne::reject() {
  porzucone_ = praca_->Trwa();
  Wyczysc();
  QDialog::reject();
}

void TFormHasloGlowne::UstawZajety(bool zajety) {
  for (QLineEdit* e : {edObecne_, edNowe_, edPowtorz_})
    if (e) e->setReadOnly(zajety);
  ok_->setEnabled(!zajety);
  pasek_->setVisible(zajety);
}

void TFormHasloGlowne::Wyczysc() {
  for (QLineEdit* e : {edObecne_, edNowe_, edPowtorz_})
    if (e) e->clear();
}
