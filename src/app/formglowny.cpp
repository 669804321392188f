#include "app/formglowny.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include "controls/obrazy.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/ikony.h"
#include "platform/autostart.h"
#include "platform/foldery.h"
#include "platform/zasoby.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"

// The content area's background: a rounded frame in the user's frame colour
// around a light inner panel.
class TTloRamki : public QWidget {
 public:
  using QWidget::QWidget;
  void UstawKolor(const QColor& k) {
    kolor_ = k;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF zewn = QRectF(rect()).adjusted(2, 2, -2, -2);
    p.setBrush(kolor_);
    p.drawRoundedRect(zewn, 7, 7);
    const QRectF wewn = zewn.adjusted(3, 3, -3, -3);
    p.setBrush(QColor(0xF1, 0xF5, 0xFF));
    p.drawRoundedRect(wewn, 4.5, 4.5);
  }

 private:
  QColor kolor_ = QColor(0xC4, 0xC7, 0xCC);
};

namespace {
QIcon IkonaUi(const char* nazwa) {
  return QIcon(QStringLiteral(":/ui/%1.svg").arg(QString::fromLatin1(nazwa)));
}
}  // namespace

TFormGlowny::TFormGlowny(bool zasobnik, QWidget* parent) : QMainWindow(parent), sesja_(*this) {
  setObjectName(QStringLiteral("TFormGlowny"));
  setWindowTitle(QString::fromLatin1(kTytulAplikacji));
  setWindowIcon(QIcon(QStringLiteral(":/app/organizer.svg")));
  setMinimumSize(200, 200);
  resize(833, 531);

  UtworzAkcje();
  UtworzMenu();

  strony_ = new QStackedWidget(this);
  setCentralWidget(strony_);

  // The curtain covers the window while no profile is open.
  auto* zaslona = new TTloRamki(strony_);
  zaslona_ = zaslona;
  zaslona_->setObjectName(QStringLiteral("zaslona"));
  auto* ukladZaslony = new QVBoxLayout(zaslona_);
  auto* panel = new QWidget(zaslona_);
  panel->setObjectName(QStringLiteral("pnlZaslonaGuzik"));
  panel->setMaximumWidth(440);
  auto* ukladPanelu = new QVBoxLayout(panel);
  ukladPanelu->setSpacing(16);
  lbZaslonaTekst_ = new QLabel(panel);
  lbZaslonaTekst_->setObjectName(QStringLiteral("lbZaslonaTekst"));
  lbZaslonaTekst_->setAlignment(Qt::AlignCenter);
  lbZaslonaTekst_->setWordWrap(true);
  QFont f = lbZaslonaTekst_->font();
  f.setPointSizeF(f.pointSizeF() * 1.25);
  lbZaslonaTekst_->setFont(f);
  btnZaslona_ = new QPushButton(panel);
  btnZaslona_->setObjectName(QStringLiteral("BitBtn1"));
  btnZaslona_->setIconSize(QSize(24, 24));
  ukladPanelu->addWidget(lbZaslonaTekst_);
  ukladPanelu->addWidget(btnZaslona_, 0, Qt::AlignHCenter);
  auto* wiersz = new QHBoxLayout;
  wiersz->addStretch(1);
  wiersz->addWidget(panel, 100);
  wiersz->addStretch(1);
  ukladZaslony->addStretch();
  ukladZaslony->addLayout(wiersz);
  ukladZaslony->addStretch();
  strony_->addWidget(zaslona_);
  // The button follows its action: caption, picture and availability.
  auto przepiszAkcje = [this] {
    btnZaslona_->setText(actUzPrzegladaj_->text());
    btnZaslona_->setIcon(actUzPrzegladaj_->icon());
    btnZaslona_->setEnabled(actUzPrzegladaj_->isEnabled());
  };
  connect(actUzPrzegladaj_, &QAction::changed, this, przepiszAkcje);
  connect(btnZaslona_, &QPushButton::clicked, actUzPrzegladaj_, &QAction::trigger);
  przepiszAkcje();

  tlo_ = new TTloRamki(strony_);
  tlo_->setObjectName(QStringLiteral("Tlo"));
  strony_->addWidget(tlo_);

  UtworzZasobnik(zasobnik);
}

TFormGlowny::~TFormGlowny() = default;

