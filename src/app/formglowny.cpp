#include "app/formglowny.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

#include "calendar/frmdodajokazje.h"
#include "calendar/frmrok.h"
#include "calendar/paneldzisiaj.h"
#include "calendar/panelkalendarza.h"
#include "controls/guzikstrony.h"
#include "controls/ikonyprogramu.h"
#include "controls/obrazy.h"
#include "controls/transparentpanel.h"
#include "controls/velmargrid.h"
#include "controls/zegar.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "lang/tlumaczeniaqt.h"
#include "model/ikony.h"
#include "model/kolekcje.h"
#include "platform/adresy.h"
#include "platform/autostart.h"
#include "platform/dzwiek.h"
#include "platform/foldery.h"
#include "platform/zasoby.h"
#include "platform/zegar.h"
#include "reminders/formprzypomnienie.h"
#include "reminders/wystapienia.h"
#include "storage/ical.h"
#include "storage/imieniny.h"
#include "storage/ksiazka.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "storage/przypomnieniaxml.h"
#include "storage/vcard.h"
#include "windows/formabout.h"
#include "windows/formadresedycja.h"
#include "windows/formadresy.h"
#include "windows/formedimienin.h"
#include "windows/formedycja.h"
#include "windows/formhasla.h"
#include "windows/formhaslaedycja.h"
#include "windows/formimieniny.h"
#include "windows/formkosz.h"
#include "windows/formnotatnik.h"
#include "windows/formnotkaedycja.h"
#include "windows/formjezyk.h"
#include "windows/formprzoczysc.h"
#include "windows/formprzypomnienia.h"
#include "windows/formuserzy.h"
#include "windows/frmopcje.h"

// ---------------------------------------------------------------------------
// Splitter with a rounded position

TPodzial::TPodzial(Qt::Orientation kierunek, QWidget* parent) : QSplitter(kierunek, parent) {
  setChildrenCollapsible(false);
  setHandleWidth(5);
  connect(this, &QSplitter::splitterMoved, this, [this](int pozycja, int indeks) {
    if (wRuchu_ || indeks != 1 || !zaokraglij) return;
    const int cel = zaokraglij(pozycja);
    if (cel == pozycja) return;
    wRuchu_ = true;
    moveSplitter(cel, 1);
    wRuchu_ = false;
  });
}

void TPodzial::PrzesunDo(int pozycja) { moveSplitter(pozycja, 1); }

int TPodzial::RozmiarPierwszego() const {
  const QList<int> s = sizes();
  return s.isEmpty() ? 0 : s.first();
}

void TPodzial::UstawRozmiarPierwszego(int rozmiar) {
  const int razem = orientation() == Qt::Horizontal ? width() : height();
  const int reszta = std::max(1, razem - handleWidth() - rozmiar);
  setSizes({rozmiar, reszta});
}

// ---------------------------------------------------------------------------

namespace {

// Colours of the painted backgrounds (0xRRGGBB).
constexpr QRgb kWnetrzeTla = 0xF1F5FF;
// Text colour of the current page's button (the Windows value 0xF04000).
constexpr int32_t kKolorBiezacejStrony = 0xF04000;

QString DomyslnyWyborPliku(QWidget* rodzic, const QString& tytul, const QString& filtr,
                          const QString& nazwa, bool zapis) {
  // The documents folder where there is one, else the home folder.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  const QString start = nazwa.isEmpty() ? folder : folder + QLatin1Char('/') + nazwa;
  return zapis ? QFileDialog::getSaveFileName(rodzic, tytul, start, filtr)
               : QFileDialog::getOpenFileName(rodzic, tytul, folder, filtr);
}

TFormGlowny::TWyborPliku& WyborPliku() {
  static TFormGlowny::TWyborPliku wybor = DomyslnyWyborPliku;
  return wybor;
}

QString& FolderDanych() {
  static QString folder;
  return folder;
}

TFormGlowny::TWyborJezyka& WyborJezyka() {
  static TFormGlowny::TWyborJezyka wybor = [](QWidget* rodzic) { return PokazWyborJezyka(rodzic); };
  return wybor;
}

// Phrase keys of the page buttons and the hints of their counts.
constexpr const char* kNapisyStron[6] = {"Przypomnienia", "Ksika_adresowa", "Notatnik",
                                         "Hasa",          "Baza_imienin",   "Kosz"};
constexpr const char* kPodpowiedziLicznikow[6] = {"Ilo_przypomnie", "Ilo_osb_w_ksice",
                                                  "Ilo_notatek",    "Ilo_hase",
                                                  "Ilo_imion",      "Ilo_elementw"};

void UstawAkcje(QAction* a, const char* klucz, const char* kluczPodpowiedzi = nullptr) {
  a->setText(Fraza(klucz));
  const QString podpowiedz = Fraza(kluczPodpowiedzi ? kluczPodpowiedzi : klucz);
  a->setToolTip(podpowiedz);
  a->setStatusTip(podpowiedz);
}

}  // namespace

void TFormGlowny::UstawWyborJezyka(TWyborJezyka wybor) { WyborJezyka() = std::move(wybor); }
void TFormGlowny::UstawFolderDanych(const QString& folder) { FolderDanych() = folder; }
void TFormGlowny::UstawWyborPliku(TWyborPliku wybor) {
  WyborPliku() = wybor ? std::move(wybor) : TWyborPliku(DomyslnyWyborPliku);
}

TFormGlowny::TFormGlowny(bool zasobnik, QWidget* parent) : QMainWindow(parent), sesja_(*this) {
  setObjectName(QStringLiteral("TFormGlowny"));
  setWindowTitle(QString::fromLatin1(kTytulAplikacji));
  setWindowIcon(IkonaZPliku(QStringLiteral(":/app/organizer.svg")));
  setMinimumSize(200, 200);
  resize(833, 531);
  QFont f(QStringLiteral("Tahoma"));
  f.setPointSizeF(QApplication::font().pointSizeF());
  setFont(f);

  // Every grid's design widths, before any profile's settings are read:
  // the settings then hold the widths of pages not built yet too.
  UstawSzerokosciProjektu(SiatkaPrzypomnien, TFormPrzypomnienia::SzerokosciProjektu());
  UstawSzerokosciProjektu(SiatkaAdresow, TFormAdresy::SzerokosciProjektu());
  UstawSzerokosciProjektu(SiatkaNotatek, TFormNotatnik::SzerokosciProjektu());
  UstawSzerokosciProjektu(SiatkaHasel, TFormHasla::SzerokosciProjektu());
  UstawSzerokosciProjektu(SiatkaImion, TFormImieniny::SzerokosciProjektu());
  UstawSzerokosciProjektu(SiatkaKosza, TFormKosz::SzerokosciProjektu());

  UtworzAkcje();
  UtworzOknaElementow();
  UtworzMenu();
  UtworzUklad();
  UtworzZasobnik(zasobnik);

  sekundnik_ = new QTimer(this);
  sekundnik_->setInterval(1000);
  connect(sekundnik_, &QTimer::timeout, this, &TFormGlowny::odswiezzegar);

  // The dialogs are built the first time they are needed.
  userzy_.UstawTworzenie([this] {
    auto* okno = new TFormUserzy(sesja_, [this] { odswiezlisteuzytkownikow(); }, this);
    okno->WypelnijListe(ListaProfili(Lokalizacje().FolderUzytkownikow()));
    return okno;
  });
  connect(actUzPrzegladaj_, &QAction::triggered, this, &TFormGlowny::PokazUzytkownikow);

  UtworzOknaPrzypomnien();
  UmiescOknaElementow();
}

void TFormGlowny::UtworzOknaPrzypomnien() {
  dzwiek_ = new platform::TOdtwarzaczQt(this);
  otwieracz_ = std::make_unique<TOtwieraczOkienekQt>(listaOkienek_, *this, *dzwiek_);
  harmonogram_ = std::make_unique<THarmonogram>(listaOkienek_, *otwieracz_, *this);

  // Due alarms: every second until the timer sits on whole minutes, then
  // every minute. It runs for the whole run and does nothing without a profile.
  coMinutePrzypomnienia_ = new QTimer(this);
  coMinutePrzypomnienia_->setTimerType(Qt::PreciseTimer);
  coMinutePrzypomnienia_->setInterval(THarmonogram::kInterwalSekundowy);
  connect(coMinutePrzypomnienia_, &QTimer::timeout, this,
          [this] { harmonogram_->CoMinutePrzypomnieniaTimer(); });
  coMinutePrzypomnienia_->start();
  // The first checks, a few seconds after a profile opens.
  tmrPierwszeInformacje_ = new QTimer(this);
  tmrPierwszeInformacje_->setSingleShot(true);
  connect(tmrPierwszeInformacje_, &QTimer::timeout, this,
          [this] { harmonogram_->tmrPierwszeInformacjeTimer(); });

  formPrzypomnienia_ = new TFormPrzypomnienia(kalendarz_, this);
  formPrzypomnienia_->UstawAkcje(actPNowe_, actPEdycja_, actPUsun_, actPZduplikuj_, actPWywolaj_);
  formPrzypomnienia_->OnSprawdzKolejke = [this](TDateTime od) { harmonogram_->odswiezkolejke(od); };
  UstawOknoStrony(StronaPrzypomnien, formPrzypomnienia_);
  formEdycja_.UstawTworzenie([this] { return new TFormEdycja(*this, this); });
  formPrzOczysc_.UstawTworzenie([this] { return new TFormPrzOczysc(*this, this); });
}

