#include "app/formglowny.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

#include "app/blokadahasel.h"
#include "app/poleceniaprzypomnien.h"
#include "app/pomoc.h"
#include "app/stronyokna.h"
#include "calendar/frmrok.h"
#include "calendar/panelkalendarza.h"
#include "controls/guzikstrony.h"
#include "controls/ikonyprogramu.h"
#include "controls/modalnie.h"
#include "controls/obrazy.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "lang/tlumaczeniaqt.h"
#include "model/ikony.h"
#include "model/kolekcje.h"
#include "platform/dzwiek.h"
#include "platform/foldery.h"
#include "platform/oprogramie.h"
#include "platform/zasoby.h"
#include "platform/zegar.h"
#include "reminders/formprzypomnienie.h"
#include "reminders/powiadomieniealarmu.h"
#include "storage/imieniny.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "storage/przypomnieniaxml.h"
#include "storage/skarbiec.h"
#include "windows/formadresedycja.h"
#include "windows/formadresy.h"
#include "windows/formedimienin.h"
#include "windows/formedycja.h"
#include "windows/formhasla.h"
#include "windows/formhaslaedycja.h"
#include "windows/formimieniny.h"
#include "windows/formjezyk.h"
#include "windows/formkosz.h"
#include "windows/formnotatnik.h"
#include "windows/formnotkaedycja.h"
#include "windows/formprzoczysc.h"
#include "windows/formprzypomnienia.h"
#include "windows/formuserzy.h"

namespace {

// Empty means that the program's own data folder is used; start() makes that choice.
QString& FolderDanych() {
  static QString folder;
  return folder;
}

// What the program's start did before it built the window (PrzedOknem);
// the window's start takes it once.
struct TPrzedOknem {
  bool ustawienia = false;  // locations, the installation's settings, the languages' folder
  bool jezyk = false;       // the language tried, and whether one loaded
  bool jezykJest = false;
  bool ikony = false;                      // the pictures' list built
  std::unique_ptr<TOdczytProfilu> odczyt;  // the last profile's files being read
};

TPrzedOknem& StanPrzedOknem() {
  static TPrzedOknem stan;
  return stan;
}

QString FolderDanychStartu();

TFormGlowny::TWyborJezyka& WyborJezyka() {
  static TFormGlowny::TWyborJezyka wybor = [](QWidget* rodzic) { return PokazWyborJezyka(rodzic); };
  return wybor;
}

}  // namespace

namespace {
QString FolderDanychStartu() {
  return FolderDanych().isEmpty() ? platform::FolderDanychProgramu() : FolderDanych();
}
}  // namespace

void TFormGlowny::UstawWyborJezyka(TWyborJezyka wybor) { WyborJezyka() = std::move(wybor); }
void TFormGlowny::UstawFolderDanych(const QString& folder) { FolderDanych() = folder; }

TFormGlowny::TFormGlowny(bool zasobnik, QWidget* parent)
    : QMainWindow(parent), sesja_(*this), akcje_(*this) {
  setObjectName(QStringLiteral("TFormGlowny"));
  setWindowTitle(QString::fromLatin1(oprogramie::kTytulProgramu));
  setWindowIcon(IkonaZPliku(QStringLiteral(":/app/organizer.svg")));
  setMinimumSize(200, 200);
  resize(833, 531);
  // The window keeps the desktop's font: one typeface with the menus and
  // dialogs (the painted controls take its family too).

  // Every grid's design widths, before any profile's settings are read:
  // the settings then hold the widths of pages not built yet too.
  UstawSzerokosciProjektuSiatek();

  uklad_ = new TUkladOkna(kalendarz_, akcje_.pokDzis, akcje_.uzPrzegladaj, this);
  setCentralWidget(uklad_);
  TPanelKalendarza* kalendarz = uklad_->PanelKalendarza();
  kalendarz->sesjaOtwarta = [this] { return sesja_.Otwarta() && !uklad_->ZaslonaWidoczna(); };
  connect(kalendarz, &TPanelKalendarza::dzienKlikniety, this, &TFormGlowny::PoKliknieciuDnia);
  connect(kalendarz, &TPanelKalendarza::dzienZmieniony, this, &TFormGlowny::PoZmianieDnia);
  connect(kalendarz, &TPanelKalendarza::calyRok, this, [this] {
    if (biezacaStrona_ != StronaRoku) pokazramke(StronaRoku);
  });
  connect(uklad_, &TUkladOkna::stronaWybrana, this, &TFormGlowny::pokazramke);
  // Today's panel and the clock.
  dzisiaj_ = new TDzisiajOkna(
      *uklad_->TloPodImieninami(), *uklad_->Ozegar(), [this] { return sesja_.Otwarta(); }, this);
  connect(dzisiaj_, &TDzisiajOkna::dzienOdnowiony, this, &TFormGlowny::odswiezkalendarz);
  connect(uklad_, &TUkladOkna::panelGornyZmieniony, this, &TFormGlowny::odswiezzegar);

  UtworzOknaPrzypomnien();
  UtworzStrony();
  akcje_.UtworzMenu(*menuBar(), strony_->Kosz()->ActionWyrzucSmieci());
  zasobnik_ = new TZasobnikOkna(*this, *this, zasobnik, akcje_.MenuZasobnika());
  synchronizacja_ = new TSynchronizacjaWOknie(*this, *this, akcje_.synchronizuj);

  // The dialogs are built the first time they are needed.
  userzy_.UstawTworzenie([this] {
    auto* okno = new TFormUserzy(
        sesja_, [this] { odswiezlisteuzytkownikow(); }, this);
    okno->WypelnijListe(ListaProfili(Lokalizacje().FolderUzytkownikow()));
    return okno;
  });

  poleceniaPrzypomnien_ =
      std::make_unique<TPoleceniaPrzypomnien>(sesja_, *strony_, *harmonogram_, *this);
  narzedzia_ = std::make_unique<TNarzedzia>(*this, sesja_, *this, *this);
  // The passwords' lock in the window: page, idle time, screen lock.
  blokadaHasel_ = new TBlokadaHasel({[this] { return strony_->Hasla().Utworzone(); },
                                     [this] { return strony_->HaslaEdycja().Utworzone(); },
                                     [this] {
                                       ActionPokazExecute();
                                       pokazramke(StronaHasel);
                                     },
                                     [this] { ElementyZmienione(); }},
                                    coMinutePrzypomnienia_, this);
  PolaczAkcje();
}

