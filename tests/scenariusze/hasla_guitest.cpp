// Scenarios of the master password, the whole window driven as a user does:
// passwords added in the editor on two days, the encryption switched on from
// the passwords page (no plain copy left in the profile or its backups), a
// restart that opens them locked, a wrong password, the notification area's
// new password that waits for the unlocking, the screen lock, an idle lock
// that closes an open editor without saving it, and the encryption switched
// off again from the options (passwords.xml back with every entry).

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "app/blokadahasel.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "platform/blokadaekranu.h"
#include "storage/hasla.h"
#include "storage/kopie.h"
#include "storage/skarbiec.h"
#include "support/scenariusz.h"
#include "windows/formhasla.h"
#include "windows/formhaslaedycja.h"
#include "windows/formhasloglowne.h"
#include "windows/frmopcje.h"
#include "windows/panelodblokowania.h"
#include "windows/pracawtle.h"

namespace {

using dt::ZCzesci;

const QString kGlowne = QStringLiteral("Zielony parasol nad Wisłą 1987");
constexpr const char* kHasloBanku = "Bank-Tajne-4711";
constexpr const char* kHasloPoczty = "Poczta-Sekret-0815";

// Typed key by key, letters outside ASCII too.
void Pisz(QWidget* w, const QString& tekst) {
  for (const QChar c : tekst)
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

class HaslaZGlownym : public TScenariusz {
 protected:
  HaslaZGlownym() { Skarbiec().UstawKoszt({1, 64}); }
  ~HaslaZGlownym() override { Skarbiec().UstawKoszt(sejf::kKosztDomyslny); }

  // The program as it starts, its screen-lock listener on buses that do
  // not exist (a test reaches no desktop's bus); returned to emit from.
  platform::TNasluchBlokadyEkranu* Start() {
    Uruchom();
    const QDBusConnection brak(QStringLiteral("brak"));
    auto* nasluch = new platform::TNasluchBlokadyEkranu(brak, brak);
    Okno().BlokadaHasel().UstawNasluch(nasluch);
    return nasluch;
  }

  TFormHasla& Strona() {
    if (Okno().BiezacaStrona() != TFormGlowny::StronaHasel)
      Okno().pokazramke(TFormGlowny::StronaHasel);
    QApplication::processEvents();
    return *Okno().FormHasla();
  }
  TPanelOdblokowania& Panel() { return *Strona().PanelOdblokowania(); }

  // A new entry typed into the editor.
  void DodajWEdytorze(const char* nazwa, const char* haslo) {
    GdyOtworzy([nazwa, haslo](QWidget* w) {
      auto* e = qobject_cast<TFormHaslaEdycja*>(w);
      ASSERT_NE(e, nullptr);
      Pisz(e->nazwa(), QString::fromUtf8(nazwa));
      Pisz(e->login(), QStringLiteral("ewa"));
      Pisz(e->haslo(), QString::fromUtf8(haslo));
      e->ok()->click();
    });
  }
  // The master password typed into the unlock field, and Enter.
  void Odblokuj(const QString& haslo) {
    QLineEdit* e = Panel().edHaslo();
    e->setFocus(Qt::OtherFocusReason);
    Pisz(e, haslo);
    QTest::keyClick(e, Qt::Key_Return);
    ASSERT_TRUE(Panel().Praca().Czekaj());
    QApplication::processEvents();
  }
  QStringList Wiersze() {
    TVelmarGrid* g = Strona().HaslaGrid();
    QStringList w;
    for (int r = 1; r < g->RowCount(); ++r)
      if (g->Cell(1, r) == QLatin1String("ewa")) w << g->Cell(0, r);
    return w;
  }
  void WybierzHaslo(const QString& nazwa) {
    TVelmarGrid* g = Strona().HaslaGrid();
    for (int r = 1; r < g->RowCount(); ++r)
      if (g->Cell(0, r) == nazwa) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier,
                          g->visualRect(g->model()->index(r - 1, 0)).center());
        QApplication::processEvents();
        return;
      }
    ADD_FAILURE() << "no row " << nazwa.toStdString();
  }
  QAction* WZasobniku(const char* klucz) {
    for (QAction* a : Okno().MenuZasobnika()->actions())
      if (a->text() == Fraza(klucz)) return a;
    ADD_FAILURE() << klucz;
    return nullptr;
  }
  // Files under the profile folder (backups included) that hold a password
  // in any form a file could hold it.
  QStringList ZHaslami() const {
    QStringList pliki;
    QDirIterator it(FolderProfilu(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString p = it.next();
      QFile f(p);
      const QByteArray b = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
      for (const char* haslo : {kHasloBanku, kHasloPoczty})
        if (b.contains(haslo) || b.contains(QByteArray::fromStdString(Zaszyfruj(haslo, "Ewa")))) {
          pliki << p;
          break;
        }
    }
    return pliki;
  }
  QString Jawny() const { return FolderProfilu() + QStringLiteral("passwords.xml"); }
};

TEST_F(HaslaZGlownym, OnFromThePageLockedAfterARestartIdleAndScreenLocksThenOffFromTheOptions) {
  Profil(QStringLiteral("Ewa"));
  Start();
  // Two entries on two days: the plain file has a backup.
  DodajWEdytorze("Bank", kHasloBanku);
  ASSERT_TRUE(Polecenie(Strona().ActionHDodaj()));
  zegar.Ustaw(ZCzesci(2026, 12, 16, 9, 0));
  DodajWEdytorze("Poczta", kHasloPoczty);
  ASSERT_TRUE(Polecenie(Strona().ActionHDodaj()));
  ASSERT_TRUE(WszystkieOdpowiedziane());
  ASSERT_EQ(kopie::KopieDanych(Jawny()).size(), 1);
  ASSERT_EQ(ZHaslami().size(), 2);

  // On, from the page's master password menu.
  GdyOtworzy([](QWidget* w) {
    auto* d = qobject_cast<TFormHasloGlowne*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Rodzaj(), TFormHasloGlowne::Ustaw);
    Pisz(d->edNowe(), kGlowne);
    Pisz(d->edPowtorz(), kGlowne);
    EXPECT_EQ(d->lbSila()->text(), Fraza("passwd_master_strength_strong"));
    d->ok()->click();
  });
  ASSERT_TRUE(Polecenie(Strona().ActionHUstawHasloGlowne()));
  ASSERT_TRUE(WszystkieOdpowiedziane());
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Odblokowane);
  EXPECT_EQ(prezenter.pokazane.back().tresc, Fraza("passwd_master_set_done"));
  EXPECT_FALSE(QFileInfo::exists(Jawny()));
  EXPECT_TRUE(kopie::KopieDanych(Jawny()).isEmpty());
  EXPECT_EQ(ZHaslami(), QStringList{});
  EXPECT_TRUE(QFileInfo::exists(FolderProfilu() + QStringLiteral("passwords-encrypted.dat")));
  EXPECT_EQ(Wiersze(), (QStringList{QStringLiteral("Bank"), QStringLiteral("Poczta")}));

  // A restart opens them locked: the unlock field, with the focus, in the
  // list's place; the page's commands wait, the other pages work.
  Zakoncz();
  Start();
  EXPECT_EQ(Okno().BiezacaStrona(), TFormGlowny::StronaHasel);
  QApplication::processEvents();
  ASSERT_TRUE(Panel().isVisible());
  EXPECT_FALSE(Strona().HaslaGrid()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Panel().edHaslo());
  EXPECT_FALSE(Strona().ActionHDodaj()->isEnabled());
  EXPECT_EQ(Hasla().Count(), 0);
  EXPECT_EQ(Okno().LicznikStrony(TFormGlowny::StronaHasel)->text(), QStringLiteral("(–)"));
  EXPECT_TRUE(Okno().ActionPNowe()->isEnabled());

  prezenter.pokazane.clear();
  Odblokuj(QStringLiteral("Zielony parasol"));
  EXPECT_EQ(Panel().lbKomunikat()->text(), Fraza("passwd_vault_wrong"));
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Zablokowane);
  EXPECT_TRUE(prezenter.pokazane.empty());

  // The notification area's new password: the unlock field first, then
  // the editor by itself.
  Okno().pokazramke(TFormGlowny::StronaPrzypomnien);
  ASSERT_TRUE(Polecenie(WZasobniku("Dodaj_haso")));
  EXPECT_EQ(Okno().BiezacaStrona(), TFormGlowny::StronaHasel);
  EXPECT_EQ(Panel().lbUwaga()->text(), Fraza("passwd_lock_then_add"));
  DodajWEdytorze("Sklep", "Sklep-Haslo-1");
  Panel().edHaslo()->clear();
  Odblokuj(kGlowne);
  ASSERT_TRUE(WszystkieOdpowiedziane());
  EXPECT_FALSE(Panel().isVisible());
  EXPECT_EQ(Wiersze(), (QStringList{QStringLiteral("Bank"), QStringLiteral("Poczta"),
                                    QStringLiteral("Sklep")}));
  EXPECT_EQ(Okno().LicznikStrony(TFormGlowny::StronaHasel)->text(), QStringLiteral("(3)"));

  // The screen locks: so do the passwords, and a copied one leaves the
  // clipboard.
  WybierzHaslo(QStringLiteral("Bank"));
  ASSERT_TRUE(Polecenie(Strona().ActionHKopiujHasloDoSchowka()));
  ASSERT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(kHasloBanku));
  platform::TNasluchBlokadyEkranu* nasluch = Okno().findChild<platform::TNasluchBlokadyEkranu*>();
  ASSERT_NE(nasluch, nullptr);
  emit nasluch->ekranZablokowany();
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Zablokowane);
  EXPECT_TRUE(Panel().isVisible());
  EXPECT_EQ(Panel().lbUwaga()->text(), Fraza("passwd_lock_screen"));
  EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
  Odblokuj(kGlowne);
  ASSERT_EQ(Skarbiec().Stan(), TStanHasel::Odblokowane);

  // Idle minutes with the editor open on a changed password: nine leave it
  // alone, the tenth locks, closes it unsaved and says so.
  const TDateTime odblokowano = zegar.Teraz();
  WybierzHaslo(QStringLiteral("Bank"));
  TFormHaslaEdycja* edytor = nullptr;
  GdyOtworzy([this, odblokowano, &edytor](QWidget* w) {
    edytor = qobject_cast<TFormHaslaEdycja*>(w);
    ASSERT_NE(edytor, nullptr);
    edytor->haslo()->setText(QStringLiteral("zmienione, niezapisane"));
    CzasDo(odblokowano + 9.5 / 1440);
    EXPECT_TRUE(edytor->isVisible());
    EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Odblokowane);
    CzasDo(odblokowano + 10.0 / 1440);
  });
  EXPECT_TRUE(Polecenie(Strona().ActionHEdytuj()));
  ASSERT_TRUE(WszystkieOdpowiedziane());
  ASSERT_NE(edytor, nullptr);
  EXPECT_FALSE(edytor->isVisible());
  EXPECT_TRUE(edytor->haslo()->text().isEmpty());
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Zablokowane);
  EXPECT_EQ(Panel().lbUwaga()->text(),
            Fraza("passwd_lock_idle").replace(QStringLiteral("%d"), QStringLiteral("10")) +
                QLatin1Char('\n') + Fraza("passwd_lock_editor_discarded"));
  QApplication::processEvents();
  // The window's focus, once it is active again.
  EXPECT_EQ(Okno().focusWidget(), Panel().edHaslo());
  Odblokuj(kGlowne);
  ASSERT_EQ(Hasla().Count(), 3);
  for (int i = 0; i < Hasla().Count(); ++i)
    if (Hasla()[i].name == "Bank") {
      EXPECT_EQ(Hasla()[i].pass, kHasloBanku);
    }

  // Off, from the options, after the present password and a question:
  // passwords.xml holds every entry again.
  prezenter.odpowiedz = komunikat::Tak;
  GdyOtworzy([](QWidget* w) {
    auto* o = qobject_cast<TfrmOpcje*>(w);
    ASSERT_NE(o, nullptr);
    ASSERT_FALSE(o->btnUsunHaslo()->isHidden());
    o->btnUsunHaslo()->click();
    EXPECT_FALSE(o->btnUstawHaslo()->isHidden());
    o->btnZamknij()->click();
  });
  GdyOtworzy([](QWidget* w) {
    auto* d = qobject_cast<TFormHasloGlowne*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Rodzaj(), TFormHasloGlowne::Usun);
    Pisz(d->edObecne(), kGlowne);
    d->ok()->click();
  });
  prezenter.pokazane.clear();
  ASSERT_TRUE(Polecenie(Okno().ActionOpcje()));
  ASSERT_TRUE(WszystkieOdpowiedziane());
  ASSERT_EQ(prezenter.pokazane.size(), 2u);
  EXPECT_EQ(prezenter.pokazane[0].tresc, Fraza("passwd_master_remove_question"));
  EXPECT_EQ(prezenter.pokazane[1].tresc, Fraza("passwd_master_remove_done"));
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Jawne);
  EXPECT_FALSE(QFileInfo::exists(FolderProfilu() + QStringLiteral("passwords-encrypted.dat")));
  TListaHasel naDysku;
  QString blad;
  ASSERT_TRUE(hasla::Wczytaj(Jawny(), naDysku, "Hasła", "Ewa", zegar.Teraz(), &blad));
  QStringList wpisy;
  for (int i = 0; i < naDysku.Count(); ++i)
    wpisy << QString::fromStdString(naDysku[i].name + "|" + std::string(naDysku[i].pass));
  wpisy.sort();
  EXPECT_EQ(wpisy, (QStringList{QStringLiteral("Bank|") + QString::fromUtf8(kHasloBanku),
                                QStringLiteral("Poczta|") + QString::fromUtf8(kHasloPoczty),
                                QStringLiteral("Sklep|Sklep-Haslo-1")}));

  // Without a master password a restart shows the list at once.
  Zakoncz();
  Start();
  QApplication::processEvents();
  EXPECT_FALSE(Panel().isVisible());
  EXPECT_EQ(Wiersze().size(), 3);
}