void TFormGlowny::UtworzOknaElementow() {
  formEdImienin_.UstawTworzenie([this] {
    auto* okno = new TFormEdImienin(this);
    if (auto* strona = formImieniny_.Utworzone()) strona->PodlaczEdytor(*okno);
    return okno;
  });
  formAdresEdycja_.UstawTworzenie([this] { return new TFormAdresEdycja(*formEdImienin_, this); });
  formNotkaEdycja_.UstawTworzenie([this] { return new TFormNotkaEdycja(this); });
  formHaslaEdycja_.UstawTworzenie([this] { return new TFormHaslaEdycja(this); });
  formAdresy_.UstawTworzenie([this] {
    auto* okno = new TFormAdresy(
        *this, [this]() -> TFormAdresEdycja& { return *formAdresEdycja_; }, this);
    UtworzStroneFolderow(StronaAdresow, *okno);
    return okno;
  });
  formNotatnik_.UstawTworzenie([this] {
    auto* okno = new TFormNotatnik(
        *this, [this]() -> TFormNotkaEdycja& { return *formNotkaEdycja_; }, this);
    UtworzStroneFolderow(StronaNotatek, *okno);
    return okno;
  });
  formHasla_.UstawTworzenie([this] {
    auto* okno = new TFormHasla(
        *this, [this]() -> TFormHaslaEdycja& { return *formHaslaEdycja_; }, this);
    UtworzStroneFolderow(StronaHasel, *okno);
    return okno;
  });
  formImieniny_.UstawTworzenie([this] {
    auto* okno = new TFormImieniny(
        *this, [this]() -> TFormEdImienin& { return *formEdImienin_; }, this);
    if (auto* edytor = formEdImienin_.Utworzone()) okno->PodlaczEdytor(*edytor);
    UstawOknoStrony(StronaImion, okno);
    okno->UstawDostepnosc(sesja_.Otwarta());
    okno->UstawKolorRamki(KolorRamek());
    okno->OdswiezGdyWidoczna();
    return okno;
  });
  formKosz_ = new TFormKosz(*this, this);
  formKosz_->OnZmiana = [this](int) { OdswiezLiczniki(); };
  // The pages' commands that the menus and the notification area offer;
  // those of the notepad and password pages build their page when used.
  actNDodajNotatke_ = new QAction(IkonaUi("new"), QString(), this);
  actNDodajNotatke_->setEnabled(false);
  connect(actNDodajNotatke_, &QAction::triggered, this,
          [this] { formNotatnik_->ActionNDodajNotatke()->trigger(); });
  actHDodaj_ = new QAction(IkonaUi("new"), QString(), this);
  actHDodaj_->setEnabled(false);
  connect(actHDodaj_, &QAction::triggered, this, [this] { formHasla_->ActionHDodaj()->trigger(); });
  actWyrzucSmieci_ = formKosz_->ActionWyrzucSmieci();
}

void TFormGlowny::UmiescOknaElementow() {
  for (int strona : {StronaAdresow, StronaNotatek, StronaHasel, StronaImion}) {
    stronaNaZadanie_[std::size_t(strona)] = true;
    guziki_[std::size_t(strona - 1)]->setEnabled(true);
  }
  UstawOknoStrony(StronaKosza, formKosz_);
  UtworzRok();
}

void TFormGlowny::OdswiezStronyElementow() {
  const bool profil = sesja_.Otwarta();
  for (TFormFolderow* strona : StronyFolderow()) strona->UstawDostepnosc(profil);
  if (auto* strona = formImieniny_.Utworzone()) strona->UstawDostepnosc(profil);
  // The pages out of sight fill their grids when they are shown.
  for (TFormFolderow* strona : StronyFolderow()) strona->OdswiezGdyWidoczna();
  if (auto* strona = formImieniny_.Utworzone()) strona->OdswiezGdyWidoczna();
  formKosz_->odswiezkosz();
}

TFormUserzy* TFormGlowny::FormUserzy() const { return userzy_.get(); }
TFormEdycja* TFormGlowny::FormEdycja() const { return formEdycja_.get(); }
TFormPrzOczysc* TFormGlowny::FormPrzOczysc() const { return formPrzOczysc_.get(); }
TFormAdresEdycja* TFormGlowny::FormAdresEdycja() const { return formAdresEdycja_.get(); }
TFormNotkaEdycja* TFormGlowny::FormNotkaEdycja() const { return formNotkaEdycja_.get(); }
TFormHaslaEdycja* TFormGlowny::FormHaslaEdycja() const { return formHaslaEdycja_.get(); }
TFormEdImienin* TFormGlowny::FormEdImienin() const { return formEdImienin_.get(); }
TFormAdresy* TFormGlowny::FormAdresy() const { return formAdresy_.get(); }
TFormNotatnik* TFormGlowny::FormNotatnik() const { return formNotatnik_.get(); }
TFormHasla* TFormGlowny::FormHasla() const { return formHasla_.get(); }
TFormImieniny* TFormGlowny::FormImieniny() const { return formImieniny_.get(); }

TFormGlowny::~TFormGlowny() {
  // The pop-ups hold the register; they go first.
  ZamknijOkienka();
}

// ---------------------------------------------------------------------------
// Actions and menus

void TFormGlowny::UtworzAkcje() {
  const auto akcja = [this](const char* ikona, bool dostepna = true) {
    auto* a = new QAction(ikona ? IkonaUi(ikona) : QIcon(), QString(), this);
    a->setEnabled(dostepna);
    return a;
  };
  actPokaz_ = akcja("show-window");
  connect(actPokaz_, &QAction::triggered, this, &TFormGlowny::ActionPokazExecute);
  actSchowaj_ = akcja("hide-window");
  connect(actSchowaj_, &QAction::triggered, this, &TFormGlowny::ToTray);
  actWyjscie_ = akcja("exit");
  actWyjscie_->setShortcut(QKeySequence::Quit);
  actWyjscie_->setMenuRole(QAction::QuitRole);
  connect(actWyjscie_, &QAction::triggered, this, [this] { ActionWyjscieExecute(); });

  // Reminder commands: available while a profile is open (edit, delete,
  // duplicate and call now follow the selected row of the list).
  actPNowe_ = akcja("new", false);
  actPNowe_->setShortcut(QKeySequence::New);
  connect(actPNowe_, &QAction::triggered, this, &TFormGlowny::ActionPNoweExecute);
  actPNoweTray_ = akcja("new", false);
  connect(actPNoweTray_, &QAction::triggered, this, &TFormGlowny::ActionPNoweTrayExecute);
  actPNoweSzybkie_ = akcja("quick-reminder", false);
  actPNoweSzybkie_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
  connect(actPNoweSzybkie_, &QAction::triggered, this, &TFormGlowny::ActionPNoweSzybkieExecute);
  actPEdycja_ = akcja("edit", false);
  connect(actPEdycja_, &QAction::triggered, this, &TFormGlowny::ActionPEdycjaExecute);
  actPUsun_ = akcja("delete", false);
  connect(actPUsun_, &QAction::triggered, this, &TFormGlowny::ActionPUsunExecute);
  actPZduplikuj_ = akcja("duplicate", false);
  connect(actPZduplikuj_, &QAction::triggered, this, &TFormGlowny::ActionPZduplikujExecute);
  actPWywolaj_ = akcja("run-now", false);
  connect(actPWywolaj_, &QAction::triggered, this, &TFormGlowny::ActionPWywolajExecute);
  actPPokazOstatnie_ = akcja("show-last", false);  // only after a batch was shown
  connect(actPPokazOstatnie_, &QAction::triggered, this,
          &TFormGlowny::ActionPPokazOstatnieExecute);
  actPOczysc_ = akcja("clean-up", false);
  connect(actPOczysc_, &QAction::triggered, this, &TFormGlowny::ActionPOczyscExecute);
  actDodajSwieta_ = akcja("add-occasions", false);
  connect(actDodajSwieta_, &QAction::triggered, this, &TFormGlowny::ActionDodajSwietaExecute);
  actEksportIcs_ = akcja("export", false);
  connect(actEksportIcs_, &QAction::triggered, this, &TFormGlowny::EksportIcsExecute);
  actImportIcs_ = akcja("import", false);
  connect(actImportIcs_, &QAction::triggered, this, &TFormGlowny::ImportIcsExecute);
  actEksportVcf_ = akcja("export", false);
  connect(actEksportVcf_, &QAction::triggered, this, &TFormGlowny::EksportVcfExecute);
  actImportVcf_ = akcja("import", false);
  connect(actImportVcf_, &QAction::triggered, this, &TFormGlowny::ImportVcfExecute);

  // The options: the installation's settings can be changed without a
  // profile too.
  actOpcje_ = akcja("options");
  connect(actOpcje_, &QAction::triggered, this, &TFormGlowny::ActionOpcjeExecute);
  // The help windows.
  actPmcAbout_ = akcja("about");
  connect(actPmcAbout_, &QAction::triggered, this, &TFormGlowny::ActionPmcAboutExecute);
  actPmcDonate_ = akcja("donate");
  connect(actPmcDonate_, &QAction::triggered, this, &TFormGlowny::ActionPmcDonateExecute);
  actPmcInfo_ = akcja("info");
  connect(actPmcInfo_, &QAction::triggered, this, &TFormGlowny::ActionPmcInfoExecute);

  actPokDzis_ = akcja("calendar-today", false);
  actPokDzis_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  connect(actPokDzis_, &QAction::triggered, this, &TFormGlowny::ActionPokDzisExecute);
  actZmienJezyk_ = akcja("language");
  connect(actZmienJezyk_, &QAction::triggered, this, &TFormGlowny::ZmienJezykExecute);
  actPmcOdwiedzStrone_ = akcja("web");
  connect(actPmcOdwiedzStrone_, &QAction::triggered, this, &TFormGlowny::OdwiedzStroneExecute);
  // Commands whose address the build does not give are not offered.
  actPmcOdwiedzStrone_->setVisible(!oprogramie::StronaProgramu().isEmpty());
  actPmcDonate_->setVisible(!oprogramie::EmailWsparcia().isEmpty());

  actUzZmien_ = akcja("users");
  actUzPrzegladaj_ = akcja("users");
  addActions({actPokaz_, actSchowaj_, actWyjscie_, actPokDzis_, actPNowe_, actPNoweSzybkie_});
}