void TFormGlowny::UtworzAkcje() {
  actPokaz_ = new QAction(IkonaUi("show-window"), QString(), this);
  connect(actPokaz_, &QAction::triggered, this, &TFormGlowny::ActionPokazExecute);
  actSchowaj_ = new QAction(IkonaUi("hide-window"), QString(), this);
  connect(actSchowaj_, &QAction::triggered, this, &TFormGlowny::ToTray);
  actWyjscie_ = new QAction(IkonaUi("exit"), QString(), this);
  actWyjscie_->setShortcut(QKeySequence::Quit);
  actWyjscie_->setMenuRole(QAction::QuitRole);
  connect(actWyjscie_, &QAction::triggered, this, [this] { ActionWyjscieExecute(); });
  actUzZmien_ = new QAction(IkonaUi("users"), QString(), this);
  // The profile window arrives with its own action handler; until then the
  // action stays unavailable.
  actUzPrzegladaj_ = new QAction(IkonaUi("users"), QString(), this);
  actUzPrzegladaj_->setEnabled(false);
}

void TFormGlowny::UtworzMenu() {
  menuProgram_ = menuBar()->addMenu(QString());
  menuProgram_->addAction(actPokaz_);
  menuProgram_->addAction(actSchowaj_);
  menuProgram_->addSeparator();
  menuProgram_->addAction(actWyjscie_);

  menuUzytkownik_ = menuBar()->addMenu(QString());
  menuUzytkownikow_ = new QMenu(this);
  actUzZmien_->setMenu(menuUzytkownikow_);
  menuUzytkownik_->addAction(actUzZmien_);
  menuUzytkownik_->addAction(actUzPrzegladaj_);
}

void TFormGlowny::UtworzZasobnik(bool zasobnik) {
  if (!zasobnik) return;
  zasobnik_ = new QSystemTrayIcon(windowIcon(), this);
  menuZasobnika_ = new QMenu(this);
  menuZasobnika_->addAction(actPokaz_);
  menuZasobnika_->addAction(actSchowaj_);
  menuZasobnika_->addSeparator();
  menuZasobnika_->addAction(actWyjscie_);
  zasobnik_->setContextMenu(menuZasobnika_);
  connect(zasobnik_, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason powod) {
            if (powod == QSystemTrayIcon::Trigger || powod == QSystemTrayIcon::DoubleClick)
              ActionPokazExecute();
          });
  zasobnik_->setToolTip(windowTitle());
  zasobnik_->show();
}

void TFormGlowny::start() {
  const QString folderProgramu = platform::FolderProgramu();
  const QString folderDanych = platform::FolderDanychProgramu();

  // Locations and the installation's settings come before any language.
  Lokalizacje().WczytajLokalizacje(platform::TFolderyXdg(), folderProgramu);
  WczytajKonfiguracje();

  // The language: the chosen one, else Polish.
  UstawFolderJezykow(folderDanych + QStringLiteral("Lng/"));
  QString jezyk = QString::fromStdString(KonfiguracjaGlowna().selected_language);
  if (jezyk.isEmpty()) jezyk = QStringLiteral("Polski");
  if (!WczytajJezyk(jezyk) && jezyk != QStringLiteral("Polski")) WczytajJezyk(QStringLiteral("Polski"));
  odswiezwszystkieteksty();

  ZastosujStartZSystemem();

  QDir().mkpath(Lokalizacje().FolderUzytkownikow());
  ListaIkon().ZbudujListeIkon(folderDanych + QStringLiteral("Icons"),
                              Lokalizacje().FolderGlowny() + QStringLiteral("IconThumbs"),
                              &ObrazyIkon());
  odswiezlisteuzytkownikow();

  const QString ostatni = QString::fromStdString(KonfiguracjaGlowna().last_username);
  if (!ostatni.isEmpty()) {
    sesja_.UstawProfil(ostatni);
    sesja_.userstart();
  } else {
    // The middle of the screen, half its width and height.
    const QRect ekran = QGuiApplication::primaryScreen()
                            ? QGuiApplication::primaryScreen()->availableGeometry()
                            : QRect(0, 0, 1024, 768);
    const int w = ekran.width(), h = ekran.height();
    auto& u = Ustawienia();
    u.left = ekran.left() + w / 2 - w / 4;
    u.top = ekran.top() + h / 2 - h / 4;
    u.right = ekran.left() + w / 4 + w / 2;
    u.bottom = ekran.top() + h / 4 + h / 2;
    ZastosujUstawieniaOkna();
    sesja_.bezusera();
  }
  odswiezlisteuzytkownikow();
  uruchomiony_ = true;
}

void TFormGlowny::ZastosujStartZSystemem() {
  platform::TAutostart autostart;
  const QString blad =
      autostart.Zastosuj(KonfiguracjaGlowna().start_with_windows, platform::SciezkaProgramu());
  if (!blad.isEmpty()) Komunikat(komunikat::Blad, blad);
}

