#pragma once
// The inside of the main window: on the left the month calendar above the
// six page buttons and their counts; on the right the curtain shown without
// a profile, or today's panel with the clock above the stack of pages. It
// paints the rounded frames in the user's colour, places the page buttons
// for the panel's size and the chosen style, and lets a press on the left
// panel's own background move the window.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QLabel;
class QPainter;
class QPushButton;
class QStackedWidget;
class TGuzikStrony;
class TKalendarz;
class TPanelDzisiaj;
class TPanelKalendarza;
class TPodzial;
class TTransparentPanel;
class TZegar;

// Where the six page buttons and their count labels go in the left panel.
struct TUkladGuzikow {
  std::array<QRect, 6> guziki;
  std::array<QRect, 6> liczniki;
  bool kafelki = false;
  int odstepObrazu = 0;  // between the picture and the caption of a tile
};

// The frame colour of the user's settings.
QColor KolorRamek();

class TUkladOkna : public QWidget {
  Q_OBJECT

 public:
  // `pokazDzisiaj`: the calendar's today button; `uzytkownicy`: the
  // command behind the curtain's button, whose caption, picture and
  // availability it follows.
  TUkladOkna(TKalendarz& kalendarz, QAction* pokazDzisiaj, QAction* uzytkownicy, QWidget* parent);

  QWidget* PanelLewy() const { return panelLewy_; }
  TPodzial* SplitterSrodkowyPion() const { return splitterSrodkowyPion_; }
  TPodzial* SplitterLewyPoz() const { return splitterLewyPoz_; }
  TPodzial* Splitter1() const { return splitter1_; }
  TGuzikStrony* GuzikStrony(int strona) const;  // 1 … 6
  QLabel* LicznikStrony(int strona) const;      // 1 … 6
  TPanelKalendarza* PanelKalendarza() const { return panelKalendarza_; }
  TPanelDzisiaj* TloPodImieninami() const { return tloPodImieninami_; }
  TZegar* Ozegar() const { return zegar_; }
  TTransparentPanel* Zaslona() const { return zaslona_; }
  // Where the pages go.
  QStackedWidget* Strony() const { return strony_; }

  // The curtain over the right side with the left panel hidden (no
  // profile), or the pages with the left panel.
  void PokazZaslone(bool zaslona);
  // Whether the curtain is up.
  bool ZaslonaWidoczna() const;
  // The page buttons' availability (`jest`: whether page 1 … 7 has a
  // window), with the text of page `strona`'s button in the current
  // page's colour.
  void ZaznaczStrone(int strona, const std::function<bool(int)>& jest);
  // Shows that page's window in the content area; nullptr hides every page.
  // `wysokiNaglowek`: the page's tool bar is the taller one (the reminder
  // list's), the frame's inside starts lower.
  void PokazStrone(QWidget* okno, bool wysokiNaglowek);

  // Places the page buttons for the left panel's size and the button style.
  void UlozGuziki();
  static TUkladGuzikow UkladGuzikow(int szerokosc, int wysokosc, int styl);
  // The trash holds elements (1) or not (0): the trash button's picture.
  void UstawStanKosza(int stan);
  int StanKosza() const { return stanKosza_; }
  // The clock as a square of the top panel's height; then
  // panelGornyZmieniony.
  void OdswiezPanelGorny();

  // The panels' sizes from the user settings, and back into them (only
  // while the left panel is shown: a hidden one has no sizes to keep).
  void ZastosujRozmiaryPaneli();
  void ZapamietajRozmiaryPaneli();
  // The frame colour onto today's panel and the clock, and every frame
  // repainted.
  void ZastosujKolorRamek();
  void OdswiezTeksty();

  // Whether a left press at that point of the left panel (or of its button
  // area) moves the window: only on the panel's own background, never on a
  // control or a label.
  bool TloPrzesuwaOkno(const QWidget* panel, QPoint punkt) const;

  // Splitter rules: whole calendar columns and rows.
  static int SzerokoscLewegoPanelu(int proponowana);
  static int WysokoscKalendarza(int proponowana);

 signals:
  // A page button was clicked.
  void stronaWybrana(int strona);
  // The top panel changed its height.
  void panelGornyZmieniony();

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override;

 private:
  void RysujTlo(QPainter& p, const QWidget& panel, int przesuniecie) const;
  // The page buttons' captions in the one size that fits them all.
  void DopasujNapisy();

  bool wysokiNaglowek_ = true;  // the reminder list is the first page shown
  int stanKosza_ = 0;
  int ostatniaWysokoscGuzika_ = -1;
  // What the captions' size was last fitted to.
  QSize ostatnieMiejsceNapisow_{-1, -1};
  bool ostatnieKafelki_ = false;
  QFont ostatniaCzcionkaNapisow_;

  TPodzial* splitterSrodkowyPion_ = nullptr;
  TPodzial* splitterLewyPoz_ = nullptr;
  TPodzial* splitter1_ = nullptr;
  QWidget* panelLewy_ = nullptr;
  TTransparentPanel* tloKalend_ = nullptr;
  TPanelKalendarza* panelKalendarza_ = nullptr;
  TTransparentPanel* tloLewe_ = nullptr;
  std::array<TGuzikStrony*, 6> guziki_{};
  std::array<QLabel*, 6> liczniki_{};
  QStackedWidget* prawa_ = nullptr;  // the curtain or the right side
  QWidget* panelPrawy_ = nullptr;
  QWidget* panelGorny_ = nullptr;
  TPanelDzisiaj* tloPodImieninami_ = nullptr;
  TZegar* zegar_ = nullptr;
  TTransparentPanel* tlo_ = nullptr;
  QStackedWidget* strony_ = nullptr;
  TTransparentPanel* zaslona_ = nullptr;
  QWidget* pnlZaslonaGuzik_ = nullptr;
  QLabel* lbZaslonaTekst_ = nullptr;
  QPushButton* btnZaslona_ = nullptr;
};