void TFormGlowny::UtworzMenu() {
  menuProgram_ = menuBar()->addMenu(QString());
  menuProgram_->addAction(actPokaz_);
  menuProgram_->addAction(actSchowaj_);
  menuProgram_->addSeparator();
  menuProgram_->addAction(actWyjscie_);

  menuNarzedzia_ = menuBar()->addMenu(QString());
  menuNarzedzia_->addAction(actWyrzucSmieci_);
  menuNarzedzia_->addAction(actPOczysc_);
  menuNarzedzia_->addSeparator();
  menuNarzedzia_->addAction(actDodajSwieta_);
  menuNarzedzia_->addSeparator();
  menuNarzedzia_->addAction(actImportIcs_);
  menuNarzedzia_->addAction(actEksportIcs_);
  menuNarzedzia_->addAction(actImportVcf_);
  menuNarzedzia_->addAction(actEksportVcf_);
  menuNarzedzia_->addSeparator();
  menuNarzedzia_->addAction(actZmienJezyk_);
  menuNarzedzia_->addAction(actOpcje_);

  menuUzytkownik_ = menuBar()->addMenu(QString());
  menuUzytkownikow_ = new QMenu(this);
  actUzZmien_->setMenu(menuUzytkownikow_);
  menuUzytkownik_->addAction(actUzZmien_);
  menuUzytkownik_->addAction(actUzPrzegladaj_);

  menuPomoc_ = menuBar()->addMenu(QString());
  menuPomoc_->addAction(actPmcAbout_);
  menuPomoc_->addAction(actPmcDonate_);
  menuPomoc_->addAction(actPmcInfo_);
  menuPomoc_->addAction(actPmcOdwiedzStrone_);

  for (QMenu* m : {menuProgram_, menuNarzedzia_, menuUzytkownik_, menuPomoc_})
    m->setToolTipsVisible(true);
}

QMenuBar* TFormGlowny::MenuGlowne() const { return menuBar(); }

void TFormGlowny::UtworzZasobnik(bool zasobnik) {
  menuZasobnika_ = new QMenu(this);
  menuZasobnika_->addAction(actPNoweTray_);
  menuZasobnika_->addAction(actPNoweSzybkie_);
  menuZasobnika_->addAction(actNDodajNotatke_);
  menuZasobnika_->addAction(actHDodaj_);
  menuZasobnika_->addSeparator();
  menuZasobnika_->addAction(actPPokazOstatnie_);
  menuZasobnika_->addAction(actPokaz_);
  menuZasobnika_->addAction(actSchowaj_);
  menuZasobnika_->addSeparator();
  menuZasobnika_->addAction(actWyjscie_);
  if (!zasobnik) return;
  zasobnik_ = new QSystemTrayIcon(windowIcon(), this);
  zasobnik_->setContextMenu(menuZasobnika_);
  connect(zasobnik_, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason powod) {
            if (powod == QSystemTrayIcon::Trigger || powod == QSystemTrayIcon::DoubleClick)
              ActionPokazExecute();
          });
  zasobnik_->setToolTip(windowTitle());
  zasobnik_->show();
}

// ---------------------------------------------------------------------------
// Layout

