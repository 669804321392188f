#pragma once
// The reminder pop-up: a small borderless window that announces a due alarm,
// today's and coming birthdays or today's and coming name days. It slides or
// fades in, may play a sound, and on closing can move the reminder to the
// trash or set a one-time alarm a chosen time later. It frees itself when
// closed and leaves the register of open pop-ups.

#include <QDate>
#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

#include "model/dataczas.h"
#include "model/przypomnienia.h"
#include "reminders/harmonogram.h"

class IGospodarzOkien;
class QAction;
class QCheckBox;
class QLabel;
class QSpinBox;
class QTextEdit;
class QTimer;
class QToolButton;
class TGradientPanel;
namespace platform {
class IOdtwarzaczDzwieku;
}

// How a pop-up looks: from the reminder or from the user's default look.
struct TWygladOkienka {
  int rozmiar = 1;   // size step 0, 1, 2
  int pionowo = 1;   // 0 top, 1 middle, 2 bottom
  int poziomo = 1;   // 0 left, 1 middle, 2 right
  int animacja = 1;  // 0 none, 1 from the centre, 2 from the top, 3 from the bottom, 4 fading in
  bool autoKolor = true;
  int32_t kolor = 16777215;  // Windows colour value
};

// The texts of a birthdays or name-days pop-up: today's lines go to the
// title, the coming ones to the text. Lines end with the phrases' line breaks.
struct TTrescKontaktow {
  QString nazwa;
  QString tresc;
};

class TFormPrzypomnienie : public QWidget, public IOknoPrzypomnienia {
  Q_OBJECT

 public:
  static constexpr int kInterwal = 20;          // ms of both animation timers
  static constexpr int kKrokKaskadyPion = 12;   // cascading, pixels down or up
  static constexpr int kKrokKaskadyPoziom = 4;  // cascading, pixels right or left
  static constexpr int kMaksWysokoscTresci = 120;

  TFormPrzypomnienie(TListaPrzypomnien& lista, IGospodarzOkien& gospodarz,
                     platform::IOdtwarzaczDzwieku& dzwiek, QWidget* parent = nullptr);
  ~TFormPrzypomnienie() override;

  // Set by the creator before showing: the kind (TRodzajOkienka), the
  // reminder's index (-1 for birthdays and name days), the alert and its
  // occurrence (whose moment is shown instead of the present time or the
  // reminder's start; 0: none) and test mode (nothing is written back on
  // closing).
  void Ustaw(uint8_t rodzaj, int indeks, const TAlert& alert, bool testowy);
  void Ustaw(uint8_t rodzaj, int indeks, TDateTime moment, bool testowy) {
    Ustaw(rodzaj, indeks, AlertW(moment), testowy);
  }

  QRect Prostokat() const override;
  void NaWierzch() override;
  int Odszukaj(int indeks) override;
  void Porzuc() override;

  // Whether pop-ups are placed by the compositor (Wayland) as Qt's platform
  // says, or as given (tests and pictures; nullopt: as the platform says).
  static bool KompozytorUklada();
  static void UstawKompozytor(std::optional<bool> uklada);
  void NowyAlert(const TAlert& alert) override;

  // Closes every registered pop-up at once, without the closing animation
  // and without writing anything back (a profile is being closed).
  static void ZamknijWszystkie(TListaPrzypomnien& lista);
  // After a change of the reminder table: every registered pop-up finds its
  // reminder again, so that the register never names another one by a
  // stale index.
  static void OdszukajWszystkie(TListaPrzypomnien& lista);
  // A new language: every open pop-up of the register takes its texts
  // (captions, the date, the birthday and name-day lines), laid out again.
  static void OdswiezTekstyWszystkich(TListaPrzypomnien& lista);
  void OdswiezTeksty();

  // --- The arithmetic of look, placement and animation -------------------

  // One animation step of v towards g: (f × v + g) / (f + 1).
  static double Krok(double v, double cel, int f);
  // The step factor of an animation kind: 0 (jump at once) for kind 0, else 5.
  static int WspolczynnikKroku(int animacja) { return animacja == 0 ? 0 : 5; }
  // Window width of a size step: 367, 420 or 540.
  static int SzerokoscOkna(int rozmiar);
  // The placement of a pop-up of that size in the work area: from the two
  // positions, moved on while another registered pop-up (other than
  // `pomin`) is near and the window stays inside, then pushed inside.
  static QPoint Kotwica(const QRect& obszar, int szerokosc, int wysokosc, int pionowo, int poziomo,
                        const TListaPrzypomnien& lista, const IOknoPrzypomnienia* pomin);
  // The look of a reminder (its own or, with defaultStyle, the user's) and
  // the look of birthdays and name days (the user's).
  static TWygladOkienka WygladPrzypomnienia(int indeks);
  static TWygladOkienka WygladDomyslny();
  // The background colour of a kind with that look.
  static QColor KolorTla(uint8_t rodzaj, const TWygladOkienka& wyglad);
  // "15. grudnia 2026 r."
  static QString TekstDaty(TDateTime t);
  // The contacts' birthdays (rodzaj 1) or name days (2) due on `dzis`.
  static TTrescKontaktow TrescKontaktow(uint8_t rodzaj, const QDate& dzis);

  // --- Handlers ------------------------------------------------------------

  void okClick();
  void btnRozwinClick();
  void PrzypJeszczeRazClick();
  void TimerRozsunTimer();
  void TimerOdswiezTimer();
  void AkcjaPrzypZamknijExecute();

  // --- State ---------------------------------------------------------------

