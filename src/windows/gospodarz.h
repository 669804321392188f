#pragma once
// What the list windows and their editors (reminders, address book, notepad,
// passwords, name days, trash) ask of the main window. The main
// window implements it; tests give a fake.

#include <QDate>

class QWidget;

class IGospodarzOkien {
 public:
  virtual ~IGospodarzOkien() = default;

  // The day selected in the month calendar.
  virtual QDate WybranyDzien() const = 0;

  // The reminder table was changed: the month calendar recounts its marks
  // and repaints, the queue of the scheduler is refreshed from now, the
  // occasion of the day, the reminder list, the page counters and the trash
  // follow. With `zapisz` the reminders file is saved (with its backup).
  virtual void PrzypomnieniaZmienione(bool zapisz) = 0;

  // The reminder list was changed without the table (the selected day, the
  // contacts): the list is rebuilt.
  virtual void OdswiezListePrzypomnien() {}

  // The hour (0-23) of the reminder list's selected row, walking up to the
  // first row that has a time; -1 when there is none. A new reminder starts
  // at that full hour.
  virtual int GodzinaWybranegoWiersza() const { return -1; }

  // The user's default pop-up look was changed: save the user settings.
  virtual void ZapiszUstawienia() {}

  // Whether the main window is hidden in the notification area, and hiding
  // it there again (a closing pop-up must never bring it back).
  virtual bool GlowneUkryte() const { return false; }
  virtual void UkryjGlowne() {}

  // Shows the main window with the calendar at that day and its reminders
  // (an alarm's notification was opened).
  virtual void PokazDzien(const QDate& /*dzien*/) {}

  // The owner for dialogs that belong to the main window.
  virtual QWidget* OknoGlowne() const { return nullptr; }

  // The address book, notepad or password store changed (an element added,
  // edited, deleted or restored): the page counts and the trash page and
  // indicator follow.
  virtual void ElementyZmienione() {}

  // The contacts' birthdays or name days may have changed: the month
  // calendar recounts its birthday and reminder marks and repaints, the
  // reminder list is rebuilt and the queue refreshed from now.
  virtual void KontaktyZmienione() {}

  // The name-day database changed: today's names are recomputed and the
  // name count follows.
  virtual void ImieninyZmienione() {}

  // The trash was emptied: the scheduler forgets its last batch, so that
  // "show last" cannot bring back deleted alarms.
  virtual void ZapomnijOstatnie() {}
};