void TFormGlowny::UtworzUklad() {
  auto* srodek = new QWidget(this);
  auto* uklad = new QHBoxLayout(srodek);
  uklad->setContentsMargins(3, 3, 3, 3);
  uklad->setSpacing(0);
  setCentralWidget(srodek);

  splitterSrodkowyPion_ = new TPodzial(Qt::Horizontal, srodek);
  splitterSrodkowyPion_->setObjectName(QStringLiteral("SplitterSrodkowyPion"));
  splitterSrodkowyPion_->zaokraglij = &TFormGlowny::SzerokoscLewegoPanelu;
  uklad->addWidget(splitterSrodkowyPion_);

  // Left: the calendar above the page buttons.
  panelLewy_ = new QWidget(splitterSrodkowyPion_);
  panelLewy_->setObjectName(QStringLiteral("PanelLewy"));
  panelLewy_->setMinimumWidth(130);
  auto* ukladLewy = new QVBoxLayout(panelLewy_);
  ukladLewy->setContentsMargins(0, 0, 0, 0);
  splitterLewyPoz_ = new TPodzial(Qt::Vertical, panelLewy_);
  splitterLewyPoz_->setObjectName(QStringLiteral("SplitterLewyPoz"));
  splitterLewyPoz_->zaokraglij = &TFormGlowny::WysokoscKalendarza;
  ukladLewy->addWidget(splitterLewyPoz_);

  tloKalend_ = new TTransparentPanel(splitterLewyPoz_);
  tloKalend_->setObjectName(QStringLiteral("TloKalend"));
  tloKalend_->setMinimumHeight(100);
  tloKalend_->OnPaint = [this](QPainter& p, TTransparentPanel& panel) { RysujTlo(p, panel, 0); };
  auto* ukladKalend = new QVBoxLayout(tloKalend_);
  ukladKalend->setContentsMargins(7, 7, 7, 6);
  panelKalendarza_ = new TPanelKalendarza(kalendarz_, tloKalend_);
  panelKalendarza_->sesjaOtwarta = [this] { return sesja_.Otwarta() && !zaslona_->isVisibleTo(this); };
  panelKalendarza_->UstawAkcjePokazDzisiaj(actPokDzis_);
  ukladKalend->addWidget(panelKalendarza_);
  connect(panelKalendarza_, &TPanelKalendarza::dzienKlikniety, this, &TFormGlowny::PoKliknieciuDnia);
  connect(panelKalendarza_, &TPanelKalendarza::dzienZmieniony, this, &TFormGlowny::PoZmianieDnia);
  connect(panelKalendarza_, &TPanelKalendarza::calyRok, this, [this] {
    if (biezacaStrona_ != StronaRoku) pokazramke(StronaRoku);
  });

  tloLewe_ = new TTransparentPanel(splitterLewyPoz_);
  tloLewe_->setObjectName(QStringLiteral("TloLewe"));
  tloLewe_->setMinimumHeight(100);
  tloLewe_->OnPaint = [this](QPainter& p, TTransparentPanel& panel) { RysujTlo(p, panel, 0); };
  tloLewe_->installEventFilter(this);
  panelLewy_->installEventFilter(this);
  for (int i = 0; i < 6; ++i) {
    auto* g = new TGuzikStrony(tloLewe_);
    g->setObjectName(QStringLiteral("pokramke%1").arg(i + 1));
    connect(g, &QPushButton::clicked, this, [this, i] { pokazramke(i + 1); });
    guziki_[std::size_t(i)] = g;
    auto* l = new QLabel(QStringLiteral("(0)"), tloLewe_);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    liczniki_[std::size_t(i)] = l;
  }
  liczniki_[0]->setObjectName(QStringLiteral("IlePrzypomnien"));
  liczniki_[1]->setObjectName(QStringLiteral("IleAdresow"));
  liczniki_[2]->setObjectName(QStringLiteral("IleNotek"));
  liczniki_[3]->setObjectName(QStringLiteral("IleHasel"));
  liczniki_[4]->setObjectName(QStringLiteral("IleImion"));
  liczniki_[5]->setObjectName(QStringLiteral("IleKosz"));
  splitterLewyPoz_->setStretchFactor(0, 0);
  splitterLewyPoz_->setStretchFactor(1, 1);

  // Right: the curtain, or today's panel above the content area.
  prawa_ = new QStackedWidget(splitterSrodkowyPion_);
  prawa_->setMinimumWidth(130);
  panelPrawy_ = new QWidget(prawa_);
  panelPrawy_->setObjectName(QStringLiteral("PanelPrawy"));
  auto* ukladPrawy = new QVBoxLayout(panelPrawy_);
  ukladPrawy->setContentsMargins(0, 0, 0, 0);
  splitter1_ = new TPodzial(Qt::Vertical, panelPrawy_);
  splitter1_->setObjectName(QStringLiteral("Splitter1"));
  ukladPrawy->addWidget(splitter1_);

  panelGorny_ = new QWidget(splitter1_);
  panelGorny_->setObjectName(QStringLiteral("PanelGorny"));
  panelGorny_->setMinimumHeight(50);
  panelGorny_->setMaximumHeight(150);
  auto* ukladGorny = new QHBoxLayout(panelGorny_);
  ukladGorny->setContentsMargins(0, 0, 0, 0);
  ukladGorny->setSpacing(2);
  tloPodImieninami_ = new TPanelDzisiaj(panelGorny_);
  tloPodImieninami_->setObjectName(QStringLiteral("TloPodImieninami"));
  zegar_ = new TZegar(panelGorny_);
  zegar_->setObjectName(QStringLiteral("ozegar"));
  zegar_->setFixedSize(55, 57);
  ukladGorny->addWidget(tloPodImieninami_, 1);
  ukladGorny->addWidget(zegar_, 0);
  panelGorny_->installEventFilter(this);

  tlo_ = new TTransparentPanel(splitter1_);
  tlo_->setObjectName(QStringLiteral("Tlo"));
  tlo_->setMinimumHeight(50);
  tlo_->OnPaint = [this](QPainter& p, TTransparentPanel& panel) {
    RysujTlo(p, panel, biezacaStrona_ == StronaPrzypomnien ? 41 : 33);
  };
  auto* ukladTla = new QVBoxLayout(tlo_);
  ukladTla->setContentsMargins(5, 5, 5, 5);
  strony_ = new QStackedWidget(tlo_);
  strony_->hide();
  ukladTla->addWidget(strony_);
  splitter1_->setStretchFactor(0, 0);
  splitter1_->setStretchFactor(1, 1);
  connect(splitter1_, &QSplitter::splitterMoved, this, [this] { odswiezgornypanel(); });

  // The curtain covers the window while no profile is open.
  zaslona_ = new TTransparentPanel(prawa_);
  zaslona_->setObjectName(QStringLiteral("zaslona"));
  zaslona_->OnPaint = [this](QPainter& p, TTransparentPanel& panel) { RysujTlo(p, panel, 0); };
  auto* ukladZaslony = new QVBoxLayout(zaslona_);
  pnlZaslonaGuzik_ = new QWidget(zaslona_);
  pnlZaslonaGuzik_->setObjectName(QStringLiteral("pnlZaslonaGuzik"));
  pnlZaslonaGuzik_->setMaximumWidth(440);
  auto* ukladPanelu = new QVBoxLayout(pnlZaslonaGuzik_);
  ukladPanelu->setSpacing(16);
  lbZaslonaTekst_ = new QLabel(pnlZaslonaGuzik_);
  lbZaslonaTekst_->setObjectName(QStringLiteral("lbZaslonaTekst"));
  lbZaslonaTekst_->setAlignment(Qt::AlignCenter);
  lbZaslonaTekst_->setWordWrap(true);
  QFont fz = lbZaslonaTekst_->font();
  fz.setPointSizeF(fz.pointSizeF() * 1.25);
  lbZaslonaTekst_->setFont(fz);
  btnZaslona_ = new QPushButton(pnlZaslonaGuzik_);
  btnZaslona_->setObjectName(QStringLiteral("BitBtn1"));
  btnZaslona_->setIconSize(QSize(24, 24));
  ukladPanelu->addWidget(lbZaslonaTekst_);
  ukladPanelu->addWidget(btnZaslona_, 0, Qt::AlignHCenter);
  auto* wiersz = new QHBoxLayout;
  wiersz->addStretch(1);
  wiersz->addWidget(pnlZaslonaGuzik_, 100);
  wiersz->addStretch(1);
  ukladZaslony->addStretch();
  ukladZaslony->addLayout(wiersz);
  ukladZaslony->addStretch();
  // The button follows its action: caption, picture and availability.
  auto przepiszAkcje = [this] {
    btnZaslona_->setText(actUzPrzegladaj_->text());
    btnZaslona_->setIcon(actUzPrzegladaj_->icon());
    btnZaslona_->setEnabled(actUzPrzegladaj_->isEnabled());
  };
  connect(actUzPrzegladaj_, &QAction::changed, this, przepiszAkcje);
  connect(btnZaslona_, &QPushButton::clicked, actUzPrzegladaj_, &QAction::trigger);
  przepiszAkcje();

  prawa_->addWidget(zaslona_);
  prawa_->addWidget(panelPrawy_);
  prawa_->setCurrentWidget(zaslona_);

  splitterSrodkowyPion_->setStretchFactor(0, 0);
  splitterSrodkowyPion_->setStretchFactor(1, 1);
  splitterSrodkowyPion_->setSizes({Ustawienia().panelLeft_width, 600});
  splitterLewyPoz_->setSizes({Ustawienia().calendar_height, 300});
  splitter1_->setSizes({Ustawienia().paneltop_height, 400});
  UlozGuziki();
}

// A rounded frame in the user's frame colour around the light inside; the
// inside starts `przesuniecie` pixels lower, under a page's header.
void TFormGlowny::RysujTlo(QPainter& p, const QWidget& panel, int przesuniecie) const {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QRectF zewn = QRectF(panel.rect()).adjusted(2, 2, -2, -2);
  p.setBrush(KolorRamek());
  p.drawRoundedRect(zewn, 7, 7);
  QRectF wewn = zewn.adjusted(3, 3, -3, -3);
  wewn.setTop(std::min(wewn.bottom(), wewn.top() + przesuniecie));
  p.setBrush(QColor::fromRgb(kWnetrzeTla));
  p.drawRoundedRect(wewn, 4.5, 4.5);
}

QColor TFormGlowny::KolorRamek() const { return KolorZWindows(Ustawienia().frames); }

int TFormGlowny::SzerokoscLewegoPanelu(int proponowana) { return proponowana / 7 * 7 + 2; }

int TFormGlowny::WysokoscKalendarza(int proponowana) { return proponowana / 6 * 6 - 1; }

TGuzikStrony* TFormGlowny::GuzikStrony(int strona) const {
  return strona >= 1 && strona <= 6 ? guziki_[std::size_t(strona - 1)] : nullptr;
}

QLabel* TFormGlowny::LicznikStrony(int strona) const {
  return strona >= 1 && strona <= 6 ? liczniki_[std::size_t(strona - 1)] : nullptr;
}

TUkladGuzikow TFormGlowny::UkladGuzikow(int w, int h, int styl) {
  TUkladGuzikow u;
  if (styl != 1) {
    const int szer = std::max(1, w - 85), wys = std::max(1, (h - 48) / 6);
    for (int i = 0; i < 6; ++i) {
      const int gora = 14 + i * (wys + 4);
      u.guziki[std::size_t(i)] = QRect(16, gora, szer, wys);
      u.liczniki[std::size_t(i)] = QRect(16 + szer + 5, gora, 48, wys);
    }
    return u;
  }
  u.kafelki = true;
  const int c = w < h ? 2 : 3, r = 6 / c;
  const int szer = std::max(1, (w - 32 - c * 4 + 4) / c);
  const int wys = std::max(1, (h - 32 - r * 22 + 4) / r);
  for (int i = 0; i < 6; ++i) {
    const int lewo = 16 + (i % c) * (szer + 4), gora = 16 + (i / c) * (wys + 4 + 16 + 2);
    u.guziki[std::size_t(i)] = QRect(lewo, gora, szer, wys);
    u.liczniki[std::size_t(i)] = QRect(lewo, gora + wys + 2, szer, 16);
  }
  return u;
}

void TFormGlowny::UlozGuziki() {
  const TUkladGuzikow u = UkladGuzikow(tloLewe_->width(), tloLewe_->height(), Ustawienia().main_buttons_type);
  const int wysokosc = u.guziki[0].height();
  for (int i = 0; i < 6; ++i) {
    TGuzikStrony* g = guziki_[std::size_t(i)];
    g->setGeometry(u.guziki[std::size_t(i)]);
    const int obraz = wysokosc < 64 ? 32 : 64;
    g->UstawKafelek(u.kafelki, u.kafelki ? std::clamp((wysokosc - obraz) / 10, 0, 8) : 0);
    liczniki_[std::size_t(i)]->setGeometry(u.liczniki[std::size_t(i)]);
    liczniki_[std::size_t(i)]->setAlignment(u.kafelki ? Qt::AlignHCenter | Qt::AlignTop
                                                       : Qt::AlignRight | Qt::AlignVCenter);
  }
  // Pictures are picked again only when the height changed.
  if (wysokosc != ostatniaWysokoscGuzika_) {
    ostatniaWysokoscGuzika_ = wysokosc;
    const TListaObrazow& lista = wysokosc < 64 ? IkonyPanelLewy32() : IkonyPanelLewy64();
    for (int i = 0; i < 5; ++i) guziki_[std::size_t(i)]->UstawObraz(&lista, i);
    guziki_[5]->UstawObraz(&lista, 5 + stanKosza_);
  }
}

void TFormGlowny::UstawStanKosza(int stan) {
  stanKosza_ = stan ? 1 : 0;
  guziki_[5]->UstawObraz(guziki_[5]->Lista(), 5 + stanKosza_);
}