  uint8_t Rodzaj() const { return rodzaj_; }
  int Indeks() const { return indeks_; }
  bool Testowy() const { return testowy_; }
  const TWygladOkienka& Wyglad() const { return wyglad_; }
  int WysokoscBazowa() const { return wysokoscBazowa_; }
  QPoint KotwicaOkna() const { return kotwica_; }
  double BiezacaWysokosc() const { return wysokosc_; }
  double BiezacaPrzezroczystosc() const { return przezroczystosc_; }
  bool Animuje() const { return animuje_; }
  bool Zamyka() const { return zamyka_; }
  bool Rozwiniete() const { return rozwiniete_; }
  bool StalyRozmiar() const { return stalyRozmiar_; }
  bool MaUrodziny() const { return maUrodziny_; }
  const TAlert& Alert() const { return alert_; }
  bool MaImieniny() const { return maImieniny_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void FormShow();
  void FormClose();
  void WypelnijPrzypomnienie();
  // The title, date and time of the occurrence shown; the title says how
  // long until it for an advance alert.
  void WypelnijNaglowek();
  void WypelnijKontakty();
  // The captions of the controls.
  void UstawNapisy();
  // The texts made of phrases of the contacts' pop-up: its lines, date and
  // title (a reminder's are its heading's, WypelnijNaglowek).
  void TekstyKontaktow();
  void UstawKolor(const QColor& kolor);
  // A series: one occurrence can be deleted alone.
  bool Seria() const;
  void UlozTresc();
  void UlozPanelDolny();
  void UstawTrybOpcji();
  void PokazGuziki();
  void ZacznijZamykanie();
  void ZakonczZamykanie();
  void UstawPrzezroczystosc(double wartosc);
  QRect ObszarRoboczy() const;
  TDateTime Teraz() const;
  // The shown reminder's index now: entries removed while the pop-up was
  // open (a clean-up) move others into their places, so it is found again
  // by its identity; -1 when it is gone.
  int BiezacyIndeks() const;

  TListaPrzypomnien& lista_;
  IGospodarzOkien& gospodarz_;
  platform::IOdtwarzaczDzwieku& dzwiek_;

  uint8_t rodzaj_ = OkienkoPrzypomnienia;
  int indeks_ = -1;
  TPrzypomnienie wpis_;     // the reminder as it was when the pop-up opened
  uint64_t tozsamosc_ = 0;  // the reminder's identity in the table
  bool maMoment_ = false;
  TDateTime moment_ = 0;
  TAlert alert_;
  bool testowy_ = false;
  bool maUrodziny_ = false;
  bool maImieniny_ = false;
  TWygladOkienka wyglad_;
  int szerokosc_ = 367;
  int wysokoscBazowa_ = 1;
  QPoint kotwica_;
  double wysokosc_ = 0;
  double przezroczystosc_ = 0;
  int docelowaPrzezroczystosc_ = 255;
  bool zamyka_ = false;
  bool animuje_ = false;
  bool rozwiniete_ = false;
  // The compositor places the window (Wayland): it opens at its full size,
  // the option panel's room included, and never changes size while shown.
  bool stalyRozmiar_ = false;
  bool pokazane_ = false;   // FormShow has run
  bool zamknieto_ = false;  // the closing animation has ended
  bool wRejestrze_ = true;  // until FormClose leaves the register
  bool ciagniety_ = false;  // moved by hand where the system cannot move it
  QPoint chwyt_;

  TGradientPanel* pnlTlo = nullptr;
  QWidget* ikona = nullptr;
  QLabel* nazwa = nullptr;
  QLabel* data = nullptr;
  QLabel* godzina = nullptr;
  QTextEdit* memTresc = nullptr;
  QToolButton* ok = nullptr;
  QToolButton* btnRozwin = nullptr;
  TGradientPanel* pnlDol = nullptr;
  QCheckBox* chUsunTeraz = nullptr;
  QCheckBox* chUsunTo = nullptr;  // only this occurrence (of a series)
  QCheckBox* PrzypJeszczeRaz = nullptr;
  QSpinBox* spZaDni = nullptr;
  QSpinBox* spZaGodzin = nullptr;
  QSpinBox* spZaMinut = nullptr;
  QLabel* lbZaDni = nullptr;
  QLabel* lbZaGodzin = nullptr;
  QLabel* lbZaMinut = nullptr;
  QTimer* TimerRozsun = nullptr;
  QTimer* TimerOdswiez = nullptr;
  QAction* AkcjaPrzypZamknij = nullptr;
  QAction* AkcjaPrzypZamknij2 = nullptr;
  QIcon imglRozwijacz[2];
};

// Makes the pop-ups the scheduler asks for.
class TOtwieraczOkienekQt : public IOtwieraczOkienek {
 public:
  TOtwieraczOkienekQt(TListaPrzypomnien& lista, IGospodarzOkien& gospodarz,
                      platform::IOdtwarzaczDzwieku& dzwiek)
      : lista_(lista), gospodarz_(gospodarz), dzwiek_(dzwiek) {}

  // A new pop-up with its kind, index, moment and mode, entered in the register.
  IOknoPrzypomnienia* Utworz(uint8_t rodzaj, int indeks, const TAlert& alert,
                             bool testowy) override;
  // Shows it: the content is filled in and the opening animation starts.
  void Pokaz(IOknoPrzypomnienia* okno) override;

 private:
  TListaPrzypomnien& lista_;
  IGospodarzOkien& gospodarz_;
  platform::IOdtwarzaczDzwieku& dzwiek_;
};
