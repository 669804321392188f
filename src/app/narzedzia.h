#pragma once
// The commands of the Tools menu that open dialogs of their own: moving
// reminders and contacts to and from other programs (iCalendar, vCard),
// adding occasions and holidays, and changing the language.

#include <QString>

#include <functional>
#include <string>

class IGospodarzOkien;
class QWidget;
class TSesja;

// What these commands ask of the main window beyond the list windows' host.
class IOknoNarzedzi {
 public:
  virtual ~IOknoNarzedzi() = default;
  // Contacts were imported and saved: the address book page, the calendar's
  // birthdays, the reminder list and the page counts follow.
  virtual void KontaktyZaimportowane() = 0;
  // Saves everything without asking (before the program ends).
  virtual void ZapiszWszystko() = 0;
  // A new language was loaded: every open window takes its texts. False
  // when some window could not (a restart is then asked for).
  virtual bool ZastosujJezyk() = 0;
};

class TNarzedzia {
 public:
  // The file dialogs of the import and export commands; tests replace them.
  // `zapis`: a file to write. An empty answer cancels.
  using TWyborPliku = std::function<QString(QWidget*, const QString& tytul, const QString& filtr,
                                            const QString& nazwa, bool zapis)>;
  // nullptr restores the desktop's file dialogs.
  static void UstawWyborPliku(TWyborPliku wybor);

  // `okno`: the owner of the dialogs.
  TNarzedzia(QWidget& okno, const TSesja& sesja, IGospodarzOkien& gospodarz,
             IOknoNarzedzi& gospodarzNarzedzi);

  void EksportIcs();
  void ImportIcs();
  void EksportVcf();
  void ImportVcf();
  void DodajSwieta();
  // When no language loads any more (its files were removed meanwhile) the
  // chooser has said so; the program leaves as the exit command does.
  void ZmienJezyk();

 private:
  // Asks for a file to write (title phrase, filter, suggested name) and
  // writes what `tresc` makes; says where it went.
  void Eksportuj(const char* tytul, const QString& filtr, const QString& nazwa,
                 const std::function<std::string()>& tresc);
  // Asks for a file to read and reads it whole; its name, or empty.
  QString WczytajImport(const char* tytul, const QString& filtr, std::string& tresc);

  QWidget& okno_;
  const TSesja& sesja_;
  IGospodarzOkien& gospodarz_;
  IOknoNarzedzi& gospodarzNarzedzi_;
};