void TFormGlowny::UtworzOknaPrzypomnien() {
  dzwiek_ = new platform::TOdtwarzaczQt(this);
  otwieracz_ = std::make_unique<TOtwieraczOkienekQt>(listaOkienek_, *this, *dzwiek_);
  otwieraczPulpitu_ = std::make_unique<TOtwieraczZPulpitem>(
      *otwieracz_, listaOkienek_, *this, *dzwiek_, QString::fromLatin1(oprogramie::kTytulProgramu));
  harmonogram_ = std::make_unique<THarmonogram>(listaOkienek_, *otwieraczPulpitu_, *this);

  // Due alarms: every second until the timer sits on whole minutes, then
  // every minute. It runs for the whole run and does nothing without a profile.
  coMinutePrzypomnienia_ = new QTimer(this);
  coMinutePrzypomnienia_->setTimerType(Qt::PreciseTimer);
  coMinutePrzypomnienia_->setInterval(THarmonogram::kInterwalSekundowy);
  connect(coMinutePrzypomnienia_, &QTimer::timeout, this, [this] {
    harmonogram_->CoMinutePrzypomnieniaTimer();
    zasobnik_->CoMinute();
  });
  coMinutePrzypomnienia_->start();
  // The first checks, a few seconds after a profile opens.
  tmrPierwszeInformacje_ = new QTimer(this);
  tmrPierwszeInformacje_->setSingleShot(true);
  connect(tmrPierwszeInformacje_, &QTimer::timeout, this,
          [this] { harmonogram_->tmrPierwszeInformacjeTimer(); });
}

void TFormGlowny::UtworzStrony() {
  strony_ = std::make_unique<TStronyOkna>(
      *this, kalendarz_, *this, *uklad_->Strony(),
      [this](int strona) { uklad_->GuzikStrony(strona)->setEnabled(true); },
      [this] { return sesja_.Otwarta(); });
  strony_->Kosz()->OnZmiana = [this](int) { OdswiezLiczniki(); };

  TFormPrzypomnienia* lista = strony_->Przypomnienia();
  lista->UstawAkcje(akcje_.pNowe, akcje_.pEdycja, akcje_.pUsun, akcje_.pZduplikuj, akcje_.pWywolaj);
  lista->OnSprawdzKolejke = [this](TDateTime od) { harmonogram_->odswiezkolejke(od); };

  // A click in the year view selects the day here too; a double click
  // shows its reminders.
  strony_->Rok()->OnWybranoDzien = [this] {
    odswiezkalendarz();
    PoZmianieDnia();
  };
  strony_->Rok()->OnPokazDzien = [this] {
    odswiezkalendarz();
    PoZmianieDnia();
    pokazramke(StronaPrzypomnien);
  };
}