bool TFormGlowny::TloPrzesuwaOkno(const QWidget* panel, QPoint punkt) const {
  return (panel == tloLewe_ || panel == panelLewy_) && panel->rect().contains(punkt) &&
         panel->childAt(punkt) == nullptr;
}

bool TFormGlowny::eventFilter(QObject* obiekt, QEvent* e) {
  if (obiekt == tloLewe_ && e->type() == QEvent::Resize) UlozGuziki();
  if (obiekt == panelGorny_ && e->type() == QEvent::Resize) odswiezgornypanel();
  // A press on the left panel's own background moves the window. A press
  // that a control let pass (the calendar, a label) reaches the panel too:
  // that one never starts a move.
  if ((obiekt == tloLewe_ || obiekt == panelLewy_) && e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::LeftButton &&
        TloPrzesuwaOkno(static_cast<QWidget*>(obiekt), m->position().toPoint()) && windowHandle() &&
        windowHandle()->startSystemMove())
      return true;
  }
  return QMainWindow::eventFilter(obiekt, e);
}

// ---------------------------------------------------------------------------
// Start

bool TFormGlowny::start() {
  const QString folderProgramu = platform::FolderProgramu();
  const QString folderDanych =
      FolderDanych().isEmpty() ? platform::FolderDanychProgramu() : FolderDanych();

  // Locations and the installation's settings come before any language.
  Lokalizacje().WczytajLokalizacje(platform::TFolderyXdg(), folderProgramu);
  WczytajKonfiguracje();
  UstawFolderJezykow(folderDanych + QStringLiteral("Lng/"));

  if (KonfiguracjaGlowna().show_language_selection) {
    const bool widoczne = isVisible();
    if (widoczne) hide();
    // The chooser also ends when the program is asked to end meanwhile.
    if (!WyborJezyka()(this) || zakonczony_) return false;
    if (widoczne) show();
  }

  // The chosen language, else another; without any there is nothing to show.
  if (!WczytajJezykPrzyStarcie(QString::fromStdString(KonfiguracjaGlowna().selected_language)))
    return false;
  // Qt's own dialogs and buttons speak the same language.
  ZaladujTlumaczeniaQt(ZaladowanyJezyk());
  odswiezwszystkieteksty();

  ZastosujStartZSystemem();

  QDir().mkpath(Lokalizacje().FolderUzytkownikow());
  ListaIkon().ZbudujListeIkon(folderDanych + QStringLiteral("Icons"),
                              Lokalizacje().FolderGlowny() + QStringLiteral("IconThumbs"),
                              &ObrazyIkon());
  odswiezlisteuzytkownikow();

  const QString ostatni = QString::fromStdString(KonfiguracjaGlowna().last_username);
  if (!ostatni.isEmpty()) {
    sesja_.UstawProfil(ostatni);
    sesja_.userstart();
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

void TFormGlowny::ZastosujStartZSystemem() {
  platform::TAutostart autostart;
  const QString blad =
      autostart.Zastosuj(KonfiguracjaGlowna().start_with_windows, platform::SciezkaProgramu());
  if (!blad.isEmpty()) Komunikat(komunikat::Blad, blad);
}

// ---------------------------------------------------------------------------
// Texts

void TFormGlowny::odswiezwszystkieteksty() {
  menuProgram_->setTitle(Fraza("Program"));
  menuNarzedzia_->setTitle(Fraza("Narzedzia"));
  menuUzytkownik_->setTitle(Fraza("Uytkownik"));
  menuPomoc_->setTitle(Fraza("Pomoc"));
  UstawAkcje(actPokaz_, "Poka_organizer");
  UstawAkcje(actSchowaj_, "Schowaj_organizer_do_traya");
  UstawAkcje(actWyjscie_, "Wyjcie");
  UstawAkcje(actPNowe_, "Nowe_przypomnienie");
  UstawAkcje(actPNoweTray_, "Nowe_przypomnienie");
  UstawAkcje(actPNoweSzybkie_, "remd_new_quick_reminder");
  UstawAkcje(actPPokazOstatnie_, "remd_show_last");
  UstawAkcje(actPEdycja_, "Edytuj_przypomnienie");
  UstawAkcje(actPUsun_, "Usu_przypomnienie");
  UstawAkcje(actPZduplikuj_, "zduplikuj_przyp");
  UstawAkcje(actPWywolaj_, "Testuj_przypomnienie");
  UstawAkcje(actPOczysc_, "Oczy_przypomnienia");
  UstawAkcje(actPokDzis_, "Poka_dzisiaj");
  UstawAkcje(actDodajSwieta_, "Dodaj_okazje_i_swieta");
  UstawAkcje(actImportIcs_, "Import_ics", "Import_ics_hint");
  UstawAkcje(actEksportIcs_, "Eksport_ics", "Eksport_ics_hint");
  UstawAkcje(actImportVcf_, "Import_vcf", "Import_vcf_hint");
  UstawAkcje(actEksportVcf_, "Eksport_vcf", "Eksport_vcf_hint");
  UstawAkcje(actOpcje_, "Opcje");
  UstawAkcje(actZmienJezyk_, "Zmien_jezyk");
  UstawAkcje(actUzZmien_, "Zmie_uytkownika");
  UstawAkcje(actUzPrzegladaj_, "Przegldaj_uytkownikw");
  UstawAkcje(actPmcAbout_, "O_programie");
  UstawAkcje(actPmcInfo_, "Inf_title");
  UstawAkcje(actPmcDonate_, "Don_title");
  UstawAkcje(actPmcOdwiedzStrone_, "Visit_site");
  lbZaslonaTekst_->setText(Fraza("Stwrz_nowego_uytkownika_lub_wybierz_is"));
  for (int i = 0; i < 6; ++i) {
    guziki_[std::size_t(i)]->setText(Fraza(kNapisyStron[i]));
    guziki_[std::size_t(i)]->setToolTip(Fraza(kNapisyStron[i]));
    liczniki_[std::size_t(i)]->setToolTip(Fraza(kPodpowiedziLicznikow[i]));
  }
  panelKalendarza_->OdswiezTeksty();
  if (auto* o = userzy_.Utworzone()) o->odswiezwszystkieteksty();
  formPrzypomnienia_->odswiezwszystkieteksty();
  if (auto* o = formEdycja_.Utworzone()) o->odswiezwszystkieteksty();
  if (auto* o = formPrzOczysc_.Utworzone()) o->odswiezwszystkieteksty();
  if (auto* o = formAdresy_.Utworzone()) o->odswiezwszystkieteksty();
  if (auto* o = formAdresEdycja_.Utworzone()) o->odswiezwszystkieteksty();
  if (auto* o = formNotatnik_.Utworzone()) o->odswiezwszystkieteksty();
  actNDodajNotatke_->setText(Fraza("Dodaj_notatk"));
  if (auto* o = formNotkaEdycja_.Utworzone()) o->odswiezwszystkieteksty();
  if (auto* o = formHasla_.Utworzone()) o->odswiezwszystkieteksty();
  actHDodaj_->setText(Fraza("Dodaj_haso"));
  if (auto* o = formHaslaEdycja_.Utworzone()) o->odswiezwszystkieteksty();
  if (auto* o = formImieniny_.Utworzone()) o->odswiezwszystkieteksty();
  if (auto* o = formEdImienin_.Utworzone()) o->odswiezwszystkieteksty();
  formKosz_->odswiezwszystkieteksty();
  frmRok_->odswiezwszystkieteksty();
  if (zasobnik_) zasobnik_->setToolTip(windowTitle());
}

void TFormGlowny::odswiezlisteuzytkownikow() {
  menuUzytkownikow_->clear();
  const QStringList profile = ListaProfili(Lokalizacje().FolderUzytkownikow());
  if (auto* o = userzy_.Utworzone()) o->WypelnijListe(profile);
  for (const QString& nazwa : profile) {
    const bool biezacy = sesja_.Otwarta() && nazwa == sesja_.Profil();
    QAction* a = menuUzytkownikow_->addAction(IkonaUi(biezacy ? "user-current" : "user"), nazwa);
    connect(a, &QAction::triggered, this, [this, nazwa] { sesja_.PrzelaczUzytkownika(nazwa); });
  }
  actUzZmien_->setEnabled(!profile.isEmpty());
}

void TFormGlowny::UstawTytul(const QString& tytul) {
  setWindowTitle(tytul);
  if (zasobnik_) zasobnik_->setToolTip(tytul);
}

// ---------------------------------------------------------------------------
// Session

void TFormGlowny::PokazBezProfilu() {
  tmrPierwszeInformacje_->stop();
  harmonogram_->ProfilZamkniety();
  ZamknijOkienka();
  UstawAkcjeProfilu(false);
  // Those that follow a selection or the trash come back with their pages.
  for (QAction* a : {actPEdycja_, actPUsun_, actPZduplikuj_, actPWywolaj_, actPPokazOstatnie_})
    a->setEnabled(false);
  pokazramke(BrakStrony);
  prawa_->setCurrentWidget(zaslona_);
  panelLewy_->hide();
  UstawTytul(QString::fromLatin1(kTytulAplikacji) + Fraza("_brak_uytkownika"));
  OdswiezStronyElementow();
  actWyrzucSmieci_->setEnabled(false);
  formKosz_->ActionKPrzywroc()->setEnabled(false);
}

// The commands that need a profile and nothing else: one switch for the
// menus, the notification area and their shortcuts.
void TFormGlowny::UstawAkcjeProfilu(bool profil) {
  for (QAction* a : {actPNowe_, actPNoweTray_, actPNoweSzybkie_, actPOczysc_, actDodajSwieta_,
                     actImportIcs_, actEksportIcs_, actImportVcf_, actEksportVcf_, actPokDzis_,
                     actNDodajNotatke_, actHDodaj_})
    a->setEnabled(profil);
}

void TFormGlowny::PokazProfil(const QString& nazwa) {
  UstawTytul(QString::fromLatin1(kTytulAplikacji) + QStringLiteral(" [") + nazwa + QStringLiteral("]"));
  odswiezgornypanel();  // redraws the clock too
  // The calendar moves to today and counts the new profile's entries once;
  // the day's occasion and names follow.
  kalendarz_.Dzisiaj();
  kalendarz_.Przelicz();
  dzienKalendarza_ = Zegar().Dzis();
  OdswiezOkazje();
  odswiezdzisdatalabel();
  OdswiezLiczniki();
  prawa_->setCurrentWidget(panelPrawy_);
  panelLewy_->show();
  biezacaStrona_ = std::clamp(Ustawienia().selected_page, 1, 7);
  pokazramke(biezacaStrona_);
  odswiezkalendarz();

  // Reminders: the editor's layout of a session start, the day's list, the
  // queue from now, and the first checks after the user's delay.
  ZamknijOkienka();
  UstawAkcjeProfilu(true);
  if (auto* o = formEdycja_.Utworzone()) o->UstawPoczatkowyUklad();
  if (auto* o = formAdresEdycja_.Utworzone()) o->UstawPoczatkowyUklad();
  if (auto* o = formNotkaEdycja_.Utworzone()) o->UstawPoczatkowyUklad();
  if (auto* o = formHaslaEdycja_.Utworzone()) o->UstawPoczatkowyUklad();
  harmonogram_->ProfilOtwarty();
  // The list page rebuilt its rows as it was shown.
  if (biezacaStrona_ != StronaPrzypomnien) formPrzypomnienia_->odswiez();
  OdswiezStronyElementow();
  tmrPierwszeInformacje_->start(
      std::clamp(KonfiguracjaGlowna().first_reminders_delay, 1, 120) * 1000);
}

// The stored rectangle: left and top of the window's frame, and the size of
// its inside, so that a window put back lands where it was under any
// window manager.
void TFormGlowny::ZastosujUstawieniaOkna() {
  const auto& u = Ustawienia();
  zmaksymalizowane_ = u.maximized;
  const QSize rozmiar(u.right - u.left, u.bottom - u.top);
  if (rozmiar.width() >= minimumWidth() && rozmiar.height() >= minimumHeight()) {
    resize(rozmiar);
    // Only onto a screen that exists now.
    if (QGuiApplication::screenAt(QPoint(u.left + 20, u.top + 20))) move(u.left, u.top);
  }
  if (isVisible()) {
    if (zmaksymalizowane_) showMaximized();
    else showNormal();
  }
  splitterSrodkowyPion_->UstawRozmiarPierwszego(
      SzerokoscLewegoPanelu(std::max(130, u.panelLeft_width)));
  splitterLewyPoz_->UstawRozmiarPierwszego(std::max(100, u.calendar_height));
  splitter1_->UstawRozmiarPierwszego(std::clamp(u.paneltop_height, 50, 150));
  UlozGuziki();
}

void TFormGlowny::ZapamietajOkno() {
  auto& u = Ustawienia();
  if (panelLewy_->isVisibleTo(this)) {
    u.panelLeft_width = splitterSrodkowyPion_->RozmiarPierwszego();
    u.calendar_height = splitterLewyPoz_->RozmiarPierwszego();
    u.paneltop_height = splitter1_->RozmiarPierwszego();
  }
  if (biezacaStrona_ >= 1 && biezacaStrona_ <= 7) u.selected_page = biezacaStrona_;
  u.maximized = zmaksymalizowane_;
  if (!isVisible() || isMaximized() || isMinimized()) return;
  const QPoint lewyGorny = frameGeometry().topLeft();
  u.left = lewyGorny.x();
  u.top = lewyGorny.y();
  u.right = u.left + width();
  u.bottom = u.top + height();
}

void TFormGlowny::ZastosujKolorRamek() {
  const QColor kolor = KolorRamek();
  tloPodImieninami_->UstawKolorRamki(kolor);
  zegar_->UstawKolory(palette().color(QPalette::Window), kolor);
  // The pages' tool bars lie on the frame: their texts follow its colour.
  for (TFormFolderow* strona : StronyFolderow()) strona->UstawKolorRamki(kolor);
  if (auto* strona = formImieniny_.Utworzone()) strona->UstawKolorRamki(kolor);
  formKosz_->UstawKolorRamki(kolor);
  if (frmRok_) frmRok_->UstawKolorRamki(kolor);
  update();
  for (QWidget* w : {static_cast<QWidget*>(tlo_), static_cast<QWidget*>(tloLewe_),
                     static_cast<QWidget*>(tloKalend_), static_cast<QWidget*>(zaslona_)})
    w->update();
}

// ---------------------------------------------------------------------------
// Pages

void TFormGlowny::UstawOknoStrony(int strona, QWidget* okno) {
  if (strona < 1 || strona > 7) return;
  oknaStron_[std::size_t(strona)] = okno;
  strony_->addWidget(okno);
  if (strona <= 6) guziki_[std::size_t(strona - 1)]->setEnabled(true);
}

QWidget* TFormGlowny::OknoStrony(int strona) const {
  if (strona < 1 || strona > 7) return nullptr;
  if (!oknaStron_[std::size_t(strona)] && stronaNaZadanie_[std::size_t(strona)]) {
    switch (strona) {
      case StronaAdresow: return formAdresy_.get();
      case StronaNotatek: return formNotatnik_.get();
      case StronaHasel: return formHasla_.get();
      case StronaImion: return formImieniny_.get();
      default: break;
    }
  }
  return oknaStron_[std::size_t(strona)].data();
}

void TFormGlowny::UtworzStroneFolderow(int strona, TFormFolderow& okno) {
  UstawOknoStrony(strona, &okno);
  okno.UstawDostepnosc(sesja_.Otwarta());
  okno.UstawKolorRamki(KolorRamek());
  okno.OdswiezGdyWidoczna();
}

std::vector<TFormFolderow*> TFormGlowny::StronyFolderow() const {
  std::vector<TFormFolderow*> strony;
  if (auto* s = formAdresy_.Utworzone()) strony.push_back(s);
  if (auto* s = formNotatnik_.Utworzone()) strony.push_back(s);
  if (auto* s = formHasla_.Utworzone()) strony.push_back(s);
  return strony;
}

void TFormGlowny::pokazramke(int strona) {
  for (TGuzikStrony* g : guziki_) g->UstawKolorTekstu(Qt::black);
  const auto jest = [this](int i) {
    return oknaStron_[std::size_t(i)] != nullptr || stronaNaZadanie_[std::size_t(i)];
  };
  for (int i = 1; i <= 6; ++i) guziki_[std::size_t(i - 1)]->setEnabled(jest(i));
  panelKalendarza_->btnCalyRok()->setEnabled(jest(StronaRoku));
  if (strona >= 1 && strona <= 7) {
    biezacaStrona_ = strona;
    if (strona <= 6) guziki_[std::size_t(strona - 1)]->UstawKolorTekstu(KolorZWindows(kKolorBiezacejStrony));
  }
  QWidget* okno = strona > 0 ? OknoStrony(strona) : nullptr;
  if (okno && strona == StronaRoku) PokazRokKalendarza();
  // The list may have been left on another day (or before a change).
  if (okno && strona == StronaPrzypomnien) formPrzypomnienia_->odswiez();
  if (okno) strony_->setCurrentWidget(okno);
  strony_->setVisible(okno != nullptr);
  // The keys of the page work at once.
  if (okno && isVisible()) okno->setFocus();
  tlo_->update();
}

// ---------------------------------------------------------------------------
// Calendar, today's panel and clock

void TFormGlowny::odswiezkalendarz() { panelKalendarza_->odswiezkalendarz(); }

void TFormGlowny::PoKliknieciuDnia() {
  // Shows the day's reminders: the list when it is on screen, else its page
  // (which rebuilds the list as it comes).
  if (oknaStron_[StronaPrzypomnien] && biezacaStrona_ != StronaPrzypomnien)
    pokazramke(StronaPrzypomnien);
  else
    PoZmianieDnia();
}

// The list always shows the calendar's selected day, however it changed.
void TFormGlowny::PoZmianieDnia() { formPrzypomnienia_->odswiez(); }

void TFormGlowny::ActionPokDzisExecute() {
  if (!sesja_.Otwarta()) return;
  panelKalendarza_->PokazDzisiaj();
}

void TFormGlowny::OdswiezOkazje() {
  tekstOkazji_ = QString::fromStdString(DzisiejszaOkazja());
  tloPodImieninami_->UstawOkazje(tekstOkazji_);
}

void TFormGlowny::odswiezdzisdatalabel() {
  const QDate dzis = Zegar().Dzis();
  dzisiejszeImiona_.clear();
  for (const TImie& imie : Imieniny().Wpisy())
    for (const TDzienImienin& d : imie.dates)
      if (d.dzien == dzis.day() && d.miesiac == dzis.month())
        dzisiejszeImiona_.append(QString::fromStdString(imie.name));
  tloPodImieninami_->UstawDzien(dzis);
  tloPodImieninami_->UstawImiona(dzisiejszeImiona_);
}

void TFormGlowny::odswiezgornypanel() {
  // The clock is a square of the top panel's height.
  const int bok = std::max(20, panelGorny_->height());
  if (zegar_->width() != bok) zegar_->setFixedSize(bok, bok);
  odswiezzegar();
}

void TFormGlowny::odswiezzegar() {
  const TDateTime teraz = Zegar().Teraz();
  const QTime czas = dt::Czas(teraz);
  // Twice a day the day's texts are brought up to date (after midnight and
  // at noon, in case the machine slept over midnight).
  const int s = czas.msecsSinceStartOfDay() / 1000;
  if (sesja_.Otwarta() && (s <= 2 || (s >= 12 * 3600 && s <= 12 * 3600 + 2))) {
    OdswiezOkazje();
    odswiezdzisdatalabel();
    odswiezkalendarz();
  }
  zegar_->UstawCzas(czas);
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
  liczniki_[0]->setText(QStringLiteral("(%1/%2)").arg(zwyklych).arg(okazji));
  for (int i = 1; i < 6; ++i)
    liczniki_[std::size_t(i)]->setText(QStringLiteral("(%1)").arg(liczby[i]));
  UstawStanKosza(usunietych > 0 ? 1 : 0);
}

// ---------------------------------------------------------------------------
// Reminders

int TFormGlowny::WybranePrzypomnienie() const {
  const TWierszDnia* w = formPrzypomnienia_->WybranyWiersz();
  if (w == nullptr || w->rodzaj != WierszPrzypomnienia || !Przypomnienia().Poprawny(w->indeks))
    return -1;
  return w->indeks;
}

void TFormGlowny::ActionPNoweExecute() {
  if (sesja_.Otwarta()) formEdycja_->NowePrzypomnienie(-1, false);
}

void TFormGlowny::ActionPNoweSzybkieExecute() {
  if (sesja_.Otwarta()) formEdycja_->NowePrzypomnienie(0, true);
}

void TFormGlowny::ActionPNoweTrayExecute() {
  if (sesja_.Otwarta()) formEdycja_->NowePrzypomnienie(0, false);
}

void TFormGlowny::ActionPEdycjaExecute() {
  const TWierszDnia* w = formPrzypomnienia_->WybranyWiersz();
  if (w == nullptr) return;
  if (w->rodzaj == WierszPrzypomnienia && Przypomnienia().Poprawny(w->indeks))
    formEdycja_->EdytujPrzypomnienie(w->indeks);
  else if (w->rodzaj == WierszKontaktu)
    formAdresy_->EdytujKontakt(w->indeks);
}

void TFormGlowny::ActionPZduplikujExecute() {
  const int i = WybranePrzypomnienie();
  if (i < 0) return;
  Przypomnienia().Zduplikuj(i);
  PrzypomnieniaZmienione(true);
}

void TFormGlowny::ActionPUsunExecute() {
  // The list asks (for a series: this occurrence or all) and deletes.
  if (formPrzypomnienia_->UsunWybrany()) PrzypomnieniaZmienione(true);
}

void TFormGlowny::ActionPWywolajExecute() {
  const int i = WybranePrzypomnienie();
  if (i >= 0) harmonogram_->ActionPWywolajExecute(i, WybranyDzien());
}

void TFormGlowny::ActionPPokazOstatnieExecute() {
  if (sesja_.Otwarta()) harmonogram_->ActionPPokazOstatnieExecute();
}

void TFormGlowny::ActionPOczyscExecute() {
  if (sesja_.Otwarta()) formPrzOczysc_->PokazNormalnie();
}

void TFormGlowny::ActionDodajSwietaExecute() {
  if (!sesja_.Otwarta()) return;
  TfrmDodajOkazje okno(*this, this);
  okno.exec();
}

void TFormGlowny::FormActivate() { harmonogram_->FormActivate(); }

// ---------------------------------------------------------------------------
// iCalendar and vCard

namespace {
const QString kFiltrIcs = QStringLiteral("iCalendar (*.ics *.ical *.ifb *.icalendar)");
const QString kFiltrVcf = QStringLiteral("vCard (*.vcf *.vcard)");

// A menu caption as a window title: without the ellipsis that says a
// dialog follows.
QString TytulOkna(const char* klucz) {
  QString t = Fraza(klucz);
  while (t.endsWith(QChar(0x2026)) || t.endsWith(QLatin1Char('.'))) t.chop(1);
  return t.trimmed();
}
}  // namespace

void TFormGlowny::EksportIcsExecute() {
  if (!sesja_.Otwarta()) return;
  const int odp = KomunikatZPrzyciskami(komunikat::Pytanie, Fraza("Eksport_ics_urodziny"), QString(),
                                        {komunikat::Tak, komunikat::Nie, komunikat::Anuluj});
  if (odp != komunikat::Tak && odp != komunikat::Nie) return;
  ical::TOpcjeEksportu opcje;
  opcje.zUrodzinami = odp == komunikat::Tak;
  Eksportuj("Eksport_ics", kFiltrIcs, QStringLiteral("organizer.ics"),
            [&opcje] { return ical::Eksportuj(Przypomnienia(), &Kontakty(), opcje); });
}

void TFormGlowny::ImportIcsExecute() {
  if (!sesja_.Otwarta()) return;
  std::string tresc;
  const QString plik = WczytajImport("Import_ics", kFiltrIcs, tresc);
  if (plik.isEmpty()) return;
  ical::TPodsumowanie podsumowanie;
  QString blad;
  if (!ical::Importuj(tresc, Przypomnienia(), podsumowanie, &blad)) {
    BladOdczytuPliku(QDir::toNativeSeparators(plik) + QStringLiteral("\r\n") + blad);
    return;
  }
  if (podsumowanie.zaimportowane > 0) PrzypomnieniaZmienione(true);
  Komunikat(komunikat::Informacja, ical::TekstPodsumowania(podsumowanie));
}

void TFormGlowny::EksportVcfExecute() {
  if (!sesja_.Otwarta()) return;
  Eksportuj("Eksport_vcf", kFiltrVcf, QStringLiteral("contacts.vcf"),
            [] { return vcard::Eksportuj(Kontakty()); });
}

void TFormGlowny::Eksportuj(const char* tytul, const QString& filtr, const QString& nazwa,
                            const std::function<std::string()>& tresc) {
  const QString plik = WyborPliku()(this, TytulOkna(tytul), filtr, nazwa, true);
  if (plik.isEmpty() || !ZapiszPlikEksportu(plik, tresc())) return;
  Komunikat(komunikat::Informacja,
            Fraza("Eksport_zapisano").replace(QStringLiteral("%s"), QDir::toNativeSeparators(plik)));
}

QString TFormGlowny::WczytajImport(const char* tytul, const QString& filtr, std::string& tresc) {
  const QString plik = WyborPliku()(this, TytulOkna(tytul), filtr, QString(), false);
  return !plik.isEmpty() && CzytajPlikImportu(plik, tresc) ? plik : QString();
}

void TFormGlowny::ImportVcfExecute() {
  if (!sesja_.Otwarta()) return;
  std::string tresc;
  const QString plik = WczytajImport("Import_vcf", kFiltrVcf, tresc);
  if (plik.isEmpty()) return;
  // The folder for the new contacts, shown as a tree.
  const TListaFolderow& drzewo = Kontakty().folders;
  QStringList nazwy;
  for (int i = 0; i < drzewo.Count(); ++i) {
    const TFolderObj* f = drzewo.FolderNr(i);
    nazwy << QString(f->Poziom() * 4, QLatin1Char(' ')) + QString::fromStdString(f->name);
  }
  bool ok = false;
  const QString wybrany = QInputDialog::getItem(this, TytulOkna("Import_vcf"), Fraza("Import_vcf_folder"),
                                                nazwy, 0, false, &ok);
  if (!ok) return;
  const int32_t folder = drzewo.FolderNr(std::max<qsizetype>(0, nazwy.indexOf(wybrany)))->id;
  vcard::TPodsumowanie podsumowanie;
  QString blad;
  if (!vcard::Importuj(tresc, Kontakty(), folder, podsumowanie, &blad)) {
    BladOdczytuPliku(QDir::toNativeSeparators(plik) + QStringLiteral("\r\n") + blad);
    return;
  }
  if (podsumowanie.zaimportowane > 0) {
    ZapiszKsiazke();
    if (auto* strona = formAdresy_.Utworzone()) strona->odswiez(true);
    KontaktyZmienione();
    OdswiezLiczniki();
  }
  Komunikat(komunikat::Informacja, vcard::TekstPodsumowania(podsumowanie));
}

void TFormGlowny::ZamknijOkienka() { TFormPrzypomnienie::ZamknijWszystkie(listaOkienek_); }

// The scheduler's view.

void TFormGlowny::UstawInterwal(int ms) { coMinutePrzypomnienia_->setInterval(ms); }

void TFormGlowny::TekstKolejki(const QString& tekst) { formPrzypomnienia_->UstawTekstKolejki(tekst); }

void TFormGlowny::PokazOstatnieDostepne() { actPPokazOstatnie_->setEnabled(true); }

void TFormGlowny::Polnoc() {
  // A calendar that stood on the day that has just ended moves on with it
  // (also after a sleep over several midnights); another chosen day stays.
  const QDate dzis = Zegar().Dzis();
  if (dzienKalendarza_.isValid() && WybranyDzien() == dzienKalendarza_ && dzis != dzienKalendarza_)
    kalendarz_.UstawDzisiaj();
  dzienKalendarza_ = dzis;
  OdswiezOkazje();
  odswiezdzisdatalabel();
  odswiezkalendarz();
  PoZmianieDnia();
  if (biezacaStrona_ == StronaRoku) OdswiezRok();
}

void TFormGlowny::PoTyknieciu() {
  if (biezacaStrona_ == StronaPrzypomnien && formPrzypomnienia_->isVisible())
    formPrzypomnienia_->ZnajdzBiezacyWiersz(true);
}

void TFormGlowny::PoAktywacji() {
  OdswiezOkazje();
  odswiezdzisdatalabel();
  odswiezzegar();
  OdswiezSiatke();
}

void TFormGlowny::OdswiezSiatke() {
  if (formPrzypomnienia_->przypgrid()) formPrzypomnienia_->przypgrid()->viewport()->update();
}

void TFormGlowny::PokazCzyszczenie(int dni) { formPrzOczysc_->PokazAutomatycznie(dni); }

// What the reminder windows ask for.

QDate TFormGlowny::WybranyDzien() const {
  return QDate(kalendarz_.Rok, kalendarz_.Miesiac, kalendarz_.Dzien);
}

void TFormGlowny::PrzypomnieniaZmienione(bool zapisz) {
  // Removals move records to other indexes: the pop-ups' register first.
  TFormPrzypomnienie::OdszukajWszystkie(listaOkienek_);
  kalendarz_.Przelicz();
  odswiezkalendarz();
  harmonogram_->odswiezkolejke();
  OdswiezOkazje();
  formPrzypomnienia_->odswiez();
  formKosz_->odswiezkosz();  // with the page counts and the trash indicator
  if (zapisz) ZapiszPrzypomnienia();
}

void TFormGlowny::OdswiezListePrzypomnien() { formPrzypomnienia_->odswiez(); }

void TFormGlowny::ElementyZmienione() { formKosz_->odswiezkosz(); }  // the counts follow

void TFormGlowny::KontaktyZmienione() {
  kalendarz_.PrzeliczUrodziny();
  kalendarz_.PrzeliczPrzypomnienia();
  odswiezkalendarz();
  formPrzypomnienia_->odswiez();
  harmonogram_->odswiezkolejke();
}

void TFormGlowny::ImieninyZmienione() {
  odswiezdzisdatalabel();
  OdswiezLiczniki();
}

void TFormGlowny::ZapomnijOstatnie() {
  harmonogram_->ZapomnijOstatnie();
  actPPokazOstatnie_->setEnabled(false);
}

int TFormGlowny::GodzinaWybranegoWiersza() const {
  return formPrzypomnienia_->GodzinaWybranegoWiersza();
}

void TFormGlowny::ZapiszUstawienia() { ::ZapiszUstawienia(); }

bool TFormGlowny::GlowneUkryte() const { return zasobnik_ != nullptr && !isVisible(); }

void TFormGlowny::UkryjGlowne() {
  if (isVisible()) ToTray();
}

// ---------------------------------------------------------------------------
// Commands

void TFormGlowny::PokazUzytkownikow() {
  userzy_->exec();
}

void TFormGlowny::ZmienJezykExecute() {
  // No language loads any more (its files were removed meanwhile): the
  // chooser has said so; leave as the exit command does.
  if (!ZmienJezyk(this)) {
    ZapiszWszystko();
    QApplication::quit();
  }
}

void TFormGlowny::OdwiedzStroneExecute() {
  platform::TOtwieraczSystemowy otwieracz;
  otwieracz.Otworz(oprogramie::StronaProgramu());
}

void TFormGlowny::ActionPokazExecute() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  if (zmaksymalizowane_) showMaximized();
  else showNormal();
  raise();
  activateWindow();
  if (sesja_.Otwarta() && !zaslona_->isVisibleTo(this)) pokazramke(biezacaStrona_);
  // Dialogs that are open come to the front with the window.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible() && qobject_cast<QDialog*>(w)) w->raise();
}

void TFormGlowny::ToTray() {
  ZapamietajOkno();
  if (!zasobnik_) {
    // Without a notification area a hidden window could not be reached again.
    chowanie_ = true;
    showMinimized();
    chowanie_ = false;
    return;
  }
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  pokazramke(BrakStrony);
  hide();
}

bool TFormGlowny::ActionWyjscieExecute() {
  if (Komunikat(komunikat::Pytanie, Fraza("Czy_na_pewno_chcesz_wyj_z_programu_Tw")) != komunikat::Tak)
    return false;
  ZapiszWszystko();
  QApplication::quit();
  return true;
}

void TFormGlowny::ZapiszWszystko() {
  if (zakonczony_) return;
  zakonczony_ = true;
  ZapamietajOkno();
  sesja_.userkoniec();
  ZapiszKonfiguracje();
}

// ---------------------------------------------------------------------------
// Window events

void TFormGlowny::closeEvent(QCloseEvent* e) {
  if (zakonczony_) {
    e->accept();
    return;
  }
  e->ignore();
  ToTray();
}

void TFormGlowny::changeEvent(QEvent* e) {
  if (e->type() == QEvent::WindowStateChange) {
    if (isMinimized() && zasobnik_ && !chowanie_) {
      // Minimising is not how this window goes away (the close box and the
      // hide command send it to the notification area): undo it.
      QTimer::singleShot(0, this, [this] {
        if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
      });
    } else if (isMaximized()) {
      zmaksymalizowane_ = true;
    } else if (!isMinimized()) {
      zmaksymalizowane_ = false;
    }
  }
  QMainWindow::changeEvent(e);
}

void TFormGlowny::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  odswiezzegar();
  sekundnik_->start();
  if (!zaslona_->isVisibleTo(this) && guziki_[0]->isEnabled()) guziki_[0]->setFocus();
}

