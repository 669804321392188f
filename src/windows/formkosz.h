#pragma once
// The trash page of the main window: every deleted reminder, contact, note
// and password of the open profile, restored a few at a time or removed
// for good all at once.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "controls/gdywidoczna.h"
#include "model/kosz.h"

class IGospodarzOkien;
class QAction;
class QColor;
class QMenu;
class QToolButton;
class TSzerokosciKolumn;
class TVelmarGrid;

class TFormKosz : public QWidget {
  Q_OBJECT

 public:
  explicit TFormKosz(IGospodarzOkien& gospodarz, QWidget* parent = nullptr);
  ~TFormKosz() override;

  // The grid's design column widths.
  static std::vector<int32_t> SzerokosciProjektu();

  // Rebuilds the page from the collections; the counts and the trash
  // indicator follow.
  void odswiezkosz();
  void odswiezwszystkieteksty();
  // The tool bar sits on the frame colour: the caption of the empty-trash
  // button turns black or white.
  void UstawKolorRamki(const QColor& kolor);

  QAction* ActionKPrzywroc() const;
  QAction* ActionWyrzucSmieci() const;
  TVelmarGrid* koszgrid() const;

  void ActionKPrzywrocExecute();
  void ActionWyrzucSmieciExecute();

  // After every rebuild: the number of entries (the page count and the
  // trash indicator follow it).
  std::function<void(int ile)> OnZmiana;

  // The row list: grid row r ≥ 1 shows Wpisy()[r - 1].
  const std::vector<TWpisKosza>& Wpisy() const { return wpisy_; }
  QMenu* PopupMenuKosz() const { return popup_; }
  QToolButton* przywroc() const { return przywroc_; }
  QToolButton* wyrzuc() const { return wyrzuc_; }

  // Handlers.
  void koszgridMouseDown(Qt::MouseButton guzik, Qt::KeyboardModifiers klawisze, int x, int y);

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  QString TekstRodzaju(uint8_t rodzaj) const;
  QString TekstWpisu(const TWpisKosza& wpis) const;

  IGospodarzOkien& gospodarz_;
  std::vector<TWpisKosza> wpisy_;
  TWypelnijGdyWidoczna wypelnianie_{*this, [this] { odswiezkosz(); }};
  std::unique_ptr<TSzerokosciKolumn> szerokosci_;

  QAction* actKPrzywroc_ = nullptr;
  QAction* actWyrzucSmieci_ = nullptr;
  QWidget* panelTulbar_ = nullptr;
  QToolButton* przywroc_ = nullptr;
  QToolButton* wyrzuc_ = nullptr;
  TVelmarGrid* koszgrid_ = nullptr;
  QMenu* popup_ = nullptr;
};
