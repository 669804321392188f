#pragma once
// The organizer's main window. It builds its rooms and carries what passes
// between them: the inside of the window (app/ukladokna), the pages and
// their editors (app/stronyokna), the actions and menus (app/akcjeokna),
// the notification area (app/zasobnik), the reminder commands
// (app/poleceniaprzypomnien), the Tools commands (app/narzedzia), the
// options (app/poopcjach) and the help windows (app/pomoc). The window
// itself answers the session (which profile is open), the scheduler (the
// alarms' timers and texts) and the list windows (what changed), keeps the
// calendar, today's texts and the clock up to date, and shows the pages.

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>

#include "app/akcjeokna.h"
#include "app/dzisiaj.h"
#include "app/narzedzia.h"
#include "app/numerystron.h"
#include "app/poopcjach.h"
#include "app/sesja.h"
#include "app/stronyokna.h"
#include "app/synchronizacjawoknie.h"
#include "app/ukladokna.h"
#include "app/zasobnik.h"
#include "calendar/kalendarz.h"
#include "controls/nazadanie.h"
#include "controls/podzial.h"
#include "controls/transparentpanel.h"
#include "reminders/harmonogram.h"
#include "windows/gospodarz.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QSystemTrayIcon;
class QTimer;
class TBlokadaHasel;
class TFormUserzy;
class TGuzikStrony;
class TOtwieraczOkienekQt;
class TOtwieraczZPulpitem;
class TPanelDzisiaj;
class TPanelKalendarza;
class TPoleceniaPrzypomnien;
class TZegar;
namespace platform {
class TOdtwarzaczQt;
}

