#pragma once
// The options window's sync page: whether and with which CalDAV/CardDAV
// server the open profile syncs, the user and the password (kept in the
// desktop's secret store, shown as dots, never in a settings file), the
// calendar and the address book found on the account, how often, plain
// HTTP to another computer (with a warning) and the last result. A search
// of the account runs on a thread of its own; an untrusted certificate is
// shown by its fingerprint and accepted only when the user says so.
// Closing the options stores the page (sync.xml of the profile).

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

#include "sync/modul.h"
#include "sync/stan.h"
#include "sync/ustawienia.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

// The last result in one line, as the status bar and this page show it:
// "Last sync: today 14:02, 3 sent, 2 received", or the failure.
QString OpisOstatniejSynchronizacji(const synchro::TOstatniWynik& w);
// Every count and the whole message, for a hint.
QString SzczegolyOstatniejSynchronizacji(const synchro::TOstatniWynik& w);

// The question about an untrusted certificate: the failure with the
// fingerprint on lines of its own, easy to compare with the server's.
QString PytanieOCertyfikat(const QString& blad, const QString& odcisk);

class TStronaSynchronizacji : public QWidget {
  Q_OBJECT

 public:
  // `profil`: whether a profile is open (its folder keeps the settings).
  explicit TStronaSynchronizacji(bool profil, QWidget* parent = nullptr);
  ~TStronaSynchronizacji() override;

  // Stores what the page shows: the settings file when anything changed, a
  // password typed into the secret store (and this run's memory).
  void Zapisz();

  // Shows what a search found: the lists, or the failure (a certificate is
  // asked about, a refused password sends the focus to its field).
  void PokazOdkrycie(const synchro::TOdkrycieKonta& o);
  // A search (or the reading of its password) is going on.
  bool Szuka() const { return szuka_; }
  // The page's controls in the order Tab goes through them.
  std::vector<QWidget*> Kolejnosc() const;
  // Every text of the page again from the phrase list (the language was
  // changed while it is open); what the user typed or chose stays.
  void OdswiezTeksty();

  QCheckBox* chWlaczona() const { return chWlaczona_; }
  QLineEdit* edSerwer() const { return edSerwer_; }
  QLineEdit* edUzytkownik() const { return edUzytkownik_; }
  QLineEdit* edHaslo() const { return edHaslo_; }
  QCheckBox* chHttp() const { return chHttp_; }
  QLabel* lbOstrzezenie() const { return lbOstrzezenie_; }
  QPushButton* btnZnajdz() const { return btnZnajdz_; }
  QProgressBar* pasekZnajdowania() const { return pasek_; }
  QLabel* lbZnajdowanie() const { return lbZnajdowanie_; }
  QComboBox* cbKalendarz() const { return cbKalendarz_; }
  QComboBox* cbKsiazka() const { return cbKsiazka_; }
  QSpinBox* speCoIle() const { return speCoIle_; }
  QLabel* lbOstatnia() const { return lbOstatnia_; }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override;

 private:
  void Wczytaj();
  // The settings as the page shows them now.
  synchro::TUstawieniaSynchronizacji Ustawienia() const;
  void OdswiezDostepnosc();
  // The lists belong to the account they were found on: another server or
  // user empties them (a new search fills them again).
  void PoZmianieKonta();
  bool TenSamSerwer(const QString& a, const QString& b) const;
  void chHttpClick(bool zaznaczone);
  void btnZnajdzClick();
  void Szukaj(const QByteArray& haslo);
  void KoniecSzukania();
  void UstawListe(QComboBox* lista, const std::vector<synchro::TKolekcjaKonta>& kolekcje,
                  int sugerowana);
  void Komentarz(const QString& tekst, bool blad);
  QLabel* Wiersz(int wiersz, const char* nazwa, const char* klucz, QWidget* kontrolka);

  bool profil_;
  synchro::TUstawieniaSynchronizacji wczytane_;
  synchro::TOstatniWynik ostatni_;  // the last sync's result, as read
  // The rows' labels with their phrases, and the note shown without a profile.
  std::vector<std::pair<QLabel*, const char*>> wiersze_;
  QLabel* lbBezProfilu_ = nullptr;
  // Certificates accepted here or before, for the server they came from.
  QStringList odciski_;
  QString serwerOdciskow_;
  QString serwerList_, uzytkownikList_;  // the account the lists show
  std::unique_ptr<synchro::IPracaWTle> praca_;
  QByteArray hasloSzukania_;  // while a search may have to be repeated
  bool szuka_ = false;

  QCheckBox* chWlaczona_ = nullptr;
  QLineEdit* edSerwer_ = nullptr;
  QLineEdit* edUzytkownik_ = nullptr;
  QLineEdit* edHaslo_ = nullptr;
  QCheckBox* chHttp_ = nullptr;
  QLabel* lbOstrzezenie_ = nullptr;
  QWidget* wierszOstrzezenia_ = nullptr;
  QPushButton* btnZnajdz_ = nullptr;
  QProgressBar* pasek_ = nullptr;
  QLabel* lbZnajdowanie_ = nullptr;
  QComboBox* cbKalendarz_ = nullptr;
  QComboBox* cbKsiazka_ = nullptr;
  QSpinBox* speCoIle_ = nullptr;
  QLabel* lbOstatnia_ = nullptr;
};
