/*
 * Creates the main window's commands once and shares them between the menu bar, the notification
 * area's menu and the window's shortcuts, so enabling or renaming an action in one place changes
 * it wherever it is shown. The constructor makes the actions without texts, UtworzMenu() arranges
 * them in menus, and OdswiezTeksty() then fills in the captions and can be repeated after a change
 * of language. Commands that need a profile start disabled and are switched together by
 * UstawProfil().
 */
#include "app/akcjeokna.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "controls/ikonyprogramu.h"
#include "lang/frazy.h"
#include "platform/oprogramie.h"

namespace {

// The hint serves as both tooltip and status text; without a key of its own it repeats the
// caption.
void UstawAkcje(QAction* a, const char* klucz, const char* kluczPodpowiedzi = nullptr) {
  a->setText(Fraza(klucz));
  const QString podpowiedz = Fraza(kluczPodpowiedzi ? kluczPodpowiedzi : klucz);
  a->setToolTip(podpowiedz);
  a->setStatusTip(podpowiedz);
}

}  // namespace

TAkcjeOkna::TAkcjeOkna(QWidget& okno) : okno_(okno) {
  // The text stays empty until OdswiezTeksty(). The window is the parent, so it deletes the
  // actions.
  const auto akcja = [this](const char* ikona, bool dostepna = true) {
    auto* a = new QAction(ikona ? IkonaUi(ikona) : QIcon(), QString(), &okno_);
    a->setEnabled(dostepna);
    return a;
  };
  pokaz = akcja("show-window");
  schowaj = akcja("hide-window");
  wyjscie = akcja("exit");
  wyjscie->setShortcut(QKeySequence::Quit);
  // On macOS the role lets Qt move the command to the application menu.
  wyjscie->setMenuRole(QAction::QuitRole);

  // Reminder commands: available while a profile is open.
  pNowe = akcja("new", false);
  pNowe->setShortcut(QKeySequence::New);
  // A separate action without a shortcut: the same key on two actions would be ambiguous to Qt,
  // and neither would fire.
  pNoweTray = akcja("new", false);
  pNoweSzybkie = akcja("quick-reminder", false);
  pNoweSzybkie->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
  // This and the next three, with pPokazOstatnie, are left out of UstawProfil(), since an open
  // profile alone is not enough for them.
  pEdycja = akcja("edit", false);
  pUsun = akcja("delete", false);
  pZduplikuj = akcja("duplicate", false);
  pWywolaj = akcja("run-now", false);
  pPokazOstatnie = akcja("show-last", false);
  pOczysc = akcja("clean-up", false);
  dodajSwieta = akcja("add-occasions", false);
  eksportIcs = akcja("export", false);
  importIcs = akcja("import", false);
  eksportVcf = akcja("export", false);
  importVcf = akcja("import", false);
  synchronizuj = akcja("sync", false);
  synchronizuj->setShortcut(QKeySequence(Qt::Key_F5));

  // The options: the installation's settings can be changed without a
  // profile too.
  opcje = akcja("options");
  pmcAbout = akcja("about");
  pmcDonate = akcja("donate");
  pmcInfo = akcja("info");

  pokDzis = akcja("calendar-today", false);
  pokDzis->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  zmienJezyk = akcja("language");
  pmcOdwiedzStrone = akcja("web");
  // Commands whose address the build does not give are not offered.
  pmcOdwiedzStrone->setVisible(!oprogramie::StronaProgramu().isEmpty());
  pmcDonate->setVisible(!oprogramie::EmailWsparcia().isEmpty());

  uzZmien = akcja("users");
  uzPrzegladaj = akcja("users");
  // A shortcut works only for an action that has been added to a widget. Adding these to the
  // window itself makes their keys independent of the menus.
  okno_.addActions({pokaz, schowaj, wyjscie, pokDzis, pNowe, pNoweSzybkie, synchronizuj});

  // Those of the notepad and password pages build their page when used.
  nDodajNotatke = akcja("new", false);
  hDodaj = akcja("new", false);
}