class TFormGlowny : public QMainWindow,
                    public IWidokSesji,
                    public IWidokHarmonogramu,
                    public IGospodarzOkien,
                    public IOknoZasobnika,
                    public IOknoNarzedzi,
                    public IWidokOpcji,
                    public IOknoSynchronizacji {
  Q_OBJECT

 public:
  // The pages of the content area.
  using TStrona = TStronaOkna;
  using enum TStronaOkna;

  // `zasobnik`: whether the desktop has a notification area at the start.
  // Without one, closing minimises the window instead of hiding it.
  explicit TFormGlowny(bool zasobnik, QWidget* parent = nullptr);
  ~TFormGlowny() override;

  // How the language is chosen on a first start: shows the chooser and
  // answers false when the program must end. Tests replace it.
  using TWyborJezyka = std::function<bool(QWidget*)>;
  static void UstawWyborJezyka(TWyborJezyka wybor);
  // Where the language files and pictures are ("Lng/", "Icons/", with a
  // trailing "/"); tests point it elsewhere, empty restores the program's.
  static void UstawFolderDanych(const QString& folder);

  // One-time preparation after the window exists: locations, settings,
  // language, start with the system, pictures and the last profile. False
  // when no language could be loaded: the program must end.
  bool start();
  // The program's start before it builds the window: the part of start()
  // that needs no window (locations, the installation's settings, the
  // language, the pictures' list), and the last profile's files begun on
  // other cores, so that the window is built while they are read. Nothing
  // but the locations and settings when the language is still to be
  // chosen. start() goes on from what was done here; nothing may touch the
  // collections in between.
  static void PrzedOknem();

  TSesja& Sesja() { return sesja_; }
  TKalendarz& Kalendarz() { return kalendarz_; }
  bool Uruchomiony() const { return uruchomiony_; }
  bool MaZasobnik() const { return zasobnik_->Ikona() != nullptr; }
  QSystemTrayIcon* Zasobnik() const { return zasobnik_->Ikona(); }
  // Follows the desktop's notification area as it comes and goes (the
  // program does; a test tells the window itself with UstawZasobnik).
  void SledzZasobnik();
  // The desktop's notification area came (true) or went (false).
  void UstawZasobnik(bool jest) { zasobnik_->UstawDostepnosc(jest); }
  QWidget* Zaslona() const { return uklad_->Zaslona(); }
  QWidget* PanelLewy() const { return uklad_->PanelLewy(); }
  TPodzial* SplitterSrodkowyPion() const { return uklad_->SplitterSrodkowyPion(); }
  TPodzial* SplitterLewyPoz() const { return uklad_->SplitterLewyPoz(); }
  TPodzial* Splitter1() const { return uklad_->Splitter1(); }
  TGuzikStrony* GuzikStrony(int strona) const { return uklad_->GuzikStrony(strona); }  // 1 … 6
  QLabel* LicznikStrony(int strona) const { return uklad_->LicznikStrony(strona); }    // 1 … 6
  TPanelKalendarza* PanelKalendarza() const { return uklad_->PanelKalendarza(); }
  TPanelDzisiaj* TloPodImieninami() const { return uklad_->TloPodImieninami(); }
  TZegar* Ozegar() const { return uklad_->Ozegar(); }
  TFormUserzy* FormUserzy() const;  // built when first asked for
  TFormPrzypomnienia* FormPrzypomnienia() const;
  TFormEdycja* FormEdycja() const;            // built when first asked for
  TFormAdresy* FormAdresy() const;            // built when first asked for
  TFormAdresEdycja* FormAdresEdycja() const;  // built when first asked for
  TFormNotatnik* FormNotatnik() const;        // built when first asked for
  TFormNotkaEdycja* FormNotkaEdycja() const;  // built when first asked for
  TFormHasla* FormHasla() const;              // built when first asked for
  TFormHaslaEdycja* FormHaslaEdycja() const;  // built when first asked for
  TFormImieniny* FormImieniny() const;        // built when first asked for
  TFormKosz* FormKosz() const;
  TBlokadaHasel& BlokadaHasel() const { return *blokadaHasel_; }  // app/blokadahasel.h
  THarmonogram& Harmonogram() { return *harmonogram_; }
  TListaPrzypomnien& ListaOkienek() { return listaOkienek_; }
  QTimer* CoMinutePrzypomnienia() const { return coMinutePrzypomnienia_; }
  QTimer* TmrPierwszeInformacje() const { return tmrPierwszeInformacje_; }
  int BiezacaStrona() const { return biezacaStrona_; }
  int StanKosza() const { return uklad_->StanKosza(); }
  const QStringList& DzisiejszeImiona() const { return dzisiaj_->Imiona(); }
  const QString& TekstOkazji() const { return dzisiaj_->Okazja(); }

  // Actions of the window; also reached from the menus.
  QAction* ActionPokaz() const { return akcje_.pokaz; }
  QAction* ActionSchowaj() const { return akcje_.schowaj; }
  QAction* ActionWyjscie() const { return akcje_.wyjscie; }
  QAction* ActionPokDzis() const { return akcje_.pokDzis; }
  QAction* ActionPNowe() const { return akcje_.pNowe; }
  QAction* ActionPNoweSzybkie() const { return akcje_.pNoweSzybkie; }
  QAction* ActionPNoweTray() const { return akcje_.pNoweTray; }
  QAction* ActionPEdycja() const { return akcje_.pEdycja; }
  QAction* ActionPUsun() const { return akcje_.pUsun; }
  QAction* ActionPZduplikuj() const { return akcje_.pZduplikuj; }
  QAction* ActionPWywolaj() const { return akcje_.pWywolaj; }
  QAction* ActionPPokazOstatnie() const { return akcje_.pPokazOstatnie; }
  QAction* ActionPOczysc() const { return akcje_.pOczysc; }
  QAction* ActionDodajSwieta() const { return akcje_.dodajSwieta; }
  QAction* ActionEksportIcs() const { return akcje_.eksportIcs; }
  QAction* ActionImportIcs() const { return akcje_.importIcs; }
  QAction* ActionEksportVcf() const { return akcje_.eksportVcf; }
  QAction* ActionOpcje() const { return akcje_.opcje; }
  QAction* ActionSynchronizuj() const { return akcje_.synchronizuj; }
  // The sync with the profile's CalDAV/CardDAV server.
  TSynchronizacjaWOknie* Synchronizacja() const { return synchronizacja_; }
  QAction* ActionPmcAbout() const { return akcje_.pmcAbout; }
  QAction* ActionPmcInfo() const { return akcje_.pmcInfo; }
  QAction* ActionPmcDonate() const { return akcje_.pmcDonate; }
  TfrmRok* FrmRok() const;

  // The file dialogs of the import and export commands; tests replace them.
  // `zapis`: a file to write. An empty answer cancels; nullptr restores the
  // desktop's file dialogs.
  using TWyborPliku = TNarzedzia::TWyborPliku;
  static void UstawWyborPliku(TWyborPliku wybor) { TNarzedzia::UstawWyborPliku(std::move(wybor)); }
  QAction* ActionUzPrzegladaj() const { return akcje_.uzPrzegladaj; }
  QAction* ActionZmienJezyk() const { return akcje_.zmienJezyk; }
  QMenu* MenuUzytkownikow() const { return akcje_.MenuUzytkownikow(); }
  QMenu* MenuZasobnika() const { return akcje_.MenuZasobnika(); }
  QMenuBar* MenuGlowne() const;

  // Shows the window on the current page (restoring it when minimised) and
  // brings the open dialogs to the front: from the notification area, the
  // menu, or a second start of the program.
  void ActionPokazExecute() { zasobnik_->Pokaz(); }
  // Hides the window to the notification area (minimises it without one).
  void ToTray() { zasobnik_->Schowaj(); }
  // Asks, then saves everything and ends the program. True when it ended.
  bool ActionWyjscieExecute();
  // Saves everything without asking (the desktop session is ending).
  void ZapiszWszystko() override;
  // The calendar to today.
  void ActionPokDzisExecute();
  // After the options dialog: saves both configuration files and brings
  // every view up to date.
  void PoZmianieOpcji() {
    opcje::PoZmianie(sesja_.Otwarta(), *this);
    synchronizacja_->PoZmianieOpcji();
  }
  // The year view from the calendar's year (page 7), and its refresh after
  // the options or at midnight.
  void OdswiezRok() override;
  // The application was activated: the queue, the day's texts and the
  // minute timer's alignment are renewed.
  void FormActivate() { harmonogram_->FormActivate(); }

  // Shows page 1 … 7; 0 hides every page and keeps the current one.
  void pokazramke(int strona);
  // Places the page buttons for the left panel's size and the button style.
  void UlozGuziki() override { uklad_->UlozGuziki(); }
  static TUkladGuzikow UkladGuzikow(int szerokosc, int wysokosc, int styl) {
    return TUkladOkna::UkladGuzikow(szerokosc, wysokosc, styl);
  }
  // The trash holds elements (1) or not (0): the trash button's picture.
  void UstawStanKosza(int stan) { uklad_->UstawStanKosza(stan); }
  // The page's window; a page built on demand is built now.
  QWidget* OknoStrony(int strona) const;

  void odswiezzegar() { dzisiaj_->OdswiezZegar(); }
  void odswiezdzisdatalabel() { dzisiaj_->OdswiezDzien(); }
  void odswiezgornypanel() { uklad_->OdswiezPanelGorny(); }
  void odswiezkalendarz();
  void odswiezwszystkieteksty();
  void odswiezlisteuzytkownikow();
  // The occasion of the day from the reminder table.
  void OdswiezOkazje() { dzisiaj_->OdswiezOkazje(); }
  // Every element page from the collections (a profile opened or closed,
  // data loaded from outside the pages).
  void OdswiezStronyElementow();
  // The counts beside the page buttons.
  void OdswiezLiczniki();

  // Whether a left press at that point of the left panel (or of its button
  // area) moves the window: only on the panel's own background, never on a
  // control or a label.
  bool TloPrzesuwaOkno(const QWidget* panel, QPoint punkt) const {
    return uklad_->TloPrzesuwaOkno(panel, punkt);
  }

  // Splitter rules: whole calendar columns and rows.
  static int SzerokoscLewegoPanelu(int proponowana) {
    return TUkladOkna::SzerokoscLewegoPanelu(proponowana);
  }
  static int WysokoscKalendarza(int proponowana) {
    return TUkladOkna::WysokoscKalendarza(proponowana);
  }

  // IWidokSesji
  void PokazBezProfilu() override;
  void ZastosujUstawieniaOkna() override;
  void PokazProfil(const QString& nazwa) override;
  void ZastosujKolorRamek() override;
  void ZapamietajOkno() override;
  void OdswiezListeUzytkownikow() override { odswiezlisteuzytkownikow(); }
  void ZamykanieProfilu() override {
    if (synchronizacja_) synchronizacja_->ProfilZamykany();
  }

  // IWidokHarmonogramu
  void UstawInterwal(int ms) override;
  void TekstKolejki(const QString& tekst) override;
  void PokazOstatnieDostepne() override;
  void Polnoc() override;
  void PoTyknieciu() override;
  void PoAktywacji() override;
  void OdswiezSiatke() override;
  void PokazCzyszczenie(int dni) override;

  // IGospodarzOkien
  QDate WybranyDzien() const override;
  void PrzypomnieniaZmienione(bool zapisz) override;
  void OdswiezListePrzypomnien() override;
  int GodzinaWybranegoWiersza() const override;
  void ZapiszUstawienia() override;
  bool GlowneUkryte() const override { return zasobnik_->Schowane(); }
  void UkryjGlowne() override;
  QWidget* OknoGlowne() const override { return const_cast<TFormGlowny*>(this); }
  void ElementyZmienione() override;
  void KontaktyZmienione() override;
  void ImieninyZmienione() override;
  void ZapomnijOstatnie() override;
  // An alarm's desktop notification was opened.
  void PokazDzien(const QDate& dzien) override;

  // IOknoZasobnika
  void UkryjStrony() override { pokazramke(BrakStrony); }
  void PokazBiezacaStrone() override;

  // IOknoNarzedzi
  void KontaktyZaimportowane() override;
  bool ZastosujJezyk() override;

  // IWidokOpcji
  void PrzeliczKalendarz() override;
  void OdswiezNazwyKontaktow() override;

  // IOknoSynchronizacji
  void PoSynchronizacji(bool przypomnienia, bool kontakty) override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  // Every grid's design widths for the settings' reading.
  static void UstawSzerokosciProjektuSiatek();
  void PolaczAkcje();
  // A dialog of this window waits for an answer: it comes to the front (the
  // notification area's commands reach the program past it, and must not
  // open a second dialog over it, nor end the program under it).
  bool DialogCzeka();
  void UtworzOknaPrzypomnien();
  void UtworzStrony();
  void UstawTytul(const QString& tytul);
  void PoKliknieciuDnia();
  void PoZmianieDnia();
  void PokazUzytkownikow();
  void PokazRokKalendarza();
  // The current page, when it is the list or the year view, from the
  // calendar and the collections.
  void OdswiezBiezacaStrone();
  // Open pop-ups belong to the profile whose table they index: they go
  // without writing anything back when the profile closes.
  void ZamknijOkienka();

  TSesja sesja_;
  TKalendarz kalendarz_;
  bool uruchomiony_ = false;
  bool zakonczony_ = false;
  bool pokazany_ = false;  // shown at least once: its frame is known
  int biezacaStrona_ = StronaPrzypomnien;
  // The current page was chosen while the window was hidden: it is brought
  // up to date when the window is shown.
  bool stronaNieaktualna_ = false;
  QDate dzienKalendarza_;  // today as the calendar last knew it (for midnight)

  TAkcjeOkna akcje_;
  TUkladOkna* uklad_ = nullptr;
  TZasobnikOkna* zasobnik_ = nullptr;
  TDzisiajOkna* dzisiaj_ = nullptr;
  TNaZadanie<TFormUserzy> userzy_;

  // Reminders: the register of open pop-ups, the scheduler and its timers.
  TListaPrzypomnien listaOkienek_;
  platform::TOdtwarzaczQt* dzwiek_ = nullptr;
  std::unique_ptr<TOtwieraczOkienekQt> otwieracz_;
  // Alarms of the desktop style go to the desktop's notifications.
  std::unique_ptr<TOtwieraczZPulpitem> otwieraczPulpitu_;
  std::unique_ptr<THarmonogram> harmonogram_;
  QTimer* coMinutePrzypomnienia_ = nullptr;
  QTimer* tmrPierwszeInformacje_ = nullptr;

  std::unique_ptr<TPoleceniaPrzypomnien> poleceniaPrzypomnien_;
  std::unique_ptr<TNarzedzia> narzedzia_;
  // The passwords' lock in the window: page, idle time, screen lock.
  TBlokadaHasel* blokadaHasel_ = nullptr;
  // The pages and their editors.
  std::unique_ptr<TStronyOkna> strony_;
  TSynchronizacjaWOknie* synchronizacja_ = nullptr;
};