void TFormGlowny::PolaczAkcje() {
  using TPolecenie = std::function<void()>;
  const std::pair<QAction*, TPolecenie> polecenia[] = {
      {akcje_.pokaz, [this] { ActionPokazExecute(); }},
      {akcje_.schowaj, [this] { ToTray(); }},
      {akcje_.pokDzis, [this] { ActionPokDzisExecute(); }},
      {akcje_.pNowe, [this] { poleceniaPrzypomnien_->Nowe(); }},
      {akcje_.pEdycja, [this] { poleceniaPrzypomnien_->Edytuj(); }},
      {akcje_.pUsun, [this] { poleceniaPrzypomnien_->Usun(); }},
      {akcje_.pZduplikuj, [this] { poleceniaPrzypomnien_->Zduplikuj(); }},
      {akcje_.pWywolaj, [this] { poleceniaPrzypomnien_->Wywolaj(); }},
      {akcje_.pPokazOstatnie, [this] { poleceniaPrzypomnien_->PokazOstatnie(); }},
      {akcje_.pOczysc, [this] { poleceniaPrzypomnien_->Oczysc(); }},
      {akcje_.dodajSwieta, [this] { narzedzia_->DodajSwieta(); }},
      // libical, which the sync's worker uses too, never runs beside it.
      {akcje_.eksportIcs,
       [this] {
         synchronizacja_->Wstrzymaj();
         narzedzia_->EksportIcs();
         synchronizacja_->Wznow();
       }},
      {akcje_.importIcs,
       [this] {
         synchronizacja_->Wstrzymaj();
         narzedzia_->ImportIcs();
         synchronizacja_->Wznow();
       }},
      {akcje_.eksportVcf, [this] { narzedzia_->EksportVcf(); }},
      {akcje_.importVcf, [this] { narzedzia_->ImportVcf(); }},
      // The options dialog, then everything its settings touch.
      {akcje_.opcje,
       [this] {
         opcje::PokazOkno(this, sesja_.Otwarta(), [this] { akcje_.zmienJezyk->trigger(); });
         PoZmianieOpcji();
       }},
      {akcje_.synchronizuj, [this] { synchronizacja_->Synchronizuj(); }},
      {akcje_.uzPrzegladaj, [this] { PokazUzytkownikow(); }},
      {akcje_.pmcAbout,
       [this] { pomoc::OProgramie(this, akcje_.pmcOdwiedzStrone, akcje_.pmcDonate); }},
      {akcje_.pmcDonate, [this] { pomoc::Wsparcie(this); }},
      {akcje_.pmcInfo, [this] { pomoc::Informacje(this); }},
  };
  for (const auto& [akcja, polecenie] : polecenia)
    connect(akcja, &QAction::triggered, this, polecenie);
  // The notification area's commands that open a dialog.
  const std::pair<QAction*, TPolecenie> zZasobnika[] = {
      {akcje_.pNoweTray, [this] { poleceniaPrzypomnien_->NoweZZasobnika(); }},
      {akcje_.pNoweSzybkie, [this] { poleceniaPrzypomnien_->NoweSzybkie(); }},
  };
  for (const auto& [akcja, polecenie] : zZasobnika)
    connect(akcja, &QAction::triggered, this, [this, polecenie = polecenie] {
      if (!DialogCzeka()) polecenie();
    });
  connect(akcje_.wyjscie, &QAction::triggered, this, [this] {
    if (!DialogCzeka()) ActionWyjscieExecute();
  });
  // A new language is loaded while the sync's worker reads the phrases:
  // never beside a run.
  connect(akcje_.zmienJezyk, &QAction::triggered, this, [this] {
    synchronizacja_->Wstrzymaj();
    narzedzia_->ZmienJezyk();
    synchronizacja_->Wznow();
  });
  connect(akcje_.pmcOdwiedzStrone, &QAction::triggered, this, [] { pomoc::OdwiedzStrone(); });
  // The notepad's and the password page's commands build their page.
  connect(akcje_.nDodajNotatke, &QAction::triggered, this, [this] {
    if (!DialogCzeka()) strony_->Notatnik()->ActionNDodajNotatke()->trigger();
  });
  // Locked passwords are unlocked first.
  connect(akcje_.hDodaj, &QAction::triggered, this, [this] {
    if (DialogCzeka()) return;
    blokadaHasel_->PoOdblokowaniu([this] { strony_->Hasla()->ActionHDodaj()->trigger(); },
                                  "passwd_lock_then_add");
  });
}

bool TFormGlowny::DialogCzeka() {
  if (!zasobnik_->CzekajacyDialog()) return false;
  ActionPokazExecute();
  return true;
}

void TFormGlowny::SledzZasobnik() { zasobnik_->Sledz(&QSystemTrayIcon::isSystemTrayAvailable); }

TFormGlowny::~TFormGlowny() {
  // A sync's worker stops before anything it answers to goes.
  delete synchronizacja_;
  synchronizacja_ = nullptr;
  // The pop-ups hold the register; they go first.
  ZamknijOkienka();
}

