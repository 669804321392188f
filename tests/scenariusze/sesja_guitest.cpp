// Scenarios of the session: signing off, deleting the open profile, opening
// it again, a restart that keeps everything, and the settings that must
// survive runs in which a page was never shown.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <map>

#include "app/sesja.h"
#include "controls/velmargrid.h"
#include "model/kolekcje.h"
#include "storage/hasla.h"
#include "storage/konfiguracja.h"
#include "storage/ksiazka.h"
#include "storage/notatki.h"
#include "support/scenariusz.h"
#include "windows/formfolderow.h"
#include "windows/formhasla.h"
#include "windows/formhaslaedycja.h"
#include "windows/formnotatnik.h"
#include "windows/formnotkaedycja.h"
#include "windows/formuserzy.h"

namespace {

using dt::ZCzesci;

class Sesja : public TScenariusz {
 protected:
  // Every action of the menus and the notification area's menu, with
  // whether it is enabled; the commands that work without a profile are
  // left out.
  QStringList WlaczoneBezProfilu() {
    const QList<QAction*> zawsze = {
        Okno().ActionPokaz(),    Okno().ActionSchowaj(),    Okno().ActionWyjscie(),
        Okno().ActionOpcje(),    Okno().ActionZmienJezyk(), Okno().ActionUzPrzegladaj(),
        Okno().ActionPmcAbout(), Okno().ActionPmcInfo(),    Okno().ActionPmcDonate()};
    QStringList wlaczone;
    QList<QMenu*> menu = {Okno().MenuZasobnika()};
    for (QAction* a : Okno().MenuGlowne()->actions())
      if (a->menu()) menu << a->menu();
    for (QMenu* m : menu)
      for (QAction* a : m->actions())
        if (!a->isSeparator() && !a->menu() && a->isEnabled() && a->isVisible() &&
            !zawsze.contains(a) && a->text() != QStringLiteral("Ewa"))
          wlaczone << a->text();
    // The built pages' own commands.
    for (QWidget* strona : {Okno().OknoStrony(TFormGlowny::StronaNotatek),
                            Okno().OknoStrony(TFormGlowny::StronaHasel)})
      for (QAction* a : strona->actions())
        if (a->isEnabled()) wlaczone << strona->objectName() + QLatin1Char(':') + a->text();
    return wlaczone;
  }

  // A command of the notification area's menu, by its caption's phrase.
  QAction* WZasobniku(const char* klucz) {
    for (QAction* a : Okno().MenuZasobnika()->actions())
      if (a->text() == Fraza(klucz)) return a;
    ADD_FAILURE() << klucz;
    return nullptr;
  }

