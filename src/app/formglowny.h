#pragma once
// The organizer's main window: the month calendar and the six page buttons on
// the left, today's panel with the clock and the content area of the pages on
// the right, the menu, the actions, the notification-area icon and the
// curtain shown without a profile.

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSplitter>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/sesja.h"
#include "calendar/kalendarz.h"
#include "controls/nazadanie.h"
#include "controls/transparentpanel.h"
#include "reminders/harmonogram.h"
#include "windows/gospodarz.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QSystemTrayIcon;
class QTimer;
class TFormAdresEdycja;
class TFormAdresy;
class TFormFolderow;
class TFormEdImienin;
class TFormEdycja;
class TFormHasla;
class TFormHaslaEdycja;
class TFormImieniny;
class TFormKosz;
class TFormNotatnik;
class TFormNotkaEdycja;
class TFormPrzOczysc;
class TFormPrzypomnienia;
class TFormUserzy;
class TfrmRok;
class TGuzikStrony;
class TOtwieraczOkienekQt;
class TOtwieraczZPulpitem;
class TPanelDzisiaj;
class TPanelKalendarza;
class TZegar;
namespace platform {
class TOdtwarzaczQt;
}

// A splitter whose dragged position is rounded by a rule (whole calendar
// columns or rows).
class TPodzial : public QSplitter {
  Q_OBJECT

 public:
  explicit TPodzial(Qt::Orientation kierunek, QWidget* parent = nullptr);
  // The size of the first pane for a proposed one.
  std::function<int(int)> zaokraglij;
  // Moves the handle as a drag by the user does.
  void PrzesunDo(int pozycja);
  int RozmiarPierwszego() const;
  void UstawRozmiarPierwszego(int rozmiar);

 private:
  bool wRuchu_ = false;
};

// Where the six page buttons and their count labels go in the left panel.
struct TUkladGuzikow {
  std::array<QRect, 6> guziki;
  std::array<QRect, 6> liczniki;
  bool kafelki = false;
  int odstepObrazu = 0;  // between the picture and the caption of a tile
};