TFormUserzy* TFormGlowny::FormUserzy() const { return userzy_.get(); }
TFormPrzypomnienia* TFormGlowny::FormPrzypomnienia() const { return strony_->Przypomnienia(); }
TFormEdycja* TFormGlowny::FormEdycja() const { return strony_->Edycja().get(); }
TFormAdresEdycja* TFormGlowny::FormAdresEdycja() const { return strony_->AdresEdycja().get(); }
TFormNotkaEdycja* TFormGlowny::FormNotkaEdycja() const { return strony_->NotkaEdycja().get(); }
TFormHaslaEdycja* TFormGlowny::FormHaslaEdycja() const { return strony_->HaslaEdycja().get(); }
TFormAdresy* TFormGlowny::FormAdresy() const { return strony_->Adresy().get(); }
TFormNotatnik* TFormGlowny::FormNotatnik() const { return strony_->Notatnik().get(); }
TFormHasla* TFormGlowny::FormHasla() const { return strony_->Hasla().get(); }
TFormImieniny* TFormGlowny::FormImieniny() const { return strony_->Imieniny().get(); }
TFormKosz* TFormGlowny::FormKosz() const { return strony_->Kosz(); }
TfrmRok* TFormGlowny::FrmRok() const { return strony_->Rok(); }
QMenuBar* TFormGlowny::MenuGlowne() const { return menuBar(); }

// ---------------------------------------------------------------------------
// Start

void TFormGlowny::PrzedOknem() {
  TPrzedOknem& przed = StanPrzedOknem();
  const QString folderDanych = FolderDanychStartu();
  // Locations and the installation's settings come before any language.
  Lokalizacje().WczytajLokalizacje(platform::TFolderyXdg(), platform::FolderProgramu());
  WczytajKonfiguracje();
  UstawFolderJezykow(folderDanych + QStringLiteral("Lng/"));
  przed.ustawienia = true;
  // The chooser of a first start needs the window.
  if (KonfiguracjaGlowna().show_language_selection) return;
  przed.jezyk = true;
  przed.jezykJest =
      WczytajJezykPrzyStarcie(QString::fromStdString(KonfiguracjaGlowna().selected_language));
  if (!przed.jezykJest) return;
  // The reminders' reading names their pictures by this list.
  QDir().mkpath(Lokalizacje().FolderUzytkownikow());
  ListaIkon().ZbudujListeIkon(folderDanych + QStringLiteral("Icons"),
                              Lokalizacje().FolderGlowny() + QStringLiteral("IconThumbs"),
                              &ObrazyIkon());
  przed.ikony = true;
  const QString ostatni = QString::fromStdString(KonfiguracjaGlowna().last_username);
  if (ostatni.isEmpty()) return;
  // The grids' design widths come with the profile's settings.
  UstawSzerokosciProjektuSiatek();
  TSesja::UstawProfil(ostatni);
  przed.odczyt = TOdczytProfilu::Zacznij();
}

void TFormGlowny::UstawSzerokosciProjektuSiatek() {
  UstawSzerokosciProjektu(SiatkaPrzypomnien, TFormPrzypomnienia::SzerokosciProjektu());
  UstawSzerokosciProjektu(SiatkaAdresow, TFormAdresy::SzerokosciProjektu());
  UstawSzerokosciProjektu(SiatkaNotatek, TFormNotatnik::SzerokosciProjektu());
  UstawSzerokosciProjektu(SiatkaHasel, TFormHasla::SzerokosciProjektu());
  UstawSzerokosciProjektu(SiatkaImion, TFormImieniny::SzerokosciProjektu());
  UstawSzerokosciProjektu(SiatkaKosza, TFormKosz::SzerokosciProjektu());
}

bool TFormGlowny::start() {
  // What was done before the window was built is not done again: the
  // profile's files may be being read meanwhile.
  TPrzedOknem przed = std::move(StanPrzedOknem());
  StanPrzedOknem() = TPrzedOknem{};
  const QString folderProgramu = platform::FolderProgramu();
  const QString folderDanych = FolderDanychStartu();

  // Locations and the installation's settings come before any language.
  if (!przed.ustawienia) {
    Lokalizacje().WczytajLokalizacje(platform::TFolderyXdg(), folderProgramu);
    WczytajKonfiguracje();
    UstawFolderJezykow(folderDanych + QStringLiteral("Lng/"));
  }

  if (!przed.jezyk && KonfiguracjaGlowna().show_language_selection) {
    const bool widoczne = isVisible();
    if (widoczne) hide();
    // The chooser also ends when the program is asked to end meanwhile.
    if (!WyborJezyka()(this) || zakonczony_) return false;
    if (widoczne) show();
  }

  // The chosen language, else another; without any there is nothing to show.
  if (przed.jezyk ? !przed.jezykJest
                  : !WczytajJezykPrzyStarcie(
                        QString::fromStdString(KonfiguracjaGlowna().selected_language)))
    return false;
  // Qt's own dialogs and buttons speak the same language.
  ZaladujTlumaczeniaQt(ZaladowanyJezyk());
  odswiezwszystkieteksty();

  opcje::ZastosujStartZSystemem();

  QDir().mkpath(Lokalizacje().FolderUzytkownikow());
  if (!przed.ikony)
    ListaIkon().ZbudujListeIkon(folderDanych + QStringLiteral("Icons"),
                                Lokalizacje().FolderGlowny() + QStringLiteral("IconThumbs"),
                                &ObrazyIkon());
  odswiezlisteuzytkownikow();

  const QString ostatni = QString::fromStdString(KonfiguracjaGlowna().last_username);
  if (!ostatni.isEmpty()) {
    // A reading begun before the window named the profile already.
    if (!przed.odczyt) sesja_.UstawProfil(ostatni);
    sesja_.userstart(std::move(przed.odczyt));
  } else {
    // The middle of the screen, half its width and height.
    const QRect ekran = QGuiApplication::primaryScreen()
                            ? QGuiApplication::primaryScreen()->availableGeometry()
                            : QRect(0, 0, 1024, 768);
    const int w = ekran.width(), h = ekran.height();
    auto& u = Ustawienia();
    u.left = ekran.left() + w / 2 - w / 4;
    u.top = ekran.top() + h / 2 - h / 4;
    u.right = ekran.left() + w / 4 + w / 2;
    u.bottom = ekran.top() + h / 4 + h / 2;
    ZastosujUstawieniaOkna();
    sesja_.bezusera();
  }
  odswiezlisteuzytkownikow();
  uruchomiony_ = true;
  harmonogram_->UstawUruchomiony();
  return true;
}

