#pragma once
// Starting the organizer together with the desktop session, through an XDG
// autostart entry ("velmars-organizer.desktop" in ~/.config/autostart).

#include <QString>

namespace platform {

class TAutostart {
 public:
  // DomyslnyFolder(): the user's configuration folder + "/autostart".
  explicit TAutostart(QString folder = DomyslnyFolder());

  // On: writes the entry (creating the folder), which starts the program
  // hidden in the tray. Off: removes the entry; when there is none, nothing
  // is done and nothing is reported.
  // Returns an empty string on success, else the text of the failure.
  QString Zastosuj(bool wlacz, const QString& sciezkaProgramu);

  bool Wlaczony() const;  // the entry exists
  QString SciezkaWpisu() const;

  static QString DomyslnyFolder();

 private:
  QString folder_;
};

}  // namespace platform