class TFormGlowny : public QMainWindow,
                    public IWidokSesji,
                    public IWidokHarmonogramu,
                    public IGospodarzOkien {
  Q_OBJECT

 public:
  static constexpr const char* kTytulAplikacji = "Velmar's Personal Organizer";

  // The pages of the content area.
  enum TStrona : int {
    BrakStrony = 0,
    StronaPrzypomnien = 1,
    StronaAdresow = 2,
    StronaNotatek = 3,
    StronaHasel = 4,
    StronaImion = 5,
    StronaKosza = 6,
    StronaRoku = 7,
  };

  // `zasobnik`: whether the desktop has a notification area. Without one,
  // closing minimises the window instead of hiding it.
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

  TSesja& Sesja() { return sesja_; }
  TKalendarz& Kalendarz() { return kalendarz_; }
  bool Uruchomiony() const { return uruchomiony_; }
  bool MaZasobnik() const { return zasobnik_ != nullptr; }
  QSystemTrayIcon* Zasobnik() const { return zasobnik_; }
  QWidget* Zaslona() const { return zaslona_; }
  QWidget* PanelLewy() const { return panelLewy_; }
  TPodzial* SplitterSrodkowyPion() const { return splitterSrodkowyPion_; }
  TPodzial* SplitterLewyPoz() const { return splitterLewyPoz_; }
  TPodzial* Splitter1() const { return splitter1_; }
  TGuzikStrony* GuzikStrony(int strona) const;  // 1 … 6
  QLabel* LicznikStrony(int strona) const;      // 1 … 6
  TPanelKalendarza* PanelKalendarza() const { return panelKalendarza_; }
  TPanelDzisiaj* TloPodImieninami() const { return tloPodImieninami_; }
  TZegar* Ozegar() const { return zegar_; }
  TFormUserzy* FormUserzy() const;  // built when first asked for
  TFormPrzypomnienia* FormPrzypomnienia() const { return formPrzypomnienia_; }
  TFormEdycja* FormEdycja() const;  // built when first asked for
  TFormPrzOczysc* FormPrzOczysc() const;  // built when first asked for
  TFormAdresy* FormAdresy() const;  // built when first asked for
  TFormAdresEdycja* FormAdresEdycja() const;  // built when first asked for
  TFormNotatnik* FormNotatnik() const;  // built when first asked for
  TFormNotkaEdycja* FormNotkaEdycja() const;  // built when first asked for
  TFormHasla* FormHasla() const;  // built when first asked for
  TFormHaslaEdycja* FormHaslaEdycja() const;  // built when first asked for
  TFormImieniny* FormImieniny() const;  // built when first asked for
  TFormEdImienin* FormEdImienin() const;  // built when first asked for
  TFormKosz* FormKosz() const { return formKosz_; }
  THarmonogram& Harmonogram() { return *harmonogram_; }
  TListaPrzypomnien& ListaOkienek() { return listaOkienek_; }
  QTimer* CoMinutePrzypomnienia() const { return coMinutePrzypomnienia_; }
  QTimer* TmrPierwszeInformacje() const { return tmrPierwszeInformacje_; }
  int BiezacaStrona() const { return biezacaStrona_; }
  int StanKosza() const { return stanKosza_; }
  const QStringList& DzisiejszeImiona() const { return dzisiejszeImiona_; }
  const QString& TekstOkazji() const { return tekstOkazji_; }

  // Actions of the window; also reached from the menus.
  QAction* ActionPokaz() const { return actPokaz_; }
  QAction* ActionSchowaj() const { return actSchowaj_; }
  QAction* ActionWyjscie() const { return actWyjscie_; }
  QAction* ActionPokDzis() const { return actPokDzis_; }
  QAction* ActionPNowe() const { return actPNowe_; }
  QAction* ActionPNoweSzybkie() const { return actPNoweSzybkie_; }
  QAction* ActionPNoweTray() const { return actPNoweTray_; }
  QAction* ActionPEdycja() const { return actPEdycja_; }
  QAction* ActionPUsun() const { return actPUsun_; }
  QAction* ActionPZduplikuj() const { return actPZduplikuj_; }
  QAction* ActionPWywolaj() const { return actPWywolaj_; }
  QAction* ActionPPokazOstatnie() const { return actPPokazOstatnie_; }
  QAction* ActionPOczysc() const { return actPOczysc_; }
  QAction* ActionDodajSwieta() const { return actDodajSwieta_; }
  QAction* ActionEksportIcs() const { return actEksportIcs_; }
  QAction* ActionImportIcs() const { return actImportIcs_; }
  QAction* ActionEksportVcf() const { return actEksportVcf_; }
  QAction* ActionImportVcf() const { return actImportVcf_; }
  QAction* ActionOpcje() const { return actOpcje_; }
  QAction* ActionPmcAbout() const { return actPmcAbout_; }
  QAction* ActionPmcInfo() const { return actPmcInfo_; }
  QAction* ActionPmcDonate() const { return actPmcDonate_; }
  TfrmRok* FrmRok() const { return frmRok_; }

  // The file dialogs of the import and export commands; tests replace them.
  // `zapis`: a file to write. An empty answer cancels; nullptr restores the
  // desktop's file dialogs.
  using TWyborPliku = std::function<QString(QWidget*, const QString& tytul, const QString& filtr,
                                            const QString& nazwa, bool zapis)>;
  static void UstawWyborPliku(TWyborPliku wybor);
  QAction* ActionUzPrzegladaj() const { return actUzPrzegladaj_; }
  QAction* ActionZmienJezyk() const { return actZmienJezyk_; }
  QMenu* MenuUzytkownikow() const { return menuUzytkownikow_; }
  QMenu* MenuZasobnika() const { return menuZasobnika_; }
  QMenuBar* MenuGlowne() const;

  // Shows the window on the current page (restoring it when minimised) and
  // brings the open dialogs to the front.
  void ActionPokazExecute();
  // Hides the window to the notification area (minimises it without one).
  void ToTray();
  // Asks, then saves everything and ends the program. True when it ended.
  bool ActionWyjscieExecute();
  // Saves everything without asking (the desktop session is ending).
  void ZapiszWszystko();
  // The calendar to today.
  void ActionPokDzisExecute();

  // Reminder commands.
  void ActionPNoweExecute();
  void ActionPNoweSzybkieExecute();
  void ActionPNoweTrayExecute();
  void ActionPEdycjaExecute();
  void ActionPZduplikujExecute();
  void ActionPUsunExecute();
  void ActionPWywolajExecute();
  void ActionPPokazOstatnieExecute();
  void ActionPOczyscExecute();
  void ActionDodajSwietaExecute();
  // Moving reminders and contacts to and from other programs.
  void EksportIcsExecute();
  void ImportIcsExecute();
  void EksportVcfExecute();
  void ImportVcfExecute();
  // The options dialog, then everything its settings touch.
  void ActionOpcjeExecute();
  // After the options dialog: saves both configuration files and brings
  // every view up to date.
  void PoZmianieOpcji();
  // The help windows.
  void ActionPmcAboutExecute();
  void ActionPmcInfoExecute();
  void ActionPmcDonateExecute();
  // The year view from the calendar's year (page 7), and its refresh after
  // the options or at midnight.
  void OdswiezRok();
  // The application was activated: the queue, the day's texts and the
  // minute timer's alignment are renewed.
  void FormActivate();

  // Shows page 1 … 7; 0 hides every page and keeps the current one.
  void pokazramke(int strona);
  // Places the page buttons for the left panel's size and the button style.
  void UlozGuziki();
  static TUkladGuzikow UkladGuzikow(int szerokosc, int wysokosc, int styl);
  // The trash holds elements (1) or not (0): the trash button's picture.
  void UstawStanKosza(int stan);
  // The window of a page, placed in the content area (the list windows).
  void UstawOknoStrony(int strona, QWidget* okno);
  // The page's window; a page built on demand is built now.
  QWidget* OknoStrony(int strona) const;

  void odswiezzegar();
  void odswiezdzisdatalabel();
  void odswiezgornypanel();
  void odswiezkalendarz();
  void odswiezwszystkieteksty();
  void odswiezlisteuzytkownikow();
  // The occasion of the day from the reminder table.
  void OdswiezOkazje();
  // Every element page from the collections (a profile opened or closed,
  // data loaded from outside the pages).
  void OdswiezStronyElementow();
  // The counts beside the page buttons.
  void OdswiezLiczniki();

  // Whether a left press at that point of the left panel (or of its button
  // area) moves the window: only on the panel's own background, never on a
  // control or a label.
  bool TloPrzesuwaOkno(const QWidget* panel, QPoint punkt) const;

  // Splitter rules: whole calendar columns and rows.
  static int SzerokoscLewegoPanelu(int proponowana);
  static int WysokoscKalendarza(int proponowana);

  // IWidokSesji
  void PokazBezProfilu() override;
  void ZastosujUstawieniaOkna() override;
  void PokazProfil(const QString& nazwa) override;
  void ZastosujKolorRamek() override;
  void ZapamietajOkno() override;
  void OdswiezListeUzytkownikow() override { odswiezlisteuzytkownikow(); }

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
  bool GlowneUkryte() const override;
  void UkryjGlowne() override;
  QWidget* OknoGlowne() const override { return const_cast<TFormGlowny*>(this); }
  void ElementyZmienione() override;
  void KontaktyZmienione() override;
  void ImieninyZmienione() override;
  void ZapomnijOstatnie() override;
  // An alarm's desktop notification was opened.
  void PokazDzien(const QDate& dzien) override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* obiekt, QEvent* e) override;

 private:
  void UtworzAkcje();
  void UtworzMenu();
  void UtworzUklad();
  void UtworzZasobnik(bool zasobnik);
  void UstawTytul(const QString& tytul);
  void UstawAkcjeProfilu(bool profil);
  void ZastosujStartZSystemem();
  void RysujTlo(QPainter& p, const QWidget& panel, int przesuniecie) const;
  void PoKliknieciuDnia();
  void PoZmianieDnia();
  void ZmienJezykExecute();
  void OdwiedzStroneExecute();
  void PokazUzytkownikow();
  QColor KolorRamek() const;
  void UtworzOknaPrzypomnien();
  // The address book, notepad, passwords, name days and trash: their
  // editors and pages.
  void UtworzOknaElementow();
  void UmiescOknaElementow();
  // The year view (page 7), and showing it with the calendar's year.
  void UtworzRok();
  void PokazRokKalendarza();
  // The table index of the reminder in the list's selected row, or -1.
  int WybranePrzypomnienie() const;
  // Open pop-ups belong to the profile whose table they index: they go
  // without writing anything back when the profile closes.
  void ZamknijOkienka();
  // Asks for a file to write (title phrase, filter, suggested name) and
  // writes what `tresc` makes; says where it went.
  void Eksportuj(const char* tytul, const QString& filtr, const QString& nazwa,
                 const std::function<std::string()>& tresc);
  // Asks for a file to read and reads it whole; its name, or empty.
  QString WczytajImport(const char* tytul, const QString& filtr, std::string& tresc);

  TSesja sesja_;
  TKalendarz kalendarz_;
  bool uruchomiony_ = false;
  bool zakonczony_ = false;
  bool zmaksymalizowane_ = false;
  bool chowanie_ = false;  // the window itself is minimising (no notification area)
  int biezacaStrona_ = StronaPrzypomnien;
  int stanKosza_ = 0;
  int ostatniaWysokoscGuzika_ = -1;
  QStringList dzisiejszeImiona_;
  QDate dzienKalendarza_;  // today as the calendar last knew it (for midnight)
  QString tekstOkazji_;

  QAction* actPokaz_ = nullptr;
  QAction* actSchowaj_ = nullptr;
  QAction* actWyjscie_ = nullptr;
  QAction* actPNowe_ = nullptr;
  QAction* actPNoweTray_ = nullptr;
  QAction* actPNoweSzybkie_ = nullptr;
  QAction* actNDodajNotatke_ = nullptr;
  QAction* actHDodaj_ = nullptr;
  QAction* actPEdycja_ = nullptr;
  QAction* actPUsun_ = nullptr;
  QAction* actPZduplikuj_ = nullptr;
  QAction* actPWywolaj_ = nullptr;
  QAction* actPPokazOstatnie_ = nullptr;
  QAction* actPOczysc_ = nullptr;
  QAction* actPokDzis_ = nullptr;
  QAction* actWyrzucSmieci_ = nullptr;
  QAction* actDodajSwieta_ = nullptr;
  QAction* actOpcje_ = nullptr;
  TfrmRok* frmRok_ = nullptr;
  QAction* actEksportIcs_ = nullptr;
  QAction* actImportIcs_ = nullptr;
  QAction* actEksportVcf_ = nullptr;
  QAction* actImportVcf_ = nullptr;
  QAction* actZmienJezyk_ = nullptr;
  QAction* actUzZmien_ = nullptr;
  QAction* actUzPrzegladaj_ = nullptr;
  QAction* actPmcAbout_ = nullptr;
  QAction* actPmcDonate_ = nullptr;
  QAction* actPmcInfo_ = nullptr;
  QAction* actPmcOdwiedzStrone_ = nullptr;
  QMenu* menuProgram_ = nullptr;
  QMenu* menuNarzedzia_ = nullptr;
  QMenu* menuUzytkownik_ = nullptr;
  QMenu* menuPomoc_ = nullptr;
  QMenu* menuUzytkownikow_ = nullptr;
  QMenu* menuZasobnika_ = nullptr;
  QSystemTrayIcon* zasobnik_ = nullptr;

  TPodzial* splitterSrodkowyPion_ = nullptr;
  TPodzial* splitterLewyPoz_ = nullptr;
  TPodzial* splitter1_ = nullptr;
  QWidget* panelLewy_ = nullptr;
  TTransparentPanel* tloKalend_ = nullptr;
  TPanelKalendarza* panelKalendarza_ = nullptr;
  TTransparentPanel* tloLewe_ = nullptr;
  std::array<TGuzikStrony*, 6> guziki_{};
  std::array<QLabel*, 6> liczniki_{};
  QStackedWidget* prawa_ = nullptr;  // the curtain or the right side
  QWidget* panelPrawy_ = nullptr;
  QWidget* panelGorny_ = nullptr;
  TPanelDzisiaj* tloPodImieninami_ = nullptr;
  TZegar* zegar_ = nullptr;
  TTransparentPanel* tlo_ = nullptr;
  QStackedWidget* strony_ = nullptr;
  std::array<QPointer<QWidget>, 8> oknaStron_{};
  // The address book, notepad, password and name-day pages are built when
  // first shown or used: until then only their buttons exist.
  void UtworzStroneFolderow(int strona, TFormFolderow& okno);
  std::vector<TFormFolderow*> StronyFolderow() const;  // those built
  std::array<bool, 8> stronaNaZadanie_{};
  TTransparentPanel* zaslona_ = nullptr;
  QWidget* pnlZaslonaGuzik_ = nullptr;
  QLabel* lbZaslonaTekst_ = nullptr;
  QPushButton* btnZaslona_ = nullptr;
  QTimer* sekundnik_ = nullptr;
  TNaZadanie<TFormUserzy> userzy_;

  // Reminders: the register of open pop-ups, the scheduler and its timers,
  // the reminders page and the editors.
  TListaPrzypomnien listaOkienek_;
  platform::TOdtwarzaczQt* dzwiek_ = nullptr;
  std::unique_ptr<TOtwieraczOkienekQt> otwieracz_;
  // Alarms of the desktop style go to the desktop's notifications.
  std::unique_ptr<TOtwieraczZPulpitem> otwieraczPulpitu_;
  std::unique_ptr<THarmonogram> harmonogram_;
  QTimer* coMinutePrzypomnienia_ = nullptr;
  QTimer* tmrPierwszeInformacje_ = nullptr;
  TFormPrzypomnienia* formPrzypomnienia_ = nullptr;
  TNaZadanie<TFormEdycja> formEdycja_;
  TNaZadanie<TFormPrzOczysc> formPrzOczysc_;

  // The element pages and their editors.
  TNaZadanie<TFormEdImienin> formEdImienin_;
  TNaZadanie<TFormAdresEdycja> formAdresEdycja_;
  TNaZadanie<TFormNotkaEdycja> formNotkaEdycja_;
  TNaZadanie<TFormHaslaEdycja> formHaslaEdycja_;
  TNaZadanie<TFormAdresy> formAdresy_;
  TNaZadanie<TFormNotatnik> formNotatnik_;
  TNaZadanie<TFormHasla> formHasla_;
  TNaZadanie<TFormImieniny> formImieniny_;
  TFormKosz* formKosz_ = nullptr;
};