// ---------------------------------------------------------------------------
// Texts

void TFormGlowny::odswiezwszystkieteksty() {
  akcje_.OdswiezTeksty();
  uklad_->OdswiezTeksty();
  if (auto* o = userzy_.Utworzone()) o->odswiezwszystkieteksty();
  strony_->OdswiezTeksty();
  zasobnik_->UstawPodpowiedz(windowTitle());
}

bool TFormGlowny::ZastosujJezyk() {
  // Qt's own buttons and dialogs, then every window of the program that
  // exists: this one's rooms, the pages and editors, the profile window,
  // the notification area's menu and hint, and the open pop-ups. A dialog
  // open at the time (the options) takes its texts when the command
  // returns to it.
  ZaladujTlumaczeniaQt(ZaladowanyJezyk());
  odswiezwszystkieteksty();
  if (!sesja_.Otwarta())
    UstawTytul(QString::fromLatin1(oprogramie::kTytulProgramu) + Fraza("_brak_uytkownika"));
  odswiezdzisdatalabel();
  odswiezkalendarz();
  TFormPrzypomnienie::OdswiezTekstyWszystkich(listaOkienek_);
  TekstKolejki(harmonogram_->TekstKolejki());
  return true;
}

void TFormGlowny::odswiezlisteuzytkownikow() {
  QMenu* menu = akcje_.MenuUzytkownikow();
  menu->clear();
  const QStringList profile = ListaProfili(Lokalizacje().FolderUzytkownikow());
  if (auto* o = userzy_.Utworzone()) o->WypelnijListe(profile);
  for (const QString& nazwa : profile) {
    const bool biezacy = sesja_.Otwarta() && nazwa == sesja_.Profil();
    QAction* a = menu->addAction(IkonaUi(biezacy ? "user-current" : "user"), nazwa);
    connect(a, &QAction::triggered, this, [this, nazwa] { sesja_.PrzelaczUzytkownika(nazwa); });
  }
  akcje_.uzZmien->setEnabled(!profile.isEmpty());
}

void TFormGlowny::UstawTytul(const QString& tytul) {
  setWindowTitle(tytul);
  zasobnik_->UstawPodpowiedz(tytul);
}

// ---------------------------------------------------------------------------
// Session

void TFormGlowny::PokazBezProfilu() {
  tmrPierwszeInformacje_->stop();
  harmonogram_->ProfilZamkniety();
  ZamknijOkienka();
  akcje_.UstawProfil(false);
  // Those that follow a selection or the trash come back with their pages.
  akcje_.WylaczZaleznePrzypomnien();
  pokazramke(BrakStrony);
  uklad_->PokazZaslone(true);
  UstawTytul(QString::fromLatin1(oprogramie::kTytulProgramu) + Fraza("_brak_uytkownika"));
  OdswiezStronyElementow();
  strony_->Kosz()->ActionWyrzucSmieci()->setEnabled(false);
  strony_->Kosz()->ActionKPrzywroc()->setEnabled(false);
  if (synchronizacja_) synchronizacja_->ProfilZamkniety();
}

void TFormGlowny::PokazProfil(const QString& nazwa) {
  UstawTytul(QString::fromLatin1(oprogramie::kTytulProgramu) + QStringLiteral(" [") + nazwa +
             QStringLiteral("]"));
  odswiezgornypanel();  // redraws the clock too
  // The calendar moves to today and counts the new profile's entries once;
  // the day's occasion and names follow.
  kalendarz_.Dzisiaj();
  kalendarz_.Przelicz();
  dzienKalendarza_ = Zegar().Dzis();
  OdswiezOkazje();
  odswiezdzisdatalabel();
  OdswiezLiczniki();
  uklad_->PokazZaslone(false);
  biezacaStrona_ = std::clamp(Ustawienia().selected_page, 1, 7);
  pokazramke(biezacaStrona_);
  odswiezkalendarz();

  // Reminders: the editor's layout of a session start, the day's list, the
  // queue from now, and the first checks after the user's delay.
  ZamknijOkienka();
  akcje_.UstawProfil(true);
  strony_->UstawPoczatkowyUklad();
  harmonogram_->ProfilOtwarty();
  // The list page rebuilt its rows as it was shown.
  if (biezacaStrona_ != StronaPrzypomnien) strony_->Przypomnienia()->odswiez();
  OdswiezStronyElementow();
  tmrPierwszeInformacje_->start(std::clamp(KonfiguracjaGlowna().first_reminders_delay, 1, 120) *
                                1000);
  synchronizacja_->ProfilOtwarty();
}

