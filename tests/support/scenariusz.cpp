/*
 * Drives the real main window through a scenario inside the test process. Profil and its
 * companions put files on disk, Uruchom builds the window over them, and the action methods send
 * clicks, keys and timer signals, then process events so that the results can be checked at once.
 * Time is the settable clock: CzasDo and Przeskok move it and fire the minute timer by hand. Modal
 * dialogs block the test's own code, so a timer watches for them and hands each to the next queued
 * answer. Methods that touch the window need Uruchom or UruchomZ first.
 */
#include "support/scenariusz.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTest>
#include <QTimer>

#include "app/program.h"
#include "calendar/frmrok.h"
#include "calendar/kalendarz.h"
#include "calendar/panelkalendarza.h"
#include "controls/velmargrid.h"
#include "model/ikony.h"
#include "model/kolekcje.h"
#include "reminders/formprzypomnienie.h"
#include "storage/konfiguracja.h"
#include "storage/przypomnieniaxml.h"
#include "windows/formprzypomnienia.h"

TScenariusz::TScenariusz() {
  // Dialogs are answered from a timer that runs in every event loop, also
  // in the ones the dialogs' own exec() starts.
  czuwanie_ = new QTimer;
  czuwanie_->setInterval(1);
  QObject::connect(czuwanie_, &QTimer::timeout, [this] { Odpowiadaj(); });
  czuwanie_->start();
}