// In a small window the locked page keeps
// every line of the unlock field whole: what does not fit scrolls, and the
// field is in sight.
TEST_F(HaslaZGlownym, TheUnlockFieldOfASmallWindowKeepsItsLinesWhole) {
  Profil(QStringLiteral("Ewa"));
  platform::TNasluchBlokadyEkranu* nasluch = Start();
  GdyOtworzy([](QWidget* w) {
    auto* d = qobject_cast<TFormHasloGlowne*>(w);
    ASSERT_NE(d, nullptr);
    Pisz(d->edNowe(), kGlowne);
    Pisz(d->edPowtorz(), kGlowne);
    d->ok()->click();
  });
  ASSERT_TRUE(Polecenie(Strona().ActionHUstawHasloGlowne()));
  ASSERT_TRUE(WszystkieOdpowiedziane());
  Okno().resize(640, 360);
  emit nasluch->ekranZablokowany();
  Okno().pokazramke(TFormGlowny::StronaPrzypomnien);
  Strona();
  QApplication::processEvents();
  ASSERT_TRUE(Panel().isVisible());
  ASSERT_FALSE(Panel().lbUwaga()->text().isEmpty());
  for (QLabel* l : Panel().findChildren<QLabel*>()) {
    if (!l->isVisible() || l->text().isEmpty() || !l->wordWrap()) continue;
    EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
  }
  const QRect widac = Panel().rect();
  QLineEdit* pole = Panel().edHaslo();
  EXPECT_TRUE(widac.contains(QRect(pole->mapTo(&Panel(), QPoint(0, 0)), pole->size())));
}

}  // namespace
