// Development tool: renders the program's windows to PNG files with a sample
// profile on the offscreen platform, so that every window can be looked at
// at several sizes and screen scales without a desktop.
//
//   screenshots [output folder]          both scales, 1× and 2×
//   screenshots --scale N [folder]       one scale (used by the above)
//
// The default folder is "screenshots" beside the "bin" folder of the build.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QSplitter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "app/formglowny.h"
#include "app/program.h"
#include "calendar/kalendarz.h"
#include "controls/folderygrid.h"
#include "controls/gradientpanel.h"
#include "controls/ikonyprogramu.h"
#include "controls/rollbutton.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "storage/blok.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "storage/notatki.h"
#include "windows/formjezyk.h"
#include "windows/formuserzy.h"
#include "zrzuty.h"

namespace {

// The map is a static inside the function, so it is built on the first call. A TRejestrZrzutow
// constructed during another source file's static initialization therefore finds it ready,
// whatever the order of initialization. Being a std::map, it hands its entries to JednaSkala
// sorted by name, not in the order of registration.
std::map<std::string, TZrzuty>& Rejestr() {
  static std::map<std::string, TZrzuty> rejestr;
  return rejestr;
}

// Answers every question with its default button and remembers nothing.
class TPrezenterCichy : public komunikat::IPrezenter {
 public:
  // Answers at once without opening anything: on the offscreen platform nobody could press a
  // button, and a waiting question would hold up the run.
  int Pokaz(const komunikat::TOpisOkna&) override { return 0; }
};

// Set in main() as an absolute path before JednaSkala runs; Zapisz puts the separator after it.
QString g_folder;
// Only labels the file names. The drawing itself is scaled by QT_SCALE_FACTOR, which main() sets
// from the same argument, so the two have to change together.
qreal g_skala = 1;

}  // namespace