TScenariusz::~TScenariusz() {
  // The watching timer goes first, so it cannot run against a half-destroyed scenario. The window
  // is saved before it is destroyed, and the deferred deletions are carried out now rather than
  // during a later test.
  delete czuwanie_;
  if (okno_) okno_->ZapiszWszystko();
  okno_.reset();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Remembers the name in profil_, from which UstawieniaProfilu and FolderProfilu build their paths,
// so it must be called before them.
void TScenariusz::Profil(const QString& nazwa, const std::vector<TPrzypomnienie>& przypomnienia) {
  profil_ = nazwa;
  OstatniProfil(nazwa);
  PrzypomnieniaProfilu(nazwa, przypomnienia);
}

void TScenariusz::PrzypomnieniaProfilu(const QString& nazwa,
                                       const std::vector<TPrzypomnienie>& przypomnienia) {
  TTabelaPrzypomnien t;
  for (const TPrzypomnienie& p : przypomnienia) t.Dodaj(p);
  // The file is produced by the program's own writer, so the window reads at its start what a real
  // run would have saved.
  folder.Zapisz(QStringLiteral("data/Kestrane/Velmars Personal Organizer/Users/") + nazwa +
                    QStringLiteral("/reminders.xml"),
                QByteArray::fromStdString(przypomnieniaxml::Dokument(t)));
}

void TScenariusz::UstawieniaProfilu(const TUstawieniaUzytkownika& u) {
  folder.Zapisz(QStringLiteral("data/Kestrane/Velmars Personal Organizer/Users/") + profil_ +
                    QStringLiteral("/userconfig.xml"),
                QByteArray::fromStdString(konfiguracja::Dokument(u)));
}

// The record is made in a throwaway table, so the fields not set here hold what NowyWpis gives a
// new entry; the return copies it out before the table goes.
TPrzypomnienie TScenariusz::Alarm(const char* nazwa, TDateTime kiedy, int powtarzanie) {
  TTabelaPrzypomnien t;
  TPrzypomnienie& p = t[t.NowyWpis()];
  p.name = nazwa;
  p.type = 1;
  p.fromdate = kiedy;
  p.repeating = powtarzanie;
  return p;
}

TFormGlowny& TScenariusz::Uruchom() {
  UruchomZ({QStringLiteral("organizer")}, true);
  okno_->resize(1000, 700);
  // Key presses and focus changes need an active window.
  QApplication::setActiveWindow(okno_.get());
  QApplication::processEvents();
  return *okno_;
}

TFormGlowny& TScenariusz::UruchomZ(const QStringList& argumenty, bool zasobnik) {
  okno_ = std::make_unique<TFormGlowny>(zasobnik);
  // A failed start is recorded but does not end the test here, as EXPECT_TRUE carries on.
  EXPECT_TRUE(okno_->start());
  PokazPoStarcie(*okno_, argumenty);
  QApplication::processEvents();
  return *okno_;
}

void TScenariusz::Zakoncz() {
  if (!okno_) return;
  okno_->ZapiszWszystko();
  okno_.reset();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // What a new process would start from.
  Lokalizacje().UstawProfil(QString());
  // These settings are global to the process and outlive the window. Left as they are, they would
  // let a restart find in memory a setting that never reached the disk.
  KonfiguracjaGlowna() = TKonfiguracjaGlowna{};
  Ustawienia() = TUstawieniaUzytkownika{};
}

TFormGlowny& TScenariusz::Restart() {
  Zakoncz();
  return Uruchom();
}

// From 10:00:30 to 10:02:30 the minute timer fires at 10:01 and 10:02, then the clock is set to
// 10:02:30 without a tick. A target not later than the present moment gives no ticks and just sets
// the clock.
void TScenariusz::CzasDo(TDateTime kiedy) {
  TDateTime t = zegar.Teraz();
  while (true) {
    // The next whole minute.
    TDateTime nastepna = dt::ZamienMilisekundy(dt::ZamienSekundy(t, 0), 0);
    nastepna = dt::DodajMinuty(nastepna, 1);
    // The small margin absorbs rounding in the time value, so a target on a whole minute still
    // gets its own tick.
    if (nastepna > kiedy + 1e-9) break;
    zegar.Ustaw(nastepna);
    if (dt::Godzina(nastepna) == 0 && dt::Minuta(nastepna) == 0) okno_->odswiezzegar();
    // Emitting the signal by name runs the connected slots at once, with no real minute to wait
    // for.
    QMetaObject::invokeMethod(okno_->CoMinutePrzypomnienia(), "timeout");
    QApplication::processEvents();
    t = nastepna;
  }
  zegar.Ustaw(kiedy);
}

// Unlike CzasDo, the minutes in between get no ticks, so whatever fell due in them is met by this
// single one.
void TScenariusz::Przeskok(TDateTime kiedy) {
  zegar.Ustaw(kiedy);
  QMetaObject::invokeMethod(okno_->CoMinutePrzypomnienia(), "timeout");
  QApplication::processEvents();
}

void TScenariusz::PierwszeInformacje() {
  // Stopped first, so that the timer does not fire a second time on its own later in the scenario.
  okno_->TmrPierwszeInformacje()->stop();
  QMetaObject::invokeMethod(okno_->TmrPierwszeInformacje(), "timeout");
  QApplication::processEvents();
}

namespace {
// The centre of the day's cell in a month grid, or (-1, -1).
QPoint SrodekDnia(TKalendarz k, const QDate& dzien) {
  // The calendar is passed by value, so the week start and geometry set below do not touch the one
  // in the window. A day outside the shown month gives (-1, -1), which the callers turn into a
  // failure.
  if (k.Rok != dzien.year() || k.Miesiac != dzien.month()) return {-1, -1};
  // The grid as a click reads it.
  k.PierwszyDzienTygodnia = KonfiguracjaGlowna().week_begin;
  // Must come after the week start is set, as the cell positions are read from its result.
  k.PoliczGeometrie();
  for (int w = 0; w < k.Wiersze; ++w)
    for (int c = 0; c < 7; ++c)
      if (k.NumerDnia(w, c) == dzien.day()) return k.ProstokatKratki(w, c).center();
  return {-1, -1};
}
}  // namespace

void TScenariusz::KliknijDzien(const QDate& dzien) {
  const QPoint p = SrodekDnia(okno_->Kalendarz(), dzien);
  // ASSERT_GE returns from this method only: nothing is clicked, but the calling test goes on.
  ASSERT_GE(p.x(), 0) << dzien.toString(Qt::ISODate).toStdString();
  QTest::mouseClick(okno_->PanelKalendarza()->pntKalendarz(), Qt::LeftButton, Qt::NoModifier, p);
  QApplication::processEvents();
}

void TScenariusz::KliknijWRoku(const QDate& dzien, bool podwojnie) {
  const QPoint p = SrodekDnia(okno_->FrmRok()->Miesiac(dzien.month()), dzien);
  ASSERT_GE(p.x(), 0) << dzien.toString(Qt::ISODate).toStdString();
  QWidget* pole = okno_->FrmRok()->pntRok();
  if (podwojnie) QTest::mouseDClick(pole, Qt::LeftButton, Qt::NoModifier, p);
  else QTest::mouseClick(pole, Qt::LeftButton, Qt::NoModifier, p);
  QApplication::processEvents();
}

void TScenariusz::WybierzWiersz(const QString& tytul) {
  TVelmarGrid* g = okno_->FormPrzypomnienia()->przypgrid();
  // Row 0 of the grid is not part of the model, so grid row 3 is model row 2. With equal titles
  // the first row is clicked.
  for (int r = 1; r < g->RowCount(); ++r)
    if (g->Cell(4, r) == tytul) {
      const QModelIndex komorka = g->model()->index(r - 1, 4);
      // Without scrolling, the row's rectangle could lie outside the viewport and the click would
      // miss it.
      g->scrollTo(komorka);
      QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier,
                        g->visualRect(komorka).center());
      QApplication::processEvents();
      EXPECT_EQ(g->Row(), r) << tytul.toStdString();
      return;
    }
  ADD_FAILURE() << "no row " << tytul.toStdString();
}

void TScenariusz::Klawisz(QWidget* w, int klawisz, Qt::KeyboardModifiers mod) {
  w->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(w, Qt::Key(klawisz), mod);
  QApplication::processEvents();
}

bool TScenariusz::Polecenie(QAction* a) {
  if (!a->isEnabled() || !a->isVisible()) return false;
  a->trigger();
  QApplication::processEvents();
  return true;
}