  void PrzezOknoProfili(std::function<void(TFormUserzy&)> dzialanie) {
    GdyOtworzy([dzialanie](QWidget* w) {
      auto* okno = qobject_cast<TFormUserzy*>(w);
      ASSERT_NE(okno, nullptr);
      dzialanie(*okno);
      okno->btnZamknij()->click();
    });
    EXPECT_TRUE(Polecenie(Okno().ActionUzPrzegladaj()));
    EXPECT_TRUE(WszystkieOdpowiedziane());
  }
};

TEST_F(Sesja, AfterSigningOffNothingThatNeedsAProfileCanBeUsed) {
  Profil(QStringLiteral("Ewa"));
  Uruchom();
  // The notepad and password pages are built before the sign-off.
  Okno().pokazramke(TFormGlowny::StronaNotatek);
  Okno().pokazramke(TFormGlowny::StronaHasel);

  PrzezOknoProfili([](TFormUserzy& o) { o.wyloguj()->click(); });
  EXPECT_EQ(WlaczoneBezProfilu(), QStringList{});
  EXPECT_FALSE(Polecenie(WZasobniku("Dodaj_haso")));
  EXPECT_FALSE(Polecenie(WZasobniku("Dodaj_notatk")));

  // Opened again from the user menu: the commands come back, and a
  // password added from the notification area is there after a restart.
  QAction* ewa = Okno().MenuUzytkownikow()->actions().value(0);
  ASSERT_NE(ewa, nullptr);
  EXPECT_TRUE(Polecenie(ewa));
  GdyOtworzy([](QWidget* w) {
    auto* e = qobject_cast<TFormHaslaEdycja*>(w);
    ASSERT_NE(e, nullptr);
    e->nazwa()->setText(QStringLiteral("Bank"));
    e->login()->setText(QStringLiteral("ewa"));
    e->haslo()->setText(QStringLiteral("tajne-123"));
    e->ok()->click();
  });
  EXPECT_TRUE(Polecenie(WZasobniku("Dodaj_haso")));
  EXPECT_TRUE(WszystkieOdpowiedziane());

  Restart();
  ASSERT_EQ(Hasla().Count(), 1);
  EXPECT_EQ(Hasla()[0].name, "Bank");
  EXPECT_EQ(Hasla()[0].pass, "tajne-123");
}

TEST_F(Sesja, DeletingTheOpenProfileLeavesNoCommandOfIt) {
  Profil(QStringLiteral("Ewa"));
  Uruchom();
  Okno().pokazramke(TFormGlowny::StronaNotatek);
  prezenter.odpowiedz = komunikat::Tak;
  PrzezOknoProfili([](TFormUserzy& o) {
    o.Lista()->setCurrentRow(0);
    o.usun()->click();
  });
  EXPECT_FALSE(QFileInfo::exists(FolderProfilu()));
  EXPECT_EQ(WlaczoneBezProfilu(), QStringList{});
  EXPECT_TRUE(Okno().Zaslona()->isVisibleTo(&Okno()));
}

// A profile folder that lost its marker file (user.dat) still opens as the
// last profile; it is then listed again, in the window's user menu and for
// the command line, instead of being open but missing from every list.
TEST_F(Sesja, AProfileWithoutItsMarkerFileOpensAndIsListedAgain) {
  Profil(QStringLiteral("Ewa"), {Alarm("Dentysta", ZCzesci(2026, 12, 15, 15, 0))});
  ASSERT_TRUE(QFile::remove(FolderProfilu() + QStringLiteral("user.dat")));
  Uruchom();
  EXPECT_EQ(TytulyListy(), QStringList{QStringLiteral("Dentysta")});
  EXPECT_EQ(ListaProfili(FolderUzytkownikow()), QStringList{QStringLiteral("Ewa")});
  QStringList menu;
  for (QAction* a : Okno().MenuUzytkownikow()->actions()) menu << a->text();
  EXPECT_EQ(menu, QStringList{QStringLiteral("Ewa")});
}

// Everything the user had comes back after a restart: every collection,
// the settings, every grid's widths, also of pages never shown in a run.
TEST_F(Sesja, ARestartKeepsEverythingAndGridsKeepTheirWidths) {
  Profil(QStringLiteral("Ewa"), {Alarm("Dentysta", ZCzesci(2026, 12, 15, 10, 0))});
  Uruchom();
  // The user narrows a column (not the one that takes the rest) of each
  // page's grid.
  const std::pair<int, int> kolumny[] = {{TFormGlowny::StronaNotatek, 1},
                                         {TFormGlowny::StronaHasel, 1},
                                         {TFormGlowny::StronaImion, 0},
                                         {TFormGlowny::StronaKosza, 0},
                                         {TFormGlowny::StronaPrzypomnien, 0}};
  const auto siatka = [this](int strona) {
    Okno().pokazramke(strona);
    QApplication::processEvents();
    auto* s = Okno().OknoStrony(strona)->findChild<TVelmarGrid*>();
    EXPECT_NE(s, nullptr) << strona;
    return s;
  };
  std::map<int, int> szerokosci;
  for (const auto& [strona, kolumna] : kolumny) {
    TVelmarGrid* s = siatka(strona);
    s->SetColWidth(kolumna, s->ColWidth(kolumna) - 17);
    s->OnHeaderSized(kolumna);
    szerokosci[strona] = s->ColWidth(kolumna);
  }
  // One of each collection besides, and a setting.
  Hasla().folders.DodajFolderDo("Praca", Hasla().folders.FolderNr(0)->id);
  ASSERT_TRUE(ZapiszHasla());
  auto& kontakt = Kontakty().Nowy();
  kontakt.firstname = "Jan";
  kontakt.folder_id = Kontakty().folders.FolderNr(0)->id;
  ASSERT_TRUE(ZapiszKsiazke());
  auto& notka = Notatki().Nowy();
  notka.name = "Zakupy";
  notka.filename = NowaNazwaNotatki();
  notka.folder_id = Notatki().folders.FolderNr(0)->id;
  ASSERT_TRUE(ZapiszTekstNotatki(notka.filename, "mleko"));
  ASSERT_TRUE(ZapiszNotatki());
  Ustawienia().shrink_empty_rows = false;

  // A run in which only the reminders page is shown, then another start.
  Restart();
  Restart();
  for (const auto& [strona, kolumna] : kolumny)
    EXPECT_EQ(siatka(strona)->ColWidth(kolumna), szerokosci[strona]) << "page " << strona;
  EXPECT_FALSE(Ustawienia().shrink_empty_rows);
  EXPECT_EQ(Hasla().folders.Count(), 2);
  ASSERT_EQ(Kontakty().Count(), 1);
  EXPECT_EQ(Kontakty()[0].firstname, "Jan");
  ASSERT_EQ(Notatki().Count(), 1);
  EXPECT_EQ(CzytajTekstNotatki(Notatki()[0].filename), "mleko");
  EXPECT_EQ(TytulyListy(), QStringList{QStringLiteral("Dentysta")});
}

}  // namespace