void Zapisz(QWidget& w, const QString& nazwa) {
  // A layout settled may ask for another (a combo box that grew with a
  // new language widens its row): the picture waits for the last of them,
  // so it does not depend on how busy the machine was.
  for (int i = 0; i < 4; ++i) {
    // Posted events, layout requests among them, are delivered first; processEvents then handles
    // what they led to. One round can post new requests, which the next round picks up.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  // grab() renders at the widget's device pixel ratio, so at scale 2 a window of 800 × 600 gives a
  // picture of 1600 × 1200 pixels.
  const QPixmap obraz = w.grab();
  const QString plik = QStringLiteral("%1/%2@%3x.png").arg(g_folder, nazwa).arg(g_skala);
  // A failed save is reported on stderr and the run goes on to the next picture; the exit code
  // does not reflect it.
  if (!obraz.save(plik)) std::fprintf(stderr, "cannot write %s\n", qPrintable(plik));
  else std::printf("%s\n", qPrintable(plik));
}

// Stores the function under its name for JednaSkala to call later with the main window. A second
// registration under the same name replaces the first, so names must be unique.
TRejestrZrzutow::TRejestrZrzutow(const char* nazwa, TZrzuty zrzuty) { Rejestr()[nazwa] = zrzuty; }

// Resizes first and lets the events run, so that the splitters have their new extent before their
// handles are moved. The upper limit on the left splitter matters in tall windows: a height of 600
// gives 288, while 1000 would give 480 and is held at 420.
void UstawRozmiar(TFormGlowny& okno, int szerokosc, int wysokosc, int lewyPanel) {
  okno.resize(szerokosc, wysokosc);
  QCoreApplication::processEvents();
  okno.SplitterSrodkowyPion()->PrzesunDo(lewyPanel);
  okno.SplitterLewyPoz()->PrzesunDo(std::min(wysokosc * 48 / 100, 420));
  QCoreApplication::processEvents();
}

namespace {

// Appends a reminder to the current profile's list and fills it through the index that NowyWpis
// returns. The date and the time of day travel together in od; a repeating entry starts at that
// moment.
void DodajPrzypomnienie(const char* nazwa, TDateTime od, int typ, int powtarzanie,
                        bool okazja = false, bool swieto = false) {
  auto& t = Przypomnienia();
  const int i = t.NowyWpis();
  t[i].name = nazwa;
  t[i].fromdate = od;
  t[i].type = uint8_t(typ);
  t[i].repeating = powtarzanie;
  t[i].special_occasion = okazja;
  t[i].holiday = swieto;
}

// Adds a contact to the current profile. A date of 0 means there is none, and the enabled flags
// follow from that. A negative folder selects the first folder of the list, which must already
// exist. The returned reference lets the caller fill in further fields; the callers here finish
// with it before they add the next contact.
TAdresObj& DodajKontakt(const char* imie, const char* nazwisko, TDateTime urodziny,
                        TDateTime imieniny, int32_t folder = -1) {
  auto& k = Kontakty().Nowy();
  k.firstname = imie;
  k.lastname = nazwisko;
  k.birthday = urodziny;
  k.birthday_enabled = urodziny != 0;
  k.birthday_reminder = urodziny != 0;
  k.nameday = imieniny;
  k.nameday_enabled = imieniny != 0;
  k.folder_id = folder >= 0 ? folder : Kontakty().folders.FolderNr(0)->id;
  return k;
}

// The text is written to a file of its own under a fresh name, and the note element is given that
// file name, not the text.
void DodajNotatke(const char* nazwa, const char* tekst, TDateTime data, int32_t folder) {
  auto& n = Notatki().Nowy();
  n.name = nazwa;
  n.filename = NowaNazwaNotatki();
  ZapiszTekstNotatki(n.filename, tekst);
  n.date = data;
  n.folder_id = folder;
}

// Returns nothing, so a caller that wants to change the new entry has to reach it as the last
// element of the list.
void DodajHaslo(const char* nazwa, const char* login, const char* url, TDateTime data,
                int32_t folder) {
  auto& h = Hasla().Nowy();
  h.name = nazwa;
  h.login = login;
  h.pass = "s3kr3t-H4slo";
  h.url = url;
  h.date = data;
  h.folder_id = folder;
}

// Contacts, notes and passwords in a few folders, with one of each kind in
// the trash.
void WypelnijElementy() {
  // The first folder of each collection serves as the parent of the new ones, so a profile must be
  // open before this runs. Folder ids are copied out as numbers, and adding more folders later
  // does not disturb them.
  auto& fk = Kontakty().folders;
  const int32_t kontakty = fk.FolderNr(0)->id;
  const int32_t rodzina = fk.DodajFolderDo("Rodzina", kontakty)->folder.id;
  const int32_t praca = fk.DodajFolderDo("Praca", kontakty)->folder.id;
  fk.DodajFolderDo("Dawni znajomi", kontakty);
  auto& anna =
      DodajKontakt("Anna", "Nowak", dt::ZCzesci(1990, 12, 8), dt::ZCzesci(2004, 7, 26), rodzina);
  anna.city = "Kraków";
  anna.country = "Polska";
  anna.street = "ul. Długa 12/4";
  anna.postal_code = "31-147";
  anna.region = "małopolskie";
  anna.phonenumbers = "+48 601 222 333";
  anna.emails = "anna.nowak@example.pl";
  DodajKontakt("Piotr", "Nowak", dt::ZCzesci(1988, 6, 29), dt::ZCzesci(2004, 6, 29), rodzina);
  // A contact with neither first nor last name, so that the pictures also show an entry known by
  // its display name alone.
  auto& firma = DodajKontakt("", "", 0, 0, praca);
  firma.display_name = "Biuro rachunkowe „Bilans”";
  firma.contact_type = 3;
  auto& jan =
      DodajKontakt("Jan", "Kowalski", dt::ZCzesci(1985, 3, 3), dt::ZCzesci(2004, 12, 27), praca);
  jan.titles = "dr";
  jan.contact_type = 1;
  // Both her dates, like Jan's name day on the 27th, fall in December, the month in which the
  // clock of JednaSkala stands.
  DodajKontakt("Ewa", "Wiśniewska", dt::ZCzesci(1979, 12, 22), dt::ZCzesci(2004, 12, 24), praca);
  DodajKontakt("Zofia", "Wójcik", 0, 0, kontakty);
  DodajKontakt("Tomasz", "Lewandowski", 0, 0, kontakty).deleted = true;

  auto& fn = Notatki().folders;
  const int32_t notatki = fn.FolderNr(0)->id;
  const int32_t dom = fn.DodajFolderDo("Dom", notatki)->folder.id;
  const int32_t przepisy = fn.DodajFolderDo("Przepisy", notatki)->folder.id;
  DodajNotatke("Lista zakupów", "Mleko\nChleb\nJabłka\nKawa", dt::ZCzesci(2026, 12, 14, 18, 5),
               dom);
  DodajNotatke("Numery liczników", "Prąd: 012345\nGaz: 98-76-54", dt::ZCzesci(2026, 11, 30, 9, 12),
               dom);
  DodajNotatke("Pierniki", "500 g mąki, 200 g miodu, przyprawa do piernika",
               dt::ZCzesci(2026, 12, 1, 20, 40), przepisy);
  DodajNotatke("Pomysły na prezenty", "Książka dla Jana, szal dla Ewy",
               dt::ZCzesci(2026, 12, 10, 21, 0), notatki);
  // Written out by hand because DodajNotatke gives back no reference through which the note could
  // be marked as deleted.
  auto& stara = Notatki().Nowy();
  stara.name = "Stary szkic";
  stara.filename = NowaNazwaNotatki();
  ZapiszTekstNotatki(stara.filename, "Do wyrzucenia");
  stara.date = dt::ZCzesci(2025, 5, 4, 12, 0);
  stara.folder_id = notatki;
  stara.deleted = true;

  auto& fh = Hasla().folders;
  const int32_t hasla = fh.FolderNr(0)->id;
  const int32_t bank = fh.DodajFolderDo("Banki", hasla)->folder.id;
  const int32_t poczta = fh.DodajFolderDo("Poczta", hasla)->folder.id;
  DodajHaslo("Bank – konto osobiste", "anna.kowalska", "https://bank.example.pl",
             dt::ZCzesci(2026, 9, 2, 8, 15), bank);
  DodajHaslo("Poczta domowa", "anna@example.pl", "https://poczta.example.pl",
             dt::ZCzesci(2026, 10, 20, 19, 30), poczta);
  DodajHaslo("Sklep internetowy", "akowalska", "https://sklep.example.pl",
             dt::ZCzesci(2026, 12, 3, 14, 0), hasla);
  DodajHaslo("Stare forum", "anka79", "", dt::ZCzesci(2019, 1, 1, 10, 0), hasla);
  // Marks the entry added just above, found as the last one; another password added in between
  // would land in the trash instead.
  Hasla().Element(Hasla().Count() - 1)->deleted = true;
}

// A month with something on many days: alarms, notes, repeats, occasions,
// birthdays and name days.
void WypelnijPrzykladowymiDanymi() {
  // The dates are chosen around the fixed clock of JednaSkala, 15 December 2026, 10:08:36. This
  // one falls on that very day at 16:30, still ahead of the clock. Moving the clock means moving
  // these dates too.
  DodajPrzypomnienie("Dentysta", dt::ZCzesci(2026, 12, 15, 16, 30), 1, PowtJednorazowo);
  // Weekly from Monday, 2 November: six weeks later it falls on Monday, 14 December, the day
  // before the clock's date.
  DodajPrzypomnienie("Spotkanie zespołu", dt::ZCzesci(2026, 11, 2, 9, 0), 1, PowtCoTydzien);
  DodajPrzypomnienie("Leki", dt::ZCzesci(2026, 12, 1, 8, 0), 1, PowtCodziennie);
  DodajPrzypomnienie("Czynsz", dt::ZCzesci(2026, 1, 10, 10, 0), 0, PowtCoMiesiac);
  DodajPrzypomnienie("Zakupy świąteczne", dt::ZCzesci(2026, 12, 19, 11, 0), 0, PowtJednorazowo);
  DodajPrzypomnienie("Lista prezentów", dt::ZCzesci(2026, 12, 19, 12, 0), 0, PowtJednorazowo);
  // Yearly entries start in a past year, so that their repeats reach December 2026.
  DodajPrzypomnienie("Wigilia", dt::ZCzesci(2000, 12, 24), 0, PowtCoRok, true, false);
  DodajPrzypomnienie("Boże Narodzenie", dt::ZCzesci(2000, 12, 25), 0, PowtCoRok, true, true);
  DodajPrzypomnienie("Drugi dzień świąt", dt::ZCzesci(2000, 12, 26), 0, PowtCoRok, true, true);
  DodajPrzypomnienie("Sylwester", dt::ZCzesci(2000, 12, 31), 0, PowtCoRok, true, false);
  DodajPrzypomnienie("Rocznica ślubu", dt::ZCzesci(2010, 12, 15, 0, 0), 0, PowtCoRok, true, false);
  // One reminder in the trash.
  DodajPrzypomnienie("Odwołana wizyta", dt::ZCzesci(2026, 12, 11, 15, 0), 1, PowtJednorazowo);
  // Relies on the reminder added just above being the last in the list.
  Przypomnienia()[Przypomnienia().LiczbaWpisow() - 1].deleted = true;
  WypelnijElementy();
}

// The shared controls on their own: the list grid with nested folders, one
// folded, tree lines and a selected row; gradient sections with roll buttons.
void GaleriaKontrolek() {
  // A list of its own, not the profile's Kontakty(), so the gallery does not touch the profile
  // data. It is declared before the window and so outlives the grid, whose drawing callback refers
  // to it.
  TListaKontaktow kontakty;
  auto& drzewo = kontakty.folders;
  const int32_t korzen = drzewo.DodajFolder("Kontakty", nullptr)->folder.id;
  const int32_t rodzina = drzewo.DodajFolderDo("Rodzina", korzen)->folder.id;
  const int32_t praca = drzewo.DodajFolderDo("Praca", korzen)->folder.id;
  const int32_t dzial = drzewo.DodajFolderDo("Dział sprzedaży", praca)->folder.id;
  const int32_t stare = drzewo.DodajFolderDo("Dawni znajomi", korzen)->folder.id;
  drzewo.FolderPoId(stare)->folded = true;
  const auto dodaj = [&kontakty](const char* imie, const char* nazwisko, int32_t folder) {
    auto& k = kontakty.Nowy();
    k.firstname = imie;
    k.lastname = nazwisko;
    k.folder_id = folder;
  };
  dodaj("Anna", "Nowak", rodzina);
  dodaj("Piotr", "Nowak", rodzina);
  dodaj("Jan", "Kowalski", dzial);
  dodaj("Ewa", "Wiśniewska", dzial);
  dodaj("Marek", "Zieliński", praca);
  dodaj("Tomasz", "Lewandowski", stare);
  dodaj("Zofia", "Wójcik", korzen);

  QWidget okno;
  okno.resize(520, 560);
  auto* uklad = new QVBoxLayout(&okno);
  auto* grid = new TVelmarGrid(&okno);
  grid->SetColCount(2);
  grid->SetCell(0, 0, QStringLiteral("Nazwa"));
  grid->SetCell(1, 0, QStringLiteral("Telefon"));
  grid->SetColWidth(1, 120);
  // Called while the grid paints, which includes the grab in Zapisz; the captured list and grid
  // must live until then.
  grid->OnAfterDrawCell = [&kontakty, grid](QPainter& p, int col, int row, const QRect& r, auto) {
    RysujGalezie(kontakty, *grid, p, col, row, r);
  };
  WypelnijGrid(
      kontakty, *grid, [](const TElementObj&, const QString&) { return true; }, false,
      [](TVelmarGrid& g, int row, int glebokosc, const TElementObj& e) {
        // The cast holds because the list being shown contains contacts only.
        const auto& k = static_cast<const TAdresObj&>(e);
        g.SetCell(0, row, QString::fromStdString(k.lastname + " " + k.firstname));
        // Each level of nesting moves the text by 24, beginning with one step: depth 0 gives 24,
        // depth 2 gives 72.
        g.SetCellIndent(0, row, 24 * (glebokosc + 1));
        g.SetCell(1, row, QStringLiteral("+48 600 100 200"));
      },
      QString());
  grid->SetRow(3);
  uklad->addWidget(grid, 1);

  for (const char* tytul : {"Przypomnienie", "Powtarzanie", "Wygląd okienka"}) {
    auto* sekcja = new TGradientPanel(&okno);
    sekcja->setFixedHeight(70);
    auto* wnetrze = new QVBoxLayout(sekcja);
    wnetrze->setContentsMargins(2, 0, 2, 2);
    auto* guzik = new TRollButton(IkonaUi("fold"), QString::fromUtf8(tytul), sekcja);
    wnetrze->addWidget(guzik);
    auto* tresc = new QLabel(QStringLiteral("Treść sekcji"), sekcja);
    wnetrze->addWidget(tresc);
    wnetrze->addStretch();
    // A folded section shows its header alone.
    QObject::connect(guzik, &TRollButton::OnRolledChange, tresc,
                     [tresc](TRollButton* g) { tresc->setVisible(!g->Rolled()); });
    guzik->SetRolledControl(sekcja);
    guzik->SetRCRolledSize(19);
    uklad->addWidget(sekcja);
    // Picks "Powtarzanie" alone: "Przypomnienie" shares the first letter but not the second. One
    // folded section thus stands between two open ones.
    if (tytul[0] == 'P' && tytul[1] == 'o') guzik->SetRolled(true);
  }
  okno.show();
  // Done after show(), when the layout has given the grid its real width to fill.
  RozciagnijKolumne(*grid, 0);
  Zapisz(okno, QStringLiteral("controls"));
}

// Renders the whole set in one process at the scale already placed in the environment. The order
// matters: application, silent answers and fixed clock, scratch folders, then the main window, a
// profile, its data and the pictures.
int JednaSkala(int argc, char** argv) {
  QApplication app(argc, argv);
  InicjujZasoby();
  QApplication::setApplicationName(QStringLiteral("velmars-organizer"));

  TPrezenterCichy prezenter;
  komunikat::UstawPrezenter(&prezenter);
  TZegarUstawiany zegar;
  // A fixed moment keeps the highlighted day and the shown month the same from one run to the
  // next.
  zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 10, 8, 36));
  UstawZegar(&zegar);

  // A private installation: the sample profile lives in a scratch folder.
  QTemporaryDir dom;
  // Set before the main window is created, so that paths derived from these variables lead into
  // the scratch folder and not into the developer's own profile. QTemporaryDir deletes the folder
  // when this function ends, after the window in the inner block is gone.
  qputenv("XDG_CONFIG_HOME", (dom.path() + QStringLiteral("/config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", (dom.path() + QStringLiteral("/data")).toLocal8Bit());
  // Stands in for the language dialog, which would wait for a user: it selects Polish, turns off
  // further asking and reports that a choice was made.
  TFormGlowny::UstawWyborJezyka([](QWidget*) {
    KonfiguracjaGlowna().selected_language = "Polski";
    KonfiguracjaGlowna().show_language_selection = false;
    return true;
  });

  {
    // Without a profile: the curtain.
    TFormGlowny okno(false);
    okno.start();
    okno.show();
    okno.resize(800, 600);
    Zapisz(okno, QStringLiteral("main-no-profile-800x600"));

    // The language chooser as on a first start.
    TFormJezyk jezyk(&okno);
    jezyk.show();
    Zapisz(jezyk, QStringLiteral("language-chooser"));
    jezyk.hide();

    // Three profiles in the profile window.
    const QString korzen = Lokalizacje().FolderUzytkownikow();
    for (const QString& nazwa : {QStringLiteral("Anna Kowalska"), QStringLiteral("Jan"),
                                 QStringLiteral("Łucja Wiśniewska")}) {
      // The root and the name are joined without a separator, so the root has to end with one.
      // mkpath creates the profile folder along with "notes", which lets user.dat be written into
      // it next.
      QDir().mkpath(korzen + nazwa + QStringLiteral("/notes"));
      blok::ZapiszBlokDoPliku(korzen + nazwa + QStringLiteral("/user.dat"), nazwa.toStdString());
    }
    // Must come before the sample data, which goes into the collections of the open profile.
    okno.Sesja().PrzelaczUzytkownika(QStringLiteral("Anna Kowalska"));
    okno.FormUserzy()->show();
    Zapisz(*okno.FormUserzy(), QStringLiteral("profiles"));
    okno.FormUserzy()->hide();

    WypelnijPrzykladowymiDanymi();
    // The data went straight into the collections, past the window, so its views are refreshed by
    // hand.
    okno.OdswiezStronyElementow();
    okno.PrzypomnieniaZmienione(false);
    okno.odswiezdzisdatalabel();

    struct {
      const char* nazwa;
      int szerokosc, wysokosc, lewy, styl;
    } widoki[] = {
        {"main-800x600-tiles", 800, 600, 282, 1},
        {"main-800x600-list", 800, 600, 282, 0},
        {"main-1600x1000-tiles", 1600, 1000, 450, 1},
        {"main-1600x1000-list", 1600, 1000, 450, 0},
        {"main-1024x700-tiles", 1024, 700, 331, 1},
        // Half of a 1280 × 900 screen: the size of a first start.
        {"main-640x450-tiles", 640, 450, 247, 1},
    };
    for (const auto& w : widoki) {
      // The button style and the window size are both set before UlozGuziki, which arranges the
      // buttons for them.
      Ustawienia().main_buttons_type = w.styl;
      UstawRozmiar(okno, w.szerokosc, w.wysokosc, w.lewy);
      okno.UlozGuziki();
      Zapisz(okno, QString::fromLatin1(w.nazwa));
    }
    // Every other window, each set from its own file.
    Ustawienia().main_buttons_type = 1;
    // The loop ended at 640 × 450; the pages and the registered windows start from this size
    // instead.
    UstawRozmiar(okno, 1024, 700, 331);
    okno.UlozGuziki();
    // The window on each page.
    const char* strony[] = {"addressbook", "notepad", "passwords", "namedays", "trash"};
    // The names in strony must follow the order of the page constants from StronaAdresow on, and
    // the 5 must match their number; otherwise pictures get the wrong names.
    for (int i = 0; i < 5; ++i) {
      okno.pokazramke(TFormGlowny::StronaAdresow + i);
      Zapisz(okno, QStringLiteral("main-page-%1").arg(QLatin1String(strony[i])));
    }
    okno.pokazramke(TFormGlowny::StronaPrzypomnien);
    // The functions share this one window, and each receives it as the one before left it.
    for (const auto& [nazwa, zrzuty] : Rejestr()) zrzuty(okno);

    // The same window in English: the texts a translation gives.
    WczytajJezyk(QStringLiteral("English"));
    // Texts already on screen are set again after the language change. This part comes last in the
    // block because nothing switches the language back.
    okno.odswiezwszystkieteksty();
    okno.odswiezdzisdatalabel();
    Ustawienia().main_buttons_type = 0;
    UstawRozmiar(okno, 800, 600, 282);
    okno.UlozGuziki();
    Zapisz(okno, QStringLiteral("main-800x600-list-english"));
    okno.ZapiszWszystko();
  }
  GaleriaKontrolek();
  // The clock and the presenter are locals of this function, so the global pointers to them are
  // cleared before they go out of scope.
  UstawZegar(nullptr);
  komunikat::UstawPrezenter(nullptr);
  return 0;
}

}  // namespace

// Plays two roles. Without --scale it starts itself once for each scale and draws nothing; with
// --scale it prepares the environment and renders.
int main(int argc, char** argv) {
  QStringList argumenty;
  for (int i = 1; i < argc; ++i) argumenty << QString::fromLocal8Bit(argv[i]);
  const int poz = argumenty.indexOf(QStringLiteral("--scale"));
  QString skala;
  if (poz >= 0 && poz + 1 < argumenty.size()) {
    skala = argumenty.at(poz + 1);
    // Removes the option with its value, so that whatever remains first is the output folder.
    argumenty.remove(poz, 2);
  }
  g_folder = argumenty.isEmpty() ? QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath() +
                                       QStringLiteral("/../screenshots")
                                 : argumenty.first();
  // Resolves the ".." of the default: for /b/bin/screenshots the folder becomes /b/screenshots.
  // The child processes are then handed an absolute path.
  g_folder = QDir(g_folder).absolutePath();
  QDir().mkpath(g_folder);

  if (skala.isEmpty()) {
    // Each scale in a process of its own: the scale is fixed when the
    // application starts.
    int wynik = 0;
    for (const char* s : {"1", "2"}) {
      // Waits for the child, so the scales run one after the other. A child that cannot start or
      // crashes gives a negative code, which counts as failure like any other nonzero one; the
      // second scale runs even if the first failed.
      const int w =
          QProcess::execute(QString::fromLocal8Bit(argv[0]),
                            {QStringLiteral("--scale"), QString::fromLatin1(s), g_folder});
      if (w != 0) wynik = 1;
    }
    return wynik;
  }
  g_skala = skala.toDouble();
  if (g_skala <= 0) g_skala = 1;
  // Qt reads these variables while the QApplication is being constructed, so they must be set
  // before JednaSkala is called.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", skala.toLatin1());
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "1");
  return JednaSkala(argc, argv);
}