// Queue the answer before the action that opens the dialog: exec() does not return to the test
// until the dialog is closed.
void TScenariusz::GdyOtworzy(std::function<void(QWidget*)> odpowiedz) {
  odpowiedzi_.push_back(std::move(odpowiedz));
}

// Called at each tick of the watching timer. otwartyDialog_ tells when a dialog was first seen,
// for the time limit, and ostatniDialog_ which one already has its answer, so that one dialog does
// not use up several answers.
void TScenariusz::Odpowiadaj() {
  QWidget* m = QApplication::activeModalWidget();
  if (m == nullptr || !m->isVisible()) {
    // Forgotten once no dialog is open, so the same widget shown again gets a new answer.
    ostatniDialog_ = nullptr;
    return;
  }
  if (m != otwartyDialog_) {
    otwartyDialog_ = m;
    odKiedyOtwarty_.start();
    // Modal to the whole program, it would keep the pop-ups from answering
    // (shown through PokazModalnie it is not).
    EXPECT_TRUE(m->windowModality() == Qt::WindowModal || m->parentWidget() == nullptr)
        << "a dialog modal to the whole program: " << m->metaObject()->className();
  }
  // A dialog nobody expected would wait for ever: the scenario fails and
  // the dialog goes.
  if (m != ostatniDialog_ && odpowiedzi_.empty() && odKiedyOtwarty_.elapsed() > 3000) {
    // Reached only after three seconds with an empty queue, which leaves a dialog time to close by
    // itself or an answer time to be queued.
    ADD_FAILURE() << "an unexpected dialog: " << m->metaObject()->className() << " \""
                  << m->windowTitle().toStdString() << "\"";
    if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
    else m->close();
    return;
  }
  if (m == ostatniDialog_ || odpowiedzi_.empty()) return;
  ostatniDialog_ = m;
  // Taken off the queue before it runs, so a dialog opened by this answer gets the next one.
  // Should the dialog be destroyed first, the queued call is dropped, as the dialog is its context
  // object.
  auto odpowiedz = std::move(odpowiedzi_.front());
  odpowiedzi_.pop_front();
  // Run apart from this timer: an answer may open further dialogs, which
  // this timer then answers from inside their own event loops.
  QTimer::singleShot(0, m, [m, odpowiedz = std::move(odpowiedz)] { odpowiedz(m); });
}

std::vector<TFormPrzypomnienie*> TScenariusz::Okienka() const {
  std::vector<TFormPrzypomnienie*> okna;
  const TListaPrzypomnien& lista = okno_->ListaOkienek();
  for (int i = 0; i < lista.Ile(); ++i)
    if (auto* o = dynamic_cast<TFormPrzypomnienie*>(lista[i].okno)) okna.push_back(o);
  return okna;
}

void TScenariusz::ZamknijOkienko(TFormPrzypomnienie* o) {
  // The pop-up may be deleted by its own closing; the QPointer then turns null and ends the loop
  // below.
  QPointer<TFormPrzypomnienie> okno(o);
  // The animation is stepped by hand instead of waiting for its timers. The limit of 1000 rounds
  // keeps a pop-up that never settles from hanging the test.
  for (int i = 0; i < 1000 && o->Animuje(); ++i) {
    o->TimerRozsunTimer();
    o->TimerOdswiezTimer();
  }
  o->okClick();
  const TListaPrzypomnien& lista = okno_->ListaOkienek();
  for (int i = 0; i < 1000 && !okno.isNull() && lista.IndeksOkna(o) >= 0; ++i) {
    o->TimerRozsunTimer();
    // Checked again because the step just before may have removed or deleted the pop-up.
    if (!okno.isNull() && lista.IndeksOkna(o) >= 0) o->TimerOdswiezTimer();
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

QStringList TScenariusz::TytulyListy() const {
  const TVelmarGrid* g = okno_->FormPrzypomnienia()->przypgrid();
  QStringList tytuly;
  for (int r = 1; r < g->RowCount(); ++r)
    if (!g->Cell(4, r).isEmpty()) tytuly << g->Cell(4, r);
  return tytuly;
}

QDate TScenariusz::DzienListy() const { return okno_->FormPrzypomnienia()->Widok().dzien; }

// A file that cannot be read fails the test with the reader's message, and the table is still
// returned.
TTabelaPrzypomnien TScenariusz::PrzypomnieniaNaDysku() const {
  TTabelaPrzypomnien t;
  QString blad;
  EXPECT_TRUE(przypomnieniaxml::Wczytaj(FolderProfilu() + QStringLiteral("reminders.xml"), t,
                                        ListaIkon(), &blad))
      << blad.toStdString();
  return t;
}

QStringList TScenariusz::NazwyNaDysku(bool zKoszem) const {
  const TTabelaPrzypomnien t = PrzypomnieniaNaDysku();
  QStringList nazwy;
  // Entries marked deleted are those in the trash; they are listed only with zKoszem.
  for (int i = 0; i < t.LiczbaWpisow(); ++i)
    if (zKoszem || !t[i].deleted) nazwy << QString::fromStdString(t[i].name);
  return nazwy;
}
