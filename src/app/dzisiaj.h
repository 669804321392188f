#pragma once
// Today's panel and the clock of the main window: the date with today's
// names and occasion, and the time, which goes on each second while the
// window is shown. Twice a day, after midnight and at noon (in case the
// machine slept over midnight), the day's texts are renewed too.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QTimer;
class TPanelDzisiaj;
class TZegar;

class TDzisiajOkna : public QObject {
  Q_OBJECT

 public:
  // `profil`: whether a profile is open (without one there are no texts to
  // renew).
  TDzisiajOkna(TPanelDzisiaj& panel, TZegar& zegar, std::function<bool()> profil, QObject* parent);

  // The occasion of the day from the reminder table.
  void OdswiezOkazje();
  // Today's date and the names of the day from the name-day database.
  void OdswiezDzien();
  // The time; at the turns of the day the day's texts first, then
  // dzienOdnowiony.
  void OdswiezZegar();
  // The seconds run while the window is shown.
  void Uruchom();
  void Zatrzymaj();

  const QStringList& Imiona() const { return imiona_; }
  const QString& Okazja() const { return okazja_; }

 signals:
  // The day's texts were renewed at a turn of the day: the calendar's marks
  // follow.
  void dzienOdnowiony();

 private:
  TPanelDzisiaj& panel_;
  TZegar& zegar_;
  std::function<bool()> profil_;
  QTimer* sekundnik_ = nullptr;
  QStringList imiona_;
  QString okazja_;
};
