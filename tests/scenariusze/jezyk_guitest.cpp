// Scenarios of changing the language while the program runs: every open
// window takes the new texts at once (the main window's menus, page buttons
// and pages, the notification area's menu, an editor used before, an open
// pop-up, the options window the change was made from) and no restart is
// asked for; the next start comes up in the chosen language.

#include <QApplication>
#include <QComboBox>
#include <QDBusConnection>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/blokadahasel.h"
#include "controls/guzikstrony.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "platform/blokadaekranu.h"
#include "reminders/formprzypomnienie.h"
#include "storage/skarbiec.h"
#include "support/scenariusz.h"
#include "windows/formedycja.h"
#include "windows/formhasla.h"
#include "windows/formhasloglowne.h"
#include "windows/formjezyk.h"
#include "windows/formkosz.h"
#include "windows/formprzypomnienia.h"
#include "windows/frmopcje.h"
#include "windows/panelodblokowania.h"

namespace {

using dt::ZCzesci;

class ZmianaJezyka : public TScenariusz {
 protected:
  ZmianaJezyka() {
    angielski.WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/English.lng"));
    polski.WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/Polski.lng"));
    // Each Polish text that the English file does not share.
    QSet<QString> angielskie;
    for (const QByteArray& k : Klucze())
      angielskie.insert(angielski.Fraza(k.toStdString()).trimmed());
    for (const QByteArray& k : Klucze()) {
      const QString t = polski.Fraza(k.toStdString()).trimmed();
      if (!angielskie.contains(t)) polskieFrazy.insert(t);
    }
  }
  static QList<QByteArray> Klucze() {
    QFile f(FolderZrodel() + QStringLiteral("/tests/lang/klucze.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().split('\n');
  }
  // The chooser, answered with that language.
  void WybierzJezyk(const QString& jezyk) {
    GdyOtworzy([jezyk](QWidget* w) {
      auto* okno = dynamic_cast<TFormJezyk*>(w);
      ASSERT_NE(okno, nullptr);
      okno->Jezyki()->setCurrentItem(okno->Jezyki()->findItems(jezyk, Qt::MatchExactly).value(0));
      okno->Ok()->click();
    });
  }
  QString En(const char* klucz) const { return angielski.Fraza(klucz); }

  // Every text the windows of the program show or name, with where it is:
  // captions, labels, tool tips, window titles, list items, tab titles,
  // actions and accessible names.
  static QStringList TekstyOkien() {
    QStringList teksty;
    const auto dodaj = [&teksty](const QObject* o, const QString& t) {
      if (!t.trimmed().isEmpty())
        teksty << o->metaObject()->className() + QStringLiteral(" ") + o->objectName() +
                      QStringLiteral(": ") + t;
    };
    for (QWidget* w : QApplication::allWidgets()) {
      if (w->isWindow()) dodaj(w, w->windowTitle());
      dodaj(w, w->toolTip());
      dodaj(w, w->accessibleName());
      if (auto* l = qobject_cast<QLabel*>(w)) dodaj(w, l->text());
      if (auto* b = qobject_cast<QAbstractButton*>(w)) dodaj(w, b->text());
      if (auto* c = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i) dodaj(w, c->itemText(i));
      if (auto* t = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < t->count(); ++i) dodaj(w, t->tabText(i));
      if (auto* g = dynamic_cast<TVelmarGrid*>(w))
        for (int k = 0; k < g->ColCount(); ++k) dodaj(w, g->Cell(k, 0));
      for (QAction* a : w->actions()) {
        dodaj(a, a->text());
        dodaj(a, a->toolTip());
      }
    }
    return teksty;
  }
  // The texts that are Polish phrases (and not the English ones too).
  QStringList PolskieTeksty() const {
    QStringList polskie;
    for (const QString& t : TekstyOkien()) {
      const QString tekst = t.section(QStringLiteral(": "), 1);
      for (const QString& czesc : tekst.split(QLatin1Char('\n'))) {
        const QString c = czesc.trimmed();
        if (c.size() > 3 && polskieFrazy.contains(c)) polskie << t;
      }
    }
    return polskie;
  }

  TPhraseList angielski, polski;
  QSet<QString> polskieFrazy;
};

TEST_F(ZmianaJezyka, EveryOpenWindowTakesTheNewLanguageAtOnce) {
  Profil(QStringLiteral("Ewa"), {Alarm("Dentysta", ZCzesci(2026, 12, 15, 9, 30))});
  TFormGlowny& okno = Uruchom();
  // An editor used before, and a pop-up open.
  TFormEdycja* edytor = okno.FormEdycja();
  CzasDo(ZCzesci(2026, 12, 15, 9, 30));
  ASSERT_EQ(Okienka().size(), 1u);
  TFormPrzypomnienie* okienko = Okienka()[0];
  EXPECT_EQ(okienko->findChild<QLabel*>(QStringLiteral("data"))->text(),
            QStringLiteral("15. grudnia 2026 r."));
  ASSERT_EQ(okno.MenuGlowne()->actions().value(1)->text(), polski.Fraza("Narzedzia"));
  // (The search below finds the Polish texts where there are any.)
  const int polskichPrzed = int(PolskieTeksty().size());
  EXPECT_GT(polskichPrzed, 50);

  WybierzJezyk(QStringLiteral("English"));
  ASSERT_TRUE(Polecenie(okno.ActionZmienJezyk()));
  EXPECT_TRUE(WszystkieOdpowiedziane());
  EXPECT_EQ(KonfiguracjaGlowna().selected_language, "English");
  // Applied at once: nothing asks for a restart.
  EXPECT_TRUE(prezenter.pokazane.empty());

  // The main window: menus, page buttons, a page.
  QStringList menu;
  for (QAction* a : okno.MenuGlowne()->actions()) menu << a->text();
  EXPECT_EQ(menu, (QStringList{En("Program"), En("Narzedzia"), En("Uytkownik"), En("Pomoc")}));
  EXPECT_EQ(okno.GuzikStrony(2)->text(), En("Ksika_adresowa"));
  EXPECT_EQ(okno.GuzikStrony(6)->text(), En("Kosz"));
  EXPECT_EQ(okno.FormPrzypomnienia()->przypgrid()->Cell(4, 0), En("kol_tytul"));
  EXPECT_EQ(okno.FormKosz()->ActionWyrzucSmieci()->text(), En("Oprnij_kosz"));
  // The notification area's menu.
  QStringList zasobnik;
  for (QAction* a : okno.MenuZasobnika()->actions())
    if (!a->isSeparator()) zasobnik << a->text();
  EXPECT_TRUE(zasobnik.contains(En("Nowe_przypomnienie")));
  EXPECT_TRUE(zasobnik.contains(En("Wyjcie")));
  EXPECT_FALSE(zasobnik.contains(polski.Fraza("Wyjcie")));
  // The editor used before.
  EXPECT_EQ(edytor->windowTitle(), En("Edycja"));
  EXPECT_EQ(edytor->rodzaj2()->text(), En("Przypomnienie_z_alarmem"));
  // The open pop-up.
  EXPECT_EQ(okienko->findChild<QLabel*>(QStringLiteral("data"))->text(),
            QStringLiteral("15 December 2026"));
  EXPECT_EQ(okienko->windowTitle(), En("Przypomnienie_") + QStringLiteral("Dentysta"));
  // Nothing anywhere is left in Polish: every page and editor built so
  // far, the dialogs made at start, the menus.
  EXPECT_EQ(PolskieTeksty(), QStringList());
  ZamknijOkienko(okienko);

  // The exit question too.
  prezenter.odpowiedz = 1;  // No
  EXPECT_FALSE(okno.ActionWyjscieExecute());
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(prezenter.pokazane[0].tresc, En("Czy_na_pewno_chcesz_wyj_z_programu_Tw"));

  // The next start speaks it from the first moment.
  TFormGlowny& nowe = Restart();
  EXPECT_EQ(nowe.GuzikStrony(2)->text(), En("Ksika_adresowa"));
}

TEST_F(ZmianaJezyka, TheOptionsWindowItWasChangedFromFollowsAtOnce) {
  Profil(QStringLiteral("Ewa"));
  TFormGlowny& okno = Uruchom();
  QStringList etykiety, zakladki, polskieWOpcjach;
  QString zamknij;
  GdyOtworzy([&](QWidget* w) {
    auto* opcje = qobject_cast<TfrmOpcje*>(w);
    ASSERT_NE(opcje, nullptr);
    EXPECT_EQ(opcje->Etykieta(opcje->speCzasPierwszPrz())->text(),
              polski.Fraza("Op_CzasPierwszPrz"));
    // The language button opens the chooser.
    WybierzJezyk(QStringLiteral("English"));
    opcje->btnJezyk()->click();
    etykiety << opcje->Etykieta(opcje->speCzasPierwszPrz())->text()
             << opcje->Etykieta(opcje->shKolorRamki())->text();
    zakladki << opcje->Strony()->tabText(0) << opcje->Strony()->tabText(1);
    zamknij = opcje->btnZamknij()->text();
    EXPECT_EQ(opcje->btnJezyk()->text(), QStringLiteral("English"));
    // Nothing of the window is left in Polish: the lists' items and the
    // hints among them, on every page.
    polskieWOpcjach = PolskieTeksty();
    opcje->btnZamknij()->click();
  });
  ASSERT_TRUE(Polecenie(okno.ActionOpcje()));
  EXPECT_TRUE(WszystkieOdpowiedziane());
  EXPECT_EQ(etykiety, (QStringList{En("Op_CzasPierwszPrz"), En("Op_Colr_Frames")}));
  EXPECT_EQ(zakladki, (QStringList{En("Tab_Main"), En("Tab_Look_and_feel")}));
  EXPECT_EQ(zamknij, En("Zamknij"));
  EXPECT_EQ(polskieWOpcjach, QStringList());
  EXPECT_TRUE(prezenter.pokazane.empty());
  EXPECT_EQ(okno.ActionOpcje()->text(), En("Opcje"));
}

// Why the passwords are locked, and what waits for the unlocking, is said
// in the new language too.
TEST_F(ZmianaJezyka, TheLockedPasswordsNoteFollowsAtOnce) {
  Skarbiec().UstawKoszt({1, 64});
  struct TKoszt {
    ~TKoszt() { Skarbiec().UstawKoszt(sejf::kKosztDomyslny); }
  } koszt;
  Profil(QStringLiteral("Ewa"));
  TFormGlowny& okno = Uruchom();
  const QDBusConnection brak(QStringLiteral("brak"));
  auto* nasluch = new platform::TNasluchBlokadyEkranu(brak, brak);
  okno.BlokadaHasel().UstawNasluch(nasluch);
  okno.pokazramke(TFormGlowny::StronaHasel);
  TFormHasla& strona = *okno.FormHasla();
  GdyOtworzy([](QWidget* w) {
    auto* d = qobject_cast<TFormHasloGlowne*>(w);
    ASSERT_NE(d, nullptr);
    for (QLineEdit* e : {d->edNowe(), d->edPowtorz()})
      QTest::keyClicks(e, QStringLiteral("Zielony parasol nad rzeka 1987"));
    d->ok()->click();
  });
  ASSERT_TRUE(Polecenie(strona.ActionHUstawHasloGlowne()));
  ASSERT_TRUE(WszystkieOdpowiedziane());
  emit nasluch->ekranZablokowany();
  ASSERT_EQ(Skarbiec().Stan(), TStanHasel::Zablokowane);
  QLabel* uwaga = strona.PanelOdblokowania()->lbUwaga();
  ASSERT_EQ(uwaga->text(), polski.Fraza("passwd_lock_screen"));

  WybierzJezyk(QStringLiteral("English"));
  ASSERT_TRUE(Polecenie(okno.ActionZmienJezyk()));
  EXPECT_EQ(uwaga->text(), En("passwd_lock_screen"));

  // The notification area's new password waits for the unlocking.
  okno.pokazramke(TFormGlowny::StronaPrzypomnien);
  QAction* nowe = nullptr;
  for (QAction* a : okno.MenuZasobnika()->actions())
    if (a->text() == En("Dodaj_haso")) nowe = a;
  ASSERT_TRUE(Polecenie(nowe));
  ASSERT_EQ(uwaga->text(), En("passwd_lock_then_add"));
  WybierzJezyk(QStringLiteral("Polski"));
  ASSERT_TRUE(Polecenie(okno.ActionZmienJezyk()));
  EXPECT_EQ(uwaga->text(), polski.Fraza("passwd_lock_then_add"));
}

}  // namespace
