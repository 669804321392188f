#pragma once
// Scenario tests: the whole main window as a user drives it. A real profile
// folder in a temporary XDG home, the clock at a set moment, the window
// started as the program starts it, and the user's own actions: clicks on
// calendar cells, keys, menu and notification-area commands, dialogs
// answered as they open. Each scenario checks what the user sees and what
// lands on disk.

#include <gtest/gtest.h>

#include <QDate>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "app/formglowny.h"
#include "model/przypomnienia.h"
#include "support/oknoglowne.h"
#include "support/tymczasowy.h"

class QAction;
class QTimer;
class TFormPrzypomnienie;

class TScenariusz : public ::testing::Test, protected TSrodowiskoOknaGlownego {
 protected:
  TScenariusz();
  ~TScenariusz() override;

  // --- Before the start ----------------------------------------------------

  // A profile folder that the start opens, with these reminders on disk.
  void Profil(const QString& nazwa, const std::vector<TPrzypomnienie>& przypomnienia = {});
  // A reminders file of these reminders in another profile's folder.
  void PrzypomnieniaProfilu(const QString& nazwa, const std::vector<TPrzypomnienie>& przypomnienia);
  // The profile's settings file, as a run before this one left it.
  void UstawieniaProfilu(const TUstawieniaUzytkownika& u);
  // An alarm (or a plain note) record as the editor makes it.
  static TPrzypomnienie Alarm(const char* nazwa, TDateTime kiedy, int powtarzanie = 0);

  // --- The program -----------------------------------------------------------

  // Starts the window as the program does and shows it at 1000 × 700.
  TFormGlowny& Uruchom();
  // Starts it with the program's arguments (`t`: hidden) on a desktop with
  // or without a notification area, and shows nothing itself.
  TFormGlowny& UruchomZ(const QStringList& argumenty, bool zasobnik);
  TFormGlowny& Okno() { return *okno_; }
  // Ends the program as the desktop's logout does (everything saved).
  void Zakoncz();
  // Zakoncz, then a new start on the same folders.
  TFormGlowny& Restart();

  // --- Time ------------------------------------------------------------------

  // Moves the clock on minute by minute to `kiedy`, with a tick of the
  // minute timer at each whole minute and of the clock each second around
  // midnight, as the running program sees the time pass.
  void CzasDo(TDateTime kiedy);
  // The clock jumps (a suspend): one tick at the new moment.
  void Przeskok(TDateTime kiedy);
  // The first-checks timer fires.
  void PierwszeInformacje();

  // --- The user's actions ------------------------------------------------------

  // A mouse click on the day's cell of the month calendar (the day must be
  // in the shown grid).
  void KliknijDzien(const QDate& dzien);
  // The same in the year view (which shows the day's year): a click, or a
  // double click.
  void KliknijWRoku(const QDate& dzien, bool podwojnie = false);
  // Selects the list's row with that title (a click on it).
  void WybierzWiersz(const QString& tytul);
  // A key pressed on a widget (the focus first goes there).
  void Klawisz(QWidget* w, int klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier);
  // A command as a menu item or shortcut runs it: false (and nothing runs)
  // when it is disabled or hidden.
  bool Polecenie(QAction* a);
  // The next modal dialog that opens is handed to `odpowiedz` (in order of
  // opening; a handler may open further dialogs, answered by the next).
  void GdyOtworzy(std::function<void(QWidget*)> odpowiedz);
  bool WszystkieOdpowiedziane() const { return odpowiedzi_.empty(); }
  // Open pop-ups, oldest first.
  std::vector<TFormPrzypomnienie*> Okienka() const;
  // OK on a pop-up, run to the end of its closing.
  void ZamknijOkienko(TFormPrzypomnienie* o);

  // --- What the user sees ------------------------------------------------------

  // The titles of the reminder list's rows that hold an entry, in order.
  QStringList TytulyListy() const;
  // The day the list's rows were built for.
  QDate DzienListy() const;

  // --- What is on disk -----------------------------------------------------------

  QString FolderProfilu() const { return FolderUzytkownikow() + profil_ + QStringLiteral("/"); }
  // reminders.xml read again.
  TTabelaPrzypomnien PrzypomnieniaNaDysku() const;
  // Names of the reminders in the file (outside the trash unless asked).
  QStringList NazwyNaDysku(bool zKoszem = false) const;

  TPrezenterTestowy prezenter;

 private:
  void Odpowiadaj();

  QString profil_;
  std::unique_ptr<TFormGlowny> okno_;
  std::deque<std::function<void(QWidget*)>> odpowiedzi_;
  QPointer<QWidget> ostatniDialog_;  // the dialog last answered
  QPointer<QWidget> otwartyDialog_;  // the modal dialog seen open now
  QElapsedTimer odKiedyOtwarty_;
  QTimer* czuwanie_ = nullptr;
};