void TFormGlowny::hideEvent(QHideEvent* e) {
  QMainWindow::hideEvent(e);
  if (!isVisible()) sekundnik_->stop();
}

// ---------------------------------------------------------------------------
// Options

void TFormGlowny::ActionOpcjeExecute() {
  {
    TfrmOpcje okno([this] { actZmienJezyk_->trigger(); }, sesja_.Otwarta(), this);
    okno.exec();
  }
  PoZmianieOpcji();
}

void TFormGlowny::PoZmianieOpcji() {
  ZapiszKonfiguracje();
  if (sesja_.Otwarta()) {
    ZapamietajOkno();
    ::ZapiszUstawienia();
  }
  // Contacts are named by the template (address book, reminder list, trash).
  PrzygotujSzablon();
  ZastosujKolorRamek();
  UlozGuziki();
  // The first day of the week and the hidden daily reminders.
  kalendarz_.Przelicz();
  odswiezkalendarz();
  formPrzypomnienia_->odswiez();
  ZastosujStartZSystemem();
  if (auto* strona = formAdresy_.Utworzone()) strona->odswiez(true);
  formKosz_->odswiezkosz();
  OdswiezRok();
}

// ---------------------------------------------------------------------------
// Help windows: each made for one showing and freed when it closes.

void TFormGlowny::ActionPmcAboutExecute() {
  QPointer<TFormAbout> okno = new TFormAbout(actPmcOdwiedzStrone_, actPmcDonate_, this);
  okno->exec();
  delete okno;
}

void TFormGlowny::ActionPmcInfoExecute() {
  QPointer<TfrmInfo> okno = new TfrmInfo(this);
  okno->exec();
  delete okno;
}

void TFormGlowny::ActionPmcDonateExecute() {
  QPointer<TfrmDonate> okno = new TfrmDonate(this);
  okno->exec();
  delete okno;
}

// ---------------------------------------------------------------------------
// Year view

void TFormGlowny::UtworzRok() {
  frmRok_ = new TfrmRok(kalendarz_, this);
  // A click selects the day here too; a double click shows its reminders.
  frmRok_->OnWybranoDzien = [this] {
    odswiezkalendarz();
    PoZmianieDnia();
  };
  frmRok_->OnPokazDzien = [this] {
    odswiezkalendarz();
    PoZmianieDnia();
    pokazramke(StronaPrzypomnien);
  };
  UstawOknoStrony(StronaRoku, frmRok_);
}

void TFormGlowny::PokazRokKalendarza() {
  frmRok_->PokazRok(kalendarz_.DataPoprawna() ? kalendarz_.Rok : Zegar().Dzis().year());
}

void TFormGlowny::OdswiezRok() {
  if (!frmRok_) return;
  frmRok_->spWybranyRokChange();
}