// The stored rectangle: left and top of the window's frame, and the size of
// its inside, so that a window put back lands where it was under any
// window manager.
void TFormGlowny::ZastosujUstawieniaOkna() {
  const auto& u = Ustawienia();
  zasobnik_->UstawZmaksymalizowane(u.maximized);
  const QSize rozmiar(u.right - u.left, u.bottom - u.top);
  if (rozmiar.width() >= minimumWidth() && rozmiar.height() >= minimumHeight()) {
    // A window never shown has no frame yet: one made already (a dialog of
    // the first start had it as its owner) would be placed by its inside
    // and jump by its title bar's height when the profile's place is
    // applied again. Without its native window the place counts the frame
    // from the first showing on.
    if (!pokazany_ && testAttribute(Qt::WA_WState_Created)) destroy();
    resize(rozmiar);
    // Only onto a screen that exists now.
    if (QGuiApplication::screenAt(QPoint(u.left + 20, u.top + 20))) move(u.left, u.top);
  }
  if (isVisible()) zasobnik_->PrzywrocStan();
  uklad_->ZastosujRozmiaryPaneli();
}

void TFormGlowny::ZapamietajOkno() {
  auto& u = Ustawienia();
  uklad_->ZapamietajRozmiaryPaneli();
  if (biezacaStrona_ >= 1 && biezacaStrona_ <= 7) u.selected_page = biezacaStrona_;
  u.maximized = zasobnik_->Zmaksymalizowane();
  if (!isVisible() || isMaximized() || isMinimized()) return;
  const QPoint lewyGorny = frameGeometry().topLeft();
  u.left = lewyGorny.x();
  u.top = lewyGorny.y();
  u.right = u.left + width();
  u.bottom = u.top + height();
}

void TFormGlowny::ZastosujKolorRamek() {
  uklad_->ZastosujKolorRamek();
  strony_->UstawKolorRamki(KolorRamek());
  update();
}

void TFormGlowny::PokazUzytkownikow() { PokazModalnie(*userzy_); }

// ---------------------------------------------------------------------------
// Pages

QWidget* TFormGlowny::OknoStrony(int strona) const { return strony_->Okno(strona); }

void TFormGlowny::OdswiezStronyElementow() { strony_->OdswiezElementy(); }

void TFormGlowny::pokazramke(int strona) {
  uklad_->ZaznaczStrone(strona, [this](int i) { return strony_->Jest(i); });
  if (strona >= 1 && strona <= 7) biezacaStrona_ = strona;
  QWidget* okno = strona > 0 ? OknoStrony(strona) : nullptr;
  // The list may have been left on another day (or before a change), and
  // the year view too. A hidden window brings them up to date when it is
  // shown, so that the start, which opens the profile and then shows the
  // window, builds the day's rows once.
  if (okno && (strona == StronaRoku || strona == StronaPrzypomnien)) {
    if (isVisible()) OdswiezBiezacaStrone();
    else stronaNieaktualna_ = true;
  }
  uklad_->PokazStrone(okno, biezacaStrona_ == StronaPrzypomnien);
}

void TFormGlowny::OdswiezBiezacaStrone() {
  stronaNieaktualna_ = false;
  if (biezacaStrona_ == StronaRoku) PokazRokKalendarza();
  if (biezacaStrona_ == StronaPrzypomnien) strony_->Przypomnienia()->odswiez();
}

void TFormGlowny::PokazBiezacaStrone() {
  if (sesja_.Otwarta() && !uklad_->ZaslonaWidoczna()) pokazramke(biezacaStrona_);
}

void TFormGlowny::PokazRokKalendarza() {
  strony_->Rok()->PokazRok(kalendarz_.DataPoprawna() ? kalendarz_.Rok : Zegar().Dzis().year());
}

void TFormGlowny::OdswiezRok() {
  if (!strony_ || !strony_->Rok()) return;
  strony_->Rok()->spWybranyRokChange();
}

// ---------------------------------------------------------------------------
// Calendar, today's panel and clock

void TFormGlowny::odswiezkalendarz() { uklad_->PanelKalendarza()->odswiezkalendarz(); }