void TFormGlowny::odswiezwszystkieteksty() {
  menuProgram_->setTitle(Fraza("Program"));
  menuUzytkownik_->setTitle(Fraza("Uytkownik"));
  actPokaz_->setText(Fraza("Poka_organizer"));
  actSchowaj_->setText(Fraza("Schowaj_organizer_do_traya"));
  actWyjscie_->setText(Fraza("Wyjcie"));
  actUzZmien_->setText(Fraza("Zmie_uytkownika"));
  actUzPrzegladaj_->setText(Fraza("Przegldaj_uytkownikw"));
  lbZaslonaTekst_->setText(Fraza("Stwrz_nowego_uytkownika_lub_wybierz_is"));
}

void TFormGlowny::odswiezlisteuzytkownikow() {
  menuUzytkownikow_->clear();
  const QStringList profile = ListaProfili(Lokalizacje().FolderUzytkownikow());
  for (const QString& nazwa : profile) {
    const bool biezacy = sesja_.Otwarta() && nazwa == sesja_.Profil();
    QAction* a = menuUzytkownikow_->addAction(IkonaUi(biezacy ? "user-current" : "user"), nazwa);
    connect(a, &QAction::triggered, this, [this, nazwa] { sesja_.PrzelaczUzytkownika(nazwa); });
  }
  actUzZmien_->setEnabled(!profile.isEmpty());
}

void TFormGlowny::UstawTytul(const QString& tytul) {
  setWindowTitle(tytul);
  if (zasobnik_) zasobnik_->setToolTip(tytul);
}

void TFormGlowny::PokazBezProfilu() {
  strony_->setCurrentWidget(zaslona_);
  UstawTytul(QString::fromLatin1(kTytulAplikacji) + Fraza("_brak_uytkownika"));
}

void TFormGlowny::PokazProfil(const QString& nazwa) {
  UstawTytul(QString::fromLatin1(kTytulAplikacji) + QStringLiteral(" [") + nazwa + QStringLiteral("]"));
  strony_->setCurrentWidget(tlo_);
}

// The stored rectangle: left and top of the window's frame, and the size of
// its inside, so that a window put back lands where it was under any
// window manager.
void TFormGlowny::ZastosujUstawieniaOkna() {
  const auto& u = Ustawienia();
  zmaksymalizowane_ = u.maximized;
  const QSize rozmiar(u.right - u.left, u.bottom - u.top);
  if (rozmiar.width() >= minimumWidth() && rozmiar.height() >= minimumHeight()) {
    resize(rozmiar);
    // Only onto a screen that exists now.
    if (QGuiApplication::screenAt(QPoint(u.left + 20, u.top + 20))) move(u.left, u.top);
  }
  if (isVisible()) {
    if (zmaksymalizowane_) showMaximized();
    else showNormal();
  }
}

void TFormGlowny::ZapamietajOkno() {
  if (!isVisible() || isMaximized() || isMinimized()) return;
  const QPoint lewyGorny = frameGeometry().topLeft();
  auto& u = Ustawienia();
  u.left = lewyGorny.x();
  u.top = lewyGorny.y();
  u.right = u.left + width();
  u.bottom = u.top + height();
}

void TFormGlowny::ZastosujKolorRamek() {
  const QColor kolor = KolorZWindows(Ustawienia().frames);
  tlo_->UstawKolor(kolor);
  static_cast<TTloRamki*>(zaslona_)->UstawKolor(kolor);
}

void TFormGlowny::ActionPokazExecute() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  if (zmaksymalizowane_) showMaximized();
  else showNormal();
  raise();
  activateWindow();
}

void TFormGlowny::ToTray() {
  ZapamietajOkno();
  if (!zasobnik_) {
    // Without a notification area a hidden window could not be reached again.
    showMinimized();
    return;
  }
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  hide();
}

bool TFormGlowny::ActionWyjscieExecute() {
  if (Komunikat(komunikat::Pytanie, Fraza("Czy_na_pewno_chcesz_wyj_z_programu_Tw")) != komunikat::Tak)
    return false;
  ZapiszWszystko();
  QApplication::quit();
  return true;
}

void TFormGlowny::ZapiszWszystko() {
  if (zakonczony_) return;
  zakonczony_ = true;
  ZapamietajOkno();
  sesja_.userkoniec();
  ZapiszKonfiguracje();
}

void TFormGlowny::closeEvent(QCloseEvent* e) {
  if (zakonczony_) {
    e->accept();
    return;
  }
  e->ignore();
  ToTray();
}

void TFormGlowny::changeEvent(QEvent* e) {
  if (e->type() == QEvent::WindowStateChange) {
    if (isMaximized()) zmaksymalizowane_ = true;
    else if (!isMinimized()) zmaksymalizowane_ = false;
  }
  QMainWindow::changeEvent(e);
}
