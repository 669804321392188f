// Pictures of the sync, in Polish and in English: the options' sync page
// empty, set up, with the account's calendars found and with the plain-HTTP
// warning; the question of an untrusted certificate; the password question;
// and the main window's status bar after a sync and after a failure.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include <functional>

#include "app/formglowny.h"
#include "app/synchronizacjawoknie.h"
#include "lang/frazy.h"
#include "lang/komunikat_qt.h"
#include "storage/lokalizacje.h"
#include "sync/modul.h"
#include "sync/stan.h"
#include "sync/ustawienia.h"
#include "windows/frmhaslosynchronizacji.h"
#include "windows/frmopcje.h"
#include "windows/stronasynchronizacji.h"
#include "zrzuty.h"

namespace {

// Pictures the sync windows from made-up data: settings and the last result are written as files
// in the user's folder, while found calendars and a certificate error are handed straight to the
// options page. Synchronizacja installs the sync module, runs Zestaw once per language and then
// clears everything away. Within Zestaw the order matters, as each picture shows the files as the
// steps before it left them. The main window does not follow those files by itself here, so
// Odswiez comes before each picture of its status bar.
const QString kOdcisk = QStringLiteral(
    "3F:9A:27:C4:18:E0:5B:D2:77:41:0C:A9:6E:F3:12:8B:D5:40:2A:9C:E7:61:B8:04:5F:33:CA:1D:92:7E:E8:"
    "06");

// The server address must end in a slash, because the calendar and address book paths are appended
// to it directly.
void UstawSynchronizacje(const QString& serwer, bool zgodaNaHttp) {
  synchro::TUstawieniaSynchronizacji u;
  u.serwer = serwer;
  u.uzytkownik = QStringLiteral("anna");
  u.kalendarz = serwer + QStringLiteral("anna/kalendarz/");
  u.nazwaKalendarza = QStringLiteral("Anna Kowalska");
  u.ksiazka = serwer + QStringLiteral("anna/kontakty/");
  u.nazwaKsiazki = QStringLiteral("Kontakty");
  u.zgodaNaHttp = zgodaNaHttp;
  synchro::ZapiszUstawieniaSynchronizacji(Lokalizacje().FolderUzytkownika(), u);
}

// Replaces only the last result and keeps the rest of the stored state.
void UstawWynik(bool ok) {
  synchro::TStan s = synchro::WczytajStan(Lokalizacje().FolderUzytkownika());
  synchro::TOstatniWynik& o = s.ostatni;
  // Starts from an empty result: a failure written after a success must not keep its counts of 3
  // sent and 2 fetched.
  o = synchro::TOstatniWynik();
  // Earlier on the sample day (the clock stands at 10:08 of 15 December 2026).
  o.czas = QDateTime(QDate(2026, 12, 15), QTime(9, 2)).toUTC();
  o.ok = ok;
  if (ok) {
    o.wyslane = 3;
    o.pobrane = 2;
  } else {
    o.komunikat = Fraza("sync_blad_sieci")
                      .replace(QStringLiteral("%s"), QStringLiteral("Connection refused"));
  }
  synchro::ZapiszStan(Lokalizacje().FolderUzytkownika(), s);
}

// The window's sync follows the files just written, and waits.
void Odswiez(TFormGlowny& glowne) {
  glowne.Synchronizacja()->PoZmianieOpcji();
  // Stopped after the call above, not before it, so that a timer it may have started cannot set
  // off a sync during the pictures.
  for (QTimer* t : {glowne.Synchronizacja()->TmrPoOtwarciu(), glowne.Synchronizacja()->TmrCoIle(),
                    glowne.Synchronizacja()->TmrPoZmianie()})
    t->stop();
}

// Builds a new options window for each picture, so changes made by one przygotuj do not reach the
// next. It runs before the window is shown; an empty function, the default, is skipped.
void Strona(TFormGlowny& glowne, const QString& nazwa,
            const std::function<void(TStronaSynchronizacji&)>& przygotuj = {},
            bool waskie = false) {
  TfrmOpcje okno([] {}, true, &glowne);
  okno.Strony()->setCurrentWidget(okno.tabSynchronizacja());
  if (przygotuj) przygotuj(*okno.tabSynchronizacja());
  okno.show();
  // Narrow: the labels wrap.
  if (waskie) okno.resize(okno.minimumSizeHint().width(), okno.height());
  Zapisz(okno, nazwa);
  okno.hide();
}

// A message box as the program shows it, pictured while it waits.
void Pytanie(TFormGlowny& glowne, const QString& nazwa, const std::function<void()>& zadaj) {
  TPrezenterQt qt(&glowne);
  komunikat::IPrezenter* poprzedni = komunikat::Prezenter();
  komunikat::UstawPrezenter(&qt);
  // Has to be set before zadaj, which blocks while the box is open: the box's own event loop fires
  // the timer after 50 ms. Rejecting the box then lets zadaj return. If no message box is active,
  // nothing is saved.
  QTimer::singleShot(50, [nazwa] {
    if (auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      Zapisz(*okno, nazwa);
      okno->reject();
    }
  });
  zadaj();
  // The presenter above lives on this stack frame, so the former one must be back before the
  // function returns.
  komunikat::UstawPrezenter(poprzedni);
}

void Zestaw(TFormGlowny& glowne, const QString& jezyk) {
  const QString folder = Lokalizacje().FolderUzytkownika();
  // The second language finds the files of the first; without this its "empty" picture would show
  // a configured account.
  QFile::remove(synchro::PlikUstawienSynchronizacji(folder));
  QFile::remove(synchro::PlikStanu(folder));
  Strona(glowne, QStringLiteral("sync-options-empty-") + jezyk);

  UstawSynchronizacje(QStringLiteral("https://dav.example.org/"), false);
  UstawWynik(true);
  Strona(glowne, QStringLiteral("sync-options-set-up-") + jezyk);
  Strona(glowne, QStringLiteral("sync-options-narrow-") + jezyk, {}, true);
  Strona(glowne, QStringLiteral("sync-options-calendars-") + jezyk, [](TStronaSynchronizacji& s) {
    synchro::TOdkrycieKonta o;
    o.ok = true;
    o.kalendarze = {
        {QStringLiteral("https://dav.example.org/anna/kalendarz/"), QStringLiteral("Anna Kowalska"),
         false},
        {QStringLiteral("https://dav.example.org/anna/praca/"), QStringLiteral("Praca"), false},
        {QStringLiteral("https://dav.example.org/anna/rodzina/"), QStringLiteral("Rodzina"),
         false}};
    o.ksiazki = {{QStringLiteral("https://dav.example.org/anna/kontakty/"),
                  QStringLiteral("Kontakty"), false}};
    // Indices into the two lists above: the first calendar and the first address book are the
    // chosen ones.
    o.kalendarz = o.ksiazka = 0;
    s.PokazOdkrycie(o);
  });
  {
    // The list of the account's calendars, opened.
    TfrmOpcje okno([] {}, true, &glowne);
    TStronaSynchronizacji& s = *okno.tabSynchronizacja();
    okno.Strony()->setCurrentWidget(&s);
    okno.show();
    synchro::TOdkrycieKonta o;
    o.ok = true;
    o.kalendarze = {
        {QStringLiteral("https://dav.example.org/anna/kalendarz/"), QStringLiteral("Anna Kowalska"),
         false},
        {QStringLiteral("https://dav.example.org/anna/praca/"), QStringLiteral("Praca"), false},
        {QStringLiteral("https://dav.example.org/anna/rodzina/"), QStringLiteral("Rodzina"), true}};
    o.kalendarz = 0;
    s.PokazOdkrycie(o);
    s.cbKalendarz()->showPopup();
    // Lets the opened list be laid out and painted before its picture is taken.
    QApplication::processEvents();
    // The drop-down list is a top-level window of its own, so a picture of the options window
    // would not contain it.
    Zapisz(*s.cbKalendarz()->view()->window(),
           QStringLiteral("sync-options-calendar-list-") + jezyk);
    s.cbKalendarz()->hidePopup();
    okno.hide();
  }
  Strona(glowne, QStringLiteral("sync-options-plain-http-") + jezyk, [](TStronaSynchronizacji& s) {
    // Typed into the page only and not saved here, so the files keep the https account for the
    // status bar pictures below.
    s.edSerwer()->setText(QStringLiteral("http://192.168.1.20:5232/"));
    s.chHttp()->setChecked(true);
    s.edHaslo()->setText(QStringLiteral("sekret"));
  });
  {
    TfrmOpcje okno([] {}, true, &glowne);
    TStronaSynchronizacji& s = *okno.tabSynchronizacja();
    okno.Strony()->setCurrentWidget(&s);
    okno.show();
    synchro::TOdkrycieKonta o;
    o.blad = Fraza("sync_blad_certyfikatu")
                 .replace(QStringLiteral("%s"),
                          QStringLiteral("The certificate is self-signed, and untrusted"))
                 .replace(QStringLiteral("%1"), kOdcisk);
    o.odcisk = kOdcisk;
    // PokazOdkrycie asks its question while it runs, so it is passed as the blocking step; it
    // returns once Pytanie has rejected the box.
    Pytanie(glowne, QStringLiteral("sync-certificate-question-") + jezyk,
            [&] { s.PokazOdkrycie(o); });
    okno.hide();
  }
  {
    TfrmHasloSynchronizacji okno(QStringLiteral("anna"), QStringLiteral("https://dav.example.org/"),
                                 Fraza("sync_blad_hasla"), &glowne);
    okno.show();
    okno.edHaslo()->setText(QStringLiteral("sekret"));
    Zapisz(okno, QStringLiteral("sync-password-question-") + jezyk);
  }

  Odswiez(glowne);
  Zapisz(glowne, QStringLiteral("sync-status-") + jezyk);
  // Only the result changes; the account stays set up, so the two status bar pictures differ by
  // the outcome alone.
  UstawWynik(false);
  Odswiez(glowne);
  Zapisz(glowne, QStringLiteral("sync-status-failed-") + jezyk);
}

void Synchronizacja(TFormGlowny& glowne) {
  // Linked in, as in the tests: the page asks it about addresses.
  synchro::UstawModulSynchronizacji(synchro::ModulWbudowany());
  // No language is loaded first: this set counts on Polish being the current one, and so puts it
  // back at the end.
  Zestaw(glowne, QStringLiteral("polish"));
  WczytajJezyk(QStringLiteral("English"));
  Zestaw(glowne, QStringLiteral("english"));
  WczytajJezyk(QStringLiteral("Polski"));
  // The other pictures without a sync.
  const QString folder = Lokalizacje().FolderUzytkownika();
  QFile::remove(synchro::PlikUstawienSynchronizacji(folder));
  QFile::remove(synchro::PlikStanu(folder));
  // With both files gone, the main window drops the sample account and its failed result before
  // the module is taken away.
  Odswiez(glowne);
  synchro::UstawModulSynchronizacji(nullptr);
}

static TRejestrZrzutow r("synchronizacja", &Synchronizacja);

}  // namespace