void TFormGlowny::PoKliknieciuDnia() {
  // Shows the day's reminders: the list when it is on screen, else its page
  // (which rebuilds the list as it comes).
  if (strony_->Okno(StronaPrzypomnien) && biezacaStrona_ != StronaPrzypomnien)
    pokazramke(StronaPrzypomnien);
  else PoZmianieDnia();
}

// The list always shows the calendar's selected day, however it changed.
void TFormGlowny::PoZmianieDnia() { strony_->Przypomnienia()->odswiez(); }

void TFormGlowny::PokazDzien(const QDate& dzien) {
  ActionPokazExecute();
  if (!sesja_.Otwarta() || !dzien.isValid()) return;
  kalendarz_.UstawDate(dzien.year(), dzien.month(), dzien.day());
  PoKliknieciuDnia();
  odswiezkalendarz();
  raise();
  activateWindow();
}

void TFormGlowny::ActionPokDzisExecute() {
  if (!sesja_.Otwarta()) return;
  uklad_->PanelKalendarza()->PokazDzisiaj();
}

void TFormGlowny::OdswiezLiczniki() {
  // Reminders count as "(ordinary/occasions)".
  int zwyklych = 0, okazji = 0, usunietych = 0;
  const auto& tabela = Przypomnienia();
  for (int i = 0; i < tabela.LiczbaWpisow(); ++i) {
    if (tabela[i].deleted) ++usunietych;
    else if (tabela[i].special_occasion) ++okazji;
    else ++zwyklych;
  }
  const auto policz = [&usunietych](const TElementObjLista& lista) {
    int ile = 0;
    for (int i = 0; i < lista.Count(); ++i) {
      if (lista.Element(i)->deleted) ++usunietych;
      else ++ile;
    }
    return ile;
  };
  const int adresow = policz(Kontakty()), notek = policz(Notatki()), hasel = policz(Hasla());
  const int liczby[6] = {0, adresow, notek, hasel, Imieniny().Ile(), usunietych};
  LicznikStrony(1)->setText(QStringLiteral("(%1/%2)").arg(zwyklych).arg(okazji));
  for (int i = 1; i < 6; ++i) LicznikStrony(i + 1)->setText(QStringLiteral("(%1)").arg(liczby[i]));
  // Locked passwords are not counted: not "(0)", which would look like a loss.
  if (Skarbiec().Stan() == TStanHasel::Zablokowane)
    LicznikStrony(StronaHasel)->setText(QStringLiteral("(–)"));
  UstawStanKosza(usunietych > 0 ? 1 : 0);
}

void TFormGlowny::ZamknijOkienka() { TFormPrzypomnienie::ZamknijWszystkie(listaOkienek_); }

// ---------------------------------------------------------------------------
// The scheduler's view

void TFormGlowny::UstawInterwal(int ms) { coMinutePrzypomnienia_->setInterval(ms); }

void TFormGlowny::TekstKolejki(const QString& tekst) {
  strony_->Przypomnienia()->UstawTekstKolejki(tekst);
}

void TFormGlowny::PokazOstatnieDostepne() { akcje_.pPokazOstatnie->setEnabled(true); }

void TFormGlowny::Polnoc() {
  // A calendar that stood on the day that has just ended moves on with it
  // (also after a sleep over several midnights); another chosen day stays.
  const QDate dzis = Zegar().Dzis();
  // With 14 March remembered and still selected, a wake-up on the 16th moves the calendar to the
  // 16th; if the user had chosen the 20th, it stays there.
  if (dzienKalendarza_.isValid() && WybranyDzien() == dzienKalendarza_ && dzis != dzienKalendarza_)
    kalendarz_.UstawDzisiaj();
  // Set after the comparison above, which needs the old day.
  dzienKalendarza_ = dzis;
  OdswiezOkazje();
  odswiezdzisdatalabel();
  odswiezkalendarz();
  PoZmianieDnia();
  if (biezacaStrona_ == StronaRoku) OdswiezRok();
}

void TFormGlowny::PoTyknieciu() {
  TFormPrzypomnienia* lista = strony_->Przypomnienia();
  if (biezacaStrona_ == StronaPrzypomnien && lista->isVisible()) lista->ZnajdzBiezacyWiersz(true);
}

void TFormGlowny::PoAktywacji() {
  OdswiezOkazje();
  odswiezdzisdatalabel();
  odswiezzegar();
  OdswiezSiatke();
}

void TFormGlowny::OdswiezSiatke() {
  if (TVelmarGrid* siatka = strony_->Przypomnienia()->przypgrid()) siatka->viewport()->update();
}

void TFormGlowny::PokazCzyszczenie(int dni) { strony_->PrzOczysc()->PokazAutomatycznie(dni); }

// ---------------------------------------------------------------------------
// What the list windows ask for

QDate TFormGlowny::WybranyDzien() const {
  // Gives an invalid QDate when the three parts do not form a real day, as 31 in a month of 30;
  // callers that need a valid one have to check.
  return QDate(kalendarz_.Rok, kalendarz_.Miesiac, kalendarz_.Dzien);
}

