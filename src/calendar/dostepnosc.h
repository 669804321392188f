#pragma once
// What the painted controls of the calendar tell a screen reader: the month
// grid as a table whose cells are the days (each with its date and what is
// marked on it), the year view as twelve such tables, today's panel as its
// text, the clock as its time. Qt asks the factory installed here for their
// accessible interfaces.

#include <QDate>
#include <QString>

class QWidget;
class TKalendarz;

// Installs the factory; once, before the first window is shown.
void ZainstalujDostepnoscKalendarza();

// A date in words in the current language: "Wtorek, 15 grudnia 2026".
QString OpisDaty(const QDate& dzien);
// What falls on a day of the calendar's shown month: "today, reminders: 2,
// notes: 1, occasion, birthday, name day"; empty for none.
QString OpisZnakow(const TKalendarz& k, int dzien);
// Today's panel read as text: the date, the day of the year, the occasion
// and the names that have their name day.
QString OpisPaneluDzisiaj(const QDate& dzien, const QString& okazja, const QStringList& imiona);

// Tells a screen reader what changed in a painted calendar (the main
// window's month grid or the year view's months) since it was last told:
// the days' names and marks (another month, other counts), which days are
// in sight (the year view scrolled or zoomed) and the selected day, focused
// where the calendar has the focus.
void ZglosZmianyKalendarza(QWidget* pole);
// Tells a screen reader that the focus, come into a painted calendar, is on
// its selected day (as a list's focus is on its current item).
void ZglosFokusDnia(QWidget* pole);