// Call it once: each call would add another set of menus to the bar. The titles stay empty until
// OdswiezTeksty(). The menus do not take ownership of wyrzucSmieci, which must be deleted by its
// own parent.
void TAkcjeOkna::UtworzMenu(QMenuBar& pasek, QAction* wyrzucSmieci) {
  menuProgram_ = pasek.addMenu(QString());
  menuProgram_->addAction(pokaz);
  menuProgram_->addAction(schowaj);
  menuProgram_->addSeparator();
  menuProgram_->addAction(wyjscie);

  menuNarzedzia_ = pasek.addMenu(QString());
  menuNarzedzia_->addAction(wyrzucSmieci);
  menuNarzedzia_->addAction(pOczysc);
  menuNarzedzia_->addSeparator();
  menuNarzedzia_->addAction(dodajSwieta);
  menuNarzedzia_->addSeparator();
  menuNarzedzia_->addAction(importIcs);
  menuNarzedzia_->addAction(eksportIcs);
  menuNarzedzia_->addAction(importVcf);
  menuNarzedzia_->addAction(eksportVcf);
  menuNarzedzia_->addSeparator();
  menuNarzedzia_->addAction(synchronizuj);
  menuNarzedzia_->addSeparator();
  menuNarzedzia_->addAction(zmienJezyk);
  menuNarzedzia_->addAction(opcje);

  menuUzytkownik_ = pasek.addMenu(QString());
  // Left empty here and reached from outside through MenuUzytkownikow(). Setting it on uzZmien
  // turns that command into a submenu.
  menuUzytkownikow_ = new QMenu(&okno_);
  uzZmien->setMenu(menuUzytkownikow_);
  menuUzytkownik_->addAction(uzZmien);
  menuUzytkownik_->addAction(uzPrzegladaj);

  menuPomoc_ = pasek.addMenu(QString());
  menuPomoc_->addAction(pmcAbout);
  menuPomoc_->addAction(pmcDonate);
  menuPomoc_->addAction(pmcInfo);
  menuPomoc_->addAction(pmcOdwiedzStrone);

  // Qt menus do not show the tooltips of their actions unless asked to.
  for (QMenu* m : {menuProgram_, menuNarzedzia_, menuUzytkownik_, menuPomoc_})
    m->setToolTipsVisible(true);

  menuZasobnika_ = new QMenu(&okno_);
  menuZasobnika_->addAction(pNoweTray);
  menuZasobnika_->addAction(pNoweSzybkie);
  menuZasobnika_->addAction(nDodajNotatke);
  menuZasobnika_->addAction(hDodaj);
  menuZasobnika_->addSeparator();
  menuZasobnika_->addAction(pPokazOstatnie);
  menuZasobnika_->addAction(synchronizuj);
  menuZasobnika_->addAction(pokaz);
  menuZasobnika_->addAction(schowaj);
  menuZasobnika_->addSeparator();
  menuZasobnika_->addAction(wyjscie);
}

// Needs UtworzMenu() to have run, because the menu pointers are null before it. The keys are
// looked up as written, so their missing letters must not be corrected here alone.
void TAkcjeOkna::OdswiezTeksty() {
  menuProgram_->setTitle(Fraza("Program"));
  menuNarzedzia_->setTitle(Fraza("Narzedzia"));
  menuUzytkownik_->setTitle(Fraza("Uytkownik"));
  menuPomoc_->setTitle(Fraza("Pomoc"));
  UstawAkcje(pokaz, "Poka_organizer");
  UstawAkcje(schowaj, "Schowaj_organizer_do_traya");
  UstawAkcje(wyjscie, "Wyjcie");
  UstawAkcje(pNowe, "Nowe_przypomnienie");
  UstawAkcje(pNoweTray, "Nowe_przypomnienie");
  UstawAkcje(pNoweSzybkie, "remd_new_quick_reminder");
  UstawAkcje(pPokazOstatnie, "remd_show_last");
  UstawAkcje(pEdycja, "Edytuj_przypomnienie");
  UstawAkcje(pUsun, "Usu_przypomnienie");
  UstawAkcje(pZduplikuj, "zduplikuj_przyp");
  UstawAkcje(pWywolaj, "Testuj_przypomnienie");
  UstawAkcje(pOczysc, "Oczy_przypomnienia");
  UstawAkcje(pokDzis, "Poka_dzisiaj");
  UstawAkcje(dodajSwieta, "Dodaj_okazje_i_swieta");
  UstawAkcje(importIcs, "Import_ics", "Import_ics_hint");
  UstawAkcje(eksportIcs, "Eksport_ics", "Eksport_ics_hint");
  UstawAkcje(importVcf, "Import_vcf", "Import_vcf_hint");
  UstawAkcje(eksportVcf, "Eksport_vcf", "Eksport_vcf_hint");
  UstawAkcje(opcje, "Opcje");
  UstawAkcje(zmienJezyk, "Zmien_jezyk");
  UstawAkcje(synchronizuj, "Synchronizuj", "Synchronizuj_hint");
  UstawAkcje(uzZmien, "Zmie_uytkownika");
  UstawAkcje(uzPrzegladaj, "Przegldaj_uytkownikw");
  UstawAkcje(pmcAbout, "O_programie");
  UstawAkcje(pmcInfo, "Inf_title");
  UstawAkcje(pmcDonate, "Don_title");
  UstawAkcje(pmcOdwiedzStrone, "Visit_site");
  nDodajNotatke->setText(Fraza("Dodaj_notatk"));
  hDodaj->setText(Fraza("Dodaj_haso"));
}

// Neither synchronizuj nor the actions that follow the selection are touched here, so opening a
// profile does not enable them.
void TAkcjeOkna::UstawProfil(bool profil) {
  for (QAction* a : {pNowe, pNoweTray, pNoweSzybkie, pOczysc, dodajSwieta, importIcs, eksportIcs,
                     importVcf, eksportVcf, pokDzis, nDodajNotatke, hDodaj})
    a->setEnabled(profil);
}

void TAkcjeOkna::WylaczZaleznePrzypomnien() {
  for (QAction* a : {pEdycja, pUsun, pZduplikuj, pWywolaj, pPokazOstatnie}) a->setEnabled(false);
}
