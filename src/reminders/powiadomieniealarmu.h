#pragma once
// Alarms announced by the desktop's notification instead of the program's
// pop-up, where the reminder's look (or, with the default look, the user's)
// asks for it. The notification shows the title, the time and the text,
// urgent by the priority, and offers what the pop-up's controls do: snooze
// 5 min, 15 min or 1 h, delete, and open the main window at the day.
// Dismissing it is the pop-up's OK. Where no notification server with
// actions answers, the program's own pop-up opens instead; a server that
// leaves hands the alarms it showed back to pop-ups, so none is lost.
//
// The scheduler sees a notification as it sees a pop-up: an entry of the
// register of open pop-ups (never opened twice, found again by the
// reminder's identity after a clean-up, closed with the profile).

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "model/dataczas.h"
#include "model/przypomnienia.h"
#include "reminders/harmonogram.h"
#include "reminders/wystapienia.h"

class IGospodarzOkien;
namespace platform {
class IOdtwarzaczDzwieku;
class TPowiadomieniaPulpitu;
struct TPowiadomienie;
}  // namespace platform

class TPowiadomienieAlarmu : public QObject, public IOknoPrzypomnienia {
  Q_OBJECT

 public:
  // The notification's action keys.
  static constexpr const char* kDrzemka5 = "snooze-5";
  static constexpr const char* kDrzemka15 = "snooze-15";
  static constexpr const char* kDrzemka60 = "snooze-60";
  static constexpr const char* kUsun = "delete";         // of a series: all its occurrences
  static constexpr const char* kUsunTo = "delete-this";  // of a series: this occurrence only
  static constexpr const char* kOtworz = "open";
  static constexpr const char* kDomyslna = "default";  // a click on the notification: open

  TPowiadomienieAlarmu(TListaPrzypomnien& lista, IGospodarzOkien& gospodarz,
                       platform::TPowiadomieniaPulpitu& powiadomienia, int indeks,
                       const TAlert& alert, bool testowy);
  ~TPowiadomienieAlarmu() override;

  // What the notification shows for reminder `indeks` and the alert's
  // occurrence (a moment of 0: its start), as the pop-up shows it: an
  // advance alert says how long until the moment. In test mode only the
  // opening of its day is offered.
  static platform::TPowiadomienie Tresc(int indeks, const TAlert& alert, bool testowy,
                                        const QString& aplikacja);

  // Shows it on the desktop; false when no server took it.
  bool Pokaz(const platform::TPowiadomienie& tresc);
  uint32_t Id() const { return id_; }
  int Indeks() const { return indeks_; }
  const TAlert& Alert() const { return alert_; }
  bool Testowy() const { return testowy_; }

  // The user's answer: an action key, or the notification's closing (the
  // server's reason; 2 is the user's dismissal, as the pop-up's OK).
  void Odpowiedz(const QString& klucz);
  void Zamknieta(uint32_t powod);
  // The server is gone with the notification: the register forgets it and
  // it frees itself; nothing is written.
  void Utracona();

  // IOknoPrzypomnienia: no place on the screen; bringing it to the front
  // shows it again.
  QRect Prostokat() const override { return {}; }
  void NaWierzch() override;
  int Odszukaj(int indeks) override;
  // A later alert of its reminder came while it is shown: it says that one.
  void NowyAlert(const TAlert& alert) override;
  void Porzuc() override;

 private:
  // Answered: the table changes (outside test mode), the notification and
  // the register entry go, the object frees itself.
  void Zakoncz(bool usun, int minutyDrzemki, bool usunTo = false);
  void Odejdz();

  TListaPrzypomnien& lista_;
  IGospodarzOkien& gospodarz_;
  platform::TPowiadomieniaPulpitu& powiadomienia_;
  int indeks_;
  TTozsamosc tozsamosc_;
  TPrzypomnienie wpis_;  // as it was when the alarm came
  TAlert alert_;
  bool testowy_;
  uint32_t id_ = 0;
  std::unique_ptr<platform::TPowiadomienie> tresc_;  // as shown, for showing again
  bool zakonczone_ = false;
};

// The maker of alarms the scheduler uses: notifications for the desktop
// style, the program's pop-ups (`okienka`) for everything else and as the
// fallback. The alarms' player (`dzwiek`) says once per run and cause why a
// sound did not play.
class TOtwieraczZPulpitem : public IOtwieraczOkienek {
 public:
  TOtwieraczZPulpitem(IOtwieraczOkienek& okienka, TListaPrzypomnien& lista,
                      IGospodarzOkien& gospodarz, platform::IOdtwarzaczDzwieku& dzwiek,
                      QString aplikacja);
  ~TOtwieraczZPulpitem() override;

  IOknoPrzypomnienia* Utworz(uint8_t rodzaj, int indeks, const TAlert& alert,
                             bool testowy) override;
  void Pokaz(IOknoPrzypomnienia* okno) override;

 private:
  // The server's client, made when the style is first used: a program that
  // never uses it never talks to the bus.
  platform::TPowiadomieniaPulpitu& Powiadomienia();
  TPowiadomienieAlarmu* Powiadomienie(uint32_t id);
  TPowiadomienieAlarmu* UtworzPowiadomienie(int indeks, const TAlert& alert, bool testowy);
  void SerwerOdszedl();

  IOtwieraczOkienek& okienka_;
  TListaPrzypomnien& lista_;
  IGospodarzOkien& gospodarz_;
  platform::IOdtwarzaczDzwieku& dzwiek_;
  QString aplikacja_;
  std::unique_ptr<platform::TPowiadomieniaPulpitu> powiadomienia_;
  std::vector<QPointer<TPowiadomienieAlarmu>> otwarte_;
};