void TFormGlowny::PrzypomnieniaZmienione(bool zapisz) {
  // Removals move records to other indexes: the pop-ups' register first.
  TFormPrzypomnienie::OdszukajWszystkie(listaOkienek_);
  kalendarz_.Przelicz();
  odswiezkalendarz();
  harmonogram_->PoZmianieTabeli();
  OdswiezOkazje();
  strony_->Przypomnienia()->odswiez();
  strony_->Kosz()->odswiezkosz();  // with the page counts and the trash indicator
  if (zapisz) ZapiszPrzypomnienia();
}

void TFormGlowny::OdswiezListePrzypomnien() { strony_->Przypomnienia()->odswiez(); }

void TFormGlowny::ElementyZmienione() { strony_->Kosz()->odswiezkosz(); }  // the counts follow

void TFormGlowny::KontaktyZmienione() {
  kalendarz_.PrzeliczUrodziny();
  kalendarz_.PrzeliczPrzypomnienia();
  odswiezkalendarz();
  strony_->Przypomnienia()->odswiez();
  harmonogram_->odswiezkolejke();
}

void TFormGlowny::ImieninyZmienione() {
  // A changed name may fall on today, so the names in the top panel are read again along with the
  // counts.
  odswiezdzisdatalabel();
  OdswiezLiczniki();
}

void TFormGlowny::ZapomnijOstatnie() {
  harmonogram_->ZapomnijOstatnie();
  akcje_.pPokazOstatnie->setEnabled(false);
}

int TFormGlowny::GodzinaWybranegoWiersza() const {
  return strony_->Przypomnienia()->GodzinaWybranegoWiersza();
}

// The leading :: picks the free function; without it the method would call itself without end.
void TFormGlowny::ZapiszUstawienia() { ::ZapiszUstawienia(); }

void TFormGlowny::UkryjGlowne() {
  // Skips a window that is already hidden, so its pages are not switched off a second time.
  if (isVisible()) ToTray();
}

void TFormGlowny::PoSynchronizacji(bool przypomnienia, bool kontakty) {
  if (przypomnienia) PrzypomnieniaZmienione(false);
  if (kontakty) {
    KontaktyZaimportowane();
    ElementyZmienione();
  }
}

void TFormGlowny::KontaktyZaimportowane() {
  if (auto* strona = strony_->Adresy().Utworzone()) strona->odswiez(true);
  KontaktyZmienione();
  OdswiezLiczniki();
}

// ---------------------------------------------------------------------------
// Options and help

void TFormGlowny::PrzeliczKalendarz() {
  kalendarz_.Przelicz();
  odswiezkalendarz();
  strony_->Przypomnienia()->odswiez();
}

void TFormGlowny::OdswiezNazwyKontaktow() {
  if (auto* strona = strony_->Adresy().Utworzone()) strona->odswiez(true);
  strony_->Kosz()->odswiezkosz();
}

// ---------------------------------------------------------------------------
// Leaving, and the window's events

bool TFormGlowny::ActionWyjscieExecute() {
  if (Komunikat(komunikat::Pytanie, Fraza("Czy_na_pewno_chcesz_wyj_z_programu_Tw")) !=
      komunikat::Tak)
    return false;
  ZapiszWszystko();
  QApplication::quit();
  return true;
}

void TFormGlowny::ZapiszWszystko() {
  // Runs once, however the end is reached. The flag is set before the work starts, so a nested
  // call returns at once; closeEvent and start() read it too.
  if (zakonczony_) return;
  zakonczony_ = true;
  // The window's place goes into the user's settings while the session is still open, so it has to
  // come before userkoniec.
  ZapamietajOkno();
  sesja_.userkoniec();
  ZapiszKonfiguracje();
}

void TFormGlowny::closeEvent(QCloseEvent* e) {
  // Once the state has been stored the window really closes. Before that a close request is
  // refused and turned into hiding, so the program and its reminders keep running.
  if (zakonczony_) {
    e->accept();
    return;
  }
  e->ignore();
  ToTray();
}

void TFormGlowny::changeEvent(QEvent* e) {
  if (e->type() == QEvent::WindowStateChange && zasobnik_) zasobnik_->PoZmianieStanu();
  QMainWindow::changeEvent(e);
}

void TFormGlowny::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  pokazany_ = true;
  // Showing it from the notification area or the menu brings its page up
  // to date right after this; a window shown otherwise (minimised at the
  // start) does it here, once the showing is over.
  QTimer::singleShot(0, this, [this] {
    if (stronaNieaktualna_) OdswiezBiezacaStrone();
  });
  odswiezzegar();
  dzisiaj_->Uruchom();
  if (!uklad_->ZaslonaWidoczna() && GuzikStrony(1)->isEnabled()) GuzikStrony(1)->setFocus();
}

void TFormGlowny::hideEvent(QHideEvent* e) {
  QMainWindow::hideEvent(e);
  if (!isVisible()) dzisiaj_->Zatrzymaj();
}
